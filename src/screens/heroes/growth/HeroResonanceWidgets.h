#pragma once
// The widgets of the resonance screen: one row of the slot list (the slot's hero, its cool-down
// timer and its marks, and what a tap on it does), one of the five top-hero views of normal
// mode, one crystal of unlimited mode and the sort drop-down.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/heroes/ResonanceManager.h"
#include "engine/anim/skeleton.h"
#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/LocalizeString.h"

namespace HeroResonanceScreens {
inline ResonanceManager& Resonance() { return *ResonanceManager::Instance(); }
}  // namespace HeroResonanceScreens

class HeroResonanceSlot : public engine::Component {
 public:
  static constexpr const char* kPreStepToast = "Toast_Crystal_PreStep_Unlock";
  static constexpr const char* kCleanTitle = "ui_Popup_LvSync_SlotCoolTime_Title";
  static constexpr const char* kCleanText = "ui_Popup_LvSync_SlotCoolTime_Desc";
  // The row template of the screen's slot list.
  static constexpr const char* kTemplate = "UI/Slot/HeroResonanceSlot";

  // Raised as the callback of the slot-opening and cool-down-clearing requests.
  static inline engine::Signal<> OnChangeEvent;

  engine::Ref<HeroSlotInventory> m_HeroSlot;
  engine::Ref<engine::SceneObject> m_TimerPatent;
  engine::Ref<LocalizeString> m_Timer;
  engine::Ref<engine::SceneObject> m_PlusIcon;
  engine::Ref<engine::SceneObject> m_reddot;

  int32_t nSlotIndex = 0;
  Shared<ZKShare::Define::SHero> heroInfo;
  Shared<ZKShare::Define::SResonanceHero> resonanceInfo;
  engine::DateTime slotopen = engine::DateTime::min_value();

  int32_t nOpenResonanceCount() const;

  void InitializeSlot(int32_t nIndex, Shared<ZKShare::Define::SResonanceHero> hero);
  void SetView();
  void StartTimer();
  void SetReddot();
  bool IsCleaning() const;
  bool IsUnlockEmptySlot() const { return nSlotIndex < nOpenResonanceCount(); }
  bool IsNextUnlockSlot() const { return nSlotIndex == nOpenResonanceCount(); }
  void SetActiveObject(bool bLock, bool bPlus, bool bFade);
  void CallbackSelectHero(Shared<ZKShare::Define::SHero> hero);

  static void RegisterTemplate();

 private:
  bool HoldsHero() const { return resonanceInfo && resonanceInfo->heroid > 0; }
  // The timer text of the remaining cool-down, set only when it changes.
  void RefreshTimerText();
  engine::Sequence CoTimer();
  engine::SequenceSlot ieTimer;
  char m_timerText[24] = {};
};

class HeroResonanceCharacter : public engine::Component {
 public:
  static constexpr const char* kIdle = "idle";

  engine::Ref<engine::anim::UiSkeleton> m_Character;
  engine::Ref<engine::SceneObject> m_LevelParent;
  engine::Ref<LocalizeString> m_Level;
  engine::Ref<engine::SceneObject> m_Particle;
  float m_ParticleDuration = 0;  // the effect's duration
  Shared<ZKShare::Define::SHero> heroInfo;
  const TableData::TableData_Unitbase* baseInfo = nullptr;

  void InitializeCharacter(Shared<ZKShare::Define::SHero> hero);
  void SetView();
  void Clear();
  // Shows the effect, and once it ran its duration hides the figure and the level.
  void PlayParticle();

 private:
  engine::Sequence CoParticle();
  engine::SequenceSlot m_ieParticle;
};

class ResonanceCrystalEntity : public engine::Component {
 public:
  enum class CrystalAnim : int32_t { IDLE_CRYSTAL = 0, IDLE_NO = 1, IN = 2, LEVEL_UP = 3 };
  // The animation's name: the value's name in lower case.
  static const char* AnimName(CrystalAnim anim);

  engine::Ref<engine::anim::UiSkeleton> m_crystal;
  int32_t nIndex = 0;
  std::function<void()> onCompleteSkeletonCallback;

  // A filled crystal below the manager's crystal count, an empty one from it on.
  void InitializeEntity(int32_t index);
  // A track already playing that animation keeps its time and its callback.
  void SetAnim(CrystalAnim anim, bool loop, float time, std::function<void()> callback);
  float GetCurrentAnimTime() const;

 protected:
  void on_create() override;

 private:
  void HandleComplete();
  engine::Connection m_completeListener;
};

enum class ResonanceSortType : int32_t { NONE = 0, GRADE = 1, FACTION = 2 };

class HeroResonanceDropdown : public engine::Component {
 public:
  struct ResonanceToggle {
    ResonanceSortType type = ResonanceSortType::NONE;
    std::string keyName;
    engine::Ref<engine::ui::Toggle> toggle;
  };

  std::vector<ResonanceToggle> m_liToggle;
  engine::Ref<engine::SceneObject> m_ToggleBackground, m_ToggleTemplete;
  bool m_bIsShow = false;
  engine::Signal<ResonanceSortType> OnChangeDropdownEvent;

  void InitializeDropdown(ResonanceSortType type);
  void ViewDropdown(bool isShow);
  void SetDropdown();
  void ToggleDropdown() { ViewDropdown(!m_bIsShow); }
  void HandlerDropDown(ResonanceSortType) { ViewDropdown(false); }
};
