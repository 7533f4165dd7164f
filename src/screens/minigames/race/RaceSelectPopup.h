#pragma once
// The race's home screen. In the daily break it shows the closed view. Otherwise the open race:
// its number, one row per runner with the vote button or, once the player voted, each runner's
// share of the votes, the rewards of the three podium places and, every frame of the voting
// window, the time left (before a window begins, the time to its start). When the window ends it
// moves on: without a vote it enters the race anew (three times a showing, a second apart, then
// the error filter's -404), after a vote it offers the replay
// of the race just decided. The first filling of a showing offers the replay of the race before,
// once per race on this device. Another button lists the past races.

#include <cstdint>
#include <functional>
#include <vector>

#include "content/minigames/RaceRules.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "screens/minigames/race/RaceRewardEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"

// One runner of the open race: the hero's icon, the mark of the player's pick and the vote button,
// which after the vote shows the runner's share of the votes.
class RacePlayerSelectEntity : public engine::Component {
 public:
  engine::Ref<PlayerProfileSlot> m_Slot;
  engine::Ref<AtlasImage> m_CheckIcon;
  engine::Ref<engine::ui::Button> m_SelectBtn;
  engine::Ref<LocalizeString> m_BtnNormalText;   // before the vote
  engine::Ref<LocalizeString> m_BtnDisableText;  // after it: the share
  int32_t nUnitIndex = 0;
  int32_t nTrackIndex = -1;
  std::function<void()> onClickCallback;  // after a successful vote

  // Runner nIndex, hero nUnitID; nSelectTrack is the player's vote (-1 for none).
  void InitializeEntity(int32_t nSelectTrack, int32_t nIndex, int32_t nUnitID,
                        std::function<void()> callback);
  // Nothing once the player voted; else asks, and on yes votes for this runner.
  void OnClick();
};

class RaceSelectPopup : public PopupBase {
 public:
  // The runner rows of the layout: one per track of the largest field.
  static constexpr int32_t kRunnerRows = 6;

  engine::Ref<engine::SceneObject> m_OpenParent;   // the open race
  engine::Ref<engine::SceneObject> m_CloseParent;  // the daily break
  std::vector<engine::Ref<RacePlayerSelectEntity>> m_liPlayerSelectEntity;
  std::vector<engine::Ref<RaceRewardEntity>> m_liRewardEntity;  // places 1, 2 and 3
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<LocalizeString> m_TimeText;
  bool bIsInitialized = false;  // filled once since shown
  engine::SequenceSlot ieUpdate;
  int32_t nHandleCount = 0;  // re-entries since shown

  // Fills the view of the race state. Rows beyond the runners are hidden, runners beyond the rows
  // not shown.
  void InitializePopup();
  // Race/List, then the past races.
  void OnClick_Past();
  // Hides with the back sound.
  void OnExit() override;
  // Stores currentSeq as the last race offered on this device; when the player voted in the race
  // before (nMyPastSelectTrack), asks to replay race viewSeq: yes sends Race/View, hides this
  // popup at once and opens the replay with the reply's record.
  void ViewPastRace(int32_t currentSeq, int32_t viewSeq);

  static void Register();

 protected:
  void OnEnter() override { nHandleCount = 0; }
  void OnLeave() override { bIsInitialized = false; }

 private:
  engine::Sequence CoUpdate(RaceRules::Window window);
  void OnWindowOver();
  // The closed view (the daily break, or no schedule), without a timer.
  void ShowClosed();
};
