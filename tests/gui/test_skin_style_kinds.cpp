// The kinds of control the skin's style draws besides buttons and entries,
// each against the style sheet that used to draw it: a control dressed in
// the style must show the very pixels the sheet gave it, in each state.
// Radio buttons, check boxes, combo boxes, menus, bars and dock widgets;
// lists, memos, scroll bars, panels, group boxes, progress bars and tabs.
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "SkinTestTools.h"
#include "components/skin/SkinStyle.h"

namespace {

using zumeko::Fill;
using zumeko::Rgb;
using zumeko::Skin;

QString Css(Rgb c) {
    return QString::fromStdString(c.ToHex());
}

// `turned` swaps a gradient's direction, for a lying scroll bar.
QString Css(const Fill &fill, bool turned = false) {
    // A gradient needs two stops. One stop gives its plain colour, and a fill with no stops gives
    // a default Rgb, so the sheet still holds a valid value.
    if (fill.stops.size() < 2) {
        return Css(fill.stops.empty() ? Rgb{} : fill.stops.front());
    }
    // The two flags act as an exclusive or: a fill with horizontal false and turned true runs from
    // left to right, and one with both true runs from top to bottom.
    QString out = fill.horizontal != turned
                      ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0")
                      : QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1");
    // At least two stops are left here, so `last` is 1 or more and the division below is sound.
    // Three stops are placed at 0.000, 0.500 and 1.000.
    const int last = static_cast<int>(fill.stops.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        out += QStringLiteral(", stop:%1 %2")
                   .arg(QString::number(double(i) / last, 'f', 3), Css(fill.stops[i]));
    }
    return out + QLatin1Char(')');
}

// The sheets the skin's look was written in, the reference for the style.
QString ChoiceSheet(const Skin &s, const QString &sel, bool round) {
    const auto &r = s.radioButton;
    // A checked radio button is a dot painted by the background itself: the mark's colour is flat
    // out to 0.42 of the gradient's radius, blends until 0.55, and the indicator's colour fills
    // the rest. A check box is filled whole with the mark's colour.
    const QString checked =
        round ? QStringLiteral(
                    "qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %1,"
                    " stop:0.42 %1, stop:0.55 %2, stop:1 %2)")
                    .arg(Css(r.mark), Css(r.indicator))
              : Css(r.mark);
    // The transparent border keeps a pixel free all round, so the dotted one that comes with focus
    // doesn't shift the text. The indicator is 11 + 2 = 13 pixels across with its border, so a
    // radius of 6 makes it round and 2 only softens the corners.
    return QStringLiteral(
               "%1 { color: %2; background: transparent; spacing: 4px;"
               " border: 1px solid transparent; }\n"
               "%1:focus { border: 1px dotted %2; }\n"
               "%1:disabled { color: %3; }\n"
               "%1::indicator { width: 11px; height: 11px; border: 1px solid %4; background: %5;"
               " border-radius: %6px; }\n"
               "%1::indicator:hover { border-color: %7; }\n"
               "%1::indicator:checked { background: %8; }\n")
        .arg(sel, Css(r.text), Css(r.disabledText), Css(r.indicatorBorder), Css(r.indicator),
             round ? QStringLiteral("6") : QStringLiteral("2"), Css(r.hoverBorder), checked);
}

// Serves both the combo box and the memo, which differ only in the selector. All nine places from
// %1 to %9 are taken, so a further colour needs a second string, as in ToolSheet.
QString EntrySheet(const Skin &s, const QString &sel) {
    const auto &e = s.edit;
    return QStringLiteral(
               "%1 { background: %2; color: %3; border: 1px solid %4; border-radius: 2px;"
               " padding: 1px 3px; selection-background-color: %5; selection-color: %6; }\n"
               "%1:focus { border-color: %7; }\n"
               "%1:disabled { background: %8; color: %9; }\n")
        .arg(sel, Css(e.background), Css(e.text), Css(e.border), Css(e.selection),
             Css(e.selectionText), Css(e.focusBorder), Css(e.disabledBackground),
             Css(e.disabledText));
}

QString MenuSheet(const Skin &s) {
    const auto &m = s.menu;
    // The separator's colour is used twice, for the line and for the text of disabled items. The
    // wide left padding is the column where a check mark goes.
    return QStringLiteral(
               "QMenu { background: %1; color: %2; border: 1px solid %3; padding: 2px; }\n"
               "QMenu::item { padding: 3px 18px 3px 22px; background: transparent; }\n"
               "QMenu::item:selected { background: %4; color: %5; }\n"
               "QMenu::item:disabled { color: %6; }\n"
               "QMenu::separator { height: 1px; background: %6; margin: 3px 6px; }\n")
        .arg(Css(m.background), Css(m.text), Css(m.border), Css(m.selection), Css(m.selectionText),
             Css(m.separator));
}

QString BarSheet(const Skin &s, const QString &sel) {
    const auto &p = s.panel;
    // Four border colours are read as top, right, bottom, left. Light, shadow, shadow, light
    // therefore lights the top and left edges and shades the other two, which makes the bar look
    // raised.
    return QStringLiteral(
               "%1 { background: %2; color: %3; border: 1px solid; border-color: %4 %5 %5 %4; }\n")
        .arg(sel, Css(p.background), Css(p.text), Css(p.light), Css(p.shadow));
}

QString ToolSheet(const Skin &s) {
    const auto &b = s.button;
    // The border of a disabled button lies halfway between the normal border and the average of
    // the disabled fill: channels of 100 and 200 give 150. The average is needed because a fill
    // may have several stops.
    const auto mix = [](Rgb a, Rgb c) {
        return QColor::fromRgbF(float(a.r + (c.r - a.r) * 0.5) / 255.f,
                                float(a.g + (c.g - a.g) * 0.5) / 255.f,
                                float(a.b + (c.b - a.b) * 0.5) / 255.f)
            .name();
    };
    // Focus thickens the border by one pixel and takes one from the padding, 1 + 6 = 2 + 5 across
    // and 1 + 1 = 2 + 0 down, so the caption stays where it is. Among rules of equal weight the
    // last one wins: a pressed button is hovered as well, so its rule has to follow the hover
    // rule. The fourteen values don't fit in one string's places, so the numbering starts again in
    // the second.
    return QStringLiteral(
               "QToolButton { background: %1; color: %2; border: 1px solid %3;"
               " border-radius: %4px; padding: 1px 6px; }\n"
               "QToolButton:focus { border: 2px solid %5; padding: 0px 5px; }\n"
               "QToolButton:hover { background: %6; color: %7; border-color: %8; }\n")
               .arg(Css(b.normal), Css(b.text), Css(b.border), QString::number(b.radius),
                    Css(b.focusBorder), Css(b.hover), Css(b.hoverText), Css(b.hoverBorder)) +
           QStringLiteral(
               "QToolButton:pressed, QToolButton:checked { background: %1; color: %2;"
               " border-color: %3; }\n"
               "QToolButton:disabled { background: %4; color: %5; border: 1px solid %6;"
               " padding: 1px 6px; }\n")
               .arg(Css(b.pressed), Css(b.pressedText), Css(b.hoverBorder), Css(b.disabled),
                    Css(b.disabledText), mix(b.border, b.disabled.Average()));
}

QString DockSheet(const Skin &s) {
    // The label inside the dock gets no rule of its own here; only the dock's text and the title's
    // background are set.
    return QStringLiteral("QDockWidget { color: %1; }\nQDockWidget::title { background: %2; }\n")
        .arg(Css(s.panel.text), Css(s.panel.background));
}

QString ListSheet(const Skin &s) {
    const auto &l = s.list;
    // The selection's colours are given twice, once for the view and once for its selected items,
    // and have to agree. The focused border is borrowed from the edit's colours, not from the
    // list's.
    return QStringLiteral(
               "QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
               " selection-background-color: %4; selection-color: %5; outline: 0; }\n"
               "QAbstractItemView:focus { border-color: %6; }\n"
               "QAbstractItemView::item:selected { background: %4; color: %5; }\n")
        .arg(Css(l.background), Css(l.text), Css(l.border), Css(l.selection), Css(l.selectionText),
             Css(s.edit.focusBorder));
}

QString ScrollBarSheet(const Skin &s) {
    const auto &b = s.scrollBar;
    QString out;
    // Each direction needs rules of its own, because the bar's thickness is a width when it stands
    // and a height when it lies, and the handle's gradient has to turn with it.
    for (const bool vertical : {true, false}) {
        const QString sel = vertical ? "QScrollBar:vertical" : "QScrollBar:horizontal";
        const QString handle =
            vertical ? "QScrollBar::handle:vertical" : "QScrollBar::handle:horizontal";
        // This string uses up %1 to %9, so the pressed rule stands in a second one. It also has to
        // come after the hover rule, since a pressed handle is under the pointer too and the later
        // rule wins.
        out += QStringLiteral(
                   "%1 { background: %2; border: 1px solid %3; %4: %5px; margin: 0px; }\n"
                   "%6 { background: %7; border-radius: 3px; margin: 2px; %8: 18px; }\n"
                   "%6:hover { background: %9; }\n")
                   .arg(sel, Css(b.track), Css(b.border), vertical ? "width" : "height",
                        QString::number(b.width), handle, Css(b.thumb, !vertical),
                        vertical ? "min-height" : "min-width", Css(b.thumbHover, !vertical)) +
               QStringLiteral("%1:pressed { background: %2; }\n")
                   .arg(handle, Css(b.thumbPressed, !vertical));
    }
    // Added once for both directions: the arrow buttons shrink to nothing, and the areas beside
    // the handle paint nothing, so that the track shows through.
    return out + QStringLiteral(
                     "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px;"
                     " border: none; background: none; }\n"
                     "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n");
}

QString GroupSheet(const Skin &s) {
    // With no top margin the title gets no strip of its own above the frame; it is placed from the
    // margin's edge, 8 pixels in.
    return QStringLiteral(
               "QGroupBox { color: %1; background: transparent; border: 1px solid %2;"
               " border-radius: 2px; margin-top: 0px; }\n"
               "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 2px; }\n")
        .arg(Css(s.panel.text), Css(s.panel.shadow));
}

QString ProgressSheet(const Skin &s) {
    // A skin has no colours for progress bars in this sheet's terms: the trough borrows those of
    // the edit, and the done part the fill of a pressed button.
    return QStringLiteral(
               "QProgressBar { background: %1; color: %2; border: 1px solid %3;"
               " text-align: center; }\n"
               "QProgressBar::chunk { background: %4; }\n")
        .arg(Css(s.edit.background), Css(s.edit.text), Css(s.edit.border), Css(s.button.pressed));
}

QString TabSheet(const Skin &s) {
    // The hover rule follows the selected one and weighs the same, so a selected tab under the
    // pointer shows the hover fill.
    return QStringLiteral(
               "QTabWidget::pane { border: 1px solid %1; }\n"
               "QTabBar::tab { background: %2; color: %3; border: 1px solid %4;"
               " padding: 3px 8px; }\n"
               "QTabBar::tab:selected { background: %5; }\n"
               "QTabBar::tab:hover { background: %6; }\n")
        .arg(Css(s.panel.shadow), Css(s.button.normal), Css(s.button.text), Css(s.button.border),
             Css(s.panel.background), Css(s.button.hover));
}

// One control in one state: it is made on an empty window, given its look,
// then put in the state, and the part of the window it covers is compared.
struct Case {
    // The control has to be a child of the given parent: Shoot shows only the parent, and deletes
    // the control along with it.
    std::function<QWidget *(QWidget *parent)> make;
    // Gives the whole reference sheet, including the rules for child controls such as scroll bars
    // and tool buttons.
    std::function<QString(const Skin &)> sheet;
    std::function<void(QWidget *)> state;  // may be empty
    // What is shot: the control, or a window it opens (a menu, a list).
    std::function<QWidget *(QWidget *)> shot;
};

QWidget *Itself(QWidget *w) {
    return w;
}

void Focus(QWidget *w) {
    // A control has the focus only while its window is active, so the window is activated first.
    // Tab is given as the reason so that the focus counts as reached by keyboard, for which a
    // style may draw its focus mark.
    w->window()->activateWindow();
    w->setFocus(Qt::TabFocusReason);
}

QMenu *SampleMenu(QWidget *parent) {
    // The case that uses this menu activates the action at index 1, so the order of the first two
    // items matters.
    auto *menu = new QMenu(parent);
    menu->addAction(QStringLiteral("普通项"));
    // The tab splits an item's text: what follows it is shown in the shortcut column.
    menu->addAction(QStringLiteral("选中项\tCtrl+X"));
    menu->addAction(QStringLiteral("停用项"))->setEnabled(false);
    menu->addSeparator();
    QAction *check = menu->addAction(QStringLiteral("勾选项"));
    check->setCheckable(true);
    check->setChecked(true);
    menu->addMenu(QStringLiteral("子菜单"))->addAction(QStringLiteral("x"));
    return menu;
}

QComboBox *SampleCombo(QWidget *parent) {
    auto *combo = new QComboBox(parent);
    combo->addItems({QStringLiteral("第一项"), QStringLiteral("Second"), QStringLiteral("三")});
    combo->setGeometry(10, 10, 120, 24);
    return combo;
}

// Works for radio buttons and check boxes alike, as both take a text and a parent and have the
// same setters for the checked and enabled states.
template <class Choice>
QWidget *MakeChoice(QWidget *parent, bool checked, bool enabled) {
    auto *choice = new Choice(QStringLiteral("速度"), parent);
    choice->setGeometry(10, 10, 80, 22);
    choice->setChecked(checked);
    choice->setEnabled(enabled);
    return choice;
}

QListWidget *SampleList(QWidget *parent) {
    auto *list = new QListWidget(parent);
    // Thirteen rows with the long one below are more than 90 pixels can hold, which brings out the
    // upright scroll bar.
    for (int i = 0; i < 12; ++i) {
        list->addItem(QStringLiteral("第 %1 项 item").arg(i));
    }
    // Wider than the 140 pixels of the list, so that the lying scroll bar appears as well.
    list->addItem(QStringLiteral("很长很长很长的一项 a long, long item"));
    list->setCurrentRow(1);
    list->setGeometry(10, 10, 140, 90);
    return list;
}

QPlainTextEdit *SampleMemo(QWidget *parent) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setPlainText(QStringLiteral("一行\n两行 two\n三\n四\n五\n六\n七"));
    memo->setGeometry(10, 10, 140, 80);
    return memo;
}

