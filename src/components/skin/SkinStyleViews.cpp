// Lists, memos and text boxes, scroll bars, plain panels and group boxes as
// the skin draws them.
#include <QAbstractItemView>
#include <QChildEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegion>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "components/skin/SkinStyleKinds.h"
#include "components/skin/SkinStylePaint.h"

using zumeko::Fill;
using zumeko::Skin;

namespace skinkinds::detail {

namespace {

using skinpaint::Colour;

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

// The box of a list or a memo: its frame shows the focus.
skinpaint::Box FrameBox(const Skin &s, Kind kind, QStyle::State state) {
    const bool focused = state & QStyle::State_HasFocus;
    if (kind == Kind::List) {
        const auto &l = s.list;
        return {Colour(l.background), Colour(l.text), 1,
                Colour(focused ? s.edit.focusBorder : l.border), 0};
    }
    const auto &e = s.edit;
    const bool enabled = state & QStyle::State_Enabled;
    return {Colour(enabled ? e.background : e.disabledBackground),
            Colour(enabled ? e.text : e.disabledText), 1,
            Colour(focused ? e.focusBorder : e.border), 2};
}

// A view's colours in one state, as its palette wears them.
Look ColourLook(const Skin &s, Kind kind, QStyle::State state) {
    Look look;
    switch (kind) {
        case Kind::List:
        case Kind::Memo: {
            const skinpaint::Box box = FrameBox(s, kind, state);
            look.background = box.fill;
            look.text = box.text;
            const bool list = kind == Kind::List;
            look.selection = Colour(list ? s.list.selection : s.edit.selection);
            look.selectionText = Colour(list ? s.list.selectionText : s.edit.selectionText);
            break;
        }
        case Kind::ScrollBar:
            look.background = Colour(s.scrollBar.track);
            break;
        case Kind::Panel:
            look.background = skinpaint::FillBrush(s.panel.background);
            look.text = Colour(s.panel.text);
            break;
        case Kind::GroupBox:
            look.background = QColor(Qt::transparent);
            look.text = Colour(s.panel.text);
            break;
        case Kind::Progress:
            look.background = Colour(s.edit.background);
            look.text = Colour(s.edit.text);
            break;
        default:
            break;
    }
    return look;
}

// An entry opened in a list to edit an item, dressed before it shows.
class TEditorDresser : public QObject {
public:
    static constexpr char kName[] = "zumekoEditorDresser";
    TEditorDresser(QAbstractItemView *view, std::function<void(QWidget *)> dress)
        : QObject(view), FDress(std::move(dress)) {
        setObjectName(QLatin1String(kName));
        view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::ChildPolished) {
            if (auto *entry =
                    qobject_cast<QLineEdit *>(static_cast<QChildEvent *>(event)->child())) {
                FDress(entry);
            }
        }
        return false;
    }

private:
    std::function<void(QWidget *)> FDress;
};

bool Horizontal(const QWidget *w, const QStyleOption *option) {
    if (const auto *bar = qobject_cast<const QScrollBar *>(w)) {
        return bar->orientation() == Qt::Horizontal;
    }
    return option && (option->state & QStyle::State_Horizontal);
}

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
    skinpaint::DrawBox(painter, rect.adjusted(m, m, -m, -m),
                       {skinpaint::FillBrush(fill), {}, 0, QColor(Qt::transparent), kHandleRadius});
}

