// The form: its chrome hook, cancel buttons and Esc, its role, its placement
// over its owner, on the desktop and on its own screen, and the screen area a
// window is kept in.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/Form.h"
#include "components/ScreenArea.h"

// The cases show real windows and check geometry, focus and native handles, so they wait until a
// window is exposed or active before they look. The cases about a second screen skip themselves
// when there is only one.
class FormTest : public QObject {
    Q_OBJECT

private slots:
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
    void formKeepsItsNativeWindow_data();
    void formKeepsItsNativeWindow();
};

void FormTest::formClientAndChrome() {
    TForm form;
    form.SetClientSize(456, 395);
    form.SetCaption("Zumeko  V2005 build 02.02");
    QCOMPARE(form.Client()->geometry(), QRect(0, 0, 456, 395));
    QCOMPARE(form.size(), QSize(456, 395));
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Made without a parent: SetChrome puts it into the form, which then owns and deletes it.
    auto *bar = new QLabel("skinned caption");
    bar->resize(10, 22);
    QWidget *client = form.Client();
    form.SetChrome(bar, QMargins(4, 3, 5, 6));
    // Qt hides a window when its flags change, so SetChrome has to show it again after making it
    // frameless.
    QVERIFY(form.isVisible());
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.Client(), client);
    QCOMPARE(bar->parentWidget(), &form);
    // The bar starts at the left and top margins, keeps its own height of 22 and is stretched from
    // 10 to the client's width of 456.
    QCOMPARE(bar->geometry(), QRect(4, 3, 456, 22));
    // The client moves below the bar, to y = 3 + 22 = 25, and keeps its size; the form grows
    // around it to 465 x 426.
    QCOMPARE(client->geometry(), QRect(4, 25, 456, 395));
    QCOMPARE(form.size(), QSize(4 + 456 + 5, 3 + 22 + 395 + 6));

    bar->resize(456, 30);  // the skin changes its title bar's height
    // No second SetChrome call is made: the form itself follows the bar's resize and moves the
    // client to 3 + 30 = 33.
    QCOMPARE(client->geometry(), QRect(4, 33, 456, 395));

    form.SetChrome(nullptr, {});
    QVERIFY(!(form.windowFlags() & Qt::FramelessWindowHint));
    // The removed bar is hidden, not deleted; the pointer is still used here.
    QVERIFY(bar->isHidden());
    QCOMPARE(client->geometry(), QRect(0, 0, 456, 395));
    QCOMPARE(form.size(), QSize(456, 395));
}

// Esc presses the first cancel button, in creation order, that could take
// the focus: hidden, disabled and non-cancel buttons are passed over.
void FormTest::formCancelButton_data() {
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

void FormTest::formCancelButton() {
    QFETCH(bool, firstHidden);
    QFETCH(bool, firstDisabled);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);
    TForm form;
    form.SetClientSize(300, 100);
    auto *plain = new TBitBtn(form.Client());
    // The first cancel button sits in a holder, and the hidden row hides the holder only. The form
    // must therefore ask whether a button can really be seen, not whether it was hidden itself.
    auto *holder = new QWidget(form.Client());
    auto *first = new TBitBtn(holder);
    auto *second = new TBitBtn(form.Client());
    auto *edit = new QLineEdit(form.Client());
    // `plain` was created before both and is never made a cancel button, so it would win if the
    // form looked at creation order alone.
    first->SetCancel(true);
    second->SetCancel(true);
    holder->setVisible(!firstHidden);
    first->setEnabled(!firstDisabled);
    // Stays empty when no button is pressed, which is what the Shift and Ctrl rows expect.
    QString got;
    QObject::connect(plain, &QAbstractButton::clicked, [&] { got = "plain"; });
    QObject::connect(first, &QAbstractButton::clicked, [&] { got = "first"; });
    QObject::connect(second, &QAbstractButton::clicked, [&] { got = "second"; });
    form.show();
    // Keyboard focus is given only inside an active window, so being exposed would not be enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    // The key goes to the line edit, not to the form, so Esc has to work while a control inside
    // has the focus.
    QTest::keyClick(edit, Qt::Key_Escape, modifiers);
    QCOMPARE(got, pressed);
}

