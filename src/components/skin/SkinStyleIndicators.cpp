// Radio buttons, check boxes and the entries inside combo and spin boxes as
// the skin draws them, and the entry points for every kind.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCommonStyle>
#include <QLineEdit>
#include <QPainter>
#include <QRadialGradient>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>

#include "components/skin/SkinStyleKinds.h"
#include "components/skin/SkinStylePaint.h"

namespace skinkinds {

using detail::EntryLook;
using detail::Look;
using detail::ToolLook;
using skinpaint::Colour;

namespace {

using detail::Paint;
using detail::SetRoles;

// --- Radio buttons and check boxes ---------------------------------------

// The mark's box, its border and the space between it and the caption.
constexpr QSize kMark(13, 13);
// Used for the look, the caption's rectangle, the metric and the size. They have to share it, or
// the caption would be cut or stand off from the space reserved for it.
constexpr int kMarkSpacing = 4;

// The control around the mark: its caption colour, and a dotted frame in
// the caption colour for the focus that is there, clear, without it, so the
// focus does not shift the caption.
Look ChoiceLook(const zumeko::Skin &skin, QStyle::State state) {
    const auto &r = skin.radioButton;
    Look look;
    look.background = QBrush(Qt::transparent);
    look.text = Colour(state & QStyle::State_Enabled ? r.text : r.disabledText);
    // The border keeps its width with or without focus. MarkRect and CaptionRect take off the same
    // one pixel as a plain number, so a change here has to be made there too.
    look.border = 1;
    look.dotted = state & QStyle::State_HasFocus;
    look.SetEdge(look.dotted ? Colour(r.text) : QColor(Qt::transparent));
    look.spacing = kMarkSpacing;
    return look;
}

// A brush that paints the dot and the ring around it in one fill. Its coordinates run from 0 to 1
// across the shape being filled, so the centre (0.5, 0.5) and the radius 0.5 fit a mark of any
// size.
QBrush RoundMark(const zumeko::Skin &skin) {
    QRadialGradient gradient(0.5, 0.5, 0.5, 0.5, 0.5);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    const QColor mark = Colour(skin.radioButton.mark), ring = Colour(skin.radioButton.indicator);
    gradient.setColorAt(0, mark);
    // The two stops of equal colour on each side keep the dot and the ring flat, and the gap
    // between 0.42 and 0.55 blends them into a soft edge. Across a 13-pixel box, with a radius of
    // 6.5, the dot is solid to about 2.7 pixels and gone at about 3.6.
    gradient.setColorAt(0.42, mark);
    gradient.setColorAt(0.55, ring);
    gradient.setColorAt(1, ring);
    return QBrush(gradient);
}

// The look of the mark alone, apart from the control around it, which ChoiceLook describes.
// DrawPrimitive uses it for both kinds, `round` being true for a radio button.
Look MarkLook(const zumeko::Skin &skin, QStyle::State state, bool round) {
    const auto &r = skin.radioButton;
    Look look;
    // Only State_On counts as checked; without it the mark is filled with the plain indicator
    // colour.
    const bool checked = state & QStyle::State_On;
    look.background =
        checked ? (round ? RoundMark(skin) : QBrush(Colour(r.mark))) : QBrush(Colour(r.indicator));
    look.border = 1;
    // A disabled control can still lie under the pointer, so hovering counts only together with
    // State_Enabled.
    const bool hovered = (state & QStyle::State_Enabled) && (state & QStyle::State_MouseOver);
    look.SetEdge(Colour(hovered ? r.hoverBorder : r.indicatorBorder));
    // Half of the 13-pixel mark is 6.5, so a radius of 6 makes it very nearly a circle, while 2
    // only softens a square's corners.
    look.radius = round ? 6 : 2;
    return look;
}

// Places the mark at the reading start, inside the border and centred in height. In a control of
// 100 by 21 at the origin it stands at (1, 4), or at (86, 4) when the direction is right to left.
// The result is already a position on the screen and needs no further mirroring to be drawn.
QRect MarkRect(const QStyleOption *option) {
    return QStyle::alignedRect(option->direction, Qt::AlignLeft | Qt::AlignVCenter, kMark,
                               option->rect.adjusted(1, 1, -1, -1));
}

// MarkRect gives a screen position, so it is first mirrored back to left-to-right terms, the
// caption is laid out after it, and the result is mirrored again. With the mark at x = 1 in a
// control 100 wide, the caption starts at 1 + 13 + 4 = 18 and is 98 - 13 - 4 = 81 wide. Right to
// left it covers x = 1 to 81, four pixels short of the mark at 86.
QRect CaptionRect(const QStyleOption *option) {
    const QRect mark = QStyle::visualRect(option->direction, option->rect, MarkRect(option));
    const QRect inside = option->rect.adjusted(1, 1, -1, -1);
    const QRect caption(mark.left() + mark.width() + kMarkSpacing, inside.y(),
                        inside.width() - mark.width() - kMarkSpacing, inside.height());
    return QStyle::visualRect(option->direction, option->rect, caption);
}

// A check box's focus frame: around its caption (or the mark, with none),
// as the common style places it.
QRect CheckFocusRect(const Call &call, const QStyleOptionButton *button) {
    if (button->icon.isNull() && button->text.isEmpty()) {
        return MarkRect(button).adjusted(1, 1, -1, -1);
    }
    // CaptionRect gives a screen position too. It is turned back to left-to-right terms here
    // because the text and icon below are placed with AlignAbsolute, which ignores the direction;
    // the last line mirrors the finished frame.
    const QRect caption = QStyle::visualRect(button->direction, button->rect, CaptionRect(button));
    QRect text, icon;
    if (!button->text.isEmpty()) {
        text = call.Base()->itemTextRect(
            button->fontMetrics, caption,
            Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
            button->state & QStyle::State_Enabled, button->text);
    }
    if (!button->icon.isNull()) {
        icon = call.Base()->itemPixmapRect(
            caption, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
            button->icon.pixmap(button->iconSize, QIcon::Normal));
        if (!text.isEmpty()) {
            text.translate(icon.right() + 4, 0);
        }
    }
    // Uniting with a null rectangle gives the other one, so a caption of only text or only an icon
    // needs no case of its own. A text of 60 by 15 at (18, 3) gives a frame of 66 by 19 at (15,
    // 1), one pixel clear of a mark that ends at 14. The intersection keeps a long caption's frame
    // inside the control.
    QRect r = (icon | text).adjusted(-3, -2, 3, 2).intersected(button->rect);
    return QStyle::visualRect(button->direction, button->rect, r);
}

// Paints from back to front: the control's own box, the mark, the caption and last the focus
// frame. The option has to be a QStyleOptionButton, which DrawChoiceControl checks before calling;
// the cast is used here without a test.
void DrawChoice(const Call &call, const QStyleOption *option, QPainter *p, const QWidget *w) {
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const bool radio = call.kind == Kind::Radio;
    Paint(p, option->rect, ChoiceLook(call.skin, option->state));
    // Only the rectangle of the copy changes, so the mark and the caption see the control's full
    // state, such as checked, hovered and disabled.
    QStyleOptionButton part = *button;
    part.rect = MarkRect(option);
    // Drawn through the style and not by calling Paint here. MarkLook is applied where
    // DrawPrimitive handles this element, and the label below has its own case in
    // DrawChoiceControl.
    call.style.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                             &part, p, w);
    part.rect = CaptionRect(option);
    call.style.drawControl(radio ? QStyle::CE_RadioButtonLabel : QStyle::CE_CheckBoxLabel, &part, p,
                           w);
    if (button->state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Assigns only the part common to all options, such as state, palette and direction. The
        // focus option keeps its own type, by which the receiver recognises it.
        focus.QStyleOption::operator=(*button);
        // A radio button's frame goes around the whole control, a check box's only around its
        // caption.
        focus.rect = radio ? option->rect : CheckFocusRect(call, button);
        call.style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, w);
    }
}

