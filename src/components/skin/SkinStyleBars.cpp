// Tool buttons, menus, menu bars, tool and status bars and dock widgets as
// the skin draws them.
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

#include "components/skin/SkinStyleKinds.h"
#include "components/skin/SkinStylePaint.h"

namespace skinkinds::detail {

// --- Tool buttons ------------------------------------------------------------

Look ToolLook(const zumeko::Skin &skin, const QColor &ownText, QStyle::State state) {
    // The box comes worked out for this state and the owner's colour, so the look only copies its
    // parts over; the padding is the one value reckoned here.
    const skinpaint::Box box = skinpaint::ButtonBox(skin, state, ownText);
    Look look;
    look.background = box.fill;
    look.text = box.text;
    look.border = box.border;
    look.SetEdge(box.edge);
    look.radius = box.radius;
    const int b = box.border;
    // Border and padding together always make up kButtonContents: a border of 2 takes 2 off each
    // side's padding, so contents stay put when the border goes from one pixel to two. DrawTool
    // takes the same margins off for its label.
    look.padding = skinpaint::kButtonContents - QMargins(b, b, b, b);
    return look;
}

void DrawTool(const Call &call, const QStyleOptionToolButton *tool, QPainter *p, const QWidget *w) {
    // The option is const, so the colours and the changing rectangles of the parts go into a copy;
    // the measurements still start from `tool`.
    QStyleOptionToolButton label(*tool);
    const Look look = ToolLook(call.skin, call.ownText, tool->state);
    Look caption = look;
    // Caption must be given the palette as the option brought it, before SetRoles writes the
    // skin's colours into it. The result goes into a second look that serves the palette only; the
    // box is painted from `look`.
    caption.text = Caption(label.palette, w, QPalette::ButtonText, look.text);
    SetRoles(label.palette, caption, QPalette::ButtonText, QPalette::Button);
    Paint(p, tool->rect, look);
    label.rect = tool->rect.marginsRemoved(skinpaint::kButtonContents);
    call.style.drawControl(QStyle::CE_ToolButtonLabel, &label, p, w);
    // A button with a separate menu part gets a drop-down button at its side, with an arrow only
    // if there is a menu; any other button with a menu gets a small arrow in its corner.
    const bool menu = tool->features & QStyleOptionToolButton::HasMenu;
    if (tool->features & QStyleOptionToolButton::MenuButtonPopup) {
        if (tool->subControls & QStyle::SC_ToolButtonMenu) {
            label.rect = call.style.subControlRect(QStyle::CC_ToolButton, tool,
                                                   QStyle::SC_ToolButtonMenu, w);
            call.Base()->drawPrimitive(QStyle::PE_IndicatorButtonDropDown, &label, p, w);
            if (menu) {
                call.Base()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &label, p, w);
            }
        }
    } else if (menu) {
        // The arrow sits in the bottom right corner, inside the border: on a 40 by 30 button at
        // the origin with a border of 1, it starts at (26, 16). In a right-to-left layout it moves
        // to the left.
        const int b = look.border;
        label.rect = QStyle::alignedRect(tool->direction, Qt::AlignRight | Qt::AlignBottom,
                                         QSize(13, 13), tool->rect.adjusted(b, b, -b, -b));
        call.Base()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &label, p, w);
    }
}

std::optional<QRect> ToolPartRect(const Call &call, const QStyleOptionComplex *option,
                                  QStyle::SubControl sub, const QWidget *widget) {
    // The button part is the whole rectangle, the menu part's strip included, so the two overlap.
    // An empty result means the part is not placed here, and the caller must find it another way.
    switch (sub) {
        case QStyle::SC_ToolButton:
            return option->rect;
        case QStyle::SC_ToolButtonMenu: {
            // Its menu button at the right, as wide as the application
            // style's.
            const int width =
                call.Base()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, widget);
            // On a button 100 wide with a menu part of 16, the strip covers x 84 to 99; right to
            // left it covers 0 to 15.
            return QStyle::alignedRect(option->direction, Qt::AlignRight | Qt::AlignTop,
                                       QSize(width, option->rect.height()), option->rect);
        }
        default:
            return std::nullopt;
    }
}

