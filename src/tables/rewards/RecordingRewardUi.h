/*
 * Turns each popup or sound request into one Shown entry and appends it to a single public list
 * that tests can read back. The entry's kind tells which of its fields were filled; the others
 * keep their defaults. Exit callbacks are stored and not run, so a popup stays open, as it were,
 * until the reader of the list calls exit.
 */
#pragma once
// The stand-in for the window manager's reward popups: it shows nothing and keeps every request
// in order.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tables/rewards/RewardEnvironment.h"

class RecordingRewardUi final : public RewardUi {
 public:
  enum class Kind { Toast, RewardBag, RewardList, ActorReward, Levelup, Sound };

  struct Shown {
    Kind kind = Kind::Toast;
    std::string text;    // the toast's text or the sound's name
    float value = 0.0f;  // the toast's duration or the sound's volume
    bool flag = false;   // combine, or duplicates allowed
    int32_t level = 0;
    RewardList rewards;
    Shared<ZKShare::Define::SProperty> property;
    std::vector<int32_t> ignoreTypes;
    std::function<void()> exit;
  };

  // Leaves kind unset, because Toast is its default; changing that default would mislabel these
  // entries.
  void ShowToastMessage(std::string text, float duration) override {
    Shown s;
    s.text = std::move(text);
    s.value = duration;
    shown.push_back(std::move(s));
  }
  void ShowRewardBag(Shared<ZKShare::Define::SProperty> property, std::function<void()> exit,
                     std::vector<int32_t> ignoreTypes) override {
    Shown s;
    s.kind = Kind::RewardBag;
    s.property = std::move(property);
    s.exit = std::move(exit);
    s.ignoreTypes = std::move(ignoreTypes);
    shown.push_back(std::move(s));
  }
  void ShowRewardList(RewardList rewards, bool combine, std::function<void()> exit) override {
    Shown s;
    s.kind = Kind::RewardList;
    s.rewards = std::move(rewards);
    s.flag = combine;
    s.exit = std::move(exit);
    shown.push_back(std::move(s));
  }
  // The heroes are not recorded, only the request and its callback.
  void ShowActorReward(SharedList<Shared<ZKShare::Define::SHero>>,
                       std::function<void()> exit) override {
    Shown s;
    s.kind = Kind::ActorReward;
    s.exit = std::move(exit);
    shown.push_back(std::move(s));
  }
  void ShowLevelup(int32_t levelBefore) override {
    Shown s;
    s.kind = Kind::Levelup;
    s.level = levelBefore;
    shown.push_back(std::move(s));
  }
  void PlaySound(std::string name, bool allowDuplicates, float volume) override {
    Shown s;
    s.kind = Kind::Sound;
    s.text = std::move(name);
    s.value = volume;
    s.flag = allowDuplicates;
    shown.push_back(std::move(s));
  }

  // Grows with every call, and nothing in this class empties it. A Helper_Reward::ShowReward call
  // adds two entries, the popup and then its sound.
  std::vector<Shown> shown;
};
