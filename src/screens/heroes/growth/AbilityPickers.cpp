/*
 * Builds and runs three picker popups for the ability screen: one chooses a hero, one chooses a
 * cube item, and one pages through option chances by grade. Each popup fills its own list, hands
 * the count to its scroll content, and draws a row whenever the scroll content asks for one by
 * index. Row taps come back through a callback that captures the popup, and the two choosing
 * popups hold the choice in a field until the confirm button passes it to the opener's callback.
 * Closing a popup unhooks the row drawing. Register has to run before any of the popups is opened,
 * since it supplies the templates and the windows.
 */
#include "screens/heroes/growth/AbilityPickers.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "content/heroes/AbilityManager.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ItemManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DefineAbility.h"
#include "model/define/Versions.h"
#include "screens/gacha/WishListPopup.h"
#include "screens/heroes/growth/AbilityScreenParts.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "tables/DefineAbilityTables.h"
#include "tables/registry/Ability.h"
#include "tables/registry/Item.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/widgets/tooltips/TooltipTargetUI.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
namespace ASP = AbilityScreenParts;

namespace {

void PickerSound(ButtonSound sound) { PopupTemplates::PlayUiSound(sound); }

}  // namespace

// ---- AbilityHeroSlot ----

void AbilityHeroSlot::InitSlot(int32_t tableId, std::function<void(int32_t)> onClick) {
  // The id is kept because the tap handler takes no argument: OnClick hands this stored id back to
  // the popup.
  m_tableId = tableId;
  m_onClick = std::move(onClick);
  if (AtlasImage* grade = m_grade.get()) {
    Utils::SetAbilityGradeIcon(grade, AbilityManager::Instance()->FindGrade(tableId));
    // The native size comes from the sprite, so it is applied after the grade icon has been set;
    // the other way round the icon would keep the size of the sprite it showed before.
    grade->SetNativeSize();
  }
  if (WishPropertySlot* slot = m_slot.get()) {
    slot->InitalizeSlot(TableManager::Unit::Base::Find(tableId));
    // The row template builds a fade object over the hero. It is switched off here because each
    // hero in this list can be picked.
    slot->SetActiveFade(false);
  }
}

void AbilityHeroSlot::OnClick() {
  if (m_onClick) m_onClick(m_tableId);
}

// ---- AbilityHeroSelectPopup ----

std::vector<int32_t> AbilityHeroSelectPopup::BuildHeroList(int32_t faction) {
  // Collects the table's hero units that pass CheckUseHero, sorts them and returns their ids.
  // Faction 0 means no faction filter, which is also what Clear resets the popup to, so a freshly
  // opened popup lists all factions.
  const HeroManager& heroes = *HeroManager::Instance();
  const AbilityManager& ability = *AbilityManager::Instance();
  // The rows are borrowed from the unit table and only live for this call; the popup keeps ids,
  // not pointers.
  std::vector<const TableData::TableData_Unitbase*> rows;
  for (const auto& row : TableManager::Unit::Base::FindAll()) {
    if (!row || row->UnitType != "HERO" || !heroes.CheckUseHero(row->ID)) continue;
    if (faction != 0 && row->FactionID != faction) continue;
    rows.push_back(row.get());
  }
  // Descending order by ability grade, then initial grade, then id. The comparison is a
  // greater-than on whole tuples, so an earlier field decides before a later one: (3, 2, 10) comes
  // before (3, 1, 99), and (3, 2, 11) comes before both.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto* a, const auto* b) {
    return std::tuple(ability.FindGrade(a->ID), a->INITGrade, a->ID) >
           std::tuple(ability.FindGrade(b->ID), b->INITGrade, b->ID);
  });
  std::vector<int32_t> ids;
  for (const auto* row : rows) ids.push_back(row->ID);
  return ids;
}

void AbilityHeroSelectPopup::Clear() {
  // Shared by opening and closing. On opening it removes a subscription left from an earlier
  // opening, so a faction change is not handled twice; on closing it detaches the popup from the
  // static faction signal, which would otherwise still call into it.
  if (HeroPropertySlotWindow* filter = m_propertySlotWindow.get()) filter->Release();
  HeroPropertySlot::OnChangeCallBackProperty.remove(this,
                                                    &AbilityHeroSelectPopup::HandleChangeFaction);
  if (m_scrollContent) m_scrollContent->eventItemUpdate = nullptr;
  // Both selections go back to 0, so anything that needs the chosen hero has to read it before
  // Clear runs.
  m_selectTableId = 0;
  m_selectFaction = 0;
}

