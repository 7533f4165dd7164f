/*
 * Fills every idle quest it can with heroes, lists the result for the player to tick, and sends
 * the ticked quests in one dispatch. Opening the popup has the bounty manager pick heroes quest by
 * quest, marking each pick busy so that no later quest takes it too. Rows show one quest each and
 * report ticks through a shared signal, which edits the list to be sent. Those busy marks are the
 * state to watch: unticked quests give theirs back on dispatch, a failed dispatch frees the sent
 * ones, and closing without dispatch frees them all.
 */
#include "screens/bounty/BountyAutoDispatchPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/bounty/BountyScreenAccess.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

using BountyScreens::Bounty;
using BountyScreens::SetShown;
using BountyType = DefineBounty::BOUNTY_TYPE;

// Register adds the row's builder under this name and the popup's scroll list asks for its rows by
// it, so both have to use the same constant.
constexpr const char* kAutoQuestRow = "UI/Slot/BountyAutoQuestEntity";
// Hero slots and faction icons a row holds: six own heroes and a team quest's support hero.
constexpr int32_t kRowSlotCount = 7;
constexpr float kSlotSize = 90.0f;

// A row 900 x 260: title and stars at the top left, the grade with its count and the reward at
// the right, the hero slots with a faction icon under each, the tick at the right edge.
void BuildAutoQuestEntity(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 260};
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<BountyAutoQuestEntity>();
  row->m_questName = Label(root, "Title", {-200, 100}, {460, 50});
  for (int32_t i = 0; i < DefineBounty::BOUNTY_MAX_STAR; ++i) {
    const std::string name = "Star" + std::to_string(i);
    engine::SceneObject* star = Child(root, name.c_str(), {-400.0f + 40.0f * i, 60}, {36, 36});
    star->add_component<engine::ui::Image>();
    row->m_stars.emplace_back(star->add_component<AtlasImage>());
  }
  engine::SceneObject* grade = Child(root, "Grade", {120, 100}, {100, 50});
  grade->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_questGradeImage = grade->add_component<AtlasImage>();
  row->m_questNeedRequireCount = Label(root, "RequireCount", {220, 100}, {120, 50});
  engine::SceneObject* reward = Child(root, "Reward", {300, 40}, {100, 100});
  row->m_itemTableRewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*reward);
  // Slots stand 100 apart and are 90 wide, leaving 10 between them; the last, slot 6, is at -400 +
  // 600 = 200. The faction icons use the same x, so each stays under its slot.
  for (int32_t i = 0; i < kRowSlotCount; ++i) {
    const std::string slotName = "Slot" + std::to_string(i);
    engine::SceneObject* o =
        Child(root, slotName.c_str(), {-400.0f + 100.0f * i, -30}, {kSlotSize, kSlotSize});
    row->m_heroSlots.emplace_back(BountyScreens::BuildBountyHeroSlot(*o, kSlotSize, false));
    row->m_heroPropertySlots.emplace_back(BountyScreens::BuildFactionIcon(
        root, "Faction" + std::to_string(i), {-400.0f + 100.0f * i, -100}, 40));
  }
  engine::SceneObject* check = Child(root, "Check", {400, -60}, {70, 70});
  check->add_component<engine::ui::Image>();
  check->add_component<engine::ui::Button>()->on_click.add(row,
                                                           &BountyAutoQuestEntity::OnClickCheck);
  engine::SceneObject* tick = Child(*check, "Tick", {0, 0}, {56, 56});
  // The tick lies over the button and takes no raycasts, leaving the check's own image to receive
  // the click.
  tick->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_checkIcon = tick;
}

