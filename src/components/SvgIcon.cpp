#include "components/SvgIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon SvgIcon(const QString &svgPath) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        return QIcon();
    }
    // One pixmap per likely pixel ratio: the icon is never scaled up from a
    // small bitmap.
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
