// Progress bars and tabs as the skin draws them.
#include <QCommonStyle>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTransform>

#include "components/skin/SkinStyleKinds.h"
#include "components/skin/SkinStylePaint.h"

namespace skinkinds::detail {

namespace {

using skinpaint::Colour;

// The border's width around a progress bar and a tab pane. The same margins are taken off in
// GaugeSubElementRect and added in GaugeSizeFromContents, so the two stay in step.
constexpr QMargins kFrameContents(1, 1, 1, 1);
// A tab's caption stands inside its border and this padding.
constexpr QMargins kTabContents(9, 4, 9, 4);

// Gives null when the application style does not derive from QCommonStyle, which callers have to
// check. They then name QCommonStyle:: in the call, so that the common style's own code runs and
// not an override in the derived style.
QCommonStyle *Common(const Call &call) {
    return qobject_cast<QCommonStyle *>(call.Base());
}

// The filled part of a progress bar: from its start, as long as the share
// of the range done, in the colour of a pressed button. A bar with no range
// shows as half done.
void DrawChunk(const Call &call, const QStyleOptionProgressBar *bar, QPainter *p) {
    p->save();
    p->setClipRect(bar->rect);
    const bool vertical = !(bar->state & QStyle::State_Horizontal);
    QTransform turn;
    QRect rect = bar->rect;
    if (vertical) {
        // A vertical bar is worked out lying down, its length along x, and `turn` stands the
        // result up again. For a bar 20 wide and 100 high at the origin the rectangle becomes 100
        // by 20, and `turn` takes a point (x, y) to (20 - y, x).
        rect = QRect(rect.y(), rect.x(), rect.height(), rect.width());
        turn.rotate(90);
        turn.translate(0, -(rect.height() + rect.y() * 2));
    }
    // In the turned rectangle x grows downwards on the screen, so a vertical bar counts as
    // reversed to fill from the bottom. An inverted appearance flips whichever way was chosen.
    bool reverse = (!vertical && bar->direction == Qt::RightToLeft) || vertical;
    if (bar->invertedAppearance) {
        reverse = !reverse;
    }
    // Taken as 64-bit numbers because the difference of two ints may not fit an int, as with a
    // minimum of -1 and a maximum of 2147483647.
    const qint64 minimum = bar->minimum, maximum = bar->maximum, progress = bar->progress;
    const qreal done =
        minimum == maximum ? 0.5 : qreal(progress - minimum) / qreal(maximum - minimum);
    // Rounded towards zero: a third of 100 pixels gives 33. Progress below the minimum makes the
    // length zero or negative and nothing is painted; progress past the maximum makes it too long,
    // and the clip cuts it to the bar.
    const int length = int(rect.width() * done);
    if (length > 0) {
        // A reversed part is measured back from the far end. A quarter done on the 20 by 100
        // vertical bar gives length 25 and x = 75, which `turn` maps to the bottom 25 rows.
        const int x = reverse ? rect.left() + rect.width() - length : rect.x();
        const QRect chunk = turn.mapRect(QRectF(x, rect.y(), length, rect.height())).toRect();
        p->fillRect(chunk, skinpaint::FillBrush(call.skin.button.pressed));
    }
    p->restore();
}

// A progress bar: its box with the skin's entry colours, the part done, and
// its text at the centre.
bool DrawProgress(const Call &call, QStyle::ControlElement element,
                  const QStyleOptionProgressBar *bar, QPainter *p, const QWidget *widget) {
    const QStyle &style = call.style;
    switch (element) {
        case QStyle::CE_ProgressBar: {
            // One copy serves all three parts, with only its rectangle changed between them. The
            // order matters: the groove fills the whole box, so it has to come before the filled
            // part, and the text goes on top of both.
            QStyleOptionProgressBar part = *bar;
            part.rect = style.subElementRect(QStyle::SE_ProgressBarGroove, bar, widget);
            style.drawControl(QStyle::CE_ProgressBarGroove, &part, p, widget);
            part.rect = style.subElementRect(QStyle::SE_ProgressBarContents, bar, widget);
            style.drawControl(QStyle::CE_ProgressBarContents, &part, p, widget);
            if (bar->textVisible) {
                part.rect = style.subElementRect(QStyle::SE_ProgressBarLabel, bar, widget);
                style.drawControl(QStyle::CE_ProgressBarLabel, &part, p, widget);
            }
            return true;
        }
        // The one-pixel border drawn here is the one that SE_ProgressBarContents leaves free, so
        // the filled part does not cover it.
        case QStyle::CE_ProgressBarGroove: {
            const auto &e = call.skin.edit;
            skinpaint::DrawBox(p, bar->rect, {Colour(e.background), {}, 1, Colour(e.border), 0});
            return true;
        }
        case QStyle::CE_ProgressBarContents:
            DrawChunk(call, bar, p);
            return true;
        // By now bar->rect is the label's own rectangle when the call comes from CE_ProgressBar
        // above, so the alignment works inside a box that just fits the text.
        case QStyle::CE_ProgressBarLabel:
            style.drawItemText(p, bar->rect, int(bar->textAlignment | Qt::TextSingleLine),
                               bar->palette, bar->state & QStyle::State_Enabled, bar->text,
                               QPalette::Text);
            return true;
        default:
            return false;
    }
}

// A tab in its state: the window's panel colour when chosen, a hovered
// button's under the pointer (over the choice too), a button's otherwise,
// each inside a button's border.
Look TabLook(const zumeko::Skin &s, QStyle::State state) {
    Look look;
    const auto &b = s.button;
    look.background = skinpaint::FillBrush(state & QStyle::State_MouseOver  ? b.hover
                                           : state & QStyle::State_Selected ? s.panel.background
                                                                            : b.normal);
    look.text = Colour(b.text);
    look.border = 1;
    look.SetEdge(Colour(b.border));
    return look;
}

// Returns false, with nothing painted, when the application style is no QCommonStyle or the
// element is not one of a tab's.
bool DrawTab(const Call &call, QStyle::ControlElement element, const QStyleOptionTab *tab,
             QPainter *p, const QWidget *widget) {
    QCommonStyle *common = Common(call);
    if (!common) {
        return false;
    }
    switch (element) {
        // The common style splits a whole tab into its shape and its label, which are the two
        // cases below.
        case QStyle::CE_TabBarTab:
            common->QCommonStyle::drawControl(element, tab, p, widget);
            return true;
        case QStyle::CE_TabBarTabShape:
            Paint(p, tab->rect, TabLook(call.skin, tab->state));
            return true;
        case QStyle::CE_TabBarTabLabel: {
            QStyleOptionTab label(*tab);
            Look look = TabLook(call.skin, tab->state);
            // The text colour is settled first, because SetRoles then takes it from the look.
            look.text = OverSkin(label.palette, call, widget, QPalette::WindowText, look.text);
            SetRoles(label.palette, look, QPalette::WindowText, QPalette::Base);
            // Takes off the same padding that GaugeSizeFromContents adds. A caption area of 60 by
            // 20 makes a tab of 78 by 28, and this brings the label back to 60 by 20.
            label.rect = tab->rect.marginsRemoved(kTabContents);
            common->QCommonStyle::drawControl(element, &label, p, widget);
            return true;
        }
        default:
            return false;
    }
}

// Whether `widget` is a tab widget, or the tab bar of one, whose pane the
// skin frames.
bool OfATabWidget(const QWidget *widget) {
    // qobject_cast accepts a null pointer and gives null, so only the step to the parent needs the
    // check.
    return qobject_cast<const QTabWidget *>(widget) ||
           (widget && qobject_cast<const QTabWidget *>(widget->parentWidget()));
}

}  // namespace

// A kind other than Progress is taken for a tab. An option of the wrong type makes the cast null
// and the result false, before anything is painted.
bool DrawGaugeControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                      QPainter *painter, const QWidget *widget) {
    if (call.kind == Kind::Progress) {
        const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
        return bar && DrawProgress(call, element, bar, painter, widget);
    }
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    return tab && DrawTab(call, element, tab, painter, widget);
}