// The popup 1000 x 1400: the list of filled quests with its empty text, the dispatch and close
// buttons.
void BuildAutoDispatchPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<BountyAutoDispatchPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  PopupTemplates::Label(*frame, "Title", {0, 620}, {700, 60})
      ->SetLocaleKey("ui_localize_bounty_autodispatch");
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_BountyAutoQuestEntity>(
      *frame, "List", {0, 0}, {920, 1100}, kAutoQuestRow, 1);
  popup->m_emptyText = PopupTemplates::Label(*frame, "Empty", {0, 0}, {800, 80});
  popup->m_emptyText->SetLocaleKey("ui_localize_bounty_autoempty");
  // Filled by each ButtonWithLabel call in turn, so the dispatch button's key must be set before
  // the close button's call overwrites the pointer.
  LocalizeString* label = nullptr;
  engine::ui::Button* dispatch =
      PopupTemplates::ButtonWithLabel(*frame, "Dispatch", {0, -640}, &label);
  label->SetLocaleKey("ui_localize_bounty_dispatch");
  dispatch->on_click.add(popup, &BountyAutoDispatchPopup::OnClickDispatch);
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 660}, &label);
  close->on_click.add(popup, &BountyAutoDispatchPopup::OnClickExit);
}

// One hero as the dispatch request spells it: the player's own hero 123 is "123", while hero 123
// of player 55 is "55.123".
std::string HeroText(const ZKShare::Define::SBountyHero& hero) {
  const int64_t owner = BountyManager::FindBountyPlayerId(hero);
  const std::string id = std::to_string(hero.heroid);
  return owner == AccountManager::Instance()->PlayerID() ? id : std::to_string(owner) + "." + id;
}

}  // namespace

// ---- BountyAutoQuestEntity ----

std::string BountyAutoQuestEntity::RequireCountText(int32_t count, int32_t need) {
  // 2 of 3 gives a plain "2/3"; 3 of 3 puts the count in a colour tag to show that the need is
  // met.
  return engine::format(count < need ? "{0}/{1}" : "<color=#84c605>{0}</color>/{1}", count, need);
}

void BountyAutoQuestEntity::InitEntity(Shared<BountyData> bountyData, BountyType bountyType,
                                       std::vector<Shared<SBountyHero>> selectHeros) {
  m_bountyData = std::move(bountyData);
  m_bountyType = bountyType;
  m_selectHeros = std::move(selectHeros);
  // Without a quest the row stops here and keeps what it showed before; the setters below read
  // m_bountyData without a check.
  if (!m_bountyData) return;
  m_isCheck = IsFilled();
  BountyScreens::SetStars(m_stars, m_bountyData->bountyStar);
  SetHeroSlot();
  SetHeroPropertySlot();
  SetRewardSlot();
  SetQuestName();
  SetQuestGrade();
  SetRequireCount();
  UpdateCheckIcon();
}

// Sets the tick without raising OnChangeCheck, unlike a click. Binding a row while scrolling
// therefore leaves the popup's list of ticked quests alone.
void BountyAutoQuestEntity::SetCheck(bool check) {
  m_isCheck = check;
  UpdateCheckIcon();
}

void BountyAutoQuestEntity::SetHeroSlot() {
  // A row can be bound to one quest after another, so slots left from a longer quest are hidden
  // first. With 5 factions, 7 slots and 3 heroes, slots 0 to 2 show heroes, 3 and 4 stand empty,
  // and 5 and 6 stay hidden.
  for (const auto& slot : m_heroSlots) SetShown(slot, false);
  const size_t shown = std::min(m_bountyData->factions.size(), m_heroSlots.size());
  for (size_t i = 0; i < shown; ++i) {
    HeroSlotBounty* slot = m_heroSlots[i].get();
    if (!slot) continue;
    slot->object().set_active(true);
    if (i < m_selectHeros.size()) {
      slot->InitBounty(m_selectHeros[i], nullptr);
    } else {
      slot->Clear();
      slot->SetActiveObject(false, nullptr);
    }
  }
}

void BountyAutoQuestEntity::SetHeroPropertySlot() {
  BountyScreens::ShowFactions(m_heroPropertySlots, m_bountyData->factions);
}