// Esc with no cancel button to press closes only a window that asks for it.
void FormTest::formEscapeCloses_data() {
    QTest::addColumn<bool>("escapeCloses");
    QTest::addColumn<bool>("cancelButton");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("closes") << true << false << true << false;
    QTest::newRow("left open by default") << false << false << false << false;
    // With both set, the button is pressed and the window stays open; closing is then left to
    // whatever the button does.
    QTest::newRow("a cancel button comes first") << true << true << false << true;
}

void FormTest::formEscapeCloses() {
    QFETCH(bool, escapeCloses);
    QFETCH(bool, cancelButton);
    QFETCH(bool, closed);
    QFETCH(bool, pressed);
    TForm form;
    form.SetClientSize(200, 80);
    form.SetEscapeCloses(escapeCloses);
    auto *button = new TBitBtn(form.Client());
    button->SetCancel(cancelButton);
    bool clicked = false;
    QObject::connect(button, &QAbstractButton::clicked, [&] { clicked = true; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    // The form lives on the stack, so it can still be asked after closing, which only hides it.
    QCOMPARE(form.isHidden(), closed);
    QCOMPARE(clicked, pressed);
}

// The form is never shown: role and name must be right from the start, with the name taken from
// the caption.
void FormTest::formIsAFrameToScreenReaders() {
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
void FormTest::formCenterOver_data() {
    QTest::addColumn<QRect>("over");
    QTest::addColumn<bool>("centred");
    QTest::newRow("in the middle") << QRect(150, 100, 456, 395) << true;
    QTest::newRow("moved") << QRect(300, 180, 456, 395) << true;
    // The other window's middle is near x = 640 + 228 = 868, beyond the 800 wide screen, so
    // centring on it and staying on the screen cannot both hold.
    QTest::newRow("half off the right") << QRect(640, 100, 456, 395) << false;
    // Here the middle is near y = -300 + 197 = -103, above the screen.
    QTest::newRow("half off the top") << QRect(100, -300, 456, 395) << false;
}

void FormTest::formCenterOver() {
    QFETCH(QRect, over);
    QFETCH(bool, centred);
    QWidget window;
    window.setGeometry(over);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TForm about;
    about.SetClientSize(372, 195);
    // A form centres itself on the desktop by default, as formAtDesktopCenter relies on; that is
    // turned off so that the place CenterOver gives is the one kept.
    about.SetDesktopCenter(false);
    about.CenterOver(&window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QRect area = window.screen()->availableGeometry();
    QVERIFY2(area.contains(about.frameGeometry()),
             qPrintable(QString("%1,%2").arg(about.x()).arg(about.y())));
    const QPoint off = about.frameGeometry().center() - window.frameGeometry().center();
    // One pixel of difference is allowed for halves lost in whole-number division. The rows at an
    // edge must miss the centre by more than that, which shows the window was pushed back.
    QCOMPARE(off.manhattanLength() <= 1, centred);
}

void FormTest::formAtDesktopCenter() {
    TForm form;
    form.SetClientSize(456, 395);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.AtDesktopCenter());
    // Being centred is judged with some slack: a shift of 6 pixels each way still counts, and the
    // further 60 below does not.
    form.move(form.pos() + QPoint(6, -6));  // a skin's frame of another size
    QVERIFY(form.AtDesktopCenter());
    form.move(form.pos() + QPoint(60, 0));
    QVERIFY(!form.AtDesktopCenter());

    // Taller and wider than the screen: its title bar stays on it.
    TForm large;
    // Plain centring on an 800 x 800 screen would put the corner at (-50, -100), with the title
    // bar out of reach; the form is put at the area's corner instead.
    large.SetClientSize(900, 1000);
    large.show();
    QVERIFY(QTest::qWaitForWindowExposed(&large));
    const QRect area = large.screen()->availableGeometry();
    QCOMPARE(large.frameGeometry().topLeft(), area.topLeft());
}

void FormTest::clampedIntoArea_data() {
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");  // its top-left corner
    // A screen's area less a panel along the top: x 100..899, y 50..649.
    const QRect area(100, 50, 800, 600);
    QTest::newRow("inside") << QRect(200, 100, 300, 200) << area << QPoint(200, 100);
    QTest::newRow("filling it") << area << area << area.topLeft();
    QTest::newRow("over the left edge") << QRect(60, 100, 300, 200) << area << QPoint(100, 100);
    // The furthest left edge that fits is 100 + 800 - 300 = 600.
    QTest::newRow("over the right edge") << QRect(700, 100, 300, 200) << area << QPoint(600, 100);
    QTest::newRow("over the top edge") << QRect(200, 20, 300, 200) << area << QPoint(200, 50);
    // The lowest top edge that fits is 50 + 600 - 200 = 450.
    QTest::newRow("over the bottom edge") << QRect(200, 500, 300, 200) << area << QPoint(200, 450);
    QTest::newRow("over a corner") << QRect(850, 600, 300, 200) << area << QPoint(600, 450);
    QTest::newRow("wholly beyond it") << QRect(-900, -500, 300, 200) << area << QPoint(100, 50);
    // Too large: the top-left corner, where the title bar is, stays on it.
    QTest::newRow("wider, from the right")
        << QRect(500, 100, 1000, 200) << area << QPoint(100, 100);
    QTest::newRow("wider, from the left")
        << QRect(-300, 100, 1000, 200) << area << QPoint(100, 100);
    // Each direction is handled by itself: x = 200 fits and stays, while a height of 700 in an
    // area of 600 falls back to the top, 50.
    QTest::newRow("taller") << QRect(200, 300, 300, 700) << area << QPoint(200, 50);
    QTest::newRow("larger both ways") << QRect(300, 300, 1000, 700) << area << QPoint(100, 50);
    // Areas may lie at negative coordinates: x becomes -1280 + 1280 - 300 = -300 and y becomes 0 +
    // 1024 - 200 = 824.
    QTest::newRow("a screen left of the first")
        << QRect(-100, 900, 300, 200) << QRect(-1280, 0, 1280, 1024) << QPoint(-300, 824);
    // A null area gives nothing to clamp to, so the rectangle comes back unmoved.
    QTest::newRow("no area") << QRect(-100, 900, 300, 200) << QRect() << QPoint(-100, 900);
}

void FormTest::clampedIntoArea() {
    QFETCH(QRect, rect);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    const QRect clamped = ClampedInto(rect, area);
    QCOMPARE(clamped.topLeft(), expected);
    // The rectangle is only moved, never shrunk, even when it is larger than the area.
    QCOMPARE(clamped.size(), rect.size());
}

namespace {

// The case needs a second screen: the run of its own gives one.
bool HasTwoScreens() {
    return QGuiApplication::screens().size() >= 2;
}

constexpr const char *kTwoScreensRun =
    "needs two screens; test_form_on_two_screens runs this case on them";

}  // namespace

// The rows set an order of preference: the screen of the window's own native window, then its
// owner's or the one it was moved onto, and last the primary screen. A control inside gets the
// same answer as its window.
void FormTest::screenOfAWidget_data() {
    QTest::addColumn<int>("owner");   // the owner window's screen; -1: no owner
    QTest::addColumn<int>("own");     // the screen the window is moved onto; -1: none
    QTest::addColumn<bool>("made");   // whether its native window exists
    QTest::addColumn<bool>("child");  // asked of a control inside it
    QTest::addColumn<int>("expected");
    QTest::newRow("made on the second") << -1 << 1 << true << false << 1;
    QTest::newRow("a control in a window there") << -1 << 1 << true << true << 1;
    QTest::newRow("made there, its owner on the first") << 0 << 1 << true << false << 1;
    QTest::newRow("not made yet, over its owner there") << 1 << -1 << false << false << 1;
    QTest::newRow("a control in it") << 1 << -1 << false << true << 1;
    QTest::newRow("not made yet, moved there") << -1 << 1 << false << false << 1;
    QTest::newRow("not made yet, nothing to go by") << -1 << -1 << false << false << 0;
}

void FormTest::screenOfAWidget() {
    if (!HasTwoScreens()) {
        QSKIP(kTwoScreensRun);
    }
    QFETCH(int, owner);
    QFETCH(int, own);
    QFETCH(bool, made);
    QFETCH(bool, child);
    QFETCH(int, expected);
    const QList<QScreen *> screens = QGuiApplication::screens();
    // The rows name screens by index and take 0 as the primary one, so this must hold before the
    // results mean anything.
    QCOMPARE(QGuiApplication::primaryScreen(), screens[0]);
    // The window system puts a window on the screen its place is on.
    const auto onto = [&screens](QWidget *w, int screen) {
        w->move(screens[screen]->availableGeometry().topLeft() + QPoint(100, 100));
    };
    QWidget ownerWindow;
    if (owner >= 0) {
        onto(&ownerWindow, owner);
        // Asking for the id makes Qt create the native window; until then windowHandle() is null
        // and has no screen to compare.
        ownerWindow.winId();
        QCOMPARE(ownerWindow.windowHandle()->screen(), screens[owner]);
    }
    // Qt::Window makes it a top-level window even when it has a parent, which is then its owner.
    auto *window = new QWidget(owner >= 0 ? &ownerWindow : nullptr, Qt::Window);
    // With an owner, Qt deletes the window through its parent, so this pointer stays empty to
    // avoid deleting it twice; without one, it is the only thing that frees the window.
    const std::unique_ptr<QWidget> unowned(owner >= 0 ? nullptr : window);
    auto *control = new QWidget(window);
    if (own >= 0) {
        onto(window, own);
    }
    if (made) {
        window->winId();
    }
    // Confirms the row's premise: moving a window or giving it a parent must not have created its
    // native window.
    QCOMPARE(window->windowHandle() != nullptr, made);
    const QWidget *asked = child ? control : window;
    QCOMPARE(ScreenOf(asked), screens[expected]);
    QCOMPARE(AvailableArea(asked), screens[expected]->availableGeometry());
    // Without a widget: the primary screen.
    QCOMPARE(ScreenOf(nullptr), screens[0]);
}

// A window centred on the desktop is centred on the screen it opens on, not
// on the first one.
void FormTest::formCentresOnItsOwnScreen() {
    if (!HasTwoScreens()) {
        QSKIP(kTwoScreensRun);
    }
    QScreen *second = QGuiApplication::screens()[1];
    TForm form;
    form.SetClientSize(456, 395);
    // Moved before it is shown, so that it opens on the second screen; showing it then replaces
    // this place with the centre of that screen.
    form.move(second->availableGeometry().topLeft() + QPoint(100, 100));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.screen(), second);
    const QPoint off = form.frameGeometry().center() - second->availableGeometry().center();
    QVERIFY2(off.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2 from the centre").arg(off.x()).arg(off.y())));
    QVERIFY(form.AtDesktopCenter());
}

void FormTest::formKeepsItsNativeWindow_data() {
    QTest::addColumn<bool>("keeps");
    QTest::newRow("kept") << true;
    QTest::newRow("made again, as Qt does") << false;
}

// Closes and reopens the form by two routes, through the widget and through its native window, and
// compares ids. Without the setting, Qt destroys the native window on closing and the next show
// gets a new id.
void FormTest::formKeepsItsNativeWindow() {
    QFETCH(bool, keeps);
    TForm form;
    form.SetKeepsNativeWindow(keeps);
    form.SetClientSize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const WId native = form.winId();
    // Closed as the player closes it, and as the desktop does.
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.winId() == native, keeps);
    // Read again because in the row that does not keep it the id has already changed once.
    const WId again = form.winId();
    QVERIFY(form.windowHandle()->close());
    QVERIFY(!form.isVisible());
    form.show();
    QCOMPARE(form.winId() == again, keeps);
}

// The test supplies its own main so that the forms run under TApplication, which must be created
// before the first of them.
int main(int argc, char **argv) {
    TApplication app(argc, argv);
    FormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_form.moc"