// Answers for the pane of a tab widget only. The empty brush leaves the area inside the border as
// it was.
bool DrawGaugePrimitive(const Call &call, QStyle::PrimitiveElement element,
                        const QStyleOption *option, QPainter *painter, const QWidget *) {
    if (call.kind == Kind::Tab && element == QStyle::PE_FrameTabWidget) {
        // The pane: a border in the panel's shadow, over the window.
        skinpaint::DrawBox(painter, option->rect,
                           {QBrush(), {}, 1, Colour(call.skin.panel.shadow), 0});
        return true;
    }
    return false;
}

// Gives the rectangles the drawing code asks the style for, so painting and layout rest on the
// same numbers. An empty result means there is no answer here for that element, which is not the
// same as an empty rectangle.
std::optional<QRect> GaugeSubElementRect(const Call &call, QStyle::SubElement element,
                                         const QStyleOption *option, const QWidget *widget) {
    if (call.kind == Kind::Progress) {
        const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
        if (!bar) {
            return std::nullopt;
        }
        switch (element) {
            case QStyle::SE_ProgressBarGroove:
                return bar->rect;
            case QStyle::SE_ProgressBarContents:
                return bar->rect.marginsRemoved(kFrameContents);
            // In a bar of 100 by 20 at the origin, a text of 30 by 14 lands at (35, 3). The
            // direction is fixed, as centring comes out the same both ways.
            case QStyle::SE_ProgressBarLabel:
                // Just large enough for the text, at the centre.
                return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                           bar->fontMetrics.size(0, bar->text), bar->rect);
            default:
                return std::nullopt;
        }
    }
    QCommonStyle *common = Common(call);
    if (!common) {
        return std::nullopt;
    }
    switch (element) {
        case QStyle::SE_TabWidgetTabPane:
        case QStyle::SE_TabWidgetTabContents: {
            // Both answers start from the common style's pane. The contents are that pane less its
            // border, so a pane of 200 by 100 leaves 198 by 98 for the page and the border stays
            // visible.
            const QRect pane =
                common->QCommonStyle::subElementRect(QStyle::SE_TabWidgetTabPane, option, widget);
            return element == QStyle::SE_TabWidgetTabPane ? pane
                                                          : pane.marginsRemoved(kFrameContents);
        }
        // The common style places the caption and the buttons at either end of a tab without help
        // from the skin.
        case QStyle::SE_TabBarTabText:
        case QStyle::SE_TabBarTabLeftButton:
        case QStyle::SE_TabBarTabRightButton:
            return common->QCommonStyle::subElementRect(element, option, widget);
        default:
            return std::nullopt;
    }
}