namespace {

using skinpaint::Colour;
using skinpaint::FillBrush;

// --- Menus ---------------------------------------------------------------

// A menu: the skin's box with two pixels inside its border.
Look MenuLook(const zumeko::Skin &skin) {
    const auto &m = skin.menu;
    Look look;
    look.background = QBrush(Colour(m.background));
    look.text = Colour(m.text);
    look.border = 1;
    look.SetEdge(Colour(m.border));
    look.padding = QMargins(2, 2, 2, 2);
    return look;
}

// An item: clear, or in the selection's colours, its caption 22 pixels from
// the left for the check mark and 18 from the right for a submenu's arrow.
Look ItemLook(const zumeko::Skin &skin, QStyle::State state) {
    const auto &m = skin.menu;
    Look look;
    // A plain enabled item leaves its text colour unset; DrawMenuItem sets the menu's roles first
    // and the item's after them.
    look.background = QBrush(Qt::transparent);
    look.padding = QMargins(22, 3, 18, 3);
    if (state & QStyle::State_Selected) {
        look.background = QBrush(Colour(m.selection));
        look.text = Colour(m.selectionText);
    }
    // Tested after the selection, so a disabled item under the cursor keeps the selection's fill
    // but has the separator's colour for its caption.
    if (!(state & QStyle::State_Enabled)) {
        look.text = Colour(m.separator);
    }
    return look;
}

// A separator: a line one pixel high, 6 pixels in from each side and 3 from
// the items around it.
Look SeparatorLook(const zumeko::Skin &skin) {
    Look look;
    look.background = QBrush(Colour(skin.menu.separator));
    look.margin = QMargins(6, 3, 6, 3);
    return look;
}
// The height of the line alone; the margins above and below are added by BoxSize, which makes 1 +
// 3 + 3 = 7 pixels in the menu.
constexpr int kSeparatorHeight = 1;

QSize MarkSize(const Call &call, const QWidget *w) {
    // Both the sizing and the drawing of items take the mark from here, so the room reserved for
    // it matches the room it fills.
    return QSize(call.Base()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w),
                 call.Base()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w));
}

void DrawItemIcon(const Call &call, const QStyleOptionMenuItem *item, const QRect &rect,
                  QPainter *p, const QWidget *w) {
    // Disabled wins over selected when the icon's mode is chosen.
    const bool enabled = item->state & QStyle::State_Enabled;
    const QIcon::Mode mode =
        enabled ? (item->state & QStyle::State_Selected ? QIcon::Active : QIcon::Normal)
                : QIcon::Disabled;
    const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    const int side = call.style.pixelMetric(QStyle::PM_SmallIconSize, item, w);
    const QPixmap pixmap = item->icon.pixmap(QSize(side, side), p->device()->devicePixelRatio(),
                                             mode, checked ? QIcon::On : QIcon::Off);
    // The pixmap is in device pixels and the layout in logical ones: a 32 by 32 pixmap with a
    // ratio of 2 takes up 16 by 16. Without the division it would be placed as if twice as large.
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    const QRect place =
        QStyle::alignedRect(item->direction, Qt::AlignLeft | Qt::AlignVCenter, size, rect);
    QRect at(QPoint(0, 0), size);
    at.moveCenter(place.center());
    p->drawPixmap(at.topLeft(), pixmap);
}

// The caption, the shortcut after its tab at the right, and a submenu's
// arrow.
void DrawItemText(const Call &call, const QStyleOptionMenuItem *m, QStyleOptionMenuItem &item,
                  const QRect &text, QPainter *p, const QWidget *w) {
    // `text` is laid out left to right and mirrored only here, within the full item `m->rect`. `m`
    // is the option as it came; `item` is the working copy, whose rectangle is already the
    // contents.
    const QRect vText = QStyle::visualRect(m->direction, m->rect, text);
    QStringView s(item.text);
    p->setPen(item.palette.buttonText().color());
    if (!s.isEmpty()) {
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip |
                    Qt::TextSingleLine;
        // The ampersand of a mnemonic is never shown as such; this only decides whether the letter
        // after it is underlined.
        if (!call.style.styleHint(QStyle::SH_UnderlineShortcut, &item, w)) {
            flags |= Qt::TextHideMnemonic;
        }
        // "Save\tCtrl+S" is drawn in two pieces. The shortcut runs from the right end of `text`,
        // which the caller has shortened by the shortcut column, to the end of the contents.
        const qsizetype tab = s.indexOf(u'\t');
        if (tab >= 0) {
            const QRect shortcut = QStyle::visualRect(
                m->direction, item.rect,
                QRect(text.topRight(), QPoint(item.rect.right(), text.bottom())));
            p->drawText(shortcut, flags, s.mid(tab + 1).toString());
            s = s.left(tab);
        }
        // Without a tab `tab` is -1, and left() with a negative length gives the whole caption.
        p->drawText(vText, flags, s.left(tab).toString());
    }
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        const auto arrow = m->direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft
                                                           : QStyle::PE_IndicatorArrowRight;
        // Placed against the full item, not its contents, so the arrow falls in the right padding:
        // in an item 200 wide the contents end at x 181 and the arrow starts at 187. This
        // overwrites the caller's `item.rect`, so it comes last.
        item.rect = QStyle::alignedRect(item.direction, Qt::AlignRight | Qt::AlignVCenter,
                                        QSize(13, 13), m->rect);
        call.style.drawPrimitive(arrow, &item, p, w);
    }
}

