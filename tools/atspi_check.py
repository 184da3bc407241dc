#!/usr/bin/python3
"""Reads Tarvik's accessibility tree over AT-SPI, as a screen reader does.

Starts the program once per language, walks its pages through AT-SPI's own
actions (Start, the must-weight tab, Back, About, Back) and lists, per page,
every control a user can operate with its role, name and actions. Fails on an
operable control without a name, a button or tab without a press action, a
field that cannot take the focus, or a page that does not come. Checks too
that the tab on show is selected and the other selectable, that opening a tab
is announced as its selection, that the SO2 table's dash cells are read
by their row and column with a word for none, and that when the window is
given a phone's size (as a tiling window manager does, through xdotool) the
controls' extents stretch with it.

Run inside a D-Bus session and an X server (scripts/check-accessibility.sh):
    /usr/bin/python3 tools/atspi_check.py build/dev/app/tarvik text/lang
"""

import math
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles a user operates, and which of them must have a press action.
PRESSED = {"push button", "page tab", "toggle button", "check box", "radio button", "link", "menu item"}
OPERABLE = PRESSED | {"combo box", "spin button", "text", "entry", "password text", "slider"}
PRESS_ACTIONS = {"press", "click", "activate", "toggle", "switch"}

LANGUAGES = [("en_US.UTF-8", "en"), ("pl_PL.UTF-8", "pl")]


def language_table(folder, code):
    table = {}
    with open(os.path.join(folder, code + ".lng.in"), encoding="utf-8") as rows:
        for row in rows:
            key, sep, value = row.rstrip("\n").partition("=")
            if sep:
                table[key] = value
    return table


def state(node, which):
    try:
        return node.getState().contains(which)
    except Exception:  # a node that went away while we read it
        return False


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def showing_controls(node):
    """The operable controls a user can see: only showing nodes are entered."""
    found = []
    for child in node:
        if child is None or not state(child, pyatspi.STATE_SHOWING):
            continue
        role = child.getRoleName()
        if role in OPERABLE and (role not in {"text", "entry"} or state(child, pyatspi.STATE_EDITABLE)):
            found.append(child)
        found.extend(showing_controls(child))
    return found


def describe(node):
    return (node.getRoleName(), node.name or "", tuple(action_names(node)))


# Selection changes announced, as (role, name, selected): a screen reader
# speaks on these.
HEARD = []


def heard_selection(event):
    HEARD.append((event.source.getRoleName(), event.source.name, event.detail1))


def pump():
    """Delivers the events that have come in."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise RuntimeError("timed out waiting for " + what)


def find_application(pid):
    def look():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                return application
        return None

    return wait_for("the program on the accessibility bus", look, 20)


def control(application, role, name):
    for node in showing_controls(application):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def press(node):
    names = [n.lower() for n in action_names(node)]
    for i, name in enumerate(names):
        if name in PRESS_ACTIONS:
            node.queryAction().doAction(i)
            return
    raise RuntimeError("%s %r has no press action" % (node.getRoleName(), node.name))


def settled(application):
    """The page's controls, and what they are, once that stops changing for 300 ms."""
    last = None
    stable_since = time.monotonic()
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        nodes = showing_controls(application)
        current = [describe(node) for node in nodes]
        if current != last:
            last, stable_since = current, time.monotonic()
        elif time.monotonic() - stable_since >= 0.3:
            return nodes, current
        time.sleep(0.05)
    raise RuntimeError("the page kept changing")


def problems_of(nodes, descriptions):
    problems = []
    for node, (role, name, actions) in zip(nodes, descriptions):
        if not name.strip():
            problems.append("%s without a name (actions %s)" % (role, list(actions)))
        if role in PRESSED and not any(a.lower() in PRESS_ACTIONS for a in actions):
            problems.append("%s %r cannot be pressed (actions %s)" % (role, name, list(actions)))
        if role not in {"page tab"} and not state(node, pyatspi.STATE_FOCUSABLE):
            problems.append("%s %r cannot take the focus" % (role, name))
    return problems


def all_showing(node):
    found = []
    for child in node:
        if child is not None and state(child, pyatspi.STATE_SHOWING):
            found.append(child)
            found.extend(all_showing(child))
    return found


def tab_problems(application, table, shown):
    """The tab on show selected, the other selectable and not selected."""
    problems = []
    for name in (table["Dosage of SO2"], table["Sugar and alcohol"]):
        tab = control(application, "page tab", name)
        if tab is None:
            problems.append("no page tab %r" % name)
            continue
        selected = state(tab, pyatspi.STATE_SELECTED)
        print("   page tab %-40s selectable %s, selected %s" % ('"%s"' % name, state(tab, pyatspi.STATE_SELECTABLE), selected))
        if not state(tab, pyatspi.STATE_SELECTABLE):
            problems.append("page tab %r is not selectable" % name)
        if selected != (name == shown):
            problems.append("page tab %r is %sselected" % (name, "" if selected else "not "))
    return problems


