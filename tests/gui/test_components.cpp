// The window components on their own: the timer's framework semantics, the
// exception guard, the form's chrome hook, cancel buttons, placement and
// role, the flat panel's frame, the radio group's click rule, the pop-up
// notice: its slides and stay on a clock of the test's, the mouse keeping it,
// its place beside its window and its colours; and the SVG icons.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>
#include <stdexcept>

#include "GuiTestTools.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Form.h"
#include "components/Image.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/ScreenArea.h"
#include "components/SvgIcon.h"
#include "components/Timer.h"

#include <tuple>

using TPopState = TsuiMSNPopForm::TPopState;

// Qt Test runs the private slots in the order they are declared, with init and cleanup around each
// data row. The case without the SVG plugin stands last and skips itself when an earlier one has
// loaded the plugin.
class ComponentsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timerSemantics_data();
    void timerSemantics();
    void timerIntervalZeroNeverFires();
    void manualTimeFiresInOrder();

    void guardedReportsAndStops();
    void guardedPassesSignalArguments();

    void formClientAndChrome();
    void formCancelButton_data();
    void formCancelButton();
    void formEscapeCloses_data();
    void formEscapeCloses();
    void formIsAFrameToScreenReaders();
    void formCenterOver_data();
    void formCenterOver();
    void formAtDesktopCenter();
    void clampedIntoArea_data();
    void clampedIntoArea();
    void screenOfAWidget_data();
    void screenOfAWidget();
    void formCentresOnItsOwnScreen();

    void flatPanelFrameAndTransparency();
    void imageSizing_data();
    void imageSizing();
    void imageDrawsThePictureAsGiven_data();
    void imageDrawsThePictureAsGiven();
    void radioGroupClicksOnlyOnUserChange();

    void noticeSlidesStaysAndLeaves();
    void noticeFollowsItsClock_data();
    void noticeFollowsItsClock();
    void noticeSlidesFromItsBottomEdge();
    void noticePlacement_data();
    void noticePlacement();
    void noticeMovesWithItsWindow();
    void noticeWearsItsLook();
    void noticeCloseBoxAndClicks();
    void noticeAccessible();

    void svgIconRendersAtTheSizeAsked_data();
    void svgIconRendersAtTheSizeAsked();
    void svgIconUnreadable_data();
    void svgIconUnreadable();
    void shippedPicturesDrawAsTheirSvg_data();
    void shippedPicturesDrawAsTheirSvg();
    void svgIconWithoutThePlugin();

private:
    // What the application reported during the current row, each entry as caption, a bar and the
    // message.
    QStringList FReports;
};

// Runs before each row, so a test finds only its own reports. The reporter takes the place of
// whatever would show the message and holds a pointer to this object until cleanup removes it.
void ComponentsTest::init() {
    FReports.clear();
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FReports << caption + QLatin1Char('|') + message;
    });
}

void ComponentsTest::cleanup() {
    TApplication::SetReporter({});
}

// Each case starts a 400 ms timer, lets 200 ms pass, then does one thing:
// either the countdown goes on (the tick comes 200 ms later) or a fresh
// period starts (400 ms later). In manual time to the millisecond; on the
// real clock, coarsely.
void ComponentsTest::timerSemantics_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<bool>("manual");
    const struct {
        const char *name;
        bool fresh;
    } cases[] = {
        {"enable while enabled keeps the countdown", false},
        {"same interval keeps the countdown", false},
        {"new interval restarts the countdown", true},
        {"disable then enable starts a fresh period", true},
    };
    // Four actions in two kinds of time make eight rows. The action is the index into the table
    // above and picks the case of the switch in the test, so both must keep the same order.
    for (bool manual : {true, false}) {
        for (int action = 0; action < int(std::size(cases)); ++action) {
            QTest::addRow("%s (%s)", cases[action].name, manual ? "manual time" : "real time")
                << action << cases[action].fresh << manual;
        }
    }
}

void ComponentsTest::timerSemantics() {
    QFETCH(int, action);
    QFETCH(bool, fresh);
    QFETCH(bool, manual);
    // Declared before the timer so that it is destroyed after it: the timer holds a pointer to its
    // time source.
    TManualTime time;
    TTimer timer;
    // A new timer is enabled and has an interval of 1000 ms.
    QVERIFY(timer.Enabled());
    QCOMPARE(timer.Interval(), 1000);
    if (manual) {
        timer.SetTimeSource(&time);
    }
    timer.SetInterval(400);
    QSignalSpy ticks(&timer, &TTimer::Timer);
    // Both branches use up 200 of the 400 ms, so 200 are left unless the action starts a new
    // period.
    if (manual) {
        time.Advance(200);
    } else {
        QTest::qWait(200);
    }
    switch (action) {
        case 0:
            timer.SetEnabled(true);
            break;
        case 1:
            timer.SetInterval(400);
            break;
        case 2:
            // One millisecond more is enough to count as a new interval. The full 401 ms must then
            // be left, not 201.
            timer.SetInterval(401);
            break;
        case 3:
            timer.SetEnabled(false);
            // A stopped timer has no time remaining and answers -1, as QTimer does.
            QCOMPARE(timer.RemainingTime(), -1);
            timer.SetEnabled(true);
            break;
    }
    const int remaining = timer.RemainingTime();
    if (!manual) {
        // On the real clock about 200 ms are left when the countdown goes on and about 400 when it
        // starts afresh. The limits of 210 and 300 lie between the two with room for a slow
        // machine.
        QVERIFY2(fresh ? remaining > 300 : remaining <= 210,
                 qPrintable(QString::number(remaining)));
        QVERIFY(ticks.wait(1000));
        return;
    }
    QCOMPARE(remaining, fresh ? timer.Interval() : 200);
    // Stops one millisecond short of the tick, then takes the last one, so a timer that is early
    // or late by a single millisecond fails.
    time.Advance(remaining - 1);
    QCOMPARE(ticks.count(), 0);
    time.Advance(1);
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(timer.RemainingTime(), timer.Interval());  // it repeats
}

// Timers in manual time fire in the order they fall due, those due together
// in the order they started, and a handler's changes count from its moment.
void ComponentsTest::manualTimeFiresInOrder() {
    // Declared before the timers that point to it, so it outlives them.
    TManualTime time;
    TTimer a, b, c;
    QString order;
    for (auto [timer, name, interval] :
         {std::tuple{&a, 'a', 300}, std::tuple{&b, 'b', 200}, std::tuple{&c, 'c', 200}}) {
        timer->SetTimeSource(&time);
        timer->SetInterval(interval);
        // The handler writes down the timer's letter and the time it reads, so the string shows
        // both the order and the moment of each tick. The init form of the capture is used because
        // C++17 lambdas can't capture a structured binding by its name.
        connect(timer, &TTimer::Timer, this, [&order, name = name, &time] {
            order += QStringLiteral("%1%2 ").arg(QChar(name)).arg(time.Now());
        });
    }
    time.Advance(600);
    // At 600 all three are due at once. The last period of a began at 300, those of b and c at
    // 400, so a goes first; b stays ahead of c because it started before it.
    QCOMPARE(order, QStringLiteral("b200 c200 a300 b400 c400 a600 b600 c600 "));
    QCOMPARE(time.Now(), qint64(600));

    // a's next tick stops c and shortens b, which then counts from 900.
    order.clear();
    // A second handler on the same signal. Qt calls handlers in the order they were connected, so
    // a900 is written down before this one changes the other timers.
    connect(&a, &TTimer::Timer, this, [&] {
        c.SetEnabled(false);
        b.SetInterval(50);
    });
    // Runs from 600 to 1600. After a's tick at 900, b comes at 950 and 1000, and the tick c would
    // have had at 1000 is gone. Later ticks of a set b to 50 again, which is no change and so no
    // restart.
    time.Advance(1000);
    QCOMPARE(order.section(' ', 0, 4), QStringLiteral("b800 c800 a900 b950 b1000"));
    QVERIFY(!order.contains("c1000"));

    // Without a running timer no tick is left to come.
    a.SetEnabled(false);
    b.SetEnabled(false);
    QVERIFY(!time.AdvanceToNextTick());
    // With nothing to wait for, the clock stays where it was.
    QCOMPARE(time.Now(), qint64(1600));
}

