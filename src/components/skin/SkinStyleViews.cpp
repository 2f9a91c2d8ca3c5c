#include "components/skin/SkinStyleViews.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegion>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextEdit>
#include <array>

#include "components/skin/SkinStyle.h"

using zumeko::Fill;
using zumeko::Rgb;
using zumeko::Skin;

namespace {

enum class View { None, List, Memo, ScrollBar, Panel, GroupBox };

View ViewOf(const QWidget *w) {
    if (!w) {
        return View::None;
    }
    if (qobject_cast<const QScrollBar *>(w)) {
        return View::ScrollBar;
    }
    if (qobject_cast<const QAbstractItemView *>(w)) {
        return View::List;
    }
    if (qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)) {
        return View::Memo;
    }
    if (qobject_cast<const QGroupBox *>(w)) {
        return View::GroupBox;
    }
    // Plain panels only: labels, lists and memos are frames too.
    if (w->metaObject() == &QFrame::staticMetaObject) {
        return View::Panel;
    }
    return View::None;
}

QColor Colour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The space between a frame's outer edge and its contents: the border, and
// inside a memo the padding that keeps its text off the border.
constexpr QMargins kFrameContents(1, 1, 1, 1);
constexpr QMargins kMemoContents(4, 2, 4, 2);
// A group box's title stands kTitleIndent from its left edge, its text
// kTitlePadding inside the gap it makes in the frame.
constexpr int kTitleIndent = 8;
constexpr int kTitlePadding = 2;
// A scroll bar's handle stands this far inside the track, rounded by
// kHandleRadius, and is never shorter than kHandleLeast.
constexpr int kHandleMargin = 2;
constexpr int kHandleRadius = 3;
constexpr int kHandleLeast = 18 + 2 * kHandleMargin;

// A box whose four sides each have a colour of their own, square.
struct Edges {
    QBrush fill;
    QColor top, right, bottom, left;
};

// The fill, then each side as a band a pixel wide along the whole side:
// the bottom first, then the right, the left and the top, each over the
// corners of those before it.
void DrawEdges(QPainter *p, const QRect &rect, const Edges &edges) {
    p->fillRect(rect, edges.fill);
    const bool smooth = p->testRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::Antialiasing);
    p->save();
    p->setPen(Qt::NoPen);
    const QRectF all(rect);
    const qreal left = all.x(), top = all.y(), right = all.x() + all.width(),
                bottom = all.y() + all.height();
    const std::array<std::pair<QRectF, QColor>, 4> bands = {{
        {QRectF(QPointF(left, bottom - 1), QPointF(right, bottom)), edges.bottom},
        {QRectF(QPointF(right - 1, top), QPointF(right, bottom)), edges.right},
        {QRectF(QPointF(left, top), QPointF(left + 1, bottom)), edges.left},
        {QRectF(QPointF(left, top), QPointF(right, top + 1)), edges.top},
    }};
    for (const auto &[band, colour] : bands) {
        p->setBrush(colour);
        p->drawRect(band);
    }
    p->restore();
    p->setRenderHint(QPainter::Antialiasing, smooth);
}

// The box of a list or a memo: its frame shows the focus.
SkinBox FrameBox(const Skin &s, View view, QStyle::State state) {
    const bool focused = state & QStyle::State_HasFocus;
    if (view == View::List) {
        const auto &l = s.list;
        return SkinBox{Colour(l.background), Colour(l.text), 1,
                       Colour(focused ? s.edit.focusBorder : l.border), 0};
    }
    const auto &e = s.edit;
    const bool enabled = state & QStyle::State_Enabled;
    return SkinBox{Colour(enabled ? e.background : e.disabledBackground),
                   Colour(enabled ? e.text : e.disabledText), 1,
                   Colour(focused ? e.focusBorder : e.border), 2};
}

// The colours a view gives its palette in one state.
struct Colours {
    QBrush fill;
    QColor text, selection, selectionText;
};

