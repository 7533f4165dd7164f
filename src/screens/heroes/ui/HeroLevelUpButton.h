#pragma once
// The level-up row of the hero popup in management mode: the level-up button (a tap levels once;
// a hold raises the level locally every 0.1 s of real time after 0.5 s, takes the price off the
// cached currency at once and sends one request with the count on release, or when the button
// hides mid-hold), the cost of the next level, the equip-all and unequip-all buttons with the
// smart-equip red dot, and the shortcut that offers raising the hero several tier steps at once.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace HeroScreens {

// The item of a tier step's material (the feather).
inline constexpr int32_t kFeatherItem = 1;

// Shows or hides an optional part of a template (nothing when it is absent).
inline void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->set_active(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  if (T* p = c.get()) p->object().set_active(shown);
}
inline GuiManager& Gui() { return *GuiManager::Instance(); }

// A fixed text or a key without parameters on a label refreshed at every level step: nothing is
// written (no text built, no layout redone) while the label shows that already.
void ShowText(LocalizeString* label, std::string_view text);
void ShowKey(LocalizeString* label, std::string_view key);
// The same for a key of one parameter.
void ShowKey(LocalizeString* label, std::string_view key, const std::string& param);

// GameSceneManager::GetSceneType() == the main scene; installed by start-up, false without it
// (then the promotion popup opens over the current screens).
inline engine::Hook<bool()> InMainScene{"HeroScreens::InMainScene"};

}  // namespace HeroScreens

// One cost entry: "<b>price</b><color=#8C7E4E>/owned</color>", in the first colour when too
// little is owned, the second when enough; hidden at price 0.
class HeroNeedItem : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Amount;
  std::array<engine::Color, 2> m_arrTextColor{engine::Color{0.86f, 0.25f, 0.2f, 1.0f},
                                              engine::Color{1, 1, 1, 1}};
  int64_t m_NeedAmount = 0;
  int64_t m_UseAmount = 0;

  void InitalizeMaterial(int64_t need, int64_t have);
  void SetText();

 private:
  // The entry's text, built in place so that a refresh reuses its buffer.
  std::string m_text;
};

// The cost of the next level (gold, hero experience, feathers), or the notice why the hero cannot
// level: resonating, synchronized, at the sync limit or at its grade's cap.
class HeroNeedItemWindow : public engine::Component {
 public:
  static constexpr const char* kCrystalNotice = "ui_localize_lvsync_crystal_levelup_heroinfo";
  static constexpr const char* kSyncNotice = "ui_localize_LvSync_No_Levelup";
  static constexpr const char* kLimitNotice = "ui_localize_hero_lv_limit_unlock";
  static constexpr const char* kMaxLevelNotice = "ui_localize_hero_maxlevel_desc";

  engine::Ref<LocalizeString> m_NoticeText;
  engine::Ref<engine::SceneObject> m_EntityParent;
  // Gold, hero experience, feathers.
  std::vector<engine::Ref<HeroNeedItem>> m_liMaterialEntity;
  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Unitlv* m_LevelInfo = nullptr;
  const TableData::TableData_Unittierlv* m_RankInfo = nullptr;
  const TableData::TableData_Unitgradelv* m_GradelvInfo = nullptr;

  // The cost of the hero's next level (its level row given).
  void InitalizeMaterialGroup(Shared<ZKShare::Define::SHero> hero,
                              const TableData::TableData_Unitlv* levelInfo);
  // A given cost list: items on the feather entry, hero experience and gold on theirs.
  void InitializeMaterialGroup(const RewardList& rewards);
  void InitalizeMaterials();
  void SetMaterial(size_t index, int64_t price, int64_t owned);

  static int64_t GetGold();
  static int64_t GetHeroExp();
  static int64_t GetFeather();
};

