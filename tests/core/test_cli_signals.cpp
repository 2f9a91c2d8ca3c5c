// zumeko-cli told to end by a signal (Ctrl+C in its terminal, `kill`, a
// session logging out) ends at once, whatever it is doing: waiting for the
// player's answer or holding the records open. The program runs as a real
// child process in a temporary home.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "support/temp_home.h"

namespace {

// Waits up to `ms` for the child to end; its status, or -1 when it did not.
int WaitFor(pid_t child, int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

TEST(CliSignals, EndPlayAtOnce) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TempHome home;
        int input[2];
        int output[2];
        ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::dup2(input[0], STDIN_FILENO);
            ::dup2(output[1], STDOUT_FILENO);
            ::execl(ZUMEKO_CLI, "zumeko-cli", "play", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        // The first hand is dealt (its number is the first digit 1 shown)
        // and the program waits for an answer on a pipe that stays open.
        std::string seen;
        pollfd ready{output[0], POLLIN, 0};
        while (seen.find("1") == std::string::npos && ::poll(&ready, 1, 60000) > 0) {
            char bytes[4096];
            const ssize_t n = ::read(output[0], bytes, sizeof bytes);
            if (n <= 0)
                break;
            seen.append(bytes, std::size_t(n));
        }
        EXPECT_NE(seen.find("1"), std::string::npos) << seen;
        ASSERT_EQ(::kill(child, signal), 0);
        const int status = WaitFor(child, 60000);
        if (status == -1) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::close(input[1]);
        ::close(output[0]);
        ASSERT_NE(status, -1) << "zumeko-cli play did not end";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    }
}

}  // namespace
