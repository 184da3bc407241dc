#include "TextInputV3.h"

#include "qwayland-text-input-unstable-v3.h"

#include <QGuiApplication>
#include <QWaylandClientExtensionTemplate>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformnativeinterface.h>

#include <QtGui/private/qguiapplication_p.h>

#include <wayland-client.h>

namespace {
class Manager : public QWaylandClientExtensionTemplate<Manager>, public QtWayland::zwp_text_input_manager_v3 {
public:
    Manager() : QWaylandClientExtensionTemplate<Manager>(1) {}
    ~Manager() override {
        if (isInitialized())
            destroy();
    }
};

// The seat, bound by the program itself: Qt's own answer for "wl_seat"
// dereferences its input device, which a compositor without input devices
// (phoc headless) does not have, and the seat may come later.
class Seat : public QWaylandClientExtension {
public:
    Seat() : QWaylandClientExtension(1) {}
    ~Seat() override {
        if (seat)
            wl_seat_destroy(seat);
    }
    const wl_interface* extensionInterface() const override { return &wl_seat_interface; }
    void bind(wl_registry* registry, int id, int /*version*/) override {
        seat = static_cast<wl_seat*>(
            wl_registry_bind(registry, static_cast<uint32_t>(id), &wl_seat_interface, 1));
    }
    wl_seat* seat = nullptr;
};

// Qt's Wayland plugin drives the keyboard itself where the compositor speaks
// one of its text-input protocols (v1, v2 or Qt's own).
bool qtHasTextInput() {
    const QPlatformInputContext* context = QGuiApplicationPrivate::platformIntegration()->inputContext();
    return context && (context->inherits("QtWaylandClient::QWaylandInputContext") ||
                       context->inherits("QtWaylandClient::QWaylandInputMethodContext"));
}

wl_surface* surfaceOf(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || !handle->handle())
        return nullptr;
    return static_cast<wl_surface*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", handle));
}
} // namespace

// The seat's text input: sends the client's requests, and hands it the
// compositor's events that concern the window's surface.
struct TextInputV3::Binding : QtWayland::zwp_text_input_v3, TextInputRequests {
    explicit Binding(QWidget* window) : window(window), client(window, *this) {}
    ~Binding() override {
        if (isInitialized())
            destroy();
    }

    QWidget* window;
    Manager manager;
    Seat seat;
    TextInputClient client;
    bool focused = false; // the window's surface has the text-input focus

    void enable() override { zwp_text_input_v3::enable(); }
    void disable() override { zwp_text_input_v3::disable(); }
    void setSurroundingText(const QString& text, int cursor, int anchor) override {
        set_surrounding_text(text, cursor, anchor);
    }
    void setContentType(quint32 hint, quint32 purpose) override { set_content_type(hint, purpose); }
    void setCursorRectangle(const QRect& rectangle) override {
        // Surface coordinates: past the frame Qt may draw on the surface.
        const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
        const QRect onSurface = rectangle.translated(frame.left(), frame.top());
        set_cursor_rectangle(onSurface.x(), onSurface.y(), onSurface.width(), onSurface.height());
    }
    void commit() override { zwp_text_input_v3::commit(); }

protected:
    void zwp_text_input_v3_enter(wl_surface* surface) override {
        focused = surface && surface == surfaceOf(window);
        if (focused)
            client.enter();
    }
    void zwp_text_input_v3_leave(wl_surface* /*surface*/) override {
        if (std::exchange(focused, false))
            client.leave();
    }
    void zwp_text_input_v3_preedit_string(const QString& text, int32_t begin, int32_t end) override {
        if (focused)
            client.preeditString(text, begin, end);
    }
    void zwp_text_input_v3_commit_string(const QString& text) override {
        if (focused)
            client.commitString(text);
    }
    void zwp_text_input_v3_delete_surrounding_text(uint32_t before, uint32_t after) override {
        if (focused)
            client.deleteSurroundingText(before, after);
    }
    void zwp_text_input_v3_done(uint32_t serial) override {
        if (focused)
            client.done(serial);
    }
};

std::unique_ptr<TextInputV3> TextInputV3::create(QWidget* window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || qtHasTextInput())
        return nullptr;
    return std::unique_ptr<TextInputV3>(new TextInputV3(window));
}

// The manager and the seat bind once the registry has been read (a queued
// call of Qt's) or once they appear; the seat's text input follows both.
TextInputV3::TextInputV3(QWidget* window) : m_binding(std::make_unique<Binding>(window)) {
    connect(&m_binding->manager, &Manager::activeChanged, this, &TextInputV3::bindSeat);
    connect(&m_binding->seat, &Seat::activeChanged, this, &TextInputV3::bindSeat);
}

TextInputV3::~TextInputV3() = default;

bool TextInputV3::isActive() const {
    return m_binding->isInitialized();
}

TextInputClient& TextInputV3::client() {
    return m_binding->client;
}

void TextInputV3::bindSeat() {
    if (!m_binding->manager.isActive() || !m_binding->seat.seat || m_binding->isInitialized())
        return;
    m_binding->init(m_binding->manager.get_text_input(m_binding->seat.seat));
    emit activeChanged(true);
}
