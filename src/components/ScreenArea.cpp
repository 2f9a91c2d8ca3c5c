#include "components/ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QScreen *ScreenOf(const QWidget *widget) {
    while (widget) {
        const QWidget *window = widget->window();
        if (const QWindow *handle = window->windowHandle()) {
            if (QScreen *screen = handle->screen()) {
                return screen;
            }
        }
        widget = window->parentWidget();
        if (!widget) {
            // Where it was put or stands, else the primary screen.
            return window->screen();
        }
    }
    return QGuiApplication::primaryScreen();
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