void AbilityHeroSelectPopup::InitPopup(int32_t selectTableId,
                                       std::function<void(int32_t)> onSelect) {
  PickerSound(ButtonSound::Effect_Popup_Open);
  // Clear comes before the fields are filled, since it would wipe the selection and the row hook
  // set below.
  Clear();
  if (m_scrollContent) {
    // The hook must be in place before SetList, whose list update is what leads to rows being
    // drawn.
    m_scrollContent->eventItemUpdate = [this](int32_t index, AbilityHeroSlot* row) {
      HandleScrollContent(index, row);
    };
  }
  HeroPropertySlot::OnChangeCallBackProperty.add(this,
                                                 &AbilityHeroSelectPopup::HandleChangeFaction);
  if (HeroPropertySlotWindow* filter = m_propertySlotWindow.get()) filter->InitalizeProperty();
  m_heroList.clear();
  m_onSelect = std::move(onSelect);
  m_selectTableId = selectTableId;
  if (WishSlot* chosen = m_selectHeroSlot.get()) chosen->InitalizeSlot(selectTableId);
  // Confirm can be pressed only with a hero chosen. Opening with id 0 leaves it disabled until a
  // row is tapped; opening with a valid id enables it at once.
  if (m_button) m_button->interactable = selectTableId > 0;
  SetList();
  // While a tutorial is playing the close button is hidden, which leaves confirming as the way out
  // that this popup offers. If no tutorial manager exists yet, the button is shown.
  const TutorialManager* tutorial = TutorialManager::ExistingInstance();
  ASP::SetShown(m_backButton.get(), !(tutorial && tutorial->IsPlaying()));
}

void AbilityHeroSelectPopup::SetList() {
  // The list is rebuilt before its size is passed on, so the indices the scroll content asks for
  // match the new contents.
  m_heroList = BuildHeroList(m_selectFaction);
  if (m_scrollContent) m_scrollContent->TryListUpdate(static_cast<int32_t>(m_heroList.size()));
}

void AbilityHeroSelectPopup::HandleScrollContent(int32_t index, AbilityHeroSlot* row) {
  // An index outside the current list is ignored, which covers a request for a row that a narrower
  // faction filter has just removed.
  if (!row || index < 0 || index >= static_cast<int32_t>(m_heroList.size())) return;
  row->InitSlot(m_heroList[static_cast<size_t>(index)],
                [this](int32_t tableId) { HandleOnSelect(tableId); });
}

void AbilityHeroSelectPopup::HandleChangeFaction(int32_t faction) {
  // Only the list changes with the faction. The chosen hero stays selected and confirmable even
  // when the new filter no longer lists it.
  m_selectFaction = faction;
  SetList();
}

void AbilityHeroSelectPopup::HandleOnSelect(int32_t tableId) {
  PickerSound(ButtonSound::Effect_Placement_Hero);
  // The tap only moves the choice to the slot at the top of the popup; the opener hears nothing
  // until OnConfirm, and closing the popup drops the choice.
  m_selectTableId = tableId;
  if (WishSlot* chosen = m_selectHeroSlot.get()) chosen->InitalizeSlot(tableId);
  if (m_button) m_button->interactable = tableId > 0;
}

void AbilityHeroSelectPopup::OnConfirm() {
  if (m_onSelect) m_onSelect(m_selectTableId);
  PickerSound(ButtonSound::Btn_Main);
  // The callback and the stored selection both come before OnExit, because OnExit calls Clear and
  // that sets m_selectTableId to 0. Stored after it, the remembered hero would be 0.
  DataStorage::DATA_ABILITY::SetSelectHeroTableId(m_selectTableId);
  OnExit();
  // An optional hook, run last so that the popup has already been closed when the tutorial step
  // begins.
  if (AbilityPickers::BeginJoinAbilityTutorial) AbilityPickers::BeginJoinAbilityTutorial();
}

void AbilityHeroSelectPopup::OnExit() {
  GuiBase::OnExit();
  Clear();
}

// ---- AbilityItemSlot ----

