/*
 * Builds the support list, its rows and the hero selection as templates in code, and runs the two
 * windows made from them. Opening a window binds its events and then sizes its scroll list, which
 * calls back with an index and a row or slot to fill. A tap on an empty row opens the selection.
 * There a tap keeps one hero in m_selectHero, and the register button sends it to BountyManager.
 * The support list keeps no copy of the registered heroes: it reads them from the manager at each
 * draw, so a refresh event is enough to bring it up to date.
 */
#include "screens/bounty/BountySupportPopups.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/heroes/HeroManager.h"
#include "engine/assets/templates.h"
#include "screens/bounty/BountyScreenAccess.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using BountyScreens::Bounty;
using BountyScreens::SetShown;

// The list template asks for its rows by this key and Register adds the row's builder under it, so
// both have to use the same constant.
constexpr const char* kSupportRow = "UI/Slot/BountyDispatchSupportEntity";
constexpr float kRowSlotSize = 130.0f;

// A row 900 x 170: the slot at the left, beside it the hero's grade, name and who uses it, the
// release button at the right; an empty row's text in the middle.
void BuildSupportEntity(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 170};
  root.add_component<engine::ui::Image>();
  // The component is added before the children because the builder stores each part in it and the
  // release button binds its click to it.
  auto* row = root.add_component<BountyDispatchSupportEntity>();
  engine::SceneObject* slot = Child(root, "Slot", {-370, 0}, {kRowSlotSize, kRowSlotSize});
  row->m_heroSlot = BountyScreens::BuildBountyHeroSlot(*slot, kRowSlotSize, false);
  engine::SceneObject* info = Child(root, "HeroInfo", {0, 0}, {500, 150});
  row->m_heroInfoParentObject = info;
  engine::SceneObject* grade = Child(*info, "Grade", {-180, 40}, {100, 50});
  grade->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_gradeImage = grade->add_component<AtlasImage>();
  row->m_heroNameText = Label(*info, "Name", {60, 40}, {360, 50});
  row->m_helpInfoText = Label(*info, "HelpInfo", {0, -30}, {480, 50});
  LocalizeString* label = nullptr;
  // ButtonWithLabel hands the label back through the pointer, so the text key can be set only
  // after this call.
  engine::ui::Button* release = PopupTemplates::ButtonWithLabel(root, "Release", {340, 0}, &label);
  label->SetLocaleKey("ui_localize_bounty_release");
  release->on_click.add(row, &BountyDispatchSupportEntity::OnClickRelease);
  // The scene object is kept, not the button, because SetEnableObjects shows or hides the whole
  // button.
  row->m_releaseButtonObject = &release->object();
  engine::SceneObject* empty = Child(root, "EmptyInfo", {60, 0}, {600, 80});
  Label(*empty, "Text", {0, 0}, {600, 80})->SetLocaleKey("ui_localize_bounty_support");
  row->m_emptyInfoObject = empty;
}

// The support list 1000 x 1400: the description on top, six rows, the close button.
void BuildSupportPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<BountyDispatchSupportPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_descText = PopupTemplates::Label(*frame, "Desc", {0, 600}, {900, 80});
  // The template fixes only the row type and one row to a line; the number of rows comes from
  // UpdateScrollContent when the window opens.
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_BountyDispatchSupportEntity>(
      *frame, "List", {0, -40}, {920, 1100}, kSupportRow, 1);
  LocalizeString* label = nullptr;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 660}, &label);
  close->on_click.add(popup, &BountyDispatchSupportPopup::OnExit);
}

// The selection 1000 x 1200: the faction filter (buttons 0 to 6, Light and Dark hidden when it
// opens), the roster five to a line with its empty text, the register and close buttons.
void BuildSupportSelectPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<BountyDispatchSupportSelectPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1200});
  frame->add_component<engine::ui::Image>();
  popup->m_heroPropertySlotWindow =
      HeroInventoryTemplates::BuildPropertyRow(*frame, "Filter", {-60, 520}, 7);
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HeroSlotBounty>(
      *frame, "List", {0, 0}, {940, 900}, BountyScreens::kOwnHeroRow, 5);
  popup->m_emptyText = PopupTemplates::Label(*frame, "Empty", {0, 0}, {800, 80});
  LocalizeString* label = nullptr;
  engine::ui::Button* dispatch =
      PopupTemplates::ButtonWithLabel(*frame, "Register", {0, -540}, &label);
  label->SetLocaleKey("ui_localize_bounty_support");
  dispatch->on_click.add(popup, &BountyDispatchSupportSelectPopup::OnClickDispatch);
  popup->m_dispatchButton = dispatch;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 560}, &label);
  close->on_click.add(popup, &BountyDispatchSupportSelectPopup::OnExit);
}

