#pragma once
// The artifact screens of the hero popup. ArtifactInfomationPopup shows an artifact: icon, name,
// description, its stat lines and its effects by level, lit up to the level reached; opened for a
// hero's worn artifact it offers unequip, upgrade and change, opened from an item slot it is a
// view with one confirm button. ArtifactChangePopup lists every artifact of the game in two tabs,
// owned and not owned, each row with the action that fits it (ArtifactChangeEntity).
//
// An artifact whose level has no effect row at or below it shows no effect lines.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/ArtifactEntities.h"
#include "screens/heroes/ui/ArtifactStatusEntity.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ScrollContent.h"

class ItemInfoSlot;
class LocalizeString;
namespace engine::ui {
class Button;
class ScrollRect;
class Toggle;
}  // namespace engine::ui

class ArtifactInfomationPopup : public PopupBase {
 public:
  using SHero = ZKShare::Define::SHero;
  using SArtifact = ZKShare::Define::SArtifact;
  static constexpr const char* kStatColor = "#7F6143";
  static constexpr int32_t kMaxLevel = 5;

  // The hero record after taking its artifact off.
  static inline engine::Signal<const SHero&> OnUnEquipEvent;

  engine::Ref<ItemInfoSlot> m_ItemInfoSlot;
  engine::Ref<LocalizeString> m_ItemName, m_ItemDesc;
  engine::Ref<engine::ui::Button> m_UpgradeButton;
  engine::Ref<engine::ui::ScrollRect> m_DescScroll;
  engine::Ref<engine::SceneObject> m_EffectDescParent;
  std::vector<engine::Ref<ArtifactPassiveDescEntity>> m_liEffectDesc;
  engine::Ref<engine::SceneObject> m_StatusParent;
  engine::Ref<engine::SceneObject> m_ButtonGroup;
  engine::Ref<engine::SceneObject> m_ConfirmButton;
  engine::Ref<engine::SceneObject> m_CloseButton;

  // The hero's worn artifact, with unequip, upgrade and change.
  void InitializePopup(const Shared<SHero>& hero);
  // An artifact from anywhere: the row and the record (artifactid 0 for the row alone), with the
  // confirm button only; the wearer is looked up.
  void InitializePopup(const TableData::TableData_Artifact* artifact, const SArtifact& data);

  void OnClick_Unequip();
  void OnClick_Upgrade();
  void OnClick_Change();

  bool IsEquip() const { return heroInfo != nullptr; }
  const std::vector<engine::Ref<ArtifactStatusEntity>>& StatusLines() const {
    return liStatusEntity;
  }

  static void Register();

 private:
  void Release();
  void Fill();
  engine::Sequence CoScrollTop();

  const TableData::TableData_Artifact* artifactData = nullptr;
  const TableData::TableData_Equipment* equipmentData = nullptr;
  Shared<SArtifact> artifactInfo;
  Shared<SHero> heroInfo;
  std::vector<engine::Ref<ArtifactStatusEntity>> liStatusEntity;
};

class ScrollContent_ArtifactChangeEntity : public ScrollContent<ArtifactChangeEntity> {};

class ArtifactChangePopup : public PopupBase {
 public:
  using SHero = ZKShare::Define::SHero;
  static constexpr const char* kRow = "UI/Slot/ArtifactChangeEntity";

  engine::Ref<ScrollContent_ArtifactChangeEntity> m_UseScrollContent, m_UnusedScrollContent;
  engine::Ref<engine::SceneObject> m_NoArtifact;
  std::vector<engine::Ref<engine::ui::Toggle>> m_liToggle;  // 0 owned, 1 not owned

  void InitializePopup(const Shared<SHero>& hero);

  const std::vector<const TableData::TableData_Artifact*>& UseArtifacts() const {
    return liUseArtifactInfo;
  }
  const std::vector<const TableData::TableData_Artifact*>& UnusedArtifacts() const {
    return liUnusedArtifactInfo;
  }

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void OnTab(size_t index, bool on);
  void BindRow(const std::vector<const TableData::TableData_Artifact*>& rows, int32_t index,
               ArtifactChangeEntity* row);

  Shared<SHero> heroInfo;
  std::vector<const TableData::TableData_Artifact*> liUseArtifactInfo, liUnusedArtifactInfo;
};

namespace ArtifactScreens {

// The templates and windows of the artifact screens: the information, change and upgrade popups,
// the change list's row and the pooled stat lines.
void Register();

}  // namespace ArtifactScreens