// An interval of 0 means no ticks here, unlike a QTimer, which with 0 fires on each pass of the
// event loop.
void ComponentsTest::timerIntervalZeroNeverFires() {
    TTimer timer;
    timer.SetInterval(0);
    QSignalSpy ticks(&timer, &TTimer::Timer);
    // The wait returns false when its time runs out without a tick, which is the result wanted
    // here.
    QVERIFY(!ticks.wait(150));
    // The timer counts as enabled but isn't running, so it has no time remaining.
    QCOMPARE(timer.RemainingTime(), -1);
    timer.SetInterval(50);  // enabled all along: a real interval starts it
    QVERIFY(ticks.wait(500));
}

// Guarded wraps a handler in a callable that catches what the handler throws and passes it to the
// reporter. The handler is left at the throw, but the wrapper can be called again and reports
// again.
void ComponentsTest::guardedReportsAndStops() {
    int reached = 0;
    auto handler = TApplication::Guarded([&] {
        ++reached;
        throw std::runtime_error("图片 64 不存在");
        ++reached;  // never runs
    });
    handler();
    handler();
    // Two calls, each of which gets as far as the first increment and no further.
    QCOMPARE(reached, 2);
    QCOMPARE(FReports, QStringList({"Zumeko|图片 64 不存在", "Zumeko|图片 64 不存在"}));

    FReports.clear();
    // A thrown int has no message to show. It must still be caught and reported once; only the
    // caption is fixed by the test, not the text after it.
    TApplication::Guarded([] { throw 42; })();
    QCOMPARE(FReports.size(), 1);
    QVERIFY(FReports[0].startsWith("Zumeko|"));
}

void ComponentsTest::guardedPassesSignalArguments() {
    QPushButton button;
    bool seen = false;
    int calls = 0;
    // Checkable, so the click turns the button on and the signal carries true.
    button.setCheckable(true);
    QObject::connect(&button, &QAbstractButton::clicked,
                     TApplication::Guarded([&](bool checked) { seen = checked; }));
    // Handlers with and without parameters can both be wrapped: this one ignores the signal's
    // bool, the one before it receives it.
    QObject::connect(&button, &QAbstractButton::clicked, TApplication::Guarded([&] { ++calls; }));
    button.click();
    QVERIFY(seen);
    QCOMPARE(calls, 1);
}