QScrollBar *SampleBar(QWidget *parent, Qt::Orientation orientation) {
    auto *bar = new QScrollBar(orientation, parent);
    // The handle takes the page's share of the whole, 20 / (100 + 20) or a sixth of the track, if
    // the style's least size allows it. The value of 30 keeps it away from both ends, so track
    // shows on either side.
    bar->setRange(0, 100);
    bar->setPageStep(20);
    bar->setValue(30);
    bar->setGeometry(orientation == Qt::Vertical ? QRect(10, 10, 16, 100) : QRect(10, 10, 200, 16));
    return bar;
}

// A list or a memo laid out again for its scroll bars' size: a sheet set on
// a shown list changes their size hints without that (the skin's engine,
// which gave each bar a sheet of its own, had them laid out).
void Relaid(QWidget *w) {
    // Resizing to the size it already has would do nothing, so it grows by a pixel and shrinks
    // back: two real resizes, and the size at the end is the one it began with.
    w->resize(w->size() + QSize(1, 0));
    w->resize(w->size() - QSize(1, 0));
}

// The pointer over the middle of a scroll bar's handle.
void OverHandle(QWidget *w) {
    auto *bar = static_cast<QScrollBar *>(w);
    // The scroll bar's own way of filling this option is protected, so the fields that decide
    // where the handle lies are copied by hand.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.sliderPosition = bar->sliderPosition();
    // A style reads the direction from this flag as well as from `orientation`, and initFrom
    // doesn't know about it.
    option.state |=
        bar->orientation() == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None;
    // Asks the style the bar has at this moment, so this must run after the bar has been given its
    // look; the handle may lie elsewhere under another style. The point is in the bar's own
    // coordinates, as mouseMove expects.
    const QPoint middle =
        bar->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
            .center();
    QTest::mouseMove(bar, middle);
}

