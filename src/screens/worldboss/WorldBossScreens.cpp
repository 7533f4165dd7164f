/*
 * Connects the world boss manager, the red dots and the world map through hooks they expose. The
 * lambdas capture nothing and look the manager up at each call, so none keeps a pointer to an
 * earlier instance.
 */
#include "screens/worldboss/WorldBossScreens.h"

#include "battle/CharacterStat.h"
#include "content/worldboss/WorldBossManager.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/worldboss/WorldBossPopup.h"

namespace WorldBossScreens {

void Install() {
  // The HP goes out as an unrounded double; WorldBossInfo::RoundHp makes the whole number shown.
  WorldBossHooks::DefaultStatHp = [](int32_t unit, int32_t level, int32_t grade, int32_t tier) {
    return static_cast<double>(Battle::CharacterStat::GetDefaultStat(unit, level, grade, tier).HP);
  };
  // The world boss screen and its mission popup, which the manager's OpenPopup reaches.
  WorldBossPopup::Register();
  RedDotSources::WorldBossMissionReddot = [](int32_t index) {
    return WorldBossManager::Instance()->IsMissionReddot(index);
  };
  WorldmapPopup::IsWorldBossOut = [] { return WorldBossManager::Instance()->IsEmergence(); };
}

}  // namespace WorldBossScreens
