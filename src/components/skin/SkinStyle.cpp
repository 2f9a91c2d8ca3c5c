/*
 * Paints push buttons, line entries and the control kinds known to skinkinds in the colours of the
 * loaded skin, and leaves the rest to a base style. Dress enrols a widget: it records the widget's
 * own palette, caption colour and kind in FDressed and sets this style on it; GiveColours then
 * builds the widget's palette from that record and the skin. The style overrides look the widget
 * up in the same table, offer the call to skinkinds first through KindCall, and pass on to
 * QProxyStyle what is not answered. A widget must therefore be dressed before its colours are
 * given.
 */
#include "components/skin/SkinStyle.h"

#include "components/skin/SkinStylePaint.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCommonStyle>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

using zumeko::Fill;
using zumeko::Rgb;

namespace skinpaint {

QColor Colour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// A fill as the skin's look has always had it: a plain colour, or a gradient
// over the box it fills, its stops at positions given to the thousandth.
QBrush FillBrush(const Fill &fill) {
    // With a single stop `last` would be 0 and the positions below a division by zero, so one
    // stop, or none, makes a plain brush.
    if (fill.stops.size() < 2) {
        return QBrush(Colour(fill.stops.empty() ? Rgb{} : fill.stops.front()));
    }
    // The line runs from 0 to 1 because ObjectBoundingMode scales it to whatever shape is filled;
    // one brush thus serves a widget of any size and can sit in a palette.
    QLinearGradient gradient(0, 0, fill.horizontal ? 1 : 0, fill.horizontal ? 0 : 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    const int last = static_cast<int>(fill.stops.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // Four stops land at 0, 0.333, 0.667 and 1. Both conversions use the C locale, so a
        // decimal comma in the player's locale does no harm.
        const double at = QString::number(double(i) / last, 'f', 3).toDouble();
        gradient.setColorAt(at, Colour(fill.stops[i]));
    }
    return QBrush(gradient);
}

}  // namespace skinpaint

namespace {

using namespace skinpaint;

// The colour half way between a button's border and its disabled fill, to
// the 8-bit channel.
QColor Between(Rgb a, Rgb b) {
    // fromRgbF takes channels from 0 to 1, hence the division: red 100 and red 200 meet at 150.
    const QColor mixed = QColor::fromRgbF(float(a.r + (b.r - a.r) * 0.5) / 255.f,
                                          float(a.g + (b.g - a.g) * 0.5) / 255.f,
                                          float(a.b + (b.b - a.b) * 0.5) / 255.f);
    // QColor keeps 16 bits a channel; building the colour anew from its 8-bit readings drops the
    // remainder.
    return QColor(mixed.red(), mixed.green(), mixed.blue());
}

}  // namespace

namespace skinpaint {

// Starts from the normal look and lets each state overwrite the one before, so the order of the
// tests is the order of precedence: focus, pointer, pressed, disabled. A focused button under the
// pointer keeps the border of 2 from focus but takes the hover edge. A valid `ownText` replaces
// the skin's caption colour in all looks except the disabled one.
Box ButtonBox(const zumeko::Skin &skin, QStyle::State state, const QColor &ownText) {
    const auto &b = skin.button;
    const auto caption = [&ownText](Rgb c) { return ownText.isValid() ? ownText : Colour(c); };
    Box box{FillBrush(b.normal), caption(b.text), 1, Colour(b.border), b.radius};
    if (state & QStyle::State_HasFocus) {
        box.border = 2;
        box.edge = Colour(b.focusBorder);
    }
    if (state & QStyle::State_MouseOver) {
        box.fill = FillBrush(b.hover);
        box.text = caption(b.hoverText);
        box.edge = Colour(b.hoverBorder);
    }
    // A checked button (State_On) looks the same as one held down.
    if (state & (QStyle::State_Sunken | QStyle::State_On)) {
        box.fill = FillBrush(b.pressed);
        box.text = caption(b.pressedText);
        box.edge = Colour(b.hoverBorder);
    }
    // Comes last and sets fill, text, border and edge again, so nothing of focus, hover or pressed
    // shows on a disabled button.
    if (!(state & QStyle::State_Enabled)) {
        box.fill = FillBrush(b.disabled);
        box.text = Colour(b.disabledText);
        box.border = 1;
        box.edge = Between(b.border, b.disabled.Average());
    }
    return box;
}

}  // namespace skinpaint

namespace {

// Unlike a button's, an entry's border stays 1 wide with focus; only its colour changes, so the
// text area keeps its size. The pointer makes no difference.
Box EntryBox(const zumeko::Skin &skin, QStyle::State state) {
    const auto &e = skin.edit;
    Box box{QBrush(Colour(e.background)), Colour(e.text), 1, Colour(e.border), 2};
    if (state & QStyle::State_HasFocus) {
        box.edge = Colour(e.focusBorder);
    }
    if (!(state & QStyle::State_Enabled)) {
        box.fill = QBrush(Colour(e.disabledBackground));
        box.text = Colour(e.disabledText);
    }
    return box;
}

// The corners' radius, none where two corners would not fit side by side.
int CornerRadius(const QRect &rect, const Box &box) {
    // A radius of 4 needs 8 pixels each way: a box 8 high keeps it, a box 7 high gets square
    // corners.
    return 2 * box.radius > rect.width() || 2 * box.radius > rect.height() ? 0 : box.radius;
}

// The outline a rounded box's fill takes: through the middle of its border.
QPainterPath FillOutline(const QRect &r, int border, int radius) {
    // As a QRectF, right() and bottom() are the true far edges, where QRect's would be one pixel
    // short.
    const QRectF rect(r);
    const qreal half = border / 2.0;
    // The arcs keep the corner's centre but pass through the middle of the border: with radius 4
    // and border 2 the diameter is 6, and the top right arc spans from 7 to 1 pixels left of the
    // right edge, centred 4 in.
    const qreal d = 2 * radius - border;
    QPainterPath path;
    qreal y = rect.y() + half;
    path.moveTo(rect.x() + radius, y);
    path.lineTo(rect.right() - radius, y);
    qreal x = rect.right() - half;
    path.arcTo(x - 2 * radius + border, y, d, d, 90, -90);
    path.lineTo(x, rect.bottom() - radius);
    y = rect.bottom() - half;
    path.arcTo(x - 2 * radius + border, y - 2 * radius + border, d, d, 0, -90);
    path.lineTo(rect.x() + radius, y);
    x = rect.left() + half;
    path.arcTo(x, rect.bottom() - 2 * radius + half, d, d, 270, -90);
    path.lineTo(x, rect.top() + radius);
    path.arcTo(x, rect.top() + half, d, d, 180, -90);
    path.closeSubpath();
    return path;
}

// A side of the border as a filled band, and its rounded ends as arcs drawn
// with a pen as wide as the border.
enum class Side { Top, Right, Bottom, Left };

// Painted without a pen, since an outline would spill over the band's edges.
void DrawBand(QPainter *p, const QRectF &band, const QColor &colour) {
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawRect(band);
    p->restore();
}

// Each side paints only its own 45 degrees of the two corners it touches, and the neighbouring
// side paints the other half. The band has already been shortened by the radius at both ends, so
// `x1 - radius` or `y1 - radius` leads back to the edge of the box.
void DrawCorners(QPainter *p, const QRectF &band, Side side, int radius, const QColor &colour) {
    const qreal x1 = band.left(), y1 = band.top(), x2 = band.left() + band.width(),
                y2 = band.top() + band.height();
    // The pen is as wide as the band is thick, which is its height for top and bottom and its
    // width for left and right.
    const qreal pw = side == Side::Top || side == Side::Bottom ? y2 - y1 : x2 - x1;
    const qreal half = pw / 2;
    const qreal d = 2 * radius - pw;
    p->save();
    p->setBrush(Qt::NoBrush);
    QPen pen(QBrush(colour), pw, Qt::SolidLine, Qt::FlatCap);
    // Square caps reach half a pen width past the arc's ends, so the halves of a corner overlap
    // each other and the bands instead of leaving a seam.
    pen.setCapStyle(Qt::SquareCap);
    p->setPen(pen);
    switch (side) {
        case Side::Top:
            // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock: this
            // arc runs from 135 back to 90 degrees, the upper half of the top left corner.
            p->drawArc(QRectF(x1 - radius + half, y1 + half, d, d), 135 * 16, -45 * 16);
            p->drawArc(QRectF(x2 - radius + half, y1 + half, d, d), 45 * 16, 45 * 16);
            break;
        case Side::Bottom:
            p->drawArc(QRectF(x1 - radius + half, y2 - 2 * radius + half, d, d), -90 * 16,
                       -45 * 16);
            p->drawArc(QRectF(x2 - radius + half, y2 - 2 * radius + half, d, d), -90 * 16, 45 * 16);
            break;
        case Side::Left:
            p->drawArc(QRectF(x1 + half, y1 - radius + half, d, d), 135 * 16, 45 * 16);
            p->drawArc(QRectF(x1 + half, y2 - radius + half, d, d), 180 * 16, 45 * 16);
            break;
        case Side::Right:
            p->drawArc(QRectF(x2 - 2 * radius + half, y1 - radius + half, d, d), 45 * 16, -45 * 16);
            p->drawArc(QRectF(x2 - 2 * radius + half, y2 - radius + half, d, d), 315 * 16, 45 * 16);
            break;
    }
    p->restore();
}

}  // namespace

namespace skinpaint {

// The box: its fill inside the border, then the border's four sides, the
// bottom first, each with its rounded ends.
void DrawBox(QPainter *p, const QRect &rect, const Box &box) {
    // The caller's antialiasing hint is remembered here and put back on the way out, because the
    // fill and the border each change it.
    const bool smooth = p->testRenderHint(QPainter::Antialiasing);
    // From here on `r` counts and not box.radius, as it may have dropped to 0 for a small box.
    const int r = CornerRadius(rect, box);
    if (r > 0) {
        p->setRenderHint(QPainter::Antialiasing);
        // The fill ends under the middle of the border, so the border painted afterwards covers
        // its softened edge.
        p->fillPath(FillOutline(rect, box.border, r), box.fill);
        p->setRenderHint(QPainter::Antialiasing, smooth);
    } else {
        p->fillRect(rect, box.fill);
    }
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF all(rect);
    const qreal left = all.x(), top = all.y(), right = all.x() + all.width(),
                bottom = all.y() + all.height();
    const int w = box.border;
    // Bands stop short of the corners by `r`. For a box of 80 by 24 at the origin, with border 1
    // and radius 4, the bottom band goes from (4, 23) to (76, 24). With `r` at 0 they run the full
    // length and overlap in the corners.
    const struct {
        Side side;
        QRectF band;
    } sides[] = {
        {Side::Bottom, QRectF(QPointF(left + r, bottom - w), QPointF(right - r, bottom))},
        {Side::Right, QRectF(QPointF(right - w, top + r), QPointF(right, bottom - r))},
        {Side::Left, QRectF(QPointF(left, top + r), QPointF(left + w, bottom - r))},
        {Side::Top, QRectF(QPointF(left + r, top), QPointF(right - r, top + w))},
    };
    for (const auto &[side, band] : sides) {
        DrawBand(p, band, box.edge);
        if (r > 0) {
            DrawCorners(p, band, side, r, box.edge);
        }
    }
    p->setRenderHint(QPainter::Antialiasing, smooth);
}

}  // namespace skinpaint

namespace {

using namespace skinpaint;

// A metric no style knows, answered by this one alone.
constexpr auto kProbe = QStyle::PixelMetric(QStyle::PM_CustomBase + 0x5a6b);
// DrawnBy looks for exactly this number, so it must be one that another style would not give for a
// metric it doesn't know.
constexpr int kProbeAnswer = 0x5a6b;

// Subclasses of QLineEdit count too; a null widget is no entry.
bool IsEntry(const QWidget *w) {
    return qobject_cast<const QLineEdit *>(w) != nullptr;
}

}  // namespace

// QProxyStyle takes ownership of its base style, so it gets a new instance of the application's
// style, made by name, and not the application's own object.
TSkinStyle::TSkinStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

TSkinStyle::~TSkinStyle() = default;

// The widget must not be null, since its parent is asked for. An entry without a parent is drawn,
// because the casts of a null parent fail.
bool TSkinStyle::Draws(const QWidget *widget) {
    if (qobject_cast<const QPushButton *>(widget) ||
        skinkinds::KindOf(widget) != skinkinds::Kind::None) {
        return true;
    }
    // The entry of a spin box or a combo box is drawn by its box.
    const QWidget *parent = widget->parentWidget();
    return IsEntry(widget) && !qobject_cast<const QAbstractSpinBox *>(parent) &&
           !qobject_cast<const QComboBox *>(parent);
}

// Asks for the probe metric instead of comparing pointers: under a style sheet, style() returns
// Qt's sheet style, which hands an unknown metric down to the style it wraps.
bool TSkinStyle::DrawnBy(const QWidget *widget) {
    return widget->style()->pixelMetric(kProbe, nullptr, widget) == kProbeAnswer;
}

// False for a null widget as well, so drawing requested without a widget goes to the base style.
bool TSkinStyle::Skinned(const QWidget *widget) const {
    return widget && FDressed.contains(widget);
}

// Empty for a null or undressed widget and for plain buttons and entries, whose kind is None; the
// overrides treat those themselves. The Call points at the palette inside FDressed, so use it at
// once and don't keep it: dressing another widget may move the records.
std::optional<skinkinds::Call> TSkinStyle::KindCall(const QWidget *widget) const {
    const auto it = widget ? FDressed.constFind(widget) : FDressed.cend();
    if (it == FDressed.cend() || it->kind == skinkinds::Kind::None) {
        return std::nullopt;
    }
    return skinkinds::Call{*this, FSkin, it->kind, it->ownText, &it->own};
}

// Sets no palette and repaints nothing; widgets already dressed need GiveColours again to take the
// new skin's colours.
void TSkinStyle::SetSkin(const zumeko::Skin &skin) {
    FSkin = skin;
}

// May be called again for the same widget, for instance with a new caption colour. Returns false
// if this style could not get in charge of the widget, and then its colours must not be given.
bool TSkinStyle::Dress(QWidget *widget, const QColor &ownText) {
    // Known before it takes the style: the polish and the layout that follow
    // it ask this style for the control's metrics.
    const bool known = FDressed.contains(widget);
    // The palette is recorded only the first time. Later the widget wears the skin's, and
    // recording that would lose its own; connecting once also avoids a further handler for each
    // call.
    if (!known) {
        FDressed.insert(widget, Dressed{widget->palette(), ownText, skinkinds::KindOf(widget)});
        // The widget is already half destroyed when this runs, so the pointer serves as a key
        // only. A record left behind would be taken for that of a later widget at the same
        // address.
        connect(widget, &QObject::destroyed, this,
                [this](QObject *gone) { FDressed.remove(static_cast<QWidget *>(gone)); });
    }
    if (!DrawnBy(widget)) {
        widget->setStyle(this);
        // Under a parent with a style sheet, a control that took the
        // parent's sheet style before it was given this one keeps that
        // one's base.
        if (!DrawnBy(widget)) {
            // Takes back a record made in this call, so Skinned says no; one from an earlier call
            // stays.
            if (!known) {
                FDressed.remove(widget);
            }
            return false;
        }
    }
    // The reference is taken after setStyle and not used once editors are dressed below, because a
    // new entry in FDressed may move the records.
    Dressed &dressed = FDressed[widget];
    dressed.ownText = ownText;
    if (qobject_cast<const QPushButton *>(widget)) {
        // A button follows the pointer, so that it shows as hovered only
        // while the pointer is over its face.
        widget->setAttribute(Qt::WA_Hover);
        widget->setMouseTracking(true);
    }
    skinkinds::Prepare(dressed.kind, widget);
    if (dressed.kind == skinkinds::Kind::List) {
        // The entry a list opens to edit an item is drawn as the list's.
        skinkinds::detail::DressEditorsOf(widget, [this](QWidget *entry) {
            // Draws keeps out entries that belong to a spin or combo box. The invalid colour means
            // no caption colour of its own.
            if (Draws(entry) && Dress(entry, QColor())) {
                GiveColours(entry);
            }
        });
    }
    return true;
}

void TSkinStyle::GiveColours(QWidget *widget) const {
    const auto it = FDressed.constFind(widget);
    if (it == FDressed.cend()) {
        return;
    }
    // A view under a style sheet (the skin file's rules, a sheet of its
    // own) takes the sheet's colours over the skin's, as the sheet would
    // set them over any palette: the sheet forgets the palette it had
    // before, the skin's goes on, and the sheet sets its rules over that.
    QStyle *sheet = widget->style();
    // QStyleSheetStyle is a private class of Qt, so it can only be recognised by name. Buttons,
    // entries and kinds that are not views skip the extra polish.
    const bool overSheet = sheet != this && widget->testAttribute(Qt::WA_StyleSheet) &&
                           skinkinds::detail::IsView(it->kind) &&
                           sheet->inherits("QStyleSheetStyle");
    if (overSheet) {
        sheet->unpolish(widget);
    }
    SetPalette(widget, *it);
    if (overSheet) {
        sheet->polish(widget);
    }
    widget->update();
}

// The palette the skin's look has always given: in each colour group the
// box's fill as the background roles, its caption colour as the text roles
// (and half of it for the placeholder), and an entry's selection colours.
void TSkinStyle::SetPalette(QWidget *widget, const Dressed &dressed) const {
    // Other kinds have their palette made whole by skinkinds; what follows is for buttons and
    // entries only.
    if (dressed.kind != skinkinds::Kind::None) {
        widget->setPalette(
            skinkinds::Palette(dressed.kind, FSkin, widget, dressed.own, dressed.ownText));
        return;
    }
    // Starts from the widget's recorded palette and not its present one, so roles not set here
    // keep its own colours and nothing of an earlier skin lingers.
    QPalette palette = dressed.own;
    const bool entry = IsEntry(widget);
    // Neither box function looks at State_Active, so the active and inactive groups come out
    // alike; only the disabled one differs.
    const struct {
        QPalette::ColorGroup group;
        QStyle::State state;
    } groups[] = {{QPalette::Active, State_Enabled | State_Active},
                  {QPalette::Disabled, State_None},
                  {QPalette::Inactive, State_Enabled}};
    for (const auto &[group, state] : groups) {
        const Box box = entry ? EntryBox(FSkin, state) : ButtonBox(FSkin, state, dressed.ownText);
        // The widget's own background role is included because it may have been set to one outside
        // the usual three.
        for (QPalette::ColorRole role :
             {QPalette::Base, QPalette::Button, widget->backgroundRole(), QPalette::Window}) {
            palette.setBrush(group, role, box.fill);
        }
        for (QPalette::ColorRole role : {QPalette::ButtonText, widget->foregroundRole(),
                                         QPalette::WindowText, QPalette::Text}) {
            palette.setBrush(group, role, box.text);
        }
        QColor placeholder = box.text;
        // Rounds up: an opaque caption of alpha 255 gives a placeholder of 128.
        placeholder.setAlpha((placeholder.alpha() + 1) / 2);
        palette.setBrush(group, QPalette::PlaceholderText, placeholder);
        if (entry) {
            palette.setBrush(group, QPalette::Highlight, Colour(FSkin.edit.selection));
            palette.setBrush(group, QPalette::HighlightedText, Colour(FSkin.edit.selectionText));
        }
    }
    widget->setPalette(palette);
}

// The option must be a QStyleOptionButton, which drawControl has checked. The parts are requested
// through proxy(), so the bevel and the label come back to this style's drawControl with their own
// element.
void TSkinStyle::DrawButton(const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const {
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
    QStyleOptionButton label = *button;
    label.rect = subElementRect(SE_PushButtonContents, button, widget);
    proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void TSkinStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const {
    // A kind that returns false has painted nothing for this element, and the call goes on below.
    if (const auto call = KindCall(widget);
        call && skinkinds::DrawControl(*call, element, option, painter, widget)) {
        return;
    }
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!button || !Skinned(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The state comes from the option, so hover and pressed are read afresh at each paint.
    const Box box = ButtonBox(FSkin, option->state, FDressed.value(widget).ownText);
    switch (element) {
        case CE_PushButton:
            DrawButton(option, painter, widget);
            return;
        case CE_PushButtonBevel:
            DrawBox(painter, option->rect, box);
            return;
        case CE_PushButtonLabel: {
            QStyleOptionButton label = *button;
            // The widget's palette holds no hover or pressed colours, as SetPalette builds it from
            // the enabled and disabled states only; the caption colour of the moment is put in
            // here.
            label.palette.setBrush(QPalette::ButtonText, box.text);
            label.palette.setBrush(QPalette::WindowText, box.text);
            label.palette.setBrush(QPalette::Text, box.text);
            // The label as the common style lays it out: the icon and the
            // caption centred together, neither moved when pressed.
            if (auto *common = qobject_cast<QCommonStyle *>(baseStyle())) {
                // The qualified name calls QCommonStyle's version directly and passes over what
                // the base style makes of the label.
                common->QCommonStyle::drawControl(element, &label, painter, widget);
            } else {
                QProxyStyle::drawControl(element, &label, painter, widget);
            }
            return;
        }
        default:
            QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void TSkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const {
    if (const auto call = KindCall(widget);
        call && skinkinds::DrawPrimitive(*call, element, option, painter, widget)) {
        return;
    }
    // Only an entry's panel is a box of the skin; other primitives, such as the focus frame
    // DrawButton asks for, are left to the base style.
    if (element == PE_PanelLineEdit && IsEntry(widget) && Skinned(widget)) {
        DrawBox(painter, option->rect, EntryBox(FSkin, option->state));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect TSkinStyle::subElementRect(SubElement element, const QStyleOption *option,
                                 const QWidget *widget) const {
    if (const auto call = KindCall(widget)) {
        if (const auto rect = skinkinds::SubElementRect(*call, element, option, widget)) {
            return *rect;
        }
    } else if (Skinned(widget)) {
        switch (element) {
            case SE_PushButtonContents:
            case SE_PushButtonFocusRect:
                // visualRect mirrors the result for right-to-left layouts, which matters when the
                // margins differ from side to side.
                return visualRect(option->direction, option->rect,
                                  option->rect.marginsRemoved(kButtonContents));
            case SE_PushButtonBevel:
                return option->rect;
            case SE_LineEditContents:
                return visualRect(option->direction, option->rect,
                                  option->rect.marginsRemoved(kEntryContents));
            default:
                break;
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

int TSkinStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const {
    // Answered before the widget is looked at, so DrawnBy gets its answer even for a widget not
    // yet in FDressed.
    if (metric == kProbe) {
        return kProbeAnswer;
    }
    if (const auto call = KindCall(widget)) {
        if (const auto value = skinkinds::PixelMetric(*call, metric, option, widget)) {
            return *value;
        }
    }
    // Not an else, unlike in subElementRect: a kind that has no value of its own for a metric gets
    // these too.
    if (Skinned(widget)) {
        switch (metric) {
            // No shift keeps the caption still when pressed. The room around it comes from
            // kButtonContents, so a margin here would be counted twice by code that adds it.
            case PM_ButtonShiftHorizontal:
            case PM_ButtonShiftVertical:
            case PM_ButtonMargin:
            case PM_ButtonDefaultIndicator:
                return 0;
            case PM_DefaultFrameWidth:
                // Matches the border ButtonBox draws: 2 for an enabled button with focus,
                // otherwise 1. Entries stay at 1, as in EntryBox, and so does a call without an
                // option.
                return !IsEntry(widget) && option && (option->state & State_HasFocus) &&
                               (option->state & State_Enabled)
                           ? 2
                           : 1;
            default:
                break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize TSkinStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const {
    if (const auto call = KindCall(widget)) {
        if (const auto value = skinkinds::SizeFromContents(*call, type, option, size, widget)) {
            return *value;
        }
    } else if (Skinned(widget)) {
        // The margins added here must be those subElementRect takes away, or the contents would no
        // longer fit the widget's preferred size.
        if (type == CT_PushButton) {
            return size.grownBy(kButtonContents);
        }
        if (type == CT_LineEdit) {
            return size.grownBy(kEntryContents);
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void TSkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const {
    // Plain buttons and entries have no branch here, so a complex control asked for them is
    // painted by the base style.
    if (const auto call = KindCall(widget);
        call && skinkinds::DrawComplexControl(*call, control, option, painter, widget)) {
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect TSkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                 SubControl sub, const QWidget *widget) const {
    if (const auto call = KindCall(widget)) {
        // Must agree with what the kind paints in drawComplexControl, or its parts would be laid
        // out away from where they are seen.
        if (const auto rect = skinkinds::SubControlRect(*call, control, option, sub, widget)) {
            return *rect;
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

QStyle::SubControl TSkinStyle::hitTestComplexControl(ComplexControl control,
                                                     const QStyleOptionComplex *option,
                                                     const QPoint &pos,
                                                     const QWidget *widget) const {
    if (const auto call = KindCall(widget)) {
        // No result leaves the question to the base style, whereas a result of SC_None is an
        // answer: the point hits no part. Both this and subControlRect need the same geometry, or
        // clicks would land beside the drawn parts.
        if (const auto sub = skinkinds::HitTest(*call, control, option, pos, widget)) {
            return *sub;
        }
    }
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
}
