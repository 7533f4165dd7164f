// The world arena screen's templates built in code: the home screen with its header, top bar,
// tabs and three tab contents, their rows, and the new-record popup; and the registration of the
// windows and of the hooks the arena manager and the troop editor reach them through.

#include <string>

#include "battle/presentation/ButtonSound.h"
#include "engine/assets/templates.h"
#include "screens/arena/ArenaTrainningPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
using PopupTemplates::Child;
using PopupTemplates::Label;

// Each row key is used in two places: a tab builder hands it to its ScrollList, and Register
// stores the row's builder under it. Both go through the constant, so a renamed key can't leave a
// list asking for a row that isn't registered.
constexpr const char* kWorldArenaFightRow = "UI/Slot/WorldArenaFightEntity";
constexpr const char* kWorldArenaRankRow = "UI/Slot/WorldArenaRankEntity";
constexpr const char* kWorldArenaRewardRow = "UI/Slot/WorldArenaRewardEntity";
// These counts belong with the start offsets and steps in the loops below. Five heroes 100 apart
// run from -200 to 200, three reward slots 70 apart from -70 to 70, and four record rewards 200
// apart from -300 to 300. With another count the start offset has to change too, or the group is
// no longer centred.
constexpr int32_t kWorldArenaDeckSlots = 5;
constexpr int32_t kWorldArenaRewardSlots = 3;
constexpr int32_t kWorldArenaNewRecordSlots = 4;

// The picture gives up touches, so an icon laid over a row or a button doesn't catch the tap meant
// for what lies beneath. The scene object is still reachable through object() on the result.
AtlasImage* WorldArenaImage(SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                            engine::ui::Vec2 size) {
  SceneObject* o = Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

// A hidden picture that marks a state.
SceneObject* WorldArenaMark(SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                            engine::ui::Vec2 size) {
  // Callers get the scene object and not the AtlasImage, because showing or hiding the mark is
  // done by switching the object.
  SceneObject* o = &WorldArenaImage(parent, name, pos, size)->object();
  o->set_active(false);
  return o;
}

// W is deduced from the target and from the method pointer, and both must give the same class. A
// method that the window only inherits has the base class in its pointer type, so passing it here
// wouldn't compile without a cast.
template <class W>
engine::ui::Button* WorldArenaButton(SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                                     W* target, void (W::*onClick)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  button->on_click.add(target, onClick);
  return button;
}

// The parts both player rows share: the icon, the texts and the five covered hero slots.
void BuildWorldArenaPlayerRow(SceneObject& root, WorldArenaPlayerRow& row) {
  // The root's own picture keeps its touch setting, unlike those made by WorldArenaImage, so the
  // row has a surface for the button that the fight row adds.
  engine::ui::rect_of(root).size_delta = {900, 200};
  root.add_component<engine::ui::Image>();
  row.m_profileSlot = PlayerProfileSlot::Build(root, "Player", {-380, 20}, 120);
  row.m_playerName = Label(root, "Name", {-180, 60}, {300, 50});
  row.m_playerScore = Label(root, "Score", {80, 60}, {200, 50});
  row.m_totalAttack = Label(root, "Power", {300, 60}, {200, 50});
  for (int32_t i = 0; i < kWorldArenaDeckSlots; ++i) {
    const std::string name = "Hero" + std::to_string(i);
    // Below the row's centre, which a tap on the row reaches.
    SceneObject* o =
        Child(root, name.c_str(), {-200.0f + 100.0f * static_cast<float>(i), -55}, {80, 80});
    // The 80 here repeats the child's size and the size of the cover below. All three have to
    // change together for the cover to fit the slot.
    auto* slot = HeroSlotTemplates::Build<HeroWorldArenaSlot>(*o, 80.0f);
    AtlasImage* blind = WorldArenaImage(*o, "Blind", {0, 0}, {80, 80});
    blind->object().set_active(false);
    slot->m_blind = blind;
    row.m_liDefenseHeroes.emplace_back(slot);
  }
}

void BuildWorldArenaFightRow(SceneObject& root) {
  // The component has to exist before the shared part is built, because BuildWorldArenaPlayerRow
  // writes straight into its fields.
  auto* row = root.add_component<WorldArenaFightEntity>();
  BuildWorldArenaPlayerRow(root, *row);
  root.add_component<engine::ui::Button>()->on_click.add(row, &WorldArenaFightEntity::OnClick);
  SceneObject* win = WorldArenaMark(root, "ResultWin", {380, 0}, {120, 120});
  row->m_ResultWin = win;
}

// A ranker row, also the player's own row under the list.
WorldArenaRankEntity* BuildWorldArenaRankRowOn(SceneObject& root) {
  auto* row = root.add_component<WorldArenaRankEntity>();
  BuildWorldArenaPlayerRow(root, *row);
  // The rank text and the medal share the spot at {380, 20}. The medal starts hidden, so a fresh
  // row shows the text alone.
  row->m_rankText = Label(root, "Rank", {380, 20}, {120, 60});
  AtlasImage* medal = WorldArenaImage(root, "RankIcon", {380, 20}, {80, 80});
  medal->object().set_active(false);
  row->m_RankIcon = medal;
  return row;
}

// Drops the returned row, which gives this the same shape as the other registered builders. The
// rank tab calls BuildWorldArenaRankRowOn directly because it keeps the pointer.
void BuildWorldArenaRankRow(SceneObject& root) { BuildWorldArenaRankRowOn(root); }

void BuildWorldArenaRewardRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 220};
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<WorldArenaRewardEntity>();
  row->m_tierIcon = WorldArenaImage(root, "TierIcon", {-380, 20}, {120, 120});
  // The mark covers the full 900 by 220 of the row and takes no touch, so it doesn't get in the
  // way of dragging the list.
  SceneObject* select = WorldArenaMark(root, "Select", {0, 0}, {900, 220});
  row->m_select = select;
  row->m_tierName = Label(root, "TierName", {-380, -70}, {160, 40});
  row->m_tier = Label(root, "Condition", {-100, 80}, {400, 40});
  // Each entry pairs a group's name with a pointer to the member list it fills, so one loop serves
  // all three lists. The order of the entries is also the order from left to right.
  const struct {
    const char* name;
    std::vector<engine::Ref<WorldArenaRewardSlot>> WorldArenaRewardEntity::*slots;
  } groups[] = {{"Season", &WorldArenaRewardEntity::m_seasonRewards},
                {"Daily", &WorldArenaRewardEntity::m_dailyRewards},
                {"Raise", &WorldArenaRewardEntity::m_tierRewards}};
  // The group centres come out at -150, 80 and 310. The last one is 220 wide and ends at 420,
  // inside the row's right edge at 450.
  for (size_t g = 0; g < std::size(groups); ++g) {
    SceneObject* group =
        Child(root, groups[g].name, {-150.0f + 230.0f * static_cast<float>(g), -30}, {220, 80});
    // Slots stand at -70, 0 and 70. At 64 wide they reach from -102 to 102, which leaves 8 on
    // either side of the 220 wide group.
    for (int32_t k = 0; k < kWorldArenaRewardSlots; ++k) {
      const std::string name = "Slot" + std::to_string(k);
      SceneObject* o =
          Child(*group, name.c_str(), {-70.0f + 70.0f * static_cast<float>(k), 0}, {64, 64});
      auto* slot = o->add_component<WorldArenaRewardSlot>();
      slot->m_itemSlot = WorldArenaImage(*o, "Icon", {0, 0}, {60, 60});
      slot->m_amount = Label(*o, "Amount", {0, -30}, {64, 24});
      (row->*groups[g].slots).emplace_back(slot);
    }
  }
}