void DrawScrollBar(const Call &call, const QStyleOptionSlider *bar, QPainter *painter,
                   const QWidget *widget) {
    const auto &b = call.skin.scrollBar;
    skinpaint::DrawBox(painter, bar->rect, {Colour(b.track), {}, 1, Colour(b.border), 0});
    // No arrows, and the track shows through the pages.
    if (!(bar->subControls & QStyle::SC_ScrollBarSlider)) {
        return;
    }
    QStyleOptionSlider handle = *bar;
    handle.rect =
        call.style.subControlRect(QStyle::CC_ScrollBar, bar, QStyle::SC_ScrollBarSlider, widget);
    if (!handle.rect.isValid()) {
        return;
    }
    if (!(bar->activeSubControls & QStyle::SC_ScrollBarSlider)) {
        handle.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
    }
    DrawHandle(painter, handle.rect, b, handle.state, Horizontal(widget, bar));
    if (bar->state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(handle);
        focus.rect.setRect(handle.rect.x() + 2, handle.rect.y() + 2, handle.rect.width() - 5,
                           handle.rect.height() - 5);
        call.style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

// The frame, broken where the title stands on it, the check box of a group
// one can switch off, and the title.
void DrawGroupBox(const Call &call, const QStyleOptionGroupBox *group, QPainter *painter,
                  const QWidget *widget) {
    const QStyle &style = call.style;
    const bool checkable = group->subControls & QStyle::SC_GroupBoxCheckBox;
    QRect label, check;
    painter->save();
    if (checkable || !group->text.isEmpty()) {
        label = style.subControlRect(QStyle::CC_GroupBox, group, QStyle::SC_GroupBoxLabel, widget);
        // The title is drawn at least as wide as the common style's, the
        // text and a space after it.
        const int ih = style.pixelMetric(QStyle::PM_IndicatorHeight, group, widget);
        const QSize common(
            group->fontMetrics.size(Qt::TextShowMnemonic, group->text + QLatin1Char(' ')).width(),
            std::max(group->fontMetrics.height(), checkable ? ih : 0));
        label.setSize(label.size().expandedTo(common));
        QRect title = label;
        if (checkable) {
            check = style.subControlRect(QStyle::CC_GroupBox, group, QStyle::SC_GroupBoxCheckBox,
                                         widget);
            title = check.united(label);
        }
        title.adjust(-kTitlePadding, 0, kTitlePadding, 0);
        painter->setClipRegion(QRegion(group->rect) - title);
    }
    const QRect frame =
        style.subControlRect(QStyle::CC_GroupBox, group, QStyle::SC_GroupBoxFrame, widget);
    skinpaint::DrawBox(painter, frame, {QBrush(), {}, 1, Colour(call.skin.panel.shadow), 2});
    painter->restore();
    if (checkable) {
        QStyleOptionButton box;
        box.QStyleOption::operator=(*group);
        box.rect = check;
        style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
    }
    if (group->text.isEmpty()) {
        return;
    }
    int alignment = int(Qt::AlignCenter | Qt::TextShowMnemonic);
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, group, widget)) {
        alignment |= Qt::TextHideMnemonic;
    }
    // The skin's colour in every state, unless a style sheet gave another.
    QPalette palette = group->palette;
    palette.setColor(QPalette::WindowText, OverSkin(palette, call, widget, QPalette::WindowText,
                                                    Colour(call.skin.panel.text)));
    style.drawItemText(painter, label, alignment, palette, group->state & QStyle::State_Enabled,
                       group->text, QPalette::WindowText);
    if (group->state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*group);
        focus.rect = label;
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

// The track inside the border holds the handle, at least kHandleLeast long
// and as long as the share of the range one page is; the pages are the
// track on either side of it. There are no arrow buttons.
std::optional<QRect> ScrollBarPart(const Call &call, const QStyleOptionSlider *bar,
                                   QStyle::SubControl part, const QWidget *widget) {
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
        const int least = call.style.pixelMetric(QStyle::PM_ScrollBarSliderMin, bar, widget);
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
std::optional<QRect> GroupBoxPart(const Call &call, const QStyleOptionGroupBox *group,
                                  QStyle::SubControl part, const QWidget *widget) {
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
    const int spacing = call.style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, group, widget);
    const int iw = call.style.pixelMetric(QStyle::PM_IndicatorWidth, group, widget);
    const int ih = call.style.pixelMetric(QStyle::PM_IndicatorHeight, group, widget);
    int tw = metrics.horizontalAdvance(group->text);
    int th = metrics.height();
    if (checkable) {
        tw += iw + spacing;
        th = std::max(th, ih);
    }
    const QRect title = QStyle::visualRect(
        group->direction, group->rect,
        QRect(group->rect.left() + kTitleIndent + kTitlePadding, group->rect.top(), tw, th));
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

}  // namespace

Kind ViewKindOf(const QWidget *widget) {
    if (qobject_cast<const QScrollBar *>(widget)) {
        return Kind::ScrollBar;
    }
    if (qobject_cast<const QAbstractItemView *>(widget)) {
        return Kind::List;
    }
    if (qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)) {
        return Kind::Memo;
    }
    if (qobject_cast<const QGroupBox *>(widget)) {
        return Kind::GroupBox;
    }
    if (qobject_cast<const QProgressBar *>(widget)) {
        return Kind::Progress;
    }
    if (qobject_cast<const QTabBar *>(widget) || qobject_cast<const QTabWidget *>(widget)) {
        return Kind::Tab;
    }
    // Plain panels only: labels, lists and memos are frames too.
    if (widget && widget->metaObject() == &QFrame::staticMetaObject) {
        return Kind::Panel;
    }
    return Kind::None;
}