// The one check of the option's type for both kinds. The cases below, and DrawChoice, use the
// option as a button without testing it again.
bool DrawChoiceControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                       QPainter *p, const QWidget *w) {
    if (!qstyleoption_cast<const QStyleOptionButton *>(option)) {
        return false;
    }
    switch (element) {
        case QStyle::CE_RadioButton:
        case QStyle::CE_CheckBox:
            DrawChoice(call, option, p, w);
            return true;
        case QStyle::CE_RadioButtonLabel:
        case QStyle::CE_CheckBoxLabel: {
            // The copy keeps the rectangle it came with. When DrawChoice asks for the label that
            // is already CaptionRect, so taking the mark's space off again would push the caption
            // too far.
            QStyleOptionButton label = *qstyleoption_cast<const QStyleOptionButton *>(option);
            Look look = ChoiceLook(call.skin, option->state);
            // The text colour has to be final before SetRoles reads the look.
            look.text = detail::Caption(label.palette, w, QPalette::WindowText, look.text);
            SetRoles(label.palette, look, QPalette::ButtonText, QPalette::Button);
            detail::DrawCommon(call, element, &label, p, w);
            return true;
        }
        default:
            return false;
    }
}

// The same helpers that DrawChoice paints with answer here, so what is reported for the mark and
// the caption matches what is seen.
std::optional<QRect> ChoiceRect(const Call &call, QStyle::SubElement element,
                                const QStyleOption *option) {
    switch (element) {
        case QStyle::SE_RadioButtonIndicator:
        case QStyle::SE_CheckBoxIndicator:
            return MarkRect(option);
        case QStyle::SE_RadioButtonContents:
        case QStyle::SE_CheckBoxContents:
            return CaptionRect(option);
        // A radio button takes clicks over its whole rectangle, beyond its caption as well.
        case QStyle::SE_RadioButtonFocusRect:
        case QStyle::SE_RadioButtonClickRect:
            return option->rect;
        // A check box's click area is built on its focus frame, which needs the text and icon of a
        // button option. With another type of option there is no answer.
        case QStyle::SE_CheckBoxFocusRect:
        case QStyle::SE_CheckBoxClickRect:
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                const QRect focus = CheckFocusRect(call, button);
                return element == QStyle::SE_CheckBoxFocusRect
                           ? focus
                           : focus | QStyle::visualRect(option->direction, option->rect,
                                                        MarkRect(option));
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Tells a combo box's entry from a spin box's, since KindOf gives both the kind InnerEntry. Only
// the direct parent counts, and a null widget gives false, so it is handled like a spin box's
// entry.
bool InsideCombo(const QWidget *w) {
    return w && qobject_cast<const QComboBox *>(w->parentWidget());
}

// A control's own look in `state`, which its metrics follow.
Look RuleLook(const Call &call, QStyle::State state) {
    switch (call.kind) {
        case Kind::Radio:
        case Kind::Check:
            return ChoiceLook(call.skin, state);
        case Kind::Combo:
        case Kind::InnerEntry:
            return EntryLook(call.skin, state);
        case Kind::ToolButton:
            return ToolLook(call.skin, call.ownText, state);
        // PixelMetric answers for the views before it comes here, so what is left for the default
        // is the bars.
        default:
            return detail::BarLook(call.skin, call.kind);
    }
}

}  // namespace

// The tests run in order and the first match decides. Radio buttons, check boxes, combo boxes,
// entries and tool buttons are settled here, then the views are asked, and the bars last.
Kind KindOf(const QWidget *widget) {
    if (qobject_cast<const QRadioButton *>(widget)) {
        return Kind::Radio;
    }
    if (qobject_cast<const QCheckBox *>(widget)) {
        return Kind::Check;
    }
    if (qobject_cast<const QComboBox *>(widget)) {
        return Kind::Combo;
    }
    if (qobject_cast<const QLineEdit *>(widget)) {
        // Only an entry placed directly in a combo box or a spin box is dressed. An entry
        // elsewhere gets Kind::None at once and is not offered to the views or the bars.
        const QWidget *parent = widget->parentWidget();
        return qobject_cast<const QComboBox *>(parent) ||
                       qobject_cast<const QAbstractSpinBox *>(parent)
                   ? Kind::InnerEntry
                   : Kind::None;
    }
    if (qobject_cast<const QToolButton *>(widget)) {
        return Kind::ToolButton;
    }
    if (const Kind view = detail::ViewKindOf(widget); view != Kind::None) {
        return view;
    }
    return detail::BarKindOf(widget);
}

// Builds the palette a dressed widget should carry, starting from its own. Each colour group is
// paired with a state in kGroups, and the look for that state supplies the group's colours. The
// views build their palette elsewhere and leave before the loop.
QPalette Palette(Kind kind, const zumeko::Skin &skin, const QWidget *widget, const QPalette &own,
                 const QColor &ownText) {
    if (detail::IsView(kind)) {
        return detail::ViewPalette(kind, skin, widget, own);
    }
    QPalette palette = own;
    // The untouched `own` goes along with the palette being built, so the groups already changed
    // do not affect what is read from the widget's own colours.
    for (const auto &[group, state] : detail::kGroups) {
        switch (kind) {
            case Kind::Radio:
            case Kind::Check:
                detail::SetGroup(palette, group, ChoiceLook(skin, state), widget, own);
                break;
            case Kind::Combo:
            case Kind::InnerEntry:
                detail::SetGroup(palette, group, EntryLook(skin, state), widget, own);
                break;
            case Kind::ToolButton:
                detail::SetGroup(palette, group, ToolLook(skin, ownText, state), widget, own);
                break;
            // Leaves on the first pass: BarPalette returns a complete palette, so there is nothing
            // to gather group by group.
            default:
                return detail::BarPalette(kind, skin, widget, own);
        }
    }
    return palette;
}

void Prepare(Kind kind, QWidget *widget) {
    // It takes the colours it does not wear from the application, not from
    // its parents, and its children do not take its own: a dressed control
    // keeps apart as a control with a style sheet does.
    widget->setAttribute(Qt::WA_StyleSheet);
    // Comes after the attribute above, which applies to every kind; the cases add only what a kind
    // needs besides.
    switch (kind) {
        case Kind::Radio:
        case Kind::Check:
        case Kind::ToolButton:
            // Their look changes under the pointer.
            widget->setAttribute(Qt::WA_Hover);
            // Without tracking, a widget gets move events only while a mouse button is held down.
            widget->setMouseTracking(true);
            break;
        case Kind::MenuBar:
            // Its background is the skin's, drawn as the widget's own.
            widget->setAttribute(Qt::WA_StyledBackground);
            break;
        // The kinds not named above all come here, Combo and InnerEntry among them, so PrepareView
        // has to accept kinds that are not views.
        default:
            detail::PrepareView(kind, widget);
            break;
    }
}

// Hands the element to the code for the widget's kind. True means it has been dealt with; false
// means nothing was painted here. The views are sorted out first, so the switch has only the other
// kinds to tell apart, with the bars as its default.
bool DrawControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                 QPainter *painter, const QWidget *widget) {
    if (detail::IsView(call.kind)) {
        return detail::DrawViewControl(call, element, option, painter, widget);
    }
    switch (call.kind) {
        case Kind::Radio:
        case Kind::Check:
            return DrawChoiceControl(call, element, option, painter, widget);
        case Kind::Combo:
            // If the option is of another type the code goes on to the next test and ends in
            // false, so DrawComboLabel gets a valid combo option.
            if (element == QStyle::CE_ComboBoxLabel) {
                if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
                    detail::DrawComboLabel(call, combo, painter, widget);
                    return true;
                }
            }
            // The items of the combo's list are drawn as menu items. The type is tested here
            // because DrawComboItem uses its cast without a check.
            if (element == QStyle::CE_MenuItem &&
                qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                detail::DrawComboItem(call, option, painter, widget);
                return true;
            }
            return false;
        case Kind::ToolButton:
            // Only the label is drawn as a control element; the rest of a tool button is painted
            // by DrawComplexControl.
            if (element == QStyle::CE_ToolButtonLabel) {
                detail::DrawCommon(call, element, option, painter, widget);
                return true;
            }
            return false;
        default:
            return detail::DrawBarControl(call, element, option, painter, widget);
    }
}

