#pragma once
// The hero slot: the square every hero list and grid shows a hero in (picture, frame and
// background by grade, faction icon, level, stars and the overlays selected, shaded, frozen,
// locked, flag, red dot and amount). HeroSlotCache holds the slot's visual parts and the record
// shown; HeroSlot is its logic; HeroSlotInventory adds selection and identity for inventory
// grids (its variants are in HeroSlotVariants.h). List rows are reused, so every Init starts with
// Clear. While its object is shown a slot follows the hero popup's change of its hero.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "model/UnitType.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/LocalizeString.h"

namespace HeroScreens {

// The colour of a level-synced hero's level and numbers: 2 (synced without limit) yellow
// (255, 235, 4), 1 green, else white.
engine::Color LevelSyncColor(int32_t levelsync);

}  // namespace HeroScreens

// The visual parts of a slot and the record it shows. It keeps no other data: the slot's calls
// refresh it.
class HeroSlotCache : public engine::Component {
 public:
  // The rented or lent entry of a hero id (the mercenary manager's GetRantHeroID); none without
  // one, and always none until the mercenary screens install it.
  static inline engine::Hook<Shared<ZKShare::Define::SMercenaryRented>(int32_t heroID)>
      GetRantHeroID{"HeroSlotCache::GetRantHeroID"};

  engine::Ref<AtlasImage> m_Character;
  engine::Ref<AtlasImage> m_ImageFrame;
  engine::Ref<AtlasImage> m_ImageBackground;
  engine::Ref<AtlasImage> m_ImageProperty;
  engine::Ref<AtlasImage> m_Flag;
  engine::Ref<AtlasImage> m_Lock;
  engine::Ref<AtlasImage> m_originalEpicIcon;
  engine::Ref<AtlasImage> m_Shade;
  engine::Ref<AtlasImage> m_frozen;
  engine::Ref<LocalizeString> m_cLevel;
  engine::Ref<LocalizeString> m_amount;
  engine::Ref<engine::SceneObject> m_PropertyParent;
  engine::Ref<engine::SceneObject> m_Selected;
  engine::Ref<engine::SceneObject> m_LevelParent;
  engine::Ref<CustomButton> m_Button;
  std::vector<engine::Ref<AtlasImage>> m_arrGradeStar;
  Shared<ZKShare::Define::SHero> m_sHero;
  engine::Ref<ButtonLongPress> m_buttonLongPress;

  void SetSHero(Shared<ZKShare::Define::SHero> hero) { m_sHero = std::move(hero); }

  // The UIUNIT sprite of the name; hidden for an empty name or a missing sprite.
  void InitalizeCharacter(const std::string& spriteName);
  void SetProperty(int32_t factionID);
  void SetFrame(int32_t grade);
  void SetBackground(int32_t grade);
  // "ui_localize_heroslot_level" with the level, coloured by the record's levelsync.
  void SetLevel(int32_t level);
  // Star image i shown when i < count.
  void SetStar(int32_t count);
  void SetFlagSprite(AtlasType type, const std::string& spriteName);
  // Empty below 1, else the decimal amount.
  void SetAmount(int64_t amount, engine::ui::TextAnchor alignment, int size);
  void CharacterMirrorX(bool mirror);
  // The shade and frozen overlays, in their epic look for epic heroes.
  void SetActiveShade(bool active, bool epic);
  void SetActiveFrozen(bool active, bool epic);

  // The default long press: the rented or lent entry's mercenary form (its owner shown, no
  // give-back button), else the owned hero's.
  void OnDefaultLongPress();

 protected:
  // The button's long press (added when missing) gets the default when nothing listens to it.
  void on_start() override;
};

