#include "screens/dungeon/DungeonMainPopup.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "content/dungeon/DungeonManager.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonMinimap.h"
#include "screens/dungeon/DungeonMissionButton.h"
#include "screens/dungeon/DungeonNaviArrow.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "ui/popups/PopupTemplates.h"

using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;

void DungeonMainPopup::InitPopup(int32_t dungeonID) {
  m_fast = DataStorage::DATA_DUNGEON::IsFast();
  if (!AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::BGM);
    audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, "Dungeon", true, false, 0.75f);
  }
  BindEvent();
  m_dungeonID = dungeonID;
  DungeonMap* map = m_dungeonMap.get();
  if (map) {
    if (!map->m_dungeonMinimap.get()) map->m_dungeonMinimap = m_dungeonMinimap;
    map->InitMap(dungeonID);
  }
  if (DungeonMissionButton* mission = m_missionButton.get()) mission->InitButton(map);
  UpdateCurrencyTopWindow();
  UpdateFastIcon();
  if (DungeonBombUI* bomb = m_dungeonBombUI.get()) bomb->InitUI();
  for (const auto& ref : m_naviArrows)
    if (DungeonNaviArrow* arrow = ref.get()) arrow->InitArrow(map);
  if (DungeonManager::Instance()->GetBombCount() > 0) HandleBombChange();
}

void DungeonMainPopup::BindEvent() {
  RemoveEvent();
  OnPlayMoveDice.add(this, &DungeonMainPopup::HandlePlayDice);
  DungeonManager::OnRefreshUI.add(this, &DungeonMainPopup::HandleRefreshUI);
  DungeonManager::OnBombChange.add(this, &DungeonMainPopup::HandleBombChange);
}

void DungeonMainPopup::RemoveEvent() {
  OnPlayMoveDice.remove(this, &DungeonMainPopup::HandlePlayDice);
  DungeonManager::OnRefreshUI.remove(this, &DungeonMainPopup::HandleRefreshUI);
  DungeonManager::OnBombChange.remove(this, &DungeonMainPopup::HandleBombChange);
}

std::vector<TopCurrencyInfo> DungeonCurrencyTopWindow::DungeonEntries() {
  using ZKShare::Define::Wealth;
  const DungeonManager* dungeon = DungeonManager::Instance();
  const auto& wallet = AccountManager::Instance()->GetCurrency();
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
  if (DungeonMap* map = m_dungeonMap.get()) map->ExitMap();
  RemoveEvent();
  OnEndMoveDiceEffect.clear();
  if (DungeonSceneHooks::GotoMainScene) DungeonSceneHooks::GotoMainScene();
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

void DungeonMainPopup::UpdateFastIcon() {
  engine::ui::Image* icon = m_fastImage.get();
  engine::SceneObject* mark = m_fastObject.get();
  if (!icon || !mark) return;
  icon->color = m_fast ? kFastColor : engine::Color{1, 1, 1, 1};
  mark->set_active(m_fast);
}

void DungeonMainPopup::OnClickFastToggle() {
  m_fast = !m_fast;
  DataStorage::DATA_DUNGEON::SetFast(m_fast);
  UpdateFastIcon();
}

std::vector<GridPoint> DungeonMainPopup::FindPoint(TILETYPE kind) const {
  std::vector<GridPoint> points;
  const DungeonMap* map = m_dungeonMap.get();
  if (!map) return points;
  for (const auto& ref : map->GetTileList()) {
    const DungeonTileBase* tile = ref.get();
    if (tile && tile->GetTileType() == kind) points.push_back(tile->GetTilePoint());
  }
  const GridPoint at = map->GetCharacterStandPoint();
  const auto distance = [at](GridPoint p) {
    const double dx = p.x - at.x, dy = p.y - at.y;
    return dx * dx + dy * dy;
  };
  std::stable_sort(points.begin(), points.end(),
                   [&](GridPoint a, GridPoint b) { return distance(a) < distance(b); });
  return points;
}

void DungeonMainPopup::HandleBombChange() {
  if (DungeonManager::Instance()->GetBombCount() < 1) {
    for (const auto& ref : m_naviArrows)
      if (DungeonNaviArrow* arrow = ref.get()) arrow->CloseTarget();
    return;
  }
  const std::vector<GridPoint> points = FindPoint(TILETYPE::BOMBCLEAR);
  const size_t n = std::min(points.size(), m_naviArrows.size());
  for (size_t i = 0; i < n; ++i) {
    if (DungeonNaviArrow* arrow = m_naviArrows[i].get())
      arrow->SetTarget(points[i], DungeonNaviArrow::TARGET_TYPE::BOMB);
  }
}

void DungeonMainPopup::HandlePlayDice(int32_t diceNumber, char moveDir) {
  // The dice's roll is the screen's art; the walk it leads to does not wait on it.
  OnEndMoveDiceEffect.raise(diceNumber, moveDir);
}

std::optional<ZKShare::Define::Currency> DungeonMainPopup::SmallRewardCurrency(
    const ZKShare::Define::SProperty& gain) {
  using C = ZKShare::Define::Currency;
  const ZKShare::Define::SCurrency* wallet = gain.currency.get();
  if (!wallet) return std::nullopt;
  if (wallet->star != 0) return C::STAR;
  if (wallet->gold != 0) return C::GOLD;
  if (wallet->heroexp != 0) return C::HERO_EXP;
  if (wallet->guildcoin != 0) return C::GUILDCOIN;
  if (wallet->dungeoncoin != 0) return C::DUNGEONCOIN;
  return std::nullopt;
}
