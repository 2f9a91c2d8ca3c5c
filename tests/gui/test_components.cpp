// The window components on their own: the timer's framework semantics, the
// exception guard, the form's chrome hook and cancel buttons, the flat
// panel's frame, the radio group's click rule and the pop-up notice's slides.
#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Form.h"
#include "components/Image.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"

#include <tuple>

using TPopState = TsuiMSNPopForm::TPopState;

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

    void flatPanelFrameAndTransparency();
    void imageSizing_data();
    void imageSizing();
    void radioGroupClicksOnlyOnUserChange();

    void noticeSlidesStaysAndLeaves();
    void noticeReplacedWhileShowingKeepsItsStay();
    void noticeComingBackWhileLeaving();
    void noticeCloseBoxAndClicks();
    void noticeAccessible();

private:
    QStringList FReports;
};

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
    TManualTime time;
    TTimer timer;
    QVERIFY(timer.Enabled());
    QCOMPARE(timer.Interval(), 1000);
    if (manual) {
        timer.SetTimeSource(&time);
    }
    timer.SetInterval(400);
    QSignalSpy ticks(&timer, &TTimer::Timer);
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
            timer.SetInterval(401);
            break;
        case 3:
            timer.SetEnabled(false);
            QCOMPARE(timer.RemainingTime(), -1);
            timer.SetEnabled(true);
            break;
    }
    const int remaining = timer.RemainingTime();
    if (!manual) {
        QVERIFY2(fresh ? remaining > 300 : remaining <= 210,
                 qPrintable(QString::number(remaining)));
        QVERIFY(ticks.wait(1000));
        return;
    }
    QCOMPARE(remaining, fresh ? timer.Interval() : 200);
    time.Advance(remaining - 1);
    QCOMPARE(ticks.count(), 0);
    time.Advance(1);
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(timer.RemainingTime(), timer.Interval());  // it repeats
}

// Timers in manual time fire in the order they fall due, those due together
// in the order they started, and a handler's changes count from its moment.
void ComponentsTest::manualTimeFiresInOrder() {
    TManualTime time;
    TTimer a, b, c;
    QString order;
    for (auto [timer, name, interval] :
         {std::tuple{&a, 'a', 300}, std::tuple{&b, 'b', 200}, std::tuple{&c, 'c', 200}}) {
        timer->SetTimeSource(&time);
        timer->SetInterval(interval);
        connect(timer, &TTimer::Timer, this, [&order, name = name, &time] {
            order += QStringLiteral("%1%2 ").arg(QChar(name)).arg(time.Now());
        });
    }
    time.Advance(600);
    QCOMPARE(order, QStringLiteral("b200 c200 a300 b400 c400 a600 b600 c600 "));
    QCOMPARE(time.Now(), qint64(600));

    // a's next tick stops c and shortens b, which then counts from 900.
    order.clear();
    connect(&a, &TTimer::Timer, this, [&] {
        c.SetEnabled(false);
        b.SetInterval(50);
    });
    time.Advance(1000);
    QCOMPARE(order.section(' ', 0, 4), QStringLiteral("b800 c800 a900 b950 b1000"));
    QVERIFY(!order.contains("c1000"));

    // Without a running timer no tick is left to come.
    a.SetEnabled(false);
    b.SetEnabled(false);
    QVERIFY(!time.AdvanceToNextTick());
    QCOMPARE(time.Now(), qint64(1600));
}

void ComponentsTest::timerIntervalZeroNeverFires() {
    TTimer timer;
    timer.SetInterval(0);
    QSignalSpy ticks(&timer, &TTimer::Timer);
    QVERIFY(!ticks.wait(150));
    QCOMPARE(timer.RemainingTime(), -1);
    timer.SetInterval(50);  // enabled all along: a real interval starts it
    QVERIFY(ticks.wait(500));
}

void ComponentsTest::guardedReportsAndStops() {
    int reached = 0;
    auto handler = TApplication::Guarded([&] {
        ++reached;
        throw std::runtime_error("图片 64 不存在");
        ++reached;  // never runs
    });
    handler();
    handler();
    QCOMPARE(reached, 2);
    QCOMPARE(FReports, QStringList({"Zumeko|图片 64 不存在", "Zumeko|图片 64 不存在"}));

    FReports.clear();
    TApplication::Guarded([] { throw 42; })();
    QCOMPARE(FReports.size(), 1);
    QVERIFY(FReports[0].startsWith("Zumeko|"));
}