void DrawMenuItem(const Call &call, const QStyleOptionMenuItem *m, QPainter *p, const QWidget *w) {
    QStyleOptionMenuItem item(*m);
    const bool separator = m->menuItemType == QStyleOptionMenuItem::Separator;
    Look menu = MenuLook(call.skin);
    // Read before the loop below replaces the palette's ButtonText.
    menu.text = Caption(item.palette, w, QPalette::ButtonText, menu.text);
    const Look look = separator ? SeparatorLook(call.skin) : ItemLook(call.skin, m->state);
    item.rect = look.ContentsRect(m->rect);
    // The menu's colours go in first and the item's over them, so the order matters. The cast
    // gives both pointers one type, which the braced list needs.
    for (const Look *l : {static_cast<const Look *>(&menu), &look}) {
        SetRoles(item.palette, *l, QPalette::ButtonText, QPalette::Button);
        SetRoles(item.palette, *l, QPalette::HighlightedText, QPalette::Highlight);
    }
    // The painter is the caller's, so its font is put back at the end.
    const QFont font = p->font();
    p->setFont(item.font);
    Paint(p, m->rect, look);
    if (!separator) {
        // Paint has already laid down the item's fill. With these brushes cleared, what is drawn
        // next from this palette has no background of its own to put over it, and highlighted text
        // matches plain text.
        item.palette.setBrush(QPalette::Highlight, Qt::NoBrush);
        item.palette.setBrush(QPalette::Button, Qt::NoBrush);
        item.palette.setBrush(QPalette::HighlightedText, item.palette.brush(QPalette::ButtonText));
        int offset = m->maxIconWidth;
        if (!item.icon.isNull()) {
            DrawItemIcon(call, &item, m->rect, p, w);
        } else if (item.menuHasCheckableItems) {
            // The column is reserved whenever the menu has checkable items, checked or not, so
            // that captions line up.
            const QRect mark = QStyle::alignedRect(m->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                                   MarkSize(call, w), m->rect);
            if (item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked) {
                QStyleOptionMenuItem check = item;
                check.state |= m->state & QStyle::State_Enabled;
                check.state |= QStyle::State_On;
                check.rect = mark;
                call.style.drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &check, p, w);
            }
            offset = std::max(m->maxIconWidth, mark.width());
        }
        // For an item 200 wide at x 0, an offset of 20 and a shortcut column of 40: the contents
        // are 22 to 181, setLeft moves the start to 42 and keeps the right edge, and setWidth
        // leaves 100 pixels, 42 to 141.
        QRect text = look.ContentsRect(m->rect);
        text.setLeft(text.left() + offset);
        text.setWidth(text.width() - item.reservedShortcutWidth);
        DrawItemText(call, m, item, text, p, w);
    }
    p->setFont(font);
}

QSize MenuItemSize(const Call &call, const QStyleOptionMenuItem *m, const QSize &size,
                   const QWidget *w) {
    if (m->menuItemType == QStyleOptionMenuItem::Separator) {
        // Only the height of the box is used, so the -1 is just a filler for the width.
        return QSize(size.width(),
                     SeparatorLook(call.skin).BoxSize(QSize(-1, kSeparatorHeight)).height());
    }
    QSize sz = size;
    // Room between the caption and its shortcut.
    if (m->text.contains(u'\t')) {
        sz.rwidth() += 12;
    }
    if (!m->icon.isNull()) {
        const int side = call.Base()->pixelMetric(QStyle::PM_SmallIconSize);
        const QSize icon = m->icon.actualSize(QSize(side, side));
        // The widest icon of the menu counts even for an item with a smaller one: with a maximum
        // of 20 and an icon of 16, 24 pixels are added.
        sz.rwidth() += std::max(m->maxIconWidth, icon.width()) + 4;
    } else if (m->menuHasCheckableItems) {
        sz.rwidth() += std::max(m->maxIconWidth, MarkSize(call, w).width()) + 4;
    } else {
        sz.rwidth() += m->maxIconWidth;
    }
    // Adds the padding, 40 across and 6 down: a caption of 100 by 16 with a shortcut and no icon
    // column becomes 152 by 22. The state changes only colours, never the size.
    return ItemLook(call.skin, m->state).BoxSize(sz);
}

