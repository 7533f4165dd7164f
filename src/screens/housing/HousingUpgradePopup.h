#pragma once
// A running furniture upgrade: the piece's name, picture and level stars, its current and coming
// effect, the time left and the price of finishing at once, counted every frame; finishing sends
// the completion (fast only while time is left) and plays the level-up bubble on the piece before
// the floor is laid again.

#include <cstdint>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "model/define/ContentRecords.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class HousingObjectBase;
class LimitAtlasImage;

class HousingUpgradeWindow : public engine::Component {
 public:
  static constexpr int32_t kStars = 5;

  engine::Ref<LocalizeString> m_title;
  engine::Ref<LimitAtlasImage> m_limitImage;
  std::vector<engine::Ref<AtlasImage>> m_levels;
  std::vector<engine::Ref<AtlasImage>> m_currlevels;
  engine::Ref<LocalizeString> m_currEffectText;
  std::vector<engine::Ref<AtlasImage>> m_nextlevels;
  engine::Ref<LocalizeString> m_nextEffectText;
  engine::Ref<LocalizeString> m_time;
  engine::Ref<engine::SceneObject> m_effectNotice;
  engine::Ref<engine::SceneObject> m_interactionNotice;
  engine::Ref<LocalizeString> m_needFastCost;
  Shared<ZKShare::Define::SHousingObj> m_target;
  const TableData::TableData_Furniture* m_tableData = nullptr;

  void InitWindow(Shared<ZKShare::Define::SHousingObj> record);
  // Star i shows while i < level-up rows - 1, filled while i < level.
  static void SetLevel(const std::vector<engine::Ref<AtlasImage>>& stars, int32_t level);
  void SetEffectText();
  void InitProgress();
  // The end of the record's upgrade: its start plus the levels' minutes less the speed effect.
  static engine::DateTime UpgradeEnd(const ZKShare::Define::SHousingObj& record);

 protected:
  void on_disable() override { m_update.stop(); }

 private:
  engine::Sequence CoUpdate(engine::DateTime end);
  engine::SequenceSlot m_update;
};

class HousingUpgradePopup : public PopupBase {
 public:
  engine::Ref<HousingUpgradeWindow> m_upgradeWindow;
  engine::Ref<HousingUpgradeWindow> m_progressWindow;
  Shared<ZKShare::Define::SHousingObj> m_target;
  const TableData::TableData_Furniture* m_tableData = nullptr;
  engine::Ref<HousingObjectBase> m_upgradeTargetObj;

  void InitPopup(Shared<ZKShare::Define::SHousingObj> record, HousingObjectBase* housingObject);
  void OnClickFastUpgrade();
  void OnExit() override;

  static void Register();
};
