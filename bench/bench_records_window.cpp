// The statistics window 成绩 over a store of 1,000,000 rounds: from the
// player's Ctrl+H to the window painted with its figures, within one frame
// (16 ms). The figures come from the ones the store keeps up to date, so
// the size of the store does not count. The window is painted whole,
// synchronously, after it is shown: more than the screen needs, so the
// figure is an upper bound. The store is made once, in a temporary home.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <fstream>
#include <memory>
#include <vector>

#include "Unit1.h"
#include "WindowBench.h"
#include "core/recordsdb.h"
#include "game/RecordsWindow.h"
#include "support/record_files.h"
#include "support/temp_home.h"

namespace {

constexpr std::size_t kRounds = 1'000'000;

// A store of kRounds rounds in `folder`, made through the import.
void MakeStore(const std::filesystem::path &folder) {
    std::filesystem::create_directories(folder);
    {
        std::ofstream text(folder / "records.txt", std::ios::binary);
        text << "zumeko-records 1\n";
        for (std::size_t k = 0; k < kRounds; ++k)
            text << zumeko::FormatRecordLine(
                        zumeko::testing::VariedRound(static_cast<std::int64_t>(k)))
                 << '\n';
    }
    zumeko::RecordsDb(folder).Open();
}

void BM_StatisticsOpenedAndPainted(benchmark::State &state, const std::filesystem::path &folder) {
    auto form = std::make_unique<TForm1>(QStringLiteral(ZUMEKO_BIN_DIR));
    form->SetRecordsFolder(folder);
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        form->ShowRecords();
        // A window of its own, made at the first opening.
        TRecordsWindow *window = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *records = qobject_cast<TRecordsWindow *>(top))
                window = records;
        window->repaint();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        if (window->Summary().overall.rounds != kRounds)
            state.SkipWithError("the figures are not all there");
        window->close();
        QApplication::processEvents();
    }
    ReportPercentiles(state, std::move(ms));
}

}  // namespace

int main(int argc, char **argv) {
    return RunWindowBenchmarks(argc, argv, [](const TempHome &home) {
        const std::filesystem::path folder = home.RecordsFolder();
        MakeStore(folder);
        benchmark::RegisterBenchmark("BM_StatisticsOpenedAndPainted", BM_StatisticsOpenedAndPainted,
                                     folder)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(150);
    });
}
