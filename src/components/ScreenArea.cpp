#include "components/ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QScreen *ScreenOf(const QWidget *widget) {
    // Qt answers from the nearest native window the widget belongs to (the
    // owner's, for a window not made yet), else from where an unowned window
    // was put or stands, and names the primary screen last.
    return widget ? widget->screen() : QGuiApplication::primaryScreen();
}

QRect AvailableArea(const QWidget *widget) {
    const QScreen *screen = ScreenOf(widget);
    return screen ? screen->availableGeometry() : QRect();
}

QRect ClampedInto(QRect rect, const QRect &area) {
    if (area.isEmpty()) {
        return rect;
    }
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width() + 1)));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height() + 1)));
    return rect;
}
