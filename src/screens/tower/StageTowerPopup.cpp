/*
 * Runs the floor screen of the tower selected in StagetowerManager: a scrolling list of floors
 * around the player's own, with the effects played after a clear. OnEnter works out the highest
 * enabled floor, builds the floor list and asks for the other players; the reply sorts the list,
 * updates the scroll content and scrolls to the player's place. The scroll content calls back
 * HandlerTowerFloor, which hands a floor to a TowerFloorEntity to draw. The manager's clear-effect
 * flag links both classes: rows read it as they are filled, and the popup's scroll effect switches
 * it off afterwards.
 */
#include "screens/tower/StageTowerPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/TimeEventManager.h"
#include "battle/setup/BattleStageManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "screens/tower/TowerRankingPopup.h"
#include "screens/tower/TowerStageInformationPopup.h"
#include "screens/tower/VictoryUserEntity.h"
#include "tables/registry/Common.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/CustomButton.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

// The window keys of the popups the screen opens.
constexpr const char* kStageInformationPopup = "TowerStageInformationPopup";
constexpr const char* kRankingPopup = "TowerRankingPopup";
constexpr const char* kCurrentUserPopup = "StageCurrentUserPopup";

// The layout: rows of 1000 x 400 in a view of 1000 x 1400, five enemy figures and two player
// icons per row.
constexpr engine::ui::Vec2 kRowSize{1000, 400};
// At 1400 high the view shows three and a half rows of 400.
constexpr engine::ui::Vec2 kViewSize{1000, 1400};
constexpr int32_t kEnemyFigures = 5;
constexpr int32_t kPlayerIcons = 2;

StagetowerManager& Tower() { return *StagetowerManager::Instance(); }

void ShowAlarm(const char* text, bool closeByBackground,
               std::function<void(bool)> answer = nullptr) {
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front, std::move(answer), false, closeByBackground,
      {Localize::TextOrKey("ui_localize_alarm"), Localize::TextOrKey(text)});
}

// The current floor row; a bare row at the player's floor when the table has none.
TableData::TableData_Towerfloor CurrentFloorRow() {
  // If the table ends at floor 100 and the player's floor is 101, the result carries just FloorID
  // 101. That lets the all-clear case go through the same comparisons as an ordinary floor.
  if (const TableData::TableData_Towerfloor* row = Tower().GetCurStageTower()) return *row;
  TableData::TableData_Towerfloor bare;
  bare.FloorID = Tower().GetCurFloor();
  return bare;
}

engine::SceneObject* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                             engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  // Decoration must not catch taps meant for the controls of the row.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o;
}

FormationCharacterEntity* BuildFigure(engine::SceneObject& parent, int32_t index) {
  const std::string name = "Enemy" + std::to_string(index);
  // Five figures stand at x = -300, -150, 0, 150 and 300. They start hidden, and LoadEnemyInfo
  // shows the ones a floor needs.
  engine::SceneObject* root = PopupTemplates::Child(
      parent, name.c_str(), {-300.0f + 150.0f * static_cast<float>(index), -40}, {140, 200});
  auto* figure = root->add_component<FormationCharacterEntity>();
  engine::SceneObject* character = PopupTemplates::Child(*root, "Character", {0, 0}, {140, 200});
  figure->m_Character = character->add_component<engine::anim::UiSkeleton>();
  figure->m_Foothold = Picture(*root, "Foothold", {0, -90}, {140, 40})->add_component<AtlasImage>();
  engine::SceneObject* status = PopupTemplates::Child(*root, "Status", {0, 110}, {140, 40});
  figure->m_StatusParent = status;
  figure->m_FactionIcon =
      Picture(*status, "Faction", {-50, 0}, {36, 36})->add_component<AtlasImage>();
  figure->m_LevelText = PopupTemplates::Label(*status, "Level", {20, 0}, {100, 36});
  root->set_active(false);
  return figure;
}