std::optional<Colours> ColoursOf(const Skin &s, View view, bool enabled) {
    switch (view) {
        case View::List:
            return Colours{Colour(s.list.background), Colour(s.list.text), Colour(s.list.selection),
                           Colour(s.list.selectionText)};
        case View::Memo: {
            const SkinBox box =
                FrameBox(s, view, enabled ? QStyle::State_Enabled : QStyle::State_None);
            return Colours{box.fill, box.text, Colour(s.edit.selection),
                           Colour(s.edit.selectionText)};
        }
        case View::ScrollBar:
            return Colours{Colour(s.scrollBar.track), {}, {}, {}};
        default:
            return std::nullopt;
    }
}

// An entry opened in a list to edit an item: the list's style dresses it
// as its own entries, before it is shown.
class TEditorDresser : public QObject {
public:
    static constexpr char kName[] = "zumekoEditorDresser";
    TEditorDresser(QAbstractItemView *view, TSkinStyle *style) : QObject(view), FStyle(style) {
        setObjectName(QLatin1String(kName));
        view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::ChildPolished) {
            auto *entry = qobject_cast<QLineEdit *>(static_cast<QChildEvent *>(event)->child());
            if (entry && TSkinStyle::Draws(entry) && FStyle->Dress(entry, QColor())) {
                FStyle->GiveColours(entry);
            }
        }
        return false;
    }

private:
    TSkinStyle *FStyle;
};

bool Horizontal(const QWidget *w, const QStyleOption *option) {
    if (const auto *bar = qobject_cast<const QScrollBar *>(w)) {
        return bar->orientation() == Qt::Horizontal;
    }
    return option && (option->state & QStyle::State_Horizontal);
}

}  // namespace

bool IsSkinView(const QWidget *widget) {
    return ViewOf(widget) != View::None;
}

void PrepareSkinView(QWidget *widget, TSkinStyle *style) {
    const View view = ViewOf(widget);
    if (view == View::ScrollBar) {
        widget->setAttribute(Qt::WA_Hover);
    }
    // The box is drawn over what lies behind it, which is painted first:
    // nothing behind it fills itself.
    if (view == View::List || view == View::Memo) {
        widget->setAttribute(Qt::WA_StyledBackground);
        static_cast<QAbstractScrollArea *>(widget)->viewport()->setAutoFillBackground(false);
    }
    if (view == View::Panel) {
        widget->setAutoFillBackground(false);
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        if (!view->findChild<QObject *>(QLatin1String(TEditorDresser::kName),
                                        Qt::FindDirectChildrenOnly)) {
            new TEditorDresser(view, style);
        }
    }
}

bool SkinViewPalette(const Skin &skin, const QWidget *widget, QPalette &palette) {
    const View view = ViewOf(widget);
    if (view == View::Panel || view == View::GroupBox) {
        // A panel or a group box paints itself from the skin, and the
        // controls inside it that have no colours of their own take the
        // application's, not the window's, as under a skin they always
        // have: every colour of the application's palette, set as the
        // container's own, so that none of the window's passes through.
        palette = QApplication::palette(widget);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = QPalette::ColorRole(role);
                palette.setBrush(group, r, palette.brush(group, r));
            }
        }
        return true;
    }
    if (!ColoursOf(skin, view, true)) {
        return false;
    }
    // A scroll area's colours are its viewport's, which shows its contents.
    const QWidget *shown = widget;
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(widget)) {
        shown = area->viewport();
    }
    for (const auto &[group, enabled] :
         {std::pair{QPalette::Active, true}, std::pair{QPalette::Disabled, false},
          std::pair{QPalette::Inactive, true}}) {
        const Colours c = *ColoursOf(skin, view, enabled);
        for (QPalette::ColorRole role :
             {QPalette::Base, QPalette::Button, shown->backgroundRole(), QPalette::Window}) {
            palette.setBrush(group, role, c.fill);
        }
        if (c.text.isValid()) {
            for (QPalette::ColorRole role : {QPalette::ButtonText, shown->foregroundRole(),
                                             QPalette::WindowText, QPalette::Text}) {
                palette.setBrush(group, role, c.text);
            }
            QColor placeholder = c.text;
            placeholder.setAlpha((placeholder.alpha() + 1) / 2);
            palette.setBrush(group, QPalette::PlaceholderText, placeholder);
        }
        if (c.selection.isValid()) {
            palette.setBrush(group, QPalette::Highlight, c.selection);
            palette.setBrush(group, QPalette::HighlightedText, c.selectionText);
        }
    }
    return true;
}