class HeroLevelUpButton : public engine::ui::Button,
                          public engine::ui::PointerDownHandler,
                          public engine::ui::PointerUpHandler {
 public:
  static constexpr float kRepeatAfter = 0.5f;
  static constexpr float kRepeatEvery = 0.1f;
  static constexpr const char* kNotEnough = "ui_localize_not_enought_materials";
  static constexpr const char* kResonatingKey = "ui_localize_camp_resonating";
  static constexpr const char* kMaxLevelKey = "ui_localize_hero_maxlevel";
  static constexpr const char* kPromoteKey = "ui_localize_tobe_promoted";
  static constexpr const char* kLevelUpKey = "ui_localize_LevelUp";

  // Raised with the hero after each local level step.
  static inline engine::Signal<const ZKShare::Define::SHero&> OnPressCallbackEvent;
  // Raised with the roster's record once a level-up reply of this button is applied.
  static inline engine::Signal<const ZKShare::Define::SHero&> OnOutputCallbackEvent;

  // The roster's own record, so a local raise is seen by every screen.
  Shared<ZKShare::Define::SHero> heroInfo;
  // The level row of heroInfo's level at the last InitializeButton: the next level's price and
  // the current tier.
  const TableData::TableData_Unitlv* unitlvInfo = nullptr;
  int32_t nLevelCount = 0;
  float fPressTime = 0;
  bool bIsPress = false;
  bool bIsRequireUpgrade = false;
  engine::Ref<LocalizeString> buttonText;

  // What the current hold took: the level before it and the gold and hero experience it spent,
  // given back when its request fails.
  int32_t m_holdLevelBefore = 0;
  int64_t m_holdGold = 0;
  int64_t m_holdHeroExp = 0;

  bool bIsSyncLimitLv() const;
  bool IsStopConditionLevel() const { return bIsRequireUpgrade || bIsSyncLimitLv(); }

  void InitializeButton(Shared<ZKShare::Define::SHero> hero);
  void SetContiditonButton();
  // One level without checks (the tutorial's tap through its overlay).
  void SendLevelupHero();
  void on_pointer_down(engine::ui::Vec2 at) override;
  void on_pointer_up(engine::ui::Vec2 at) override;
  void StartPressSequence();
  void ShowSkillPopup(const Shared<ZKShare::Define::SHero>& hero);
  static void ShowToastMessage();
  void HandlerTierUpResult(const ZKShare::Define::SHero& hero);
  void HandlerLevelUP();
  static void MoveResonance();

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  engine::Sequence CoPress();
  // The release: one request for the levels gathered, else the tap's checks. The hold's own
  // stop passes false: it ends itself after the release.
  void Release(bool stopSequence);
  void SendHold();
  void Tap();
  static void SendOne(int32_t heroID);

  engine::SequenceSlot iePressSequence;
};

class HeroButtonWindow : public engine::Component {
 public:
  static constexpr int32_t FastLimitLevel = 60;
  static constexpr const char* kFastFormat = "▲ {0} {1}";
  static constexpr const char* kLevelWord = "ui_localize_level";
  static constexpr const char* kDisarmed = "ui_localize_equip_disarmed";
  static constexpr const char* kBestAlready = "ui_localize_bestequip_already";

  // Raised with the new record after equip-all or unequip-all.
  static inline engine::Signal<const ZKShare::Define::SHero&> OnEquipmentButtonEvent;

  engine::Ref<engine::ui::Button> m_UnequipButton;
  engine::Ref<engine::ui::Button> m_EquipButton;
  engine::Ref<HeroLevelUpButton> m_LevelupButton;
  engine::Ref<engine::SceneObject> m_FastButton;
  engine::Ref<LocalizeString> m_FastLevelString;
  engine::Ref<HeroNeedItemWindow> m_cMaterialGroup;
  engine::Ref<engine::SceneObject> m_smartEquipReddot;
  float m_fFastButtonTime = 2.0f;
  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Unitlv* m_LevelInfo = nullptr;
  RewardList liFastRewards;

  static int32_t ResonanceMinLevel();

  void InitalizeButton(Shared<ZKShare::Define::SHero> hero);
  void OnClickUnEquip();
  void OnClickAllEquip();
  void CallbackUnEquipAll(const Shared<ZKShare::Define::SHero>& hero);
  void CallbackAutoEquip(const Shared<ZKShare::Define::SHero>& hero);
  void SetSmartEquipReddot();
  void SetActiveUnequipButton(bool active);
  void SetActiveEquipButton(bool active);
  void SetActiveLevelupButton(bool active);
  void SetActiveFastButton(bool active);
  void SetInteractableLevelButton(bool interactable);
  void HandlerActiveFastLevel(const ZKShare::Define::SHero& hero);
  void OnClick_FastLevel();
  // The level the shortcut offers; 0 for none.
  int32_t CaculationFastLevel();
  void ActiveFastLevelButton();
  static bool IsPossiableFastLevel() { return ResonanceMinLevel() > FastLimitLevel; }

 protected:
  void on_enable() override;
  void on_disable() override { DeleteEvents(); }
  void on_destroy() override { DeleteEvents(); }

 private:
  void DeleteEvents();
  engine::Sequence CoFastButton();

  engine::SequenceSlot ieFastButton;
};

namespace HeroManageTemplates {

// The level-up row "ButtonGroup" under the parent: "LevelUp" (with its label), "Equip" (with
// "RedDot"), "Unequip", "Fast" (with its label) and the cost display "Materials" (entries
// "Gold", "HeroExp", "Feather" under "Entities", and "Notice").
HeroButtonWindow* BuildButtonWindow(engine::SceneObject& parent);
// The cost display "Materials" under the parent.
HeroNeedItemWindow* BuildNeedItemWindow(engine::SceneObject& parent, engine::ui::Vec2 pos);

}  // namespace HeroManageTemplates
