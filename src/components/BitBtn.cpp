#include "components/BitBtn.h"

#include "components/SvgIcon.h"

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent) {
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
        pal.setColor(QPalette::Active, QPalette::ButtonText, color);
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    } else {
        pal = QPalette();
    }
    setPalette(pal);
}
