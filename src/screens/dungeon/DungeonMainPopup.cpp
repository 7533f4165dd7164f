/*
 * Runs the dungeon's main screen from entry to exit. InitPopup subscribes to the events, prepares
 * the map and then fills the displays around it; OnExit undoes this and brings the usual music
 * back. In between, events drive the screen: a finished move may start a dialogue, a bomb change
 * re-aims the arrows, a small reward shows a short notice. A forced move's dice arrive through one
 * static event and are answered through another once the roll is over. Child objects are held by
 * references that can come up empty, so each use checks first.
 */
#include "screens/dungeon/DungeonMainPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "content/dungeon/DungeonManager.h"
#include "engine/assets/templates.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonHeroListPopup.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonMinimap.h"
#include "screens/dungeon/DungeonMissionButton.h"
#include "screens/dungeon/DungeonNaviArrow.h"
#include "screens/dungeon/DungeonStateWindow.h"
#include "screens/dungeon/labyrinth/MazeDice.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "screens/lobby/DialogManager.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Item.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;

void DungeonMainPopup::InitPopup(int32_t dungeonID) {
  // The stored setting is read before UpdateFastIcon below draws it.
  m_fast = DataStorage::DATA_DUNGEON::IsFast();
  if (!AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::BGM);
    audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, "Dungeon", true, false, 0.75f);
  }
  // Subscribing comes before InitMap, so events raised while the map is being set up already reach
  // this screen.
  BindEvent();
  m_dungeonID = dungeonID;
  // The map is created only when none is linked yet, so a repeated InitPopup reuses it. Without a
  // map or a template the rest of the screen still initialises.
  if (!m_dungeonMap.get() && !m_mapTemplate.empty()) {
    if (engine::SceneObject* made = engine::instantiate(m_mapTemplate, nullptr))
      m_dungeonMap = made->get_component<DungeonMap>();
  }
  DungeonMap* map = m_dungeonMap.get();
  if (map) {
    // The minimap has to be handed over before InitMap. A map that already has its own keeps it.
    if (!map->m_dungeonMinimap.get()) map->m_dungeonMinimap = m_dungeonMinimap;
    map->InitMap(dungeonID);
  }
  if (DungeonMissionButton* mission = m_missionButton.get()) mission->InitButton(map);
  // This follows InitMap and the mission button's setup because an entry dialogue uses both.
  CheckDialog();
  if (engine::SceneObject* notice = m_itemParent.get()) notice->set_active(false);
  SetTitle();
  SetStateWindow();
  UpdateCurrencyTopWindow();
  UpdateFastIcon();
  if (DungeonBombUI* bomb = m_dungeonBombUI.get()) bomb->InitUI();
  for (const auto& ref : m_naviArrows)
    if (DungeonNaviArrow* arrow = ref.get()) arrow->InitArrow(map);
  // A bomb may already be counting down when the screen opens, so the arrows are aimed here
  // without waiting for the next change. They must have been through InitArrow first.
  if (DungeonManager::Instance()->GetBombCount() > 0) HandleBombChange();
}

void DungeonMainPopup::BindEvent() {
  // Removing first keeps a second InitPopup from subscribing each handler twice. It also empties
  // the fade hook, so the hook has to be assigned after this call.
  RemoveEvent();
  OnPlayMoveDice.add(this, &DungeonMainPopup::HandlePlayDice);
  DungeonManager::OnRefreshUI.add(this, &DungeonMainPopup::HandleRefreshUI);
  DungeonManager::OnBombChange.add(this, &DungeonMainPopup::HandleBombChange);
  DungeonManager::OnShowSmallReward.add(this, &DungeonMainPopup::HandleShowSmallReward);
  DungeonFieldCharacter::OnMoveEnd.add(this, &DungeonMainPopup::CheckDialog);
  // A cleared bomb's tile fades the counter out through the tiles' window hooks.
  DungeonFunction::Windows().bombFadeOut = [self = engine::Ref<DungeonMainPopup>(this)] {
    // The hook is shared and can outlive the screen, so it goes through a reference that is
    // checked before use.
    if (DungeonMainPopup* screen = self.get()) screen->SetBombFadeOut();
  };
}

void DungeonMainPopup::RemoveEvent() {
  OnPlayMoveDice.remove(this, &DungeonMainPopup::HandlePlayDice);
  DungeonManager::OnRefreshUI.remove(this, &DungeonMainPopup::HandleRefreshUI);
  DungeonManager::OnBombChange.remove(this, &DungeonMainPopup::HandleBombChange);
  DungeonManager::OnShowSmallReward.remove(this, &DungeonMainPopup::HandleShowSmallReward);
  DungeonFieldCharacter::OnMoveEnd.remove(this, &DungeonMainPopup::CheckDialog);
  // Emptying the hook marks the window as not installed.
  DungeonFunction::Windows().bombFadeOut = nullptr;
}

