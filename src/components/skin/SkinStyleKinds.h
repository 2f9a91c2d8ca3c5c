// The controls the skin's style draws besides push buttons and one-line
// entries, each kind drawn exactly as its style sheet used to draw it: radio
// buttons and check boxes, combo boxes and the entry inside a combo or spin
// box, tool buttons, menus, menu bars, tool and status bars, dock widgets,
// lists, memos and text boxes, scroll bars, plain panels, group boxes,
// progress bars and tabs.
// TSkinStyle hands each call for a control it dressed to these first.
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <functional>
#include <optional>

#include "core/skinfile.h"

class QStyleOptionComboBox;
class QStyleOptionToolButton;

namespace skinkinds {

enum class Kind {
    None,
    Radio,
    Check,
    Combo,
    InnerEntry,
    ToolButton,
    Menu,
    MenuBar,
    Bar,
    Dock,
    List,
    Memo,
    ScrollBar,
    Panel,
    GroupBox,
    Progress,
    Tab,
};

// The kind `widget` is drawn as, or None for the others.
Kind KindOf(const QWidget *widget);

// The palette a control of `kind` wears: `own` (the one it had before the
// skin) with the skin's colours in each colour group. `ownText` is the
// caption colour its owner chose, if any.
QPalette Palette(Kind kind, const zumeko::Skin &skin, const QWidget *widget, const QPalette &own,
                 const QColor &ownText);
// Sets what the kind needs of the control beyond its palette: those whose
// look changes under the pointer follow it.
void Prepare(Kind kind, QWidget *widget);

// One call for a dressed control: the style, the skin and what the style
// knows of the control.
struct Call {
    const QProxyStyle &style;
    const zumeko::Skin &skin;
    Kind kind;
    QColor ownText;
    const QPalette *own = nullptr;  // the palette it had before the skin
    QStyle *Base() const { return style.baseStyle(); }
};

// Each answers the call of the same name when the kind draws it, and leaves
// the others to the style (false, or no value).
bool DrawControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                 QPainter *painter, const QWidget *widget);
bool DrawPrimitive(const Call &call, QStyle::PrimitiveElement element, const QStyleOption *option,
                   QPainter *painter, const QWidget *widget);
bool DrawComplexControl(const Call &call, QStyle::ComplexControl control,
                        const QStyleOptionComplex *option, QPainter *painter,
                        const QWidget *widget);
std::optional<QRect> SubElementRect(const Call &call, QStyle::SubElement element,
                                    const QStyleOption *option, const QWidget *widget);
std::optional<QRect> SubControlRect(const Call &call, QStyle::ComplexControl control,
                                    const QStyleOptionComplex *option, QStyle::SubControl sub,
                                    const QWidget *widget);
std::optional<QStyle::SubControl> HitTest(const Call &call, QStyle::ComplexControl control,
                                          const QStyleOptionComplex *option, const QPoint &pos,
                                          const QWidget *widget);
std::optional<int> PixelMetric(const Call &call, QStyle::PixelMetric metric,
                               const QStyleOption *option, const QWidget *widget);
std::optional<QSize> SizeFromContents(const Call &call, QStyle::ContentsType type,
                                      const QStyleOption *option, const QSize &size,
                                      const QWidget *widget);

// What the kinds' files share.
namespace detail {

// A control's look in one state, as a box: a background, a caption colour,
// a border (solid or dotted, one colour a side, rounded by `radius`), the
// space inside the border and outside it, and selection colours.
struct Look {
    QBrush background = Qt::NoBrush;
    QColor text;
    int border = 0;
    bool dotted = false;
    QColor edges[4];  // top, right, bottom, left
    int radius = 0;
    QMargins padding;
    QMargins margin;
    int spacing = -1;  // between a mark and its caption, -1: none
    QColor selection, selectionText;