bool TSkinViews::DrawPrimitive(QStyle::PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const {
    const View view = ViewOf(widget);
    if (element == QStyle::PE_Widget && (view == View::List || view == View::Memo)) {
        // The box of a list or a memo is its background, under the corner
        // between its scroll bars.
        DrawSkinBox(painter, option->rect, FrameBox(skin, view, option->state));
        return true;
    }
    if (view != View::List || !(option->state & QStyle::State_Selected)) {
        return false;
    }
    switch (element) {
        case QStyle::PE_PanelItemViewItem:
            // A chosen item is the selection's colour from edge to edge.
            painter->fillRect(option->rect, Colour(skin.list.selection));
            return true;
        case QStyle::PE_FrameFocusRect:
            // The list's frame shows the focus; a chosen item needs no
            // dotted frame besides.
            return true;
        default:
            return false;
    }
}

bool TSkinViews::DrawControl(QStyle::ControlElement element, const QStyleOption *option,
                             QPainter *painter, const QWidget *widget) const {
    if (element != QStyle::CE_ShapedFrame) {
        return false;
    }
    const View view = ViewOf(widget);
    switch (view) {
        case View::List:
        case View::Memo:
            // Drawn with the background.
            return true;
        case View::Panel: {
            const auto &p = skin.panel;
            DrawEdges(painter, option->rect,
                      Edges{SkinFillBrush(p.background), Colour(p.light), Colour(p.shadow),
                            Colour(p.shadow), Colour(p.light)});
            return true;
        }
        default:
            return false;
    }
}

namespace {

// The handle in the colours of its state: pressed, under the pointer, or at
// rest. A gradient runs across an upright bar and along a lying one.
void DrawHandle(QPainter *painter, const QRect &rect, const zumeko::SkinScrollBar &b,
                QStyle::State state, bool horizontal) {
    Fill fill = state & QStyle::State_Sunken      ? b.thumbPressed
                : state & QStyle::State_MouseOver ? b.thumbHover
                                                  : b.thumb;
    if (horizontal) {
        fill.horizontal = !fill.horizontal;
    }
    const int m = kHandleMargin;
    DrawSkinBox(painter, rect.adjusted(m, m, -m, -m),
                SkinBox{SkinFillBrush(fill), {}, 0, QColor(Qt::transparent), kHandleRadius});
}

}  // namespace

bool TSkinViews::DrawComplexControl(QStyle::ComplexControl control,
                                    const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const {
    const View view = ViewOf(widget);
    if (control == QStyle::CC_ScrollBar && view == View::ScrollBar) {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (!bar) {
            return false;
        }
        const auto &b = skin.scrollBar;
        DrawSkinBox(painter, option->rect, SkinBox{Colour(b.track), {}, 1, Colour(b.border), 0});
        // No arrows, and the track shows through the pages.
        if (!(bar->subControls & QStyle::SC_ScrollBarSlider)) {
            return true;
        }
        QStyleOptionSlider handle = *bar;
        handle.rect = style->subControlRect(control, bar, QStyle::SC_ScrollBarSlider, widget);
        if (!handle.rect.isValid()) {
            return true;
        }
        if (!(bar->activeSubControls & QStyle::SC_ScrollBarSlider)) {
            handle.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
        }
        DrawHandle(painter, handle.rect, b, handle.state, Horizontal(widget, option));
        if (bar->state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(handle);
            focus.rect.setRect(handle.rect.x() + 2, handle.rect.y() + 2, handle.rect.width() - 5,
                               handle.rect.height() - 5);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
        return true;
    }
    if (control == QStyle::CC_GroupBox && view == View::GroupBox) {
        const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (!group) {
            return false;
        }
        DrawGroupBox(group, painter, widget);
        return true;
    }
    return false;
}

// The frame, broken where the title stands on it, the check box of a
// group one can switch off, and the title.
void TSkinViews::DrawGroupBox(const QStyleOptionGroupBox *group, QPainter *painter,
                              const QWidget *widget) const {
    const bool checkable = group->subControls & QStyle::SC_GroupBoxCheckBox;
    const bool titled = checkable || !group->text.isEmpty();
    QRect label, check;
    painter->save();
    if (titled) {
        label = style->subControlRect(QStyle::CC_GroupBox, group, QStyle::SC_GroupBoxLabel, widget);
        // The title is drawn at least as wide as the common style's, the
        // text and a space after it.
        const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight, group, widget);
        const QSize common(
            group->fontMetrics.size(Qt::TextShowMnemonic, group->text + QLatin1Char(' ')).width(),
            std::max(group->fontMetrics.height(), checkable ? ih : 0));
        label.setSize(label.size().expandedTo(common));
        QRect title = label;
        if (checkable) {
            check = style->subControlRect(QStyle::CC_GroupBox, group, QStyle::SC_GroupBoxCheckBox,
                                          widget);
            title = check.united(label);
        }
        title.adjust(-kTitlePadding, 0, kTitlePadding, 0);
        painter->setClipRegion(QRegion(group->rect) - title);
    }
    const QRect frame =
        style->subControlRect(QStyle::CC_GroupBox, group, QStyle::SC_GroupBoxFrame, widget);
    DrawSkinBox(painter, frame, SkinBox{QBrush(), {}, 1, Colour(skin.panel.shadow), 2});
    painter->restore();
    if (checkable) {
        QStyleOptionButton box;
        box.QStyleOption::operator=(*group);
        box.rect = check;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
    }
    if (group->text.isEmpty()) {
        return;
    }
    int alignment = int(Qt::AlignCenter | Qt::TextShowMnemonic);
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, group, widget)) {
        alignment |= Qt::TextHideMnemonic;
    }
    // The skin's colour in every state: the group box's palette is the
    // application's, for the controls inside it.
    QPalette palette = group->palette;
    palette.setColor(QPalette::WindowText, Colour(skin.panel.text));
    style->drawItemText(painter, label, alignment, palette, group->state & QStyle::State_Enabled,
                        group->text, QPalette::WindowText);
    if (group->state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*group);
        focus.rect = label;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

std::optional<QRect> TSkinViews::SubControlRect(QStyle::ComplexControl control,
                                                const QStyleOptionComplex *option,
                                                QStyle::SubControl part,
                                                const QWidget *widget) const {
    const View view = ViewOf(widget);
    if (control == QStyle::CC_ScrollBar && view == View::ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            return ScrollBarPart(bar, part, widget);
        }
    }
    if (control == QStyle::CC_GroupBox && view == View::GroupBox) {
        if (const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            return GroupBoxPart(group, part, widget);
        }
    }
    return std::nullopt;
}