std::vector<TopCurrencyInfo> DungeonCurrencyTopWindow::DungeonEntries() {
  using ZKShare::Define::Wealth;
  const DungeonManager* dungeon = DungeonManager::Instance();
  const auto& wallet = AccountManager::Instance()->GetCurrency();
  // The bar shows coins, keys and hammers in this order. A missing wallet shows zero coins.
  return {TopCurrencyInfo(Wealth::CURRENCY, ZKShare::Define::Currency::DUNGEONCOIN,
                          wallet ? wallet->dungeoncoin : 0),
          TopCurrencyInfo(Wealth::DUNGEONITEM, DefineDungeon::KEY_INDEX,
                          int64_t{dungeon->GetKeyCount()}),
          TopCurrencyInfo(Wealth::DUNGEONITEM, DefineDungeon::HAMMER_INDEX,
                          int64_t{dungeon->GetHammerCount()})};
}

void DungeonMainPopup::UpdateCurrencyTopWindow() {
  if (DungeonCurrencyTopWindow* bar = m_currencyTopWindow.get())
    bar->InitalizeInfo(DungeonCurrencyTopWindow::DungeonEntries());
}

void DungeonMainPopup::OnExit() {
  GuiBase::OnExit();
  // The map is closed while this screen is still subscribed; the handlers come off right after.
  if (DungeonMap* map = m_dungeonMap.get()) map->ExitMap();
  RemoveEvent();
  // This drops every listener of the static event, including those added by other objects.
  OnEndMoveDiceEffect.clear();
  if (DungeonSceneHooks::GotoMainScene) DungeonSceneHooks::GotoMainScene();
  if (DungeonStateWindow* state = m_stateWindow.get()) state->RemoveEvent();
  // Only sound work follows, so the rest of the teardown is complete even when the application is
  // quitting.
  if (AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  audio->Stop("Dungeon_Run");
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  audio->Stop(TrackPlayType::BGM);
  audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, DefineAudio::GetBGM(), true, false, 0.75f);
}

void DungeonMainPopup::ClickMap(engine::Vec3 position) {
  if (DungeonMap* map = m_dungeonMap.get()) map->HandleTouchEvent({position.x, position.y});
}

void DungeonMainPopup::DragMap(engine::Vec3 dir) {
  if (DungeonMap* map = m_dungeonMap.get()) map->DragMap({dir.x, dir.y});
}

void DungeonMainPopup::SetBombFadeOut() {
  if (DungeonBombUI* bomb = m_dungeonBombUI.get()) bomb->FadeOut(kBombFadeTime);
}

void DungeonMainPopup::CheckDialog() {
  bool isEnterTrigger = false;
  // The manager reports through isEnterTrigger whether this is the entry dialogue. The same check
  // runs after each finished move, where usually nothing may be due and the method just returns.
  std::optional<std::vector<DialogData>> dialog =
      DungeonManager::Instance()->CheckDialog(isEnterTrigger);
  if (!dialog || dialog->empty()) return;
  // The entry dialogue stages its figures on the map; once they have left, the mission button
  // tells what the dungeon asks.
  DungeonMap* map = m_dungeonMap.get();
  // The figures are set up before the dialogue starts playing. Other dialogues, or a screen
  // without a map, go straight to PlayDialog.
  if (isEnterTrigger && map) {
    map->ShowDialogEnter([mission = m_missionButton] {
      if (DungeonMissionButton* button = mission.get()) button->ShowOpenDesc();
    });
  }
  DialogManager::Instance()->PlayDialog(std::move(*dialog));
}

void DungeonMainPopup::SetTitle() {
  LocalizeString* title = m_titleText.get();
  if (!title) return;
  // If the dungeon has no row, the title keeps its present text.
  if (const TableData::TableData_Dungeon* row = TableManager::Dungeon::Find(m_dungeonID))
    title->SetLocaleKey(row->DungeonTitle);
}

void DungeonMainPopup::SetStateWindow() {
  if (DungeonStateWindow* state = m_stateWindow.get()) state->InitWindow();
}