void AbilityItemSlot::InitSlot(int32_t tableId, bool isCheck,
                               std::function<void(int32_t)> onSelect) {
  m_tableId = tableId;
  m_onSelect = std::move(onSelect);
  // An id without an item row gives an empty name with the owned amount, and leaves the
  // description as it was.
  const auto* row = TableManager::Item::Find(tableId);
  if (ItemInfoSlot* slot = m_itemSlot.get()) slot->QuickInitItem(row);
  if (m_itemName) {
    m_itemName->SetCustomText(engine::format(kName, row ? Localize::TextOrKey(row->Name) : "",
                                             ItemManager::Instance()->GetItemAmount(tableId)));
  }
  if (m_itemDesc && row) m_itemDesc->SetLocaleKey(row->Description);
  ASP::SetShown(m_checkMark.get(), isCheck);
}

void AbilityItemSlot::OnClick() {
  if (m_onSelect) m_onSelect(m_tableId);
}

// ---- AbilityItemSelectPopup ----

void AbilityItemSelectPopup::InitPopup(int32_t selectItemId, int32_t abilityGrade,
                                       std::function<void(int32_t)> onSelect) {
  PickerSound(ButtonSound::Effect_Popup_Open);
  if (m_scollContent) {
    m_scollContent->eventItemUpdate = [this](int32_t index, AbilityItemSlot* row) {
      HandleScrollContent(index, row);
    };
  }
  m_abilityGrade = abilityGrade;
  m_onSelect = std::move(onSelect);
  // Holdings are read here once. Later refreshes redraw the same ids, so the set of cubes stays
  // fixed while the popup is open. The order of the array below is the order on screen.
  m_itemList.clear();
  for (int32_t cube : {D::ItemId::AbilityDiamondCube, D::ItemId::AbilityCrystalCube,
                       D::ItemId::AbilityRubyCube, D::ItemId::AbilityGoldCube}) {
    AddList(cube);
  }
  // A previous choice survives only if that cube is still owned. If the opener passes a cube whose
  // amount has dropped to 0, it is not in the list and the popup starts with nothing selected.
  const bool listed =
      std::find(m_itemList.begin(), m_itemList.end(), selectItemId) != m_itemList.end();
  m_selectTableId = listed ? selectItemId : 0;
  ASP::SetShown(m_empty.get(), m_itemList.empty());
  Refresh();
}

void AbilityItemSelectPopup::AddList(int32_t itemId) {
  // Cubes the player has none of are left out instead of being shown with a zero amount; if all
  // four are missing, the empty label is shown.
  if (ItemManager::Instance()->GetItemAmount(itemId) > 0) m_itemList.push_back(itemId);
}

void AbilityItemSelectPopup::Refresh() {
  if (m_scollContent) m_scollContent->TryListUpdate(static_cast<int32_t>(m_itemList.size()));
}

void AbilityItemSelectPopup::HandleScrollContent(int32_t index, AbilityItemSlot* row) {
  if (!row || index < 0 || index >= static_cast<int32_t>(m_itemList.size())) return;
  const int32_t id = m_itemList[static_cast<size_t>(index)];
  row->InitSlot(id, id == m_selectTableId, [this](int32_t tableId) { HandleSelectItem(tableId); });
}

void AbilityItemSelectPopup::HandleSelectItem(int32_t tableId) {
  PickerSound(ButtonSound::Effect_Placement_Hero);
  // Tapping the checked cube again clears the choice, and tapping another one moves it. With cube
  // A selected, a tap on A gives 0 and a tap on B gives B.
  m_selectTableId = tableId == m_selectTableId ? 0 : tableId;
  // The whole list is redrawn because two rows can change: the one losing its check mark and the
  // one gaining it.
  Refresh();
}

void AbilityItemSelectPopup::OnClickConfirm() {
  // Confirming with nothing selected just closes the popup, and the opener's callback is not
  // called.
  if (m_selectTableId != 0) {
    // Ruby and crystal cubes need an ability of grade SS or higher. Below that a toast is shown
    // and the early return keeps the popup open with the choice intact, so another cube can be
    // picked. Diamond and gold cubes skip this test.
    const bool needsSS = m_selectTableId == D::ItemId::AbilityRubyCube ||
                         m_selectTableId == D::ItemId::AbilityCrystalCube;
    if (needsSS && m_abilityGrade < static_cast<int32_t>(D::AbilityGrade::SS)) {
      ASP::Toast(kUnusable, 1.0f);
      return;
    }
    if (m_onSelect) m_onSelect(m_selectTableId);
  }
  OnExit();
}

void AbilityItemSelectPopup::OnExit() {
  GuiBase::OnExit();
  // The hook captures this popup, so it is dropped on closing; InitPopup sets it again at the next
  // opening.
  if (m_scollContent) m_scollContent->eventItemUpdate = nullptr;
}