// Tests an inclusive range, so it relies on the four elemental values of PropertyType lying
// together from Fire to Water. Faction 4 passes, faction 5 does not.
bool IsElementalFaction(int32_t factionId) {
  return factionId >= static_cast<int32_t>(PropertyType::Fire) &&
         factionId <= static_cast<int32_t>(PropertyType::Water);
}

}  // namespace

// ---- BountyDispatchSupportEntity ----

void BountyDispatchSupportEntity::InitEntity(Shared<SBountyHero> sBountyHero) {
  // The hero is stored first because the setters below read it. Rows are reused, so a row that
  // showed a hero may now get none: the grade, name and help setters then return early and leave
  // their old content, and SetEnableObjects hides it.
  m_sBountyHero = std::move(sBountyHero);
  SetHeroSlot();
  SetHeroGrade();
  SetHeroName();
  SetHelpInfoText();
  SetEnableObjects();
}

// A registered hero's slot gets no click callback; only an empty slot opens the selection. The
// callback holds a Ref and tests it before use, so a tap that arrives when the row is gone does
// nothing.
void BountyDispatchSupportEntity::SetHeroSlot() {
  HeroSlotBounty* slot = m_heroSlot.get();
  if (!slot) return;
  if (m_sBountyHero) {
    slot->InitBounty(m_sBountyHero, nullptr);
    slot->SetActiveLevel(true);
    return;
  }
  slot->Clear();
  slot->SetActiveObject(
      false, [self = engine::Ref<BountyDispatchSupportEntity>(this)](Shared<SBountyHero> hero) {
        if (BountyDispatchSupportEntity* row = self.get())
          row->HandleShowHeroPopup(std::move(hero));
      });
}

void BountyDispatchSupportEntity::SetHeroGrade() {
  if (m_sBountyHero) Utils::SetGradeTextImageSprite(m_gradeImage.get(), m_sBountyHero->grade);
}

void BountyDispatchSupportEntity::SetHeroName() {
  LocalizeString* name = m_heroNameText.get();
  if (!name || !m_sBountyHero) return;
  // The hero carries only a table id, so its name key is looked up in the unit table. The lookup
  // can find nothing, hence the null test before Name is read.
  const TableData::TableData_Unitbase* unit =
      TableManager::Unit::Base::Find(m_sBountyHero->tableid);
  name->SetLocaleKey(unit ? unit->Name : "");
}

void BountyDispatchSupportEntity::SetHelpInfoText() {
  LocalizeString* help = m_helpInfoText.get();
  if (!help || !m_sBountyHero) return;
  if (m_sBountyHero->helpnick)
    help->SetLocaleKey(kInUseKey, {*m_sBountyHero->helpnick});
  else
    help->SetLocaleKey(kRestKey);
}

void BountyDispatchSupportEntity::SetEnableObjects() {
  // Exactly one of the hero info and the empty text is shown. A hero with no helpnick shows the
  // info and the release button, one with a non-empty helpnick the info alone, and no hero the
  // empty text alone. The hero test comes first in each condition because helpnick is read through
  // the pointer.
  const bool hero = m_sBountyHero != nullptr;
  SetShown(m_heroInfoParentObject, hero);
  SetShown(m_emptyInfoObject, !hero);
  // A hero another player is using cannot be released.
  const bool inUse = hero && m_sBountyHero->helpnick && !m_sBountyHero->helpnick->empty();
  SetShown(m_releaseButtonObject, hero && !inUse);
}

// The parameter is there to fit the slot's callback type and is ignored, since an empty row has no
// hero to pass on. ShowFront returns null while the window manager shuts down, so the result is
// tested.
void BountyDispatchSupportEntity::HandleShowHeroPopup(Shared<SBountyHero>) {
  if (auto* popup = BountyScreens::ShowFront<BountyDispatchSupportSelectPopup>())
    popup->InitPopup();
}

void BountyDispatchSupportEntity::OnClickRelease() {
  if (!m_sBountyHero) return;
  // The callback only plays the sound. The row is not changed here; it is redrawn when the manager
  // raises OnRefreshBounty and the popup handles it.
  Bounty().Send_ReleaseSupport(m_sBountyHero->heroid,
                               [] { PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal); });
}

// ---- BountyDispatchSupportPopup ----

void BountyDispatchSupportPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Binding comes before UpdateScrollContent because the rows are filled through eventItemUpdate;
  // with no handler set they would get no hero.
  BindEvent();
  SetDesc();
  if (ScrollContent_BountyDispatchSupportEntity* list = m_scrollContent.get()) list->Reset();
  UpdateScrollContent();
}

