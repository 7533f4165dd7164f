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

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
  int max_delay_us = 3000;  // the kill comes 0 to max_delay_us after the child is ready
};

using Report = std::function<void(int64_t)>;

inline constexpr int64_t kReady = INT64_MIN;  // the child's first word on the pipe

inline void KillLoop(const KillPlan& plan, const std::function<void(const Report&)>& child,
                     const std::function<void(std::optional<int64_t>)>& check) {
  std::mt19937 random(plan.seed);
  // The delays span at least four of the child's steps, however slow the build makes them: the
  // first child is left to report three steps, which times one.
  int max_delay_us = plan.max_delay_us;
  for (int kill = 0; kill < plan.kills; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      const int out = fds[1];
      // Ready: the kill moment counts from here, so that a slow start (a sanitizer build's
      // fork) does not eat the delay.
      const int64_t ready = kReady;
      if (::write(out, &ready, sizeof ready) != sizeof ready) ::_exit(3);
      child([out](int64_t n) {
        if (::write(out, &n, sizeof n) != sizeof n) ::_exit(3);
      });
      ::_exit(0);
    }
    ::close(fds[1]);
    int64_t first = 0;
    (void)::read(fds[0], &first, sizeof first);  // the child's ready mark, or its end
    std::optional<int64_t> last;
    if (kill == 0) {
      const auto start = std::chrono::steady_clock::now();
      int64_t step = 0;
      for (int steps = 0; steps < 3 && ::read(fds[0], &step, sizeof step) == sizeof step;) {
        ++steps;
        last = step;
      }
      const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
          std::chrono::steady_clock::now() - start);
      max_delay_us = std::max<int>(max_delay_us, static_cast<int>(took.count() * 4 / 3));
    } else {
      std::uniform_int_distribution<int> delay(0, max_delay_us);
      std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Killed, or (a child whose work ended early) exited normally: anything else is a crash.
    ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the child ended with status " << status;
    int64_t n = 0;
    while (::read(fds[0], &n, sizeof n) == sizeof n) {
      if (n != kReady) last = n;
    }
    ::close(fds[0]);
    SCOPED_TRACE("kill " + std::to_string(kill));
    check(last);
    if (testing::Test::HasFatalFailure() || testing::Test::HasNonfatalFailure()) return;
  }
}

}  // namespace testsupport