void BuildFloorRow(engine::SceneObject& root) {
  using PopupTemplates::Child;
  engine::ui::rect_of(root).size_delta = kRowSize;
  auto* row = root.add_component<TowerFloorEntity>();
  row->m_cBackGround = Picture(root, "Background", {0, 0}, kRowSize)->add_component<AtlasImage>();
  // The floor label opens the floor's clear records.
  engine::SceneObject* info = Child(root, "StageInfo", {-400, 160}, {200, 60});
  info->add_component<engine::ui::Image>();
  info->add_component<CustomButton>()->AddEvent([row = engine::Ref<TowerFloorEntity>(row)] {
    if (TowerFloorEntity* r = row.get()) r->OnClick_StageInfo();
  });
  row->m_cFloorString = PopupTemplates::Label(*info, "Floor", {0, 0}, {200, 60});
  engine::SceneObject* enemies = Child(root, "Enemies", {0, 0}, kRowSize);
  for (int32_t i = 0; i < kEnemyFigures; ++i)
    row->m_cCharacter.emplace_back(BuildFigure(*enemies, i));
  for (int32_t i = 0; i < kPlayerIcons; ++i) {
    const std::string name = "Player" + std::to_string(i);
    // The two icons sit one above the other at y = 120 and y = 10. They stay hidden until
    // LoadUserInfos has a player for them.
    PlayerProfileSlot* slot = PlayerProfileSlot::Build(
        root, name.c_str(), {380.0f, 120.0f - 110.0f * static_cast<float>(i)}, 90);
    slot->object().set_active(false);
    row->m_obCustomProfileSlot.emplace_back(slot);
  }
  engine::SceneObject* gate = Child(root, "Gate", {0, 0}, kRowSize);
  row->m_gateSkeletonGraphic = gate->add_component<engine::anim::UiSkeleton>();
  // Gate, clear mark and battle button all start hidden; LoadStageInfoSetting decides which of
  // them a floor shows.
  gate->set_active(false);
  engine::SceneObject* clear = Picture(root, "Clear", {0, 0}, {300, 150});
  row->m_obClear = clear;
  clear->set_active(false);
  engine::SceneObject* start = Child(root, "BattleStart", {380, -140}, {200, 80});
  row->m_cBattleStart = start->add_component<engine::ui::Image>();
  start->add_component<engine::ui::Button>()->on_click.add(row,
                                                           &TowerFloorEntity::OnClick_BattleStart);
  start->set_active(false);
}

void BuildFloorScreen(engine::SceneObject& root) {
  using PopupTemplates::ButtonWithLabel;
  auto* popup = PopupTemplates::DimmedWindow<StageTowerPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {1080, 1800});
  popup->m_titleText = PopupTemplates::Label(*frame, "Title", {0, 800}, {700, 80});
  // The list creates its rows from the kFloorRow template, which Register adds.
  popup->mScrollContentTowerFloor = PopupTemplates::ScrollList<ScrollContent_TowerFloor>(
      *frame, "Floors", {0, -40}, kViewSize, StageTowerPopup::kFloorRow, 1);
  LocalizeString* label = nullptr;
  ButtonWithLabel(*frame, "Exit", {460, 800}, &label)
      ->on_click.add(popup, &StageTowerPopup::OnExit);
  ButtonWithLabel(*frame, "Helper", {-460, 800}, &label)
      ->on_click.add(popup, &StageTowerPopup::OnClick_Helper);
  ButtonWithLabel(*frame, "Story", {-460, 700}, &label)
      ->on_click.add(popup, &StageTowerPopup::OnClick_Story);
  ButtonWithLabel(*frame, "Ranking", {460, 700}, &label)
      ->on_click.add(popup, &StageTowerPopup::OnClick_RankingBoard);
}

}  // namespace

// ---- TowerFloorEntity ----

