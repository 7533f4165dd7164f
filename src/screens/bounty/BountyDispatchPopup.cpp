/*
 * Builds the screen for sending heroes on one bounty quest and keeps it in step with the heroes
 * picked for it. The picks are not held by the popup: they live in BountyManager, and the popup
 * and its picker both redraw from there when OnRefreshBounty is raised. A click on an empty slot
 * opens the picker, a click on a filled one takes that hero back, and a click on a picker row adds
 * or removes the hero. InitPopup has to run before the other popup steps, since it empties the
 * shared selection and stores the quest they read.
 */
#include "screens/bounty/BountyDispatchPopup.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "content/heroes/HeroManager.h"
#include "content/shop/ShowVip.h"
#include "content/vip/VIPManager.h"
#include "engine/assets/templates.h"
#include "screens/bounty/BountyScreenAccess.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/ItemSlotTemplate.h"

namespace {

namespace D = ZKShare::Define;

using BountyScreens::kOwnHeroRow;
constexpr const char* kSupportHeroRow = "UI/Slot/HeroSlotBountyMercenary";
// Own hero slots and faction icons the popup's template holds (a team quest's support slot is
// separate).
constexpr int32_t kDispatchSlotCount = 6;
// One more icon than own slots, because the support hero of a team quest fills a faction too: 6 +
// 1 = 7.
constexpr int32_t kFactionIconCount = kDispatchSlotCount + 1;
constexpr float kHeroSlotSize = 130.0f;

}  // namespace

HeroSlotBounty* BountyScreens::BuildBountyHeroSlot(engine::SceneObject& root, float size,
                                                   bool withName) {
  using PopupTemplates::Child;
  auto* slot = HeroSlotTemplates::Build<HeroSlotBounty>(root, size);
  engine::SceneObject* plus = Child(root, "Plus", {0, 0}, {size / 2, size / 2});
  // The plus is drawn over the slot, so it must not catch the pointer; the click has to reach the
  // slot's own button.
  plus->add_component<engine::ui::Image>()->raycast_target = false;
  plus->set_active(false);
  slot->m_PlusIcon = plus;
  // Slots built without a name leave m_playerName empty, and SetPlayerName then does nothing on
  // them.
  if (withName)
    slot->m_playerName =
        PopupTemplates::Label(root, "PlayerName", {0, size / 2 + 20}, {size + 40, 30});
  // The long press component goes on the same object as the slot's button. A slot without a cache
  // or a button simply gets none.
  HeroSlotCache* cache = slot->m_cHeroSlotCache.get();
  if (cache && cache->m_Button)
    cache->m_buttonLongPress = cache->m_Button->object().add_component<ButtonLongPress>();
  return slot;
}

HeroPropertySlotBounty* BountyScreens::BuildFactionIcon(engine::SceneObject& parent,
                                                        const std::string& name,
                                                        engine::ui::Vec2 pos, float size) {
  using PopupTemplates::Child;
  engine::SceneObject* o = Child(parent, name.c_str(), pos, {size, size});
  auto* icon = o->add_component<HeroPropertySlotBounty>();
  icon->SetDisablebutton(true);
  engine::SceneObject* image = Child(*o, "Icon", {0, 0}, {size, size});
  image->add_component<engine::ui::Image>()->raycast_target = false;
  icon->m_Icon = image->add_component<AtlasImage>();
  // The tick sits at the lower right corner and scales with the icon: a size of 50 puts a 24 x 24
  // tick 18 to the right and 18 down from the centre.
  engine::SceneObject* check =
      Child(*o, "Check", {size * 0.36f, -size * 0.36f}, {size * 0.48f, size * 0.48f});
  check->add_component<engine::ui::Image>()->raycast_target = false;
  check->set_active(false);
  icon->m_checkIcon = check;
  return icon;
}

void BountyScreens::ShowFactions(const std::vector<engine::Ref<HeroPropertySlotBounty>>& icons,
                                 const std::vector<int32_t>& factions) {
  // Every icon is hidden first, since a quest shown earlier may have used more of them. Then as
  // many are shown as both lists can serve: three factions on seven icons leave four hidden, and
  // factions beyond the last icon are not drawn. The ticks start off.
  for (const auto& icon : icons) SetShown(icon, false);
  for (size_t i = 0; i < factions.size() && i < icons.size(); ++i) {
    if (HeroPropertySlotBounty* icon = icons[i].get()) {
      icon->object().set_active(true);
      icon->InitProperty(factions[i]);
      icon->SetCheckIcon(false);
    }
  }
}