// This tab's content stays active, while the ranking and reward builders end by hiding theirs. A
// newly built popup therefore shows the fight tab.
WorldArenaFightParent* BuildWorldArenaFightTab(SceneObject& frame) {
  SceneObject* o = Child(frame, "Fight", {0, -200}, {960, 1000});
  auto* fight = o->add_component<WorldArenaFightParent>();
  fight->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_WorldArenaFightEntity>(
      *o, "Targets", {0, 60}, {940, 860}, kWorldArenaFightRow, 1);
  // The panel has the same centre as the target list and would lie over it, so it starts hidden.
  // Its text is a child, and switching the panel switches both.
  SceneObject* panel = Child(*o, "Break", {0, 60}, {800, 300});
  fight->m_daliyTimeText = Label(*panel, "Text", {0, 0}, {800, 200});
  panel->set_active(false);
  fight->m_daliyParent = panel;
  LocalizeString* label = nullptr;
  engine::ui::Button* refresh = PopupTemplates::ButtonWithLabel(*o, "Refresh", {300, -450}, &label);
  // The click goes to the WorldArenaRefreshButton on the button's own object and not to the tab or
  // the popup. That is why this component is also given the picture, the label and the outline.
  auto* button = refresh->object().add_component<WorldArenaRefreshButton>();
  refresh->on_click.add(button, &WorldArenaRefreshButton::OnClick_ResetButton);
  button->m_buttonImage = refresh->object().add_component<AtlasImage>();
  button->m_buttonString = label;
  button->m_buttonOutline = label->object().add_component<engine::ui::Outline>();
  fight->m_refreshButton = button;
  return fight;
}

