// Small tools the window tests share: the mouse entering and leaving a
// control, and readings of the time of day handed to the main window.
#pragma once

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QPointF>
#include <QWidget>
#include <cstdint>
#include <deque>

#include "core/random.h"

// The mouse entering `w` (at 5,5) or leaving it, as the window system says it.
inline void Hover(QWidget *w, bool inside) {
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))));
        QCoreApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
}

// The times of day a window's clock reads: the queued ones in order, then
// one more than the last each time.
struct TimeReadings {
    std::deque<std::uint32_t> queued;
    std::uint32_t last = 5000;

    // A clock reading from this; it must outlive the clock.
    zumeko::TimeOfDayClock Clock() {
        return [this] {
            if (!queued.empty()) {
                last = queued.front();
                queued.pop_front();
            } else {
                ++last;
            }
            return last;
        };
    }
};
