// A check run in a forked child of the test: bounded in time (a write that waits on a FIFO
// is killed instead of hanging the suite), and, where it must run as an ordinary user, with
// the rights of the user "nobody" when the test runs as root (as in CI): root writes any file
// whatever its mode, so a read-only file would not refuse it.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace torvane_test {

constexpr uid_t nobody = 65534;

enum child_result : int { child_did_not_end = 125, child_not_ordinary = 126, child_killed = 127 };

// Starts `check` in a forked child, whose exit code is the check's (0 when it holds). With
// `ordinary`, a child of a test run as root first drops to the user and group "nobody"
// (exiting with child_not_ordinary when it cannot).
inline pid_t start_child(const std::function<int()>& check, bool ordinary)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (ordinary && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(child_not_ordinary);
        const int result = check();
        std::fflush(nullptr);
        ::_exit(result);
    }
    return child;
}

// The id of a process that has ended and been waited for (as one whose write was killed part
// way); -1 when no child could be made.
inline pid_t gone_process()
{
    const pid_t child = start_child([] { return 0; }, false);
    return child > 0 && ::waitpid(child, nullptr, 0) == child ? child : -1;
}

// True while the child has not ended (it stays to be waited for).
inline bool child_running(pid_t child)
{
    siginfo_t info{};
    return child > 0 && ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

// The child's exit code; child_did_not_end when it has not ended within `seconds` (it is
// killed then).
inline int child_result(pid_t child, int seconds = 20)
{
    if (child < 0)
        return child_killed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return child_did_not_end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : child_killed;
}

inline int check_in_child(const std::function<int()>& check, bool ordinary, int seconds = 20)
{
    return child_result(start_child(check, ordinary), seconds);
}

}  // namespace torvane_test
