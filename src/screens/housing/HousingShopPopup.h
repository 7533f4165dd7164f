#pragma once
// The housing shop: the goods of every furniture shop group on sale, in shop-list order, filtered
// by a sub tab (ALL, or the goods whose furniture type, upper-cased, is the tab's name). Each row
// shows the piece, its price after the discount with the discount badge, the sold-out mark when
// the buy or own limit is reached (the row still offers the purchase: the game server decides)
// and the time left in its group's sale, counted down once a second; the time of a group shown on
// the shop's top (PeriodLocateMain) runs there instead. Buying goes through the furniture
// information popup in buy mode and a question naming price and piece; the reply binds the row
// again. The window manager keeps the popup, so its sub tab survives a close.

#include <cstdint>
#include <string>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "engine/base/datetime.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"
#include "ui/widgets/TabGroup.h"

class HousingInfoSlot;
class LimitAtlasImage;

class HousingShopEntity : public engine::Component {
 public:
  engine::Ref<HousingInfoSlot> m_infoSlot;
  engine::Ref<engine::SceneObject> m_soldOut;
  engine::Ref<engine::SceneObject> m_sellTimeParent;
  engine::Ref<engine::SceneObject> m_limitParent;
  engine::Ref<engine::SceneObject> m_badgeParent;
  engine::Ref<AmountSlot> m_price;
  engine::Ref<LocalizeString> m_sellTime;
  engine::Ref<LocalizeString> m_limitCount;
  engine::Ref<LocalizeString> m_badgeText;
  engine::Ref<engine::SceneObject> m_setParent;
  engine::Ref<LocalizeString> m_setName;
  engine::Ref<LimitAtlasImage> m_setImage;
  engine::Ref<LocalizeString> m_setCount;

  int32_t m_index = 0;
  const TableData::TableData_Furnitureshoplist* m_shopData = nullptr;

  // The good of that shop-list index; a missing row leaves the row's parts as they were.
  void InitEntity(int32_t index);
  void UpdateShopUI();
  void SetAmount();
  // The time area and, while it shows, the countdown.
  void SetSellTime();
  void SetLimitCount();
  void OnClickPurchase();
  // The set display of a furniture set key; hidden for a key without row.
  void InitSetEntity(const std::string& setKey);

 protected:
  void on_disable() override { m_timer.stop(); }

 private:
  engine::Sequence CoTimerUpdate(engine::DateTime end);
  void WriteSellTime(engine::DateTime end);

  engine::SequenceSlot m_timer;
};

class ScrollContent_HousingShopEntity : public ScrollContent<HousingShopEntity> {};

class HousingShopPopup : public PopupBase {
 public:
  using SORTTAB = DefineHousing::HOUSING_SORTTAB;

  static constexpr const char* kRow = "UI/Slot/HousingShopEntity";
  // The sub tabs' button names, by HOUSING_SORTTAB value.
  static constexpr const char* kSortTabNames[] = {"ALL",       "SET",  "TILE", "WALLPAPER",
                                                  "FURNITURE", "WALL", "DECO"};
  static constexpr const char* kTimeKey = "ui_localize_event_end_time_full";
  static constexpr const char* kTimeSecKey = "ui_localize_event_end_time_sec";

  engine::Ref<ScrollContent_HousingShopEntity> m_scrollContent;
  engine::Ref<TabGroup> m_tabGroup;
  engine::Ref<LocalizeString> m_sellTime;
  engine::Ref<AmountSlot> m_goldAmount;
  engine::Ref<AmountSlot> m_starAmount;
  std::vector<int32_t> m_showList;
  std::vector<const TableData::TableData_Furnitureshoplist*> m_sellList;
  SORTTAB m_subTab = SORTTAB::ALL;

  void InitPopup(SORTTAB subTab);
  // With the kept sub tab (the summon and wagon popups and the daily change open it so).
  void InitPopup();
  void UpdatePopup(SORTTAB subTab);
  void HandleChangeTab(int32_t tab);
  void HandleChangeInfo();
  void HandleScrollContent(int32_t index, HousingShopEntity* row);
  void SetData();
  // The remaining time of the first group on sale shown on the top; unchanged when none is.
  void SetTime();
  void OnExit() override;

  // The goods of `sellList` a sub tab shows, as shop-list indices; a good naming no furniture
  // row is left out.
  static std::vector<int32_t> Filter(
      const std::vector<const TableData::TableData_Furnitureshoplist*>& sellList, SORTTAB tab);
  // The first furniture shop row of a group; none without one.
  static const TableData::TableData_Furnitureshop* GroupRow(int32_t group);

  static void Register();

 protected:
  void OnDelete() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  engine::Sequence CoUpdateTimer();

  engine::SequenceSlot m_timer;
};
