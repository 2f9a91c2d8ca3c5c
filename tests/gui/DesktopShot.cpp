#include "DesktopShot.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "components/Form.h"

namespace {

// Under a real X server: the screen itself around the windows, the desktop's
// own frames and all.
QImage GrabbedDesktop(const QList<QWidget *> &windows, bool wholeScreen) {
    QTest::qWait(150);  // let the server draw what was last shown
    QRect around;
    for (QWidget *w : windows) {
        if (w && w->isVisible()) {
            around |= w->frameGeometry();
        }
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    around =
        wholeScreen ? screen->geometry() : around.adjusted(-24, -24, 24, 24) & screen->geometry();
    return screen->grabWindow(0, around.x(), around.y(), around.width(), around.height()).toImage();
}

}  // namespace

QImage Desktop(const QList<QWidget *> &windows, bool wholeScreen) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return GrabbedDesktop(windows, wholeScreen);
    }
    // The part of the screen around the windows.
    QRect screen;
    for (QWidget *w : windows) {
        if (w && w->isVisible()) {
            const auto *form = qobject_cast<TForm *>(w);
            const int bar = form && !form->TitleBar() ? 24 : 0;
            screen |= w->geometry().adjusted(-1, -bar, 1, 1);
        }
    }
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    screen = wholeScreen ? whole : screen.adjusted(-24, -24, 24, 24) & whole;
    // At the screen's own pixel density, so a shot at QT_SCALE_FACTOR=2 shows what a
    // HiDPI screen shows.
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    QImage desktop(screen.size() * dpr, QImage::Format_RGB32);
    desktop.setDevicePixelRatio(dpr);
    desktop.fill(QColor(58, 110, 165));
    QPainter p(&desktop);
    for (QWidget *w : windows) {
        if (!w || !w->isVisible()) {
            continue;
        }
        const QPoint at = w->geometry().topLeft() - screen.topLeft();
        const auto *form = qobject_cast<TForm *>(w);
        if (form && !form->TitleBar()) {
            const QRect bar(at.x() - 1, at.y() - 24, w->width() + 2, 24);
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