// ---- AbilityPercentEntity ----

void AbilityPercentEntity::InitEntity(const TableData::TableData_Abilitypercent* row, int32_t grade,
                                      float correctionPercent) {
  m_grade = grade;
  // Cleared before the null check, so that a reused row does not keep the option values of the
  // entry it showed before.
  m_tableList.clear();
  m_abilityOptionId.clear();
  if (!row) return;
  const auto* values = TableManager::Ability::AbilityOptionValue::FindMany(row->AbilityOptionID);
  const std::string letters = DefineAbility::ConvertAbilityGrade(grade);
  if (values) {
    for (const auto& value : *values) {
      // An option has value rows for several grades, and only those whose letters match the shown
      // grade go to the tooltip. The pointers remain owned by the table.
      if (value && value->AbilityGrade == letters) m_tableList.push_back(value.get());
    }
  }
  if (!m_tableList.empty()) m_abilityOptionId = m_tableList.front()->AbilityOptionID;
  if (m_desc) {
    // The condition is taken from the option's first value row whatever its grade, not from the
    // filtered list. A nonzero one, say 30, is passed to the localized name as the argument "30";
    // with 0 the name is used without arguments.
    const int32_t condition =
        values && !values->empty() && values->front() ? values->front()->AbilityValueCondition : 0;
    if (condition != 0) {
      m_desc->SetLocaleKey(row->AbilityName, {std::to_string(condition)});
    } else {
      m_desc->SetLocaleKey(row->AbilityName);
    }
  }
  if (m_percent) {
    m_percent->SetCustomText(engine::format(
        kChance,
        (DefineAbility::GetAbilityOptionPercent(*row, grade) + correctionPercent) * 100.0f));
  }
  if (m_tooltipPercent) m_tooltipPercent->SetData(m_tableList);
}

// ---- AbilityPercentPopup ----

void AbilityPercentPopup::InitPopup(int32_t heroTableId, int32_t showGrade) {
  PickerSound(ButtonSound::Effect_Popup_Open);
  if (m_scollContent) {
    m_scollContent->eventItemUpdate = [this](int32_t index, AbilityPercentEntity* row) {
      HandleScrollContent(index, row);
    };
  }
  m_heroTableId = heroTableId;
  // The grade is set before Refresh, which derives the list, the title, the icons and the arrows
  // from it.
  m_showGrade = showGrade;
  Refresh();
}

void AbilityPercentPopup::Refresh() {
  m_abilityList.clear();
  m_correctionPercent = 0;
  for (const auto& row : TableManager::Ability::AbilityPercent::FindMany()) {
    // An option is listed only if it passes CheckUsePercent and is active at the shown grade, so
    // the number of rows can differ from one grade to the next.
    if (row && CheckUsePercent(row.get()) &&
        DefineAbility::IsActiveAbilityOption(*row, m_showGrade)) {
      m_abilityList.push_back(row.get());
    }
  }
  if (m_title) m_title->SetLocaleKey(DefineAbility::GetGradeLocalize(m_showGrade));
  // Each arrow disappears at its end of the grade range. OnClickPrev and OnClickNext change the
  // grade without testing it, so this hiding is what keeps it between the minimum and the maximum.
  ASP::SetShown(m_nextButton.get(), m_showGrade != DefineAbility::ABILITYMAXGRADE);
  ASP::SetShown(m_prevButton.get(), m_showGrade != DefineAbility::ABILITYMINGRADE);
  if (AtlasImage* icon = m_gradeIcon.get()) {
    Utils::SetAbilityGradeIcon(icon, m_showGrade);
    icon->SetNativeSize();
    // Grade 0 has no icon or letters to show, so both pictures are switched off there and back on
    // for any other grade.
    icon->object().set_active(m_showGrade != 0);
  }
  if (AtlasImage* letters = m_gradeTextImage.get()) {
    Utils::SetAbilityGrade(letters, m_showGrade);
    letters->object().set_active(m_showGrade != 0);
  }
  // Backgrounds start at 1, so grades 0 and 1 share the first one; from 2 on the grade is used as
  // it is.
  if (m_gradeBG) Utils::SetAbilityBG2(m_gradeBG.get(), m_showGrade <= 1 ? 1 : m_showGrade);
  if (m_scollContent) m_scollContent->TryListUpdate(static_cast<int32_t>(m_abilityList.size()));
}

