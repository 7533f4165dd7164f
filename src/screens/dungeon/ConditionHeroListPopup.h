#pragma once
// The party list of a mode whose heroes carry HP and MP between fights: one row per party member
// with its bars and the mate mark, the empty text for an empty party. A tap or a long press on a
// row opens the member's hero window in the dungeon and the labyrinth; other modes show the list
// only. The row binder is virtual so that a mode's own list adds its marks.

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "model/HeroClientRecords.h"
#include "screens/dungeon/labyrinth/MazePartyPopups.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class ConditionHeroListPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_HeroSlotMaze> m_scrollContent;
  engine::Ref<LocalizeString> m_emptyText;
  // The caller's list itself: its later changes show on the next refresh of the rows.
  const std::vector<ConditionHeroData>* m_heroDataList = nullptr;
  Battle::GameModeType m_gameModeType = Battle::GameModeType::CAMPAIN;
  std::function<void()> m_exitCallBack;

  // Keeps the mode and the callback, binds the rows and shows the list from its first row.
  void InitPopup(const std::vector<ConditionHeroData>& conditionHeroList,
                 Battle::GameModeType gameModeType, std::function<void()> exitCallBack);
  // Party entry `index` in the slot, with its tap and long press.
  virtual void HandleScrollContent(int32_t index, HeroSlotMaze* slot);
  // A tap on a row: the member's hero window of the mode.
  void HandleCallBack(const Shared<ZKShare::Define::SHero>& sHero);
  void OnExit() override;

  static void Register();
  // The list's frame, rows, empty text and close button on a template's root, for the popup
  // the root carries (this class or a mode's own list).
  static void BuildList(engine::SceneObject& root, ConditionHeroListPopup& popup);

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void BindRows();
};
