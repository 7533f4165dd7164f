#pragma once
// The dungeon tiles that ask for more than a yes or no: the coin reward popup (the rewards a
// draw can give, those already drawn last with glow and check, and the dungeon-coin price), the
// mate popup (the offered mates with their combat power) and the element wall popup (a party
// hero of the wall's faction to hold it open). Each close answers exactly once. The dungeon's
// toasts, which these popups and the tile actions show.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/dungeon/DungeonUi.h"
#include "model/HeroClientRecords.h"
#include "model/PropertyType.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class DungeonTileBase;
class HeroSelectWindow;
class HeroSlotInventory;
class HeroSlotSelect;

class DungeonCoinRewardPopup : public ConfirmPopup {
 public:
  // The price's colours: short of coins, and enough.
  static constexpr engine::Color kShortColor{1, 0, 0, 1};
  static constexpr engine::Color kEnoughColor{1, 1, 1, 1};

  engine::Ref<LocalizeString> m_dungeonCoin;  // the price of one draw
  engine::Ref<AtlasImage> m_image;
  engine::ui::Vec2 m_imageLimitSize{0, 0};
  engine::Ref<engine::ui::ScrollRect> m_scrollRect;
  engine::Ref<ScrollContent_StageReward> m_rewardScrollContent;
  RewardList m_rewardList;
  // Rows from this index on are rewards already drawn.
  int32_t m_receivedStartIndex = 0;

  // The title and message are the show's parameters 0 and 1.
  void Init(AtlasType atlasType, std::string imagePath, const RewardList* rewardList,
            std::function<void(bool)> _callback, bool _IsYesNo, bool _IsBackgroundExit);
  void BindEvent();
  void RemoveEvent();
  // The rewards not yet drawn at the party's point first, in table order, then the drawn ones.
  void UpdateReceivedRewards(const RewardList* rewardList);
  void SetAtlas(AtlasType atlasType, std::string imagePath);
  void SetRewardList();
  // While exploring: the dungeon's CoinRewardTileCost, red when the player holds fewer coins.
  void SetDungeonCoin();
  void SetActiveCancelButton(bool enable);
  void HandleScrollContent(int32_t index, ItemTableRewardSlot* slot);
  // The back key and the close button answer no, as the cancel button does.
  void OnExit() override;

 private:
  engine::Sequence CoSetText();
  engine::SequenceSlot m_setText;
};

class DungeonMatePopup : public PopupBase {
 public:
  std::vector<engine::Ref<HeroSlotInventory>> m_mateSlots;
  std::vector<engine::Ref<LocalizeString>> m_cpTexts;
  int32_t m_selectedHeroTableId = -1;
  engine::Ref<DungeonTileBase> m_caller;

  void InitPopup(DungeonTileBase* tile);
  // Clears every slot's mark and remembers the candidate; true: the tapped slot marks itself.
  bool HandleClickMate(const Shared<ZKShare::Define::SHero>& sHero, bool bSelected, bool bShaded,
                       int64_t lPlayerID);
  // Nothing chosen: a toast. Otherwise Dungeon/Mate; its reply ends the tile.
  void OnClickSelect();
  void OnExit() override;

 protected:
  void OnEnter() override;
};

class DungeonPropertyWallPopup : public PopupBase {
 public:
  using Confirm = std::function<void(const ConditionHeroData*)>;

  engine::Ref<AtlasImage> m_propertyIcon;
  engine::Ref<LocalizeString> m_infoText;
  engine::Ref<HeroSlotSelect> m_selectSlot;
  engine::Ref<HeroSelectWindow> m_selectWindow;
  engine::Ref<engine::ui::Button> m_confirmButton;
  PropertyType m_propertyType = PropertyType::None;
  Confirm m_confirm;
  DefineDungeon::GridPoint m_tilePoint{0, 0};

  void InitPopup(DefineDungeon::GridPoint tilePoint, PropertyType propertyType, Confirm onConfirm);
  // The party hero holding the wall now; none without one.
  const ConditionHeroData* GetCurrSHero() const;
  // The party heroes of the wall's faction that may act, in party order.
  std::vector<Shared<ZKShare::Define::SHero>> EligibleHeroes() const;
  void HandleOnClickSlot(int32_t index);
  void HandleOnChangeHero(Shared<ZKShare::Define::SHero> hero);
  void SetPropertyIcon(PropertyType propertyType);
  void UpdateButton();
  void OnClickConfirm();
  // Closes and reports the hero holding the wall now, or none.
  void OnExit_CallBack();
  void OnClickCancel() { OnExit_CallBack(); }
  void OnExit() override { OnExit_CallBack(); }

 private:
  // The report, given once per opening.
  void Report(const ConditionHeroData* hero);
};

// The dungeon's toasts (the manager's and the tile actions'): the window manager's toast on the
// Front layer, raised by the given height above its standard place. Start-up installs it
// (DungeonManager::SetUi).
class DungeonScreensUi final : public DungeonUi {
 public:
  void ShowToast(std::string key, float seconds, std::vector<std::string> params,
                 float raise) override;
};

namespace DungeonTilePopups {
// The three popups' templates and windows.
void Register();
// The tile actions open these popups from now on, and ask the dungeon screen for the move dice.
void InstallTileWindows();
}  // namespace DungeonTilePopups
