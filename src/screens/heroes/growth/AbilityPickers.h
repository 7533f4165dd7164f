#pragma once
// The ability screen's three pickers: the hero picker (every hero type ever owned, by faction,
// highest ability grade first), the cube picker (the ability cubes held, refusing the two that
// need grade SS on a lower hero) and the chance table (the options an ability grade can draw,
// with their chances, stepped grade by grade).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "tables/registry/Index.h"
#include "tables/rows/AbilityTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ScrollContent.h"

class AtlasImage;
class HeroPropertySlotWindow;
class ItemInfoSlot;
class LocalizeString;
class TooltipData_Percent;
class WishPropertySlot;
class WishSlot;

// One hero row: the hero and its ability grade icon.
class AbilityHeroSlot : public engine::Component {
 public:
  engine::Ref<WishPropertySlot> m_slot;
  engine::Ref<AtlasImage> m_grade;
  int32_t m_tableId = 0;
  std::function<void(int32_t)> m_onClick;

  void InitSlot(int32_t tableId, std::function<void(int32_t)> onClick);
  void OnClick();
};

class ScrollContent_AbilityHeroSlot : public ScrollContent<AbilityHeroSlot> {};

class AbilityHeroSelectPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/AbilityHeroSlot";

  engine::Ref<WishSlot> m_selectHeroSlot;
  engine::Ref<HeroPropertySlotWindow> m_propertySlotWindow;
  engine::Ref<ScrollContent_AbilityHeroSlot> m_scrollContent;
  engine::Ref<engine::ui::Button> m_button;
  engine::Ref<engine::SceneObject> m_backButton;
  int32_t m_selectTableId = 0;
  int32_t m_selectFaction = 0;
  std::vector<int32_t> m_heroList;
  std::function<void(int32_t)> m_onSelect;

  void InitPopup(int32_t selectTableId, std::function<void(int32_t)> onSelect);
  void HandleScrollContent(int32_t index, AbilityHeroSlot* row);
  void HandleChangeFaction(int32_t faction);
  void HandleOnSelect(int32_t tableId);
  void OnConfirm();
  void OnExit() override;

  // The hero types ever owned, of the faction (0: all), highest ability grade first, then
  // highest initial grade, then highest id.
  static std::vector<int32_t> BuildHeroList(int32_t faction);

 private:
  void Clear();
  void SetList();
};

// One cube row: the cube, its name with the count held, its description and the check mark.
class AbilityItemSlot : public engine::Component {
 public:
  static constexpr const char* kName = "{0} x{1}";

  engine::Ref<ItemInfoSlot> m_itemSlot;
  engine::Ref<LocalizeString> m_itemName, m_itemDesc;
  engine::Ref<engine::SceneObject> m_checkMark;
  int32_t m_tableId = 0;
  std::function<void(int32_t)> m_onSelect;

  void InitSlot(int32_t tableId, bool isCheck, std::function<void(int32_t)> onSelect);
  void OnClick();
};

class ScrollContent_AbilityItemSlot : public ScrollContent<AbilityItemSlot> {};

class AbilityItemSelectPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/AbilityItemSlot";
  static constexpr const char* kUnusable = "ERROR_UNUSABLE_ITEM";

  engine::Ref<ScrollContent_AbilityItemSlot> m_scollContent;
  engine::Ref<engine::SceneObject> m_empty;
  int32_t m_abilityGrade = 0;
  int32_t m_selectTableId = 0;
  std::vector<int32_t> m_itemList;
  std::function<void(int32_t)> m_onSelect;

  void InitPopup(int32_t selectItemId, int32_t abilityGrade, std::function<void(int32_t)> onSelect);
  // Lists the cube when the player holds it.
  void AddList(int32_t itemId);
  void Refresh();
  void HandleScrollContent(int32_t index, AbilityItemSlot* row);
  void HandleSelectItem(int32_t tableId);
  void OnClickConfirm();
  void OnExit() override;
};

// One option of the chance table: its name and its chance at the shown grade.
class AbilityPercentEntity : public engine::Component {
 public:
  static constexpr const char* kChance = "{0:0.000}%";

  engine::Ref<TooltipData_Percent> m_tooltipPercent;
  engine::Ref<LocalizeString> m_desc, m_percent;
  std::vector<const TableData::TableData_Abilityoptionvalue*> m_tableList;
  int32_t m_grade = 0;
  std::string m_abilityOptionId;

  void InitEntity(const TableData::TableData_Abilitypercent* row, int32_t grade,
                  float correctionPercent);
};

class ScrollContent_AbilityPercentEntity : public ScrollContent<AbilityPercentEntity> {};

class AbilityPercentPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/AbilityPercentEntity";

  engine::Ref<AtlasImage> m_gradeBG, m_gradeIcon, m_gradeTextImage;
  engine::Ref<ScrollContent_AbilityPercentEntity> m_scollContent;
  engine::Ref<LocalizeString> m_title;
  engine::Ref<engine::SceneObject> m_prevButton, m_nextButton;
  std::vector<const TableData::TableData_Abilitypercent*> m_abilityList;
  int32_t m_heroTableId = 0;
  int32_t m_showGrade = 1;
  float m_correctionPercent = 0;

  void InitPopup(int32_t heroTableId, int32_t showGrade);
  void Refresh();
  void OnClickPrev();
  void OnClickNext();
  void HandleScrollContent(int32_t index, AbilityPercentEntity* row);
  static bool CheckUsePercent(const TableData::TableData_Abilitypercent*) { return true; }
  void OnExit() override;
};

namespace AbilityPickers {

// The tutorial of the abilities' first use (TutorialManager::BeginTutorial with
// TutorialStartType::JoinAbility), begun when a hero is chosen; nothing until installed.
inline engine::Hook<void()> BeginJoinAbilityTutorial{"AbilityPickers::BeginJoinAbilityTutorial"};

// Registers the three pickers' templates and windows.
void Register();

}  // namespace AbilityPickers
