/*
 * Runs a round keeper's calls on one worker thread and carries the problems it finds back to the
 * calling thread. Tasks pass through a queue in Shared: Post() adds them, Work() takes them one at
 * a time and gives up the mutex while the real keeper runs. Readers use the real keeper on the
 * calling thread instead, after Drained() has seen the queue empty and the worker idle, and they
 * hold the mutex so that no task starts meanwhile. Close() queues the last task and sets stop;
 * once the worker has set done, late calls go straight to the real keeper.
 */
#include "core/backgroundkeeper.h"

#include <system_error>
#include <utility>

namespace zumeko {

struct BackgroundKeeper::Shared {
    explicit Shared(std::unique_ptr<RoundKeeper> keeper, std::function<void()> wakeUp)
        : inner(std::move(keeper)), wake(std::move(wakeUp)) {}

    // Guards the queue, the news, the count and the flags. The real keeper is called either with
    // this held or, by the worker, with working set.
    std::mutex mutex;
    // Serves both directions: new tasks for the worker, finished tasks and the end for the front
    // end. Hence each wait has a predicate of its own.
    std::condition_variable changed;
    std::unique_ptr<RoundKeeper> inner;
    // Called with the mutex held, so it must not call News() or another locking method of the
    // keeper itself: the mutex is not recursive.
    std::function<void()> wake;      // emptied by Close()
    std::deque<Task> queue;          // calls to make on the real keeper, in order
    std::vector<StoreProblem> news;  // found by the worker, for the front end
    std::size_t rounds = 0;          // rounds queued or being written
    // An empty queue is not enough to show the worker idle, since a task leaves the queue before
    // it runs.
    bool working = false;            // the worker is in the real keeper
    bool stop = false;               // no task comes after the queued ones
    bool done = false;               // the worker has left

    void Work() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !queue.empty() || stop; });
            // Only an empty queue ends the loop, not stop alone: with two rounds and the closing
            // still queued, three more tasks run before done is set.
            if (queue.empty())
                break;
            Task task = std::move(queue.front());
            queue.pop_front();
            working = true;
            // Given up during the call, so that Keep() can queue further rounds while a write is
            // slow.
            lock.unlock();
            std::vector<StoreProblem> found = task(*inner);
            lock.lock();
            working = false;
            // Added under the same lock that clears working, so a reader that sees the worker idle
            // also finds what the last task reported.
            news.insert(news.end(), found.begin(), found.end());
            changed.notify_all();
            // Under the lock, so that Close() can be sure no wake follows it.
            if (!found.empty() && wake)
                wake();
        }
        done = true;
        changed.notify_all();
    }
};

BackgroundKeeper::BackgroundKeeper(std::unique_ptr<RoundKeeper> inner, std::filesystem::path where,
                                   std::function<void()> wake)
    : BackgroundKeeper(std::move(inner), std::move(where), std::move(wake), Bounds{}) {}

BackgroundKeeper::BackgroundKeeper(std::unique_ptr<RoundKeeper> inner, std::filesystem::path where,
                                   std::function<void()> wake, Bounds bounds)
    : shared_(std::make_shared<Shared>(std::move(inner), std::move(wake))),
      where_(std::move(where)),
      bounds_(bounds) {}

BackgroundKeeper::~BackgroundKeeper() {
    if (!closed_)
        Close();
    // Not joinable means that no task was ever posted, and there is no thread to end.
    if (!worker_.joinable())
        return;
    std::unique_lock lock(shared_->mutex);
    const bool done = shared_->done;
    lock.unlock();
    // A std::thread destroyed while joinable ends the program, so it must be joined or detached.
    // Joining is short once done is set; otherwise it could block for as long as the store stalls.
    if (done)
        worker_.join();
    else
        worker_.detach();
}

void BackgroundKeeper::Post(Task task) {
    shared_->queue.push_back(std::move(task));
    // No signal is lost when the worker starts only below: it tests the queue before it waits, and
    // cannot do so until the caller releases the mutex.
    shared_->changed.notify_all();
    if (!worker_.joinable()) {
        // The worker holds what it shares, so that one stuck past the end's
        // bound can be left behind safely.
        worker_ = std::thread([shared = shared_] { shared->Work(); });
    }
}

void BackgroundKeeper::Collect(std::vector<StoreProblem> &to) {
    to.insert(to.end(), shared_->news.begin(), shared_->news.end());
    shared_->news.clear();
}

bool BackgroundKeeper::Drained(std::unique_lock<std::mutex> &lock) {
    Shared &s = *shared_;
    // Returns with the mutex held again in either case. A keeper whose worker never started counts
    // as drained at once.
    return s.changed.wait_for(lock, bounds_.drain,
                              [&s] { return s.done || (s.queue.empty() && !s.working); });
}

std::vector<StoreProblem> BackgroundKeeper::Open() {
    // Opening may import a large old store: it is done in the background
    // too, and what it finds comes as news.
    std::vector<StoreProblem> problems;
    std::unique_lock lock(shared_->mutex);
    if (!shared_->stop)
        Post([](RoundKeeper &keeper) { return keeper.Open(); });
    Collect(problems);
    return problems;
}

