#pragma once
// The debug log. Lines go to listeners (the on-screen log, tests) and, for warnings and errors,
// to standard error. The last lines are kept in memory so that tests can read what was logged.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

struct Line {
  Level level;
  std::string text;
};

void info(std::string_view msg);
void warning(std::string_view msg);
void error(std::string_view msg);
void write(Level level, std::string_view msg);

using Listener = std::function<void(Level, std::string_view)>;
// Listeners are called in the order they were added; the id removes one.
uint64_t add_listener(Listener fn);
void remove_listener(uint64_t id);

// Whether lines of a level are echoed to standard error (default: warnings and errors).
void set_echo_level(Level lowest);
void set_echo(bool on);

// The most recent lines, oldest first (bounded).
const std::deque<Line>& recent();
void clear_recent();
// True when a recent line contains the text.
bool recent_contains(std::string_view text);

}  // namespace engine::log