// Follows the same pattern as DrawControl, with true for an element dealt with. Combo boxes and
// tool buttons have no case here, so they go to DrawBarPrimitive with the bars.
bool DrawPrimitive(const Call &call, QStyle::PrimitiveElement element, const QStyleOption *option,
                   QPainter *painter, const QWidget *widget) {
    if (detail::IsView(call.kind)) {
        return detail::DrawViewPrimitive(call, element, option, painter, widget);
    }
    switch (call.kind) {
        case Kind::Radio:
        case Kind::Check:
            if (element == QStyle::PE_IndicatorRadioButton ||
                element == QStyle::PE_IndicatorCheckBox) {
                // The shape follows the kind of widget and not the element asked for, so a radio
                // button's mark comes out round under either name.
                Paint(painter, option->rect,
                      MarkLook(call.skin, option->state, call.kind == Kind::Radio));
                return true;
            }
            return false;
        // Inside a combo box nothing is painted, but the answer is still true: with false the
        // panel could be drawn after all, over the rounded box that DrawComboBox has painted.
        case Kind::InnerEntry:
            if (element == QStyle::PE_PanelLineEdit) {
                // The box around it draws its frame; a spin box draws its own.
                if (!InsideCombo(widget)) {
                    call.Base()->drawPrimitive(element, option, painter, widget);
                }
                return true;
            }
            return false;
        default:
            return detail::DrawBarPrimitive(call, element, option, painter, widget);
    }
}

