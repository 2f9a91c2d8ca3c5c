// From a right answer in a timed challenge (Enter in the entry) to the game
// window painted with the next hand and the entry empty and focused, ready
// for typing: the goal is one frame, 16 ms. The whole window is painted
// synchronously after each answer, and under an X server the program then
// waits for the server to have done everything asked of it, so the figure
// is an upper bound. Each answer keeps the round it ends in the records.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "Unit1.h"
#include "components/Application.h"
#include "support/temp_home.h"

namespace {

template <class T>
T *Named(const QObject &root, const char *name) {
    return root.findChild<T *>(QLatin1String(name));
}

void BM_RightAnswerToPaintedNextHand(benchmark::State &state) {
    std::uint32_t clock = 30'000'000;
    auto form = std::make_unique<TForm1>(QStringLiteral(ZUMEKO_BIN_DIR));
    form->SetClock([&clock] { return clock += 1'537; });
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    Named<QAction>(*form, "ChallengeSeconds300")->trigger();
    Named<QAction>(*form, "ModeChallenge")->trigger();
    auto *entry = Named<QLineEdit>(*form, "Edit1");
    form->repaint();
    QApplication::processEvents();

    std::vector<double> ms;
    ms.reserve(4096);
    for (auto _ : state) {
        state.PauseTiming();
        if (form->Session().Status().msLeft < 5'000) {
            Named<QAction>(*form, "ModeChallenge")->trigger();  // a fresh countdown
        }
        entry->setText(
            QString::fromStdString(form->Session().CurrentRound().Solution().expression));
        QApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(entry, Qt::Key_Return);
        form->repaint();
        QGuiApplication::sync();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        if (!entry->text().isEmpty() || !entry->hasFocus()) {
            state.SkipWithError("the next hand was not ready for typing");
            break;
        }
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["p50_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["max_ms"] = ms.back();
    }
}
BENCHMARK(BM_RightAnswerToPaintedNextHand)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

int main(int argc, char **argv) {
    // The window keeps its settings and rounds in the home: never the real one.
    TempHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
