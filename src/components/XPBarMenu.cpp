/*
 * Gives a window's popup menus their own look: a banded side bar with a caption written upwards,
 * an icon column and flat items. TakeOver puts one shared style and an event filter on a menu and
 * reserves the bar's width as its left margin; the filter then brings in menus and submenus that
 * turn up later, and GiveBack takes all this off again. The style holds no settings but asks its
 * owner for colours, fonts and widths whenever it measures or draws. The list FMenus decides which
 * menus are drawn this way.
 */
#include "components/XPBarMenu.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "components/skin/SkinData.h"

namespace {

constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 7;
constexpr int kTextGap = 8;       // between the icon column and the caption
constexpr int kRightMargin = 22;  // room for a submenu arrow
constexpr int kIconSize = 16;
// Set on a menu whose accessible name is the bar caption this component gave it.
constexpr char kBarNamedProperty[] = "zumekoBarNamed";

// t is the share of b: 0 gives a, 1 gives b, and black to white at 0.25 gives a grey of about 64
// in 255. Alpha is dropped, so the result is opaque.
QColor Blend(const QColor &a, const QColor &b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace

// The drawing of the menus TXPBarMenu owns; anything else goes to the
// application's style.
class TXPMenuStyle : public QProxyStyle {
public:
    // The owner deletes the style as its child, since setStyle on a menu does not take ownership.
    // That happens after the owner's destructor body, when the menus have already let go of it.
    explicit TXPMenuStyle(TXPBarMenu *owner) : FOwner(owner) { setParent(owner); }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        switch (metric) {
            case PM_MenuPanelWidth:
                // One pixel for the line drawn under PE_FrameMenu; DrawPanel starts the bar one
                // pixel in to match.
                return 1;
            case PM_MenuHMargin:
            case PM_MenuVMargin:
                return 0;
            case PM_SmallIconSize:
                return kIconSize;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override {
        if (hint == SH_Menu_Mask || hint == SH_Menu_FadeOutOnHide) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type != CT_MenuItem || !item) {
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        }
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            return QSize(FOwner->IconWidth() + 2 * kTextGap, kSeparatorHeight);
        }
        const QFontMetrics metrics(FOwner->ItemFont());
        QString text = item->text;
        // The ampersand marks the mnemonic and is not drawn, so it must not count in the width.
        text.remove(QLatin1Char('&'));
        const int tab = text.indexOf(QLatin1Char('\t'));
        int width = metrics.horizontalAdvance(tab < 0 ? text : text.left(tab));
        if (tab >= 0) {
            width += 3 * kTextGap + metrics.horizontalAdvance(text.mid(tab + 1));
        }
        // These are the amounts DrawItem takes off again for its text area. With an icon column of
        // 24, a caption of 50 and a shortcut of 30 the width is 24 + 8 + (50 + 24 + 30) + 22 =
        // 158, which leaves 104 for the text. A font 14 high keeps the row at 22, one 20 high
        // makes it 26.
        return QSize(FOwner->IconWidth() + kTextGap + width + kRightMargin,
                     std::max(kItemHeight, metrics.height() + 6));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        const auto *menu = qobject_cast<const QMenu *>(widget);
        if (menu && FOwner->Draws(menu)) {
            if (element == PE_PanelMenu) {
                DrawPanel(painter, option->rect);
                return;
            }
            if (element == PE_FrameMenu) {
                painter->setPen(Blend(FOwner->TextColor(), FOwner->MenuColor(), 0.5));
                // A one-pixel pen draws a pixel beyond the rectangle's width and height, so both
                // are one less to stay inside.
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        const auto *menu = qobject_cast<const QMenu *>(widget);
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (menu && item && FOwner->Draws(menu)) {
            if (element == CE_MenuEmptyArea) {
                // The left margin holds no items and so counts as empty area; drawing the panel
                // again here keeps the base style from painting over the side bar.
                DrawPanel(painter, option->rect);
                return;
            }
            if (element == CE_MenuItem) {
                DrawItem(painter, *item);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // The menu's ground and its side bar: BarColorStep bands, the caption
    // written upwards from near the bottom.
    void DrawPanel(QPainter *p, const QRect &rect) const {
        p->fillRect(rect, FOwner->MenuColor());
        const QRect bar(rect.left() + 1, rect.top() + 1, FOwner->BarWidth(), rect.height() - 2);
        const int steps = std::max(1, FOwner->BarColorStep());
        for (int i = 0; i < steps; ++i) {
            // Each band ends where the next begins, so rounding leaves no gaps: 100 pixels in 3
            // steps are cut at 33 and 66. With more steps than pixels some bands are empty and
            // draw nothing.
            const int top = bar.top() + bar.height() * i / steps;
            const int bottom = bar.top() + bar.height() * (i + 1) / steps;
            p->fillRect(QRect(bar.left(), top, bar.width(), bottom - top), FOwner->BarBandColor(i));
        }
        p->save();
        p->setRenderHint(QPainter::TextAntialiasing);
        p->setFont(FOwner->BarFont());
        p->setPen(FOwner->BarFontColor());
        const QFontMetrics metrics(FOwner->BarFont());
        // Once turned, the letters' ascent points left and their descent right, so the baseline
        // sits right of the middle. With ascent 10 and descent 2 it is 4 to the right, and the
        // letters reach 6 to either side.
        const double x =
            bar.left() + bar.width() / 2.0 + (metrics.ascent() - metrics.descent()) / 2.0;
        // Move first, then turn: the text then starts 6 pixels above the bar's lower end and runs
        // upwards from there.
        p->translate(x, bar.bottom() - 6);
        p->rotate(-90);
        p->drawText(QPointF(0, 0), FOwner->BarCaption());
        p->restore();
    }

    void DrawItem(QPainter *p, const QStyleOptionMenuItem &item) const {
        const QRect r = item.rect;
        const int iconWidth = FOwner->IconWidth();
        const QColor ground = FOwner->MenuColor();
        const QColor column = Blend(ground, FOwner->TextColor(), 0.06);
        const QColor highlight = FOwner->HighlightColor();
        // Later steps paint over earlier ones: ground, icon column, selection, check mark,
        // picture, text. The ground must cover the whole row, or traces of an earlier highlight
        // would stay.
        p->fillRect(r, ground);
        p->fillRect(QRect(r.left(), r.top(), iconWidth, r.height()), column);

        if (item.menuItemType == QStyleOptionMenuItem::Separator) {
            p->setPen(Blend(ground, FOwner->TextColor(), 0.25));
            const int y = r.top() + r.height() / 2;
            // The line starts where the captions do, so the icon column runs through unbroken.
            p->drawLine(r.left() + iconWidth + kTextGap, y, r.right() - 2, y);
            return;
        }

        const bool enabled = item.state & QStyle::State_Enabled;
        // A disabled item gets no highlight, even when the keyboard or mouse is on it.
        const bool selected = enabled && (item.state & QStyle::State_Selected);
        if (selected && FOwner->DrawSelect()) {
            // The outline adds a pixel to the right and below, so it spans the row's full height
            // and leaves one pixel free at each side.
            const QRect frame = r.adjusted(1, 0, -2, -1);
            p->fillRect(frame, Blend(highlight, ground, 0.78));
            p->setPen(highlight);
            p->drawRect(frame);
        }

        // With an icon column of 24 and a row 22 high the cell is 22 by 20.
        const QRect cell(r.left() + 1, r.top() + 1, iconWidth - 2, r.height() - 2);
        const bool checked = item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked;
        if (checked) {
            const QColor mark = FOwner->CheckedColor();
            const QRect box = cell.adjusted(0, 0, -1, -1);
            // Stronger than the selection's wash, so the chosen item still
            // stands out while another one is highlighted.
            p->fillRect(box, Blend(mark, ground, 0.55));
            p->setPen(mark);
            p->drawRect(box);
            // The mark has three forms: a dot for an exclusive choice, a tick for other checkable
            // items, and for an item with a picture the badge drawn further down, since a dot or
            // tick here would lie under the picture.
            if (item.icon.isNull() && item.checkType == QStyleOptionMenuItem::Exclusive) {
                // One choice of several: the radio dot.
                p->save();
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(Qt::NoPen);
                p->setBrush(mark);
                p->drawEllipse(QRectF(box).center(), 3.5, 3.5);
                p->restore();
            } else if (item.icon.isNull()) {
                p->save();
                p->setRenderHint(QPainter::Antialiasing);
                QPen pen(mark, 2);
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
                p->setPen(pen);
                const QPointF c = QRectF(box).center();
                const QPointF tick[] = {c + QPointF(-4, 0), c + QPointF(-1, 3), c + QPointF(4, -3)};
                p->drawPolyline(tick, 3);
                p->restore();
            }
        }
        if (!item.icon.isNull()) {
            const QPixmap pixmap = item.icon.pixmap(QSize(kIconSize, kIconSize),
                                                    enabled ? QIcon::Normal : QIcon::Disabled);
            const QRect at(QPoint(0, 0), QSize(kIconSize, kIconSize));
            // Lines up the two centres. In a cell from (1, 1) to (22, 20) these are (11, 10) and
            // (7, 7), so the picture starts at (4, 3), with 3 pixels free left and right and 2
            // above and below.
            p->drawPixmap(at.translated(cell.center() - at.center()), pixmap);
            if (checked) {
                // A tick badge on the picture's corner: the mark reads as a
                // choice, not as a highlight.
                p->save();
                p->setRenderHint(QPainter::Antialiasing);
                const QRectF badge(cell.right() - 9.5, cell.bottom() - 9.5, 9, 9);
                // An outline in the menu's ground colour sets the badge off from the picture
                // behind it.
                p->setPen(QPen(FOwner->MenuColor(), 1));
                p->setBrush(FOwner->CheckedColor());
                p->drawEllipse(badge);
                QPen tickPen(FOwner->MenuColor(), 1.4);
                tickPen.setCapStyle(Qt::RoundCap);
                p->setPen(tickPen);
                const QPointF c = badge.center();
                const QPointF tick[] = {c + QPointF(-2.2, 0), c + QPointF(-0.6, 1.8),
                                        c + QPointF(2.4, -1.8)};
                p->drawPolyline(tick, 3);
                p->restore();
            }
        }

        QString text = item.text;
        // The text holds the caption, a tab and the shortcut, split here as sizeFromContents
        // splits it.
        const int tab = text.indexOf(QLatin1Char('\t'));
        const QString shortcut = tab < 0 ? QString() : text.mid(tab + 1);
        if (tab >= 0) {
            text.truncate(tab);
        }
        p->setFont(FOwner->ItemFont());
        p->setPen(enabled ? FOwner->TextColor() : Blend(FOwner->TextColor(), ground, 0.55));
        // Caption and shortcut share this area, one from each end; the gap counted in
        // sizeFromContents keeps them apart.
        const QRect textArea(r.left() + iconWidth + kTextGap, r.top(),
                             r.width() - iconWidth - kTextGap - kRightMargin, r.height());
        p->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
        if (!shortcut.isEmpty()) {
            p->drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, shortcut);
        }
        if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(enabled ? FOwner->TextColor() : Blend(FOwner->TextColor(), ground, 0.55));
            // The arrow reaches from 12 to 8 pixels left of the row's edge, within the right
            // margin that the text area leaves free.
            const QPointF tip(r.right() - 8, r.center().y() + 0.5);
            const QPointF arrow[] = {tip + QPointF(-4, -4), tip, tip + QPointF(-4, 4)};
            p->drawPolygon(arrow, 3);
            p->restore();
        }
    }

    TXPBarMenu *FOwner;
};

TXPBarMenu::TXPBarMenu(QWidget *window) : QObject(window), FWindow(window) {
    setObjectName(QStringLiteral("XPBarMenu1"));
    // Must exist before SetActive below, which already puts it on the window's menus. The window
    // must not be null.
    FStyle = new TXPMenuStyle(this);
    FBarFont = QFont(QStringLiteral("Tahoma"));
    FBarFont.setPixelSize(11);
    FFont = FBarFont;
    window->installEventFilter(this);
    SetActive(true);
}

TXPBarMenu::~TXPBarMenu() {
    // The menus may outlive this object, so they must drop the style before it is deleted. A menu
    // destroyed earlier has left a null pointer here and is passed over.
    for (const QPointer<QMenu> &menu : std::as_const(FMenus)) {
        if (menu) {
            GiveBack(menu);
        }
    }
}

void TXPBarMenu::SetActive(bool on) {
    // Set before the menus are touched: TakeOver does nothing while this is false, and on
    // switching off it keeps events raised by GiveBack from bringing a menu back in.
    FActive = on;
    if (on) {
        TakeOverAll();
    } else {
        for (const QPointer<QMenu> &menu : std::as_const(FMenus)) {
            if (menu) {
                GiveBack(menu);
            }
        }
        FMenus.clear();
    }
}

void TXPBarMenu::TakeOverAll() {
    // Searches the whole tree below the window, not just its direct children. Menus already held
    // are skipped in TakeOver, so this can be repeated.
    const auto menus = FWindow->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        TakeOver(menu);
    }
}

// The menu must not be null: entries of destroyed menus are null and would match it.
bool TXPBarMenu::Draws(const QMenu *menu) const {
    for (const QPointer<QMenu> &owned : FMenus) {
        if (owned == menu) {
            return true;
        }
    }
    return false;
}

void TXPBarMenu::TakeOver(QMenu *menu) {
    if (!FActive || Draws(menu)) {
        return;
    }
    if (menu->property(kOwnerDrawProperty).toBool() && !FOverrideOwnerDraw) {
        return;  // someone else draws it
    }
    // Listed before anything else is done, since the style draws only menus that Draws finds. It
    // also ends the recursion below when a submenu is reached twice.
    FMenus.append(menu);
    menu->setProperty(kOwnerDrawProperty, true);
    menu->setStyle(FStyle);
    menu->setContentsMargins(FBarWidth, 0, 0, 0);
    menu->installEventFilter(this);
    NameMenu(menu);
    TakeOverSubmenus(menu);
}

void TXPBarMenu::TakeOverSubmenus(const QMenu *menu) {
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            TakeOver(action->menu());
        }
    }
}

// Leaves the entry in FMenus; SetActive clears the list after the last menu, and the destructor
// needs no clearing.
void TXPBarMenu::GiveBack(QMenu *menu) {
    menu->removeEventFilter(this);
    // Null puts the menu back on the application's style.
    menu->setStyle(nullptr);
    menu->setContentsMargins(0, 0, 0, 0);
    // An invalid QVariant removes the property, so the menu is again free for any other owner to
    // claim.
    menu->setProperty(kOwnerDrawProperty, QVariant());
    if (menu->property(kBarNamedProperty).toBool()) {
        menu->setAccessibleName(QString());
        menu->setProperty(kBarNamedProperty, QVariant());
    }
}

// The side bar's caption is text the player sees, so a screen reader gets it
// as the menu's name, unless the menu has a name of its own.
void TXPBarMenu::NameMenu(QMenu *menu) {
    // The property tells a name given here from the menu's own. Without it the first caption would
    // pass for the menu's own name, and a later SetBarCaption could not replace it.
    if (menu->property(kBarNamedProperty).toBool() || menu->accessibleName().isEmpty()) {
        menu->setAccessibleName(FBarCaption);
        menu->setProperty(kBarNamedProperty, true);
    }
}

bool TXPBarMenu::eventFilter(QObject *watched, QEvent *event) {
    if (FActive && FAutoDetect) {
        if (watched == FWindow &&
            (event->type() == QEvent::ChildPolished || event->type() == QEvent::ChildAdded)) {
            // A menu made later: by the time it is polished it is a whole QMenu.
            if (auto *menu = qobject_cast<QMenu *>(static_cast<QChildEvent *>(event)->child())) {
                // For a menu still being built ChildAdded comes too early and the cast gives null;
                // ChildPolished then catches it. A finished menu moved to this window is caught at
                // ChildAdded.
                TakeOver(menu);
            }
        } else if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged ||
                   event->type() == QEvent::Show) {
            // Submenus added later, and those parented elsewhere, which are
            // found when their parent opens.
            if (auto *menu = qobject_cast<QMenu *>(watched); menu && Draws(menu)) {
                TakeOverSubmenus(menu);
            }
        }
    }
    // Events are only watched, not swallowed, so window and menus go on handling them.
    return QObject::eventFilter(watched, event);
}