QImage Shoot(const Case &c, const QString &skinFile, bool byStyle) {
    // Declared before the window, and so destroyed after it: the controls dressed in this data's
    // style are gone before the data is.
    TSkinData data;
    Choose(data, skinFile);
    QWidget window;
    window.resize(260, 120);
    // Made before the window is shown, so that it appears with it. A child added to a window
    // already on screen stays hidden until it is shown itself.
    QWidget *control = c.make(&window);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    if (byStyle) {
        // As the window's skin does it: the control and the controls in it
        // that the style draws, then their colours.
        QList<QWidget *> dressed{control};
        // The search goes down through all levels, so the scroll bars inside a list are found too.
        // The control itself is in the list without being asked about, so a kind the style refuses
        // shows up in Dress below.
        for (QWidget *w : control->findChildren<QWidget *>()) {
            if (TSkinStyle::Draws(w)) {
                dressed << w;
            }
        }
        for (QWidget *w : dressed) {
            if (!data.Style()->Dress(w, QColor())) {
                // The test checks for a null image, so a refusal fails there instead of comparing
                // a control that was never dressed.
                return QImage();  // the style could not take it
            }
        }
        for (QWidget *w : dressed) {
            data.Style()->GiveColours(w);
        }
    } else {
        // One call is enough on this side, because a sheet also applies to the controls inside the
        // one it is set on. It is set after the window is shown, at the same point as the style.
        control->setStyleSheet(c.sheet(data.Skin()));
    }
    // Calling an empty std::function throws, so cases that pass nullptr skip this step.
    if (c.state) {
        c.state(control);
    }
    // Asked only after the state is set, since a combo box's list is opened by that step.
    QWidget *shot = c.shot(control);
    // Lets the events left by the new look and state be handled before the picture is taken.
    QCoreApplication::processEvents();
    if (shot == control) {
        // Taken from the window, so that what lies behind transparent parts is in the picture. The
        // two extra pixels on each side catch paint that strays: a control at (10, 10) of 80 by 22
        // gives a shot of 84 by 26.
        return window.grab(control->geometry().adjusted(-2, -2, 2, 2)).toImage();
    }
    // A window opened by the control is not part of the test window's picture, so it is grabbed by
    // itself.
    return shot->grab().toImage();
}

}  // namespace

