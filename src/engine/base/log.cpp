/*
 * Keeps the process-wide log state and sends each line down one path: info, warning and error all
 * end in write, which stores the line, echoes it if its level allows, then calls the listeners.
 * Storing comes first, so a listener already finds the line in recent().
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine::log {
namespace {

constexpr size_t kRecentLimit = 512;

struct State {
  std::vector<std::pair<uint64_t, Listener>> listeners;
  uint64_t next_id = 1;
  std::deque<Line> recent;
  Level echo_level = Level::Warning;
  bool echo = true;
};

// Built on first use, so logging works even while other static objects are being constructed.
State& state() {
  static State s;
  return s;
}

const char* level_name(Level l) {
  switch (l) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "log";
}

}  // namespace

void write(Level level, std::string_view msg) {
  State& s = state();
  s.recent.push_back(Line{level, std::string(msg)});
  if (s.recent.size() > kRecentLimit) s.recent.pop_front();
  if (s.echo && level >= s.echo_level) {
    // The length is passed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", level_name(level), static_cast<int>(msg.size()),
                 msg.data());
  }
  // A snapshot, so a listener may remove itself.
  auto listeners = s.listeners;
  // A listener removed during this loop is still called for this line; one added waits for the
  // next.
  for (auto& [id, fn] : listeners) {
    if (fn) fn(level, msg);
  }
}

void info(std::string_view msg) { write(Level::Info, msg); }
void warning(std::string_view msg) { write(Level::Warning, msg); }
void error(std::string_view msg) { write(Level::Error, msg); }

uint64_t add_listener(Listener fn) {
  State& s = state();
  uint64_t id = s.next_id++;
  s.listeners.emplace_back(id, std::move(fn));
  return id;
}

void remove_listener(uint64_t id) {
  auto& ls = state().listeners;
  for (auto it = ls.begin(); it != ls.end(); ++it) {
    if (it->first == id) {
      ls.erase(it);
      return;
    }
  }
}

void set_echo_level(Level lowest) { state().echo_level = lowest; }
void set_echo(bool on) { state().echo = on; }

const std::deque<Line>& recent() { return state().recent; }
void clear_recent() { state().recent.clear(); }

bool recent_contains(std::string_view text) {
  for (const Line& l : state().recent) {
    if (l.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine::log
