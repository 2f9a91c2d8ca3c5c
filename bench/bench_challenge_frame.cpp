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
#include <cstdint>
#include <memory>
#include <vector>

#include "Unit1.h"
#include "WindowBench.h"

namespace {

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
    ReportPercentiles(state, std::move(ms));
}
BENCHMARK(BM_RightAnswerToPaintedNextHand)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

int main(int argc, char **argv) {
    return RunWindowBenchmarks(argc, argv);
}
