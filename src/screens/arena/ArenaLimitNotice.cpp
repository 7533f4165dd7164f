/*
 * Fills or hides the notice of rewarded arena wins each time Init runs; it does not follow later
 * wins by itself.
 */
#include "screens/arena/ArenaLimitNotice.h"

#include <algorithm>
#include <string>

#include "content/arena/ArenaManager.h"
#include "content/vip/VIPManager.h"
#include "engine/core/scene_object.h"
#include "tables/registry/Config.h"

void ArenaLimitNotice::Init() {
  if (TableManager::Config::FindInt("Arena_ShowRewardLimitCount") < 1) {
    Hide();
    return;
  }
  object().set_active(true);
  const int32_t limit = VIPManager::GetArenaLimitRewardCount();
  // Capped at the limit: 12 wins with a limit of 10 read as 10 of 10.
  const int32_t wins = std::min(ArenaManager::Instance()->GetArenaWinCount(), limit);
  if (LocalizeString* text = m_limitText.get()) {
    text->SetLocaleKey(kLimitKey, {std::to_string(wins), std::to_string(limit)});
  }
}

void ArenaLimitNotice::Hide() { object().set_active(false); }