namespace {

using BountyScreens::BuildBountyHeroSlot;

// Row templates of the picker, registered by name in Register. They differ in the name label,
// which only the support row has, to show the lending player.
void BuildOwnHeroRow(engine::SceneObject& root) { BuildBountyHeroSlot(root, 150.0f, false); }
void BuildSupportHeroRow(engine::SceneObject& root) { BuildBountyHeroSlot(root, 150.0f, true); }

// The picker 960 x 700: the faction filter on top (buttons 0 to 6, Light and Dark hidden when it
// opens), the list of hero rows five to a line, its empty text and the button that hides it.
BountyDispatchWindow* BuildPicker(engine::SceneObject& frame) {
  using PopupTemplates::Child;
  engine::SceneObject* panel = Child(frame, "Picker", {0, -250}, {960, 700});
  panel->add_component<engine::ui::Image>();
  auto* picker = panel->add_component<BountyDispatchWindow>();
  // UpdateHeroList switches the list between these two templates by name, so both must be
  // registered under exactly these names. The list itself starts with the own hero row.
  picker->m_baseSlot = kOwnHeroRow;
  picker->m_mercenarySlot = kSupportHeroRow;
  picker->m_propertySlotWindow =
      HeroInventoryTemplates::BuildPropertyRow(*panel, "Filter", {-60, 300}, 7);
  picker->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_HeroSlotBounty>(
      *panel, "List", {0, -60}, {940, 560}, kOwnHeroRow, 5);
  picker->m_emptyText = PopupTemplates::Label(*panel, "Empty", {0, -60}, {800, 80});
  LocalizeString* label = nullptr;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*panel, "Close", {400, 300}, &label);
  // The handler holds a Ref to the panel and not the bare pointer, so SetShown gets a handle it
  // can test when the click comes.
  close->on_click.add(
      [panel = engine::Ref<engine::SceneObject>(panel)] { BountyScreens::SetShown(panel, false); });
  // The picker starts hidden; OpenPicker activates it before it gives it a quest.
  panel->set_active(false);
  return picker;
}

// The popup 1000 x 1400: title, description, reward, grade with its count and tick, the own hero
// slots in a row with the support slot at its right, one faction icon under each, the picker,
// the automatic selection, confirm and close buttons.
void BuildDispatchPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<BountyDispatchPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_titleText = Label(*frame, "Title", {0, 600}, {700, 60});
  popup->m_descText = Label(*frame, "Desc", {0, 520}, {800, 80});
  engine::SceneObject* reward = Child(*frame, "Reward", {-380, 400}, {120, 120});
  popup->m_rewardItem = ItemSlotTemplate::Create<ItemTableRewardSlot>(*reward);
  engine::SceneObject* grade = Child(*frame, "Grade", {0, 400}, {100, 50});
  grade->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_dispatchGradeImage = grade->add_component<AtlasImage>();
  popup->m_dispatchRequireCountText = Label(*frame, "RequireCount", {150, 400}, {150, 50});
  engine::SceneObject* tick = Child(*frame, "RequireCheck", {260, 400}, {40, 40});
  tick->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_dispatchNeedCountCheckIcon = tick;
  for (int32_t i = 0; i < kDispatchSlotCount; ++i) {
    const std::string name = "Slot" + std::to_string(i);
    // Slots stand 140 apart from -420, so the sixth is at 280. The faction icons below use the
    // same formula, and the seventh one lands at 420, just under the support slot at 430.
    engine::SceneObject* o =
        Child(*frame, name.c_str(), {-420.0f + 140.0f * i, 250}, {kHeroSlotSize, kHeroSlotSize});
    popup->m_dispatchSlots.emplace_back(BuildBountyHeroSlot(*o, kHeroSlotSize, false));
  }
  engine::SceneObject* mercenary =
      Child(*frame, "Mercenary", {430, 250}, {kHeroSlotSize, kHeroSlotSize});
  // The support slot has a parent of its own so that UpdateMercenarySlot can hide the whole group
  // for a quest that is not a team quest.
  popup->m_mercenarySlotParent = mercenary;
  engine::SceneObject* mercenarySlot =
      Child(*mercenary, "Slot", {0, 0}, {kHeroSlotSize, kHeroSlotSize});
  popup->m_mercenarySlot = BuildBountyHeroSlot(*mercenarySlot, kHeroSlotSize, true);
  for (int32_t i = 0; i < kFactionIconCount; ++i)
    popup->m_heroPropertySlots.emplace_back(BountyScreens::BuildFactionIcon(
        *frame, "Faction" + std::to_string(i), {-420.0f + 140.0f * i, 140}, 50));
  popup->m_bountyDispatchWindow = BuildPicker(*frame);
  // One pointer serves all the buttons below. Each ButtonWithLabel call points it at the new
  // button's label, so a text key has to be set before the next call.
  LocalizeString* label = nullptr;
  engine::ui::Button* autoSelect =
      PopupTemplates::ButtonWithLabel(*frame, "AutoSelect", {-220, -640}, &label);
  label->SetLocaleKey("ui_localize_bounty_autoselect");
  autoSelect->on_click.add(popup, &BountyDispatchPopup::OnClickAutoSelect);
  popup->m_autoSelectButton = autoSelect;
  engine::ui::Button* confirm =
      PopupTemplates::ButtonWithLabel(*frame, "Confirm", {220, -640}, &label);
  label->SetLocaleKey("ui_localize_bounty_dispatch");
  confirm->on_click.add(popup, &BountyDispatchPopup::OnClickConfirm);
  popup->m_confirmButton = confirm;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 660}, &label);
  close->on_click.add(popup, &BountyDispatchPopup::OnClickExit);
}

