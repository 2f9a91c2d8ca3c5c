#include "core/backgroundkeeper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using zumeko::BackgroundKeeper;
using zumeko::RecordSummary;
using zumeko::RoundKeeper;
using zumeko::RoundRecord;
using zumeko::Rules;
using zumeko::StoreProblem;
using Kind = StoreProblem::Kind;
using std::chrono::milliseconds;

// A keeper that writes down every call it gets, in order, and holds each one
// until the test opens its gate: a store as slow as the test wants, or one
// that never answers. It answers the problems the test gives it.
class GatedKeeper : public RoundKeeper {
public:
    void Open(bool open) {
        std::lock_guard lock(mutex_);
        open_ = open;
        changed_.notify_all();
    }
    // Waits until `count` calls have begun: the worker is inside the keeper.
    void AwaitCalls(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return calls_.size() >= count; });
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void AnswerKeep(std::vector<StoreProblem> problems) {
        std::lock_guard lock(mutex_);
        keepAnswer_ = std::move(problems);
    }

    std::vector<StoreProblem> Open() override { return Call("open"); }
    std::vector<StoreProblem> Keep(const RoundRecord &round) override {
        Call("keep " + std::to_string(round.dealtAtMs));
        std::lock_guard lock(mutex_);
        return std::exchange(keepAnswer_, {});
    }
    std::optional<RecordSummary> Summary(std::vector<StoreProblem> &,
                                         std::optional<Rules>) override {
        Call("summary");
        return RecordSummary{};
    }
    std::vector<Rules> RuleSets(std::vector<StoreProblem> &) override {
        Call("rule sets");
        return {Rules{}};
    }
    bool ForEachRound(const std::function<void(const RoundRecord &)> &,
                      std::vector<StoreProblem> &) override {
        Call("each round");
        return true;
    }
    std::vector<StoreProblem> Clear() override { return Call("clear"); }
    std::vector<StoreProblem> Close() override { return Call("close"); }

private:
    std::vector<StoreProblem> Call(std::string what) {
        std::unique_lock lock(mutex_);
        calls_.push_back(std::move(what));
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        return {};
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    std::vector<std::string> calls_;
    std::vector<StoreProblem> keepAnswer_;
};

RoundRecord Round(std::int64_t dealtAtMs) {
    RoundRecord round;
    round.dealtAtMs = dealtAtMs;
    return round;
}

StoreProblem Busy() {
    StoreProblem problem;
    problem.kind = Kind::Busy;
    problem.where = "records.sqlite3";
    return problem;
}

// The real keeper stays the test's to steer while the decorator owns it.
struct Fixture {
    explicit Fixture(BackgroundKeeper::Bounds bounds = {milliseconds(60'000), milliseconds(60'000)},
                     std::function<void()> wake = {}) {
        auto owned = std::make_unique<GatedKeeper>();
        inner = owned.get();
        keeper = std::make_unique<BackgroundKeeper>(std::move(owned), "records.sqlite3",
                                                    std::move(wake), bounds);
    }
    GatedKeeper *inner = nullptr;
    std::unique_ptr<BackgroundKeeper> keeper;
};

TEST(BackgroundKeeper, KeepsReturnAtOnceAndReachTheStoreInTheirOrder) {
    Fixture f;
    f.inner->Open(false);  // the store is as slow as can be
    for (std::int64_t k = 1; k <= 3; ++k)
        EXPECT_TRUE(f.keeper->Keep(Round(k)).empty());
    f.inner->AwaitCalls(1);
    EXPECT_EQ(f.keeper->Queued(), 3u) << "the one being written counts as waiting";
    f.inner->Open(true);
    std::vector<StoreProblem> problems;
    EXPECT_TRUE(f.keeper->Summary(problems).has_value());
    EXPECT_EQ(f.inner->Calls(),
              (std::vector<std::string>{"keep 1", "keep 2", "keep 3", "summary"}));
    EXPECT_EQ(f.keeper->Queued(), 0u);
}

// Each reader and the clearing wait for the rounds just ended, so that what
// they read or forget includes them.
TEST(BackgroundKeeper, ReadersAndClearingComeAfterTheRoundsQueued) {
    const std::vector<std::pair<std::string, std::function<void(RoundKeeper &)>>> cases = {
        {"summary",
         [](RoundKeeper &k) {
             std::vector<StoreProblem> p;
             EXPECT_TRUE(k.Summary(p).has_value());
         }},
        {"rule sets",
         [](RoundKeeper &k) {
             std::vector<StoreProblem> p;
             EXPECT_EQ(k.RuleSets(p).size(), 1u);
         }},
        {"each round",
         [](RoundKeeper &k) {
             std::vector<StoreProblem> p;
             EXPECT_TRUE(k.ForEachRound([](const RoundRecord &) {}, p));
         }},
        {"clear", [](RoundKeeper &k) { k.Clear(); }},
    };
    for (const auto &[call, make] : cases) {
        SCOPED_TRACE(call);
        Fixture f;
        f.inner->Open(false);
        f.keeper->Keep(Round(1));
        f.keeper->Keep(Round(2));
        f.inner->AwaitCalls(1);
        // The gate opens from another thread while the reader waits.
        std::thread opener([&] { f.inner->Open(true); });
        make(*f.keeper);
        opener.join();
        EXPECT_EQ(f.inner->Calls(), (std::vector<std::string>{"keep 1", "keep 2", call}));
    }
}

