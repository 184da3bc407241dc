#pragma once

// The services the window takes from its surroundings, each replaceable so
// that tests can put a recorder in its place:
// - where the locale identifier comes from: setLocaleIdentifierSource
//   (LocaleIdentifier.h), and the default QLocale that numbers follow;
// - the on-screen keyboard's state: setVirtualKeyboardService
//   (VirtualKeyboard.h);
// - the error report: setErrorReporter (ErrorReport.h);
// - the URL opener: Qt's QDesktopServices::setUrlHandler.
// The active language table is chosen from the locale when a window is made.

// Puts every service back as the program has it, and clears the active
// language table, so that the next window starts as the program does.
void resetServices();
