// Combo boxes as the skin draws them: the entry's rounded box, the classic
// drop-down button at its right, and its list's items.
#include <qdrawutil.h>
#include <QPainter>
#include <QStyleOption>

#include "components/skin/SkinStyleKinds.h"
#include "components/skin/SkinStylePaint.h"

namespace skinkinds::detail {

using skinpaint::Colour;

// A combo box and an entry inside one or inside a spin box wear an entry's
// look: a rounded box, 3 by 1 pixels of padding inside its border.
Look EntryLook(const zumeko::Skin &skin, QStyle::State state) {
    const auto &e = skin.edit;
    const bool enabled = state & QStyle::State_Enabled;
    Look look;
    look.background = QBrush(Colour(enabled ? e.background : e.disabledBackground));
    look.text = Colour(enabled ? e.text : e.disabledText);
    look.border = 1;
    // The focus border depends on State_HasFocus alone, while the background and text colours
    // depend on State_Enabled.
    look.SetEdge(Colour(state & QStyle::State_HasFocus ? e.focusBorder : e.border));
    look.radius = 2;
    look.padding = QMargins(3, 1, 3, 1);
    look.selection = Colour(e.selection);
    look.selectionText = Colour(e.selectionText);
    return look;
}

// The one-pixel border comes off first, then the button takes the full inner height at the reading
// end. In a 100 by 20 box at the origin the inside is 98 by 18 at (1, 1), so the button starts at
// x = 99 - kDropDown. Under a right-to-left direction alignedRect puts it at x = 1 instead.
QRect ArrowRect(const QStyleOption *option) {
    const QRect inside = option->rect.adjusted(1, 1, -1, -1);
    return QStyle::alignedRect(option->direction, Qt::AlignRight | Qt::AlignTop,
                               QSize(kDropDown, inside.height()), inside);
}

// Works out the field as if reading left to right, with the drop-down strip cut from the right,
// and lets visualRect mirror it inside r. The strip therefore comes off the same side ArrowRect
// uses in either direction.
QRect EditFieldRect(const QStyleOption *option) {
    const QRect r = option->rect.marginsRemoved(skinpaint::kEntryContents);
    return QStyle::visualRect(option->direction, r, r.adjusted(0, 0, -kDropDown, 0));
}

// The drop-down button as the classic style draws it, raised (sunken while
// pressed) around the application style's arrow.
void DrawDropDown(const Call &call, const QStyleOptionComboBox *combo, QPainter *p,
                  const QWidget *w) {
    QRect r = call.style.subControlRect(QStyle::CC_ComboBox, combo, QStyle::SC_ComboBoxArrow, w);
    // The comparison is with the whole set, so the button sinks only when the arrow is the one
    // active part.
    const bool sunken = combo->activeSubControls == QStyle::SC_ComboBoxArrow &&
                        (combo->state & QStyle::State_Sunken);
    if (sunken) {
        p->setPen(combo->palette.dark().color());
        p->setBrush(combo->palette.brush(QPalette::Button));
        // A one-pixel pen paints one pixel past the given width and height, so both are reduced to
        // stay inside r.
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        // qDrawWinButton takes its edge colours from palette roles. Swapping Light and Button in a
        // copy swaps those two edges, while the face is still filled with the combo's own Button
        // brush.
        QPalette shades(combo->palette);
        shades.setColor(QPalette::Button, combo->palette.light().color());
        shades.setColor(QPalette::Light, combo->palette.button().color());
        qDrawWinButton(p, r, shades, false, &combo->palette.brush(QPalette::Button));
    }
    // With the further pixel taken off below, the arrow stands three pixels in from each side: a
    // 16 by 18 button leaves it 10 by 12.
    r.adjust(2, 2, -2, -2);
    QStyle::State flags = QStyle::State_None;
    // The arrow gets a fresh state, so flags such as hover on the combo do not reach it.
    flags |= combo->state & (QStyle::State_Enabled | QStyle::State_HasFocus);
    if (sunken) {
        flags |= QStyle::State_Sunken;
    }
    QStyleOption arrow = *combo;
    arrow.rect = r.adjusted(1, 1, -1, -1);
    arrow.state = flags;
    call.style.drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, p, w);
}

