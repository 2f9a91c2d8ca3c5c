// A child process for tests of several processes at once: it runs a body
// and exits with 0 when the body returns true. A test that leaves before
// waiting for it (a failed assertion) kills and reaps it, so that no child
// goes on behind the tests that follow.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <utility>

namespace zumeko::testing {

class Child {
public:
    explicit Child(const std::function<bool()> &body) : pid_(fork()) {
        if (pid_ == 0)
            _exit(body() ? 0 : 1);
    }
    Child(Child &&other) noexcept : pid_(other.pid_), reaped_(std::exchange(other.reaped_, true)) {}
    Child &operator=(Child &&) = delete;
    ~Child() {
        if (pid_ <= 0 || reaped_)
            return;
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) == -1 && errno == EINTR) {
        }
    }

    // The child's process id; -1 when it could not be started.
    pid_t Id() const { return pid_; }
    // Waits for the child to end: waitpid's answer, the child's id once it is reaped.
    pid_t Wait(int &status) {
        const pid_t answer = pid_ > 0 ? waitpid(pid_, &status, 0) : -1;
        reaped_ = reaped_ || answer == pid_;
        return answer;
    }

private:
    pid_t pid_;
    bool reaped_ = false;
};

}  // namespace zumeko::testing
