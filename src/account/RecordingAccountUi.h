/*
 * Records popup requests as plain entries that can be inspected afterwards. Every override appends
 * one Shown to the same public list, tagged with its Kind and with neutral values in the fields
 * that kind does not use. No answer is given here: whoever reads a BuyBox entry calls its answer
 * to play the player's choice.
 */
#pragma once
// The stand-in for the window manager's account popups: it shows nothing and keeps every request
// in order.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountUi.h"

class RecordingAccountUi final : public AccountUi {
 public:
  enum class Kind { Toast, Reward, IdleReward, BuyBox };

  // The overrides fill this by position, so a field added or moved here must be changed in all
  // four push_back calls.
  struct Shown {
    Kind kind = Kind::Toast;
    // The toast's key or the buy box's title; empty for both reward kinds.
    std::string key;
    float duration = 0.0f;
    // The toast's parameters; for a buy box, one element holding the body text.
    std::vector<std::string> params;
    engine::DateTime clearTime;
    Shared<ZKShare::Define::SProperty> rewards;
    // GOLD with amount 0 is only filler outside BuyBox, so check kind first.
    ZKShare::Define::Currency currency = ZKShare::Define::Currency::GOLD;
    int64_t amount = 0;
    // Empty except for BuyBox; calling an empty one throws std::bad_function_call.
    std::function<void(bool)> answer;
  };

  void ShowToastMessage(std::string key, float duration, std::vector<std::string> params) override {
    shown.push_back({Kind::Toast,
                     std::move(key),
                     duration,
                     std::move(params),
                     {},
                     nullptr,
                     ZKShare::Define::Currency::GOLD,
                     0,
                     {}});
  }
  void ShowReward(Shared<ZKShare::Define::SProperty> rewards) override {
    shown.push_back({Kind::Reward,
                     {},
                     0.0f,
                     {},
                     {},
                     std::move(rewards),
                     ZKShare::Define::Currency::GOLD,
                     0,
                     {}});
  }
  void ShowIdleReward(engine::DateTime clearTime,
                      Shared<ZKShare::Define::SProperty> rewards) override {
    shown.push_back({Kind::IdleReward,
                     {},
                     0.0f,
                     {},
                     clearTime,
                     std::move(rewards),
                     ZKShare::Define::Currency::GOLD,
                     0,
                     {}});
  }

  void ShowBuyMessageBox(ZKShare::Define::Currency currency, int64_t amount, std::string title,
                         std::string text, std::function<void(bool)> answer) override {
    shown.push_back({Kind::BuyBox,
                     std::move(title),
                     0.0f,
                     {std::move(text)},
                     {},
                     nullptr,
                     currency,
                     amount,
                     std::move(answer)});
  }

  // Grows until its user clears it. A push can move the elements, so copy an answer out before
  // calling it if it may open another popup.
  std::vector<Shown> shown;
};
