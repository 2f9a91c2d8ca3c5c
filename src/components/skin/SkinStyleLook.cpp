// What the kinds the skin's style draws share: painting a look, putting it
// in a palette, and the metrics that follow from it.
#include <QCommonStyle>
#include <QPainter>
#include <QStyleOption>

#include "components/skin/SkinStyleKinds.h"
#include "components/skin/SkinStylePaint.h"

namespace skinkinds {

namespace detail {

// Turns one description of a control's appearance into what Qt needs: rectangles and sizes,
// painted pixels, palette entries and style metrics. Geometry runs inward from margin to border to
// padding, and painting starts from the same border rectangle that the layout uses, so both agree.
// An unset part of a look, such as a brush of no style, an invalid colour or a spacing of -1,
// means that the palette or the base style keeps its own answer. The table pairs each colour group
// with the state its look is computed for, the disabled group being the one without the enabled
// flag.
const GroupState kGroups[3] = {{QPalette::Active, QStyle::State_Enabled | QStyle::State_Active},
                               {QPalette::Disabled, QStyle::State_None},
                               {QPalette::Inactive, QStyle::State_Enabled}};

// With a margin of 2 and a border of 1, a 100 by 30 rectangle at (0, 0) becomes 94 by 24 at (3,
// 3).
QRect Look::PaddingRect(const QRect &r) const {
    const QRect b = BorderRect(r);
    return border > 0 ? b.adjusted(border, border, -border, -border) : b;
}

// The reverse of ContentsRect: it grows a content size by padding, margin and a border on both
// sides.
QSize Look::BoxSize(const QSize &s) const {
    const int w = 2 * border;
    QSize out = s.grownBy(padding).grownBy(margin) + QSize(w, w);
    // A negative dimension means "no size given" in Qt and has to stay so. Without this, -1 with 3
    // of padding on both sides and a border of 1 would come out as 7 and pass for a real width.
    if (s.width() < 0) {
        out.setWidth(-1);
    }
    if (s.height() < 0) {
        out.setHeight(-1);
    }
    return out;
}

namespace {

// A border of one pixel, each side its own colour, drawn as filled bands:
// the bottom first, then the right, the left and the top.
void PaintBands(QPainter *p, const QRect &rect, const Look &look) {
    const QRectF r(rect);
    const qreal w = look.border;
    // The far edges are x plus width, not QRect::right(), which is one less, so the bands reach
    // the full extent of the rectangle.
    const qreal x1 = r.x(), y1 = r.y(), x2 = r.x() + r.width(), y2 = r.y() + r.height();
    const struct {
        QRectF band;
        int edge;
    } sides[] = {{QRectF(QPointF(x1, y2 - w), QPointF(x2, y2)), 2},
                 {QRectF(QPointF(x2 - w, y1), QPointF(x2, y2)), 1},
                 {QRectF(QPointF(x1, y1), QPointF(x1 + w, y2)), 3},
                 {QRectF(QPointF(x1, y1), QPointF(x2, y1 + w)), 0}};
    // Bands overlap at the corners and the later one wins: the top band owns both upper corners,
    // while the right and left bands own the lower ones. Changing the order changes the corner
    // colours.
    for (const auto &[band, edge] : sides) {
        p->save();
        p->setPen(Qt::NoPen);
        p->setBrush(look.edges[edge]);
        p->drawRect(band);
        p->restore();
    }
}

// A dotted border of one pixel: a dotted line along each side, in the same
// order.
void PaintDots(QPainter *p, const QRect &rect, const Look &look) {
    // Lines run along the last column and row inside the rectangle, hence the - 1 below: at x 0
    // with width 10, the right side is drawn at 9.
    const qreal x1 = rect.x(), y1 = rect.y(), x2 = rect.x() + rect.width(),
                y2 = rect.y() + rect.height();
    const struct {
        QLineF line;
        int edge;
    } sides[] = {{QLineF(x1, y2 - 1, x2 - 1, y2 - 1), 2},
                 {QLineF(x2 - 1, y1, x2 - 1, y2 - 1), 1},
                 {QLineF(x1, y1, x1, y2 - 1), 3},
                 {QLineF(x1, y1, x2 - 1, y1), 0}};
    for (const auto &[line, edge] : sides) {
        p->save();
        p->setPen(QPen(QBrush(look.edges[edge]), 1, Qt::DotLine, Qt::FlatCap));
        p->drawLine(line);
        p->restore();
    }
}

}  // namespace

// The margin stays unpainted. A solid border of one colour goes to DrawBox, the one path that uses
// the radius; everything else is drawn with square corners.
void Paint(QPainter *p, const QRect &rect, const Look &look) {
    const QRect box = look.BorderRect(rect);
    const bool oneColour = look.edges[0] == look.edges[1] && look.edges[0] == look.edges[2] &&
                           look.edges[0] == look.edges[3];
    if (look.border > 0 && !look.dotted && oneColour) {
        skinpaint::DrawBox(p, box,
                           {look.background, look.text, look.border, look.edges[0], look.radius});
        return;
    }
    // The fill reaches under the border too, so the background shows between the dots of a dotted
    // one.
    if (look.background.style() != Qt::NoBrush) {
        p->fillRect(box, look.background);
    }
    if (look.border > 0) {
        // The hint belongs to the caller's painter and is put back afterwards, since the helpers
        // save and restore only around their own drawing.
        const bool smooth = p->testRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::Antialiasing);
        look.dotted ? PaintDots(p, box, look) : PaintBands(p, box, look);
        p->setRenderHint(QPainter::Antialiasing, smooth);
    }
}

// Brushes set without a group go to every colour group at once, and text colours are replaced even
// where the owner chose one; SetGroup is the variant that respects those.
void SetRoles(QPalette &palette, const Look &look, QPalette::ColorRole foreground,
              QPalette::ColorRole background) {
    if (look.background.style() != Qt::NoBrush) {
        if (background != QPalette::NoRole) {
            palette.setBrush(background, look.background);
        }
        palette.setBrush(QPalette::Window, look.background);
        // Shades are derived from a plain colour only, because a gradient or texture has no single
        // colour to lighten. The factors are percentages of brightness: a value of 180 gives 120
        // for Dark and 60 for Shadow.
        if (look.background.style() == Qt::SolidPattern) {
            const QColor c = look.background.color();
            palette.setBrush(QPalette::Light, c.lighter(115));
            palette.setBrush(QPalette::Midlight, c.lighter(107));
            palette.setBrush(QPalette::Dark, c.darker(150));
            palette.setBrush(QPalette::Shadow, c.darker(300));
        }
    }
    if (look.text.isValid()) {
        if (foreground != QPalette::NoRole) {
            palette.setBrush(foreground, look.text);
        }
        palette.setBrush(QPalette::WindowText, look.text);
        palette.setBrush(QPalette::Text, look.text);
    }
    if (look.selection.isValid()) {
        palette.setBrush(QPalette::Highlight, look.selection);
    }
    if (look.selectionText.isValid()) {
        palette.setBrush(QPalette::HighlightedText, look.selectionText);
    }
}

// Fills one group, so a caller can give each group the look of its own state. `widget` must not be
// null: its own background and foreground roles are written along with the usual ones.
void SetGroup(QPalette &palette, QPalette::ColorGroup group, const Look &look,
              const QWidget *widget, const QPalette &own) {
    if (look.background.style() != Qt::NoBrush) {
        for (QPalette::ColorRole role :
             {QPalette::Base, QPalette::Button, widget->backgroundRole(), QPalette::Window}) {
            palette.setBrush(group, role, look.background);
        }
    }
    if (look.text.isValid()) {
        // A colour its owner gave the control stays.
        const auto give = [&](QPalette::ColorRole role, const QBrush &brush) {
            // Only a brush explicitly set in `own` for this group counts as the owner's.
            // Backgrounds and selection colours have no such exception and follow the look.
            palette.setBrush(group, role,
                             own.isBrushSet(group, role) ? own.brush(group, role) : brush);
        };
        for (QPalette::ColorRole role : {QPalette::ButtonText, widget->foregroundRole(),
                                         QPalette::WindowText, QPalette::Text}) {
            give(role, look.text);
        }
        QColor placeholder = look.text;
        // Rounds up, so an opaque 255 becomes 128.
        placeholder.setAlpha((placeholder.alpha() + 1) / 2);
        give(QPalette::PlaceholderText, placeholder);
    }
    if (look.selection.isValid()) {
        palette.setBrush(group, QPalette::Highlight, look.selection);
    }
    if (look.selectionText.isValid()) {
        palette.setBrush(group, QPalette::HighlightedText, look.selectionText);
    }
}

// A colour in `given` that differs from the widget's palette in the same group must have been put
// there for this drawing, so it wins. If they are equal, or there is no widget, the look's colour
// is used.
QColor Caption(const QPalette &given, const QWidget *w, QPalette::ColorRole role,
               const QColor &look) {
    const QColor colour = given.color(role);
    return w && colour != w->palette().color(given.currentColorGroup(), role) ? colour : look;
}

QColor OverSkin(const QPalette &given, const Call &call, const QWidget *w, QPalette::ColorRole role,
                const QColor &look) {
    // Set on the view itself: one its parent passes down is the skin's.
    const QPalette::ColorGroup group = given.currentColorGroup();
    const QColor colour = given.color(role);
    // Every condition must hold, otherwise the look's colour stands. The null checks come first
    // because the later tests dereference both pointers, and a colour equal to the one from before
    // the skin is not taken as the style sheet's.
    return call.own && w && w->testAttribute(Qt::WA_StyleSheet) &&
                   w->palette().isBrushSet(group, role) && colour != call.own->color(group, role)
               ? colour
               : look;
}

void DrawCommon(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                QPainter *p, const QWidget *w) {
    if (auto *common = qobject_cast<QCommonStyle *>(call.Base())) {
        // The qualified name switches off virtual dispatch, so a drawControl override in the
        // application style is skipped. A base style that is not a QCommonStyle gets the ordinary
        // call.
        common->QCommonStyle::drawControl(element, option, p, w);
    } else {
        call.Base()->drawControl(element, option, p, w);
    }
}

// No value and 0 differ here: 0 is an answer that overrides the base style, no value leaves the
// question to it. Left and top stand for both sides, so uneven padding or margins are not
// reflected in these metrics.
std::optional<int> LookMetric(const Look &look, QStyle::PixelMetric metric) {
    const bool box = look.HasBox();
    const bool framed = look.border > 0 || box;
    switch (metric) {
        case QStyle::PM_ButtonShiftHorizontal:
        case QStyle::PM_ButtonShiftVertical:
        case QStyle::PM_ButtonMargin:
        case QStyle::PM_ButtonDefaultIndicator:
            return box ? std::optional<int>(0) : std::nullopt;
        case QStyle::PM_DefaultFrameWidth:
            return look.border > 0 ? std::optional<int>(look.border) : std::nullopt;
        case QStyle::PM_ToolBarFrameWidth:
            // A border alone is enough here, even with no padding: a border of 1 and a left
            // padding of 3 give 4.
            return framed ? std::optional<int>(look.border + look.padding.left()) : std::nullopt;
        case QStyle::PM_MenuPanelWidth:
        case QStyle::PM_MenuBarPanelWidth:
            return framed ? std::optional<int>(look.border + look.margin.left()) : std::nullopt;
        case QStyle::PM_MenuHMargin:
        case QStyle::PM_MenuBarHMargin:
            return box ? std::optional<int>(look.padding.left()) : std::nullopt;
        case QStyle::PM_MenuVMargin:
        case QStyle::PM_MenuBarVMargin:
            return box ? std::optional<int>(look.padding.top()) : std::nullopt;
        case QStyle::PM_DockWidgetTitleBarButtonMargin:
        case QStyle::PM_ToolBarItemMargin:
            return box ? std::optional<int>(look.margin.top()) : std::nullopt;
        case QStyle::PM_ToolBarItemSpacing:
        case QStyle::PM_MenuBarItemSpacing:
        case QStyle::PM_RadioButtonLabelSpacing:
            // Tests the spacing itself, so 0 is a valid answer.
            return look.spacing >= 0 ? std::optional<int>(look.spacing) : std::nullopt;
        case QStyle::PM_DockWidgetFrameWidth:
        case QStyle::PM_ToolTipLabelFrameWidth:
            // A background with no border is enough to count, whereas padding or margins alone are
            // not.
            if (look.background.style() != Qt::NoBrush || look.border > 0) {
                return look.border + look.margin.left() + look.padding.left();
            }
            return std::nullopt;
        case QStyle::PM_ScrollView_ScrollBarSpacing:
            return framed ? std::optional<int>(0) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace detail

}  // namespace skinkinds
