/*
 * Adds a dotted focus mark over the normal push button, and feeds a glyph and caption colour to
 * the base class through its icon and palette.
 */
#include "components/BitBtn.h"

#include <QPainter>
#include <QPen>

#include "components/SvgIcon.h"

TButton::TButton(QWidget *parent) : QPushButton(parent) {}

QRect TButton::FocusMarkRect() const {
    // drawRect's outline reaches one pixel past the rectangle's size, hence -4 against 3: an 80
    // pixel wide button is marked from 3 to 76, three pixels clear on both sides.
    return rect().adjusted(3, 3, -4, -4);
}

void TButton::paintEvent(QPaintEvent *event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QPen pen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(FocusMarkRect());
}

TBitBtn::TBitBtn(QWidget *parent) : TButton(parent) {
    setIconSize(QSize(16, 16));
    setAutoDefault(false);
    setDefault(false);
}

bool TBitBtn::SetGlyph(const QString &svgPath) {
    const QIcon icon = SvgIcon(svgPath);
    setIcon(icon);
    if (icon.isNull()) {
        FGlyphPath.clear();
        return false;
    }
    FGlyphPath = svgPath;
    return true;
}

void TBitBtn::SetFontColor(const QColor &color) {
    FFontColor = color;
    QPalette pal = palette();
    if (color.isValid()) {
        // The disabled group is left alone, so a disabled button keeps its usual caption colour.
        pal.setColor(QPalette::Active, QPalette::ButtonText, color);
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    } else {
        pal = QPalette();
    }
    setPalette(pal);
}
