#pragma once
// The resonance screen and its popups. The screen lists the slots as a recycled list (as many
// rows as the configuration's slot maximum), the counter of resonating heroes against the open
// slots, and in normal mode the top five heroes with the unlock of the unlimited mode; in
// unlimited mode the crystals, the shared level with its maximum, the next step's cost and the
// resonating heroes' power, with the level button that reinforces a crystal or, with every
// crystal filled, confirms a level-up. While a presentation sequence runs every button but Help,
// and back, does nothing.
//
// The popups: the hero selection for an open slot, the result after a hero entered a slot, the
// removal of a hero from its slot and the level-up confirmation of unlimited mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/growth/HeroResonanceWidgets.h"
#include "screens/heroes/ui/HeroInventoryPage_Pickers.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class ScrollContent_HeroResonanceSlot : public ScrollContent<HeroResonanceSlot> {};

class HeroResonatingPopup : public PopupBase {
 public:
  static constexpr const char* kCountFormat = "{0}<color=#d1d1d1>/{1}</color>";
  static constexpr const char* kLevelFormat = "{0}\n<color=85C705>Lv {1}</color>/{2}";
  static constexpr const char* kLevelWord = "ui_localize_lvsync_crystal_level";
  static constexpr const char* kStepUp = "ui_localize_lvsync_crystal_stepup";
  static constexpr const char* kLevelUp = "ui_localize_LevelUp";
  static constexpr const char* kMaxLevelToast = "ui_Popup_LvSync_Crystal_Levelup_MaxLv";
  static constexpr const char* kUnlockTitle = "ui_Popup_LvSync_Crystal_Levelup_Unlock_Title";
  static constexpr const char* kUnlockText = "ui_Popup_LvSync_Crystal_Levelup_Unlock_Desc";
  // The crystals' figure, from the UI skeleton bundle: its idle_crystal, idle_no, in and
  // level_up animations.
  static constexpr const char* kCrystalSkeletonName = "ResonanceCrystal_SkeletonData";
  static inline engine::Hook<std::shared_ptr<const engine::anim::SkeletonData>()>
      CrystalSkeletonSource{"HeroResonatingPopup::CrystalSkeletonSource"};
  static constexpr int32_t kHelpNormal = 14;
  static constexpr int32_t kHelpUnlimited = 42;

  engine::Ref<engine::SceneObject> m_characterListGroup;
  engine::Ref<CurrencyTopWindow> m_CurrencyTopWindow;
  engine::Ref<ScrollContent_HeroResonanceSlot> m_ScrollContent;
  engine::Ref<LocalizeString> m_ResonanceCount;
  std::vector<engine::Ref<HeroResonanceCharacter>> m_liHeroCharacter;
  engine::Ref<engine::ui::Button> m_unlimitButton;
  engine::Ref<engine::SceneObject> m_crystalListGroup;
  std::vector<engine::Ref<ResonanceCrystalEntity>> m_liCrystalEntity;
  engine::Ref<HeroNeedItemWindow> m_needMaterial;
  engine::Ref<engine::ui::Button> m_levelButton;
  engine::Ref<engine::SceneObject> m_levelGroup, m_cpParent;
  engine::Ref<LocalizeString> m_cpText, m_lvText, m_levelBtnText;
  engine::Ref<engine::SceneObject> m_unlimitParticle, m_levelupParticle;
  float m_unlimitParticleDuration = 1.0f;
  engine::Ref<engine::ui::Image> m_whiteEffect;

  std::vector<int32_t> liResonanceSlotSort;
  RewardList liCrystalMaterials;
  bool bIsPlayingAnimation = false;

  static std::shared_ptr<const engine::anim::SkeletonData> LoadCrystalSkeletonData();

  int32_t nOpenResonanceCount() const;
  int32_t nHeroTableCount() const;

  void InitializeWindow();
  void SetView();
  void InitializeScroll(bool bResetScroll);
  void RefreshTotalPower();
  void RefreshLevelText();
  void RefreshMaterial();
  void InitializeCrystal();
  void InitializeCrystalAnims();
  void SetResonanceCharacter();

  void OnClick_Help();
  void OnClick_Unlimit();
  void OnClick_LevelUp();
  void OnClick_IncreaseSlot();
  void OnClick_Ability();
  void OnExit() override;

  void HandlerScrollContent(int32_t nIndex, HeroResonanceSlot* slot);
  void HandlerChangeSlotEvent();
  void HandlerChangeHeroEvent(const ZKShare::Define::SHero& hero);
  void InitializeCrystalUnlimitAnims();

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void Subscribe(bool on);
  void StartCrystalSequence(engine::Sequence seq);
  void SetFlash(float alpha, bool shown);
  void AfterReinforce();
  engine::Sequence CoCrystalAnim();
  engine::Sequence CoCrystalUnlimitAnim();
  engine::SequenceSlot ieCrystalAnim;
};

class HeroResonanceSelectPopup : public PopupBase {
 public:
  static constexpr const char* kOverlapTitle = "ui_localize_camp_resonating";
  static constexpr const char* kOverlapText = "ui_localize_LvSync_Hero_overlap";

  static inline engine::Signal<> OnConfirmEvent;

  engine::Ref<HeroInventoryPage_SelectResonance> m_ResonancePage;
  int32_t nSlotIndex = 0;

  void InitializeWindow(int32_t slotIndex);
  void OnClick_Confirm();
  void CallbackSendPush(Shared<ZKShare::Define::SHero> hero);
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnDelete() override { OnConfirmEvent.clear(); }

 private:
  void SendPush(int32_t heroid);
};

class HeroResonanceLevelupPopup : public PopupBase {
 public:
  static constexpr float kTweenSeconds = 0.2f;
  static constexpr float kTweenPeak = 1.5f;

  engine::Ref<HeroSlotInventory> m_heroSlot;
  engine::Ref<LocalizeString> m_level;
  engine::Ref<engine::anim::UiSkeleton> m_levelUpSkeleton;
  engine::Ref<engine::SceneObject> m_particleEffect;

  void InitializeWindow(Shared<ZKShare::Define::SHero> hero);
  void OnExit() override;

  static void Register();

 private:
  engine::Sequence CoScaleTween();
  engine::SequenceSlot m_ieTween;
};

class HeroResonanceRemovePopup : public PopupBase {
 public:
  static inline engine::Signal<> OnConfirmEvent;

  engine::Ref<HeroSlotInventory> m_BeforeSlot, m_AfterSlot;
  engine::Ref<LocalizeString> m_BeforeLevel, m_AfterLevel;
  int32_t nHeroid = 0;

  void InitializeWindow(const ZKShare::Define::SResonanceHero& hero);
  void OnClick_Confirm();
  void OnClick_Exit();
  void CallbackSendPop();

  static void Register();

 protected:
  void OnEnter() override;
  void OnDelete() override { OnConfirmEvent.clear(); }
};

class ResonanceLevelupPopup : public PopupBase {
 public:
  engine::Ref<HeroNeedItemWindow> m_materialWindow;
  engine::Ref<LocalizeString> m_cpText, m_befLevel, m_aftLevel;
  RewardList liMaterials;
  std::function<void()> onConfirmCalllback;

  int32_t CurrentLevel() const;

  void InitializePopup(std::function<void()> callback);
  void OnClick_Confirm();
  void OnClick_Exit();

  static void Register();
};

namespace HeroResonanceScreens {

// The level colour of a hero in a slot: yellow (255, 235, 4) in unlimited mode, else #85C705.
engine::Color LevelColor(bool unlimited);
// Registers the screen, its popups and the slot row template.
void RegisterAll();

}  // namespace HeroResonanceScreens