const char* TowerFloorEntity::GateSkin(int32_t faction) {
  // Any faction outside 1 to 4, such as the general tower's 0, gets the "normal" skin.
  switch (faction) {
    case 1:
      return "fire";
    case 2:
      return "wind";
    case 3:
      return "nature";
    case 4:
      return "water";
    default:
      return "normal";
  }
}

// The order of the steps matters. InitGate sets the skin and animation that ShowGate later
// replays, and LoadStageInfoSetting sets m_isClear and m_CurrentTowerInfo, which LoadEnemyInfo
// reads. A row can be filled again for another floor, so each step also resets what the previous
// floor left behind.
void TowerFloorEntity::InitUpdate(const Floor& floor, const Users* users, bool showEffect) {
  m_tStageTowerInfo = floor;
  m_isShowEffect = showEffect;
  if (LocalizeString* label = m_cFloorString.get())
    label->SetLocaleKey("ui_localize_stagetower_floor", {std::to_string(floor.FloorID)});
  InitGate();
  LoadStageInfoSetting();
  LoadEnemyInfo();
  LoadUserInfos(users);
  if (AtlasImage* background = m_cBackGround.get())
    Utils::SetStageTowerBackground(background, Tower().GetCurFactionToInt());
}

void TowerFloorEntity::InitGate() {
  engine::anim::UiSkeleton* gate = m_gateSkeletonGraphic.get();
  if (!gate) return;
  // Skin and animation are set here and nowhere else in the row; ShowGate changes just the
  // playback and initializes again. A time scale of 0 holds the gate on the first pose.
  gate->initial_skin = GateSkin(Tower().GetCurFactionToInt());
  gate->starting_animation = "open";
  gate->starting_loop = false;
  gate->time_scale = 0.0f;
  gate->initialize(true);
}

void TowerFloorEntity::ShowGate(bool open) {
  engine::anim::UiSkeleton* gate = m_gateSkeletonGraphic.get();
  if (!gate) return;
  // Shown and re-initialized: frozen on the first pose of "open" (closed), or playing it.
  gate->object().set_active(true);
  gate->starting_loop = false;
  gate->time_scale = open ? 1.0f : 0.0f;
  gate->freeze = false;
  // Initializing again starts the animation from its beginning, so a gate that has already opened
  // can be shown closed when the row is refilled.
  gate->initialize(true);
}

void TowerFloorEntity::ShowBattleStart(bool show) {
  // A fade still running would go on writing the alpha after the reset below, so it is stopped
  // first. The full alpha then undoes a fade that was cut short halfway.
  m_buttonFade.kill();
  if (engine::ui::Image* button = m_cBattleStart.get()) {
    button->color.a = 1.0f;
    button->object().set_active(show);
  }
}

// Picks the row's state by comparing its floor with the player's current one. With current floor
// 12 and the effect on, row 11 plays its clear, row 12 opens its gate, row 10 shows the clear mark
// and row 13 a closed gate. With the effect off, row 11 shows the clear mark at once and row 12
// its battle button.
void TowerFloorEntity::LoadStageInfoSetting() {
  // Stops an effect started for the floor this row showed before; it would otherwise hide figures
  // or show the button on the new floor.
  m_effectCoroutine.stop();
  m_isClear = false;
  m_CurrentTowerInfo = CurrentFloorRow();
  const int32_t current = m_CurrentTowerInfo.FloorID;
  const int32_t floor = m_tStageTowerInfo.FloorID;
  engine::SceneObject* clear = m_obClear.get();
  engine::anim::UiSkeleton* gate = m_gateSkeletonGraphic.get();
  auto showClear = [clear](bool show) {
    if (clear) clear->set_active(show);
  };
  auto hideGate = [gate] {
    if (gate) gate->object().set_active(false);
  };
  // The floor just cleared. m_isClear stays false here on purpose of the effect: LoadEnemyInfo
  // then still shows the foes, whose defeat CoClearEffect plays before it puts up the clear mark.
  if (m_isShowEffect && floor + 1 == current) {
    ShowBattleStart(false);
    showClear(false);
    hideGate();
    m_effectCoroutine.start(*this, CoClearEffect(), "CoClearEffect");
    return;
  }
  if (m_isShowEffect && floor == current) {
    ShowBattleStart(false);
    showClear(false);
    // The gate starts closed and the button hidden; CoOpenTowerEffect opens the one and fades in
    // the other.
    ShowGate(false);
    m_effectCoroutine.start(*this, CoOpenTowerEffect(), "CoOpenTowerEffect");
    return;
  }
  if (floor == current) {
    ShowBattleStart(true);
    showClear(false);
    hideGate();
  } else if (floor > current) {
    ShowBattleStart(false);
    showClear(false);
    ShowGate(false);
  } else {
    ShowBattleStart(false);
    hideGate();
    showClear(true);
    // Tells LoadEnemyInfo to leave the figures of a beaten floor hidden.
    m_isClear = true;
  }
}