// The track inside the border holds the handle, at least kHandleLeast long
// and as long as the share of the range one page is; the pages are the
// track on either side of it. There are no arrow buttons.
std::optional<QRect> TSkinViews::ScrollBarPart(const QStyleOptionSlider *bar,
                                               QStyle::SubControl part,
                                               const QWidget *widget) const {
    const QRect track = bar->rect.marginsRemoved(kFrameContents);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    switch (part) {
        case QStyle::SC_ScrollBarGroove:
            return track;
        case QStyle::SC_ScrollBarSubLine:
            return QRect(bar->rect.topLeft(), QSize(0, 0));
        case QStyle::SC_ScrollBarAddLine:
            return QRect(horizontal ? bar->rect.topRight() : bar->rect.bottomLeft(), QSize(0, 0));
        case QStyle::SC_ScrollBarSlider:
        case QStyle::SC_ScrollBarSubPage:
        case QStyle::SC_ScrollBarAddPage:
            break;
        default:
            return std::nullopt;
    }
    const int room = horizontal ? track.width() : track.height();
    int length = room;
    if (bar->maximum != bar->minimum) {
        const uint range = bar->maximum - bar->minimum;
        length = int((qint64(bar->pageStep) * room) / (range + bar->pageStep));
        const int least = style->pixelMetric(QStyle::PM_ScrollBarSliderMin, bar, widget);
        if (length < least || range > INT_MAX / 2) {
            length = least;
        }
        length = std::min(length, room);
    }
    const int start =
        (horizontal ? track.left() : track.top()) +
        QStyle::sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                        room - length, bar->upsideDown);
    const QRect handle = horizontal ? QRect(start, track.top(), length, track.height())
                                    : QRect(track.left(), start, track.width(), length);
    if (part == QStyle::SC_ScrollBarSlider) {
        return handle;
    }
    if (part == QStyle::SC_ScrollBarSubPage) {
        return QRect(track.topLeft(), horizontal ? handle.bottomLeft() : handle.topRight());
    }
    return QRect(horizontal ? handle.topRight() : handle.bottomLeft(), track.bottomRight());
}

