#pragma once
// Kill tests: a child process does some saving work in a loop and is killed with SIGKILL at a
// random moment, over and over, and after each kill the test checks what the child left on disk.
//
//   testsupport::KillLoop({.kills = 300, .seed = 7, .max_delay_us = 3000},
//       [](const testsupport::Report& report) { for (;;) { save(); report(n); } },
//       [](std::optional<int64_t> last) { /* check the files; last: the child's last report */ });
//
// The child reports its progress (a number, after each completed step) through a pipe; the check
// receives the last complete report of the killed child, none when it reported nothing. The
// moments are drawn from a generator with a fixed seed, so a run repeats. The child never returns:
// it ends killed, or by _exit when its work returns.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace testsupport {

struct KillPlan {
  int kills = 300;
  uint32_t seed = 1;
  int max_delay_us = 3000;  // the kill comes 0 to max_delay_us after the fork
};

using Report = std::function<void(int64_t)>;

inline void KillLoop(const KillPlan& plan, const std::function<void(const Report&)>& child,
                     const std::function<void(std::optional<int64_t>)>& check) {
  std::mt19937 random(plan.seed);
  std::uniform_int_distribution<int> delay(0, plan.max_delay_us);
  for (int kill = 0; kill < plan.kills; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      const int out = fds[1];
      child([out](int64_t n) {
        if (::write(out, &n, sizeof n) != sizeof n) ::_exit(3);
      });
      ::_exit(0);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Killed, or (a child whose work ended early) exited normally: anything else is a crash.
    ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the child ended with status " << status;
    std::optional<int64_t> last;
    int64_t n = 0;
    while (::read(fds[0], &n, sizeof n) == sizeof n) last = n;
    ::close(fds[0]);
    SCOPED_TRACE("kill " + std::to_string(kill));
    check(last);
    if (testing::Test::HasFatalFailure() || testing::Test::HasNonfatalFailure()) return;
  }
}

}  // namespace testsupport