// --- Menu bars, tool and status bars, dock widgets -------------------------

// A bar: the panel's fill and caption colour; tool and status bars are
// raised by a light top and left edge and a shadowed bottom and right.
Look PanelLook(const zumeko::Skin &skin, Kind kind) {
    const auto &p = skin.panel;
    Look look;
    look.background = FillBrush(p.background);
    look.text = Colour(p.text);
    // Menu bars and dock widgets stay flat, without a border.
    if (kind == Kind::Bar) {
        look.border = 1;
        // Edges 0 and 3 are the top and left ones, 1 and 2 the right and bottom.
        look.edges[0] = look.edges[3] = Colour(p.light);
        look.edges[1] = look.edges[2] = Colour(p.shadow);
    }
    return look;
}

void DrawMenuBarItem(const Call &call, const QStyleOptionMenuItem *m, QPainter *p,
                     const QWidget *w) {
    QStyleOptionMenuItem item(*m);
    Look bar = PanelLook(call.skin, Kind::MenuBar);
    bar.text = Caption(item.palette, w, QPalette::ButtonText, bar.text);
    SetRoles(item.palette, bar, QPalette::ButtonText, QPalette::Button);
    if (m->state & QStyle::State_Selected) {
        Look selected;
        selected.background = QBrush(Colour(call.skin.menu.selection));
        selected.text = Colour(call.skin.menu.selectionText);
        // Replaces the bar's caption colour set above, the owner's included, so the caption suits
        // the selection's fill.
        SetRoles(item.palette, selected, QPalette::ButtonText, QPalette::Button);
        Paint(p, m->rect, selected);
        DrawCommon(call, QStyle::CE_MenuBarItem, &item, p, w);
        return;
    }
    // The bar's background shows through.
    item.palette.setColor(QPalette::Window, Qt::transparent);
    // Must follow SetRoles, which put the bar's fill into Button.
    item.palette.setColor(QPalette::Button, Qt::transparent);
    call.Base()->drawControl(QStyle::CE_MenuBarItem, &item, p, w);
}

void DrawDockTitle(const Call &call, const QStyleOptionDockWidget *dock, QPainter *p,
                   const QWidget *w) {
    Look title;
    title.background = FillBrush(call.skin.panel.background);
    // The fill comes before the test for a title, so an untitled dock widget still has its bar
    // painted.
    Paint(p, dock->rect, title);
    if (dock->title.isEmpty()) {
        return;
    }
    QRect r = call.style.subElementRect(QStyle::SE_DockWidgetTitleBarText, dock, w);
    // A vertical title reads upwards. For a strip at (2, 5), 16 wide and 100 high, the transposed
    // rectangle is 100 by 16 and the turn carries its top left corner to (2, 105), the strip's
    // lower left, so the text fills the same strip.
    if (dock->verticalTitleBar) {
        r = r.transposed();
        p->save();
        p->translate(r.left(), r.top() + r.width());
        p->rotate(-90);
        p->translate(-r.left(), -r.top());
    }
    // Measured after the transposing, so the width is the length along the bar in both layouts.
    const QString text = p->fontMetrics().elidedText(dock->title, Qt::ElideRight, r.width());
    call.style.drawItemText(p, r, Qt::AlignLeft | Qt::TextHideMnemonic, dock->palette,
                            dock->state & QStyle::State_Enabled, text, QPalette::WindowText);
    if (dock->verticalTitleBar) {
        p->restore();
    }
}

}  // namespace

Look BarLook(const zumeko::Skin &skin, Kind kind) {
    if (kind == Kind::Menu) {
        return MenuLook(skin);
    }
    Look look = PanelLook(skin, kind);
    if (kind == Kind::Dock) {
        // DrawDockTitle paints the fill itself; the look here keeps only the text colour.
        look.background = Qt::NoBrush;  // its title bar's
    }
    return look;
}