// The frame is the whole box and the contents lie inside its border; the
// title stands on the frame kTitleIndent from the left, and a check box
// comes before its text.
std::optional<QRect> TSkinViews::GroupBoxPart(const QStyleOptionGroupBox *group,
                                              QStyle::SubControl part,
                                              const QWidget *widget) const {
    switch (part) {
        case QStyle::SC_GroupBoxFrame:
            return group->rect;
        case QStyle::SC_GroupBoxContents:
            return group->rect.marginsRemoved(kFrameContents);
        case QStyle::SC_GroupBoxLabel:
        case QStyle::SC_GroupBoxCheckBox:
            break;
        default:
            return std::nullopt;
    }
    const QFontMetrics &metrics = group->fontMetrics;
    const bool checkable = group->subControls & QStyle::SC_GroupBoxCheckBox;
    const int spacing = style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, group, widget);
    const int iw = style->pixelMetric(QStyle::PM_IndicatorWidth, group, widget);
    const int ih = style->pixelMetric(QStyle::PM_IndicatorHeight, group, widget);
    int tw = metrics.horizontalAdvance(group->text);
    int th = metrics.height();
    if (checkable) {
        tw += iw + spacing;
        th = std::max(th, ih);
    }
    const int left = kTitleIndent + kTitlePadding;
    const QRect title = QStyle::visualRect(
        group->direction, group->rect, QRect(group->rect.left() + left, group->rect.top(), tw, th));
    if (part == QStyle::SC_GroupBoxCheckBox) {
        return QRect(title.left(), title.center().y() - ih / 2, iw, ih);
    }
    QRect label = title;
    if (checkable) {
        label.setLeft(label.left() + iw + spacing);
        label.setTop(label.center().y() - th / 2);
    }
    return label;
}

std::optional<QRect> TSkinViews::SubElementRect(QStyle::SubElement element,
                                                const QStyleOption *option,
                                                const QWidget *widget) const {
    if (element != QStyle::SE_ShapedFrameContents && element != QStyle::SE_FrameContents) {
        return std::nullopt;
    }
    switch (ViewOf(widget)) {
        case View::List:
        case View::Panel:
            return option->rect.marginsRemoved(kFrameContents);
        case View::Memo:
            return QStyle::visualRect(option->direction, option->rect,
                                      option->rect.marginsRemoved(kMemoContents));
        default:
            return std::nullopt;
    }
}

std::optional<int> TSkinViews::PixelMetric(QStyle::PixelMetric metric, const QStyleOption *,
                                           const QWidget *widget) const {
    const View view = ViewOf(widget);
    switch (metric) {
        case QStyle::PM_DefaultFrameWidth:
            // Every view's border is a pixel wide.
            if (view != View::None) {
                return kFrameContents.left();
            }
            break;
        case QStyle::PM_ScrollView_ScrollBarSpacing:
            if (view == View::List || view == View::Memo) {
                return 0;
            }
            break;
        case QStyle::PM_ScrollBarExtent:
            // The track's width and its border.
            if (view == View::ScrollBar) {
                return skin.scrollBar.width + 2 * kFrameContents.left();
            }
            break;
        case QStyle::PM_ScrollBarSliderMin:
            if (view == View::ScrollBar) {
                return kHandleLeast;
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

std::optional<QSize> TSkinViews::SizeFromContents(QStyle::ContentsType type,
                                                  const QStyleOption *option, const QSize &size,
                                                  const QWidget *widget) const {
    const View view = ViewOf(widget);
    if (type == QStyle::CT_ScrollBar && view == View::ScrollBar) {
        // As thick as the skin's width, border and all.
        QSize thick = size;
        if (Horizontal(widget, option)) {
            thick.setHeight(skin.scrollBar.width);
        } else {
            thick.setWidth(skin.scrollBar.width);
        }
        return thick;
    }
    if (type == QStyle::CT_GroupBox && view == View::GroupBox) {
        return size.grownBy(kFrameContents);
    }
    return std::nullopt;
}