// The client size is the fixed quantity. Adding, changing or removing the chrome moves the client
// area and resizes the window around it, but leaves the 456 by 395 pixels inside alone.
void ComponentsTest::formClientAndChrome() {
    TForm form;
    form.SetClientSize(456, 395);
    form.SetCaption("Zumeko  V2005 build 02.02");
    QCOMPARE(form.Client()->geometry(), QRect(0, 0, 456, 395));
    QCOMPARE(form.size(), QSize(456, 395));
    // Equal smallest and largest sizes keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *bar = new QLabel("skinned caption");
    // The width of 10 is a throwaway value: SetChrome stretches the bar to the client's width and
    // keeps only its height.
    bar->resize(10, 22);
    QWidget *client = form.Client();
    form.SetChrome(bar, QMargins(4, 3, 5, 6));
    // Qt hides a window whose flags change, so a form that was on screen has to be shown again
    // after it becomes frameless.
    QVERIFY(form.isVisible());
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.Client(), client);
    // The form becomes the bar's parent and with that its owner, so the test doesn't delete it.
    QCOMPARE(bar->parentWidget(), &form);
    QCOMPARE(bar->geometry(), QRect(4, 3, 456, 22));
    // The client area starts below the top margin and the bar, at 3 + 22 = 25.
    QCOMPARE(client->geometry(), QRect(4, 25, 456, 395));
    QCOMPARE(form.size(), QSize(4 + 456 + 5, 3 + 22 + 395 + 6));

    // Nothing is called on the form here: it has to notice the bar's new height by itself and move
    // the client down to 3 + 30 = 33.
    bar->resize(456, 30);  // the skin changes its title bar's height
    QCOMPARE(client->geometry(), QRect(4, 33, 456, 395));

    // Taking the chrome away hides the bar but doesn't delete it, and the window goes back to its
    // plain frame and size.
    form.SetChrome(nullptr, {});
    QVERIFY(!(form.windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(bar->isHidden());
    QCOMPARE(client->geometry(), QRect(0, 0, 456, 395));
    QCOMPARE(form.size(), QSize(456, 395));
}

// Esc presses the first cancel button, in creation order, that could take
// the focus: hidden, disabled and non-cancel buttons are passed over.
void ComponentsTest::formCancelButton_data() {
    QTest::addColumn<bool>("firstHidden");
    QTest::addColumn<bool>("firstDisabled");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("first cancel button") << false << false << Qt::KeyboardModifiers() << "first";
    QTest::newRow("first hidden") << true << false << Qt::KeyboardModifiers() << "second";
    QTest::newRow("first disabled") << false << true << Qt::KeyboardModifiers() << "second";
    QTest::newRow("shift+esc does nothing")
        << false << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << "";
    QTest::newRow("ctrl+esc does nothing")
        << false << false << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

// The one variable records the last button clicked. A wrong press, even of the plain button, shows
// up as the wrong name.
void ComponentsTest::formCancelButton() {
    QFETCH(bool, firstHidden);
    QFETCH(bool, firstDisabled);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);
    TForm form;
    form.SetClientSize(300, 100);
    auto *plain = new TBitBtn(form.Client());
    auto *holder = new QWidget(form.Client());
    // Sits inside a holder while the second is a direct child of the client, so the search has to
    // go through nested widgets and still keep creation order.
    auto *first = new TBitBtn(holder);
    auto *second = new TBitBtn(form.Client());
    auto *edit = new QLineEdit(form.Client());
    first->SetCancel(true);
    second->SetCancel(true);
    // Hides the holder and not the button. The button isn't hidden in its own right, yet it can't
    // be seen and has to be passed over.
    holder->setVisible(!firstHidden);
    first->setEnabled(!firstDisabled);
    QString got;
    QObject::connect(plain, &QAbstractButton::clicked, [&] { got = "plain"; });
    QObject::connect(first, &QAbstractButton::clicked, [&] { got = "first"; });
    QObject::connect(second, &QAbstractButton::clicked, [&] { got = "second"; });
    form.show();
    // Focus and keys go to the active window, so the test waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    // The key goes to the line edit, so the form has to answer Esc while another control has the
    // focus.
    QTest::keyClick(edit, Qt::Key_Escape, modifiers);
    QCOMPARE(got, pressed);
}

// Esc with no cancel button to press closes only a window that asks for it.
void ComponentsTest::formEscapeCloses_data() {
    QTest::addColumn<bool>("escapeCloses");
    QTest::addColumn<bool>("cancelButton");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("closes") << true << false << true << false;
    QTest::newRow("left open by default") << false << false << false << false;
    // Both are possible here, and the button wins: it is pressed and the window stays open.
    QTest::newRow("a cancel button comes first") << true << true << false << true;
}

void ComponentsTest::formEscapeCloses() {
    QFETCH(bool, escapeCloses);
    QFETCH(bool, cancelButton);
    QFETCH(bool, closed);
    QFETCH(bool, pressed);
    TForm form;
    form.SetClientSize(200, 80);
    form.SetEscapeCloses(escapeCloses);
    // The button exists in each row; only its cancel mark differs. In the rows that don't set it,
    // Esc must leave the button alone.
    auto *button = new TBitBtn(form.Client());
    button->SetCancel(cancelButton);
    bool clicked = false;
    QObject::connect(button, &QAbstractButton::clicked, [&] { clicked = true; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(form.isHidden(), closed);
    QCOMPARE(clicked, pressed);
}

// Screen readers must find the form as a window that carries its caption as its name.
void ComponentsTest::formIsAFrameToScreenReaders() {
    TForm form;
    form.SetCaption("Zumeko");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), QString("Zumeko"));
}

// A window centred over another stands with its middle on the other's, and
// stays on the screen when the other stands at its edge (the offscreen
// screen is 800 x 800).
void ComponentsTest::formCenterOver_data() {
    QTest::addColumn<QRect>("over");
    QTest::addColumn<bool>("centred");
    // The other window's middle is at x = 150 + 228 = 378, so a form 372 wide covers 192 to 563
    // and fits on the screen.
    QTest::newRow("in the middle") << QRect(150, 100, 456, 395) << true;
    QTest::newRow("moved") << QRect(300, 180, 456, 395) << true;
    // Centred, the form would start at 640 + 228 - 186 = 682 and run past the screen's 800 pixels.
    // It has to be pushed back and is then no longer centred.
    QTest::newRow("half off the right") << QRect(640, 100, 456, 395) << false;
    QTest::newRow("half off the top") << QRect(100, -300, 456, 395) << false;
}

void ComponentsTest::formCenterOver() {
    QFETCH(QRect, over);
    QFETCH(bool, centred);
    QWidget window;
    window.setGeometry(over);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TForm about;
    about.SetClientSize(372, 195);
    // The form's own centring on the desktop is switched off, so the place checked is the one
    // CenterOver chose.
    about.SetDesktopCenter(false);
    about.CenterOver(&window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QRect area = window.screen()->availableGeometry();
    QVERIFY2(area.contains(about.frameGeometry()),
             qPrintable(QString("%1,%2").arg(about.x()).arg(about.y())));
    const QPoint off = about.frameGeometry().center() - window.frameGeometry().center();
    // One pixel is allowed because QRect rounds its centre to a whole pixel. In the rows marked as
    // not centred the distance has to be larger than that.
    QCOMPARE(off.manhattanLength() <= 1, centred);
}

// AtDesktopCenter allows for small shifts: 6 pixels each way still count as centred, 60 more
// don't.
void ComponentsTest::formAtDesktopCenter() {
    TForm form;
    form.SetClientSize(456, 395);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.AtDesktopCenter());
    form.move(form.pos() + QPoint(6, -6));  // a skin's frame of another size
    QVERIFY(form.AtDesktopCenter());
    form.move(form.pos() + QPoint(60, 0));
    QVERIFY(!form.AtDesktopCenter());

    // Taller and wider than the screen: its title bar stays on it.
    TForm large;
    large.SetClientSize(900, 1000);
    large.show();
    QVERIFY(QTest::qWaitForWindowExposed(&large));
    const QRect area = large.screen()->availableGeometry();
    // The window is 900 by 1000 on a screen of 800 by 800. Centring alone would put its corner
    // above and left of the screen, out of reach.
    QCOMPARE(large.frameGeometry().topLeft(), area.topLeft());
}

void ComponentsTest::clampedIntoArea_data() {
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");  // its top-left corner
    // A screen's area less a panel along the top: x 100..899, y 50..649.
    const QRect area(100, 50, 800, 600);
    QTest::newRow("inside") << QRect(200, 100, 300, 200) << area << QPoint(200, 100);
    QTest::newRow("filling it") << area << area << area.topLeft();
    QTest::newRow("over the left edge") << QRect(60, 100, 300, 200) << area << QPoint(100, 100);
    // The rightmost place that fits is 100 + 800 - 300 = 600.
    QTest::newRow("over the right edge") << QRect(700, 100, 300, 200) << area << QPoint(600, 100);
    QTest::newRow("over the top edge") << QRect(200, 20, 300, 200) << area << QPoint(200, 50);
    // The lowest place that fits is 50 + 600 - 200 = 450.
    QTest::newRow("over the bottom edge") << QRect(200, 500, 300, 200) << area << QPoint(200, 450);
    QTest::newRow("over a corner") << QRect(850, 600, 300, 200) << area << QPoint(600, 450);
    QTest::newRow("wholly beyond it") << QRect(-900, -500, 300, 200) << area << QPoint(100, 50);
    // Too large: the top-left corner, where the title bar is, stays on it.
    QTest::newRow("wider, from the right")
        << QRect(500, 100, 1000, 200) << area << QPoint(100, 100);
    QTest::newRow("wider, from the left")
        << QRect(-300, 100, 1000, 200) << area << QPoint(100, 100);
    QTest::newRow("taller") << QRect(200, 300, 300, 700) << area << QPoint(200, 50);
    QTest::newRow("larger both ways") << QRect(300, 300, 1000, 700) << area << QPoint(100, 50);
    // An area may lie at negative coordinates. The limits are -1280 + 1280 - 300 = -300 across and
    // 1024 - 200 = 824 down.
    QTest::newRow("a screen left of the first")
        << QRect(-100, 900, 300, 200) << QRect(-1280, 0, 1280, 1024) << QPoint(-300, 824);
    // With an empty area there is nothing to fit into, so the rectangle stays as it is.
    QTest::newRow("no area") << QRect(-100, 900, 300, 200) << QRect() << QPoint(-100, 900);
}

// ClampedInto only moves a rectangle: the size has to come back unchanged even where it is larger
// than the area.
void ComponentsTest::clampedIntoArea() {
    QFETCH(QRect, rect);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    const QRect clamped = ClampedInto(rect, area);
    QCOMPARE(clamped.topLeft(), expected);
    QCOMPARE(clamped.size(), rect.size());
}

namespace {

// The case needs a second screen: the run of its own gives one.
bool HasTwoScreens() {
    return QGuiApplication::screens().size() >= 2;
}

constexpr const char *kTwoScreensRun =
    "needs two screens; test_components_on_two_screens runs this case on them";

}  // namespace

void ComponentsTest::screenOfAWidget_data() {
    QTest::addColumn<int>("owner");   // the owner window's screen; -1: no owner
    QTest::addColumn<int>("own");     // the screen the window is moved onto; -1: none
    QTest::addColumn<bool>("made");   // whether its native window exists
    QTest::addColumn<bool>("child");  // asked of a control inside it
    // The index of the screen that ScreenOf must name for the widget asked about.
    QTest::addColumn<int>("expected");
    QTest::newRow("made on the second") << -1 << 1 << true << false << 1;
    QTest::newRow("a control in a window there") << -1 << 1 << true << true << 1;
    // Once the window exists, the screen it is on counts for more than its owner's.
    QTest::newRow("made there, its owner on the first") << 0 << 1 << true << false << 1;
    // Without a native window or a move of its own, the widget goes by its owner's screen.
    QTest::newRow("not made yet, over its owner there") << 1 << -1 << false << false << 1;
    QTest::newRow("a control in it") << 1 << -1 << false << true << 1;
    // Here the place the window was moved to decides, although no native window has been made.
    QTest::newRow("not made yet, moved there") << -1 << 1 << false << false << 1;
    QTest::newRow("not made yet, nothing to go by") << -1 << -1 << false << false << 0;
}

void ComponentsTest::screenOfAWidget() {
    if (!HasTwoScreens()) {
        QSKIP(kTwoScreensRun);
    }
    QFETCH(int, owner);
    QFETCH(int, own);
    QFETCH(bool, made);
    QFETCH(bool, child);
    QFETCH(int, expected);
    const QList<QScreen *> screens = QGuiApplication::screens();
    // The rows use 0 for the primary screen, which is right only if that one stands first in the
    // list.
    QCOMPARE(QGuiApplication::primaryScreen(), screens[0]);
    // The window system puts a window on the screen its place is on.
    const auto onto = [&screens](QWidget *w, int screen) {
        w->move(screens[screen]->availableGeometry().topLeft() + QPoint(100, 100));
    };
    QWidget ownerWindow;
    if (owner >= 0) {
        onto(&ownerWindow, owner);
        // winId makes the native window without showing it. Only then does the widget have a
        // window handle that knows its screen.
        ownerWindow.winId();
        QCOMPARE(ownerWindow.windowHandle()->screen(), screens[owner]);
    }
    // Qt::Window keeps it a window of its own even with a parent; the parent is then just its
    // owner.
    auto *window = new QWidget(owner >= 0 ? &ownerWindow : nullptr, Qt::Window);
    // With an owner, the owner deletes the window. Without one this pointer does, and in the other
    // case it stays null so that the window isn't deleted twice.
    const std::unique_ptr<QWidget> unowned(owner >= 0 ? nullptr : window);
    auto *control = new QWidget(window);
    if (own >= 0) {
        onto(window, own);
    }
    if (made) {
        window->winId();
    }
    // Checks the row's own premise: any earlier call that quietly made the native window would
    // turn a "not made yet" row into a different case.
    QCOMPARE(window->windowHandle() != nullptr, made);
    const QWidget *asked = child ? control : window;
    QCOMPARE(ScreenOf(asked), screens[expected]);
    QCOMPARE(AvailableArea(asked), screens[expected]->availableGeometry());
    // Without a widget: the primary screen.
    QCOMPARE(ScreenOf(nullptr), screens[0]);
}

// A window centred on the desktop is centred on the screen it opens on, not
// on the first one.
void ComponentsTest::formCentresOnItsOwnScreen() {
    if (!HasTwoScreens()) {
        QSKIP(kTwoScreensRun);
    }
    QScreen *second = QGuiApplication::screens()[1];
    TForm form;
    form.SetClientSize(456, 395);
    // The move before the first show only picks the screen. The exact place is replaced when the
    // form centres itself there.
    form.move(second->availableGeometry().topLeft() + QPoint(100, 100));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.screen(), second);
    const QPoint off = form.frameGeometry().center() - second->availableGeometry().center();
    // Two pixels in all are allowed for rounding the two centres.
    QVERIFY2(off.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2 from the centre").arg(off.x()).arg(off.y())));
    QVERIFY(form.AtDesktopCenter());
}

void ComponentsTest::flatPanelFrameAndTransparency() {
    QWidget parent;
    parent.resize(60, 40);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(10, 120, 30));
    parent.setPalette(pal);
    // The parent paints its own colour, so a panel that leaves its inside unpainted shows that
    // colour in the picture taken below.
    parent.setAutoFillBackground(true);
    auto *panel = new TFlatPanel(&parent);
    panel->setGeometry(5, 5, 50, 30);
    QCOMPARE(panel->ColorHighLight(), QColor(160, 150, 131));
    QCOMPARE(panel->ColorShadow(), QColor(160, 150, 131));
    panel->SetColorHighLight(QColor(240, 202, 166));
    panel->SetColorShadow(QColor(0, 0, 255));
    // Taken of the parent, so the points are in its coordinates. The panel covers 5 to 5 + 50 - 1
    // = 54 across and 5 to 5 + 30 - 1 = 34 down.
    const QImage shot = parent.grab().toImage();
    QCOMPARE(shot.pixelColor(5 + 10, 5), QColor(240, 202, 166));     // top
    QCOMPARE(shot.pixelColor(5, 5 + 10), QColor(240, 202, 166));     // left
    QCOMPARE(shot.pixelColor(54, 5 + 10), QColor(0, 0, 255));        // right
    QCOMPARE(shot.pixelColor(5 + 10, 34), QColor(0, 0, 255));        // bottom
    QCOMPARE(shot.pixelColor(5 + 25, 5 + 15), QColor(10, 120, 30));  // inside: the parent's
}

