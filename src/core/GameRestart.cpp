#include "core/GameRestart.h"

#include <utility>

#include "engine/base/log.h"

namespace GameRestart {

namespace {

std::function<void()>& Installed() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

void SetHandler(std::function<void()> handler) { Installed() = std::move(handler); }

void Request() {
  // A copy: the handler may replace itself while it runs.
  std::function<void()> handler = Installed();
  if (!handler) {
    engine::log::error("restart requested, but nothing is installed to restart the game");
    return;
  }
  handler();
}

}  // namespace GameRestart