std::vector<StoreProblem> BackgroundKeeper::Keep(const RoundRecord &round) {
    std::vector<StoreProblem> problems;
    std::unique_lock lock(shared_->mutex);
    Shared &s = *shared_;
    if (s.stop) {
        // After the end, a late round is written as it comes, if it can be.
        if (s.done) {
            // The worker has left, so the real keeper can be called directly on this thread.
            std::vector<StoreProblem> found = s.inner->Keep(round);
            problems.insert(problems.end(), found.begin(), found.end());
        }
        Collect(problems);
        return problems;
    }
    // Counted here and taken off after the write, so with one round being written and three behind
    // it Queued() gives 4.
    ++s.rounds;
    // The round is copied, as the caller's may be gone when the task runs. The reference to the
    // shared state stays good because the worker's thread holds a share of it.
    Post([&s, round](RoundKeeper &keeper) {
        std::vector<StoreProblem> found = keeper.Keep(round);
        // Work() has released the mutex around the task, so taking it here does not block the
        // worker on itself.
        std::lock_guard counted(s.mutex);
        --s.rounds;
        return found;
    });
    Collect(problems);
    return problems;
}

template <typename Answer, typename Call>
Answer BackgroundKeeper::Read(std::vector<StoreProblem> &problems, Answer none, Call call) {
    std::unique_lock lock(shared_->mutex);
    Answer answer = std::move(none);
    // On a timeout the real keeper is left alone and `none` is the answer. Otherwise the call runs
    // with the mutex held, so a visitor must not call this keeper again.
    if (Drained(lock))
        answer = call(*shared_->inner);
    Collect(problems);
    return answer;
}

std::optional<RecordSummary> BackgroundKeeper::Summary(std::vector<StoreProblem> &problems,
                                                       std::optional<Rules> rules) {
    return Read(problems, std::optional<RecordSummary>(),
                [&](RoundKeeper &keeper) { return keeper.Summary(problems, rules); });
}

std::optional<std::int64_t> BackgroundKeeper::UnaidedMedianMs(std::vector<StoreProblem> &problems) {
    return Read(problems, std::optional<std::int64_t>(),
                [&](RoundKeeper &keeper) { return keeper.UnaidedMedianMs(problems); });
}

std::vector<Rules> BackgroundKeeper::RuleSets(std::vector<StoreProblem> &problems) {
    return Read(problems, std::vector<Rules>(),
                [&](RoundKeeper &keeper) { return keeper.RuleSets(problems); });
}

bool BackgroundKeeper::ForEachRound(const std::function<void(const RoundRecord &)> &visit,
                                    std::vector<StoreProblem> &problems) {
    return Read(problems, false,
                [&](RoundKeeper &keeper) { return keeper.ForEachRound(visit, problems); });
}

bool BackgroundKeeper::ForEachRoundOf(const RoundQuery &query,
                                      const std::function<void(const RoundRecord &)> &visit,
                                      std::vector<StoreProblem> &problems) {
    return Read(problems, false,
                [&](RoundKeeper &keeper) { return keeper.ForEachRoundOf(query, visit, problems); });
}

bool BackgroundKeeper::ForEachPlayedRound(const std::function<void(const PlayedRound &)> &visit,
                                          std::vector<StoreProblem> &problems) {
    return Read(problems, false,
                [&](RoundKeeper &keeper) { return keeper.ForEachPlayedRound(visit, problems); });
}

bool BackgroundKeeper::ForEachHandNewestFirst(const std::function<bool(const PlayedRound &)> &visit,
                                              std::vector<StoreProblem> &problems) {
    return Read(problems, false, [&](RoundKeeper &keeper) {
        return keeper.ForEachHandNewestFirst(visit, problems);
    });
}

std::vector<StoreProblem> BackgroundKeeper::Clear() {
    // Queued behind the rounds already ended, so that they are cleared too.
    std::vector<StoreProblem> problems;
    std::unique_lock lock(shared_->mutex);
    Shared &s = *shared_;
    if (!s.stop) {
        Post([](RoundKeeper &keeper) { return keeper.Clear(); });
        // The result is not needed: when the bound passes first, the clearing stays queued and its
        // problems come as later news.
        Drained(lock);
    } else if (s.done) {
        std::vector<StoreProblem> found = s.inner->Clear();
        problems.insert(problems.end(), found.begin(), found.end());
    }
    Collect(problems);
    return problems;
}

std::vector<StoreProblem> BackgroundKeeper::Close() {
    std::vector<StoreProblem> problems;
    std::unique_lock lock(shared_->mutex);
    Shared &s = *shared_;
    if (!closed_ && !worker_.joinable()) {
        // Never given a call: the store is closed here, with no worker.
        closed_ = true;
        s.stop = true;
        s.done = true;
        s.wake = nullptr;
        std::vector<StoreProblem> found = s.inner->Close();
        problems.insert(problems.end(), found.begin(), found.end());
    } else if (!closed_) {
        closed_ = true;
        // Queued in the same locked step that sets stop, which makes the closing the last task,
        // behind the rounds already waiting.
        s.queue.push_back([](RoundKeeper &keeper) { return keeper.Close(); });
        s.stop = true;
        s.changed.notify_all();
        if (!s.changed.wait_for(lock, bounds_.close, [&s] { return s.done; })) {
            StoreProblem late;
            late.kind = StoreProblem::Kind::NotKept;
            late.where = where_;
            // Includes the round being written at that moment: one in the real keeper and two
            // queued give 3.
            late.rounds = s.rounds;
            late.error = std::make_error_code(std::errc::timed_out);
            problems.push_back(std::move(late));
        }
        // Emptied on a timeout too, as a worker left behind may still finish tasks with problems.
        s.wake = nullptr;
    }
    Collect(problems);
    return problems;
}

std::vector<StoreProblem> BackgroundKeeper::News() {
    std::vector<StoreProblem> problems;
    std::lock_guard lock(shared_->mutex);
    Collect(problems);
    return problems;
}

std::size_t BackgroundKeeper::Queued() {
    std::lock_guard lock(shared_->mutex);
    return shared_->rounds;
}

}  // namespace zumeko