void ComponentsTest::imageSizing_data() {
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");
    // The picture is 71 by 96 and the control starts at 73 by 97, so the point (72, 96) lies just
    // outside the picture at its own size. Red there means stretched and blue means the parent
    // shows through.
    QTest::addColumn<QColor>("farCorner");  // pixel at (72, 96) of the control
    // Both properties are on, and auto size wins: the control shrinks to the picture. The invalid
    // colour tells the test to skip the corner, which now lies outside the control.
    QTest::newRow("auto size takes the picture's size")
        << true << true << QSize(71, 96) << QColor();
    QTest::newRow("stretch fills the control") << false << true << QSize(73, 97) << QColor(Qt::red);
    QTest::newRow("neither draws at its own size")
        << false << false << QSize(73, 97) << QColor(Qt::blue);
}

void ComponentsTest::imageSizing() {
    QFETCH(bool, autoSize);
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    QFETCH(QColor, farCorner);
    QWidget parent;
    parent.resize(100, 120);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    auto *image = new TImage(&parent);
    image->setGeometry(0, 0, 73, 97);
    // Set before there is a picture, so the control has to take the new size when the picture
    // arrives.
    image->SetAutoSize(autoSize);
    image->SetStretch(stretch);
    QImage picture(71, 96, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QSignalSpy changed(image, &TImage::PictureChanged);
    image->SetPicture(picture);
    // One change of picture is announced once, even when the control also changes its size for it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(image->size(), size);
    QCOMPARE(image->Picture().size(), QSize(71, 96));
    if (farCorner.isValid()) {
        QCOMPARE(parent.grab().toImage().pixelColor(72, 96), farCorner);
    }
    image->setAccessibleName("第一张牌：牌背");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(image);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), QString("第一张牌：牌背"));
}

// However a picture is stored, the control shows it as a painter draws it
// over what lies behind: translucent pixels blended, smoothed when scaled.
void ComponentsTest::imageDrawsThePictureAsGiven_data() {
    QTest::addColumn<int>("format");  // a QImage::Format
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");  // the control's
    const QSize own(71, 96);
    QTest::newRow("plain ARGB, translucent") << int(QImage::Format_ARGB32) << false << own;
    QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << false << own;
    QTest::newRow("opaque RGB") << int(QImage::Format_RGB32) << false << own;
    QTest::newRow("indexed, as a DIB's palette") << int(QImage::Format_Indexed8) << false << own;
    QTest::newRow("stretched to its own size") << int(QImage::Format_ARGB32) << true << own;
    QTest::newRow("stretched larger") << int(QImage::Format_ARGB32) << true << QSize(107, 150);
    QTest::newRow("stretched smaller") << int(QImage::Format_Indexed8) << true << QSize(50, 64);
}

// Paints the same picture twice, once through the control and once with a plain painter over the
// same background, and expects every pixel to agree.
void ComponentsTest::imageDrawsThePictureAsGiven() {
    QFETCH(int, format);
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    // Stripes of every alpha over a colour ramp, so blending and smoothing both show.
    QImage argb(71, 96, QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            // The factors keep the channels in range: red reaches 70 * 3 = 210 and green 95 * 2 =
            // 190. The alpha wraps at 256, so neighbouring pixels differ strongly.
            argb.setPixel(x, y, qRgba(x * 3, y * 2, (x + y) % 2 ? 255 : 0, (x * 7 + y * 13) % 256));
        }
    }
    QImage picture = argb.convertToFormat(QImage::Format(format));
    // The conversion picks its own colours, so the table is replaced by a known one. The first 16
    // entries run from clear to nearly opaque, entry 3 for instance having an alpha of 48, so an
    // indexed picture is blended too.
    if (picture.format() == QImage::Format_Indexed8) {
        QList<QRgb> colours;
        for (int i = 0; i < 256; ++i) {
            colours << qRgba(i, 255 - i, i / 2, i < 16 ? i * 16 : 255);
        }
        picture.setColorTable(colours);
    }
    const QColor behind(20, 90, 200);
    QWidget parent;
    parent.resize(size);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, behind);
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    auto *image = new TImage(&parent);
    image->setGeometry(QRect(QPoint(0, 0), size));
    image->SetStretch(stretch);
    image->SetPicture(picture);
    // The control keeps the picture as it was given, in its own format and size, and scales only
    // when it paints.
    QCOMPARE(image->Picture(), picture);

    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(behind);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&expected);
        if (stretch) {
            // Smoothing is on only when the size really changes. A picture stretched to its own
            // size must come out pixel for pixel.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, size != picture.size());
            painter.drawImage(QRect(QPoint(0, 0), size), picture);
        } else {
            painter.drawImage(QPoint(0, 0), picture);
        }
    }
    // QImage treats images of different formats as unequal, so the grabbed one is brought to the
    // format of the expected one.
    QCOMPARE(parent.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected);
}