// Paints the icon and the caption over the box that DrawComboBox has drawn. The clip keeps both
// out of the drop-down button, and save and restore confine it to this call.
void DrawComboLabel(const Call &call, const QStyleOptionComboBox *combo, QPainter *p,
                    const QWidget *w) {
    QRect field = EditFieldRect(combo);
    p->save();
    p->setClipRect(field);
    if (!combo->currentIcon.isNull()) {
        constexpr int kIconSpacing = 6;
        const QIcon::Mode mode =
            combo->state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap =
            combo->currentIcon.pixmap(combo->iconSize, p->device()->devicePixelRatio(), mode);
        // The icon's slot is as wide as iconSize even if the pixmap comes out smaller; the pixmap
        // is centred in it, so the caption starts at the same place either way.
        const QRect icon =
            QStyle::alignedRect(combo->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                QSize(combo->iconSize.width(), field.height()), field);
        call.style.drawItemPixmap(p, icon, Qt::AlignCenter, pixmap);
        // A 16-pixel icon moves the caption by 16 + 6 = 22 pixels. The field is moved, not
        // narrowed, and the clip cuts what passes its far end.
        const int shift = combo->iconSize.width() + kIconSpacing;
        field.translate(combo->direction == Qt::RightToLeft ? -shift : shift, 0);
    }
    // An editable combo shows its text in the entry inside it, so painting it here too would
    // double it.
    if (!combo->currentText.isEmpty() && !combo->editable) {
        QPalette palette(combo->palette);
        Look look = EntryLook(call.skin, combo->state);
        // The caption colour has to be settled before SetRoles, which is handed the look that
        // carries it.
        look.text = Caption(palette, w, QPalette::Text, look.text);
        SetRoles(palette, look, QPalette::Text, QPalette::Base);
        call.style.drawItemText(p, field, int(combo->textAlignment), palette,
                                combo->state & QStyle::State_Enabled, combo->currentText,
                                QPalette::Text);
    }
    p->restore();
}

// An item of its list: the application style's, in the combo's colours
// (the list's own background showing through an item not selected).
void DrawComboItem(const Call &call, const QStyleOption *option, QPainter *p, const QWidget *w) {
    // The cast is not checked here: DrawControl tests it before calling, and another caller would
    // have to do the same.
    QStyleOptionMenuItem item = *qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const Look look = EntryLook(call.skin, option->state);
    SetRoles(item.palette, look, QPalette::ButtonText, QPalette::Button);
    SetRoles(item.palette, look, QPalette::HighlightedText, QPalette::Highlight);
    // The painter is not saved as a whole, so its font is kept here and put back at the end.
    const QFont font = p->font();
    p->setFont(item.font);
    if (!(option->state & QStyle::State_Selected)) {
        // This has to follow the SetRoles calls, which also deal with the Button role, so that the
        // transparent colour is the one that stays.
        item.palette.setColor(QPalette::Window, Qt::transparent);
        item.palette.setColor(QPalette::Button, Qt::transparent);
    }
    call.Base()->drawControl(QStyle::CE_MenuItem, &item, p, w);
    p->setFont(font);
}

// Paints the box first and the button over it, if the button is asked for at all. The caption is
// not painted here but by DrawComboLabel, as an element of its own.
void DrawComboBox(const Call &call, const QStyleOptionComboBox *combo, QPainter *p,
                  const QWidget *w) {
    const Look look = EntryLook(call.skin, combo->state);
    Paint(p, combo->rect, look);
    if (combo->subControls & QStyle::SC_ComboBoxArrow) {
        // The copy names the arrow as its only part, but keeps activeSubControls, from which
        // DrawDropDown tells whether the button is pressed.
        QStyleOptionComboBox arrow(*combo);
        SetRoles(arrow.palette, look, QPalette::ButtonText, QPalette::Button);
        arrow.subControls = QStyle::SC_ComboBoxArrow;
        DrawDropDown(call, &arrow, p, w);
    }
}

}  // namespace skinkinds::detail
