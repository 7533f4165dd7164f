#pragma once
// The wish list: one entity per element with its row of wish slots; tapping an entity opens the
// list of that element's choosable heroes below, and tapping a hero puts it into the element's
// first empty slot or takes it out again. Every change is written to the summon manager at once;
// leaving with changes sends the whole list (after asking when a slot is left empty).
//
// WishSlot and WishPropertySlot are also the hero slots of other choice screens.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ScrollContent.h"

class AtlasImage;
class LocalizeString;

// One wish slot: the hero in it, or the plus icon when empty.
class WishSlot : public engine::Component {
 public:
  using Unitbase = TableData::TableData_Unitbase;
  // Raised by a tap on a slot that shows a hero.
  static inline engine::Signal<const Unitbase*> OnClickEvent;

  engine::Ref<AtlasImage> m_Character;
  engine::Ref<AtlasImage> m_Frame;
  engine::Ref<AtlasImage> m_Background;
  engine::Ref<engine::SceneObject> m_PlusIcon;
  engine::Ref<engine::SceneObject> m_originalEpicIcon;
  engine::Ref<engine::SceneObject> m_NewString;
  engine::Ref<engine::ui::Button> m_Button;
  int32_t m_nUnitId = -1;
  const Unitbase* m_BaseInfo = nullptr;

  // Shows the unit (0 or less: empty); nothing when it is the one shown.
  void InitalizeSlot(int32_t unitId);
  // Raises OnClickEvent with the row shown, then forgets the row so a second tap does nothing.
  void OnClick();
  void SetRaycast(bool on);

  // A wish slot object under parent, built as the wish list's.
  static WishSlot* Create(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos);
};

// One choosable hero of the open element; the fade covers a hero already wished.
class WishPropertySlot : public engine::Component {
 public:
  using Unitbase = TableData::TableData_Unitbase;
  static inline engine::Signal<const Unitbase*> OnClickEvent;

  engine::Ref<AtlasImage> m_Background;
  engine::Ref<AtlasImage> m_Character;
  engine::Ref<AtlasImage> m_Frame;
  engine::Ref<AtlasImage> m_PropertyIcon;
  engine::Ref<engine::SceneObject> m_Fade;
  engine::Ref<engine::SceneObject> m_originalEpicIcon;
  engine::Ref<engine::SceneObject> m_NewString;
  engine::Ref<LocalizeString> m_name;
  const Unitbase* m_BaseInfo = nullptr;

  void InitalizeSlot(const Unitbase* row);
  // The cover shown exactly when the hero is on its element's wish list.
  void SetActiveFade();
  void SetActiveFade(bool active);
  void OnClick();
  const Unitbase* GetBase() const { return m_BaseInfo; }
};

class ScrollContent_HeroWishSlot : public ScrollContent<WishPropertySlot> {};

// One element: its icon and name, the new-hero badge and its wish slots.
class WishListEntity : public engine::Component {
 public:
  // Raised by a tap on the entity with its element.
  static inline engine::Signal<int32_t> OnClickEvent;
  static inline const char* const arrPropertyLocalize[] = {
      "ui_localize_property",        "ui_localize_property_fire",  "ui_localize_property_wind",
      "ui_localize_property_nature", "ui_localize_property_water", "ui_localize_property_dark",
      "ui_localize_property_light"};

  engine::Ref<engine::SceneObject> m_Background;
  engine::Ref<AtlasImage> m_Frame;
  engine::Ref<AtlasImage> m_PropertyIcon;
  engine::Ref<LocalizeString> m_PropertyName;
  engine::Ref<engine::SceneObject> m_NewString;
  std::vector<engine::Ref<WishSlot>> m_liWishSlot;
  int32_t m_nPropertyType = 0;
  std::vector<int32_t> m_liSelectUnit;

  // Reads the element's wish text (a piece that is no number is an empty slot) and shows it.
  void InitalizeWishList(int32_t propertyType, bool isNew, const std::string& wishText);
  // Takes the unit out of its slot, or puts it into the first empty one; nothing when full.
  void ChangeValueList(int32_t unitId);
  bool IsFullList() const;
  void OnClickList();
  // The highlight of the open element; it also makes the slots tappable.
  void SetActiveBackground(bool active);
  void RefreshSlots();

 protected:
  void on_disable() override { m_liSelectUnit.clear(); }
};

class WishListPopup : public PopupBase {
 public:
  using Unitbase = TableData::TableData_Unitbase;
  static constexpr int32_t kWishSlots = 3;
  static constexpr const char* kHeroRow = "UI/Slot/WishPropertySlot";

  std::vector<engine::Ref<WishListEntity>> m_liListEntity;
  engine::Ref<ScrollContent_HeroWishSlot> m_cScrollWishSlot;
  engine::Ref<engine::SceneObject> m_BottomWindow;
  bool m_bInitalized = false;
  int32_t m_nCurSelectType = 0;
  std::map<int32_t, std::vector<const Unitbase*>> m_dicPropertyUnitList;

  bool IsFullWishLists() const;
  void OnExit() override;

  static void Register();
  // Registers the choosable hero row (kHeroRow) alone, for the other hero choices.
  static void RegisterHeroRow();

 protected:
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override { m_dicPropertyUnitList.clear(); }

 private:
  void BuildChoosable();
  void HandleSelect(const Unitbase* row);
  void HandleOpen(int32_t propertyType);
  void HandleRow(int32_t index, WishPropertySlot* slot);
  WishListEntity* Entity(int32_t propertyType);
  void Unsubscribe();
};