// Click stands for a choice by the user. Setting the index from code moves the mark without it,
// and so does a click on the item already chosen.
void ComponentsTest::radioGroupClicksOnlyOnUserChange() {
    TRadioGroup group;
    group.setObjectName("RadioGroup2");
    group.resize(177, 33);
    group.SetColumns(3);
    group.SetItems({"慢", "中", "快"});
    QSignalSpy clicks(&group, &TRadioGroup::Click);
    group.SetItemIndex(1);
    QCOMPARE(group.ItemIndex(), 1);
    QVERIFY(group.Button(1)->isChecked());
    QCOMPARE(clicks.count(), 0);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // Three items side by side, left to right.
    QVERIFY(group.Button(0)->x() < group.Button(1)->x());
    QVERIFY(group.Button(1)->x() < group.Button(2)->x());
    QCOMPARE(group.Button(0)->y(), group.Button(2)->y());

    // Aims at the left end of the button, halfway down, where the round mark is drawn.
    QTest::mouseClick(group.Button(2), Qt::LeftButton, {},
                      QPoint(6, group.Button(2)->height() / 2));
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(group.Button(2), Qt::LeftButton, {},
                      QPoint(6, group.Button(2)->height() / 2));
    QCOMPARE(clicks.count(), 1);  // the item already chosen: no change, no click
    group.SetItemIndex(0);
    QCOMPARE(clicks.count(), 1);
}

namespace {

// A notice with short times, so a test sees all of its life in a second.
struct FastNotice {
    // With these times the whole life of a notice is 80 + 300 + 80 = 460 ms.
    FastNotice() {
        notice.SetAnimateTime(80);
        notice.SetStayTime(300);
        notice.SetPositionX(200);
        notice.SetPositionY(200);
    }
    TsuiMSNPopForm notice;
};

}  // namespace

// The one look at the real clock: a notice left alone comes, stays and goes
// by itself. The times of each step are the clocked tests' business.
void ComponentsTest::noticeSlidesStaysAndLeaves() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
    // A notice is 220 by 132 pixels unless told otherwise, and FullGeometry gives its full place
    // before it has been shown.
    QCOMPARE(notice.FullGeometry(), QRect(200, 200, 220, 132));

    QList<TPopState> states;
    QElapsedTimer clock;
    QList<qint64> at;
    // Notes each state together with the moment it was reached, so both the order and the lengths
    // can be checked at the end.
    connect(&notice, &TsuiMSNPopForm::StateChanged, this, [&](TPopState s) {
        states << s;
        at << clock.elapsed();
    });
    clock.start();
    notice.SetTitle("你真行！！");
    notice.SetMessageText("正确，恭喜你！");
    notice.ShowPop();
    // ShowPop changes the state before it returns, without waiting for the event loop.
    QCOMPARE(notice.State(), TPopState::SlidingIn);
    QVERIFY(notice.isVisible());
    QVERIFY(notice.height() < notice.FullGeometry().height());  // not at once
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::Hidden, 5000);
    QVERIFY(notice.isHidden());
    QCOMPARE(states, QList<TPopState>({TPopState::SlidingIn, TPopState::Staying,
                                       TPopState::SlidingOut, TPopState::Hidden}));
    // No step is skipped or cut short (Qt's coarse timers may fire up to 5 %
    // early; late is fine).
    QVERIFY2(at[1] >= 70, qPrintable(QString::number(at[1])));
    QVERIFY2(at[2] - at[1] >= 270, qPrintable(QString::number(at[2] - at[1])));
    // The full life is 460 ms in theory. Starting from the moment before ShowPop, 440 leaves room
    // for timers that fire slightly early.
    QVERIFY2(at[3] >= 440, qPrintable(QString::number(at[3])));
}

namespace {

// One moment of a notice's life: at `at` ms on its clock, something happens
// to it, and then it is in `state`.
enum class Happens { Nothing, Show, MouseEnters, MouseLeaves };
// The event is carried out at the given time, then the notice looks at its clock, and only then is
// the state compared.
struct NoticeStep {
    qint64 at;
    Happens happens;
    TPopState state;
};
using NoticeSteps = QList<NoticeStep>;

// A notice with the real component's times (400 ms slides, 2000 ms stay) on
// a clock the test moves.
struct ClockedNotice {
    // The clock reads the member of this very object, so a ClockedNotice must stay where it was
    // made: a copied clock would go on reading the old one.
    ClockedNotice() {
        notice.SetClock([this] { return now; });
        notice.SetAnimateTime(400);
        notice.SetStayTime(2000);
    }
    // Sets the time and has the notice look at it, as its own timer would. Times may be skipped,
    // since the notice works from the clock and not from the number of ticks.
    void At(qint64 ms) {
        now = ms;
        notice.Tick();
    }
    // Stands before the notice so that it is set first and destroyed last; the notice's clock
    // reads it.
    qint64 now = 0;
    TsuiMSNPopForm notice;
};

}  // namespace

// Lets the list be stored in a test data column. The macro has to stand at global scope, which is
// why the unnamed namespace is closed before it.
Q_DECLARE_METATYPE(NoticeSteps)

void ComponentsTest::noticeFollowsItsClock_data() {
    using H = Happens;
    using S = TPopState;
    QTest::addColumn<NoticeSteps>("steps");
    // The steps come in pairs around each limit: 399 and 400 for the slide in, 2399 and 2400 for
    // the stay, 2799 and 2800 for the slide out.
    QTest::newRow("left alone") << NoticeSteps{
        {0, H::Show, S::SlidingIn},        {399, H::Nothing, S::SlidingIn},
        {400, H::Nothing, S::Staying},     {2399, H::Nothing, S::Staying},
        {2400, H::Nothing, S::SlidingOut}, {2799, H::Nothing, S::SlidingOut},
        {2800, H::Nothing, S::Hidden}};
    // Nobody looks between 0 and 2000. The stay is still counted from 400, when the slide was due
    // to end, and so is over at 2400 and not at 4000.
    QTest::newRow("a late look at the clock") << NoticeSteps{{0, H::Show, S::SlidingIn},
                                                             {2000, H::Nothing, S::Staying},
                                                             {2400, H::Nothing, S::SlidingOut}};
    // While the mouse is on it the notice stays without limit. Leaving at 61000 gives it a full
    // new stay to 63000, and the slide out ends at 63400.
    QTest::newRow("the mouse keeps it")
        << NoticeSteps{{0, H::Show, S::SlidingIn},      {1000, H::MouseEnters, S::Staying},
                       {60000, H::Nothing, S::Staying}, {61000, H::MouseLeaves, S::Staying},
                       {62999, H::Nothing, S::Staying}, {63000, H::Nothing, S::SlidingOut},
                       {63400, H::Nothing, S::Hidden}};
    // A stay counted from the mouse leaving would end at 300 + 2000 = 2300, before the first one
    // does. The visit must not shorten it, so 2400 holds.
    QTest::newRow("a short visit keeps the first stay")
        << NoticeSteps{{0, H::Show, S::SlidingIn},
                       {100, H::MouseEnters, S::SlidingIn},
                       {300, H::MouseLeaves, S::SlidingIn},
                       {2399, H::Nothing, S::Staying},
                       {2400, H::Nothing, S::SlidingOut}};
    // The mouse leaves 100 ms before the first stay would end. The new stay then counts in full:
    // 2300 + 2000 = 4300.
    QTest::newRow("leaving late in the stay") << NoticeSteps{{0, H::Show, S::SlidingIn},
                                                             {2000, H::MouseEnters, S::Staying},
                                                             {2300, H::MouseLeaves, S::Staying},
                                                             {4299, H::Nothing, S::Staying},
                                                             {4300, H::Nothing, S::SlidingOut}};
    // At 2600 the notice is halfway out, so it needs only the other half of the slide, 200 ms, to
    // be fully back at 2800.
    QTest::newRow("caught on its way out")
        << NoticeSteps{{0, H::Show, S::SlidingIn},           {2400, H::Nothing, S::SlidingOut},
                       {2600, H::MouseEnters, S::SlidingIn}, {2800, H::Nothing, S::Staying},
                       {9000, H::MouseLeaves, S::Staying},   {11000, H::Nothing, S::SlidingOut}};
    // Showing a notice that is already coming or staying does not restart or lengthen it: both
    // later calls leave the end at 2400.
    QTest::newRow("new notices keep the first stay")
        << NoticeSteps{{0, H::Show, S::SlidingIn},
                       {200, H::Show, S::SlidingIn},
                       {400, H::Nothing, S::Staying},
                       {1500, H::Show, S::Staying},
                       {2400, H::Nothing, S::SlidingOut}};
    // It turns round halfway and is back at 2800. Having been on its way out, it gets a whole new
    // stay: 2800 + 2000 = 4800.
    QTest::newRow("a new notice as it leaves stays afresh")
        << NoticeSteps{{0, H::Show, S::SlidingIn},     {2400, H::Nothing, S::SlidingOut},
                       {2600, H::Show, S::SlidingIn},  {2800, H::Nothing, S::Staying},
                       {4799, H::Nothing, S::Staying}, {4800, H::Nothing, S::SlidingOut}};
    // One look at 2800 is enough to take it from its first slide to hidden. The next showing
    // starts from nothing: 5000 + 400, then 2000 more.
    QTest::newRow("shown again once gone") << NoticeSteps{{0, H::Show, S::SlidingIn},
                                                          {2800, H::Nothing, S::Hidden},
                                                          {5000, H::Show, S::SlidingIn},
                                                          {5400, H::Nothing, S::Staying},
                                                          {7400, H::Nothing, S::SlidingOut}};
}

