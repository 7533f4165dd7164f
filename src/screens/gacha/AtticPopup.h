#pragma once
// The attic lucky box room: the lucky hero's figure walking about, a currency bar (STAR and item
// 9), one buy button per "HighGacha.csv" row, a help button, a rates button and the hero-choice
// button with its red dot (shown while no lucky hero is chosen). A purchase asks, buys through
// the attic manager and shows its prizes in the box-opening popup; the lucky hero prize ("HERO")
// becomes the chosen hero and is broadcast to the chat.
//
// AtticHeroSelectPopup chooses and commits the lucky hero among the heroes of initial grade 4,
// with a faction filter; a player without a lucky hero cannot leave it. AtticRewardPercentPopup
// lists the prizes with their chances.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "screens/gacha/GachaPriceButton.h"
#include "screens/gacha/RewardPercentSlot.h"
#include "screens/gacha/WishListPopup.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/HighGachaTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"

class GachaCharacter;
class HeroPropertySlotWindow;

// The prizes of attic draws: the lucky hero for each "HERO" prize (any letter case), the parsed
// rewards of the others; an index without its "HighDropRate.csv" row is skipped. `onLucky` runs
// once per lucky hero prize.
RewardList AtticPrizeRewards(const std::vector<int32_t>& prizes, int32_t luckyHeroId,
                             const std::function<void()>& onLucky);

// The attic's rates list: the "HighDropRate.csv" rows in file order; a row written exactly
// "HERO" is the lucky hero (left out, with its percent, without one), every other row adds its
// parsed rewards and one percent.
void AtticRateList(int32_t luckyHeroId, RewardList& rewards, std::vector<float>& percents);

class AtticGachaButton : public GachaPriceLook {
 public:
  using Row = TableData::TableData_Highgacha;

  // Every initialized button chooses and draws its price again.
  static inline engine::Signal<> OnRefresh;

  int32_t m_nGachaIndex = 0;
  Row m_GachaInfo;

  void InitializeButton(int32_t index, const Row& row);
  void Refresh();
  // The alternative price when it can be paid, else the main one.
  void InitialzePrice() { ChooseRowPrice(m_GachaInfo); }
  // Not enough, a full hero inventory and no lucky hero refuse; then the figure runs to the box,
  // the question, and the purchase.
  void OnClick();
  int32_t PriceId() const { return m_bIsSubPrice ? 1 : 0; }
  bool IsSingle() const { return m_GachaInfo.GachaCount == 1; }

 protected:
  void on_destroy() override { OnRefresh.remove(this, &AtticGachaButton::Refresh); }

 private:
  void SendBuy();
  void CallbackBuy(std::vector<int32_t> prizes);
};

class AtticPopup : public PopupBase {
 public:
  // The item shown in the currency bar beside STAR.
  static constexpr int32_t kBarItem = 9;

  engine::Ref<GachaCharacter> m_atticCharacter;
  engine::Ref<CurrencyTopWindow> m_currencyTopWindow;
  engine::Ref<AtlasImage> m_luckyIcon;
  engine::Ref<AtlasImage> m_heroSelectIcon;
  engine::Ref<engine::SceneObject> m_reddot;
  std::vector<engine::Ref<AtticGachaButton>> m_atticGachaButtons;

  void InitPopup();
  void SetReddot();
  void OnClickHelp();
  void OnClickPercent();
  void OnClickHeroSelect();
  // Back: the window hides behind the page wipe.
  void OnExit() override;

  // Registers the room, the hero choice, the rates list, the box-opening popup and their rows.
  static void Register();
};

class AtticHeroSelectPopup : public PopupBase {
 public:
  using Unitbase = TableData::TableData_Unitbase;
  static constexpr int32_t kLuckyGrade = 4;

  engine::Ref<WishSlot> m_selectHeroSlot;
  engine::Ref<HeroPropertySlotWindow> m_propertySlotWindow;
  engine::Ref<ScrollContent_HeroWishSlot> m_scrollContent;
  engine::Ref<engine::ui::Button> m_selectButton;
  std::vector<const Unitbase*> m_heroList;
  int32_t m_selectHeroId = 0;
  int32_t m_selectFaction = 0;
  std::function<void()> exitCallBack;

  void InitPopup(std::function<void()> exitCallback);
  void OnClickConfirm();
  void OnClickExit() { OnExit(); }
  // An uncommitted new pick asks first; without a lucky hero the popup stays.
  void OnExit() override;
  int32_t GetCurrentHeroId() const;

 protected:
  void OnLeave() override;

 private:
  void BuildList();
  void SetButton();
  void HandleSelect(const Unitbase* row);
  void HandleFilter(int32_t faction);
  void HandleRow(int32_t index, WishPropertySlot* slot);
  void Close();
  void Unsubscribe();
};

class AtticRewardPercentPopup : public RewardPercentPopupBase {
 public:
  void InitPopup(std::function<void()> exitCallback);
};