void TowerFloorEntity::LoadEnemyInfo() {
  // All figures are hidden first, so a cleared floor or one without a battle row ends up with none
  // from an earlier fill.
  for (const auto& ref : m_cCharacter)
    if (FormationCharacterEntity* figure = ref.get()) figure->object().set_active(false);
  if (m_isClear) return;
  const TableData::TableData_Stagebattle* battle =
      TableManager::GetStageBattle(m_tStageTowerInfo.BattleID);
  if (!battle) return;
  const bool current = m_tStageTowerInfo.FloorID == m_CurrentTowerInfo.FloorID;
  for (size_t i = 0; i < m_cCharacter.size(); ++i) {
    FormationCharacterEntity* figure = m_cCharacter[i].get();
    if (!figure) continue;
    // Activated before it is initialized, because the initialization may hide a slot that has no
    // foe; the other order would bring empty slots back.
    figure->object().set_active(true);
    figure->InitializeEntity(static_cast<int32_t>(i), *battle);
    // True is passed just for the floor the player is on; foes of a later floor, and of one whose
    // clear is playing, appear without their status.
    figure->SetActiveViewStatus(current);
  }
}

void TowerFloorEntity::LoadUserInfos(const Users* users) {
  for (const auto& ref : m_obCustomProfileSlot)
    if (PlayerProfileSlot* slot = ref.get()) slot->object().set_active(false);
  if (!users) return;
  m_tTowerUser = *users;
  // With two icons and five players the first two are shown, while the whole list is kept for the
  // popup behind the icons.
  const size_t shown = std::min(m_obCustomProfileSlot.size(), m_tTowerUser.size());
  for (size_t i = 0; i < shown; ++i) {
    PlayerProfileSlot* slot = m_obCustomProfileSlot[i].get();
    // An empty entry leaves its icon hidden; later players do not move up into the gap.
    if (!slot || !m_tTowerUser[i]) continue;
    slot->object().set_active(true);
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::HIDELEVELWITHSEX, *m_tTowerUser[i]),
        [self = engine::Ref<TowerFloorEntity>(this)](const PlayerProfileInfo&) {
          // Whichever icon is tapped, the popup opens with all the players of this floor, so the
          // profile passed in is not used.
          if (TowerFloorEntity* row = self.get()) row->HandlerCurrentTowerFriendUser();
        },
        false);
  }
}

