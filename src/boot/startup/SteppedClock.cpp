#include "boot/startup/SteppedClock.h"

#include <chrono>
#include <thread>

#include "net/NetworkManager.h"

namespace SteppedClock {

namespace {

// The FollowRealTime held now (a wait may hold one inside another's).
int g_following = 0;

// The frame rate the clock follows the real one at: its step's.
constexpr int kFollowedRate = 60;

}  // namespace

void Source::wait_next_frame(int) {
  if (NetworkManager::RequestsInFlight() > 0) {
    if (!stillSince_) stillSince_ = real_.now();
    if (real_.now() - *stillSince_ < kMaxStillSeconds) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
  } else {
    stillSince_.reset();
  }
  if (g_following > 0) real_.wait_next_frame(kFollowedRate);
  now_ += kStep;
}

FollowRealTime::FollowRealTime() { ++g_following; }
FollowRealTime::~FollowRealTime() { --g_following; }

bool Steps(engine::World& world) {
  return dynamic_cast<const Source*>(&world.time_source()) != nullptr;
}

}  // namespace SteppedClock
