#pragma once

#include <QObject>

class QWidget;

// A page that is hidden takes the keyboard focus with it: whatever control
// of it has the focus gives it up (a field validates as on any focus loss),
// so that keys typed on the page in view never reach a hidden one. Qt itself
// leaves the focus on a hidden control when no other one is in view yet.
class HiddenPageFocus : public QObject {
public:
    explicit HiddenPageFocus(QObject* parent) : QObject(parent) {}
    void watch(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
