// Small tools the window tests share: the mouse entering and leaving a
// control.
#pragma once

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QPointF>
#include <QWidget>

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