// Needed for a Case to travel through the data table: QTest copies it into a QVariant, and QFETCH
// takes it out again.
Q_DECLARE_METATYPE(Case)

class SkinStyleKindsTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAsItsSheet_data();
    void drawsAsItsSheet();
};

void SkinStyleKindsTest::drawsAsItsSheet_data() {
    QTest::addColumn<Case>("kind");
    QTest::addColumn<QString>("skin");
    // These bind a selector to a shared sheet, so that each fits Case::sheet, which takes nothing
    // but the skin.
    const auto radio = [](const Skin &s) { return ChoiceSheet(s, "QRadioButton", true); };
    const auto check = [](const Skin &s) { return ChoiceSheet(s, "QCheckBox", false); };
    const auto combo = [](const Skin &s) { return EntrySheet(s, "QComboBox"); };
    // The entries follow the order of Case's members: make, sheet, state, shot. A nullptr in third
    // place means that the control is shot as it was made.
    const std::vector<std::pair<const char *, Case>> cases = {
        {"radio",
         {[](QWidget *p) { return MakeChoice<QRadioButton>(p, false, true); }, radio, nullptr,
          Itself}},
        {"radio checked, focused",
         {[](QWidget *p) { return MakeChoice<QRadioButton>(p, true, true); }, radio, Focus,
          Itself}},
        {"radio disabled",
         {[](QWidget *p) { return MakeChoice<QRadioButton>(p, true, false); }, radio, nullptr,
          Itself}},
        {"check box checked, focused",
         {[](QWidget *p) { return MakeChoice<QCheckBox>(p, true, true); }, check, Focus, Itself}},
        {"combo box focused", {SampleCombo, combo, Focus, Itself}},
        {"combo box's open list",
         {SampleCombo, combo,
          [](QWidget *w) {
              // The list lives in a window of its own, which is why this case's last function
              // returns the view's window and not the combo box.
              static_cast<QComboBox *>(w)->showPopup();
              QCoreApplication::processEvents();
          },
          [](QWidget *w) { return static_cast<QComboBox *>(w)->view()->window(); }}},
        {"menu with a selected item",
         {[](QWidget *p) -> QWidget * { return SampleMenu(p); }, MenuSheet,
          [](QWidget *w) {
              auto *menu = static_cast<QMenu *>(w);
              // popup() returns at once, where exec() would wait for a choice and hold up the
              // test.
              menu->popup(QPoint(40, 40));
              menu->setActiveAction(menu->actions().at(1));
          },
          Itself}},
        {"tool bar and its buttons",
         {[](QWidget *p) -> QWidget * {
              auto *bar = new QToolBar(p);
              // The tool bar makes a QToolButton for each action, one enabled and one not. That is
              // why its sheet joins the bar's rules with those for tool buttons.
              bar->addAction(QStringLiteral("动作"));
              bar->addAction(QStringLiteral("另一个"))->setEnabled(false);
              bar->setGeometry(10, 10, 200, 30);
              return bar;
          },
          [](const Skin &s) { return BarSheet(s, "QToolBar") + ToolSheet(s); }, nullptr, Itself}},
        {"dock widget with a label",
         {[](QWidget *p) -> QWidget * {
              auto *dock = new QDockWidget(QStringLiteral("停靠"), p);
              dock->setWidget(new QLabel(QStringLiteral("内容"), dock));
              dock->setGeometry(10, 10, 160, 80);
              return dock;
          },
          DockSheet, nullptr, Itself}},
    };
    // The scroll bars are children of the view, so their rules go into the same sheet and reach
    // them from there.
    const auto list = [](const Skin &s) { return ListSheet(s) + ScrollBarSheet(s); };
    const auto memo = [](const Skin &s) {
        return EntrySheet(s, "QPlainTextEdit") + ScrollBarSheet(s);
    };
    // Lays the view out while it is still enabled, so that only its enabled state differs from the
    // other cases.
    const auto disable = [](QWidget *w) {
        Relaid(w);
        w->setEnabled(false);
    };
    const std::vector<std::pair<const char *, Case>> views = {
        {"list focused, an item chosen, both scroll bars",
         {SampleList, list,
          [](QWidget *w) {
              // Comes first so that the scroll bars have their final size before the focus is
              // given.
              Relaid(w);
              Focus(w);
          },
          Itself}},
        {"list disabled", {SampleList, list, disable, Itself}},
        {"memo focused, its text chosen",
         {SampleMemo, memo,
          [](QWidget *w) {
              Relaid(w);
              Focus(w);
              // The selected text brings in the selection colours of the entry's sheet, which the
              // disabled case doesn't reach.
              static_cast<QPlainTextEdit *>(w)->selectAll();
          },
          Itself}},
        {"memo disabled", {SampleMemo, memo, disable, Itself}},
        {"upright scroll bar, handle pressed",
         {[](QWidget *p) -> QWidget * { return SampleBar(p, Qt::Vertical); },
          [](const Skin &s) { return ScrollBarSheet(s); },
          [](QWidget *w) {
              // The order matters: the pointer is put on the handle first, and the press is then
              // sent to wherever the pointer is. A press beside the handle would page the bar
              // instead. The button is never released, so the handle is still held down when the
              // picture is taken.
              OverHandle(w);
              QTest::mousePress(w, Qt::LeftButton, {}, w->mapFromGlobal(QCursor::pos()));
          },
          Itself}},
        {"lying scroll bar, handle under the pointer",
         {[](QWidget *p) -> QWidget * { return SampleBar(p, Qt::Horizontal); },
          [](const Skin &s) { return ScrollBarSheet(s); }, OverHandle, Itself}},
        {"panel with a disabled label",
         {[](QWidget *p) -> QWidget * {
              auto *panel = new QFrame(p);
              panel->setGeometry(10, 10, 120, 60);
              // QLabel is itself a QFrame, and would get the panel's border and background from a
              // plain QFrame selector. The dot in ".QFrame" limits the rule to objects of exactly
              // that class.
              auto *label = new QLabel(QStringLiteral("标签"), panel);
              label->move(6, 6);
              label->setEnabled(false);
              return panel;
          },
          [](const Skin &s) { return BarSheet(s, ".QFrame"); }, nullptr, Itself}},
        {"group box with its title",
         {[](QWidget *p) -> QWidget * {
              auto *group = new QGroupBox(QStringLiteral("速度 Speed"), p);
              group->setGeometry(10, 10, 160, 60);
              return group;
          },
          GroupSheet, nullptr, Itself}},
        {"progress bar, half done",
         {[](QWidget *p) -> QWidget * {
              auto *bar = new QProgressBar(p);
              // A progress bar runs from 0 to 100 unless told otherwise, so 50 fills half of it
              // and the text lies across the edge of the filled part.
              bar->setValue(50);
              bar->setGeometry(10, 10, 160, 22);
              return bar;
          },
          ProgressSheet, nullptr, Itself}},
        {"tabs, one under the pointer",
         {[](QWidget *p) -> QWidget * {
              auto *tabs = new QTabWidget(p);
              // The pages have no parent here; addTab hands them to the tab widget, which deletes
              // them.
              tabs->addTab(new QLabel(QStringLiteral("第一页")), QStringLiteral("一"));
              tabs->addTab(new QWidget, QStringLiteral("Two 二"));
              tabs->setGeometry(10, 10, 200, 90);
              return tabs;
          },
          TabSheet,
          [](QWidget *w) {
              // The first tab stays current while the pointer is over the second, so the selected
              // and the hover rules are both seen, each on a tab of its own.
              QTabBar *bar = static_cast<QTabWidget *>(w)->tabBar();
              QTest::mouseMove(bar, bar->tabRect(1).center());
          },
          Itself}},
    };
    // Each case is run under both skins, and the skin's name is part of the row's name, which
    // keeps the rows apart.
    for (const QString &skin : {QStringLiteral("海洋之心"), QStringLiteral("新奇前卫")}) {
        for (const auto &[name, c] : views) {
            QTest::addRow("%s, %s", name, qPrintable(skin)) << c << skin;
        }
        for (const auto &[name, c] : cases) {
            QTest::addRow("%s, %s", name, qPrintable(skin)) << c << skin;
        }
    }
}

void SkinStyleKindsTest::drawsAsItsSheet() {
    QFETCH(Case, kind);
    QFETCH(QString, skin);
    // Each call builds its own window, control and skin data, so the second picture starts from a
    // new control and not from one that already wears the sheet.
    const QImage sheet = Shoot(kind, ShippedSkin(skin), false);
    const QImage style = Shoot(kind, ShippedSkin(skin), true);
    // Two null images compare as equal, so without these checks a case that gave no picture on
    // either side would pass.
    QVERIFY(!sheet.isNull());
    QVERIFY(!style.isNull());
    // The comparison is exact: one differing pixel, or a differing size, fails the row.
    QCOMPARE(style, sheet);
}

// Unlike the sheets' own test, this one makes real widgets and so needs a full application object.
QTEST_MAIN(SkinStyleKindsTest)
#include "test_skin_style_kinds.moc"
