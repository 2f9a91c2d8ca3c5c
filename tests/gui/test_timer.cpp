// The timer's framework semantics: a countdown going on or starting afresh,
// an interval of zero, and manual time firing timers in order.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <tuple>

#include "components/Application.h"
#include "components/Timer.h"

namespace {
constexpr int kRealInterval = 60000;
}

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void timerSemantics_data();
    void timerSemantics();
    void timerIntervalZeroNeverFires();
    void manualTimeFiresInOrder();
};

// Each case starts a timer, lets 200 ms pass, then does one thing: either
// the countdown goes on (in manual time a 400 ms timer's tick comes 200 ms
// later) or a fresh period starts (400 ms later). In manual time to the
// millisecond; on the real clock, against the moments measured.
void TimerTest::timerSemantics_data() {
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

void TimerTest::timerSemantics() {
    QFETCH(int, action);
    QFETCH(bool, fresh);
    QFETCH(bool, manual);
    TManualTime time;
    TTimer timer;
    QVERIFY(timer.Enabled());
    QCOMPARE(timer.Interval(), 1000);
    if (manual) {
        timer.SetTimeSource(&time);
        timer.SetInterval(400);
    } else {
        // On the real clock a period far longer than any pause of a busy
        // machine, and every bound from the moments measured around each
        // step, so that only a countdown kept or restarted wrongly fails.
        timer.SetInterval(kRealInterval);
    }
    QElapsedTimer clock;
    clock.start();  // after the countdown started
    const auto act = [&] {
        switch (action) {
            case 0:
                timer.SetEnabled(true);
                break;
            case 1:
                timer.SetInterval(timer.Interval());
                break;
            case 2:
                timer.SetInterval(timer.Interval() + 1);
                break;
            case 3:
                timer.SetEnabled(false);
                QCOMPARE(timer.RemainingTime(), -1);
                timer.SetEnabled(true);
                break;
        }
    };
    QSignalSpy ticks(&timer, &TTimer::Timer);
    if (!manual) {
        QTest::qWait(200);
        const qint64 beforeAct = clock.elapsed();
        act();
        const int remaining = timer.RemainingTime();
        const qint64 after = clock.elapsed();
        QCOMPARE(ticks.count(), 0);
        if (fresh) {  // a period started at the step
            QVERIFY2(remaining >= timer.Interval() - (after - beforeAct) - 1,
                     qPrintable(QString::number(remaining)));
        } else {  // the one that started before the clock
            QVERIFY2(remaining <= kRealInterval - after + 1,
                     qPrintable(QString("%1 after %2 ms").arg(remaining).arg(after)));
        }
        // And it does fire on the real clock.
        timer.SetInterval(50);
        QVERIFY(ticks.wait(60000));
        return;
    }
    time.Advance(200);
    act();
    const int remaining = timer.RemainingTime();
    QCOMPARE(remaining, fresh ? timer.Interval() : 200);
    time.Advance(remaining - 1);
    QCOMPARE(ticks.count(), 0);
    time.Advance(1);
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(timer.RemainingTime(), timer.Interval());  // it repeats
}

// Timers in manual time fire in the order they fall due, those due together
// in the order they started, and a handler's changes count from its moment.
void TimerTest::manualTimeFiresInOrder() {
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

void TimerTest::timerIntervalZeroNeverFires() {
    TTimer timer;
    timer.SetInterval(0);
    QSignalSpy ticks(&timer, &TTimer::Timer);
    QVERIFY(!ticks.wait(150));
    QCOMPARE(timer.RemainingTime(), -1);
    timer.SetInterval(50);  // enabled all along: a real interval starts it
    QVERIFY(ticks.wait(60000));
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    TimerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_timer.moc"
