// The pop-up notice: its slides and stay on a clock of the test's, the mouse
// keeping it, its place beside its window, its colours, its close box and
// what a screen reader hears.
#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "GuiTestTools.h"
#include "components/Application.h"
#include "components/Form.h"
#include "components/MsnPopForm.h"

using TPopState = TsuiMSNPopForm::TPopState;

class MsnPopFormTest : public QObject {
    Q_OBJECT

private slots:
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
    void noticeWrapsBetweenWords_data();
    void noticeWrapsBetweenWords();
};

namespace {

// A notice with short times, so a test sees all of its life in a second.
// Slides long enough that no pause of a busy machine between showing the
// notice and looking at it can end the slide.
constexpr int kFastSlide = 250, kFastStay = 300;
struct FastNotice {
    FastNotice() {
        notice.SetAnimateTime(kFastSlide);
        notice.SetStayTime(kFastStay);
        notice.SetPositionX(200);
        notice.SetPositionY(200);
    }
    TsuiMSNPopForm notice;
};

}  // namespace

// The one look at the real clock: a notice left alone comes, stays and goes
// by itself. The times of each step are the clocked tests' business.
void MsnPopFormTest::noticeSlidesStaysAndLeaves() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(notice.FullGeometry(), QRect(200, 200, 220, 132));

    QList<TPopState> states;
    QElapsedTimer clock;
    QList<qint64> at;
    connect(&notice, &TsuiMSNPopForm::StateChanged, this, [&](TPopState s) {
        states << s;
        at << clock.elapsed();
    });
    clock.start();
    notice.SetTitle("你真行！！");
    notice.SetMessageText("正确，恭喜你！");
    notice.ShowPop();
    QCOMPARE(notice.State(), TPopState::SlidingIn);
    QVERIFY(notice.isVisible());
    QVERIFY(notice.height() < notice.FullGeometry().height());  // not at once
    // A busy machine may hold the notice's ticks back for long: the bound is
    // only there so that a notice that never leaves fails instead of hanging.
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::Hidden, 60000);
    QVERIFY(notice.isHidden());
    QCOMPARE(states, QList<TPopState>({TPopState::SlidingIn, TPopState::Staying,
                                       TPopState::SlidingOut, TPopState::Hidden}));
    // No step ends before its time, counted from the show (the notice keeps
    // its own schedule, so a late tick may bring two steps at once; late is
    // fine). A millisecond is left for the two clocks' rounding.
    QVERIFY2(at[1] >= kFastSlide - 1, qPrintable(QString::number(at[1])));
    QVERIFY2(at[2] >= kFastSlide + kFastStay - 1, qPrintable(QString::number(at[2])));
    QVERIFY2(at[3] >= 2 * kFastSlide + kFastStay - 1, qPrintable(QString::number(at[3])));
}

namespace {

// One moment of a notice's life: at `at` ms on its clock, something happens
// to it, and then it is in `state`.
// ShowFor: shown with a stay of its own, kOwnStay (see ShowPopFor).
enum class Happens { Nothing, Show, ShowFor, MouseEnters, MouseLeaves };
constexpr int kOwnStay = 4000;
struct NoticeStep {
    qint64 at;
    Happens happens;
    TPopState state;
};
using NoticeSteps = QList<NoticeStep>;

// A notice with the real component's times (400 ms slides, 2000 ms stay) on
// a clock the test moves.
struct ClockedNotice {
    ClockedNotice() {
        notice.SetClock([this] { return now; });
        notice.SetAnimateTime(400);
        notice.SetStayTime(2000);
    }
    void At(qint64 ms) {
        now = ms;
        notice.Tick();
    }
    qint64 now = 0;
    TsuiMSNPopForm notice;
};

}  // namespace

Q_DECLARE_METATYPE(NoticeSteps)

