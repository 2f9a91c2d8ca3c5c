#include "components/skin/SkinStyleSheet.h"

#include <QLinearGradient>

using zumeko::Fill;
using zumeko::Rgb;
using zumeko::Skin;

namespace {

QString Css(Rgb c) {
    return QString::fromStdString(c.ToHex());
}
QString Css(const QColor &c) {
    return c.name(QColor::HexRgb);
}

// A fill as a style-sheet brush.
QString Css(const Fill &fill) {
    if (fill.stops.size() < 2) {
        return Css(fill.stops.empty() ? Rgb{} : fill.stops.front());
    }
    // Written short: every control's sheet is read character by character
    // as the window is made. A coordinate left out is 0, and a stop's
    // position reads the same with its trailing zeros dropped.
    QString out = fill.horizontal ? QStringLiteral("qlineargradient(x2:1")
                                  : QStringLiteral("qlineargradient(y2:1");
    const int last = static_cast<int>(fill.stops.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        QString at = QString::number(double(i) / last, 'f', 3);
        while (at.endsWith(QLatin1Char('0'))) {
            at.chop(1);
        }
        if (at.endsWith(QLatin1Char('.'))) {
            at.chop(1);
        }
        out += QStringLiteral(",stop:%1 %2").arg(at, Css(fill.stops[i]));
    }
    return out + QLatin1Char(')');
}

QColor Mix(Rgb a, Rgb b, double t) {
    return QColor::fromRgbF(float(a.r + (b.r - a.r) * t) / 255.f,
                            float(a.g + (b.g - a.g) * t) / 255.f,
                            float(a.b + (b.b - a.b) * t) / 255.f);
}

QString ButtonSheet(const Skin &s, const QString &sel, const QColor &ownText) {
    const auto &b = s.button;
    const QString text = ownText.isValid() ? Css(ownText) : Css(b.text);
    const QString hoverText = ownText.isValid() ? Css(ownText) : Css(b.hoverText);
    const QString pressedText = ownText.isValid() ? Css(ownText) : Css(b.pressedText);
    const double share = 0.5;
    return QStringLiteral(
               "%1 { background: %2; color: %3; border: 1px solid %4; border-radius: %5px;"
               " padding: 1px 6px; }\n"
               "%1:focus { border: 2px solid %6; padding: 0px 5px; }\n"
               "%1:hover { background: %7; color: %8; border-color: %9; }\n")
               .arg(sel, Css(b.normal), text, Css(b.border), QString::number(b.radius),
                    Css(b.focusBorder), Css(b.hover), hoverText, Css(b.hoverBorder)) +
           QStringLiteral(
               "%1:pressed, %1:checked { background: %2; color: %3; border-color: %4; }\n"
               "%1:disabled { background: %5; color: %6; border: 1px solid %7; padding: 1px 6px; "
               "}\n")
               .arg(sel, Css(b.pressed), pressedText, Css(b.hoverBorder), Css(b.disabled),
                    Css(b.disabledText), Css(Mix(b.border, b.disabled.Average(), share)));
}

QString EditSheet(const Skin &s, const QString &sel) {
    const auto &e = s.edit;
    return QStringLiteral(
               "%1 { background: %2; color: %3; border: 1px solid %4; border-radius: 2px;"
               " padding: 1px 3px; selection-background-color: %5; selection-color: %6; }\n"
               "%1:focus { border-color: %7; }\n"
               "%1:disabled { background: %8; color: %9; }\n")
        .arg(sel, Css(e.background), Css(e.text), Css(e.border), Css(e.selection),
             Css(e.selectionText), Css(e.focusBorder), Css(e.disabledBackground),
             Css(e.disabledText));
}

}  // namespace

QColor SkinColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QBrush SkinBrush(const Fill &fill, const QRectF &area) {
    if (fill.stops.size() < 2) {
        return QBrush(SkinColor(fill.stops.empty() ? Rgb{} : fill.stops.front()));
    }
    QLinearGradient gradient(area.topLeft(), fill.horizontal ? area.topRight() : area.bottomLeft());
    const int last = static_cast<int>(fill.stops.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        gradient.setColorAt(double(i) / last, SkinColor(fill.stops[i]));
    }
    return QBrush(gradient);
}

QString SkinControlSheet(TWinSkinForm::SkinControl kind, const Skin &s, const QColor &ownText) {
    switch (kind) {
        case TWinSkinForm::xcSpeedButton:
        case TWinSkinForm::xcCombo:
        case TWinSkinForm::xcRadioButton:
        case TWinSkinForm::xcCheckBox:
        case TWinSkinForm::xcPopupMenu:
        case TWinSkinForm::xcMainMenu:
        case TWinSkinForm::xcToolbar:
        case TWinSkinForm::xcStatusBar:
        case TWinSkinForm::xcControlbar:
        case TWinSkinForm::xcScrollbar:
        case TWinSkinForm::xcPanel:
        case TWinSkinForm::xcGroupBox:
        case TWinSkinForm::xcProgress:
            return QString();  // drawn by the skin's style
        case TWinSkinForm::xcButton:
        case TWinSkinForm::xcBitBtn:
            return ButtonSheet(s, QStringLiteral("QPushButton"), ownText);
        case TWinSkinForm::xcEdit:
            // An entry the style could not dress; memos, text boxes and
            // lists are the style's.
            return EditSheet(s, QStringLiteral("QLineEdit"));
        case TWinSkinForm::xcTab:
            return QStringLiteral(
                       "QTabWidget::pane { border: 1px solid %1; }\n"
                       "QTabBar::tab { background: %2; color: %3; border: 1px solid %4;"
                       " padding: 3px 8px; }\n"
                       "QTabBar::tab:selected { background: %5; }\n"
                       "QTabBar::tab:hover { background: %6; }\n")
                .arg(Css(s.panel.shadow), Css(s.button.normal), Css(s.button.text),
                     Css(s.button.border), Css(s.panel.background), Css(s.button.hover));
    }
    return QString();
}
