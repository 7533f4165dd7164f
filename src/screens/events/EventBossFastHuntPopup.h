#pragma once
// The fast hunt's confirmation of the event boss page: the last fight's damage and the reward
// steps it passed. Its confirm sends the fast hunt (whose reply shows the gain and sets the tries
// the server counts), then refreshes the quests, redraws the page, re-checks the event boss dots
// and closes.

#include <cstdint>

#include "engine/base/shared.h"
#include "model/define/PlayerRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class EventBossFastHuntPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_prevDamageText, m_rewardCountText;
  Shared<ZKShare::Define::SEventBoss> m_eventBoss;

  // The record of that boss; with it, its damage and steps passed.
  void InitPopup(int32_t bossIndex);
  // The last damage with thousands separators.
  void SetPrevDamage();
  // The steps the last damage passed: the next tier's step minus one, "0" without the boss row or
  // its tiers.
  void SetRewardCount();
  void OnClickFastHunt();

  static void Register();
};
