#include "core/GameRestart.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/core/hook.h"

namespace GameRestart {

namespace {

engine::Hook<void()> g_handler{"GameRestart::Handler"};
engine::Hook<void()>& Installed() { return g_handler; }

}  // namespace

void SetHandler(std::function<void()> handler) { Installed() = std::move(handler); }

void Request() {
  // A copy: the handler may replace itself while it runs.
  std::function<void()> handler = Installed().function();
  if (!handler) {
    engine::log::error("restart requested, but nothing is installed to restart the game");
    return;
  }
  handler();
}

}  // namespace GameRestart