Kind BarKindOf(const QWidget *widget) {
    // Subclasses count as their base class, and a null widget gives None.
    if (qobject_cast<const QMenu *>(widget)) {
        return Kind::Menu;
    }
    if (qobject_cast<const QMenuBar *>(widget)) {
        return Kind::MenuBar;
    }
    if (qobject_cast<const QToolBar *>(widget) || qobject_cast<const QStatusBar *>(widget)) {
        return Kind::Bar;
    }
    if (qobject_cast<const QDockWidget *>(widget)) {
        return Kind::Dock;
    }
    return Kind::None;
}

QPalette BarPalette(Kind kind, const zumeko::Skin &skin, const QWidget *widget,
                    const QPalette &own) {
    // Starts from the control's palette before the skin, so roles the look does not set keep their
    // values.
    QPalette palette = own;
    const Look look = BarLook(skin, kind);
    // All groups take the same look; `state` is not needed, as a bar's look does not depend on it.
    for (const auto &[group, state] : kGroups) {
        SetGroup(palette, group, look, widget, own);
    }
    return palette;
}

bool DrawBarControl(const Call &call, QStyle::ControlElement element, const QStyleOption *option,
                    QPainter *painter, const QWidget *widget) {
    // Null when the option is of another type, so each case that needs an item tests it. True
    // tells the caller that the element is done with, even where nothing was painted; false leaves
    // it to be drawn elsewhere.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    switch (call.kind) {
        case Kind::Menu:
            if (element == QStyle::CE_MenuItem && item) {
                DrawMenuItem(call, item, painter, widget);
                return true;
            }
            if (element == QStyle::CE_MenuEmptyArea) {
                return true;  // the menu's panel is under it
            }
            if ((element == QStyle::CE_MenuTearoff || element == QStyle::CE_MenuScroller) && item) {
                QStyleOptionMenuItem part(*item);
                // The application style draws the shape of these parts; only the colours are the
                // skin's.
                SetRoles(part.palette, MenuLook(call.skin), QPalette::ButtonText, QPalette::Button);
                call.Base()->drawControl(element, &part, painter, widget);
                return true;
            }
            return false;
        case Kind::MenuBar:
            if (element == QStyle::CE_MenuBarItem && item) {
                DrawMenuBarItem(call, item, painter, widget);
                return true;
            }
            return element == QStyle::CE_MenuBarEmptyArea;  // the bar's background is under it
        case Kind::Bar:
            // Tool bars are painted here and status bars through PE_PanelStatusBar in
            // DrawBarPrimitive, both with the same raised look.
            if (element == QStyle::CE_ToolBar) {
                Paint(painter, option->rect, PanelLook(call.skin, Kind::Bar));
                return true;
            }
            return false;
        case Kind::Dock:
            if (element == QStyle::CE_DockWidgetTitle) {
                if (const auto *dock = qstyleoption_cast<const QStyleOptionDockWidget *>(option)) {
                    DrawDockTitle(call, dock, painter, widget);
                    return true;
                }
            }
            return false;
        default:
            return false;
    }
}

bool DrawBarPrimitive(const Call &call, QStyle::PrimitiveElement element,
                      const QStyleOption *option, QPainter *painter, const QWidget *) {
    // Returns as DrawBarControl does: true also for frames that must not be drawn a second time.
    // Dock widgets have nothing here, as their title is a control element.
    switch (call.kind) {
        case Kind::Menu:
            if (element == QStyle::PE_PanelMenu) {
                Paint(painter, option->rect, MenuLook(call.skin));
                return true;
            }
            return element == QStyle::PE_FrameMenu;  // drawn with the panel
        case Kind::MenuBar:
            if (element == QStyle::PE_Widget) {
                Paint(painter, option->rect, PanelLook(call.skin, Kind::MenuBar));
                return true;
            }
            return element == QStyle::PE_PanelMenuBar;  // drawn as the widget's background
        case Kind::Bar:
            if (element == QStyle::PE_PanelStatusBar) {
                Paint(painter, option->rect, PanelLook(call.skin, Kind::Bar));
                return true;
            }
            return false;
        default:
            return false;
    }
}

std::optional<QSize> BarSizeFromContents(const Call &call, QStyle::ContentsType type,
                                         const QStyleOption *option, const QSize &size,
                                         const QWidget *widget) {
    // Only menus are measured here; for other kinds the empty result leaves the size to the
    // caller.
    if (call.kind != Kind::Menu) {
        return std::nullopt;
    }
    if (type == QStyle::CT_Menu) {
        // The menu's size is taken as it comes, with nothing added.
        return size;
    }
    if (type == QStyle::CT_MenuItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            return MenuItemSize(call, item, size, widget);
        }
    }
    return std::nullopt;
}

}  // namespace skinkinds::detail
