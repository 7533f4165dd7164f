#pragma once
// The edit mode's panel of furniture: the stored pieces grouped by id and level, or the goods on
// sale, under a main tab (storage, shop) and a sort tab (furniture kind). Choosing a row raises the
// housing manager's furniture choice (COLLOCATE with a stored record's id, BUY with a shop index)
// for the edit window to take the piece into the room; the menu beside it then places or buys it.
// The panel keeps its tabs while hidden and holds no subscriptions then.

#include <cstdint>
#include <functional>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingObjSet.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"
#include "ui/widgets/TabGroup.h"

class HousingStorageSlot : public engine::Component {
 public:
  engine::Ref<ItemInfoSlot> m_itemInfoSlot;
  engine::Ref<LocalizeString> m_amount;
  std::function<void(const HousingObjSet&)> m_onClick;
  HousingObjSet m_objSet;

  void InitSlot(const HousingObjSet& set, std::function<void(const HousingObjSet&)> onClick);
  void OnClick();
  // The set's table id; 0 without a set.
  int32_t GetTableId() const { return m_objSet.tableId; }
};

class HousingShopSlot : public engine::Component {
 public:
  enum class SOLDOUT_TYPE : int32_t { GRAY = 0, MARKER = 1 };

  engine::Ref<ItemInfoSlot> m_itemInfoSlot;
  engine::Ref<engine::SceneObject> m_limitParent;
  engine::Ref<LocalizeString> m_limit;
  engine::Ref<LocalizeString> m_name;
  engine::Ref<AmountSlot> m_amountSlot;
  engine::Ref<engine::SceneObject> m_sellPeriodParent;
  engine::Ref<LocalizeString> m_sellPeriod;
  SOLDOUT_TYPE m_soldOutType = SOLDOUT_TYPE::MARKER;
  engine::Ref<engine::SceneObject> m_soldOut;
  engine::Ref<engine::SceneObject> m_interactionNotice;
  engine::Ref<engine::SceneObject> m_effectNotice;
  engine::Ref<engine::SceneObject> m_badgeParent;
  engine::Ref<LocalizeString> m_badgeText;
  std::function<void(int32_t)> m_onClick;
  int32_t m_index = 0;
  const TableData::TableData_Furnitureshoplist* m_shopData = nullptr;
  const TableData::TableData_Furniture* m_furnitureData = nullptr;

  // A shop index naming no row or furniture leaves the row as it was.
  void InitSlot(int32_t index, std::function<void(int32_t)> onClick);
  void OnClick();

 protected:
  void on_disable() override { m_timer.stop(); }

 private:
  void UpdateSellPeriod();
  engine::Sequence CoTimer();
  engine::SequenceSlot m_timer;
};

class ScrollContent_HousingStorageSlot : public ScrollContent<HousingStorageSlot> {};
class ScrollContent_HousingShopSlot : public ScrollContent<HousingShopSlot> {};

class HousingObjectSimpleMenu : public engine::Component {
 public:
  enum class TABTYPE : int32_t { STORAGE = 0, SHOP = 1 };
  using SORTTAB = DefineHousing::HOUSING_SORTTAB;

  static constexpr const char* kStorageRow = "UI/Slot/HousingStorageSlot";
  static constexpr const char* kShopRow = "UI/Slot/HousingShopSlot";
  static constexpr const char* kTemplate = "UI/Housing/HousingObjectSimpleMenu";
  // Where a tapped pattern's storage list slides in from, and how fast (per second).
  static constexpr float kSlideFrom = 500.0f;
  static constexpr float kSlideSpeed = 3.0f;

  engine::Ref<TabGroup> m_tabGroup;
  engine::Ref<TabGroup> m_sortTabGroup;
  engine::Ref<ScrollContent_HousingStorageSlot> m_storageScrollContent;
  engine::Ref<ScrollContent_HousingShopSlot> m_shopScrollContent;
  engine::Ref<engine::SceneObject> m_parent;
  TABTYPE m_tabType = TABTYPE::STORAGE;
  SORTTAB m_sortTab = SORTTAB::ALL;
  std::vector<HousingObjSet> m_storageList;
  std::vector<const TableData::TableData_Furnitureshoplist*> m_shopList;

  void InitMenu() { InitMenu(m_tabType, m_sortTab); }
  void InitMenu(TABTYPE tabType) { InitMenu(tabType, m_sortTab); }
  void InitMenu(TABTYPE tabType, SORTTAB sortTab);
  void HideMenu();
  void Clear();
  void HandleChangeMainTab(int32_t tab);
  void ChangeSubTab(int32_t sortTab);
  void HandleUpdateStorage(int32_t index, HousingStorageSlot* slot);
  void HandleUpdateShop(int32_t index, HousingShopSlot* slot);
  void UpdateTab();

  // The sort tab a furniture type belongs to: its upper-cased name, ALL for no tab's name.
  static SORTTAB SortTabOf(const std::string& furnitureType);
  static void Register();

 private:
  void BindEvent();
  void RemoveEvent();
  void OnChooseStorage(const HousingObjSet& set);
  engine::Sequence CoSlideIn();
  engine::SequenceSlot m_slide;
};