void BountyAutoQuestEntity::SetRewardSlot() {
  ItemTableRewardSlot* slot = m_itemTableRewardSlot.get();
  if (!slot) return;
  const std::optional<Rewards> reward =
      BountyManager::GetReward(m_bountyData->bountyIndex, m_bountyType);
  // A quest without a reward entry hides the slot, so the reward of the quest shown before does
  // not remain.
  slot->object().set_active(reward.has_value());
  if (reward) slot->InitializeBox(*reward);
}

void BountyAutoQuestEntity::SetQuestName() {
  if (LocalizeString* name = m_questName.get()) {
    name->SetCustomText(
        DefineBounty::GetBountyTitle(m_bountyData->bountyStar, m_bountyData->localizeType));
    name->SetColor(DefineBounty::FindBountyColor(m_bountyData->bountyStar));
  }
}

void BountyAutoQuestEntity::SetQuestGrade() {
  Utils::SetGradeTextImageSprite(m_questGradeImage.get(),
                                 DefineBounty::FindBountyGrade(m_bountyData->bountyStar));
}

void BountyAutoQuestEntity::SetRequireCount() {
  const int32_t grade = DefineBounty::FindBountyGrade(m_bountyData->bountyStar);
  // Counts the chosen heroes whose grade is at least the one the quest's stars call for; a support
  // hero in the list counts like the player's own.
  const auto count = static_cast<int32_t>(
      std::ranges::count_if(m_selectHeros, [&](const auto& h) { return h && h->grade >= grade; }));
  if (LocalizeString* label = m_questNeedRequireCount.get())
    label->SetCustomText(RequireCountText(count, m_bountyData->needUnitCount));
}

void BountyAutoQuestEntity::UpdateCheckIcon() { SetShown(m_checkIcon, m_isCheck); }

void BountyAutoQuestEntity::OnClickCheck() {
  // A quest that is not filled cannot be ticked by hand either, so it never enters the dispatch
  // through a click.
  if (!IsFilled()) return;
  m_isCheck = !m_isCheck;
  UpdateCheckIcon();
  OnChangeCheck.raise(m_bountyData, m_isCheck);
}

// ---- BountyAutoDispatchPopup ----

void BountyAutoDispatchPopup::InitPopup(BountyType bountyType) {
  // The row callback has to be in place before SetScrollContent fills the list, and SetBountyData
  // has to run before that because the list's length comes from it.
  BindEvent();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_bountyType = bountyType;
  SetBountyData();
  SetScrollContent();
}

