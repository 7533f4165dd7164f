#pragma once
// What the account state shows: a toast of a localized key, the common reward popup, the idle
// reward popup and the buy box. The window manager implements this; until it exists,
// RecordingAccountUi stands in for it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "model/define/SProperty.h"
#include "model/define/ServerEnums.h"

class AccountUi {
 public:
  virtual ~AccountUi() = default;
  // The toast on the front layer with the localized key and its parameters.
  virtual void ShowToastMessage(std::string key, float duration,
                                std::vector<std::string> params) = 0;
  // The common reward popup, without exit callback and hidden kinds.
  virtual void ShowReward(Shared<ZKShare::Define::SProperty> rewards) = 0;
  // The idle reward popup on the front layer, counting from the clear time.
  virtual void ShowIdleReward(engine::DateTime clearTime,
                              Shared<ZKShare::Define::SProperty> rewards) = 0;
  // The buy box: the price in one currency, a title key and a text already localized; `answer`
  // gets true when the player confirms.
  virtual void ShowBuyMessageBox(ZKShare::Define::Currency currency, int64_t amount,
                                 std::string title, std::string text,
                                 std::function<void(bool)> answer) = 0;
};