engine::Sequence TowerFloorEntity::CoClearEffect() {
  // The effect is started from LoadStageInfoSetting, before LoadEnemyInfo has run in the same
  // fill. Waiting a frame lets the figures be loaded before they are collected.
  co_await engine::next_frame();
  // The figures of the floor's foes, those its enemy load left shown: a slot without a foe has
  // no unit whose death could play, and stays hidden.
  std::vector<FormationCharacterEntity*> foes;
  for (const auto& ref : m_cCharacter) {
    FormationCharacterEntity* figure = ref.get();
    if (figure && figure->m_BaseInfo && figure->object().active_self()) foes.push_back(figure);
  }
  for (FormationCharacterEntity* figure : foes) figure->SetDead();
  co_await engine::seconds(kClearStepSeconds);
  // The fade begins one step after the defeat, and one more step passes before the figures are
  // hidden, so both can be seen before the clear mark replaces them.
  for (const auto& ref : m_cCharacter)
    if (FormationCharacterEntity* figure = ref.get(); figure && figure->object().active_self())
      figure->DoFade();
  co_await engine::seconds(kClearStepSeconds);
  for (const auto& ref : m_cCharacter) {
    if (FormationCharacterEntity* figure = ref.get()) {
      figure->SetActiveViewStatus(false);
      figure->object().set_active(false);
    }
  }
  if (engine::SceneObject* clear = m_obClear.get()) clear->set_active(true);
  ShowBattleStart(false);
}

engine::Sequence TowerFloorEntity::CoOpenTowerEffect() {
  co_await engine::seconds(kGateOpenSeconds);
  // Until now the gate stood frozen on its first pose; this plays its opening once, and the button
  // waits for a further delay.
  ShowGate(true);
  co_await engine::seconds(kButtonDelaySeconds);
  engine::ui::Image* button = m_cBattleStart.get();
  if (!button) co_return;
  ShowBattleStart(true);
  // Must follow ShowBattleStart, which stops any fade and sets the alpha to 1. Set earlier, the 0
  // would be overwritten and the button would appear without fading in.
  button->color.a = 0.0f;
  m_buttonFade =
      engine::tween::to([button] { return button->color.a; },
                        [button](float a) { button->color.a = a; }, 1.0f, kButtonFadeSeconds)
          .target(button);
}

void TowerFloorEntity::OnClick_BattleStart() {
  // Asked at the tap and not when the row was filled, so a change that happened while the screen
  // was open still counts.
  if (!Tower().IsChallengeCurTower()) {
    ShowAlarm("ui_localize_area_cromanyon_challenge_impossible", true);
    return;
  }
  BattleStageManager::Instance()->GoToBattleSceneForStage(GetTowerGameMode(),
                                                          m_tStageTowerInfo.BattleID);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
}

void TowerFloorEntity::OnClick_StageInfo() {
  m_strRewards = m_tStageTowerInfo.Rewards;
  // Floors below the player's are listed with just their number and battle, so their rewards are
  // empty here and are looked up in the table when needed.
  if (m_strRewards.empty()) {
    if (const Floor* row = Tower().FindStageTower(m_tStageTowerInfo.FloorID))
      m_strRewards = row->Rewards;
  }
  // The popup opens when the records arrive. Rewards and battle are captured as copies, since by
  // then this row may have been refilled with another floor.
  Tower().Send_StageTowerInfo(
      m_tStageTowerInfo.FloorID, [reward = m_strRewards, battle = m_tStageTowerInfo.BattleID](
                                     StagetowerManager::Records records) {
        GuiBase* popup = GuiManager::Instance()->ShowByKey(
            kStageInformationPopup, GuiManager::ELayerType::Front, true, std::nullopt);
        if (popup && TowerFloorHooks::LoadStageInformation)
          TowerFloorHooks::LoadStageInformation(popup, std::move(records), reward, battle);
      });
}

void TowerFloorEntity::HandlerCurrentTowerFriendUser() {
  if (m_tTowerUser.empty()) return;
  GuiBase* popup = GuiManager::Instance()->ShowByKey(
      kCurrentUserPopup, GuiManager::ELayerType::Front, true, std::nullopt);
  // The users' popup is opened by its key and filled through the hook, so this screen needs no
  // knowledge of its class.
  if (popup && TowerFloorHooks::LoadCurrentUsers)
    TowerFloorHooks::LoadCurrentUsers(popup, m_tTowerUser);
}