// A null entry matches nothing, so an empty support pick marks no row as selected.
bool SameHero(const Shared<D::SBountyHero>& a, int32_t heroId) { return a && a->heroid == heroId; }

}  // namespace

using BountyScreens::Bounty;
using BountyScreens::SetShown;

// ---- HeroSlotBounty ----

void HeroSlotBounty::InitBounty(Shared<SBountyHero> _hero, Action _callback) {
  SetActivePlusIcon(false);
  // The hero is converted before the pointer is moved into m_bountyHero, and m_bountyHero must be
  // set before SetActiveObject, which reads the stars from it. A null hero is passed on to
  // HeroSlot as null.
  HeroSlot::Init(_hero ? BountyManager::ConvertBountyHeroToSHero(*_hero) : nullptr, nullptr);
  m_bountyHero = std::move(_hero);
  SetActiveObject(true, std::move(_callback));
  LongPressOff();
}

// Switches the slot between a shown hero and an empty place with a plus. The action is stored in
// both cases: a click on an empty slot calls it with a null hero, which the popup takes as a
// request to open the picker.
void HeroSlotBounty::SetActiveObject(bool _enable, Action callBack) {
  if (!_enable) {
    ClearFrameBackground();
    SetChangeFramebyName();
  }
  OnClickBountyHeroAction = std::move(callBack);
  SetActiveCharacter(_enable);
  SetActiveProperty(_enable);
  // The level is turned off even for a shown hero; a caller that wants it turns it on after
  // InitBounty, as the picker does for own heroes.
  SetActiveLevel(false);
  SetActivePlusIcon(!_enable);
  // The stars are the grade less 10, so grade 13 gives 3 stars. A slot without a hero gets 0, and
  // a disabled slot is set back to 0 below whatever hero it still holds.
  SetStar(m_bountyHero ? m_bountyHero->grade - 10 : 0);
  if (!_enable) {
    SetOriginalEpicIcon(false);
    SetStar(0);
  }
}

void HeroSlotBounty::SetActivePlusIcon(bool _enable) { SetShown(m_PlusIcon, _enable); }

void HeroSlotBounty::SetPlayerName(const std::string& name) {
  if (LocalizeString* label = m_playerName.get()) label->SetCustomText(name);
}

// Gives null for an own hero as well as for an empty slot, since the cast succeeds only for a hero
// that carries its lender's data.
Shared<ZKShare::Define::SBountyHeroExtend> HeroSlotBounty::GetBountyHeroExtend() const {
  return std::dynamic_pointer_cast<ZKShare::Define::SBountyHeroExtend>(m_bountyHero);
}

// The owner's id as the busy list needs it: the lender for a support hero, the current player for
// everything else, an empty slot included.
int64_t HeroSlotBounty::GetPlayerId() const {
  if (auto lent = GetBountyHeroExtend()) return lent->playerid;
  return AccountManager::Instance()->PlayerID();
}

void HeroSlotBounty::LongPressOff() {
  // An empty handler takes the place of whatever long press action the slot had before.
  SetLongPressEvent([] {});
}

void HeroSlotBounty::OnClick() {
  HeroSlot::OnClick();
  // The action redraws the popup, which gives this slot a new action and hero: call copies.
  const Action action = OnClickBountyHeroAction;
  const Shared<SBountyHero> hero = m_bountyHero;
  if (action) action(hero);
}

void HeroSlotBounty::Clear() {
  HeroSlot::Clear();
  m_bountyHero = nullptr;
}

// ---- HeroPropertySlotBounty ----