void MsnPopFormTest::noticeFollowsItsClock_data() {
    using H = Happens;
    using S = TPopState;
    QTest::addColumn<NoticeSteps>("steps");
    QTest::newRow("left alone") << NoticeSteps{
        {0, H::Show, S::SlidingIn},        {399, H::Nothing, S::SlidingIn},
        {400, H::Nothing, S::Staying},     {2399, H::Nothing, S::Staying},
        {2400, H::Nothing, S::SlidingOut}, {2799, H::Nothing, S::SlidingOut},
        {2800, H::Nothing, S::Hidden}};
    QTest::newRow("a late look at the clock") << NoticeSteps{{0, H::Show, S::SlidingIn},
                                                             {2000, H::Nothing, S::Staying},
                                                             {2400, H::Nothing, S::SlidingOut}};
    QTest::newRow("the mouse keeps it")
        << NoticeSteps{{0, H::Show, S::SlidingIn},      {1000, H::MouseEnters, S::Staying},
                       {60000, H::Nothing, S::Staying}, {61000, H::MouseLeaves, S::Staying},
                       {62999, H::Nothing, S::Staying}, {63000, H::Nothing, S::SlidingOut},
                       {63400, H::Nothing, S::Hidden}};
    QTest::newRow("a short visit keeps the first stay")
        << NoticeSteps{{0, H::Show, S::SlidingIn},
                       {100, H::MouseEnters, S::SlidingIn},
                       {300, H::MouseLeaves, S::SlidingIn},
                       {2399, H::Nothing, S::Staying},
                       {2400, H::Nothing, S::SlidingOut}};
    QTest::newRow("leaving late in the stay") << NoticeSteps{{0, H::Show, S::SlidingIn},
                                                             {2000, H::MouseEnters, S::Staying},
                                                             {2300, H::MouseLeaves, S::Staying},
                                                             {4299, H::Nothing, S::Staying},
                                                             {4300, H::Nothing, S::SlidingOut}};
    QTest::newRow("caught on its way out")
        << NoticeSteps{{0, H::Show, S::SlidingIn},           {2400, H::Nothing, S::SlidingOut},
                       {2600, H::MouseEnters, S::SlidingIn}, {2800, H::Nothing, S::Staying},
                       {9000, H::MouseLeaves, S::Staying},   {11000, H::Nothing, S::SlidingOut}};
    QTest::newRow("new notices keep the first stay")
        << NoticeSteps{{0, H::Show, S::SlidingIn},
                       {200, H::Show, S::SlidingIn},
                       {400, H::Nothing, S::Staying},
                       {1500, H::Show, S::Staying},
                       {2400, H::Nothing, S::SlidingOut}};
    QTest::newRow("a new notice as it leaves stays afresh")
        << NoticeSteps{{0, H::Show, S::SlidingIn},     {2400, H::Nothing, S::SlidingOut},
                       {2600, H::Show, S::SlidingIn},  {2800, H::Nothing, S::Staying},
                       {4799, H::Nothing, S::Staying}, {4800, H::Nothing, S::SlidingOut}};
    // A notice with a stay of its own gets all of it, also when it comes while another is up.
    QTest::newRow("its own stay, shown alone") << NoticeSteps{{0, H::ShowFor, S::SlidingIn},
                                                              {400, H::Nothing, S::Staying},
                                                              {4399, H::Nothing, S::Staying},
                                                              {4400, H::Nothing, S::SlidingOut}};
    QTest::newRow("its own stay late in another's")
        << NoticeSteps{{0, H::Show, S::SlidingIn},
                       {2250, H::ShowFor, S::Staying},
                       {6249, H::Nothing, S::Staying},
                       {6250, H::Nothing, S::SlidingOut},
                       {6650, H::Nothing, S::Hidden}};
    QTest::newRow("its own stay, shown again within it")
        << NoticeSteps{{0, H::ShowFor, S::SlidingIn},
                       {3000, H::ShowFor, S::Staying},
                       {6999, H::Nothing, S::Staying},
                       {7000, H::Nothing, S::SlidingOut}};
    QTest::newRow("its own stay while sliding in")
        << NoticeSteps{{0, H::Show, S::SlidingIn},
                       {200, H::ShowFor, S::SlidingIn},
                       {4399, H::Nothing, S::Staying},
                       {4400, H::Nothing, S::SlidingOut}};
    QTest::newRow("its own stay as the other leaves")
        << NoticeSteps{{0, H::Show, S::SlidingIn},       {2400, H::Nothing, S::SlidingOut},
                       {2600, H::ShowFor, S::SlidingIn}, {2800, H::Nothing, S::Staying},
                       {6799, H::Nothing, S::Staying},   {6800, H::Nothing, S::SlidingOut}};
    QTest::newRow("its own stay, the mouse keeps it")
        << NoticeSteps{{0, H::ShowFor, S::SlidingIn},   {1000, H::MouseEnters, S::Staying},
                       {30000, H::Nothing, S::Staying}, {30000, H::MouseLeaves, S::Staying},
                       {33999, H::Nothing, S::Staying}, {34000, H::Nothing, S::SlidingOut}};
    QTest::newRow("a plain notice after its own stay keeps that stay")
        << NoticeSteps{{0, H::ShowFor, S::SlidingIn},
                       {1000, H::Show, S::Staying},
                       {4399, H::Nothing, S::Staying},
                       {4400, H::Nothing, S::SlidingOut}};
    QTest::newRow("shown again once gone") << NoticeSteps{{0, H::Show, S::SlidingIn},
                                                          {2800, H::Nothing, S::Hidden},
                                                          {5000, H::Show, S::SlidingIn},
                                                          {5400, H::Nothing, S::Staying},
                                                          {7400, H::Nothing, S::SlidingOut}};
}