WorldArenaRankParent* BuildWorldArenaRankTab(SceneObject& frame) {
  SceneObject* o = Child(frame, "Ranking", {0, -200}, {960, 1000});
  auto* rank = o->add_component<WorldArenaRankParent>();
  rank->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_WorldArenaRankEntity>(
      *o, "Rankers", {0, 100}, {940, 780}, kWorldArenaRankRow, 1);
  // The player's own row is built in place with the builder of the list's rows, so both look
  // alike. The list ends at 100 - 390 = -290 and this row begins at -400 + 100 = -300, which
  // leaves a gap of 10.
  rank->m_myRank = BuildWorldArenaRankRowOn(*Child(*o, "MyRank", {0, -400}, {900, 200}));
  rank->m_noMemberText = Label(*o, "NoMember", {0, 100}, {600, 60});
  // The text never depends on data, so its key is set once here and the label only has to be
  // switched on when it is needed.
  rank->m_noMemberText->SetLocaleKey("ui_localize_no_ranking_member");
  rank->m_noMemberText->object().set_active(false);
  o->set_active(false);
  return rank;
}

WorldArenaRewardParent* BuildWorldArenaRewardTab(SceneObject& frame) {
  SceneObject* o = Child(frame, "Reward", {0, -200}, {960, 1000});
  auto* reward = o->add_component<WorldArenaRewardParent>();
  // The box reaches down to 400 - 90 = 310 and the tier list up to -100 + 390 = 290, so making
  // either taller by more than 20 makes them overlap.
  SceneObject* box = Child(*o, "Best", {0, 400}, {900, 180});
  auto* best = box->add_component<WorldArenaBestRewardParent>();
  best->m_tierRewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*box, "Slot");
  best->m_tierRewardText = Label(*box, "Text", {100, 0}, {600, 80});
  SceneObject* clear = WorldArenaMark(*box, "TierClear", {-300, 0}, {120, 120});
  best->m_tierRewardClearIcon = clear;
  SceneObject* rankClear = WorldArenaMark(*box, "RankClear", {380, 0}, {80, 80});
  best->m_rankRewardClearIcon = rankClear;
  reward->m_bestReward = best;
  reward->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_WorldArenaRewardEntity>(
      *o, "Tiers", {0, -100}, {940, 780}, kWorldArenaRewardRow, 1);
  o->set_active(false);
  return reward;
}

void BuildWorldArenaPopup(SceneObject& root) {
  // The component is added first because DimmedFrame and the button bindings below need a pointer
  // to it.
  auto* popup = root.add_component<WorldArenaPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1800});
  // The currency bar hangs on the root and not on the frame. The frame's upper edge is at 900, and
  // the bar lies above it, from 940 to 1020.
  SceneObject* top = Child(root, "Currency", {0, 980}, {900, 80});
  popup->m_currencyTopWindow = top->add_component<CurrencyTopWindow>();
  popup->m_currencyTopWindow->m_Parent = top;
  SceneObject* season = Child(*frame, "Season", {0, 840}, {700, 60});
  popup->m_limitTime = season->add_component<SeasonTimeText>();
  popup->m_limitTime->m_localizeText = Label(*season, "Text", {0, 0}, {700, 60});
  popup->m_tier = WorldArenaImage(*frame, "Tier", {-340, 640}, {200, 200});
  popup->m_tierName = Label(*frame, "TierName", {-340, 510}, {240, 50});
  popup->m_baseScoreText = Label(*frame, "BestScore", {100, 700}, {500, 50});
  popup->m_currentScoreText = Label(*frame, "Score", {100, 630}, {500, 50});
  popup->m_totalDefense = Label(*frame, "Defense", {100, 560}, {500, 50});
  // The order fixes the index of each toggle in m_liToggles: 0 for the fight, 1 for the ranking
  // and 2 for the reward. The toggles are only collected here, with no listener bound.
  const char* tabs[] = {"TabFight", "TabRanking", "TabReward"};
  for (size_t n = 0; n < std::size(tabs); ++n) {
    SceneObject* o =
        Child(*frame, tabs[n], {-300.0f + 300.0f * static_cast<float>(n), 420}, {280, 90});
    o->add_component<engine::ui::Image>();
    popup->m_liToggles.emplace_back(o->add_component<engine::ui::Toggle>());
  }
  // All three contents take the same place, from -700 to 300, between the tab toggles above and
  // the row of buttons at -820.
  popup->m_fightParent = BuildWorldArenaFightTab(*frame);
  popup->m_rankParent = BuildWorldArenaRankTab(*frame);
  popup->m_rewardParent = BuildWorldArenaRewardTab(*frame);
  using P = WorldArenaPopup;
  WorldArenaButton(*frame, "Record", {-360, -820}, popup, &P::OnClick_Record);
  WorldArenaButton(*frame, "Edit", {-120, -820}, popup, &P::OnClick_Edit);
  WorldArenaButton(*frame, "Trainning", {120, -820}, popup, &P::OnClick_Trainning);
  WorldArenaButton(*frame, "Help", {-440, 840}, popup, &P::OnClick_Help);
  WorldArenaButton(*frame, "Close", {440, 840}, popup, &P::OnExit);
}

