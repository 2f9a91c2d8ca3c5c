#include "BitBtn.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent) {
    setIconSize(QSize(16, 16));
    setAutoDefault(false);
    setDefault(false);
}

bool TBitBtn::SetGlyph(const QString &svgPath) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        setIcon(QIcon());
        FGlyphPath.clear();
        return false;
    }
    // One pixmap per likely device pixel ratio, so the glyph is never scaled
    // up from a small bitmap.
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
    setIcon(icon);
    FGlyphPath = svgPath;
    return true;
}

void TBitBtn::SetFontColor(const QColor &color) {
    FFontColor = color;
    QPalette pal = palette();
    if (color.isValid()) {
        pal.setColor(QPalette::Active, QPalette::ButtonText, color);
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    } else {
        pal = QPalette();
    }
    setPalette(pal);
}
