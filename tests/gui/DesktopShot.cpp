/*
 * Composes a picture of the visible windows on a plain background, and can move the process's home
 * to a temporary folder. The picture is built in two passes over the same list: the first finds
 * the area to show, the second paints each window relative to it. Both reserve 24 pixels for a
 * drawn title bar, so these sizes must change together.
 */
#include "DesktopShot.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "components/Form.h"

QImage Desktop(const QList<QWidget *> &windows) {
    // The part of the screen around the windows.
    QRect screen;
    for (QWidget *w : windows) {
        if (w && w->isVisible()) {
            const auto *form = qobject_cast<TForm *>(w);
            const int bar = form && !form->TitleBar() ? 24 : 0;
            screen |= w->geometry().adjusted(-1, -bar, 1, 1);
        }
    }
    // A bare form at 100,100 takes in 99,76 with its bar, and the margin moves the corner to
    // 75,52; the form is then painted at 25,48.
    screen = screen.adjusted(-24, -24, 24, 24) & QGuiApplication::primaryScreen()->geometry();
    // At the screen's own pixel density, so a shot at QT_SCALE_FACTOR=2 shows what a
    // HiDPI screen shows.
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    // Sized in device pixels; the ratio set next lets the painter work in logical ones.
    QImage desktop(screen.size() * dpr, QImage::Format_RGB32);
    desktop.setDevicePixelRatio(dpr);
    desktop.fill(QColor(58, 110, 165));
    QPainter p(&desktop);
    // List order is stacking order: later windows cover earlier ones.
    for (QWidget *w : windows) {
        if (!w || !w->isVisible()) {
            continue;
        }
        const QPoint at = w->geometry().topLeft() - screen.topLeft();
        const auto *form = qobject_cast<TForm *>(w);
        if (form && !form->TitleBar()) {
            const QRect bar(at.x() - 1, at.y() - 24, w->width() + 2, 24);
            // Reaches one pixel below the window, so the grab painted later leaves a thin dark
            // frame.
            p.fillRect(bar.adjusted(0, 0, 0, w->height() + 1), QColor(60, 60, 60));
            QLinearGradient band(bar.topLeft(), bar.bottomLeft());
            band.setColorAt(0, QColor(92, 96, 104));
            band.setColorAt(1, QColor(62, 66, 72));
            p.fillRect(bar, band);
            QFont font = QApplication::font();
            font.setPixelSize(13);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(bar.adjusted(8, 0, -28, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       form->Caption());
            const QRect close(bar.right() - 20, bar.top() + 5, 14, 14);
            p.setPen(QPen(QColor(230, 230, 230), 1.6));
            p.drawLine(close.topLeft() + QPoint(3, 3), close.bottomRight() - QPoint(3, 3));
            p.drawLine(close.topRight() + QPoint(-3, 3), close.bottomLeft() + QPoint(3, -3));
        }
        p.drawPixmap(at, w->grab());
    }
    return desktop;
}

void UseScratchFolders() {
    // Static, so the folder lasts until the program exits.
    static QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return;
    }
    qputenv("HOME", scratch.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", scratch.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", scratch.filePath("cache").toLocal8Bit());
}
