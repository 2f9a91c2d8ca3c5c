// A keeper that keeps rounds on a thread of its own, so that the front end
// never waits for the store's synced write (several milliseconds a round,
// more when another program holds it) between a key and the painted frame.
// Keep() queues the round and returns at once; one worker hands the rounds to
// the real keeper in the order they ended. The readers first wait, within a
// bound, for every queued round to be written, so that the statistics always
// count the rounds just ended. Close() writes what waits within the end's
// bound and names what could not be written. The problems the worker meets
// are handed back by the next call from the front end, or fetched with
// News() when the front end is woken; each once, as the real keeper says it.
// The worker starts with the first call it is given (Open(), a round, a
// clearing): a process with a second thread pays for it in every allocation
// and every shared count, so a program that has not opened its records yet,
// as at start-up, runs on one.
//
// Every call is made from one thread (the front end's); only the worker and
// that thread ever touch the real keeper, never at once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/keeper.h"

namespace zumeko {

// How long a reader waits for the queued rounds to be written. The store's
// own waits are bounded, so this is reached only by a store that stalls.
inline constexpr std::chrono::milliseconds kDrainWait{1000};
// How long the end of the program waits for everything to be written: with
// the rest of the end, within two seconds.
inline constexpr std::chrono::milliseconds kCloseWait{1800};

class BackgroundKeeper : public RoundKeeper {
public:
    struct Bounds {
        std::chrono::milliseconds drain = kDrainWait;
        std::chrono::milliseconds close = kCloseWait;
    };
    // inner: the real keeper. where: the store, named in the problems this
    // keeper finds itself (rounds not written by the end). wake: called on
    // the worker's thread when it has problems for the front end, which
    // should then call News() on its own thread; it is never called once
    // Close() has returned.
    BackgroundKeeper(std::unique_ptr<RoundKeeper> inner, std::filesystem::path where,
                     std::function<void()> wake = {});
    BackgroundKeeper(std::unique_ptr<RoundKeeper> inner, std::filesystem::path where,
                     std::function<void()> wake, Bounds bounds);
    // Close() when not yet closed. A worker stuck in the real keeper past
    // the bound is left to finish on its own.
    ~BackgroundKeeper() override;
    BackgroundKeeper(const BackgroundKeeper &) = delete;
    BackgroundKeeper &operator=(const BackgroundKeeper &) = delete;

    std::vector<StoreProblem> Open() override;
    std::vector<StoreProblem> Keep(const RoundRecord &round) override;
    std::optional<RecordSummary> Summary(std::vector<StoreProblem> &problems,
                                         std::optional<Rules> rules = std::nullopt) override;
    std::vector<Rules> RuleSets(std::vector<StoreProblem> &problems) override;
    bool ForEachRound(const std::function<void(const RoundRecord &)> &visit,
                      std::vector<StoreProblem> &problems) override;
    bool ForEachRoundOf(const RoundQuery &query,
                        const std::function<void(const RoundRecord &)> &visit,
                        std::vector<StoreProblem> &problems) override;
    bool ForEachPlayedRound(const std::function<void(const PlayedRound &)> &visit,
                            std::vector<StoreProblem> &problems) override;
    std::optional<std::int64_t> UnaidedMedianMs(std::vector<StoreProblem> &problems) override;
    bool ForEachHandNewestFirst(const std::function<bool(const PlayedRound &)> &visit,
                                std::vector<StoreProblem> &problems) override;
    std::vector<StoreProblem> Clear() override;
    std::vector<StoreProblem> Close() override;
    std::vector<StoreProblem> News() override;

    // Rounds queued and not yet handed to the real keeper.
    std::size_t Queued();

    struct Shared;  // what the worker and the front end share
    using Task = std::function<std::vector<StoreProblem>(RoundKeeper &)>;

private:
    // Queues `task` for the worker, starting it with the first; the caller
    // holds the shared lock.
    void Post(Task task);
    // Waits, within the drain bound, for the worker to be idle with nothing
    // queued; true when it is (and the real keeper may then be called).
    bool Drained(std::unique_lock<std::mutex> &lock);
    // The problems waiting, added to `to`.
    void Collect(std::vector<StoreProblem> &to);
    // A reader's answer: the real keeper's, from `call`, once the rounds
    // queued before it are written, else `none`; the problems waiting join
    // `problems`.
    template <typename Answer, typename Call>
    Answer Read(std::vector<StoreProblem> &problems, Answer none, Call call);

    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    std::filesystem::path where_;
    Bounds bounds_;
    bool closed_ = false;
};

}  // namespace zumeko
