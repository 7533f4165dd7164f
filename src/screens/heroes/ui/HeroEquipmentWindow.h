#pragma once
// The equipment tab of the hero popup: six slots around the hero, four gear parts, the signature
// item and the artifact. Each slot is empty (the plus mark), locked (the lock sprite) or filled,
// and a tap opens the screen that fits its state. After an equip change the popup refills the
// window with the swap effect: only the slots whose content changed fade and grow, are refilled
// and shrink back. The change list row (EquipChangeEntity) sends the equip request of a free
// piece, a stack of free pieces or a piece another hero wears.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/items/HeroEquipSet.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "tables/Helper_Equipment.h"
#include "ui/widgets/ItemBoxBase.h"

class AtlasImage;
class ItemInfoSlot;
class LocalizeString;
class ParticleBase;
class HeroSlotInventory;
class UnlockComponent;
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class HeroEquipmentSlot : public ItemBoxBase {
 public:
  using EquipParts = ZKShare::Define::EquipParts;
  using SHero = ZKShare::Define::SHero;

  EquipParts m_eEquipType = EquipParts::NONE;
  engine::Ref<engine::SceneObject> m_reddot;
  engine::Ref<AtlasImage> m_EmptyOrLock;  // the plus mark or the lock
  engine::Ref<ParticleBase> m_particle;   // the one-time "may be activated now" effect

  EquipParts EquipType() const { return m_eEquipType; }
  const ZKShare::Define::SEquip& Equip() const { return m_EquipInfo; }
  const ZKShare::Define::SArtifact& Artifact() const { return m_ArtifactInfo; }
  const Shared<SHero>& Hero() const { return m_HeroInfo; }

  // The empty slot of a hero.
  void InitEquipment(const Shared<SHero>& hero);
  // A worn piece; the faction mark lights when its bonus faction is the hero's.
  void InitEquipment(const Shared<SHero>& hero, const ZKShare::Define::SEquip& equip);
  void InitSignature(const Shared<SHero>& hero);
  void InitArtifact(const Shared<SHero>& hero, const ZKShare::Define::SArtifact& artifact);
  // Back to the plus mark with the default frame and background, red dot off.
  void Release();

  void OnClick() override;
  // Only the signature slot is ever locked: no hero, or one that may not use it yet.
  bool IsLockContent() const;
  // The tap's lock test of the signature slot, with its toast where one is due.
  bool IsLockContentNotice() const;
  void UpdateReddot();
  bool IsSamePartsType(EquipParts type) const { return type == m_eEquipType; }
  // Redraws the signature slot when the hero shown is the one whose signature changed.
  void HandleChangeSignature(int32_t heroId);

  void BindEvent();
  void RemoveEvent();

 protected:
  void on_disable() override { RemoveEvent(); }
  void on_destroy() override {
    RemoveEvent();
    ItemBoxBase::on_destroy();
  }

 private:
  // The slot cleared, subscribed and the hero kept: what every filling starts with.
  void Begin(const Shared<SHero>& hero);
  void SetEmptyOrLock(const std::string& sprite);

  Shared<SHero> m_HeroInfo;
  ZKShare::Define::SEquip m_EquipInfo;
  ZKShare::Define::SArtifact m_ArtifactInfo;
  const TableData::TableData_Equipment* m_TableInfo = nullptr;
  bool m_bBound = false;
};

class HeroEquipmentWindow : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;
  static constexpr float kSwapSeconds = 0.15f;
  static constexpr float kSwapScale = 1.5f;

  std::vector<engine::Ref<HeroEquipmentSlot>> m_liEquipmentSlot;  // layout order
  std::vector<engine::Ref<engine::ui::Image>> m_liFadeOut;        // one per slot, same order
  engine::Ref<UnlockComponent> m_artifactLock;                    // optional

  // The window's template on root: the six slots (each with its plus/lock image, red dot and,
  // for the signature, the open effect) and their fade images, named by their part; the artifact
  // slot carries the lock of the artifact content.
  static HeroEquipmentWindow* Build(engine::SceneObject& root);

  // The hero's slots; `isEquipEffect` plays the swap of each changed piece.
  void InitalizeEquipSlot(const Shared<SHero>& hero, bool isEquipEffect);
  void UpdateReddot();
  // Switches the tap action of every slot.
  void SetActiveEquipmentButton(bool active);

  // Whether a swap sequence is remembered (running).
  bool IsSwapping() const { return m_equipCoroutine.running(); }
  const ZKShare::Define::SArtifact& ArtifactInfo() const { return m_ArtifactInfo; }

 private:
  // The artifact slot's lock: hidden with an artifact, else the content's unlock state.
  void SetArtifactLock();
  void RecordOrRestoreScales();
  void StopSwap();
  void FillSlot(size_t slot, int32_t equipIndex);
  engine::Sequence CoNewEquip(size_t slot, int32_t equipIndex);

  Shared<SHero> m_HeroInfo;
  ZKShare::Define::SArtifact m_ArtifactInfo;
  std::vector<engine::Vec3> m_liEquipOriginalScale;
  std::vector<engine::tween::Tween> m_tweens;
  engine::SequenceHandle m_equipCoroutine;  // the last started swap sequence
};

// A row of the equipment change list: a free piece or stack (equip button) or a piece another
// hero wears (change button and that hero's slot).
class EquipChangeEntity : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;

  // The changed hero record, after a successful equip from a row.
  static inline engine::Signal<const SHero&> OnEquipEvent;

  engine::Ref<ItemInfoSlot> m_ItemBox;
  engine::Ref<LocalizeString> m_EquipName;
  engine::Ref<LocalizeString> m_TotalPower;
  engine::Ref<HeroSlotInventory> m_HeroSlot;
  engine::Ref<engine::ui::Button> m_ChangeBtn;
  engine::Ref<engine::ui::Button> m_EquipBtn;

  void InitializeEntity(const Shared<SHero>& hero, const ZKShare::Define::SEquip& equip);
  void InitializeEntity(const Shared<SHero>& hero, const EquipSetItem& equip);
  void InitializeEntity(const Shared<SHero>& hero, const HeroEquipSet& equipset);
  void OnClickEquip();
  void OnClickChange();

  // The power text of a piece for a hero of that faction.
  static std::string PowerText(const ZKShare::Define::SEquip& equip, int32_t heroFaction);

 private:
  void SetInformation(const ZKShare::Define::SEquip& equip);
  void Send(int32_t equipId);

  Shared<SHero> m_ParentInfo;
  ZKShare::Define::SEquip m_EquipInfo;
  std::optional<EquipSetItem> m_EquipSetInfo;
  HeroEquipSet m_ChildInfo;
};