bool IsView(Kind kind) {
    return kind == Kind::List || kind == Kind::Memo || kind == Kind::ScrollBar ||
           kind == Kind::Panel || kind == Kind::GroupBox || kind == Kind::Progress ||
           kind == Kind::Tab;
}

QPalette ViewPalette(Kind kind, const Skin &skin, const QWidget *widget, const QPalette &own) {
    QPalette palette = own;
    for (const auto &[group, state] : kGroups) {
        SetGroup(palette, group, ColourLook(skin, kind, state), widget, own);
    }
    return palette;
}

void PrepareView(Kind kind, QWidget *widget) {
    switch (kind) {
        case Kind::ScrollBar:
        case Kind::Tab:
            // The handle, or the tab, shows the pointer over it.
            widget->setAttribute(Qt::WA_Hover);
            break;
        case Kind::List:
        case Kind::Memo:
            // The box is the background, drawn under the viewport, which
            // no longer fills itself, and under the corner between the
            // scroll bars.
            widget->setAttribute(Qt::WA_StyledBackground);
            static_cast<QAbstractScrollArea *>(widget)->viewport()->setAutoFillBackground(false);
            break;
        case Kind::Panel:
            // Its box covers it whole.
            widget->setAutoFillBackground(false);
            break;
        default:
            break;
    }
}

void DressEditorsOf(QWidget *list, std::function<void(QWidget *)> dress) {
    auto *view = qobject_cast<QAbstractItemView *>(list);
    if (view && !view->findChild<QObject *>(QLatin1String(TEditorDresser::kName),
                                            Qt::FindDirectChildrenOnly)) {
        new TEditorDresser(view, std::move(dress));
    }
}

bool DrawViewPrimitive(const Call &call, QStyle::PrimitiveElement element,
                       const QStyleOption *option, QPainter *painter, const QWidget *widget) {
    if (call.kind == Kind::Tab) {
        return DrawGaugePrimitive(call, element, option, painter, widget);
    }
    if (element == QStyle::PE_Widget && (call.kind == Kind::List || call.kind == Kind::Memo)) {
        skinpaint::DrawBox(painter, option->rect, FrameBox(call.skin, call.kind, option->state));
        return true;
    }
    if (call.kind != Kind::List || !(option->state & QStyle::State_Selected)) {
        return false;
    }
    switch (element) {
        case QStyle::PE_PanelItemViewItem:
            // A chosen item is the selection's colour from edge to edge.
            painter->fillRect(option->rect, Colour(call.skin.list.selection));
            return true;
        case QStyle::PE_FrameFocusRect:
            // The list's frame shows the focus; a chosen item needs no
            // dotted frame besides.
            return true;
        default:
            return false;
    }
}

