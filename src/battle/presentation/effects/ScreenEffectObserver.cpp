/*
 * Turns a list of units into start and stop requests to the screen-effect manager, so that
 * overlapping wishes for darkness share one darkening.
 */
#include "battle/presentation/effects/ScreenEffectObserver.h"

#include <algorithm>

#include "battle/character/CharacterBase.h"
#include "battle/presentation/ScreenEffectManager.h"

ScreenEffectObserver& ScreenEffectObserver::Instance() {
  static ScreenEffectObserver instance;
  return instance;
}

void ScreenEffectObserver::IncDarkChange(CharacterBase* occurActor, float intensive,
                                         float executeTime) {
  // A unit already listed isn't added twice, but its call still sends a new request with its own
  // intensity and time.
  const engine::Ref<CharacterBase> actor = occurActor;
  if (std::find(pause_occur_list.begin(), pause_occur_list.end(), actor) == pause_occur_list.end())
    pause_occur_list.push_back(actor);
  if (pause_occur_list.empty() || ScreenEffectManager::IsQuitting()) return;
  ScreenEffectManager::Instance()->ApplyEffect_DarkChange(intensive, executeTime, 0.2f, -1.0f);
}

void ScreenEffectObserver::DecDarkChange(CharacterBase* occurActor) {
  const engine::Ref<CharacterBase> actor = occurActor;
  auto it = std::find(pause_occur_list.begin(), pause_occur_list.end(), actor);
  // With units A and B listed, removing A sends nothing, and removing B sends the stop. An
  // unlisted unit erases nothing, yet an empty list still sends it.
  if (it != pause_occur_list.end()) pause_occur_list.erase(it);
  if (!pause_occur_list.empty() || ScreenEffectManager::IsQuitting()) return;
  ScreenEffectManager::Instance()->StopEffect_DarkChange();
}