void TXPBarMenu::SetBarCaption(const QString &caption) {
    FBarCaption = caption;
    for (const QPointer<QMenu> &menu : std::as_const(FMenus)) {
        if (menu) {
            NameMenu(menu);
            menu->update();
        }
    }
}

void TXPBarMenu::SetBarFont(const QFont &font, const QColor &color) {
    FBarFont = font;
    FBarFontColor = color;
}

void TXPBarMenu::SetBarWidth(int width) {
    FBarWidth = std::max(0, width);
    for (const QPointer<QMenu> &menu : std::as_const(FMenus)) {
        if (menu) {
            // The margin is what moves the items clear of the bar, so it must change along with
            // the width.
            menu->setContentsMargins(FBarWidth, 0, 0, 0);
        }
    }
}

void TXPBarMenu::SetBarColors(const QColor &start, const QColor &end, int steps) {
    FBarColorStart = start;
    FBarColorEnd = end;
    // Kept from 1 to 256: 0 becomes 1, and 1000 becomes 256.
    FBarColorStep = std::clamp(steps, 1, 256);
}

QColor TXPBarMenu::BarBandColor(int band) const {
    const int steps = std::max(1, FBarColorStep);
    // Counted from one share up to the whole, so the lowest band is exactly the start colour and
    // the top band is already one share away from the end colour. With 4 steps t runs 0.25, 0.5,
    // 0.75, 1; with a single step the bar is all start colour.
    const double t = double(std::clamp(band, 0, steps - 1) + 1) / steps;
    return Blend(FBarColorEnd, FBarColorStart, t);
}