void ComponentsTest::noticeFollowsItsClock() {
    QFETCH(NoticeSteps, steps);
    ClockedNotice clocked;
    TsuiMSNPopForm &notice = clocked.notice;
    QList<TPopState> changes;
    connect(&notice, &TsuiMSNPopForm::StateChanged, this, [&](TPopState s) { changes << s; });
    for (const NoticeStep &step : steps) {
        // The clock is set before the event, because showing and hovering read the time at which
        // they happen.
        clocked.now = step.at;
        switch (step.happens) {
            case Happens::Nothing:
                break;
            case Happens::Show:
                notice.ShowPop();
                break;
            case Happens::MouseEnters:
                Hover(&notice, true);
                break;
            case Happens::MouseLeaves:
                Hover(&notice, false);
                break;
        }
        // Looks at the clock after the event, at the same moment, so the state compared is the
        // settled one.
        clocked.At(step.at);
        QVERIFY2(notice.State() == step.state,
                 qPrintable(QString("at %1 ms: %2").arg(step.at).arg(int(notice.State()))));
        QCOMPARE(notice.isVisible(), step.state != TPopState::Hidden);
        // A staying notice has its full size in its final place, whichever way it got there.
        if (step.state == TPopState::Staying) {
            QCOMPARE(notice.geometry(), notice.FullGeometry());
        }
    }
    // Every change is announced, one at a time.
    for (int i = 1; i < changes.size(); ++i) {
        QVERIFY(changes[i] != changes[i - 1]);
    }
}

// Follows the height through a whole life. The slide changes the top edge only, so bottom and left
// have to match the full notice at each step.
void ComponentsTest::noticeSlidesFromItsBottomEdge() {
    ClockedNotice clocked;
    TsuiMSNPopForm &notice = clocked.notice;
    notice.SetPositionX(100);
    notice.SetPositionY(150);
    notice.ShowPop();
    const QRect full = notice.FullGeometry();
    QCOMPARE(full, QRect(100, 150, 220, 132));
    // The bottom edge stays where the full notice ends; the top rises as it
    // comes and sinks as it goes.
    const QList<std::pair<qint64, int>> heights = {{0, 1},      {200, 66},  {399, 131}, {400, 132},
                                                   {2400, 132}, {2600, 66}, {2799, 1}};
    // Halfway through a slide the height is 132 * 200 / 400 = 66. At time 0 it is 1 and not 0, as
    // the window is already visible. A difference of one pixel is left for rounding.
    for (const auto &[at, height] : heights) {
        clocked.At(at);
        QVERIFY2(std::abs(notice.height() - height) <= 1,
                 qPrintable(QString("at %1 ms: %2").arg(at).arg(notice.height())));
        QCOMPARE(notice.geometry().bottom(), full.bottom());
        QCOMPARE(notice.geometry().left(), full.left());
    }
    clocked.At(2800);
    QVERIFY(notice.isHidden());
}

namespace {

// A window of the main window's size with something to keep clear: a band
// across its top, where the cards would be.
struct AnchorWindow {
    // Shown at once, because the places tested here depend on where the window stands on the
    // screen.
    explicit AnchorWindow(QPoint at) {
        window.setGeometry(QRect(at, QSize(456, 395)));
        window.show();
    }
    QWidget window;
    // In the window's own coordinates; tests have to map it to the screen before comparing it with
    // a notice.
    QRect band{8, 8, 440, 130};
};

}  // namespace

// Where the notice goes on the offscreen platform's 800 x 800 screen.
void ComponentsTest::noticePlacement_data() {
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QPoint>("fixed");
    QTest::addColumn<bool>("useFixed");
    QTest::addColumn<QString>("spot");  // what to expect: fixed, inside, right, left, above
    // From x = 20 the notice ends at 239, well left of the window at 340.
    QTest::newRow("fixed spot clear of the band")
        << QPoint(340, 150) << QPoint(20, 200) << true << "fixed";
    // Starting at (200, 200) the notice would cover part of the band, which runs from (158, 158)
    // to (597, 287). The window's lower right corner is clear of it.
    QTest::newRow("fixed spot over the band")
        << QPoint(150, 150) << QPoint(200, 200) << true << "inside";
    QTest::newRow("fixed spot not allowed")
        << QPoint(340, 150) << QPoint(20, 200) << false << "inside";
    // The notice would end at 700 + 220 = 920, beyond the 800 pixels of the screen, so being
    // allowed isn't enough.
    QTest::newRow("fixed spot off the screen")
        << QPoint(100, 100) << QPoint(700, 500) << true << "inside";
    // The window's right edge lies past the screen, which rules out its inner corner and the space
    // to its right.
    QTest::newRow("window half off the right")
        << QPoint(600, 100) << QPoint(200, 200) << false << "left";
    // The window reaches down to 600 + 395 = 995, below the screen, so its lower corner can't hold
    // the notice. It goes above the frame, in line with its right side.
    QTest::newRow("window half off the bottom")
        << QPoint(100, 600) << QPoint(200, 200) << false << "above";
    // Only the window's lower right part is on the screen. In its corner the notice would begin at
    // 147 - 219 = -72, so it goes to the right of the frame instead.
    QTest::newRow("window mostly off the screen")
        << QPoint(-300, -200) << QPoint(200, 200) << false << "right";
    // Nowhere is clear: it still stays wholly on the screen.
    QTest::newRow("everything kept clear")
        << QPoint(600, 600) << QPoint(200, 200) << true << "nowhere";
}

// Asks for the full place without showing the notice. Whatever spot is chosen, it must keep its
// size, lie wholly on the screen and touch the band only when there is no clear place at all.
void ComponentsTest::noticePlacement() {
    QFETCH(QPoint, window);
    QFETCH(QPoint, fixed);
    QFETCH(bool, useFixed);
    QFETCH(QString, spot);
    AnchorWindow anchor(window);
    QVERIFY(QTest::qWaitForWindowExposed(&anchor.window));
    if (spot == "nowhere") {
        // Covers far more than the screen, so no spot can avoid it.
        anchor.band = QRect(-2000, -2000, 5000, 5000);
    }
    // The window is the notice's parent. Being declared after the window, the notice is destroyed
    // first and detaches itself; the other way round the window would try to delete an object on
    // the stack.
    TsuiMSNPopForm notice(&anchor.window);
    notice.SetPositionX(fixed.x());
    notice.SetPositionY(fixed.y());
    // The band and the permission for the fixed spot are passed as functions, so they can be asked
    // for whenever the place is worked out. They refer to local variables, which therefore have to
    // outlive the notice.
    notice.SetAnchor(
        &anchor.window, [&] { return QList<QRect>{anchor.band}; }, [&] { return useFixed; });
    const QRect got = notice.FullGeometry();
    const QRect area = anchor.window.screen()->availableGeometry();
    // The band is known in window coordinates and the notice's place in screen coordinates, so the
    // band is mapped before the two are compared.
    const QRect band(anchor.window.mapToGlobal(anchor.band.topLeft()), anchor.band.size());
    const QRect inner(anchor.window.mapToGlobal(QPoint(0, 0)), anchor.window.size());
    const QRect frame = anchor.window.frameGeometry();
    const QString where = QString("%1,%2").arg(got.x()).arg(got.y());
    QCOMPARE(got.size(), QSize(220, 132));
    QVERIFY2(area.contains(got), qPrintable(where));
    if (spot == "fixed") {
        QCOMPARE(got.topLeft(), fixed);
    } else if (spot == "inside") {
        // In the window's bottom-right corner.
        QCOMPARE(got.bottomRight(), inner.bottomRight() - QPoint(8, 8));
    } else if (spot == "right") {
        // QRect's right edge is the last pixel inside, so 9 further on leaves a gap of 8 pixels.
        QCOMPARE(got.left(), frame.right() + 9);
    } else if (spot == "left") {
        QCOMPARE(got.right(), frame.left() - 9);
        QCOMPARE(got.bottom(), frame.bottom());
    } else if (spot == "above") {
        QCOMPARE(got.bottom(), frame.top() - 9);
        QCOMPARE(got.right(), frame.right());
    }
    QCOMPARE(got.intersects(band), spot == "nowhere");
}