void MsnPopFormTest::noticeFollowsItsClock() {
    QFETCH(NoticeSteps, steps);
    ClockedNotice clocked;
    TsuiMSNPopForm &notice = clocked.notice;
    QList<TPopState> changes;
    connect(&notice, &TsuiMSNPopForm::StateChanged, this, [&](TPopState s) { changes << s; });
    for (const NoticeStep &step : steps) {
        clocked.now = step.at;
        switch (step.happens) {
            case Happens::Nothing:
                break;
            case Happens::Show:
                notice.ShowPop();
                break;
            case Happens::ShowFor:
                notice.ShowPopFor(kOwnStay);
                break;
            case Happens::MouseEnters:
                Hover(&notice, true);
                break;
            case Happens::MouseLeaves:
                Hover(&notice, false);
                break;
        }
        clocked.At(step.at);
        QVERIFY2(notice.State() == step.state,
                 qPrintable(QString("at %1 ms: %2").arg(step.at).arg(int(notice.State()))));
        QCOMPARE(notice.isVisible(), step.state != TPopState::Hidden);
        if (step.state == TPopState::Staying) {
            QCOMPARE(notice.geometry(), notice.FullGeometry());
        }
    }
    // Every change is announced, one at a time.
    for (int i = 1; i < changes.size(); ++i) {
        QVERIFY(changes[i] != changes[i - 1]);
    }
}

void MsnPopFormTest::noticeSlidesFromItsBottomEdge() {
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
    explicit AnchorWindow(QPoint at) {
        window.setGeometry(QRect(at, QSize(456, 395)));
        window.show();
    }
    QWidget window;
    QRect band{8, 8, 440, 130};
};

}  // namespace

// Where the notice goes on the offscreen platform's 800 x 800 screen.
void MsnPopFormTest::noticePlacement_data() {
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QPoint>("fixed");
    QTest::addColumn<bool>("useFixed");
    QTest::addColumn<QString>("spot");  // what to expect: fixed, inside, right, left, above
    QTest::newRow("fixed spot clear of the band")
        << QPoint(340, 150) << QPoint(20, 200) << true << "fixed";
    QTest::newRow("fixed spot over the band")
        << QPoint(150, 150) << QPoint(200, 200) << true << "inside";
    QTest::newRow("fixed spot not allowed")
        << QPoint(340, 150) << QPoint(20, 200) << false << "inside";
    QTest::newRow("fixed spot off the screen")
        << QPoint(100, 100) << QPoint(700, 500) << true << "inside";
    QTest::newRow("window half off the right")
        << QPoint(600, 100) << QPoint(200, 200) << false << "left";
    QTest::newRow("window half off the bottom")
        << QPoint(100, 600) << QPoint(200, 200) << false << "above";
    QTest::newRow("window mostly off the screen")
        << QPoint(-300, -200) << QPoint(200, 200) << false << "right";
    // Nowhere is clear: it still stays wholly on the screen.
    QTest::newRow("everything kept clear")
        << QPoint(600, 600) << QPoint(200, 200) << true << "nowhere";
}