void HeroPropertySlotBounty::SetCheckIcon(bool _enable) { SetShown(m_checkIcon, _enable); }

// ---- BountyDispatchWindow ----

void BountyDispatchWindow::InitWindow(Shared<BountyData> bountyData, BountyType bountyType) {
  // A null quest leaves the picker as it was. Otherwise the handlers are bound before the list is
  // filled, because the rows get their heroes through the callback that BindEvent installs.
  if (!bountyData) return;
  m_isOpen = true;
  m_bountyData = std::move(bountyData);
  BindEvent();
  m_eCurPropertyType = PropertyType::None;
  m_bountyType = bountyType;
  SetPropertySlot();
  UpdateHeroList();
}

void BountyDispatchWindow::BindEvent() {
  // InitWindow can run again while the picker is open, for instance when another empty slot is
  // clicked. Removing first keeps one registration per signal, so a refresh rebuilds the list
  // once.
  RemoveEvent();
  BountyManager::OnRefreshBounty.add(this, &BountyDispatchWindow::HandleOnSelectDispatchHero);
  HeroPropertySlot::OnChangeCallBackProperty.add(this, &BountyDispatchWindow::HandleChangeProperty);
  if (ScrollContent_HeroSlotBounty* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<BountyDispatchWindow>(this)](int32_t index,
                                                                             HeroSlotBounty* slot) {
      if (BountyDispatchWindow* w = self.get()) w->HandleScrollContent(index, slot);
    };
  }
}