// ---- StageTowerPopup ----

void StageTowerPopup::InitMaxFloor() {
  const int32_t faction = Tower().GetCurFactionToInt();
  // The result is kept while the faction stays the same. m_curFaction is updated in InitStageInfo,
  // so this method must run before that one; otherwise a change of tower would go unnoticed and
  // the old tower's limit would remain.
  if (m_maxFloor != 0 && m_curFaction == faction) return;
  const Floor* last = Tower().FindLast();
  int32_t floor = last ? last->FloorID : 1;
  for (; floor > 1; --floor) {
    const Floor* row = Tower().FindStageTower(floor);
    if (row && row->Enable) break;
  }
  m_maxFloor = std::max(floor, 1);
}

// Lists all floors below the player's, the player's own and up to three above it, none beyond
// m_maxFloor. With current floor 12 and limit 100 that is 1 to 11, 12, and 13 to 15, or 15
// entries; with limit 13 the list ends at 13.
void StageTowerPopup::InitStageInfo() {
  const int32_t faction = Tower().GetCurFactionToInt();
  // Same floor in the same tower: the list built earlier is still right and is kept.
  if (m_curStageTower.FloorID == m_curFloor && faction == m_curFaction) return;
  m_curFloor = m_curStageTower.FloorID;
  m_curFaction = faction;
  m_tStageTowerInfo.clear();
  for (int32_t id = 1; id < m_curFloor && id <= m_maxFloor; ++id) {
    Floor bare;
    bare.FloorID = id;
    // The battle is needed for the foes of the floor whose clear effect plays. The rest of the row
    // is left out, and OnClick_StageInfo looks up the rewards on demand.
    if (const Floor* row = Tower().FindStageTower(id)) bare.BattleID = row->BattleID;
    m_tStageTowerInfo.push_back(std::move(bare));
  }
  // The player is past the last enabled floor: all the listed floors are cleared ones, and there
  // is no current floor to add.
  if (m_maxFloor < m_curFloor) return;
  m_tStageTowerInfo.push_back(m_curStageTower);
  for (int32_t id = m_curFloor + 1; id <= m_curFloor + 3 && id <= m_maxFloor; ++id) {
    if (const Floor* row = Tower().FindStageTower(id)) m_tStageTowerInfo.push_back(*row);
  }
}

void StageTowerPopup::OnEnter() {
  // Every showing listens to the day change until its hide (OnLeave), not the first one only.
  TimeEventManager::OnDailyChange.remove(this, &StageTowerPopup::HandlerDailyChange);
  TimeEventManager::OnDailyChange.add(this, &StageTowerPopup::HandlerDailyChange);
  // Read before the two calls below, because InitStageInfo compares and lists this row.
  m_curStageTower = CurrentFloorRow();
  InitMaxFloor();
  InitStageInfo();
  if (LocalizeString* title = m_titleText.get())
    title->SetLocaleKey(LocalizeManager::GetPropertyTowerTitleKey(Tower().GetCurFactionToInt()));
  m_allClear.start(*this, CoTowerAllClearPopup(), "CoTowerAllClearPopup");
  // Places the list before the reply arrives. SetScrollContentY does nothing while the rows do not
  // exceed the view, so this has an effect just when the list already holds enough of them.
  if (Tower().GetIsShowClearEffect())
    SetScrollContentY(GetScrollContentYPosition(ViewRow()), false, 0.0f);
  Tower().Send_StageTowerOthers(
      [self = engine::Ref<StageTowerPopup>(this)](StagetowerManager::Users) {
        StageTowerPopup* popup = self.get();
        if (!popup) return;
        if (TowerFloorHooks::BeginJoinKingsTowerTutorial)
          TowerFloorHooks::BeginJoinKingsTowerTutorial();
        // Scroll indices are positions in this vector, so it must be in its final order before the
        // list is updated and the view row is scrolled to.
        std::stable_sort(popup->m_tStageTowerInfo.begin(), popup->m_tStageTowerInfo.end(),
                         popup->towerStageSort_Floor);
        // Rows are filled from here on and read the clear-effect flag and OtherTowerUsers, which
        // is why the update waits for the reply and comes before the effect that switches the flag
        // off.
        if (ScrollContent_TowerFloor* list = popup->mScrollContentTowerFloor.get())
          list->TryListUpdate(static_cast<int32_t>(popup->m_tStageTowerInfo.size()));
        if (Tower().GetIsShowClearEffect()) {
          popup->m_clearEffect.start(*popup, popup->CoStageTowerClearEffect(),
                                     "CoStageTowerClearEffect");
        } else {
          popup->SetScrollContentY(popup->GetScrollContentYPosition(popup->ViewRow()), false, 0.0f);
        }
      });
}

