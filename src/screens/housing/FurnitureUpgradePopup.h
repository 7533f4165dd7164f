#pragma once
// The level-up of one furniture piece by feeding it stored pieces as experience: the material
// list (tap to add one piece, the decrease button to take one back, or the automatic choice of
// at most one more level), the experience bar, the current and previewed level marks with their
// effect texts and the time the level-up will take. Confirming sends the fed pieces; a feed that
// stays below the next level re-opens the popup, else the timed level-up has started and the
// popup closes. The fed pieces leave storage only when the game server accepted them. Closing
// re-lays the shown floor. The information popup asks for it by name (InfoPopups
// "FurnitureUpgradePopup.InitializePopup", "object {id}").

#include <cstdint>
#include <vector>

#include "content/housing/FurnitureUpgrade.h"
#include "content/housing/HousingObjSet.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class FurnitureUpgradePopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_UpgradeEquipSlot> m_ScrollContent;
  engine::Ref<ItemInfoSlot> m_ItemInfo;
  engine::Ref<LocalizeString> m_ExperienceText;
  engine::Ref<engine::ui::Slider> m_ExperienceSlider;
  engine::Ref<LocalizeString> m_furnitureName;
  engine::Ref<LocalizeString> m_emptyText;
  engine::Ref<engine::SceneObject> m_levelUpParticle;
  engine::Ref<engine::ui::Image> m_fadeOutImage;
  std::vector<engine::Ref<engine::SceneObject>> m_prevLv;
  std::vector<engine::Ref<engine::SceneObject>> m_nextLv;
  engine::Ref<LocalizeString> m_prevInfo;
  engine::Ref<LocalizeString> m_nextInfo;
  engine::Ref<LocalizeString> m_upgradeTime;

  const TableData::TableData_Furniture* m_TableInfo = nullptr;
  Shared<ZKShare::Define::SHousingObj> m_FurnitureInfo;
  std::vector<HousingObjSet> m_liScrolFurniture;
  FurnitureUpgrade::Choice m_choice;

  void InitializePopup(const TableData::TableData_Furniture* furniture,
                       Shared<ZKShare::Define::SHousingObj> user, int32_t lv);
  void OnFastSelect();
  void OnUpgrade();
  void HandlerSelectEquip(int32_t index, int32_t equipExp, int64_t gold);
  void HandlerScrollContent(int32_t index, UpgradeEquipSlot* slot);
  void OnExit() override;

  // One piece of a group as material.
  static int32_t WorthOf(const HousingObjSet& set);
  static constexpr float kParticleTime = 1.0f;
  static constexpr int32_t kLevelMarks = 5;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override;

 private:
  void InitializeScroll();
  void RefreshGrade();
  void RefreshText(float time);
  void Upgrade();
  void CallbackReinforce(const Shared<ZKShare::Define::SHousingObj>& obj, std::vector<int32_t> fed);
  void StopEffects();
  engine::Sequence CoSliderProgress(float from, float to, float time);
  engine::Sequence CoRefreshText(int32_t levelBefore);
  engine::Sequence CoHideParticle();

  engine::SequenceSlot m_sliderSequence;
  engine::SequenceSlot m_refreshSequence;
  engine::SequenceSlot m_particleSequence;
};
