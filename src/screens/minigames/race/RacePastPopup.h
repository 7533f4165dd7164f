#pragma once
// The past races of the last list reply, one row each: the race number, the runners with the
// player's pick and, once the reward was claimed (or when the player did not vote), the podium
// places with their rewards; a red dot on a race whose reward waits, and a replay button.

#include <cstdint>
#include <vector>

#include "content/minigames/RaceManager.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "model/define/ContentRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

class RacePastEntity : public engine::Component {
 public:
  // The row's template, which the list builds its rows from.
  static constexpr const char* kRowTemplate = "UI/Slot/RacePastEntity";
  // The tracks a row shows: those of the largest field.
  static constexpr int32_t kTracks = 6;

  engine::Ref<LocalizeString> m_CurrentSeqTitle;
  std::vector<engine::Ref<PlayerProfileSlot>> m_liRunners;       // by track
  std::vector<engine::Ref<ItemTableRewardSlot>> m_liRewardSlot;  // by track
  std::vector<engine::Ref<AtlasImage>> m_liRunnerSelects;        // by track
  std::vector<engine::Ref<AtlasImage>> m_liRunnerRanks;          // by track
  engine::Ref<engine::SceneObject> m_RedDot;
  ZKShare::Define::SRace raceData;
  RaceManager::Podium liRewards;  // places 1, 2 and 3; none without a reward row

  // Fills the row. A track the race lacks shows no icon; a place without a reward shows no slot.
  void InitializeEntity(const ZKShare::Define::SRace& data);
  // Race/View of the race with the player's vote; the reply hides the race selection and this
  // list and opens the replay.
  void OnClick_Replay();

  static void Build(engine::SceneObject& root);
};

class ScrollContent_RacePastEntity : public ScrollContent<RacePastEntity> {};

class RacePastPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_RacePastEntity> m_ScrollContent;
  engine::Ref<LocalizeString> m_Desc;

  // One row per past race, and the description with the number of races the server keeps.
  void InitializePopup();
  void HandlerScrollContent(int32_t nIndex, RacePastEntity* entity);
  // Hides with the back sound.
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
};