void ComponentsTest::noticeMovesWithItsWindow() {
    AnchorWindow anchor(QPoint(100, 80));
    QVERIFY(QTest::qWaitForWindowExposed(&anchor.window));
    ClockedNotice clocked;
    TsuiMSNPopForm &notice = clocked.notice;
    // Without the third argument, which says whether the fixed spot may be used, the notice is
    // still placed by its window and the band.
    notice.SetAnchor(&anchor.window, [&] { return QList<QRect>{anchor.band}; });
    notice.ShowPop();
    clocked.At(400);
    const QPoint offset = notice.pos() - anchor.window.pos();
    // The new place keeps the window wholly on the screen, from (220, 140) to about (676, 535).
    // The notice can keep its spot, and only the common shift shows.
    anchor.window.move(anchor.window.pos() + QPoint(120, 60));
    // The move reaches the notice through events, so the check is repeated until it holds or time
    // runs out.
    QTRY_COMPARE(notice.pos() - anchor.window.pos(), offset);
    QCOMPARE(notice.geometry(), notice.FullGeometry());
    // Mid-slide it keeps its bottom edge on the moved spot.
    clocked.At(2600);
    // At 2600 the notice is halfway out and about 66 pixels high. Moving the window must shift it
    // without ending the slide or bringing it back to full height.
    anchor.window.move(anchor.window.pos() - QPoint(50, 40));
    QTRY_COMPARE(notice.geometry().bottom(), notice.FullGeometry().bottom());
    QVERIFY(notice.height() < 132);
}

void ComponentsTest::noticeWearsItsLook() {
    ClockedNotice clocked;
    TsuiMSNPopForm &notice = clocked.notice;
    // A dark blue for the title, so that the white checked for at the end can only come from the
    // look.
    notice.SetTitleFont(notice.TitleFont(), QColor(0, 0, 128));
    const auto pixel = [&](QPoint at) { return QColor(notice.grab().toImage().pixel(at)); };
    notice.ShowPop();
    clocked.At(400);
    // Without a skin: the plain look.
    const TsuiMSNPopForm::TPopLook plain = TsuiMSNPopForm::PlainLook();
    QCOMPARE(pixel(QPoint(0, 60)), plain.border);
    QCOMPARE(pixel(QPoint(110, 24)), plain.titleLine);

    TsuiMSNPopForm::TPopLook look;
    // Each gradient has the same colour at both ends, so any point of it can be compared exactly.
    look.titleBand = {{0, QColor(200, 0, 100)}, {1, QColor(200, 0, 100)}};
    look.body = {{0, QColor(250, 250, 240)}, {1, QColor(250, 250, 240)}};
    look.border = QColor(10, 10, 10);
    look.titleLine = QColor(0, 160, 0);
    look.titleText = QColor(255, 255, 255);
    look.messageText = QColor(20, 20, 20);
    look.closeGlyph = Qt::white;
    look.closeHotFace = Qt::black;
    look.closeHotGlyph = Qt::yellow;
    // Set while the notice is on the screen: the new colours have to show without another ShowPop.
    notice.SetLook(look);
    QCOMPARE(pixel(QPoint(0, 60)), look.border);
    QCOMPARE(pixel(QPoint(110, 24)), look.titleLine);
    QCOMPARE(pixel(QPoint(150, 5)), QColor(200, 0, 100));
    QCOMPARE(pixel(QPoint(5, 125)), QColor(250, 250, 240));
    // The title is drawn in the look's colour, not the font's.
    notice.SetTitle("标题");
    // The area of the title text, above the line at y = 24. Smoothed letters have few pure white
    // pixels, so any pixel above 200 in all three channels will do. The band behind has no green
    // at all and can't be mistaken for one.
    const QImage title = notice.grab(QRect(9, 2, 40, 20)).toImage();
    bool white = false;
    for (int y = 0; y < title.height() && !white; ++y) {
        for (int x = 0; x < title.width() && !white; ++x) {
            const QColor c = title.pixel(x, y);
            white = c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
    }
    QVERIFY(white);
}

// Two ways to dismiss a notice early. The close box works at once; a click on the rest of the
// notice does so only after SetClickHide.
void ComponentsTest::noticeCloseBoxAndClicks() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    notice.SetMessageText("数字至少有一个与扑克牌不符！");
    notice.ShowPop();
    QTRY_COMPARE(notice.State(), TPopState::Staying);
    // This click and the one on the close box must come within the 300 ms stay, or the notice
    // would start to leave by itself.
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(110, 80));
    QCOMPARE(notice.State(), TPopState::Staying);  // a click on the text does nothing
    QAbstractButton *close = notice.CloseBox();
    QVERIFY(close->isVisible());
    QVERIFY(close->geometry().right() < notice.width());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(notice.State(), TPopState::Hidden);  // at once, no slide
    QVERIFY(notice.isHidden());

    // The same click as before, now with the property on, hides the notice. It also shows that a
    // notice closed through its box can be shown again.
    notice.SetClickHide(true);
    notice.ShowPop();
    QTRY_COMPARE(notice.State(), TPopState::Staying);
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(110, 80));
    QCOMPARE(notice.State(), TPopState::Hidden);
}

// The title is read out as the name and the message as the description, with the role of a
// notification. The close box needs a name of its own, as it has only a drawn glyph.
void ComponentsTest::noticeAccessible() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    notice.SetTitle("查看答案");
    notice.SetMessageText("(((1+2)+3)*4)");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&notice);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), QString("查看答案"));
    QCOMPARE(face->text(QAccessible::Description), QString("(((1+2)+3)*4)"));
    QAccessibleInterface *close = QAccessible::queryAccessibleInterface(notice.CloseBox());
    QCOMPARE(close->role(), QAccessible::Button);
    QCOMPARE(close->text(QAccessible::Name), QString("关闭"));
}