void BountyDispatchSupportPopup::BindEvent() {
  // Removing first keeps a single subscription when InitPopup runs again on the same window;
  // otherwise one refresh could be handled twice.
  RemoveEvent();
  BountyManager::OnRefreshBounty.add(this, &BountyDispatchSupportPopup::HandleRefresh);
  if (ScrollContent_BountyDispatchSupportEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<BountyDispatchSupportPopup>(this)](
                                int32_t index, BountyDispatchSupportEntity* row) {
      if (BountyDispatchSupportPopup* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
}

// Called from BindEvent, OnExit and OnLeave, so it has to bear running when nothing is bound.
void BountyDispatchSupportPopup::RemoveEvent() {
  BountyManager::OnRefreshBounty.remove(this, &BountyDispatchSupportPopup::HandleRefresh);
  if (ScrollContent_BountyDispatchSupportEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
}

void BountyDispatchSupportPopup::SetDesc() {
  // The list can be null, which counts as no heroes. With two registered, the text gets "2" and
  // the maximum as its parameters.
  const auto& supporters = Bounty().GetMySupportHeroList();
  const size_t count = supporters ? supporters->size() : 0;
  if (LocalizeString* desc = m_descText.get())
    desc->SetLocaleKey(
        kDescKey, {std::to_string(count), std::to_string(DefineBounty::BOUNTY_MAX_SUPPORT_COUNT)});
}

void BountyDispatchSupportPopup::UpdateScrollContent() {
  // The count is the fixed maximum, not the number registered, so that the free places remain as
  // empty rows to tap.
  if (ScrollContent_BountyDispatchSupportEntity* list = m_scrollContent.get())
    list->TryListUpdate(DefineBounty::BOUNTY_MAX_SUPPORT_COUNT);
}

void BountyDispatchSupportPopup::HandleScrollContent(int32_t index,
                                                     BountyDispatchSupportEntity* obj) {
  // A negative index is refused before the cast below, which would turn -1 into a huge unsigned
  // value.
  if (!obj || index < 0) return;
  const auto& supporters = Bounty().GetMySupportHeroList();
  const auto row = static_cast<size_t>(index);
  // Rows past the end of the list get null and become empty rows: with two supporters, rows 0 and
  // 1 show heroes and row 2 onwards is empty. A null list makes each row empty.
  obj->InitEntity(supporters && row < supporters->size() ? (*supporters)[row] : nullptr);
}

void BountyDispatchSupportPopup::HandleRefresh() {
  SetDesc();
  UpdateScrollContent();
}

void BountyDispatchSupportPopup::OnExit() {
  GuiBase::OnExit();
  RemoveEvent();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Covers the selection popup too, which has no Register of its own. It has to run before either
// window is shown.
void BountyDispatchSupportPopup::Register() {
  engine::TemplateRegistry::add(kSupportRow, BuildSupportEntity);
  engine::TemplateRegistry::add("UI/Popup/BountyDispatchSupportPopup", BuildSupportPopup);
  engine::TemplateRegistry::add("UI/Popup/BountyDispatchSupportSelectPopup",
                                BuildSupportSelectPopup);
  GuiManager::RegisterWindow<BountyDispatchSupportPopup>();
  GuiManager::RegisterWindow<BountyDispatchSupportSelectPopup>();
}

// ---- BountyDispatchSupportSelectPopup ----

void BountyDispatchSupportSelectPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  BindEvent();
  // A choice left from an earlier opening is dropped before the slots are drawn and the button is
  // updated, so the window starts with nothing highlighted and registering disabled.
  m_selectHero = nullptr;
  m_heroList = ListedHeroes(static_cast<int32_t>(PropertyType::None));
  if (ScrollContent_HeroSlotBounty* list = m_scrollContent.get()) list->Reset();
  SetPropertySlotWindow();
  UpdateScrollContent();
  UpdateButton();
}

void BountyDispatchSupportSelectPopup::BindEvent() {
  RemoveEvent();
  // This event belongs to the HeroPropertySlot class, not to this window's filter row, so the
  // popup has to unsubscribe when it closes or it would go on reacting to filter changes made
  // elsewhere.
  HeroPropertySlot::OnChangeCallBackProperty.add(
      this, &BountyDispatchSupportSelectPopup::HandleChangeProperty);
  if (ScrollContent_HeroSlotBounty* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<BountyDispatchSupportSelectPopup>(this)](
                                int32_t index, HeroSlotBounty* slot) {
      if (BountyDispatchSupportSelectPopup* p = self.get()) p->HandleScrollContent(index, slot);
    };
  }
}

void BountyDispatchSupportSelectPopup::RemoveEvent() {
  HeroPropertySlot::OnChangeCallBackProperty.remove(
      this, &BountyDispatchSupportSelectPopup::HandleChangeProperty);
  if (ScrollContent_HeroSlotBounty* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void BountyDispatchSupportSelectPopup::SetPropertySlotWindow() {
  HeroPropertySlotWindow* row = m_heroPropertySlotWindow.get();
  if (!row) return;
  // Hiding Light and Dark is what keeps those heroes out of a filtered list: ListedHeroes checks
  // the faction only for None and would return Light heroes if asked for Light.
  row->InitalizeProperty();
  row->HideProperty(PropertyType::Light);
  row->HideProperty(PropertyType::Dark);
}

std::vector<Shared<ZKShare::Define::SHero>> BountyDispatchSupportSelectPopup::ListedHeroes(
    int32_t _type) {
  const auto type = static_cast<PropertyType>(_type);
  HeroManager* heroes = HeroManager::Instance();
  // None takes the whole roster and narrows it in the loop below; another type relies on the
  // manager's lookup. For None, heroes of factions 1, 5 and 3 give a list of 1 and 3, in that
  // order. A null roster gives an empty list, and null entries are skipped.
  const HeroManager::HeroList roster =
      type == PropertyType::None ? heroes->GetHeroList() : heroes->FindHeroListbyProperty(type);
  std::vector<Shared<ZKShare::Define::SHero>> listed;
  if (!roster) return listed;
  for (const auto& hero : *roster)
    if (hero && (type != PropertyType::None || IsElementalFaction(hero->factionid)))
      listed.push_back(hero);
  return listed;
}

void BountyDispatchSupportSelectPopup::HandleChangeProperty(int32_t _type) {
  // Only the list changes. m_selectHero is kept, so a hero chosen under one filter stays chosen,
  // and can be registered, while another filter does not show it.
  m_heroList = ListedHeroes(_type);
  UpdateScrollContent();
}

void BountyDispatchSupportSelectPopup::UpdateScrollContent() {
  const auto count = static_cast<int32_t>(m_heroList.size());
  if (ScrollContent_HeroSlotBounty* list = m_scrollContent.get()) list->TryListUpdate(count);
  SetShown(m_emptyText, count == 0);
}

void BountyDispatchSupportSelectPopup::HandleScrollContent(int32_t index, HeroSlotBounty* obj) {
  if (!obj || index < 0 || static_cast<size_t>(index) >= m_heroList.size()) return;
  const Shared<ZKShare::Define::SHero>& hero = m_heroList[static_cast<size_t>(index)];
  if (!hero) return;
  // The list holds SHero while the slot and the selection work with SBountyHero, so the hero is
  // converted here and the click callback receives the bounty form.
  obj->InitBounty(
      BountyManager::ConvertSHeroToBountyHero(*hero),
      [self = engine::Ref<BountyDispatchSupportSelectPopup>(this)](Shared<SBountyHero> sHero) {
        if (BountyDispatchSupportSelectPopup* p = self.get())
          p->HandleOnClickHero(std::move(sHero));
      });
  obj->SetActiveLevel(true);
  // The two hero types are matched by heroid, not by pointer. Highlight and shade are set to true
  // or false on each fill, because a reused slot would otherwise keep the state of the hero it
  // showed before.
  obj->SetActiveSelected(m_selectHero && m_selectHero->heroid == hero->heroid);
  obj->SetActiveShade(Bounty().IsHelpHero(hero->heroid));
}

void BountyDispatchSupportSelectPopup::HandleOnClickHero(Shared<SBountyHero> sHero) {
  // The refusal of an already registered hero is made here; the shade set in HandleScrollContent
  // only marks it.
  if (!sHero || Bounty().IsHelpHero(sHero->heroid)) return;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
  m_selectHero = std::move(sHero);
  // Redrawing the list moves the highlight, as each slot compares itself with the new
  // m_selectHero. Tapping the chosen hero again keeps it chosen.
  UpdateScrollContent();
  UpdateButton();
}

void BountyDispatchSupportSelectPopup::UpdateButton() {
  if (engine::ui::Button* button = m_dispatchButton.get())
    button->interactable = m_selectHero != nullptr;
}

void BountyDispatchSupportSelectPopup::OnClickDispatch() {
  if (!m_selectHero) return;
  // The window stays open until the manager runs the callback, and closes itself there. It may be
  // gone by then, so the callback goes through a Ref and not a plain pointer.
  Bounty().Send_Support(m_selectHero, [self = engine::Ref<BountyDispatchSupportSelectPopup>(this)] {
    if (BountyDispatchSupportSelectPopup* p = self.get()) p->OnExit();
  });
}

void BountyDispatchSupportSelectPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  RemoveEvent();
  // The filter row is released and the choice dropped only on this path; OnLeave just
  // unsubscribes. m_heroList stays as it is until the next InitPopup replaces it.
  if (HeroPropertySlotWindow* row = m_heroPropertySlotWindow.get()) row->Release();
  m_selectHero = nullptr;
}
