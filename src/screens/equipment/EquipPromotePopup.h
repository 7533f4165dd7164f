#pragma once
// The promotion screen of one worn piece: the next grade's row of the same type, the materials it
// costs with what the player holds of them, the power and stats before and after, and the
// promotion request. After the reply a short effect plays, the screen refills with the promoted
// piece and the result popup shows the piece before and after. The back key is ignored while the
// effect runs.

#include <cstdint>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "screens/equipment/EquipmentStatusEntity.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemBoxBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class ParticleBase;

class EquipPromotePopup : public PopupBase {
 public:
  // (hero, piece) once a promotion reply has been applied.
  static inline engine::Signal<Shared<ZKShare::Define::SHero>, Shared<ZKShare::Define::SEquip>>
      OnPromoteEvent;
  static constexpr float kEffectTime = 2.5f;  // real seconds before the refill
  static constexpr float kResultWait = 1.0f;  // real seconds from the refill to the result

  engine::Ref<ItemBoxBase> m_ItemBox;
  engine::Ref<engine::SceneObject> m_MaterialParent;
  engine::Ref<LocalizeString> m_EquipName;
  engine::Ref<LocalizeString> m_BeforePower;
  engine::Ref<LocalizeString> m_AfterPower;
  std::vector<engine::Ref<EquipPromoteStatusEntity>> m_liStatusEntity;
  engine::Ref<engine::SceneObject> m_StatGrid;
  engine::Ref<engine::SceneObject> m_MaxNotice;
  engine::Ref<engine::ui::Button> m_PromoteButton;
  engine::Ref<engine::SceneObject> m_MagicEffect;

  void InitializePopup(const Shared<ZKShare::Define::SHero>& hero,
                       const TableData::TableData_Equipment* row,
                       const Shared<ZKShare::Define::SEquip>& piece);
  void OnConfirm();
  void CallbackPromoteEquip(const Shared<ZKShare::Define::SHero>& hero,
                            const Shared<ZKShare::Define::SEquip>& piece);
  bool IsMaxAdvanceEquipment() const {
    return !m_EquipTableInfo || m_EquipTableInfo->AdvanceEquip < 1;
  }
  bool IsPlayingUpgrade() const { return m_bIsPlayingUpgrade; }
  const TableData::TableData_Equipment& AdvanceRow() const { return m_EquipAdvanceInfo; }
  const RewardList& Materials() const { return m_liMaterialInfo; }
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnDelete() override;

 private:
  void SetMaterials();
  void ReturnMaterials();
  engine::Sequence CoAnimate(Shared<ZKShare::Define::SHero> hero,
                             Shared<ZKShare::Define::SEquip> piece);

  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Equipment* m_EquipTableInfo = nullptr;
  Shared<ZKShare::Define::SEquip> m_EquipUserInfo;
  TableData::TableData_Equipment m_EquipAdvanceInfo;
  std::string m_RequireCost;
  RewardList m_liMaterialInfo;
  // The material slots this screen took from the pool (only these go back).
  std::vector<engine::Ref<ItemTableRewardSlot>> m_liMaterialSlots;
  bool m_bIsPlayingUpgrade = false;
  engine::SequenceSlot m_ieAnimate;
};

class EquipUpgradeResultPopup : public PopupBase {
 public:
  engine::Ref<ItemBoxBase> m_ItemBox;
  engine::Ref<LocalizeString> m_BeforePower;
  engine::Ref<LocalizeString> m_AfterPower;
  std::vector<engine::Ref<EquipPromoteStatusEntity>> m_liStatusEntity;

  // The faction bonus is judged by the earlier piece for both columns.
  void InitializePopup(int32_t factionid, const ZKShare::Define::SEquip& before,
                       const ZKShare::Define::SEquip& after);
  void OnExit() override;

  static void Register();

 private:
  ZKShare::Define::SEquip m_BeforeInfo;
  ZKShare::Define::SEquip m_AfterInfo;
  const TableData::TableData_Equipment* m_BeforeTableInfo = nullptr;
  const TableData::TableData_Equipment* m_AfterTableInfo = nullptr;
  int32_t nFactionIndex = 0;
};
