// From Esc, the deal key, to the game window painted with the new hand: the
// cards' pictures, their values, the cleared entry and the clock, at each
// band and under both values of J Q K. The goal: 2 ms at the 99th
// percentile. The whole window is painted synchronously after each key, and
// under an X server (QT_QPA_PLATFORM=xcb) the program then waits for the
// server to have done everything asked of it, so the figure is an upper
// bound. Each deal ends the round before it, which the records keep: the
// Unkept runs leave the records out, to tell the deal and the paint from the
// store's write. bench/run_deal_frame.sh runs it offscreen and under Xvfb.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "Unit1.h"
#include "WindowBench.h"

namespace {

// The difficulty items by band argument: -1 随机, 0 easy, 1 medium, 2 hard.
const char *const kBandItems[] = {"DifficultyAny", "DifficultyEasy", "DifficultyMedium",
                                  "DifficultyHard"};

void EscToPaintedDeal(benchmark::State &state, const char *skinItem, bool kept = true) {
    // A player who deals about once a second and a half: a fresh reading
    // each time, so the hands and their draws vary as in play.
    std::uint32_t clock = 30'000'000;
    auto form = std::make_unique<TForm1>(QStringLiteral(ZUMEKO_BIN_DIR));
    form->SetClock([&clock] { return clock += 1'537; });
    if (!kept) {
        form->Session().SetKeeper(nullptr);
    }
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    if (skinItem) {
        Named<QAction>(*form, skinItem)->trigger();
    }
    Named<QAction>(*form, kBandItems[state.range(0) + 1])->trigger();
    Named<QAction>(*form, state.range(1) == 13 ? "FacesThirteen" : "FacesTen")->trigger();
    QTest::keyClick(form.get(), Qt::Key_Escape);  // the first deal shows the clock
    form->repaint();
    QApplication::processEvents();

    std::vector<double> ms;
    ms.reserve(4096);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                        Qt::Key_Escape);
        form->repaint();
        QGuiApplication::sync();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        // Untimed: whatever else the event loop has for the window.
        QApplication::processEvents();
    }
    ReportPercentiles(state, std::move(ms));
}

void BM_EscToPaintedDeal(benchmark::State &state) {
    EscToPaintedDeal(state, nullptr);
}
void BM_EscToPaintedDealSkinned(benchmark::State &state) {
    EscToPaintedDeal(state, "N2");
}
void BM_EscToPaintedDealUnkept(benchmark::State &state) {
    EscToPaintedDeal(state, nullptr, false);
}
BENCHMARK(BM_EscToPaintedDeal)
    ->ArgNames({"band", "jqk"})
    ->ArgsProduct({{-1, 0, 1, 2}, {10, 13}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);
BENCHMARK(BM_EscToPaintedDealUnkept)
    ->ArgNames({"band", "jqk"})
    ->ArgsProduct({{-1, 0, 1, 2}, {10, 13}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);
BENCHMARK(BM_EscToPaintedDealSkinned)
    ->ArgNames({"band", "jqk"})
    ->ArgsProduct({{-1, 2}, {10}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);

}  // namespace

int main(int argc, char **argv) {
    return RunWindowBenchmarks(argc, argv);
}
