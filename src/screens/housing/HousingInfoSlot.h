#pragma once
// The furniture slot of the housing lists (shop rows, set purchase rows, effect detail rows): one
// owned piece, a group of identical stored pieces, a furniture type or a VIP-point entry, with its
// grade's background and frame, picture, name, level marks, piece count and the effect and
// interaction marks. A click reports the furniture id.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "content/housing/HousingObjSet.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class HousingInfoSlot : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_image;
  engine::Ref<AtlasImage> m_bg;
  engine::Ref<AtlasImage> m_frame;
  engine::Ref<LocalizeString> m_name;
  engine::Ref<LocalizeString> m_amount;
  std::vector<engine::Ref<engine::SceneObject>> m_levels;
  engine::Ref<engine::SceneObject> m_effect;
  engine::Ref<engine::SceneObject> m_interact;

  std::optional<HousingObjSet> m_housingObjSet;
  const TableData::TableData_Furniture* m_tableData = nullptr;
  std::function<void(int32_t)> m_onClick;

  void InitSlot(const HousingObjSet& set, std::function<void(int32_t)> onClick);
  void InitSlot(Shared<ZKShare::Define::SHousingObj> housingObj,
                std::function<void(int32_t)> onClick);
  void InitSlot(int32_t tableId, std::function<void(int32_t)> onClick);
  void InitCP(int64_t cp);
  // Any other reward (gold, an item): the look of the points row with the reward's icon and
  // amount, no piece.
  void InitReward(const Rewards& reward);
  void OnClick();

  // A slot "name" at `pos` under the parent with kLevelMarks level marks;
  // a click calls OnClick.
  static HousingInfoSlot* Build(engine::SceneObject& parent, const char* name,
                                engine::ui::Vec2 pos);
  // The same parts on `root` itself, scaled to `size` (a list row's template); a click on root
  // calls OnClick.
  static HousingInfoSlot* BuildOn(engine::SceneObject& root, engine::ui::Vec2 size);
  static constexpr int32_t kLevelMarks = 5;

 private:
  void UpdateUI();
};

class ScrollContent_HousingInfoSlot : public ScrollContent<HousingInfoSlot> {};

namespace HousingWidgets {

// A picture that takes no touches.
AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size);
// An icon with its amount, 240 x 60.
AmountSlot* Amount(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos);
// The level marks of a furniture type at a level: for effect furniture with more than one level,
// one mark per level-up row after the first, "Star1" up to the level and "Star_Slot1" after it;
// none for other furniture or without a row.
void SetLevelMarks(const std::vector<engine::Ref<AtlasImage>>& marks,
                   const TableData::TableData_Furniture* row, int32_t lv);

}  // namespace HousingWidgets