class HeroSlot : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;
  using Unitbase = TableData::TableData_Unitbase;

  // Raised after any slot refreshed itself from a hero change.
  static inline engine::Signal<HeroSlot&> OnChangeHeroEvent;

  engine::Ref<HeroSlotCache> m_cHeroSlotCache;  // found among the children when not set
  engine::Ref<engine::SceneObject> m_redDot;
  Shared<SHero> m_shero;
  const Unitbase* m_baseInfo = nullptr;  // the unit row of the hero's type; none without
  std::function<void(Shared<SHero>)> OnClickHeroAction;
  std::function<void(const Unitbase*)> OnClickUnitBaseAction;

  virtual ~HeroSlot() = default;

  // Shows an owned or given hero.
  virtual void Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick);
  // Shows a hero type without a record; the faction and level parts stay hidden.
  virtual void Init(const Unitbase* unit, std::function<void(const Unitbase*)> onClick);
  virtual void Clear();
  // Shows a new blank record; the picture stays.
  virtual void Release();
  virtual void OnClick();
  virtual void BindEvent();
  virtual void RemoveEvent();
  // The hero popup changed a hero: refreshes this slot when it shows the same hero id.
  virtual void HandlerChangeEvent(const SHero& hero);

  // Stores the record (unless already shown) and takes the unit row of its tableid.
  void SetHero(Shared<SHero> hero);
  const Shared<SHero>& GetSHero() const { return m_shero; }
  UnitType GetUnitType() const;

  void SetReddot(bool active);
  void SetActiveLock(bool active);
  void SetOriginalEpicIcon(bool active);
  void SetActiveSelected(bool active);
  void SetActiveCharacter(bool active);
  void SetActiveFlag(bool active);
  void SetActiveProperty(bool active);
  void SetActiveLevel(bool active);
  void SetActiveShade(bool active);
  void SetActiveFrozen(bool active);

  void InitalizeCharacter(const std::string& spriteName) {
    Cache()->InitalizeCharacter(spriteName);
  }
  void SetProperty(int32_t factionID) { Cache()->SetProperty(factionID); }
  void SetFrame(int32_t grade) { Cache()->SetFrame(grade); }
  void SetBackground(int32_t grade) { Cache()->SetBackground(grade); }
  void SetLevel(int32_t level) { Cache()->SetLevel(level); }
  void SetStar(int32_t count) { Cache()->SetStar(count); }
  void SetFlagSprite(AtlasType type, const std::string& name) {
    Cache()->SetFlagSprite(type, name);
  }
  void SetAmount(int64_t amount,
                 engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleRight,
                 int size = 24) {
    Cache()->SetAmount(amount, alignment, size);
  }
  void CharacterMirrorX(bool mirror) { Cache()->CharacterMirrorX(mirror); }
  void ClearFrameBackground();
  void SetChangeFramebyName();

  void AddLongPressEvent(std::function<void()> action);
  void RemoveLongPress();
  void SetLongPressEvent(std::function<void()> action);

  HeroSlotCache* Cache();

 protected:
  bool IsEpic() const { return m_baseInfo && m_baseInfo->INITGrade > 3; }
  void on_enable() override { BindEvent(); }
  void on_disable() override { RemoveEvent(); }
  void on_destroy() override { RemoveEvent(); }

 private:
  bool m_bound = false;
  bool m_clickWired = false;
};

class HeroSlotInventory : public HeroSlot {
 public:
  ButtonSound m_selectSound = ButtonSound::None;
  ButtonSound m_unSelectSound = ButtonSound::None;
  // Asked on a click with the record, selected, shaded and the player id: the new selected flag.
  std::function<bool(Shared<SHero>, bool, bool, int64_t)> OnClickUnit;
  // Called on a click without OnClickUnit, with table id, hero id and player id.
  std::function<void(int32_t, int32_t, int64_t)> OnClickUnit_New;

  bool IsHiredUnit = false;
  int32_t TableID = 0;
  int32_t HeroID = 0;
  int64_t PlayerID = 0;
  bool IsSelected = false;
  bool IsShaded = false;

  using HeroSlot::Init;
  void Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) override;
  void OnClick() override;
  virtual void SetShade(bool shade);

  // A rented hero: hired, with its lender as the player id.
  void SetMercenaryInfo(const Shared<SHero>& hero);
  void SetFriend() { SetActiveFlag(IsHiredUnit); }
  void SetSelected(bool selected);
  int32_t GetUnitGrade() const;
  int32_t GetUnitTableID() const { return m_baseInfo ? m_baseInfo->ID : 0; }
  int32_t GetUnitHeroID() const { return m_shero ? m_shero->heroid : 0; }
};

namespace HeroSlotTemplates {

// Builds a slot's parts under `root` (a square of `size`) with `stars` star images and adds the
// slot component T; answers it.
template <class T>
T* Build(engine::SceneObject& root, float size = 150.0f, int stars = 5);
HeroSlotCache* BuildCache(engine::SceneObject& root, float size, int stars);
engine::SceneObject* BuildRedDot(engine::SceneObject& root, float size);
// The inventory slot's row template for the recycled lists.
inline constexpr const char* kInventorySlot = "UI/Slot/HeroSlotInventory";
void RegisterTemplates();
// The guild-war HUD's support-hero row fills each of its slots as a hero slot showing the hero
// (a slot without one stays as it is).
void InstallSupportRow();

template <class T>
T* Build(engine::SceneObject& root, float size, int stars) {
  HeroSlotCache* cache = BuildCache(root, size, stars);
  T* slot = root.add_component<T>();
  slot->m_cHeroSlotCache = cache;
  slot->m_redDot = BuildRedDot(root, size);
  return slot;
}

}  // namespace HeroSlotTemplates
