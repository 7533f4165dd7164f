#pragma once
// The notice of the day's rewarded general-arena wins: "won of limit", shown only when the
// configuration value "Arena_ShowRewardLimitCount" is 1 or more.

#include "engine/core/component.h"
#include "ui/widgets/LocalizeString.h"

class ArenaLimitNotice : public engine::Component {
 public:
  static constexpr const char* kLimitKey = "ui_localize_arena_100ticket_daily_winreward_count";

  engine::Ref<LocalizeString> m_limitText;

  // Shows min(wins, limit) and the limit (VIPManager::GetArenaLimitRewardCount), or hides the
  // notice while the configuration value is absent or below 1.
  void Init();
  void Hide();
};