namespace {

// Thin diagonal strokes: a picture scaled from another size differs from one
// drawn at the size at once.
constexpr char kStripes[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
    R"(<path d="M0 3 L13 16 M3 0 L16 13 M0 9 L7 16" stroke="#c03010" stroke-width="0.7"/>)"
    R"(<circle cx="11" cy="4" r="2.5" fill="#2060d0"/></svg>)";

// The reference the icons are compared with: the SVG drawn straight into a square of the wanted
// size, with smoothed edges and no scaling of pixels.
QImage Drawn(const QByteArray &svg, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// The pixels alone, whatever the pixel ratio.
QImage Pixels(const QPixmap &pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return image;
}

// Gives a null string when the file can't be written in full. The checks stay in the tests that
// call it, where a failure ends the test itself.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

}  // namespace

// Sizes between the usual ones, fractional pixel ratios and non-square boxes
// all get a picture drawn for their pixels, never one scaled from another size.
void ComponentsTest::svgIconRendersAtTheSizeAsked_data() {
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<qreal>("ratio");
    // The shorter side of the box times the ratio: 16 at 1.5 gives 24, and a box of 30 by 18 gives
    // 18.
    QTest::addColumn<int>("side");  // pixels of the picture expected
    QTest::newRow("16 at 1") << QSize(16, 16) << 1.0 << 16;
    QTest::newRow("16 at 2") << QSize(16, 16) << 2.0 << 32;
    QTest::newRow("16 at 1.5") << QSize(16, 16) << 1.5 << 24;
    QTest::newRow("20 at 1, between the usual sizes") << QSize(20, 20) << 1.0 << 20;
    QTest::newRow("a wide box gets a square") << QSize(30, 18) << 1.0 << 18;
    QTest::newRow("larger than any screen needs") << QSize(48, 48) << 3.0 << 144;
}

// Takes the same picture out of the icon in several ways, as a pixmap, through a copy and by
// painting, and holds each against the SVG drawn at that size.
void ComponentsTest::svgIconRendersAtTheSizeAsked() {
    QFETCH(QSize, logical);
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    // The folder and the file in it last until the end of the test, so the icon can still read the
    // file when it draws.
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("stripes.svg"), kStripes);
    QVERIFY(!path.isEmpty());
    const QIcon icon = SvgIcon(path);
    QVERIFY(!icon.isNull());
    const QImage expected = Drawn(kStripes, side);

    // The size asked for is in logical units, while the pixmap's size is in pixels, already
    // multiplied by the ratio.
    const QPixmap pixmap = icon.pixmap(logical, ratio);
    QCOMPARE(pixmap.size(), QSize(side, side));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(Pixels(pixmap), expected);
    // Asked again, or through a copy, the same picture comes back.
    QCOMPARE(Pixels(QIcon(icon).pixmap(logical, ratio)), expected);

    // Painted straight onto a device of that ratio.
    QImage canvas(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        // With a ratio set on the canvas the painter works in logical units, so the rectangle is
        // divided by it: 24 pixels at 1.5 are 16 units.
        icon.paint(&painter, QRect(QPoint(0, 0), QSize(side, side) / ratio));
    }
    canvas.setDevicePixelRatio(1);
    QCOMPARE(canvas, expected);

    // The disabled look is the style's, at the same size.
    const QPixmap disabled = icon.pixmap(logical, ratio, QIcon::Disabled);
    QCOMPARE(disabled.size(), QSize(side, side));
    QVERIFY(Pixels(disabled) != expected);
    // The style builds its disabled look from the palette in this option, so the application's
    // palette is filled in to compare like with like.
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    QCOMPARE(Pixels(disabled), Pixels(QApplication::style()->generatedIconPixmap(
                                   QIcon::Disabled, QPixmap::fromImage(expected), &option)));
}

void ComponentsTest::svgIconUnreadable_data() {
    QTest::addColumn<QByteArray>("contents");  // empty: no file at all
    QTest::newRow("no such file") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("hello, world\n");
    // Sixty bytes end inside the opening tag, before any shape.
    QTest::newRow("cut short") << QByteArray(kStripes).left(60);
}

// A picture that can't be read gives a null icon. A button refuses it through its result and is
// left with neither an icon nor a path.
void ComponentsTest::svgIconUnreadable() {
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString path = contents.isEmpty() ? dir.filePath(QStringLiteral("missing.svg"))
                                            : WriteFile(dir, QStringLiteral("bad.svg"), contents);
    QVERIFY(!path.isEmpty());
    QVERIFY(SvgIcon(path).isNull());
    TBitBtn button;
    QVERIFY(!button.SetGlyph(path));
    QVERIFY(button.icon().isNull());
    QVERIFY(button.GlyphPath().isEmpty());
}

// The program's pictures, registered as the windows do.
static void InitPictures() {
    // The macro can't be used inside a namespace, so this helper is a static function and not in
    // an unnamed namespace. Resources linked in from a static library need such a call before
    // their paths can be opened.
    Q_INIT_RESOURCE(glyphs);
    Q_INIT_RESOURCE(appearance);
    Q_INIT_RESOURCE(picture_renders);
}

// The button glyphs and the skin menu's pictures come with renders made at
// build time for the usual sides; drawn from those or from the SVG, every
// side looks exactly as the SVG drawn at that side.
void ComponentsTest::shippedPicturesDrawAsTheirSvg_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("made");  // a render made at build time serves it
    for (const char *name :
         {"glyphs/about", "glyphs/check", "glyphs/deal", "glyphs/fortune", "glyphs/peek",
          "glyphs/skin", "appearance/skin-antique", "appearance/skin-blue", "appearance/skin-metal",
          "appearance/skin-natural", "appearance/skin-novel", "appearance/skin-ocean"}) {
        const QString path = QStringLiteral(":/%1.svg").arg(QLatin1String(name));
        // Renders exist for the sides 16 and 32. The ratio of 1.5 asks for 24, which has none, so
        // that row has to be drawn from the SVG.
        QTest::addRow("%s at 1", name) << path << 1.0 << true;
        QTest::addRow("%s at 2", name) << path << 2.0 << true;
        QTest::addRow("%s at 1.5", name) << path << 1.5 << false;
    }
}

void ComponentsTest::shippedPicturesDrawAsTheirSvg() {
    QFETCH(QString, path);
    QFETCH(qreal, ratio);
    QFETCH(bool, made);
    InitPictures();
    const int side = qRound(16 * ratio);
    // Renders are stored under the picture's path with the side added. This check makes sure each
    // row takes the route it claims: a missing render would otherwise go unnoticed, as the SVG
    // gives the same pixels.
    QCOMPARE(QResource(QStringLiteral("%1.%2.argb").arg(path).arg(side)).isValid(), made);
    QFile svg(path);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QImage expected = Drawn(svg.readAll(), side);
    const QIcon icon = SvgIcon(path);
    QVERIFY(!icon.isNull());
    // Exact equality, so a render made at build time mustn't differ from the live drawing in a
    // single pixel.
    QCOMPARE(Pixels(icon.pixmap(QSize(16, 16), ratio)), expected);
    QCOMPARE(Pixels(QIcon(icon).pixmap(QSize(16, 16), ratio)), expected);
}

// Where Qt's SVG plugin cannot be found, a picture that came with renders made
// at build time still shows at any size: the nearest render, scaled.
void ComponentsTest::svgIconWithoutThePlugin() {
    InitPictures();
    const QString path = QStringLiteral(":/glyphs/deal.svg");
    const QStringList paths = QCoreApplication::libraryPaths();
    QTemporaryDir nowhere;
    // An empty folder as the only library path, so that Qt can't find any plugin it hasn't loaded
    // yet.
    QCoreApplication::setLibraryPaths({nowhere.path()});
    // An image in spite of this means the plugin is already in memory. The paths are put back
    // before the skip, which leaves the function at once.
    if (!RenderSvg(path, QSize(24, 24)).isNull()) {
        // A plugin once loaded stays: this case has a run of its own.
        QCoreApplication::setLibraryPaths(paths);
        QSKIP(
            "Qt's SVG plugin was loaded earlier in this run; "
            "test_components_without_svg_plugin runs this case alone");
    }
    const QPixmap drawn = SvgIcon(path).pixmap(QSize(16, 16), 1.5);
    // Put back before the first check, because a failing check returns at once and would leave the
    // empty path in place.
    QCoreApplication::setLibraryPaths(paths);

    // A render is bare pixels without a header, four bytes each: 16 * 16 * 4 = 1024. The side 24
    // lies as far from 32 as from 16, and the smaller one is expected.
    const QByteArray made = QResource(path + QStringLiteral(".16.argb")).uncompressedData();
    QCOMPARE(made.size(), 16 * 16 * 4);
    // The image only points at the bytes and doesn't copy them, so they must stay alive while it
    // is used. The copy taken below has pixels of its own.
    const QImage nearest(reinterpret_cast<const uchar *>(made.constData()), 16, 16, 16 * 4,
                         QImage::Format_ARGB32_Premultiplied);
    const QImage expected =
        Pixels(QPixmap::fromImage(nearest.copy())
                   .scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QCOMPARE(drawn.size(), QSize(24, 24));
    QCOMPARE(Pixels(drawn), expected);
    // Found again, the plugin draws the picture itself.
    QVERIFY(!RenderSvg(path, QSize(24, 24)).isNull());
}

int main(int argc, char **argv) {
    // Created before any test runs, since widgets, screens and styles need an application object.
    TApplication app(argc, argv);
    ComponentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_components.moc"
