#pragma once
// Two popups of the labyrinth turn and the labyrinth's screens interface: the square notice
// (MazePopup: a title, a text and one or two buttons, opened by the manager on heal and revival
// squares), the dice selection (MazeSelectDicePopup: a face from 1 to 6 bought as a move of
// exactly that many squares), and MazeScreensUi, what the labyrinth manager asks of the screens
// (installed by start-up).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/dungeon/labyrinth/MazeHooks.h"
#include "engine/core/scene_object.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/dungeon/labyrinth/MazePopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class MazePopup : public MazePopupBase {
 public:
  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_infoText;
  engine::Ref<engine::SceneObject> m_leftBtnObject;
  std::function<void(bool)> m_rightButtonEvent;

  void InitializeMazePopup(const std::string& titleKey, const std::string& infoKey,
                           std::function<void(bool)> rightButtonEvent, bool isShowCancelBtn,
                           const std::string& infoParam);
  // The callback with false (left) or true (right), then the popup closes.
  void OnClickLeftButton();
  void OnClickRightButton();
};

class MazeSelectDicePopup : public MazePopupBase {
 public:
  static constexpr int32_t kFaces = 6;

  engine::Ref<engine::SceneObject> m_selectDiceEffectObject;
  engine::Ref<AtlasImage> m_priceIconImage;
  engine::Ref<AtlasImage> m_playerPriceIconImage;
  engine::Ref<LocalizeString> m_pirceAmountText;
  engine::Ref<LocalizeString> m_playerAmountText;
  engine::Ref<LocalizeString> m_selectText;
  std::array<engine::Ref<engine::SceneObject>, kFaces> m_selectDiceArray;
  int32_t m_selectDiceNumber = 1;
  bool m_isEnough = false;
  ZKShare::Define::Currency m_priceCurrency = ZKShare::Define::Currency::STAR;
  int64_t m_priceAmount = 0;

  // Face 1; the price in the currency of the first reward of MazeDecideMove, at the manager's
  // current price; the balance and the price tinted red when short.
  void InitializeDicePopup();
  // The marker onto face 1..6 and Btn_Normal.
  void SelectDice(int32_t diceNumber);
  void OnClickSelectDice(int32_t diceNumber) { SelectDice(diceNumber); }
  void UpdateEnough(ZKShare::Define::Currency currencyType, int64_t buyAmount);
  void UpdatePlayerAmount(ZKShare::Define::Currency currencyType);
  void UpdatePriceCurrency(ZKShare::Define::Currency currencyType, int64_t buyAmount);
  // Short: the "not enough" toast; else a yes/no box, whose yes buys the move and closes.
  void OnClickBuy();

 protected:
  void OnLeave() override;
};

class HeroSlotInventory;

// The mate square's choice: one slot per candidate with its combat power; a tap marks the one
// chosen, select hires it (Maze/Mate) and closes at once, reset buys a new candidate list.
class MazeMatePopup : public MazePopupBase {
 public:
  std::vector<engine::Ref<HeroSlotInventory>> m_mateSlots;
  std::vector<engine::Ref<LocalizeString>> m_cpTexts;
  int32_t m_selectedHeroTableId = -1;

  void InitializeMatePopup();
  // Clears every slot's mark and remembers the candidate; true: the tapped slot marks itself.
  bool HandleClickMate(const Shared<ZKShare::Define::SHero>& sHero, bool bSelected, bool bShaded,
                       int64_t lPlayerID);
  void OnClickSelect();
  // The first slot's candidate, then as select (the board's auto mode).
  void OnClickSelectAuto();
  // A yes/no box for MazeMateListReset stars; yes sends Maze/MateReset and refills on its reply.
  void OnClickReset();
};

// What the labyrinth manager asks of the screens: the square notice, the mate popup (by its
// window key), toasts, unit sounds and the refresh of the party list popup when it is open.
class MazeScreensUi : public MazeUi {
 public:
  void OpenMazePopup(TilePopup popup) override;
  void OpenMazeMatePopup() override;
  void ShowToast(std::string key, float seconds, std::string param) override;
  void PlayUnitSound(std::string name) override;
  void RefreshHeroListPopup() override;
};

namespace MazePopups {
// The popups' templates and windows.
void Register();
}  // namespace MazePopups
