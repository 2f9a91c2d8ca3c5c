// Work put off until a window's first frame: it waits for that frame's paint,
// runs once, and a window never put on screen still gets it within the bound.
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <memory>

#include "components/AfterFirstFrame.h"

namespace {

// Counts its paints, so that the job can tell whether the frame came first.
class TCountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

}  // namespace

class AfterFirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstPaint_data();
    void runsOnceAfterTheFirstPaint();
    void windowNeverShownGetsItAtTheBound();
};

void AfterFirstFrameTest::runsOnceAfterTheFirstPaint_data() {
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<int>("boundMs");
    QTest::newRow("after the frame") << 0 << 600000;
    // The bound falls due as soon as the frame's wait: still once.
    QTest::newRow("bound as early as the frame") << 0 << 0;
    QTest::newRow("a while after the frame") << 20 << 600000;
}

void AfterFirstFrameTest::runsOnceAfterTheFirstPaint() {
    QFETCH(int, afterMs);
    QFETCH(int, boundMs);
    auto window = std::make_unique<TCountingWindow>();
    window->resize(120, 80);
    window->show();
    int runs = 0;
    int paintsSeen = -1;
    new TAfterFirstFrame(window.get(), afterMs, boundMs, [&] {
        ++runs;
        paintsSeen = window->paints;
    });
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(runs, 1);
    if (boundMs > 0) {
        QVERIFY2(paintsSeen > 0, "the job ran before the first frame was painted");
    }
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A job put off by no time would have run by the second frame's end.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

void AfterFirstFrameTest::windowNeverShownGetsItAtTheBound() {
    QWidget window;
    int runs = 0;
    new TAfterFirstFrame(&window, 0, 0, [&] { ++runs; });
    QTRY_COMPARE(runs, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

QTEST_MAIN(AfterFirstFrameTest)
#include "test_after_first_frame.moc"