void BountyDispatchWindow::RemoveEvent() {
  BountyManager::OnRefreshBounty.remove(this, &BountyDispatchWindow::HandleOnSelectDispatchHero);
  HeroPropertySlot::OnChangeCallBackProperty.remove(this,
                                                    &BountyDispatchWindow::HandleChangeProperty);
  if (ScrollContent_HeroSlotBounty* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void BountyDispatchWindow::on_disable() {
  // Hiding the picker in any way ends here. The signals are static and outlive the window, so its
  // handlers must be taken off them; the next InitWindow binds them again.
  RemoveEvent();
  m_isOpen = false;
  if (HeroPropertySlotWindow* row = m_propertySlotWindow.get()) row->Release();
}

void BountyDispatchWindow::SetPropertySlot() {
  HeroPropertySlotWindow* row = m_propertySlotWindow.get();
  if (!row) return;
  row->InitalizeProperty();
  // The two factions are hidden after InitalizeProperty, which sets up the whole row each time the
  // picker opens.
  row->HideProperty(PropertyType::Light);
  row->HideProperty(PropertyType::Dark);
}

// Rebuilds the list from nothing on every filter change and every refresh. Both hero lists are
// emptied first, so the rows can never index into heroes of the other kind.
void BountyDispatchWindow::UpdateHeroList() {
  m_showHeroList.clear();
  m_supportHeroList.clear();
  ScrollContent_HeroSlotBounty* list = m_scrollContent.get();
  if (list) list->Reset();
  SetShown(m_emptyText, false);
  const BountyManager& bounty = Bounty();
  std::string emptyKey;
  int32_t count = 0;
  // The kind here says which heroes are wanted, not which quest is open: the own slots of a team
  // quest also open the picker with SOLO, and its support slot with TEAM.
  if (m_bountyType == BountyType::SOLO) {
    if (list) list->ChangeItemTemplate(m_baseSlot);
    const int64_t own = AccountManager::Instance()->PlayerID();
    const HeroManager::HeroList roster =
        HeroManager::Instance()->FindHeroListbyProperty(m_eCurPropertyType);
    // Own heroes that are busy stay in the list but move behind the free ones, both groups keeping
    // their order: A, B (busy), C is shown as A, C, B. HandleScrollContent shades the busy ones.
    std::vector<Shared<ZKShare::Define::SHero>> busy;
    if (roster) {
      for (const auto& hero : *roster) {
        if (!hero || BountyManager::IsUnUsedHero(hero->tableid)) continue;
        (bounty.IsBusyHero(own, hero->heroid) ? busy : m_showHeroList).push_back(hero);
      }
    }
    m_showHeroList.insert(m_showHeroList.end(), busy.begin(), busy.end());
    emptyKey = "ui_localize_skymaze_perfume_item_desc";
    count = static_cast<int32_t>(m_showHeroList.size());
  } else if (m_bountyType == BountyType::TEAM) {
    if (list) list->ChangeItemTemplate(m_mercenarySlot);
    if (const auto& supporters = bounty.GetSupportHeroList()) {
      for (const auto& hero : *supporters) {
        if (!hero || BountyManager::IsUnUsedHero(hero->tableid)) continue;
        // None means no filter. With a faction chosen, supporters of other factions are skipped.
        if (m_eCurPropertyType != PropertyType::None &&
            BountyManager::FindFactionId(hero.get()) != static_cast<int32_t>(m_eCurPropertyType))
          continue;
        // A busy support hero is left out altogether, unlike a busy own hero, which stays visible.
        if (bounty.IsBusyHero(hero->playerid, hero->heroid)) continue;
        m_supportHeroList.push_back(hero);
      }
    }
    emptyKey = "ui_localize_bounty_dispatchtip";
    count = static_cast<int32_t>(m_supportHeroList.size());
  }
  if (list) list->TryListUpdate(count);
  if (LocalizeString* empty = m_emptyText.get()) {
    empty->object().set_active(count == 0);
    empty->SetLocaleKey(emptyKey);
  }
}

void BountyDispatchWindow::HandleScrollContent(int32_t index, HeroSlotBounty* heroSlot) {
  if (!heroSlot || index < 0) return;
  const auto row = static_cast<size_t>(index);
  // Rows are reused while scrolling, so a mark left by the hero shown here before is taken off
  // first.
  heroSlot->SetActiveSelected(false);
  auto action =
      [self = engine::Ref<BountyDispatchWindow>(this)](Shared<ZKShare::Define::SBountyHero> hero) {
        if (BountyDispatchWindow* w = self.get()) w->HandleClickHeroSlot(std::move(hero));
      };
  const BountyManager& bounty = Bounty();
  Shared<ZKShare::Define::SBountyHero> shown;
  bool selected = false;
  if (m_bountyType == BountyType::SOLO) {
    if (row >= m_showHeroList.size() || !m_showHeroList[row]) return;
    shown = BountyManager::ConvertSHeroToBountyHero(*m_showHeroList[row]);
    heroSlot->InitBounty(shown, action);
    // Has to follow InitBounty, which turns the level off.
    heroSlot->SetActiveLevel(true);
    selected = std::ranges::any_of(bounty.GetSelectDispatchHeros(),
                                   [&](const auto& h) { return SameHero(h, shown->heroid); });
  } else if (m_bountyType == BountyType::TEAM) {
    if (row >= m_supportHeroList.size() || !m_supportHeroList[row]) return;
    const Shared<ZKShare::Define::SBountyHeroExtend>& support = m_supportHeroList[row];
    shown = support;
    heroSlot->InitBounty(shown, action);
    heroSlot->SetPlayerName(support->nickname);
    selected = SameHero(bounty.m_selectMercenaryHero, shown->heroid);
  } else {
    return;
  }
  heroSlot->LongPressOff();
  if (selected) {
    heroSlot->SetActiveShade(true);
    heroSlot->SetActiveSelected(true);
  }
  // Must come after InitBounty, because GetPlayerId reads the hero the slot holds now. The owner
  // goes with the hero id, so a lent hero is looked up under its lender.
  if (bounty.IsBusyHero(heroSlot->GetPlayerId(), shown->heroid)) heroSlot->SetActiveShade(true);
}

// A toggle: a hero already picked is taken back before any other test is made. IsDispatchHero then
// decides alone whether the hero may be added; the tests after it only choose the message. They
// run from the specific reasons, busy and then the same unit picked already, down to the general
// one, so a busy hero that is also a duplicate is reported as busy.
void BountyDispatchWindow::HandleClickHeroSlot(Shared<ZKShare::Define::SBountyHero> sHero) {
  if (!sHero || !m_bountyData) return;
  BountyManager& bounty = Bounty();
  if (bounty.IsSelectHero(sHero, m_bountyType)) {
    bounty.RemoveSelectDispatchHero(sHero, m_bountyType);
    PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  } else if (bounty.IsDispatchHero(*m_bountyData, *sHero, m_bountyType)) {
    bounty.AddSelectDispatchHero(sHero, m_bountyType);
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Placement_Hero);
  } else if (bounty.IsBusyHero(BountyManager::FindBountyPlayerId(*sHero), sHero->heroid)) {
    BountyScreens::Toast("ui_localize_bounty_notavailable");
  } else if (bounty.IsSameSeletectTableIdHero(sHero->tableid)) {
    BountyScreens::Toast("ui_localize_bounty_nosameunit");
  } else {
    BountyScreens::Toast(BountyDispatchPopup::kNotMatchedKey);
  }
}

void BountyDispatchWindow::HandleChangeProperty(int32_t _type) {
  m_eCurPropertyType = static_cast<PropertyType>(_type);
  UpdateHeroList();
}

void BountyDispatchWindow::HandleOnSelectDispatchHero() { UpdateHeroList(); }

// ---- BountyDispatchPopup ----

std::string BountyDispatchPopup::DispatchHeroText(
    const std::vector<Shared<SBountyHero>>& picks,
    const Shared<ZKShare::Define::SBountyHeroExtend>& support, bool team) {
  // Own heroes are joined by ";" and the support hero follows as "player.hero": picks 12 and 34
  // with hero 7 of player 500 give "12;34;500.7". Null picks are skipped without leaving a
  // separator, and the support hero is written only for a team quest.
  std::string text;
  for (const auto& hero : picks) {
    if (!hero) continue;
    if (!text.empty()) text += ';';
    text += std::to_string(hero->heroid);
  }
  if (team && support)
    text += ";" + std::to_string(support->playerid) + "." + std::to_string(support->heroid);
  return text;
}

void BountyDispatchPopup::InitPopup(BountyType bountyType, Shared<BountyData> bountyData) {
  if (!bountyData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // The picker is closed and the shared selection and the slots are emptied before the new quest
  // is stored, so no hero picked for an earlier quest is counted for this one. SetUI reads
  // m_bountyData without testing it, so SetData must come first.
  SetShown(m_bountyDispatchWindow, false);
  Bounty().ClearSelectDispatchHero();
  for (const auto& slot : m_dispatchSlots)
    if (HeroSlotBounty* s = slot.get()) s->Clear();
  SetData(bountyType, std::move(bountyData));
  BindEvent();
  SetUI();
  UpdatePopup();
}

void BountyDispatchPopup::SetData(BountyType bountyType, Shared<BountyData> bountyData) {
  m_bountyData = std::move(bountyData);
  m_bountyType = bountyType;
  // Read once per opening. The automatic selection button is shown only when both conditions hold.
  m_isUnlockVip = DefineCashShop::SHOW_VIP() && VIPManager::IsUnlockBountyAuto();
}

void BountyDispatchPopup::BindEvent() {
  RemoveEvent();
  BountyManager::OnRefreshBounty.add(this, &BountyDispatchPopup::HandleOnSelectDispatchHero);
}

void BountyDispatchPopup::RemoveEvent() {
  BountyManager::OnRefreshBounty.remove(this, &BountyDispatchPopup::HandleOnSelectDispatchHero);
}

void BountyDispatchPopup::HandleOnSelectDispatchHero() { UpdatePopup(); }

// The close button and a completed dispatch both leave through here, so the refresh handler is
// removed in one place.
void BountyDispatchPopup::OnExit() {
  GuiBase::OnExit();
  RemoveEvent();
}

void BountyDispatchPopup::OnClickExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  OnExit();
}

void BountyDispatchPopup::SetUI() {
  SetTitle();
  SetDesc();
  SetReward();
  SetDispatchGrade();
  SetFactions();
  SetButton();
}

void BountyDispatchPopup::SetTitle() {
  if (LocalizeString* title = m_titleText.get()) {
    title->SetCustomText(
        DefineBounty::GetBountyTitle(m_bountyData->bountyStar, m_bountyData->localizeType));
    title->SetColor(DefineBounty::FindBountyColor(m_bountyData->bountyStar));
  }
}

void BountyDispatchPopup::SetDesc() {
  if (LocalizeString* desc = m_descText.get())
    desc->SetCustomText(
        DefineBounty::GetBountyDesc(m_bountyData->bountyStar, m_bountyData->localizeType));
}

void BountyDispatchPopup::SetReward() {
  ItemTableRewardSlot* slot = m_rewardItem.get();
  if (!slot) return;
  const std::optional<Rewards> reward =
      BountyManager::GetReward(m_bountyData->bountyIndex, m_bountyType);
  // A quest for which no reward is found hides the slot, so the reward of an earlier quest does
  // not stay on screen.
  slot->object().set_active(reward.has_value());
  if (reward) slot->InitializeBox(*reward);
}

void BountyDispatchPopup::SetDispatchGrade() {
  Utils::SetGradeTextImageSprite(m_dispatchGradeImage.get(),
                                 DefineBounty::FindBountyGrade(m_bountyData->bountyStar));
}

void BountyDispatchPopup::SetFactions() {
  BountyScreens::ShowFactions(m_heroPropertySlots, m_bountyData->factions);
}

void BountyDispatchPopup::SetButton() { SetShown(m_autoSelectButton, m_isUnlockVip); }

// In a team quest one faction place belongs to the support hero: five factions leave four own
// slots, while a solo quest uses all five. The test for zero keeps the unsigned subtraction from
// wrapping round.
size_t BountyDispatchPopup::OwnSlotCount() const {
  const size_t slots = m_bountyData->factions.size();
  return IsTeam() && slots > 0 ? slots - 1 : slots;
}

void BountyDispatchPopup::UpdatePopup() {
  if (!m_bountyData) return;
  // The order matters at the end: UpdateButton counts the heroes held by the slots, so both slot
  // updates have to run before it.
  UpdateDispatchHeros();
  UpdateMercenarySlot();
  UpdateDispatchRequireCount();
  UpdateFactionPropertyIcon();
  UpdateButton();
}

void BountyDispatchPopup::UpdateDispatchHeros() {
  auto action = [self = engine::Ref<BountyDispatchPopup>(this)](Shared<SBountyHero> hero) {
    if (BountyDispatchPopup* p = self.get()) p->HandleOnUnSelectDispatchHero(std::move(hero));
  };
  for (const auto& slot : m_dispatchSlots) SetShown(slot, false);
  // Capped at the slots the template has. Each shown slot is first made an empty place with its
  // action, then the picks are laid in from the left in the order they were chosen; a slot's place
  // says nothing about the faction its hero fills.
  const size_t shown = std::min(OwnSlotCount(), m_dispatchSlots.size());
  for (size_t i = 0; i < shown; ++i) {
    HeroSlotBounty* slot = m_dispatchSlots[i].get();
    if (!slot) continue;
    slot->object().set_active(true);
    slot->Clear();
    slot->SetActiveObject(false, action);
  }
  const auto& picks = Bounty().GetSelectDispatchHeros();
  for (size_t i = 0; i < picks.size() && i < shown; ++i) {
    if (HeroSlotBounty* slot = m_dispatchSlots[i].get()) slot->InitBounty(picks[i], action);
  }
}

void BountyDispatchPopup::UpdateMercenarySlot() {
  HeroSlotBounty* slot = m_mercenarySlot.get();
  if (!slot || !m_mercenarySlotParent.get()) return;
  // Cleared before the kind is tested, so a support hero from an earlier quest is not counted by
  // UpdateButton while the group is hidden.
  slot->Clear();
  if (!IsTeam()) {
    SetShown(m_mercenarySlotParent, false);
    return;
  }
  SetShown(m_mercenarySlotParent, true);
  auto action = [self = engine::Ref<BountyDispatchPopup>(this)](Shared<SBountyHero> hero) {
    if (BountyDispatchPopup* p = self.get()) p->HandleOnUnSelectDispatchMercenary(std::move(hero));
  };
  if (Shared<ZKShare::Define::SBountyHeroExtend> support = Bounty().GetSelectMercenaryHero()) {
    slot->InitBounty(support, action);
    slot->SetPlayerName(support->nickname);
  } else {
    slot->SetActiveObject(false, action);
    slot->SetPlayerName("");
  }
}

void BountyDispatchPopup::UpdateDispatchRequireCount() {
  // With two heroes of the needed grade where three are asked for, the label reads "2/3" and the
  // tick is hidden; the third hero shows it. More than needed also counts as reached.
  const int32_t count = Bounty().GetRequireGradeCount(
      DefineBounty::FindBountyGrade(m_bountyData->bountyStar), m_bountyType);
  if (LocalizeString* label = m_dispatchRequireCountText.get())
    label->SetCustomText(std::to_string(count) + "/" + std::to_string(m_bountyData->needUnitCount));
  SetShown(m_dispatchNeedCountCheckIcon, count >= m_bountyData->needUnitCount);
}

// The ticks fall on the first icons of each faction, one per picked hero of that faction.
void BountyDispatchPopup::UpdateFactionPropertyIcon() {
  for (const auto& icon : m_heroPropertySlots) SetShown(icon, false);
  // A copy, used up as the ticks are given out. With factions 1, 1, 3 and one picked hero of
  // faction 1, the first icon takes that hero's tick, the count falls to 0, and the other two stay
  // unticked.
  std::map<int32_t, int32_t> counts = Bounty().GetSelectFactionDatas(m_bountyType);
  const std::vector<int32_t>& factions = m_bountyData->factions;
  for (size_t i = 0; i < factions.size() && i < m_heroPropertySlots.size(); ++i) {
    HeroPropertySlotBounty* icon = m_heroPropertySlots[i].get();
    if (!icon) continue;
    icon->object().set_active(true);
    icon->InitProperty(factions[i]);
    icon->SetCheckIcon(false);
    auto count = counts.find(factions[i]);
    if (count != counts.end() && count->second > 0) {
      --count->second;
      icon->SetCheckIcon(true);
    }
  }
}

void BountyDispatchPopup::UpdateButton() {
  engine::ui::Button* confirm = m_confirmButton.get();
  if (!confirm) return;
  const size_t slots = m_bountyData->factions.size();
  // Counts the places still empty: five factions with three own heroes and a support hero leave 1,
  // so confirm stays disabled. In a team quest the loop can also reach the slot after the last own
  // one; InitPopup cleared it and UpdateDispatchHeros does not fill it, so it takes nothing off.
  int64_t left = static_cast<int64_t>(slots);
  for (size_t i = 0; i < slots && i < m_dispatchSlots.size(); ++i) {
    const HeroSlotBounty* slot = m_dispatchSlots[i].get();
    if (slot && slot->m_bountyHero) --left;
  }
  const HeroSlotBounty* support = m_mercenarySlot.get();
  if (IsTeam() && support && support->m_bountyHero) --left;
  if (left > 0) {
    confirm->interactable = false;
    return;
  }
  const int32_t count = Bounty().GetRequireGradeCount(
      DefineBounty::FindBountyGrade(m_bountyData->bountyStar), m_bountyType);
  // Only a full team is tested for grade. The message therefore appears when every place is filled
  // but too few heroes reach the grade, not while the player is still choosing.
  confirm->interactable = count >= m_bountyData->needUnitCount;
  if (!confirm->interactable) BountyScreens::Toast(kNotMatchedKey);
}

void BountyDispatchPopup::OpenPicker(BountyType kind) {
  BountyDispatchWindow* picker = m_bountyDispatchWindow.get();
  if (!picker) return;
  // The window is activated before InitWindow binds its handlers, since on_disable is what removes
  // them.
  picker->object().set_active(true);
  picker->InitWindow(m_bountyData, kind);
}

// A filled slot hands over its hero, which is removed from the selection; an empty slot hands over
// null, which opens the picker for the given kind.
void BountyDispatchPopup::UnSelectOrOpenPicker(const Shared<SBountyHero>& sHero, BountyType kind) {
  if (sHero)
    Bounty().RemoveSelectDispatchHero(sHero, kind);
  else
    OpenPicker(kind);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void BountyDispatchPopup::HandleOnUnSelectDispatchHero(Shared<SBountyHero> sHero) {
  UnSelectOrOpenPicker(sHero, BountyType::SOLO);
}

void BountyDispatchPopup::HandleOnUnSelectDispatchMercenary(Shared<SBountyHero> sHero) {
  UnSelectOrOpenPicker(sHero, BountyType::TEAM);
}

void BountyDispatchPopup::OnClickAutoSelect() {
  if (!m_bountyData) return;
  // An enabled confirm button means the team is already full and meets the grade, so the player's
  // own choice is left alone.
  if (engine::ui::Button* confirm = m_confirmButton.get(); confirm && confirm->interactable) return;
  Bounty().AutoSelectBountyQuest(*m_bountyData, m_bountyType);
  // Raised here so that the popup, and the picker if it is open, redraw with the heroes just
  // chosen.
  BountyManager::OnRefreshBounty.raise();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Select);
}

void BountyDispatchPopup::OnClickConfirm() {
  if (!m_bountyData) return;
  BountyManager& bounty = Bounty();
  // Whether the team is complete is not tested again here; UpdateButton keeps the button disabled
  // until it is. The texts are built from the manager's selection, the same one the slots are
  // drawn from.
  const std::string heroes =
      DispatchHeroText(bounty.GetSelectDispatchHeros(), bounty.GetSelectMercenaryHero(), IsTeam());
  bounty.Send_Dispatch(std::to_string(m_bountyData->id), heroes,
                       [self = engine::Ref<BountyDispatchPopup>(this)] {
                         // The answer can come after the popup is gone, so it is reached through a
                         // Ref and closed only if it still exists.
                         if (BountyDispatchPopup* p = self.get()) p->OnExit();
                         PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
                       });
}

// The row templates are registered along with the popup because its picker asks for them by name;
// this has to run before the popup is first opened.
void BountyDispatchPopup::Register() {
  engine::TemplateRegistry::add(kOwnHeroRow, BuildOwnHeroRow);
  engine::TemplateRegistry::add(kSupportHeroRow, BuildSupportHeroRow);
  engine::TemplateRegistry::add("UI/Popup/BountyDispatchPopup", BuildDispatchPopup);
  GuiManager::RegisterWindow<BountyDispatchPopup>();
}
