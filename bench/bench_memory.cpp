// Memory over a long session in the game window: 5,000 deals, 300 skin
// changes and 150 openings of the statistics window 成绩, each painted. The
// goal is memory that stays flat: after a short warm-up (the first of each,
// which loads what is then kept: pictures, faces, the window itself), what
// the heap holds and the resident set must not grow with the count. Each
// benchmark reports the growth from the end of its warm-up to its end, and
// per step, beside the time of a step. Run it offscreen or under an X server
// (QT_QPA_PLATFORM=xcb), as bench/run_deal_frame.sh does for the deal. The
// statistics are opened after the deals, so their window shows those rounds.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <malloc.h>
#include <unistd.h>

#include "Unit1.h"
#include "WindowBench.h"

namespace {

// Bytes the heap holds in use (in its arenas and in blocks of their own),
// and the resident set.
struct Memory {
    double heapKb;
    double rssKb;
};

Memory MemoryNow() {
    const struct mallinfo2 info = mallinfo2();
    long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return {double(info.uordblks + info.hblkhd) / 1024.0,
            double(pages) * double(sysconf(_SC_PAGESIZE)) / 1024.0};
}

// The game window as a player first sees it, dealing by the clock.
std::unique_ptr<TForm1> ShownWindow(std::uint32_t &clock) {
    auto form = std::make_unique<TForm1>(QStringLiteral(ZUMEKO_BIN_DIR));
    form->SetClock([&clock] { return clock += 1'537; });
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    QApplication::processEvents();
    return form;
}

// Runs `step(i)` `warmUp` times untimed, then once per iteration, each
// followed by the events it left; reports the memory grown over the timed
// part.
void Measure(benchmark::State &state, int warmUp, const std::function<void(int)> &step) {
    int i = 0;
    for (; i < warmUp; ++i) {
        step(i);
        QApplication::processEvents();
    }
    const Memory before = MemoryNow();
    for (auto _ : state) {
        step(i++);
        QApplication::processEvents();
    }
    const Memory after = MemoryNow();
    const double steps = double(state.iterations());
    state.counters["heap_growth_kB"] = after.heapKb - before.heapKb;
    state.counters["rss_growth_kB"] = after.rssKb - before.rssKb;
    state.counters["heap_B_per_step"] = (after.heapKb - before.heapKb) * 1024.0 / steps;
    state.counters["heap_kB"] = after.heapKb;
    state.counters["rss_kB"] = after.rssKb;
}

void BM_Deals(benchmark::State &state) {
    std::uint32_t clock = 30'000'000;
    auto form = ShownWindow(clock);
    Measure(state, 50, [&form](int) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                        Qt::Key_Escape);
        form->repaint();
    });
}

void BM_SkinChanges(benchmark::State &state) {
    std::uint32_t clock = 30'000'000;
    auto form = ShownWindow(clock);
    const char *const items[] = {"N1", "N2", "N3", "N4", "N5", "N6"};
    Measure(state, 12, [&form, &items](int i) {
        Named<QAction>(*form, items[i % 6])->trigger();
        form->repaint();
    });
}

void BM_StatisticsOpens(benchmark::State &state) {
    std::uint32_t clock = 30'000'000;
    auto form = ShownWindow(clock);
    auto *records = Named<QAction>(*form, "RecordsItem");
    Measure(state, 10, [&form, records](int) {
        records->trigger();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != form.get() && w->isVisible() && w->inherits("TRecordsWindow")) {
                w->repaint();
                w->close();
            }
        }
    });
}

BENCHMARK(BM_Deals)->Unit(benchmark::kMillisecond)->Iterations(5000);
BENCHMARK(BM_SkinChanges)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_StatisticsOpens)->Unit(benchmark::kMillisecond)->Iterations(150);
// Four times as many opens: a little kept by each shows here as growth that
// keeps its rate, where a cache filling once does not.
BENCHMARK(BM_StatisticsOpens)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char **argv) {
    // glibc keeps up to seven freed blocks of each small size in a cache of
    // each thread's and counts them in use; that cache fills over the first
    // thousand steps or so and would read as growth. Without it the heap's
    // figure is what the program holds, so the benchmark runs itself again
    // with the cache off, unless told how to run already.
    if (!std::getenv("GLIBC_TUNABLES")) {
        setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 1);
        execv("/proc/self/exe", argv);
        std::perror("bench_memory: running again without the thread cache");
    }
    return RunWindowBenchmarks(argc, argv);
}