void ComponentsTest::guardedPassesSignalArguments() {
    QPushButton button;
    bool seen = false;
    int calls = 0;
    button.setCheckable(true);
    QObject::connect(&button, &QAbstractButton::clicked,
                     TApplication::Guarded([&](bool checked) { seen = checked; }));
    QObject::connect(&button, &QAbstractButton::clicked, TApplication::Guarded([&] { ++calls; }));
    button.click();
    QVERIFY(seen);
    QCOMPARE(calls, 1);
}

void ComponentsTest::formClientAndChrome() {
    TForm form;
    form.SetClientSize(456, 395);
    form.SetCaption("Zumeko  V2005 build 02.02");
    QCOMPARE(form.Client()->geometry(), QRect(0, 0, 456, 395));
    QCOMPARE(form.size(), QSize(456, 395));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *bar = new QLabel("skinned caption");
    bar->resize(10, 22);
    QWidget *client = form.Client();
    form.SetChrome(bar, QMargins(4, 3, 5, 6));
    QVERIFY(form.isVisible());
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.Client(), client);
    QCOMPARE(bar->parentWidget(), &form);
    QCOMPARE(bar->geometry(), QRect(4, 3, 456, 22));
    QCOMPARE(client->geometry(), QRect(4, 25, 456, 395));
    QCOMPARE(form.size(), QSize(4 + 456 + 5, 3 + 22 + 395 + 6));

    bar->resize(456, 30);  // the skin changes its title bar's height
    QCOMPARE(client->geometry(), QRect(4, 33, 456, 395));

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

void ComponentsTest::formCancelButton() {
    QFETCH(bool, firstHidden);
    QFETCH(bool, firstDisabled);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);
    TForm form;
    form.SetClientSize(300, 100);
    auto *plain = new TBitBtn(form.Client());
    auto *holder = new QWidget(form.Client());
    auto *first = new TBitBtn(holder);
    auto *second = new TBitBtn(form.Client());
    auto *edit = new QLineEdit(form.Client());
    first->SetCancel(true);
    second->SetCancel(true);
    holder->setVisible(!firstHidden);
    first->setEnabled(!firstDisabled);
    QString got;
    QObject::connect(plain, &QAbstractButton::clicked, [&] { got = "plain"; });
    QObject::connect(first, &QAbstractButton::clicked, [&] { got = "first"; });
    QObject::connect(second, &QAbstractButton::clicked, [&] { got = "second"; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape, modifiers);
    QCOMPARE(got, pressed);
}

void ComponentsTest::flatPanelFrameAndTransparency() {
    QWidget parent;
    parent.resize(60, 40);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(10, 120, 30));
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    auto *panel = new TFlatPanel(&parent);
    panel->setGeometry(5, 5, 50, 30);
    QCOMPARE(panel->ColorHighLight(), QColor(160, 150, 131));
    QCOMPARE(panel->ColorShadow(), QColor(160, 150, 131));
    panel->SetColorHighLight(QColor(240, 202, 166));
    panel->SetColorShadow(QColor(0, 0, 255));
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
    QTest::addColumn<QColor>("farCorner");  // pixel at (72, 96) of the control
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
    image->SetAutoSize(autoSize);
    image->SetStretch(stretch);
    QImage picture(71, 96, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QSignalSpy changed(image, &TImage::PictureChanged);
    image->SetPicture(picture);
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
    FastNotice() {
        notice.SetAnimateTime(80);
        notice.SetStayTime(300);
        notice.SetPositionX(200);
        notice.SetPositionY(200);
    }
    TsuiMSNPopForm notice;
};

}  // namespace

