#pragma once

#include "TextInputClient.h"

#include <QObject>

#include <memory>

class QLineEdit;
class QWidget;

// Wayland's text-input v3 for the window, where the compositor offers it and
// Qt speaks none of its own text-input protocols there (Qt 6.4 has v1, v2
// and its own; phoc, Phosh's compositor, offers v3 alone). Through it the
// phone's keyboard learns what each field takes, and opens with the number
// pad for the SO2 target. The protocol's requests and events are carried
// between the compositor and the TextInputClient, which holds the rules.
class TextInputV3 : public QObject {
    Q_OBJECT
public:
    // nullptr where the platform is not Wayland or Qt has text input of its own.
    static std::unique_ptr<TextInputV3> create(QWidget* window);
    ~TextInputV3() override;

    // Bound to the compositor's text-input manager.
    bool isActive() const;
    TextInputClient& client();

signals:
    void activeChanged(bool active);

private:
    explicit TextInputV3(QWidget* window);
    void bindSeat();

    struct Binding;
    std::unique_ptr<Binding> m_binding;
};