// A store that stalls past the readers' bound: they answer "none" rather
// than hang, and the rounds still go once it moves.
TEST(BackgroundKeeper, AReaderGivesUpOnAStalledStore) {
    Fixture f({milliseconds(1), milliseconds(60'000)});
    f.inner->Open(false);
    f.keeper->Keep(Round(1));
    f.inner->AwaitCalls(1);
    std::vector<StoreProblem> problems;
    EXPECT_FALSE(f.keeper->Summary(problems).has_value());
    EXPECT_TRUE(f.keeper->RuleSets(problems).empty());
    EXPECT_FALSE(f.keeper->ForEachRound([](const RoundRecord &) {}, problems));
    f.inner->Open(true);
    EXPECT_TRUE(f.keeper->Close().empty());
    EXPECT_EQ(f.inner->Calls(), (std::vector<std::string>{"keep 1", "close"}));
}

TEST(BackgroundKeeper, CloseWritesWhatWaitsThenClosesTheStore) {
    std::atomic<bool> woken = false;
    Fixture f({milliseconds(60'000), milliseconds(60'000)}, [&] { woken = true; });
    f.inner->Open(false);
    f.keeper->Keep(Round(1));
    f.keeper->Keep(Round(2));
    f.inner->AwaitCalls(1);
    std::thread opener([&] { f.inner->Open(true); });
    EXPECT_TRUE(f.keeper->Close().empty());
    opener.join();
    EXPECT_EQ(f.inner->Calls(), (std::vector<std::string>{"keep 1", "keep 2", "close"}));
    // A round ended after the end still reaches the store, written as it comes.
    f.inner->AnswerKeep({Busy()});
    EXPECT_EQ(f.keeper->Keep(Round(3)), std::vector<StoreProblem>{Busy()});
    EXPECT_TRUE(f.keeper->Close().empty()) << "a second end does nothing";
    EXPECT_EQ(f.inner->Calls().back(), "keep 3");
    EXPECT_FALSE(woken) << "nothing was found in the background";
}

// A store that never answers: the end comes within its bound anyway, naming
// how many rounds were not written, and the worker is left to finish.
TEST(BackgroundKeeper, CloseEndsWithinItsBoundWhenTheStoreNeverAnswers) {
    Fixture f({milliseconds(60'000), milliseconds(1)});
    f.inner->Open(false);
    f.keeper->Keep(Round(1));
    f.keeper->Keep(Round(2));
    f.inner->AwaitCalls(1);
    const std::vector<StoreProblem> problems = f.keeper->Close();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, Kind::NotKept);
    EXPECT_EQ(problems[0].rounds, 2u);
    EXPECT_EQ(problems[0].where, "records.sqlite3");
    EXPECT_EQ(problems[0].error, std::errc::timed_out);
    // Destroyed while its worker is still inside the store: nothing is
    // freed under the worker, which ends once the store lets it go.
    GatedKeeper *inner = f.inner;
    f.keeper.reset();
    inner->Open(true);
}

// What the worker finds is handed over once: by the next call, or by News()
// when the front end is woken for it.
TEST(BackgroundKeeper, ProblemsFoundInTheBackgroundAreHandedOverOnce) {
    std::promise<void> woken;
    std::once_flag once;
    Fixture f({milliseconds(60'000), milliseconds(60'000)},
              [&] { std::call_once(once, [&] { woken.set_value(); }); });
    f.inner->AnswerKeep({Busy()});
    EXPECT_TRUE(f.keeper->Keep(Round(1)).empty()) << "not found yet";
    woken.get_future().wait();
    EXPECT_EQ(f.keeper->News(), std::vector<StoreProblem>{Busy()});
    EXPECT_TRUE(f.keeper->News().empty());

    // Not fetched: the next call hands it over.
    f.inner->AnswerKeep({Busy()});
    f.keeper->Keep(Round(2));
    std::vector<StoreProblem> problems;
    f.keeper->Summary(problems);
    EXPECT_EQ(problems, std::vector<StoreProblem>{Busy()});
    EXPECT_TRUE(f.keeper->Keep(Round(3)).empty());
}

// Opening may import a large old store: it happens in the background too,
// before any round, and what it finds comes as news.
TEST(BackgroundKeeper, OpensTheStoreInTheBackgroundBeforeTheRounds) {
    Fixture f;
    f.inner->Open(false);
    EXPECT_TRUE(f.keeper->Open().empty());
    f.keeper->Keep(Round(1));
    f.inner->AwaitCalls(1);
    f.inner->Open(true);
    std::vector<StoreProblem> problems;
    f.keeper->Summary(problems);
    EXPECT_EQ(f.inner->Calls(), (std::vector<std::string>{"open", "keep 1", "summary"}));
}

}  // namespace

// The worker starts with the first call it is given. A keeper given none, as
// a program ended before its records opened, still reads and closes the store
// (itself: with the end's bound this short, waiting for a worker would have
// named the store's closing as not done) and writes a late round.
TEST(BackgroundKeeper, AKeeperNeverGivenACallStillReadsAndClosesTheStore) {
    Fixture f({milliseconds(60'000), milliseconds(1)});
    std::vector<StoreProblem> problems;
    EXPECT_TRUE(f.keeper->Summary(problems).has_value());
    EXPECT_TRUE(f.keeper->Close().empty());
    EXPECT_TRUE(f.keeper->Keep(Round(1)).empty());
    EXPECT_EQ(f.inner->Calls(), (std::vector<std::string>{"summary", "close", "keep 1"}));
}
