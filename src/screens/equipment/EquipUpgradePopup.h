#pragma once
// The upgrade screen of one worn piece: the reinforce items and owned pieces it can be fed, the
// level, experience and gold the chosen feed gives, the automatic selection up to the next level,
// and the reinforce request, from whose reply the screen refills itself. Each feed row is an
// UpgradeEquipSlot: a tap adds one unit, its decrease button takes one away.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/CharacterStat.h"
#include "content/items/EquipUpgradeFeed.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/StatusInfomationSubWindow.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemBoxBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class EquipUpgradePopup : public PopupBase {
 public:
  // (hero, piece) after a successful reinforce.
  static inline engine::Signal<Shared<ZKShare::Define::SHero>, Shared<ZKShare::Define::SEquip>>
      OnUpgradeEquipEvent;

  engine::Ref<ScrollContent_UpgradeEquipSlot> m_ScrollContent;
  engine::Ref<ItemBoxBase> m_ItemBox;
  engine::Ref<StatusInfomationSubWindow> m_StatusWindow;
  engine::Ref<LocalizeString> m_BeforeLevel;
  engine::Ref<LocalizeString> m_AfterLevel;
  engine::Ref<LocalizeString> m_ExpText;
  engine::Ref<engine::ui::Slider> m_ExpSlider;
  engine::Ref<LocalizeString> m_EquipName;
  engine::Ref<LocalizeString> m_PowerText;
  engine::Ref<LocalizeString> m_PriceText;
  engine::Ref<LocalizeString> m_EmptyText;
  std::vector<engine::Ref<engine::SceneObject>> m_BackStars;
  std::vector<engine::Ref<engine::SceneObject>> m_FrontStars;
  std::vector<engine::Ref<engine::SceneObject>> m_StarParticles;
  engine::Ref<engine::SceneObject> m_LevelUpParticle;
  engine::Ref<engine::ui::Image> m_FadeImage;  // over the item box, faded out after a level rise

  // `nStar`: -1 on opening, the level before the request when refilled after a reply.
  void InitializePopup(const Shared<ZKShare::Define::SHero>& hero,
                       const TableData::TableData_Equipment* row,
                       const Shared<ZKShare::Define::SEquip>& piece, int32_t nStar);
  void OnUpgrade();
  void OnFastSelect();
  void HandlerSelectEquip(int32_t index, int32_t equipExp, int64_t equipGold);
  void HandlerScrollContent(int32_t index, UpgradeEquipSlot* slot);
  void OnExit() override;

  const EquipUpgradeFeed& Feed() const { return m_Feed; }
  static constexpr float kParticleTime = 1.0f;  // how long a star or level-up particle shows

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override;

 private:
  void Release();
  void SetStatusView();
  void InitializeScroll();
  void SetActiveStar();
  void ShowPreviewStats();
  void StopEffects();
  void RefreshText(float refreshTime);
  void CallbackReinforce(const Shared<ZKShare::Define::SEquip>& piece, int32_t levelBefore);
  engine::Sequence CoSliderProgress(float from, float to, float time);
  engine::Sequence CoRefreshText(int32_t levelBefore);
  engine::Sequence CoHideAfter(engine::Ref<engine::SceneObject> object, float time);
  // The item box's star pop, then its scale up from 1 by 2 per second to 1.5, where the white
  // fade-out image starts (alpha down by 2 per second) and the scale shrinks back to 1.
  engine::Sequence CoEquipmentIconScaleEffect(int32_t level);
  // The power text counts from the old to the new value over 0.5 s while it pulses from scale
  // 1 to 2 and back at 4 per second.
  engine::Sequence CoTotalPowerTextEffect(int64_t from, int64_t to);
  engine::Sequence CoTotalPowerScaleEffect();

  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Equipment* m_TableInfo = nullptr;
  Shared<ZKShare::Define::SEquip> m_EquipInfo;
  const TableData::TableData_Enhanceequip* m_EnhanceInfo = nullptr;
  Battle::CharacterStat m_EquipStat;
  EquipUpgradeFeed m_Feed;
  int64_t m_curPower = 0;
  engine::SequenceSlot m_ieSlider;
  engine::SequenceSlot m_ieRefresh;
  engine::SequenceSlot m_ieLevelUp;
  engine::SequenceSlot m_ieIconScale;
  engine::SequenceSlot m_iePowerText;
  engine::SequenceSlot m_iePowerScale;
  std::vector<engine::SequenceSlot> m_ieStars;
};