// Only combo boxes and tool buttons are complex controls here besides the views. The kind and the
// control have to agree, and an option of the wrong type gives false with nothing painted.
bool DrawComplexControl(const Call &call, QStyle::ComplexControl control,
                        const QStyleOptionComplex *option, QPainter *painter,
                        const QWidget *widget) {
    if (detail::IsView(call.kind)) {
        return detail::DrawViewComplexControl(call, control, option, painter, widget);
    }
    if (call.kind == Kind::Combo && control == QStyle::CC_ComboBox) {
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (!combo) {
            return false;
        }
        detail::DrawComboBox(call, combo, painter, widget);
        return true;
    }
    if (call.kind == Kind::ToolButton && control == QStyle::CC_ToolButton) {
        if (const auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            detail::DrawTool(call, tool, painter, widget);
            return true;
        }
    }
    return false;
}

std::optional<QRect> SubElementRect(const Call &call, QStyle::SubElement element,
                                    const QStyleOption *option, const QWidget *widget) {
    if (detail::IsView(call.kind)) {
        return detail::ViewSubElementRect(call, element, option, widget);
    }
    switch (call.kind) {
        case Kind::Radio:
        case Kind::Check:
            return ChoiceRect(call, element, option);
        // The margins come off in left-to-right terms and the result is then mirrored, so the left
        // margin stays at the reading start in both directions.
        case Kind::InnerEntry:
            if (element == QStyle::SE_LineEditContents) {
                return QStyle::visualRect(option->direction, option->rect,
                                          option->rect.marginsRemoved(skinpaint::kEntryContents));
            }
            return std::nullopt;
        // Combo boxes and tool buttons get no answer here; their parts are sub-controls, placed by
        // SubControlRect.
        default:
            return std::nullopt;
    }
}

