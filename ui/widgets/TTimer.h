#pragma once

#include <QTimer>

// A repeat timer switched by Enabled: enabling it makes it tick one interval
// later and then every interval; enabling it again while it runs changes
// nothing.
class TTimer : public QTimer {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr) : QTimer(parent) { setTimerType(Qt::PreciseTimer); }

    bool Enabled() const { return isActive(); }
    void setEnabled(bool enabled) {
        if (!enabled)
            stop();
        else if (!isActive())
            start();
    }
};