void StageTowerPopup::OnStart() {
  if (ScrollContent_TowerFloor* list = mScrollContentTowerFloor.get()) {
    // The scroll content reaches a row's data through this callback; without it rows would be
    // created but stay unfilled.
    list->eventItemUpdate = [self = engine::Ref<StageTowerPopup>(this)](int32_t index,
                                                                        TowerFloorEntity* row) {
      if (StageTowerPopup* popup = self.get()) popup->HandlerTowerFloor(index, row);
    };
  }
  // Checks the day at the start as well, not just at the next daily change.
  HandlerDailyChange();
}

void StageTowerPopup::OnLeave() {
  // Pairs with the subscription in OnEnter, so a hidden screen raises no alarm when the day
  // changes.
  TimeEventManager::OnDailyChange.remove(this, &StageTowerPopup::HandlerDailyChange);
}

void StageTowerPopup::HandlerTowerFloor(int32_t index, TowerFloorEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_tStageTowerInfo.size()) return;
  const Floor& floor = m_tStageTowerInfo[static_cast<size_t>(index)];
  const auto& others = Tower().OtherTowerUsers;
  const auto it = others.find(floor.FloorID);
  // A floor nobody else is on passes null, and the row then shows no player icons.
  row->InitUpdate(floor, it == others.end() ? nullptr : &it->second,
                  Tower().GetIsShowClearEffect());
}

void StageTowerPopup::HandlerDailyChange() {
  // Goes by the faction the list was built for. If that tower is closed on the new day, the player
  // gets a message, and either answer to it leaves the screen.
  if (StagetowerManager::IsUnlockDay(m_curFaction)) return;
  ShowAlarm("ERROR_TOO_LONGTIME", false, [self = engine::Ref<StageTowerPopup>(this)](bool) {
    if (StageTowerPopup* popup = self.get()) popup->OnExit();
  });
}

