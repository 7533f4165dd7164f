#pragma once
// A furniture sale notice: the piece's picture, its level marks, whether it has effects or
// interactions, and its sale price in gold raised by the housing's sale effect. Its text is a
// fixed placeholder; no screen opens it yet.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/LocalizeString.h"

class LimitAtlasImage;

class HousingSellNotifyPopup : public PopupBase {
 public:
  static constexpr const char* kSellText = "여기에 로컬라이즈 추가 되어야됨*";
  static constexpr int32_t kLevelMarks = 5;

  engine::Ref<LimitAtlasImage> m_limitImage;
  std::vector<engine::Ref<engine::SceneObject>> m_levels;
  engine::Ref<engine::SceneObject> m_effectNotice;
  engine::Ref<engine::SceneObject> m_interactionNotice;
  engine::Ref<AmountSlot> m_sellAmount;
  engine::Ref<LocalizeString> m_sellText;
  const TableData::TableData_Furniture* m_tableData = nullptr;
  int32_t m_lv = 0;

  // Nothing but the sound for a table id without row.
  void InitPopup(int32_t tableId, int32_t lv);
  void OnExit() override;

  // The gold of a piece's sale: its sell price raised by e percent when e is 0 or more.
  static Rewards SellPrice(const TableData::TableData_Furniture& row, int32_t effectPercent);

  static void Register();
};