void AbilityPercentPopup::OnClickPrev() {
  PickerSound(ButtonSound::Btn_Tap);
  --m_showGrade;
  Refresh();
}

void AbilityPercentPopup::OnClickNext() {
  PickerSound(ButtonSound::Btn_Tap);
  ++m_showGrade;
  Refresh();
}

void AbilityPercentPopup::HandleScrollContent(int32_t index, AbilityPercentEntity* row) {
  if (!row || index < 0 || index >= static_cast<int32_t>(m_abilityList.size())) return;
  // The grade goes along with the table row because the same option has a different chance and
  // different values at each grade.
  row->InitEntity(m_abilityList[static_cast<size_t>(index)], m_showGrade, m_correctionPercent);
}

void AbilityPercentPopup::OnExit() {
  GuiBase::OnExit();
  if (m_scollContent) m_scollContent->eventItemUpdate = nullptr;
  PickerSound(ButtonSound::Effect_Back);
}

// ---- Templates ----

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

// A tap surface over the whole row calling onClick.
void AbilityTapSurface(engine::SceneObject& root, engine::ui::Vec2 size,
                       std::function<void()> onClick) {
  engine::SceneObject* tap = Child(root, "Button", {0, 0}, size);
  tap->add_component<engine::ui::Image>();
  // The handler is stored on the button for as long as the row lives; the lambdas given here
  // capture the row component, which belongs to the same object tree.
  tap->add_component<engine::ui::Button>()->on_click.add(std::move(onClick));
}

void BuildAbilityHeroRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {160, 200};
  auto* row = root.add_component<AbilityHeroSlot>();
  engine::SceneObject* hero = Child(root, "Hero", {0, 10}, {150, 150});
  auto* slot = hero->add_component<WishPropertySlot>();
  slot->m_Background = ASP::Picture(*hero, "Background", {0, 0}, {150, 150});
  slot->m_Character = ASP::Picture(*hero, "Character", {0, 0}, {140, 140});
  slot->m_Frame = ASP::Picture(*hero, "Frame", {0, 0}, {150, 150});
  slot->m_PropertyIcon = ASP::Picture(*hero, "Property", {-50, 50}, {40, 40});
  slot->m_Fade = Child(*hero, "Fade", {0, 0}, {150, 150});
  slot->m_name = Label(root, "Name", {0, -90}, {160, 40});
  row->m_slot = slot;
  row->m_grade = ASP::Picture(root, "Grade", {50, 50}, {50, 50});
  AbilityTapSurface(root, {160, 200}, [row] { row->OnClick(); });
}

void BuildAbilityHeroSelectPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<AbilityHeroSelectPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* chosen = Child(*frame, "Chosen", {0, 520}, {150, 150});
  auto* wish = chosen->add_component<WishSlot>();
  wish->m_Background = ASP::Picture(*chosen, "Background", {0, 0}, {150, 150});
  wish->m_Character = ASP::Picture(*chosen, "Character", {0, 0}, {140, 140});
  wish->m_Frame = ASP::Picture(*chosen, "Frame", {0, 0}, {150, 150});
  wish->m_PlusIcon = Child(*chosen, "Plus", {0, 0}, {40, 40});
  popup->m_selectHeroSlot = wish;
  engine::SceneObject* filter = Child(*frame, "Filter", {0, 380}, {900, 100});
  auto* row = filter->add_component<HeroPropertySlotWindow>();
  // Seven buttons spaced 130 apart and centred on the filter bar: index 0 sits at -390, index 3 at
  // 0 and index 6 at 390. At 100 wide each, they span 880 of the bar's 900.
  for (int32_t faction = 0; faction <= 6; ++faction) {
    const std::string name = "Property" + std::to_string(faction);
    engine::SceneObject* button = Child(
        *filter, name.c_str(), {-390.0f + 130.0f * static_cast<float>(faction), 0}, {100, 100});
    button->add_component<engine::ui::Image>();
    auto* slot = button->add_component<HeroPropertySlot>();
    slot->m_Icon = ASP::Picture(*button, "Icon", {0, 0}, {80, 80});
    row->m_liHeroPropertySlot.emplace_back(slot);
  }
  popup->m_propertySlotWindow = row;
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_AbilityHeroSlot>(
      *frame, "List", {0, -150}, {950, 900}, AbilityHeroSelectPopup::kRow, 5);
  popup->m_button = ASP::Button(*frame, "Confirm", {0, -640}, [popup] { popup->OnConfirm(); });
  // The object is kept, not the button, because InitPopup shows or hides the whole thing.
  popup->m_backButton =
      &ASP::Button(*frame, "Close", {440, 640}, [popup] { popup->OnExit(); })->object();
}

void BuildAbilityItemRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 160};
  auto* row = root.add_component<AbilityItemSlot>();
  AbilityTapSurface(root, {900, 160}, [row] { row->OnClick(); });
  row->m_itemSlot = ItemSlotTemplate::Create<ItemInfoSlot>(root);
  row->m_itemName = Label(root, "Name", {100, 40}, {600, 50});
  row->m_itemDesc = Label(root, "Desc", {100, -30}, {600, 70});
  row->m_checkMark = Child(root, "Check", {400, 0}, {60, 60});
  row->m_checkMark->add_component<engine::ui::Image>();
}

void BuildAbilityItemSelectPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<AbilityItemSelectPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1000});
  frame->add_component<engine::ui::Image>();
  popup->m_scollContent = PopupTemplates::ScrollList<ScrollContent_AbilityItemSlot>(
      *frame, "List", {0, 40}, {950, 700}, AbilityItemSelectPopup::kRow, 1);
  // The label's object is kept so that InitPopup can switch it on when no cube is owned.
  popup->m_empty = &Label(*frame, "Empty", {0, 40}, {600, 60})->object();
  ASP::Button(*frame, "Confirm", {0, -420}, [popup] { popup->OnClickConfirm(); });
}

void BuildAbilityPercentRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 80};
  auto* row = root.add_component<AbilityPercentEntity>();
  // The tooltip data sits on the row's own object beside the tooltip target, and InitEntity
  // refills it each time the row is drawn for another option.
  row->m_tooltipPercent = root.add_component<TooltipData_Percent>();
  root.add_component<engine::ui::Image>();
  root.add_component<TooltipTargetUI>();
  row->m_desc = Label(root, "Desc", {-150, 0}, {550, 60});
  row->m_percent = Label(root, "Percent", {330, 0}, {200, 60});
}

void BuildAbilityPercentPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<AbilityPercentPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1300});
  frame->add_component<engine::ui::Image>();
  popup->m_gradeBG = ASP::Picture(*frame, "GradeBG", {0, 560}, {1000, 140});
  popup->m_gradeIcon = ASP::Picture(*frame, "GradeIcon", {-200, 560}, {100, 100});
  popup->m_gradeTextImage = ASP::Picture(*frame, "GradeText", {-80, 560}, {100, 70});
  popup->m_title = Label(*frame, "Title", {120, 560}, {400, 60});
  popup->m_prevButton =
      &ASP::Button(*frame, "Prev", {-420, 560}, [popup] { popup->OnClickPrev(); })->object();
  popup->m_nextButton =
      &ASP::Button(*frame, "Next", {420, 560}, [popup] { popup->OnClickNext(); })->object();
  popup->m_scollContent = PopupTemplates::ScrollList<ScrollContent_AbilityPercentEntity>(
      *frame, "List", {0, -40}, {950, 1000}, AbilityPercentPopup::kRow, 1);
  ASP::Button(*frame, "Close", {440, 620}, [popup] { popup->OnExit(); });
}

}  // namespace

namespace AbilityPickers {

void Register() {
  // The row templates are registered under the same kRow constants that the popups' scroll lists
  // are built with, so a changed path stays in step on both sides.
  engine::TemplateRegistry::add(AbilityHeroSelectPopup::kRow, BuildAbilityHeroRow);
  engine::TemplateRegistry::add(AbilityItemSelectPopup::kRow, BuildAbilityItemRow);
  engine::TemplateRegistry::add(AbilityPercentPopup::kRow, BuildAbilityPercentRow);
  engine::TemplateRegistry::add("UI/Popup/AbilityHeroSelectPopup", BuildAbilityHeroSelectPopup);
  engine::TemplateRegistry::add("UI/Popup/AbilityItemSelectPopup", BuildAbilityItemSelectPopup);
  engine::TemplateRegistry::add("UI/Popup/AbilityPercentPopup", BuildAbilityPercentPopup);
  GuiManager::RegisterWindow<AbilityHeroSelectPopup>();
  GuiManager::RegisterWindow<AbilityItemSelectPopup>();
  GuiManager::RegisterWindow<AbilityPercentPopup>();
}

}  // namespace AbilityPickers
