#pragma once
// The waste piles of the house: the cleaning popup of a pile not yet finished (the cleaning time
// with the waste-speed effect, the heroes asked for and the cost, or the running countdown with
// the price of finishing at once) and the sweep popup that stores the shown floor's furniture of
// the kinds switched on.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "tables/rows/HousingTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/LocalizeString.h"

class HousingObjectBase;

class HousingWastePopup : public PopupBase {
 public:
  static constexpr const char* kNoHeroToast = "toast_housing_not_working_hero";
  static constexpr int32_t kCostSlots = 3;

  std::vector<engine::Ref<AmountSlot>> m_amountSlots;
  engine::Ref<AmountSlot> m_fastAmount;
  engine::Ref<LocalizeString> m_heroCount;
  engine::Ref<LocalizeString> m_needTime;
  engine::Ref<LocalizeString> m_leftTime;
  engine::Ref<engine::SceneObject> m_cleanParent;
  engine::Ref<engine::SceneObject> m_fastParent;
  const TableData::TableData_Housingfloor* m_tableData = nullptr;
  Shared<ZKShare::Define::SHousingWaste> m_waste;
  engine::Ref<HousingObjectBase> m_housingObject;
  engine::DateTime m_endTime;

  void InitPopup(int32_t floor, int32_t wasteId, HousingObjectBase* housingObject);
  void UpdateCleanUI();
  void UpdateFastUI();
  // One countdown step: the time left and the price written; the whole seconds left.
  int64_t UpdateNotify();
  void OnClickClean();
  void OnClickFastClean();
  void OnExit() override;

  // "{hours}{minutes}{seconds}" of the three time keys.
  static std::string TimeText(int64_t hours, int64_t minutes, int64_t seconds);

  static void Register();

 private:
  engine::Sequence CoUpdate();
  engine::SequenceSlot m_update;
};

class HousingSweepPopup : public PopupBase {
 public:
  static constexpr const char* kNothingToast = "toast_housing_all_storage_not_furniture";
  static constexpr const char* kStoredToast = "toast_housing_all_storage_in_bag";

  engine::Ref<engine::ui::Toggle> m_groundToggle;
  engine::Ref<engine::ui::Toggle> m_wallToggle;
  engine::Ref<engine::ui::Toggle> m_effectToggle;
  engine::Ref<engine::ui::Toggle> m_wallTileToggle;
  engine::Ref<LocalizeString> m_desc;
  engine::Ref<LocalizeString> m_furnitureCount;

  void InitPopup();
  void OnClickSweep();
  void OnExit() override;
  void BindEvent() {}
  void RemoveEvent() {}
  void HandleOnChangeToggle(bool) {}

  static void Register();
};
