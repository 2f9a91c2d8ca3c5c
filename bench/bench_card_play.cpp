// From a click on the second card of a step to the game panel painted with
// its result: the step, the chip, the empty slot, the entry and the values,
// within one frame (16 ms) at the 99th percentile. The panel is painted
// whole, synchronously, after each click: more than the screen needs, so the
// figure is an upper bound. Without a skin and under one.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "Unit1.h"
#include "WindowBench.h"
#include "components/FlatPanel.h"
#include "components/Image.h"
#include "components/OperatorStrip.h"

namespace {

void ClickToPaintedResult(benchmark::State &state, const char *skinItem) {
    std::uint32_t clock = 45'296'789;  // the same hand every run
    auto form = std::make_unique<TForm1>(QStringLiteral(ZUMEKO_BIN_DIR));
    form->SetClock([&clock] { return clock; });
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    if (skinItem) {
        Named<QAction>(*form, skinItem)->trigger();
    }
    Named<QPushButton>(*form, "BitBtn1")->click();
    auto *panel = Named<TFlatPanel>(*form, "FlatPanel3");
    TImage *const cards[] = {Named<TImage>(*form, "Image1"), Named<TImage>(*form, "Image2"),
                             Named<TImage>(*form, "Image3")};
    QAction *startOver = Named<QAction>(*form, "StartOverItem");
    QApplication::processEvents();

    std::vector<double> ms;
    ms.reserve(4096);
    const QChar ops[] = {'+', '-', '*', '/'};
    std::size_t turn = 0;
    for (auto _ : state) {
        // Untimed: the hand as dealt, a card and an operator chosen.
        startOver->trigger();
        QTest::mouseClick(cards[0], Qt::LeftButton);
        auto *strip = Named<TOperatorStrip>(*form, "OperatorStrip");
        QTest::mouseClick(strip->Button(ops[turn++ % 4]), Qt::LeftButton);
        panel->repaint();

        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(cards[1 + turn % 2], Qt::LeftButton);
        panel->repaint();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    ReportPercentiles(state, std::move(ms));
}

void BM_ClickToPaintedResult(benchmark::State &state) {
    ClickToPaintedResult(state, nullptr);
}
void BM_ClickToPaintedResultSkinned(benchmark::State &state) {
    ClickToPaintedResult(state, "N2");
}
BENCHMARK(BM_ClickToPaintedResult)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000);
BENCHMARK(BM_ClickToPaintedResultSkinned)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000);

}  // namespace

int main(int argc, char **argv) {
    return RunWindowBenchmarks(argc, argv);
}