// Places the parts of a combo box and a tool button. DrawDropDown asks the style for the arrow's
// rectangle and HitTest relies on the same parts, so moving a part here moves what is painted and
// what is clicked together.
std::optional<QRect> SubControlRect(const Call &call, QStyle::ComplexControl control,
                                    const QStyleOptionComplex *option, QStyle::SubControl sub,
                                    const QWidget *widget) {
    if (detail::IsView(call.kind)) {
        return detail::ViewSubControlRect(call, control, option, sub, widget);
    }
    if (call.kind == Kind::Combo && control == QStyle::CC_ComboBox) {
        // The frame is the whole rectangle, and the field and the button lie inside it. The list's
        // popup falls to the default and is left without an answer.
        switch (sub) {
            case QStyle::SC_ComboBoxFrame:
                return option->rect;
            case QStyle::SC_ComboBoxEditField:
                return detail::EditFieldRect(option);
            case QStyle::SC_ComboBoxArrow:
                return detail::ArrowRect(option);
            default:
                return std::nullopt;
        }
    }
    if (call.kind == Kind::ToolButton && control == QStyle::CC_ToolButton) {
        return detail::ToolPartRect(call, option, sub, widget);
    }
    return std::nullopt;
}

// Answers only for the two controls whose parts SubControlRect places itself. The common style's
// own test is called by name, past an override in the application style that could go by a
// different layout. If the base is not a QCommonStyle there is no answer.
std::optional<QStyle::SubControl> HitTest(const Call &call, QStyle::ComplexControl control,
                                          const QStyleOptionComplex *option, const QPoint &pos,
                                          const QWidget *widget) {
    const bool combo = call.kind == Kind::Combo && control == QStyle::CC_ComboBox;
    const bool tool = call.kind == Kind::ToolButton && control == QStyle::CC_ToolButton;
    if (!combo && !tool) {
        return std::nullopt;
    }
    // Found among the parts this style places.
    if (auto *common = qobject_cast<QCommonStyle *>(call.Base())) {
        return common->QCommonStyle::hitTestComplexControl(control, option, pos, widget);
    }
    return std::nullopt;
}