void MsnPopFormTest::noticePlacement() {
    QFETCH(QPoint, window);
    QFETCH(QPoint, fixed);
    QFETCH(bool, useFixed);
    QFETCH(QString, spot);
    AnchorWindow anchor(window);
    QVERIFY(QTest::qWaitForWindowExposed(&anchor.window));
    if (spot == "nowhere") {
        anchor.band = QRect(-2000, -2000, 5000, 5000);
    }
    TsuiMSNPopForm notice(&anchor.window);
    notice.SetPositionX(fixed.x());
    notice.SetPositionY(fixed.y());
    notice.SetAnchor(
        &anchor.window, [&] { return QList<QRect>{anchor.band}; }, [&] { return useFixed; });
    const QRect got = notice.FullGeometry();
    const QRect area = anchor.window.screen()->availableGeometry();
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

void MsnPopFormTest::noticeMovesWithItsWindow() {
    AnchorWindow anchor(QPoint(100, 80));
    QVERIFY(QTest::qWaitForWindowExposed(&anchor.window));
    ClockedNotice clocked;
    TsuiMSNPopForm &notice = clocked.notice;
    notice.SetAnchor(&anchor.window, [&] { return QList<QRect>{anchor.band}; });
    notice.ShowPop();
    clocked.At(400);
    const QPoint offset = notice.pos() - anchor.window.pos();
    anchor.window.move(anchor.window.pos() + QPoint(120, 60));
    QTRY_COMPARE(notice.pos() - anchor.window.pos(), offset);
    QCOMPARE(notice.geometry(), notice.FullGeometry());
    // Mid-slide it keeps its bottom edge on the moved spot.
    clocked.At(2600);
    anchor.window.move(anchor.window.pos() - QPoint(50, 40));
    QTRY_COMPARE(notice.geometry().bottom(), notice.FullGeometry().bottom());
    QVERIFY(notice.height() < 132);
}

void MsnPopFormTest::noticeWearsItsLook() {
    ClockedNotice clocked;
    TsuiMSNPopForm &notice = clocked.notice;
    notice.SetTitleFont(notice.TitleFont(), QColor(0, 0, 128));
    const auto pixel = [&](QPoint at) { return QColor(notice.grab().toImage().pixel(at)); };
    notice.ShowPop();
    clocked.At(400);
    // Without a skin: the plain look.
    const TsuiMSNPopForm::TPopLook plain = TsuiMSNPopForm::PlainLook();
    QCOMPARE(pixel(QPoint(0, 60)), plain.border);
    QCOMPARE(pixel(QPoint(110, 24)), plain.titleLine);

    TsuiMSNPopForm::TPopLook look;
    look.titleBand = {{0, QColor(200, 0, 100)}, {1, QColor(200, 0, 100)}};
    look.body = {{0, QColor(250, 250, 240)}, {1, QColor(250, 250, 240)}};
    look.border = QColor(10, 10, 10);
    look.titleLine = QColor(0, 160, 0);
    look.titleText = QColor(255, 255, 255);
    look.messageText = QColor(20, 20, 20);
    look.closeGlyph = Qt::white;
    look.closeHotFace = Qt::black;
    look.closeHotGlyph = Qt::yellow;
    notice.SetLook(look);
    QCOMPARE(pixel(QPoint(0, 60)), look.border);
    QCOMPARE(pixel(QPoint(110, 24)), look.titleLine);
    QCOMPARE(pixel(QPoint(150, 5)), QColor(200, 0, 100));
    QCOMPARE(pixel(QPoint(5, 125)), QColor(250, 250, 240));
    // The title is drawn in the look's colour, not the font's.
    notice.SetTitle("标题");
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

void MsnPopFormTest::noticeCloseBoxAndClicks() {
    ClockedNotice clocked;
    TsuiMSNPopForm &notice = clocked.notice;
    notice.SetMessageText("数字至少有一个与扑克牌不符！");
    notice.ShowPop();
    clocked.At(400);
    QCOMPARE(notice.State(), TPopState::Staying);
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
    clocked.At(800);
    QCOMPARE(notice.State(), TPopState::Staying);
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(110, 80));
    QCOMPARE(notice.State(), TPopState::Hidden);
}

void MsnPopFormTest::noticeAccessible() {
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

void MsnPopFormTest::noticeWrapsBetweenWords_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("words");  // each wholly on one line
    QTest::newRow("a quoted caption at the end of a line")
        << QStringLiteral("还没有发牌，请先按“开始发牌”。") << QStringList{"“开始发牌”"};
    QTest::newRow("a quoted caption after a line break")
        << QStringLiteral("第一行\n请先点击一下那个“开始发牌”按钮。") << QStringList{"“开始发牌”"};
    QTest::newRow("English words")
        << QStringLiteral("Deal a hand first: press the button called “Deal” to begin.")
        << QStringList{"“Deal”", "press", "button", "called", "begin."};
}

// The message breaks between words only: a quoted name stays whole on its line, Chinese
// ones included, and so do English words.
void MsnPopFormTest::noticeWrapsBetweenWords() {
    QFETCH(QString, message);
    QFETCH(QStringList, words);
    TsuiMSNPopForm notice;
    notice.SetMessageFont(TForm::WindowFont(13), Qt::black);
    notice.SetMessageText(message);
    const QStringList lines = notice.MessageLines();
    QVERIFY2(lines.size() > 1, qPrintable(lines.join('|')));
    QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')),
             QString(message).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')));
    for (const QString &word : words) {
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString &line) { return line.contains(word); }),
                 qPrintable(word + " in " + lines.join('|')));
    }
    const QFontMetrics metrics(TForm::WindowFont(13));
    for (const QString &line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= TsuiMSNPopForm::kWidth - 20, qPrintable(line));
    }
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    MsnPopFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_msnpopform.moc"