void BuildWorldArenaNewRecordPopup(SceneObject& root) {
  auto* popup = root.add_component<WorldArenaNewRecordPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1200});
  // The animation is a sibling of Content and not its child, so it can be seen while Content is
  // still hidden.
  popup->m_animRecord =
      Child(*frame, "Anim", {0, 300}, {800, 500})->add_component<engine::anim::UiSkeleton>();
  SceneObject* parent = Child(*frame, "Content", {0, 0}, {900, 1000});
  parent->set_active(false);
  popup->m_parent = parent;
  // The points group and the tier group below share the centre {0, 200}. The popup keeps each
  // group as one object, so a page can switch a whole group at once.
  SceneObject* points = Child(*parent, "Point", {0, 200}, {800, 200});
  popup->m_currentRank = Label(*points, "Current", {0, 40}, {700, 60});
  popup->m_raiseRank = Label(*points, "Raise", {0, -40}, {700, 60});
  popup->m_pointObejcts = points;
  SceneObject* tiers = Child(*parent, "Tier", {0, 200}, {800, 300});
  popup->m_befTierIcon = WorldArenaImage(*tiers, "BeforeIcon", {-200, 40}, {160, 160});
  popup->m_aftTierIcon = WorldArenaImage(*tiers, "AfterIcon", {200, 40}, {160, 160});
  popup->m_befTierName = Label(*tiers, "BeforeName", {-200, -90}, {240, 50});
  popup->m_aftTierName = Label(*tiers, "AfterName", {200, -90}, {240, 50});
  popup->m_tierObejcts = tiers;
  for (int32_t i = 0; i < kWorldArenaNewRecordSlots; ++i) {
    const std::string name = "Reward" + std::to_string(i);
    SceneObject* o =
        Child(*parent, name.c_str(), {-300.0f + 200.0f * static_cast<float>(i), -200}, {160, 200});
    auto* entity = o->add_component<WorldArenaNewRecordRewardEntity>();
    entity->m_rewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*o, "Slot");
    entity->m_rewardAmount = Label(*o, "Amount", {0, -80}, {160, 40});
    popup->m_liRewardSlot.emplace_back(entity);
  }
  // Close hangs on the frame, so it is there even while Content is hidden.
  WorldArenaButton(*frame, "Close", {0, -520}, popup, &WorldArenaNewRecordPopup::OnExit);
}

}  // namespace

// Has to run before any of these windows is shown or a hook is called, since it supplies the row
// and window templates as well as the hooks.
void WorldArenaPopup::Register() {
  CurrencyTopEntity::Register();
  engine::TemplateRegistry::add(kWorldArenaFightRow, BuildWorldArenaFightRow);
  engine::TemplateRegistry::add(kWorldArenaRankRow, BuildWorldArenaRankRow);
  engine::TemplateRegistry::add(kWorldArenaRewardRow, BuildWorldArenaRewardRow);
  engine::TemplateRegistry::add("UI/Popup/WorldArenaPopup", BuildWorldArenaPopup);
  engine::TemplateRegistry::add("UI/Popup/WorldArenaNewRecordPopup", BuildWorldArenaNewRecordPopup);
  GuiManager::RegisterWindow<WorldArenaPopup>();
  GuiManager::RegisterWindow<WorldArenaNewRecordPopup>();
  ArenaHooks::ShowWorldArenaNewRecord = [](const std::vector<WorldArenaNewRecordData>& records) {
    // With no records there is no page to fill, so the function returns before a window is opened.
    if (records.empty()) return;
    if (auto* popup = GuiManager::Instance()->Show<WorldArenaNewRecordPopup>(
            GuiManager::ELayerType::Front, true))
      popup->Initialize(records);
  };
  TroopEditorServices::ReopenWorldArenaFight = [] {
    GuiManager* gui = GuiManager::Instance();
    // Only an arena window that is already showing is set back to its fight tab. Find is used in
    // place of Show, so the call doesn't open the arena for a player who edited the troop from
    // elsewhere.
    if (!gui->IsShowExistGUI<WorldArenaPopup>()) return;
    if (auto* popup = gui->Find<WorldArenaPopup>()) popup->Initialize(WorldArenaTapType::Fight);
  };
}