// Leaves behind the page wipe. When the faction towers are unlocked, the door list is shown and
// filled anew before this window closes, so the player lands there with current floors; otherwise
// the window just closes.
void StageTowerPopup::OnExit() {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self = engine::Ref<StageTowerPopup>(this)] {
        if (TowerHooks::IsUnlockContent && TowerHooks::IsUnlockContent(ContentType::FactionTower) &&
            TowerHooks::OpenTowerScreen) {
          TowerHooks::OpenTowerScreen(false);
        }
        // The qualified call runs the base class's closing directly. A plain OnExit would enter
        // this override again and start another wipe.
        if (StageTowerPopup* popup = self.get()) popup->GuiBase::OnExit();
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void StageTowerPopup::OpenHelp() {
  const TableData::TableData_Contenthelp* help =
      TableManager::FindContentHelp(Tower().GetCurContentType());
  auto* popup = GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true);
  if (popup && help) popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

void StageTowerPopup::OnClick_RankingBoard() {
  GuiManager::Instance()->ShowByKey(kRankingPopup, GuiManager::ELayerType::Front, true,
                                    std::nullopt);
}

float StageTowerPopup::GetScrollContentYPosition(int32_t index) const {
  const ScrollContent_TowerFloor* list = mScrollContentTowerFloor.get();
  if (!list || !list->_scrollrectTransform.get()) return 0.0f;
  const float viewHeight = list->_scrollrectTransform.get()->rect().height;
  // This equals item height times index, minus view height, plus BASE_HEIGHT. With items of 400, a
  // view of 1400 and index 5 it is 2000 - 1400 + BASE_HEIGHT, so the row's top edge lies
  // BASE_HEIGHT above the bottom of the view.
  return list->GetItemHeight() * static_cast<float>(index) -
         BASE_HEIGHT * (viewHeight / BASE_HEIGHT - 1.0f);
}

void StageTowerPopup::SetScrollContentY(float position, bool tween, float seconds) {
  ScrollContent_TowerFloor* list = mScrollContentTowerFloor.get();
  if (!list || !list->_scrollrectTransform.get()) return;
  engine::ui::RectTransform* content = list->contentTransform();
  if (!content) return;
  const float viewHeight = list->_scrollrectTransform.get()->rect().height;
  const float rows = list->GetItemHeight() * static_cast<float>(list->itemCount());
  // Rows that all fit in the view need no scrolling, and an empty list ends here too.
  if (viewHeight >= rows) return;
  // Keeps the list from being scrolled past its end: 15 rows of 400 are 6000 high, so in a view of
  // 1400 the offset stops at 4600.
  const float y = std::min(position, rows - viewHeight);
  // Stopped for a jump as well as for a new tween, since an older tween would go on writing the
  // position and pull the list away.
  m_scrollTween.kill();
  if (!tween) {
    content->anchored_position.y = y;
    return;
  }
  m_scrollTween =
      engine::tween::to([content] { return content->anchored_position.y; },
                        [content](float v) { content->anchored_position.y = v; }, y, seconds)
          .target(content);
}

engine::Sequence StageTowerPopup::CoStageTowerClearEffect() {
  const int32_t row = ViewRow();
  // Starts one row past the view row, so that the tween after the delay visibly carries the list
  // back to the player's place.
  SetScrollContentY(GetScrollContentYPosition(row + 1), false, 0.0f);
  // Switched off once the list has been updated. Rows filled later, by scrolling or at the next
  // opening, then take their plain state and do not replay the effects.
  Tower().SetIsShowClearEffect(false);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Scoll);
  co_await engine::seconds(kClearScrollDelaySeconds);
  SetScrollContentY(GetScrollContentYPosition(row), true, kClearScrollSeconds);
}

engine::Sequence StageTowerPopup::CoTowerAllClearPopup() {
  co_await engine::next_frame();
  // The player's floor exceeds the highest enabled one only after the last floor is beaten: with
  // limit 100, floor 100 ends here and floor 101 goes on to the message.
  if (m_maxFloor >= m_curFloor) co_return;
  // Checks again each frame, so the message waits until no special seller offer is pending.
  // Without the hook there is no wait.
  while (TowerFloorHooks::SpecialSellerPending && TowerFloorHooks::SpecialSellerPending())
    co_await engine::next_frame();
  ShowAlarm("ui_localize_last_tower_clear", true);
}

void StageTowerPopup::Register() {
  // Both templates are needed: the window's builder refers to the row by kFloorRow, and its list
  // has nothing to build rows from until that key is added.
  engine::TemplateRegistry::add(kFloorRow, BuildFloorRow);
  engine::TemplateRegistry::add("UI/Popup/StageTowerPopup", BuildFloorScreen);
  // The popups the floor rows and the ranking button open (the users' popup is the campaign
  // screens').
  TowerStageInformationPopup::Register();
  TowerRankingPopup::Register();
  GuiManager::RegisterWindow<StageTowerPopup>();
}
