// The push topics that follow the player's choices: the ordinary topic ("Always", or the zone
// topic without night hours), advertising and the language topic, and the stored choices.

#include <utility>

#include "engine/base/device_clock.h"
#include "engine/base/enum.h"
#include "engine/core/world.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/OPTION_ALRAM.h"
#include "model/DataStorage/Option_Game.h"
#include "model/define/Versions.h"
#include "platform/DravManager.h"

using DRAVSDK::DravSDKProcesser;
namespace ALRAM = DataStorage::OPTION_ALRAM;
namespace Topic = ZKShare::Define::AppPushTopic;

namespace {

// One subscription step; false when it failed, which ends the operation.
bool Succeeded(const engine::services::Op<engine::services::Done>& op) { return op && op->ok(); }

}  // namespace

// The sign is written as a letter and the hours padded to two digits: +9:00 ends in "P09", +12:00
// in "P12", -3:30 in "M-03". Offsets of less than an hour to either side, such as -0:30, truncate
// to 0 and share "000" with UTC. The text is a topic name that is also stored and compared, so
// changing the format separates devices from topics they already joined.
std::string DravManager::GetPushOffsetTimeToString() {
  // The hour part of the offset, truncated toward zero: +5:30 gives 5, -3:30 gives -3.
  const int64_t hours = engine::DeviceClock::utc_offset().ticks() / engine::TimeSpan::kTicksPerHour;
  if (hours == 0) return Topic::NODAWN + "000";
  const int64_t magnitude = hours < 0 ? -hours : hours;
  const std::string digits = (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  return Topic::NODAWN + (hours > 0 ? "P" : "M-") + digits;
}

std::pair<bool, std::string> DravManager::GetPushString() const { return ALRAM::LoadPushGeneric(); }
std::pair<bool, std::string> DravManager::GetNightPushString() const {
  return ALRAM::LoadPushGenericNight();
}
std::pair<bool, std::string> DravManager::GetAdPushString() const {
  return ALRAM::LoadPushAdvertise();
}
void DravManager::SetPushString(bool enable, const std::string& topic) {
  ALRAM::SavePushGeneric(enable, topic);
}
void DravManager::SetNightPushString(bool enable, const std::string& topic) {
  ALRAM::SavePushGenericNight(enable, topic);
}
void DravManager::SetAdPushString(bool enable, const std::string& topic) {
  ALRAM::SavePushAdverse(enable, topic);
}

// The sequences run on the SDK processer and touch no manager state, so a release of the
// manager meanwhile leaves nothing dangling.
engine::Sequence DravManager::CoSetGenericPush(bool enable, bool night,
                                               std::function<void()> onComplete,
                                               std::function<void()> onFailed) {
  // Taken once, so that each step after a wait works with the same zone topic.
  const std::string zone = GetPushOffsetTimeToString();
  // The processer is looked up anew for each step, since it may be gone after a wait. The empty
  // operation returned then must not be awaited, hence the check before each wait, and Succeeded
  // counts it as a failure.
  auto step = [](bool subscribe, std::string topic) {
    DravSDKProcesser* p = DravSDKProcesser::Existing();
    return p ? p->SubscribeTopic(subscribe, std::move(topic))
             : engine::services::Op<engine::services::Done>();
  };
  // Both ordinary topics are left before one is joined, so that a device does not stay in "Always"
  // and its zone topic together, which could bring a message twice or at night.
  auto op = step(false, Topic::ALWAYS);
  if (op) co_await engine::wait_for(op);
  if (!Succeeded(op)) {
    if (onFailed) onFailed();
    co_return;
  }
  op = step(false, zone);
  if (op) co_await engine::wait_for(op);
  if (!Succeeded(op)) {
    if (onFailed) onFailed();
    co_return;
  }
  const std::string storedNight = ALRAM::LoadPushGenericNight().second;
  // The stored night text is empty while the night choice is off. The processer finishes an empty
  // topic as done without a request, so that case passes as a success.
  if (zone != storedNight) {
    op = step(false, storedNight);
    if (op) co_await engine::wait_for(op);
    if (!Succeeded(op)) {
      if (onFailed) onFailed();
      co_return;
    }
  }
  // Stored before the topic is chosen, because the next line reads the flag back. With night on in
  // zone +9 this stores true and "NoDawn-P09" and the topic is "Always"; with night off it stores
  // false and an empty text, and the topic is "NoDawn-P09". If the last step fails, this choice is
  // kept already.
  ALRAM::SavePushGenericNight(night, night ? zone : "");
  const std::string topic = ALRAM::LoadPushGenericNight().first ? Topic::ALWAYS : zone;
  op = step(enable, topic);
  if (op) co_await engine::wait_for(op);
  if (!Succeeded(op)) {
    if (onFailed) onFailed();
    co_return;
  }
  // Written only after the last step succeeded, so a failure leaves the former ordinary choice in
  // storage. When switched off, the topic is stored as an empty text.
  ALRAM::SavePushGeneric(enable, enable ? topic : "");
  if (onComplete) onComplete();
}

// One step only, with the choice stored after it succeeded. On failure the stored choice stays as
// it was and only onFailed runs.
engine::Sequence DravManager::CoSetAdvertisePush(bool enable, std::function<void()> onComplete,
                                                 std::function<void()> onFailed) {
  DravSDKProcesser* p = DravSDKProcesser::Existing();
  if (!p) {
    if (onFailed) onFailed();
    co_return;
  }
  auto op = p->SubscribeTopic(enable, Topic::ADVERTISE);
  co_await engine::wait_for(op);
  if (!Succeeded(op)) {
    if (onFailed) onFailed();
    co_return;
  }
  ALRAM::SavePushAdverse(enable, enable ? Topic::ADVERTISE : "");
  if (onComplete) onComplete();
}

engine::Sequence DravManager::CoSetLanguagePush(bool enable, std::string topic) {
  DravSDKProcesser* p = DravSDKProcesser::Existing();
  if (!p) co_return;
  auto op = p->SubscribeTopic(enable, std::move(topic));
  // The outcome is not looked at: a failed language step is neither reported nor stored.
  co_await engine::wait_for(op);
}

void DravManager::SetGenericPush(bool enable, bool night, std::function<void()> onComplete,
                                 std::function<void()> onFailed) {
  // sdk() creates the processer when there is none, unlike the Existing() used inside the
  // sequences. It gives null only without a world, and then onFailed runs before this method
  // returns.
  if (DravSDKProcesser* p = sdk()) {
    p->start(CoSetGenericPush(enable, night, std::move(onComplete), std::move(onFailed)),
             "CoSetGenericPush");
  } else if (onFailed) {
    onFailed();
  }
}

void DravManager::SetAdvertisePush(bool enable, std::function<void()> onComplete,
                                   std::function<void()> onFailed) {
  if (DravSDKProcesser* p = sdk()) {
    p->start(CoSetAdvertisePush(enable, std::move(onComplete), std::move(onFailed)),
             "CoSetAdvertisePush");
  } else if (onFailed) {
    onFailed();
  }
}

void DravManager::SetLanguagePush(bool enable, ZKShare::Define::LanguageCode code) {
  if (DravSDKProcesser* p = sdk()) {
    p->start(CoSetLanguagePush(enable, engine::enum_name(code)), "CoSetLanguagePush");
  }
}

void DravManager::InitializePushToken(const engine::Secret& token) {
  const std::string storedZone = ALRAM::LoadCurrentTimeZone();
  if (token.empty()) return;
  // The device moved to another zone: the ordinary subscriptions move to its zone topic.
  if (!storedZone.empty() && storedZone != DataStorage::Environment::GetTimeZoneName()) {
    SetGenericPush(ALRAM::LoadPushGeneric().first, ALRAM::LoadPushGenericNight().first, nullptr);
  }
  // The language topic is dropped at every start; the next login subscribes it again.
  SetLanguagePush(false, DataStorage::Option_Game::LanguageCode());
}