// Works in three steps: metrics with a fixed value, then those that follow from the control's
// look, then a few that are passed to the application style. What is left gets an empty result,
// which says nothing about the metric, while 0 would set it.
std::optional<int> PixelMetric(const Call &call, QStyle::PixelMetric metric,
                               const QStyleOption *option, const QWidget *widget) {
    if (detail::IsView(call.kind)) {
        return detail::ViewPixelMetric(call, metric, option, widget);
    }
    // A metric may be asked for without an option. The state then is State_None, which is enough
    // for ChoiceLook and EntryLook: there the state changes colours and the dotted frame, but no
    // border width, padding or spacing.
    const QStyle::State state = option ? option->state : QStyle::State_None;
    const bool choice = call.kind == Kind::Radio || call.kind == Kind::Check;
    switch (metric) {
        case QStyle::PM_ExclusiveIndicatorWidth:
        case QStyle::PM_IndicatorWidth:
            // The mark's size is given only for radio buttons and check boxes; another kind gets
            // an empty result at once and does not go on to its look.
            return choice ? std::optional<int>(kMark.width()) : std::nullopt;
        case QStyle::PM_ExclusiveIndicatorHeight:
        case QStyle::PM_IndicatorHeight:
            return choice ? std::optional<int>(kMark.height()) : std::nullopt;
        case QStyle::PM_CheckBoxLabelSpacing:
            // Only a check box gets the skin's spacing from this metric. Other kinds, radio
            // buttons included, get the application style's value.
            if (call.kind == Kind::Check) {
                return kMarkSpacing;
            }
            return call.Base()->pixelMetric(metric, option, widget);
        // A tool button reserves no extra width for a menu indicator through this metric.
        case QStyle::PM_MenuButtonIndicator:
            if (call.kind == Kind::ToolButton) {
                return 0;
            }
            return std::nullopt;
        default:
            break;
    }
    // The look comes first, and the switch below is reached only for a metric on which it has
    // nothing to say.
    if (const auto value = detail::LookMetric(RuleLook(call, state), metric)) {
        return value;
    }
    switch (metric) {
        case QStyle::PM_ButtonShiftHorizontal:
        case QStyle::PM_ButtonShiftVertical:
        case QStyle::PM_ButtonMargin:
        case QStyle::PM_ButtonDefaultIndicator:
        case QStyle::PM_DefaultFrameWidth:
            // Without padding or a border of its own, the application style's.
            return call.Base()->pixelMetric(metric, option, widget);
        default:
            return std::nullopt;
    }
}

// Grows the size of the contents by what the rectangles above take off again. The two have to be
// changed together, or a caption would no longer fit the control sized for it.
std::optional<QSize> SizeFromContents(const Call &call, QStyle::ContentsType type,
                                      const QStyleOption *option, const QSize &size,
                                      const QWidget *widget) {
    if (detail::IsView(call.kind)) {
        return detail::ViewSizeFromContents(call, type, option, size, widget);
    }
    switch (call.kind) {
        case Kind::Radio:
        case Kind::Check:
            // The mark and its spacing widen the caption, the height is at least the mark's, and
            // two pixels each way make room for the border. A caption of 60 by 15 gives 79 by 17,
            // from which CaptionRect gets 79 - 2 - 17 = 60 back. One 10 high gives a height of 13
            // + 2 = 15.
            if (type == QStyle::CT_RadioButton || type == QStyle::CT_CheckBox) {
                return QSize(size.width() + kMark.width() + kMarkSpacing,
                             std::max(size.height(), kMark.height())) +
                       QSize(2, 2);
            }
            return std::nullopt;
        case Kind::Combo:
            // The drop-down button and two pixels beside the caption.
            if (type == QStyle::CT_ComboBox) {
                // EditFieldRect takes off the same margins and the same drop-down width, so the
                // field ends up two pixels wider than the caption.
                return size + QSize(detail::kDropDown + 2, 0) +
                       QSize(skinpaint::kEntryContents.left() + skinpaint::kEntryContents.right(),
                             skinpaint::kEntryContents.top() + skinpaint::kEntryContents.bottom());
            }
            return std::nullopt;
        case Kind::InnerEntry:
            // Inside a combo box the size grows by the margins that SubElementRect removes for
            // SE_LineEditContents, so the text keeps its full size.
            if (type == QStyle::CT_LineEdit) {
                // A spin box sizes its entry itself.
                return InsideCombo(widget) ? size.grownBy(skinpaint::kEntryContents) : size;
            }
            return std::nullopt;
        case Kind::ToolButton:
            if (type == QStyle::CT_ToolButton) {
                // Doubling the left and the top margin stands for both sides, which holds only
                // while kButtonContents has equal left and right margins and equal top and bottom
                // ones. The three pixels come on top of that padding.
                return size + QSize(3, 3) +
                       QSize(2 * skinpaint::kButtonContents.left(),
                             2 * skinpaint::kButtonContents.top());
            }
            return std::nullopt;
        default:
            return detail::BarSizeFromContents(call, type, option, size, widget);
    }
}

}  // namespace skinkinds
