#pragma once
// The heroes of one hero draw as face-down cards, opened one by one, all at once, or by skipping
// the common ones. A 10-draw plays the ten-card entrance (the cards appear at "card_in", each at
// its bone of the entrance skeleton). Heroes the player dismisses automatically add the dismiss
// reward once each; a top-grade hero is broadcast to the chat. Only once every card is open can
// the player leave or retry; then the auto-dismiss reward shows, then the store review prompt
// when it is due, then the tutorial that follows a draw.
//
// The window parameters are the draw results, one text per hero in draw order, each beginning
// with the hero's unit id (the words "item" and "hero" in it are ignored). A text without a unit
// id, and a result beyond the card places, gets no card: it is logged and not counted, so that
// the popup can always close.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/define/SProperty.h"
#include "screens/gacha/GachaPriceButton.h"
#include "screens/gacha/GachaResultCard.h"
#include "screens/items/RewardPopup.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupBase.h"

namespace engine::anim {
class UiSkeleton;
struct SkeletonData;
}  // namespace engine::anim

// What the result popup asks of parts that come later; each does nothing until installed.
namespace GachaResultHooks {
// Whether the chat client exists and is logged in: false.
inline engine::Hook<bool()> ChatLogined{"GachaResultHooks::ChatLogined"};
// Broadcasts a lucky draw (the player's nickname, the unit id) to the chat: nothing.
inline engine::Hook<void(const std::string& nickname, int32_t unitId)> ChatLucky{
    "GachaResultHooks::ChatLucky"};
// TutorialManager::BeginTutorial of the start type GachaEnd: nothing.
inline engine::Hook<void()> BeginGachaEndTutorial{"GachaResultHooks::BeginGachaEndTutorial"};
}  // namespace GachaResultHooks

class GachaResultPopup : public PopupBase {
 public:
  using Row = TableData::TableData_Gacha;

  // The heroes of an INITGrade above this are broadcast and counted for the review prompt.
  static constexpr int32_t kLuckyGrade = 3;
  // The draw that plays the ten-card entrance.
  static constexpr int32_t kEntranceCount = 10;
  // Bone positions are in skeleton units; the cards are placed in canvas units.
  static constexpr float kBoneScale = 100.0f;

  std::vector<engine::Ref<GachaResultCard>> m_liGachaCard;
  engine::Ref<engine::SceneObject> m_BackButton;
  engine::Ref<engine::SceneObject> m_OpenButton;
  engine::Ref<engine::SceneObject> m_SkipButton;
  engine::Ref<engine::SceneObject> m_ShareButton;
  engine::Ref<engine::SceneObject> m_GetButton;
  engine::Ref<GachaPriceButton> m_RetryButton;
  engine::Ref<engine::anim::UiSkeleton> m_gachaEffectSkel;
  engine::Ref<GachaEpicEventProcess> m_EpicEventProcess;

  bool m_bIsSingle = false;
  bool m_bIsProperty = false;
  int32_t m_index = 0;
  int32_t m_nFactionID = 0;
  Row m_gachaTableData;
  int32_t m_nCardCount = 0;
  int32_t m_nGachaCount = 0;
  engine::SequenceSlot m_ieAnimation;
  ZKShare::Define::SProperty m_dismissReward;

  // Raised when the popup closes.
  static inline engine::Signal<> OnExitEvent;

  // After a price button's draw: the row, the retry button, the cards, the event log.
  void InitializeResult(int32_t index, const Row& row, bool isSingle, int32_t element,
                        bool isProperty);
  // After an element-choice draw: single and element-choice, no row and no retry button.
  void InitializeResult();

  void OnExit() override;
  void OnClickFastOpen();
  void OnClickSkipButton();
  void OnClickShare();
  // Every card calls it once when it is open.
  void CallbackOpenCard(bool isEpic);
  GachaEpicEventProcess* GetEventProcess() const { return m_EpicEventProcess.get(); }

  // Whether the review prompt is due after this draw.
  bool IsOpenReview() const;

  // The skeleton data of the cards, the entrance and the epic presentation (their animations
  // "slide_up", "open_item", "open_rare", "open_epic", "open", "idle" and the entrance's bones
  // "card_01" to "card_10"): from the installed source, else the UI skeleton bundle.
  static inline engine::Hook<std::shared_ptr<const engine::anim::SkeletonData>()> SkeletonSource{
      "GachaResultPopup::SkeletonSource"};
  static constexpr const char* kSkeletonName = "GachaResult_SkeletonData";
  static std::shared_ptr<const engine::anim::SkeletonData> LoadSkeletonData();

  // Registers the window classes and their templates.
  static void Register();

 protected:
  void OnLeave() override;

 private:
  void SettingEffect();
  // Lays out the card places; the number of cards placed.
  int32_t SettingCard();
  void SetButtons(bool back, bool open, bool skip, bool retry);
  void OnEntranceEvent(const engine::anim::EventData& event);
  void StopEntrance();
  void EndStep();
  engine::Sequence CoAnimation(bool skipMode);
  engine::Sequence CoShare();
  engine::SequenceSlot m_share;
};

// The reward of the auto-dismissed heroes of a draw: the reward popup's entrance with the reward
// sound.
class GachaRewardPopup : public RewardPopup {
 protected:
  void OnEnter() override;
};
