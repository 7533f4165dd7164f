#pragma once
// The rows of the artifact screens. ArtifactPassiveDescEntity is one effect line: the effect a
// level gives, lit once the artifact has reached it. ArtifactChangeEntity is one artifact of the
// change list with the action that fits it: equip a free one, take one from the hero wearing it,
// the worn mark for the hero's own, or for a missing one where it is obtained, a lock while it
// cannot be obtained and the move button when its content is open.

#include <cstdint>
#include <functional>

#include "engine/base/color.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/EquipmentTables.h"

class HeroSlotInventory;
class ItemInfoSlot;
class LocalizeString;
namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class ArtifactPassiveDescEntity : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_ActiveIcon;
  engine::Ref<LocalizeString> m_Description;
  engine::Color m_ActiveColor, m_ActiveOutColor, m_DeActiveColor, m_DeActiveOutColor;

  // The row's effect, lit when the record has reached the row's level; unlit without a record.
  void InitializeEntity(const TableData::TableData_Artifact* artifact,
                        const Shared<ZKShare::Define::SArtifact>& data);
  bool IsActive() const { return m_bActive; }

 private:
  bool m_bActive = false;
};

class ArtifactChangeEntity : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;

  // The changed hero record after a successful equip or swap from a row.
  static inline engine::Signal<const SHero&> OnEquipEvent;

  engine::Ref<ItemInfoSlot> m_InfoSlot;
  engine::Ref<HeroSlotInventory> m_EquipHeroSlot;
  engine::Ref<LocalizeString> m_ArtifactName;
  engine::Ref<LocalizeString> m_GetDesc;
  engine::Ref<engine::ui::Button> m_EquipBtn, m_ChangeBtn, m_MoveBtn;
  engine::Ref<engine::SceneObject> m_AlreadyDesc, m_Line, m_Lock;

  void InitializeEntity(const Shared<SHero>& hero, const TableData::TableData_Artifact* artifact);
  void SetActiveLine(bool active);
  void OnClick_Equip();
  void OnClick_Change();
  void OnClick_Move();
  // Whether the artifact's row names a content to move to that is open.
  bool IsUnlockMoveContent() const;

  bool IsUseArtifact() const { return artifactData != nullptr; }
  bool IsEquipHero() const { return equipHeroInfo != nullptr; }
  bool IsSameEquipArtifact() const {
    return equipHeroInfo && heroInfo && equipHeroInfo->heroid == heroInfo->heroid;
  }

 private:
  void Release();
  static void ClosePopups();
  // The manager's changed record (none when the hero is no longer held) to the event.
  static void RaiseEquipEvent(Shared<SHero> changed);

  const TableData::TableData_Equipment* equipmentInfo = nullptr;
  Shared<ZKShare::Define::SArtifact> artifactData;
  Shared<SHero> heroInfo;
  Shared<SHero> equipHeroInfo;
};