bool DrawViewControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                     QPainter *painter, const QWidget *widget) {
    if (call.kind == Kind::Progress || call.kind == Kind::Tab) {
        return DrawGaugeControl(call, element, option, painter, widget);
    }
    if (element != QStyle::CE_ShapedFrame) {
        return false;
    }
    switch (call.kind) {
        case Kind::List:
        case Kind::Memo:
            return true;  // drawn with the background
        case Kind::Panel: {
            const auto &p = call.skin.panel;
            Look look;
            look.background = skinpaint::FillBrush(p.background);
            look.border = 1;
            look.edges[0] = look.edges[3] = Colour(p.light);
            look.edges[1] = look.edges[2] = Colour(p.shadow);
            Paint(painter, option->rect, look);
            return true;
        }
        default:
            return false;
    }
}

bool DrawViewComplexControl(const Call &call, QStyle::ComplexControl control,
                            const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) {
    if (control == QStyle::CC_ScrollBar && call.kind == Kind::ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            DrawScrollBar(call, bar, painter, widget);
            return true;
        }
    }
    if (control == QStyle::CC_GroupBox && call.kind == Kind::GroupBox) {
        if (const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            DrawGroupBox(call, group, painter, widget);
            return true;
        }
    }
    return false;
}

std::optional<QRect> ViewSubControlRect(const Call &call, QStyle::ComplexControl control,
                                        const QStyleOptionComplex *option, QStyle::SubControl sub,
                                        const QWidget *widget) {
    if (control == QStyle::CC_ScrollBar && call.kind == Kind::ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            return ScrollBarPart(call, bar, sub, widget);
        }
    }
    if (control == QStyle::CC_GroupBox && call.kind == Kind::GroupBox) {
        if (const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            return GroupBoxPart(call, group, sub, widget);
        }
    }
    return std::nullopt;
}

std::optional<QRect> ViewSubElementRect(const Call &call, QStyle::SubElement element,
                                        const QStyleOption *option, const QWidget *widget) {
    if (call.kind == Kind::Progress || call.kind == Kind::Tab) {
        return GaugeSubElementRect(call, element, option, widget);
    }
    if (element != QStyle::SE_ShapedFrameContents && element != QStyle::SE_FrameContents) {
        return std::nullopt;
    }
    switch (call.kind) {
        case Kind::List:
        case Kind::Panel:
            return option->rect.marginsRemoved(kFrameContents);
        case Kind::Memo:
            return QStyle::visualRect(option->direction, option->rect,
                                      option->rect.marginsRemoved(kMemoContents));
        default:
            return std::nullopt;
    }
}

std::optional<int> ViewPixelMetric(const Call &call, QStyle::PixelMetric metric,
                                   const QStyleOption *option, const QWidget *widget) {
    if (call.kind == Kind::Tab) {
        return GaugePixelMetric(call, metric, option, widget);
    }
    switch (metric) {
        case QStyle::PM_DefaultFrameWidth:
            // Every view's border is a pixel wide.
            return kFrameContents.left();
        case QStyle::PM_ScrollView_ScrollBarSpacing:
            if (call.kind == Kind::List || call.kind == Kind::Memo) {
                return 0;
            }
            break;
        case QStyle::PM_ScrollBarExtent:
            // The track's width and its border.
            if (call.kind == Kind::ScrollBar) {
                return call.skin.scrollBar.width + 2 * kFrameContents.left();
            }
            break;
        case QStyle::PM_ScrollBarSliderMin:
            if (call.kind == Kind::ScrollBar) {
                return kHandleLeast;
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

std::optional<QSize> ViewSizeFromContents(const Call &call, QStyle::ContentsType type,
                                          const QStyleOption *option, const QSize &size,
                                          const QWidget *widget) {
    if (type == QStyle::CT_ScrollBar && call.kind == Kind::ScrollBar) {
        // As thick as the skin's width, border and all.
        QSize thick = size;
        if (Horizontal(widget, option)) {
            thick.setHeight(call.skin.scrollBar.width);
        } else {
            thick.setWidth(call.skin.scrollBar.width);
        }
        return thick;
    }
    if (type == QStyle::CT_GroupBox && call.kind == Kind::GroupBox) {
        return size.grownBy(kFrameContents);
    }
    if (call.kind == Kind::Progress || call.kind == Kind::Tab) {
        return GaugeSizeFromContents(call, type, option, size, widget);
    }
    return std::nullopt;
}

}  // namespace skinkinds::detail