void ComponentsTest::noticeSlidesStaysAndLeaves() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    QCOMPARE(notice.AnimateTime(), 80);
    QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
    const QRect full = notice.FullGeometry();
    QCOMPARE(full.topLeft(), QPoint(200, 200));

    QList<TPopState> states;
    QElapsedTimer clock;
    QList<qint64> at;
    connect(&notice, &TsuiMSNPopForm::StateChanged, this, [&](TPopState s) {
        states << s;
        at << clock.elapsed();
    });
    QList<int> bottoms;
    QList<int> heights;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (notice.isVisible()) {
            bottoms << notice.geometry().bottom();
            heights << notice.height();
        }
    });
    sampler.start(5);
    clock.start();
    notice.SetTitle("你真行！！");
    notice.SetMessageText("正确，恭喜你！");
    notice.ShowPop();
    QCOMPARE(notice.State(), TPopState::SlidingIn);
    QVERIFY(notice.isVisible());
    QVERIFY(notice.height() < full.height());  // not at once
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::Hidden, 3000);
    QVERIFY(notice.isHidden());
    QCOMPARE(states, QList<TPopState>({TPopState::SlidingIn, TPopState::Staying,
                                       TPopState::SlidingOut, TPopState::Hidden}));
    // slide in about 80 ms, stay about 300 ms, slide out about 80 ms
    QVERIFY2(at[1] >= 70 && at[1] < 400, qPrintable(QString::number(at[1])));
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(at[2] - at[1] >= 270 && at[2] - at[1] < 700,
             qPrintable(QString::number(at[2] - at[1])));
    QVERIFY2(at[3] - at[2] >= 70 && at[3] - at[2] < 400,
             qPrintable(QString::number(at[3] - at[2])));
    // The bottom edge stays where the full notice ends while it grows and
    // shrinks; in between it is the full notice at (200, 200).
    QVERIFY(!bottoms.isEmpty());
    for (int bottom : bottoms) {
        QCOMPARE(bottom, full.bottom());
    }
    QVERIFY(heights.contains(full.height()));
    QVERIFY(*std::min_element(heights.begin(), heights.end()) < full.height() / 2);
}

void ComponentsTest::noticeReplacedWhileShowingKeepsItsStay() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    // A long stay, so that one extended by the third notice (about 1300 ms)
    // stands far from the right one (about 1000 ms) even on a busy machine.
    notice.SetStayTime(1000);
    notice.SetTitle("输入错误");
    notice.SetMessageText("first");
    QElapsedTimer clock;
    qint64 stayStart = -1;
    qint64 leaveStart = -1;
    int slidesIn = 0;
    connect(&notice, &TsuiMSNPopForm::StateChanged, this, [&](TPopState s) {
        if (s == TPopState::SlidingIn) {
            ++slidesIn;
        } else if (s == TPopState::Staying) {
            stayStart = clock.elapsed();
        } else if (s == TPopState::SlidingOut) {
            leaveStart = clock.elapsed();
        }
    });
    clock.start();
    notice.ShowPop();
    // A second notice during the slide-in, a third during the stay.
    notice.SetTitle("second");
    notice.ShowPop();
    QTRY_COMPARE(notice.State(), TPopState::Staying);
    QTest::qWait(300);
    notice.SetMessageText("答案错误");
    notice.SetTitle("输入错误！");
    notice.ShowPop();
    QCOMPARE(notice.State(), TPopState::Staying);
    QCOMPARE(notice.Title(), QString("输入错误！"));
    QCOMPARE(notice.MessageText(), QString("答案错误"));
    QCOMPARE(notice.height(), notice.FullGeometry().height());
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::Hidden, 3000);
    QCOMPARE(slidesIn, 1);
    // Leaves one stay after its first slide-in ended, not after the last notice.
    QVERIFY2(leaveStart - stayStart >= 950 && leaveStart - stayStart < 1250,
             qPrintable(QString::number(leaveStart - stayStart)));
}

void ComponentsTest::noticeComingBackWhileLeaving() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    notice.SetAnimateTime(300);
    notice.SetStayTime(50);
    notice.ShowPop();
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::SlidingOut, 3000);
    QTest::qWait(100);
    QVERIFY(notice.isVisible());
    notice.SetTitle("late");
    notice.ShowPop();
    // A notice that arrives as the old one leaves is not lost: it comes back
    // up and stays for its full time.
    QCOMPARE(notice.State(), TPopState::SlidingIn);
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::Staying, 1000);
    QCOMPARE(notice.geometry(), notice.FullGeometry());
}

void ComponentsTest::noticeCloseBoxAndClicks() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    notice.SetMessageText("数字至少有一个与扑克牌不符！");
    notice.ShowPop();
    QTRY_COMPARE(notice.State(), TPopState::Staying);
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(110, 80));
    QCOMPARE(notice.State(), TPopState::Staying);  // a click on the text does nothing
    QAbstractButton *close = notice.CloseBox();
    QVERIFY(close->isVisible());
    QVERIFY(close->geometry().right() < notice.width());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(notice.State(), TPopState::Hidden);  // at once, no slide
    QVERIFY(notice.isHidden());

    notice.SetClickHide(true);
    notice.ShowPop();
    QTRY_COMPARE(notice.State(), TPopState::Staying);
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(110, 80));
    QCOMPARE(notice.State(), TPopState::Hidden);
}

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

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    ComponentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_components.moc"