def dash_cell_problems(application, table):
    """A powder's volume cell: read by its row and column, with a word for none."""
    names = [node.name or "" for node in all_showing(application)]
    problems = ["a cell read as dashes: %r" % name for name in names if "---" in name]
    for agent in ("PELLOR Potassium Metabisulfite", "FIZZANE"):
        wanted = "%s, %s: %s" % (table[agent], table["volume dosage per 100l"], table["none"])
        print("   dash cell %r %s" % (wanted, "found" if wanted in names else "MISSING"))
        if wanted not in names:
            problems.append("no cell named %r" % wanted)
    return problems


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def stretched_extents_problems(application, pid, size=(540, 960)):
    """The window given another size: every control's extents stretch with it."""
    frame = next(child for child in application if child is not None and state(child, pyatspi.STATE_SHOWING))
    wx, wy, ww, wh = extents(frame)
    nodes = showing_controls(application)
    before = [(describe(node), extents(node)) for node in nodes]
    window = subprocess.check_output(["xdotool", "search", "--onlyvisible", "--pid", str(pid)]).split()[-1]
    subprocess.check_call(["xdotool", "windowsize", window, str(size[0]), str(size[1])])
    wait_for("the window at %dx%d" % size, lambda: extents(frame)[2:] == size)
    fx, fy = size[0] / ww, size[1] / wh
    # The extents at the design size are whole pixels already (half a pixel
    # off, times the factor, at most) and the stretched ones are rounded
    # again, as is a margin within a cell.
    allowed = 1 + math.ceil(max(fx, fy))
    time.sleep(0.3)
    after = {describe(node): extents(node) for node in showing_controls(application)}
    problems = []
    for what, (x, y, w, h) in before:
        expected = (wx + (x - wx) * fx, wy + (y - wy) * fy, w * fx, h * fy)
        shown = after.get(what)
        off = None if shown is None else max(abs(a - b) for a, b in zip(shown, expected))
        print("   %-12s %-40s %-22s -> %-22s %s" % (what[0], '"%s"' % what[1], (x, y, w, h), shown,
                                                   "ok" if off is not None and off <= allowed else "OFF"))
        if off is None:
            problems.append("%s %r is gone at %dx%d" % (what[0], what[1], size[0], size[1]))
        elif off > allowed:
            problems.append("%s %r at %s, not stretched to about %s" % (what[0], what[1], shown,
                                                                       tuple(round(v) for v in expected)))
    subprocess.check_call(["xdotool", "windowsize", window, str(ww), str(wh)])
    wait_for("the window at its own size again", lambda: extents(frame)[2:] == (ww, wh))
    return problems


def report(page, language, application):
    nodes, controls = settled(application)
    print("== %s page, %s: %d operable controls" % (page, language, len(controls)))
    for role, name, actions in controls:
        print("   %-12s %-50s %s" % (role, '"%s"' % name, ", ".join(actions)))
    problems = problems_of(nodes, controls)
    for problem in problems:
        print("   FAIL: " + problem)
    if not controls:
        problems.append("no operable control on the %s page" % page)
    return problems


def check_language(program, tables, locale, code):
    table = language_table(tables, code)
    environment = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QPA_PLATFORM", None)  # the X server, as a user has it
    process = subprocess.Popen([program], env=environment)
    problems = []
    try:
        application = find_application(process.pid)
        start = lambda: control(application, "push button", "Start")
        wait_for("the start page", start)
        problems += report("start", code, application)

        press(start())
        tab = wait_for("the calculator pages", lambda: control(application, "page tab", table["Sugar and alcohol"]))
        problems += report("SO2 dosage", code, application)
        problems += tab_problems(application, table, table["Dosage of SO2"])
        problems += dash_cell_problems(application, table)
        print("== SO2 dosage page stretched, %s:" % code)
        problems += stretched_extents_problems(application, process.pid)

        del HEARD[:]
        press(tab)
        wait_for("the must-weight tab", lambda: any(n.getRoleName() == "combo box" for n in showing_controls(application)))
        announced = ("page tab", table["Sugar and alcohol"], 1)
        try:
            wait_for("the must-weight tab announced as selected", lambda: announced in HEARD, 5)
        except RuntimeError as error:
            problems.append(str(error))
        print("   announced: %s" % HEARD)
        problems += report("must weight", code, application)
        problems += tab_problems(application, table, table["Sugar and alcohol"])

        press(wait_for("the back button", lambda: control(application, "push button", table["Back"])))
        wait_for("the start page again", start)
        press(control(application, "push button", table["About"]))
        wait_for("the about page", lambda: start() is None)
        problems += report("about", code, application)

        press(wait_for("the about page's back button", lambda: control(application, "push button", table["Back"])))
        wait_for("the start page after about", start)
    except RuntimeError as error:
        problems.append(str(error))
    finally:
        process.terminate()
        process.wait(10)
    return problems


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: atspi_check.py PROGRAM LANGUAGE_TABLE_FOLDER")
    pyatspi.Registry.registerEventListener(heard_selection, "object:state-changed:selected")
    failures = []
    for locale, code in LANGUAGES:
        failures += ["%s: %s" % (code, problem) for problem in check_language(sys.argv[1], sys.argv[2], locale, code)]
    if failures:
        print("\n%d accessibility problems:" % len(failures))
        for failure in failures:
            print("  " + failure)
        sys.exit(1)
    print("\nEvery operable control on every page, in both languages, is named and can be pressed or focused.")


if __name__ == "__main__":
    main()