    void SetEdge(const QColor &c) { edges[0] = edges[1] = edges[2] = edges[3] = c; }
    bool HasBox() const { return !padding.isNull() || !margin.isNull() || spacing >= 0; }
    QRect BorderRect(const QRect &r) const { return r.marginsRemoved(margin); }
    QRect PaddingRect(const QRect &r) const;
    QRect ContentsRect(const QRect &r) const { return PaddingRect(r).marginsRemoved(padding); }
    QSize BoxSize(const QSize &s) const;
};

// Paints `look` over `rect`: its background, then its border.
void Paint(QPainter *p, const QRect &rect, const Look &look);
// The look's colours in `palette` for every colour group: the background as
// `background` (and Window), the caption colour as `foreground` (and
// WindowText and Text), with the lighter and darker shades of a plain
// background, and the selection colours.
void SetRoles(QPalette &palette, const Look &look, QPalette::ColorRole foreground,
              QPalette::ColorRole background);
// The look's colours in one colour group of a control's palette, as a
// control wears them: the background as the background roles, the caption
// colour as the text roles unless its owner set them, half of it as the
// placeholder, and the selection colours.
void SetGroup(QPalette &palette, QPalette::ColorGroup group, const Look &look,
              const QWidget *widget, const QPalette &own);
// The caption colour a control shows: the look's, unless a style sheet over
// the skin's style (the skin file's own rules) gave the control another in
// the palette it drew it with, `given`.
QColor Caption(const QPalette &given, const QWidget *w, QPalette::ColorRole role,
               const QColor &look);
// The text colour a view shows: the look's, unless a style sheet over the
// skin's style set another in the palette it drew `w` with, `given` (one
// that is not the palette the view had before the skin).
QColor OverSkin(const QPalette &given, const Call &call, const QWidget *w, QPalette::ColorRole role,
                const QColor &look);
// `element` laid out as the common style lays it out (a label beside its
// mark, a caption not moved when pressed), whatever the application style
// does with it; its own questions go to the skin's style.
void DrawCommon(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                QPainter *p, const QWidget *w);
// A metric that follows from a control's own look: its border, padding,
// margins and spacing. None when the application style's stands.
std::optional<int> LookMetric(const Look &look, QStyle::PixelMetric metric);
// The state of each colour group, as the groups are filled.
struct GroupState {
    QPalette::ColorGroup group;
    QStyle::State state;
};
extern const GroupState kGroups[3];

// A combo box, or an entry inside one or inside a spin box, wears an
// entry's look: a rounded box, 3 by 1 pixels of padding inside its border.
Look EntryLook(const zumeko::Skin &skin, QStyle::State state);
// The drop-down button's width, at the right inside the border.
constexpr int kDropDown = 16;
QRect ArrowRect(const QStyleOption *option);
QRect EditFieldRect(const QStyleOption *option);
void DrawComboBox(const Call &call, const QStyleOptionComboBox *combo, QPainter *p,
                  const QWidget *w);
void DrawComboLabel(const Call &call, const QStyleOptionComboBox *combo, QPainter *p,
                    const QWidget *w);
// An item of its open list.
void DrawComboItem(const Call &call, const QStyleOption *option, QPainter *p, const QWidget *w);

// A tool button's look in `state`, as a push button's, and the button.
Look ToolLook(const zumeko::Skin &skin, const QColor &ownText, QStyle::State state);
void DrawTool(const Call &call, const QStyleOptionToolButton *tool, QPainter *p, const QWidget *w);
std::optional<QRect> ToolPartRect(const Call &call, const QStyleOptionComplex *option,
                                  QStyle::SubControl sub, const QWidget *widget);

// The bars' kinds: menus, menu bars, tool and status bars and dock widgets.
Kind BarKindOf(const QWidget *widget);
QPalette BarPalette(Kind kind, const zumeko::Skin &skin, const QWidget *widget,
                    const QPalette &own);
bool DrawBarControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                    QPainter *painter, const QWidget *widget);
bool DrawBarPrimitive(const Call &call, QStyle::PrimitiveElement element,
                      const QStyleOption *option, QPainter *painter, const QWidget *widget);
// A bar's own look, which its metrics follow.
Look BarLook(const zumeko::Skin &skin, Kind kind);
std::optional<QSize> BarSizeFromContents(const Call &call, QStyle::ContentsType type,
                                         const QStyleOption *option, const QSize &size,
                                         const QWidget *widget);

// The views' kinds (SkinStyleViews.cpp): lists, memos and text boxes,
// scroll bars, plain panels, group boxes, progress bars and tabs. Each
// answers for its kinds alone.
Kind ViewKindOf(const QWidget *widget);
bool IsView(Kind kind);
QPalette ViewPalette(Kind kind, const zumeko::Skin &skin, const QWidget *widget,
                     const QPalette &own);
void PrepareView(Kind kind, QWidget *widget);
// Has `dress` called for each entry `list` opens to edit an item, before it
// shows: an item view's editor is made while the player works.
void DressEditorsOf(QWidget *list, std::function<void(QWidget *)> dress);
bool DrawViewControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                     QPainter *painter, const QWidget *widget);
bool DrawViewPrimitive(const Call &call, QStyle::PrimitiveElement element,
                       const QStyleOption *option, QPainter *painter, const QWidget *widget);
bool DrawViewComplexControl(const Call &call, QStyle::ComplexControl control,
                            const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget);
std::optional<QRect> ViewSubElementRect(const Call &call, QStyle::SubElement element,
                                        const QStyleOption *option, const QWidget *widget);
std::optional<QRect> ViewSubControlRect(const Call &call, QStyle::ComplexControl control,
                                        const QStyleOptionComplex *option, QStyle::SubControl sub,
                                        const QWidget *widget);
std::optional<int> ViewPixelMetric(const Call &call, QStyle::PixelMetric metric,
                                   const QStyleOption *option, const QWidget *widget);
std::optional<QSize> ViewSizeFromContents(const Call &call, QStyle::ContentsType type,
                                          const QStyleOption *option, const QSize &size,
                                          const QWidget *widget);

// Progress bars and tabs (SkinStyleGauges.cpp), asked by the views'.
bool DrawGaugeControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                      QPainter *painter, const QWidget *widget);
bool DrawGaugePrimitive(const Call &call, QStyle::PrimitiveElement element,
                        const QStyleOption *option, QPainter *painter, const QWidget *widget);
std::optional<QRect> GaugeSubElementRect(const Call &call, QStyle::SubElement element,
                                         const QStyleOption *option, const QWidget *widget);
std::optional<int> GaugePixelMetric(const Call &call, QStyle::PixelMetric metric,
                                    const QStyleOption *option, const QWidget *widget);
std::optional<QSize> GaugeSizeFromContents(const Call &call, QStyle::ContentsType type,
                                           const QStyleOption *option, const QSize &size,
                                           const QWidget *widget);

}  // namespace detail

}  // namespace skinkinds