// A returned 0 is a real answer and differs from the empty result at the end, which leaves the
// metric undecided.
std::optional<int> GaugePixelMetric(const Call &, QStyle::PixelMetric metric, const QStyleOption *,
                                    const QWidget *widget) {
    switch (metric) {
        case QStyle::PM_TabBarTabHSpace:
        case QStyle::PM_TabBarTabVSpace:
        case QStyle::PM_TabBarTabShiftHorizontal:
        case QStyle::PM_TabBarTabShiftVertical:
            // The padding takes their place.
            return 0;
        // With no overlap the pane does not reach under the tabs, so its border is not hidden by
        // them. A tab bar that stands alone gets no answer here.
        case QStyle::PM_TabBarBaseOverlap:
            if (OfATabWidget(widget)) {
                return 0;
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

std::optional<QSize> GaugeSizeFromContents(const Call &call, QStyle::ContentsType type,
                                           const QStyleOption *option, const QSize &size,
                                           const QWidget *widget) {
    // The counterpart of SE_ProgressBarContents: the pixel added on each side here is the one
    // taken off there.
    if (type == QStyle::CT_ProgressBar && call.kind == Kind::Progress) {
        // The application style's, and the border around it.
        return call.Base()->sizeFromContents(type, option, size, widget).grownBy(kFrameContents);
    }
    // The incoming size covers the caption. The space metrics are 0 in GaugePixelMetric, so the
    // padding has to be added here, or the label would be squeezed when DrawTab takes it off.
    if (type == QStyle::CT_TabBarTab && call.kind == Kind::Tab) {
        int icon = 0;
        bool vertical = false;
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            // The icon's offset, the spacing after it and two pixels more,
            // as the common style lays a tab out.
            icon = tab->icon.isNull() ? 0 : 6 + 4 + 2;
            vertical = tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::RoundedEast ||
                       tab->shape == QTabBar::TriangularWest ||
                       tab->shape == QTabBar::TriangularEast;
        }
        // The icon's 12 pixels go along the tab's length: into the width, or into the height for a
        // tab at the west or east side. From 60 by 20 with an icon, a horizontal tab becomes 72 by
        // 20 and then 90 by 28 with the padding; a vertical one becomes 60 by 32 and then 78 by
        // 40.
        return (size + QSize(vertical ? 0 : icon, vertical ? icon : 0)).grownBy(kTabContents);
    }
    return std::nullopt;
}

}  // namespace skinkinds::detail