void BountyAutoDispatchPopup::BindEvent() {
  // Removing first keeps the subscription single when the popup is initialized again; a doubled
  // one would handle each tick twice.
  RemoveEvent();
  BountyAutoQuestEntity::OnChangeCheck.add(this,
                                           &BountyAutoDispatchPopup::HandleOnChagneAutoSelect);
  if (ScrollContent_BountyAutoQuestEntity* list = m_scrollContent.get()) {
    // The list keeps this callback, so it holds a Ref and checks it on each call instead of
    // relying on a raw pointer to the popup.
    list->eventItemUpdate = [self = engine::Ref<BountyAutoDispatchPopup>(this)](
                                int32_t index, BountyAutoQuestEntity* row) {
      if (BountyAutoDispatchPopup* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
}

void BountyAutoDispatchPopup::RemoveEvent() {
  BountyAutoQuestEntity::OnChangeCheck.remove(this,
                                              &BountyAutoDispatchPopup::HandleOnChagneAutoSelect);
  if (ScrollContent_BountyAutoQuestEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
}

// Only forgets the lists. The manager's busy marks stay as they are, so heroes that should become
// free must go through ReleaseHeroes before this.
void BountyAutoDispatchPopup::ClearData() {
  m_showBountyList.clear();
  m_autoBountyList.clear();
  m_bountySelectHeroData.clear();
}

BountyAutoDispatchPopup::Filled BountyAutoDispatchPopup::FillQuests(BountyType bountyType) {
  Filled filled;
  BountyManager& bounty = Bounty();
  const bool team = bountyType == BountyType::TEAM;
  // The manager's own list: the board shows this order at its next redraw.
  BountyManager::DataList& quests =
      team ? bounty.m_raidBountyDataList : bounty.m_soloBountyDataList;
  // The best quests choose their heroes first. Equal stars keep their order and an empty entry
  // counts as 0: stars 3, 5, none, 5 become 5, 5, 3, none.
  std::ranges::stable_sort(quests, [](const auto& a, const auto& b) {
    return (a ? a->bountyStar : 0) > (b ? b->bountyStar : 0);
  });
  const int64_t own = AccountManager::Instance()->PlayerID();
  for (const Shared<BountyData>& quest : quests) {
    // The manager holds a single selection, so the picks for the previous quest are dropped before
    // the next one is filled.
    bounty.ClearSelectDispatchHero();
    if (!quest || quest->isPlayingBounty) continue;
    // A quest the manager cannot fill is left out of the popup altogether and reserves nobody.
    if (!bounty.AutoSelectBountyQuest(*quest, bountyType)) continue;
    filled.quests.push_back(quest);
    std::vector<Shared<SBountyHero>>& heroes = filled.heroes[quest];
    for (const auto& hero : bounty.GetSelectDispatchHeros()) {
      if (!hero) continue;
      heroes.push_back(hero);
      // Marked busy straight away, inside the loop, so that the selection for the following quests
      // passes this hero over.
      bounty.AddBusyHero(own, hero->heroid);
    }
    if (!team) continue;
    // The support hero is reserved under its owner's id, not the player's, and goes last in the
    // list, after the player's own heroes.
    if (Shared<ZKShare::Define::SBountyHeroExtend> support = bounty.GetSelectMercenaryHero()) {
      bounty.AddBusyHero(support->playerid, support->heroid);
      heroes.push_back(support);
    }
  }
  return filled;
}

void BountyAutoDispatchPopup::SetBountyData() {
  ClearData();
  Filled filled = FillQuests(m_bountyType);
  // Copied before the move in the next line, so both lists start out equal: every listed quest
  // begins ticked.
  m_showBountyList = filled.quests;
  m_autoBountyList = std::move(filled.quests);
  m_bountySelectHeroData = std::move(filled.heroes);
}

void BountyAutoDispatchPopup::SetScrollContent() {
  const auto count = static_cast<int32_t>(m_showBountyList.size());
  if (ScrollContent_BountyAutoQuestEntity* list = m_scrollContent.get()) {
    list->Reset();
    list->TryListUpdate(count);
  }
  SetShown(m_emptyText, count == 0);
}

bool BountyAutoDispatchPopup::IsTicked(const Shared<BountyData>& quest) const {
  return std::ranges::find(m_autoBountyList, quest) != m_autoBountyList.end();
}

void BountyAutoDispatchPopup::HandleScrollContent(int32_t index, BountyAutoQuestEntity* row) {
  // The index comes from the scroll list, so one outside the current quests is ignored and the row
  // left untouched.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_showBountyList.size()) return;
  const Shared<BountyData>& quest = m_showBountyList[static_cast<size_t>(index)];
  const auto heroes = m_bountySelectHeroData.find(quest);
  row->InitEntity(
      quest, m_bountyType,
      heroes != m_bountySelectHeroData.end() ? heroes->second : std::vector<Shared<SBountyHero>>{});
  // A row bound again shows what the player chose, not the fresh tick of a filled quest.
  row->SetCheck(row->m_isCheck && IsTicked(quest));
}

void BountyAutoDispatchPopup::HandleOnChagneAutoSelect(Shared<BountyData> bountyData, bool enable) {
  // Erased in both cases, so a quest is held at most once. Ticking again appends it: from A, B, C,
  // unticking and reticking A gives B, C, A. The order does not matter, as both request texts are
  // built from this same list.
  std::erase(m_autoBountyList, bountyData);
  if (enable) m_autoBountyList.push_back(std::move(bountyData));
}

std::string BountyAutoDispatchPopup::DispatchIdText(const std::vector<Shared<BountyData>>& quests) {
  std::string text;
  for (const auto& quest : quests)
    if (quest) text += std::to_string(quest->id) + ";";
  return text;
}

std::string BountyAutoDispatchPopup::DispatchHeroText(
    const std::vector<Shared<BountyData>>& quests) const {
  std::string text;
  for (size_t q = 0; q < quests.size(); ++q) {
    // Written for each quest after the first, even when it has no heroes, so that the groups keep
    // the positions of the ids. Heroes 101 and 102 for one quest, then 103 and player 9's hero 77
    // for the next, give "101;102,103;9.77".
    if (q > 0) text += ',';
    const auto heroes = m_bountySelectHeroData.find(quests[q]);
    if (heroes == m_bountySelectHeroData.end()) continue;
    std::string group;
    for (const auto& hero : heroes->second) {
      if (!hero) continue;
      if (!group.empty()) group += ';';
      group += HeroText(*hero);
    }
    text += group;
  }
  return text;
}

// Undoes the busy marks set in FillQuests for the given quests only. A quest missing from the map
// is skipped, so a call after ClearData frees nothing.
void BountyAutoDispatchPopup::ReleaseHeroes(const HeroMap& heroes,
                                            const std::vector<Shared<BountyData>>& quests) {
  BountyManager& bounty = Bounty();
  for (const auto& quest : quests) {
    const auto found = heroes.find(quest);
    if (found == heroes.end()) continue;
    for (const auto& hero : found->second)
      if (hero) bounty.RemoveBusyHero(*hero);
  }
}

void BountyAutoDispatchPopup::OnClickDispatch() {
  std::vector<Shared<BountyData>> unticked;
  for (const auto& quest : m_showBountyList)
    if (!IsTicked(quest)) unticked.push_back(quest);
  // Heroes of quests the player left out are freed before sending; once ClearData has run, OnExit
  // could no longer find them.
  ReleaseHeroes(m_bountySelectHeroData, unticked);
  // A failed dispatch sends nothing under way: its heroes are freed again (the popup is closed by
  // then, so the failure keeps its own copy of them).
  std::vector<Shared<SBountyHero>> sent;
  for (const auto& quest : m_autoBountyList) {
    const auto heroes = m_bountySelectHeroData.find(quest);
    if (heroes != m_bountySelectHeroData.end())
      sent.insert(sent.end(), heroes->second.begin(), heroes->second.end());
  }
  // Both texts are built here, while the lists are still filled. On success nothing is freed, as
  // the heroes are now away on their quests.
  Bounty().Send_Dispatch(
      DispatchIdText(m_autoBountyList), DispatchHeroText(m_autoBountyList), [] {},
      [sent = std::move(sent)] {
        for (const auto& hero : sent)
          if (hero) Bounty().RemoveBusyHero(*hero);
      });
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The ticked quests' heroes stay reserved for the reply: nothing is left to free on closing.
  ClearData();
  OnExit();
}

void BountyAutoDispatchPopup::OnClickExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  OnExit();
}

void BountyAutoDispatchPopup::OnExit() {
  // Goes through all listed quests, ticked or not, so leaving without a dispatch gives back each
  // hero reserved on opening. After a dispatch the lists are already empty and this does nothing.
  ReleaseHeroes(m_bountySelectHeroData, m_showBountyList);
  GuiBase::OnExit();
  RemoveEvent();
  ClearData();
}

// Has to run before the popup is first opened, since the window and its rows are built from the
// templates added here.
void BountyAutoDispatchPopup::Register() {
  engine::TemplateRegistry::add(kAutoQuestRow, BuildAutoQuestEntity);
  engine::TemplateRegistry::add("UI/Popup/BountyAutoDispatchPopup", BuildAutoDispatchPopup);
  GuiManager::RegisterWindow<BountyAutoDispatchPopup>();
}