void DungeonMainPopup::OnClickHero() {
  if (GuiManager::IsQuitting()) return;
  auto* list =
      GuiManager::Instance()->Show<DungeonHeroListPopup>(GuiManager::ELayerType::Front, true);
  if (!list) return;
  // The icon changes only once the list has really opened. The callback given to InitPopup sets
  // "Hero1" again, so an early return above leaves the button in its normal state.
  if (AtlasImage* icon = m_heroButtonIcon.get()) icon->SetAtlas(AtlasType::UIICON, "Hero2");
  list->InitPopup(DungeonManager::Instance()->GetDungeonHeroList(), Battle::GameModeType::DUNGEON,
                  [self = engine::Ref<DungeonMainPopup>(this)] {
                    DungeonMainPopup* screen = self.get();
                    AtlasImage* icon = screen ? screen->m_heroButtonIcon.get() : nullptr;
                    if (icon) icon->SetAtlas(AtlasType::UIICON, "Hero1");
                  });
}

void DungeonMainPopup::OnClickDungeonInfo() {
  if (GuiManager::IsQuitting()) return;
  auto* info =
      GuiManager::Instance()->Show<DungeonStageInfoPopup>(GuiManager::ELayerType::Front, true);
  if (!info) return;
  if (AtlasImage* icon = m_dungeonInfoButtonIcon.get())
    icon->SetAtlas(AtlasType::UIICON, "Icon_DungeonINFO2");
  // As with the hero list, the callback holds a checked reference because the screen may be gone
  // before it runs.
  info->InitPopup(m_dungeonID, false, [self = engine::Ref<DungeonMainPopup>(this)] {
    DungeonMainPopup* screen = self.get();
    AtlasImage* icon = screen ? screen->m_dungeonInfoButtonIcon.get() : nullptr;
    if (icon) icon->SetAtlas(AtlasType::UIICON, "Icon_DungeonINFO1");
  });
}

void DungeonMainPopup::OnClickFullMap() {
  if (GuiManager::IsQuitting()) return;
  if (auto* full =
          GuiManager::Instance()->Show<DungeonFullMapPopup>(GuiManager::ELayerType::Front, true))
    full->InitPopup();
}

void DungeonMainPopup::UpdateFastIcon() {
  engine::ui::Image* icon = m_fastImage.get();
  engine::SceneObject* mark = m_fastObject.get();
  // The tint and the mark change together or not at all.
  if (!icon || !mark) return;
  icon->color = m_fast ? kFastColor : engine::Color{1, 1, 1, 1};
  mark->set_active(m_fast);
}

void DungeonMainPopup::OnClickFastToggle() {
  m_fast = !m_fast;
  // The new value is stored at once, so the next InitPopup starts with it.
  DataStorage::DATA_DUNGEON::SetFast(m_fast);
  UpdateFastIcon();
}

std::vector<GridPoint> DungeonMainPopup::FindPoint(TILETYPE kind) const {
  std::vector<GridPoint> points;
  const DungeonMap* map = m_dungeonMap.get();
  if (!map) return points;
  // Returns every tile of the kind, nearest to the party first; the result is empty without a map.
  for (const auto& ref : map->GetTileList()) {
    const DungeonTileBase* tile = ref.get();
    if (tile && tile->GetTileType() == kind) points.push_back(tile->GetTilePoint());
  }
  const GridPoint at = map->GetCharacterStandPoint();
  const auto distance = [at](GridPoint p) {
    const double dx = p.x - at.x, dy = p.y - at.y;
    // Squared distance is enough for ordering. From (2,2), a tile at (5,6) gives 9 + 16 = 25 and
    // one at (2,5) gives 9, so the latter comes first.
    return dx * dx + dy * dy;
  };
  // Tiles at equal distance keep the order of the map's tile list, so the arrows do not swap
  // targets between equal choices.
  std::stable_sort(points.begin(), points.end(),
                   [&](GridPoint a, GridPoint b) { return distance(a) < distance(b); });
  return points;
}

void DungeonMainPopup::HandleBombChange() {
  // With the countdown over, all arrows are released.
  if (DungeonManager::Instance()->GetBombCount() < 1) {
    for (const auto& ref : m_naviArrows)
      if (DungeonNaviArrow* arrow = ref.get()) arrow->CloseTarget();
    return;
  }
  const std::vector<GridPoint> points = FindPoint(TILETYPE::BOMBCLEAR);
  // The points are sorted by distance, so when tiles outnumber arrows the nearest ones get them:
  // five tiles and two arrows mark the closest two.
  const size_t n = std::min(points.size(), m_naviArrows.size());
  for (size_t i = 0; i < n; ++i) {
    if (DungeonNaviArrow* arrow = m_naviArrows[i].get())
      arrow->SetTarget(points[i], DungeonNaviArrow::TARGET_TYPE::BOMB);
  }
}