// Font and colour show only while the system colours are off; otherwise ItemFont and TextColor
// pass them by.
void TXPBarMenu::SetFont(const QFont &font, const QColor &color) {
    FFont = font;
    FFontColor = color;
}

void TXPBarMenu::SetIconWidth(int width) {
    // DrawItem's cell is two pixels narrower than the column, so 18 is the least that holds a
    // 16-pixel picture; a width of 10 becomes 18.
    FIconWidth = std::max(kIconSize + 2, width);
}

// The system's menu colours: the application palette for menus, never the
// window's (which a skin may have changed).
QColor TXPBarMenu::MenuColor() const {
    return FUseSystemColors ? QApplication::palette("QMenu").color(QPalette::Base)
                            : QColor(Qt::white);
}

QColor TXPBarMenu::TextColor() const {
    return FUseSystemColors ? QApplication::palette("QMenu").color(QPalette::Text) : FFontColor;
}

QColor TXPBarMenu::HighlightColor() const {
    // Follows the system palette even when the system colours are off for ground and text.
    return QApplication::palette("QMenu").color(QPalette::Highlight);
}

QColor TXPBarMenu::CheckedColor() const {
    // An invalid colour stands for none chosen, and the marks then take the highlight's colour.
    return FCheckedColor.isValid() ? FCheckedColor : HighlightColor();
}

// Both measuring and drawing ask here, so the two agree on the font; with different ones captions
// could be cut off.
QFont TXPBarMenu::ItemFont() const {
    return FUseSystemColors ? QApplication::font("QMenu") : FFont;
}