void DungeonMainPopup::HandlePlayDice(int32_t diceNumber, char moveDir) {
  MazeDiceSkeletonEffect* dice = m_diceEffect.get();
  // Without a dice effect the end is announced at once; otherwise listeners waiting for it would
  // never continue.
  if (!dice) {
    OnEndMoveDiceEffect.raise(diceNumber, moveDir);
    return;
  }
  dice->object().set_active(true);
  const engine::Ref<MazeDiceSkeletonEffect> rolled(dice);
  // When the roll ends the dice are hidden before the event is raised. The event goes out even if
  // the dice object has vanished meanwhile, and since it is static the callback needs no reference
  // to the screen.
  dice->PlayDice(diceNumber, 1.0f, nullptr, [rolled, diceNumber, moveDir] {
    if (MazeDiceSkeletonEffect* shown = rolled.get()) shown->object().set_active(false);
    OnEndMoveDiceEffect.raise(diceNumber, moveDir);
  });
}

std::optional<ZKShare::Define::Currency> DungeonMainPopup::SmallRewardCurrency(
    const ZKShare::Define::SProperty& gain) {
  using C = ZKShare::Define::Currency;
  const ZKShare::Define::SCurrency* wallet = gain.currency.get();
  if (!wallet) return std::nullopt;
  // The first nonzero amount in this order wins, so a gain of 500 gold and 20 hero experience is
  // shown as gold only. A wallet of zeros gives no currency.
  if (wallet->star != 0) return C::STAR;
  if (wallet->gold != 0) return C::GOLD;
  if (wallet->heroexp != 0) return C::HERO_EXP;
  if (wallet->guildcoin != 0) return C::GUILDCOIN;
  if (wallet->dungeoncoin != 0) return C::DUNGEONCOIN;
  return std::nullopt;
}

void DungeonMainPopup::HandleShowSmallReward(Shared<ZKShare::Define::SProperty> reward) {
  if (!reward || !m_itemParent.get()) return;
  // A newer reward replaces the one on display. Left running, the older sequence would reach its
  // end and hide the notice too early.
  if (m_rewardCoroutine) stop_sequence(m_rewardCoroutine);
  m_rewardCoroutine = start(CoShowReward(std::move(reward)), "CoShowReward");
}

engine::Sequence DungeonMainPopup::CoShowReward(Shared<ZKShare::Define::SProperty> reward) {
  engine::SceneObject* notice = m_itemParent.get();
  // CoShowReward checks the notice itself and does not rely on the caller's test. The reward,
  // however, must not be null, which HandleShowSmallReward ensures.
  if (!notice) co_return;
  notice->set_active(true);
  SetItemReward(*reward);
  const engine::Ref<engine::SceneObject> moved(notice);
  // The previous notice ended up raised, so the position is reset before the rise begins.
  notice->transform().set_local_position({0, 0, 0});
  engine::tween::to(
      [moved] { return moved.get() ? moved.get()->transform().local_position().y : 0.0f; },
      [moved](float y) {
        if (engine::SceneObject* o = moved.get()) o->transform().set_local_position({0, y, 0});
      },
      kRewardRise, kRewardRiseTime)
      .target(notice);
  // The rise runs on its own during this wait. The notice may be destroyed meanwhile, which is why
  // the checked reference is used afterwards instead of the plain pointer.
  co_await engine::seconds(kRewardShowTime);
  if (engine::SceneObject* o = moved.get()) o->set_active(false);
  // Clearing the handle tells the next reward that there is nothing left to stop.
  m_rewardCoroutine = {};
}

void DungeonMainPopup::SetItemReward(const ZKShare::Define::SProperty& gain) {
  AtlasImage* icon = m_itemIcon.get();
  LocalizeString* amount = m_itemAmountText.get();
  // Items take precedence over currency, and only the first stack is shown. If that entry is null,
  // the currency branch is tried.
  if (gain.items && !gain.items->empty() && gain.items->front()) {
    const ZKShare::Define::SItem& stack = *gain.items->front();
    const TableData::TableData_Item* row = TableManager::Item::Find(stack.tableid);
    if (icon) icon->SetAtlas(AtlasType::UIICON, row ? row->UISmallIcon : std::string());
    if (amount) amount->SetCustomText(std::to_string(stack.count));
  } else if (const std::optional<ZKShare::Define::Currency> kind = SmallRewardCurrency(gain)) {
    if (icon) Utils::SetCurrencySpritem(icon, *kind, false);
    // The wallet can be read without a check, because SmallRewardCurrency returns a kind only when
    // a wallet exists. The amount is written only if the lookup succeeds.
    const engine::Result<int64_t> counted = gain.currency->GetAmount(*kind);
    if (amount && counted) amount->SetCustomText(std::to_string(counted.value()));
  }
  // Sizing comes last so that it follows the sprite just set.
  if (icon) icon->SetNativeSize();
}
