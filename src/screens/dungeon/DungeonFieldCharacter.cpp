/*
 * Moves a figure over the map and ties its steps to animation, fog, camera, tile effects and
 * server reports. A route sequence decides tile by tile, and for each tile starts a step sequence
 * that only slides the figure. m_standTile changes to the new tile when a step begins, not when
 * the slide ends, so everything later in the step asks about the tile being entered. Two fields
 * hold off taps: m_routeCoroutine turns a new target into a stored request, while
 * m_isDontOtherMove drops it. Set-up has to clear the old state first, then choose the hero, then
 * place the figure and its light.
 */
#include "screens/dungeon/DungeonFieldCharacter.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "battle/presentation/AudioManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "core/Utils_Text.h"
#include "engine/core/world.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Unit.h"
#include "ui/windows/GuiManager.h"

using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;

namespace {

// A flag a callback sets and a walk waits on; shared, so a callback that comes after the walk
// was stopped writes into its own copy.
using FieldFlag = std::shared_ptr<bool>;

FieldFlag FieldNewFlag() { return std::make_shared<bool>(false); }

void FieldPlaySound(std::string_view clip) {
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, std::string(clip),
                                 false, false, 1.0f);
}

int32_t FieldAfterViewRange() {
  const TableData::TableData_Dungeonsetting* config = TableManager::Dungeon::Config();
  // Without a settings row the range is 0.
  return config ? config->DungeonAfterViewRange : 0;
}

}  // namespace

// ---- Set-up -------------------------------------------------------------------------------------

void DungeonFieldCharacter::InitCharacter(DungeonMap* map, GridPoint stand, GridPoint prevTile) {
  const std::string& profile = AccountManager::Instance()->GetPlayer().profileids;
  const std::vector<int32_t> ids =
      profile.empty() ? std::vector<int32_t>{} : Utils::ParseProfileIDs(profile);
  // An empty profile gives hero id 0; of several ids only the first counts.
  PlaceOn(map, stand, prevTile, ids.empty() ? 0 : ids.front());
  DungeonManager* dungeon = DungeonManager::Instance();
  // Played after PlaceOn, because SetCharacter starts the idle animation and would replace the
  // win. Resetting the flag keeps the next set-up from playing it again.
  if (dungeon->ShowWinnerAnim) {
    PlayWinningAnim(nullptr);
    dungeon->ShowWinnerAnim = false;
  }
  CheckStandTile();
  SetLight();
}

void DungeonFieldCharacter::InitCharacter(DungeonMap* map, GridPoint stand, int32_t characterId) {
  PlaceOn(map, stand, stand, characterId);
  CheckStandTile();
  SetLight();
}

void DungeonFieldCharacter::PlaceOn(DungeonMap* map, GridPoint stand, GridPoint prevTile,
                                    int32_t characterId) {
  // Clear also resets m_isPlayerble and removes the dice listener, so BindEvent has to follow it,
  // and SetPlayerble(true) lasts only when it is called after the set-up.
  Clear();
  BindEvent();
  SetCharacter(characterId);
  SetBoneFollower(true);
  StandOn(map, stand, prevTile);
}

void DungeonFieldCharacter::StandOn(DungeonMap* map, GridPoint stand, GridPoint prevTile) {
  m_dungeonMap = map;
  m_standTile = stand;
  m_prevTile = prevTile;
  // A point without a tile is still stored as the stand tile, but the figure keeps its old
  // position.
  if (map && map->ExistTile(stand))
    object().transform().set_local_position(map->GetTileLocalPosition(stand));
  UpdateSortOrder();
}

void DungeonFieldCharacter::InitFreeze(DungeonMap* map, GridPoint stand, int32_t tableId) {
  // The same id returns before anything changes, the stand tile included, so the freeze animation
  // is not restarted.
  if (tableId == m_freezeCharacterId) return;
  Clear();
  SetCharacter(tableId);
  SetBoneFollower(false);
  m_freezeCharacterId = tableId;
  StandOn(map, stand, stand);
  SetAnimation(kFreeze, true, nullptr);
  SetLight();
}

void DungeonFieldCharacter::Clear() {
  if (m_routeCoroutine) stop_sequence(m_routeCoroutine);
  m_routeCoroutine = {};
  m_isPlayerble = false;
  m_isDontOtherMove = false;
  // An empty name lets the next SetAnimation start even the clip that played last.
  m_curAnim.clear();
  RemoveEvent();
}

void DungeonFieldCharacter::BindEvent() {
  RemoveEvent();
  DungeonMainPopup::OnEndMoveDiceEffect.add(this, &DungeonFieldCharacter::HandleEndMoveDiceEffect);
}

void DungeonFieldCharacter::RemoveEvent() {
  DungeonMainPopup::OnEndMoveDiceEffect.remove(this,
                                               &DungeonFieldCharacter::HandleEndMoveDiceEffect);
}

void DungeonFieldCharacter::SetCharacter(int32_t tableId) {
  engine::anim::SkeletonView* skel = m_baseCharacterSkel.get();
  if (!skel) return;
  int32_t unitId = tableId;
  // The first hero with this table id decides. If its skin is in use, the unit row of the skin is
  // looked up instead; an id the player has no hero for keeps its own row.
  for (const auto& hero : *HeroManager::Instance()->GetHeroList()) {
    if (!hero || hero->tableid != tableId) continue;
    if (HeroSkinManager::Instance()->IsUseSkin(hero->skinid)) unitId = hero->skinid;
    break;
  }
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(unitId);
  skel->object().set_active(true);
  if (unit) {
    // A hero without skeleton data keeps the skeleton it had.
    const SkeletonDataAsset asset =
        GameDataManager::Instance()->GetSkeletalAnimAsset(unit->SkeletonDataName);
    if (asset) skel->set_data_asset(asset.get());
    skel->initial_skin = unit->SkeletonSkinName;
  }
  skel->time_scale = 1.0f;
  // The data asset and the skin name are set before this call so that the rebuilt skeleton uses
  // them.
  skel->initialize(true);
  // The rebuild leaves no clip playing. With "idle_lantern" still noted here, the call below would
  // take it for the running clip and return early.
  m_curAnim.clear();
  SetAnimation(kIdle, true, nullptr);
  // SetLight reads this flag, so it has to run after SetCharacter. Without a unit row the figure
  // counts as a normal one.
  m_isSlime = unit && unit->INITGrade == 1;
}

void DungeonFieldCharacter::SetBoneFollower(bool enable) {
  engine::anim::BoneFollower* lantern = m_boneFollower.get();
  if (!lantern) return;
  lantern->object().set_active(enable);
  if (enable) lantern->set_bone(m_baseCharacterSkel.get(), kLanternBone);
}

void DungeonFieldCharacter::SetLight() {
  engine::SceneObject* light = m_light.get();
  engine::SceneObject* slime = m_slimeLight.get();
  // Both lights must be there, otherwise neither is switched.
  if (!light || !slime) return;
  light->set_active(!m_isSlime);
  slime->set_active(m_isSlime);
}

engine::SceneObject* DungeonFieldCharacter::GetDungeonView() const {
  return m_isSlime ? m_slimeLight.get() : m_light.get();
}

bool DungeonFieldCharacter::IsLeftLook() const {
  return object().transform().local_scale().x < 0.0f;
}

void DungeonFieldCharacter::CheckStandTile() {
  DungeonTileBase* tile = m_dungeonMap ? m_dungeonMap->GetTile(m_standTile) : nullptr;
  // The stand tile is also passed as the previous tile, and with no wait, since no step led here.
  if (tile && tile->GetTileType() == TILETYPE::EXPLORE)
    tile->UseTile(this, m_standTile, 0.0f, true, nullptr);
}

bool DungeonFieldCharacter::IsMapParty() const {
  return m_dungeonMap && m_dungeonMap->m_dungeonFieldCharacter.get() == this;
}

void DungeonFieldCharacter::UpdateSortOrder() {
  if (m_dungeonMap) m_sortingOrder = m_dungeonMap->GetSortOrderLayer(m_standTile, m_sortOrderBonus);
}

float DungeonFieldCharacter::StepTime() const {
  return m_dungeonMap ? m_dungeonMap->GetDungeonMoveTime() : DungeonManager::GetMoveTime(0.75f);
}

float DungeonFieldCharacter::PopupWaitTime() const {
  const DungeonSetting* setting = m_dungeonMap ? m_dungeonMap->m_dungeonSetting.get() : nullptr;
  return setting ? setting->popupWaitTime : 1.0f;
}

// ---- Moving -------------------------------------------------------------------------------------

void DungeonFieldCharacter::PlayMove(GridPoint end, bool isDontOtherMove) {
  // The checks run in order of strength: a locked figure drops the target, a walking one stores
  // it, and one on an undecided tile is sent back to that tile. Only then does a new walk start.
  if (m_isDontOtherMove || end == m_standTile) return;
  if (m_routeCoroutine) {
    // A later tap overwrites an earlier one, so the walk turns to the latest target.
    m_newRequestMove = end;
    return;
  }
  if (!DungeonManager::Instance()->IsTileDone()) {
    if (DungeonTileBase* tile = m_dungeonMap ? m_dungeonMap->GetTile(m_standTile) : nullptr) {
      if (tile->GetTileType() == TILETYPE::WALL)
        GuiManager::Instance()->ShowToastMessage("toast_dungeon_tile_wall_not_ahead", 1.0f);
      if (tile->GetTileType() == TILETYPE::MATE)
        GuiManager::Instance()->ShowToastMessage("toast_dungeon_tile_mate_not_select", 1.0f);
      // The undecided tile runs again with the tile the figure came from, and the empty callback
      // means that no walk is waiting on it.
      tile->UseTile(this, m_prevTile, 0.0f, true, [] {});
    }
    if (m_dungeonMap) m_dungeonMap->StopFollowCharacter();
    return;
  }
  m_isDontOtherMove = isDontOtherMove;
  m_routeCoroutine = start(CoMoveRoute(end, {}), "CoMoveRoute");
}

void DungeonFieldCharacter::PlayMoveFixed(GridPoint end, bool isDontOtherMove) {
  if (end == m_standTile) return;
  // Unlike PlayMove this does not look at m_isDontOtherMove, so it also replaces a locked walk.
  if (m_routeCoroutine) stop_sequence(m_routeCoroutine);
  m_isDontOtherMove = isDontOtherMove;
  m_routeCoroutine = start(CoMoveRoute(end, {}), "CoMoveRoute");
}

void DungeonFieldCharacter::PlayForceMove(GridPoint end) {
  // While this walk runs, m_isDontOtherMove rather than m_routeCoroutine keeps PlayMove out.
  if (end != m_standTile) start(CoForceMove(end), "CoForceMove");
}

void DungeonFieldCharacter::StopMove() {
  if (m_routeCoroutine) stop_sequence(m_routeCoroutine);
  m_routeCoroutine = {};
  m_isDontOtherMove = false;
  SetAnimation(kIdle, true, nullptr);
  if (m_dungeonMap) m_dungeonMap->StopFollowCharacter();
  // Listeners are told here as well when the server refused the way, since SendMove ends such a
  // walk through StopMove.
  if (!OnMoveEnd.empty()) OnMoveEnd.raise();
}

void DungeonFieldCharacter::PressStandTile() {
  DungeonTileBase* tile = m_dungeonMap ? m_dungeonMap->GetTile(m_standTile) : nullptr;
  if (tile && tile->GetTileType() == TILETYPE::COINREWARD)
    tile->UseTile(this, m_prevTile, 0.0f, true, [] {});
}

void DungeonFieldCharacter::SendMove(const std::string& way, std::function<void()> callBack) {
  // True for an empty way and for one made only of the " " that GetArrowToRoute gives for a pair
  // of tiles without a direction.
  if (way.find_first_not_of(' ') == std::string::npos) {
    // Nothing to send: the walk that waits on the report goes on at once.
    if (callBack) callBack();
    return;
  }
  // The report can come after the figure is gone, so the callbacks hold a reference they test
  // rather than a bare this.
  const engine::Ref<DungeonFieldCharacter> self(this);
  DungeonManager::Instance()->Send_DungeonMove(
      way,
      [self, callBack = std::move(callBack)] {
        DungeonFieldCharacter* figure = self.get();
        if (!figure) return;
        // The manager's player point replaces the stand tile the walk had counted up to, and the
        // figure is moved there.
        figure->StandOn(figure->m_dungeonMap, DungeonManager::Instance()->GetPlayerPoint(),
                        figure->m_prevTile);
        if (callBack) callBack();
      },
      [self](int32_t) {
        // The server refused the way: the walk ends where it is rather than waiting on a report
        // that never comes.
        if (DungeonFieldCharacter* figure = self.get()) figure->StopMove();
      });
}

// From (2,3) with 3 and 'R', a block tile at (5,3) ends the walk at (4,3); with the block at (3,3)
// there is no target.
std::optional<GridPoint> DungeonFieldCharacter::DiceTarget(int32_t diceNumber, char letter) const {
  if (!m_dungeonMap || diceNumber < 1) return std::nullopt;
  GridPoint step{};
  switch (letter) {
    case 'U':
      step = {0, 1};
      break;
    case 'D':
      step = {0, -1};
      break;
    case 'L':
      step = {-1, 0};
      break;
    case 'R':
      step = {1, 0};
      break;
    default:
      // An unknown letter leaves the step at zero. The loop then stays on the stand tile, and the
      // comparison after it returns no target.
      break;
  }
  GridPoint at = m_standTile;
  int32_t walked = 0;
  for (int32_t i = 0; i < diceNumber; ++i) {
    const GridPoint next{at.x + step.x, at.y + step.y};
    const DungeonTileBase* tile = m_dungeonMap->GetTile(next);
    if (!tile || tile->IsBlockTile()) break;
    at = next;
    ++walked;
  }
  if (walked == 0 || at == m_standTile) return std::nullopt;
  return at;
}

void DungeonFieldCharacter::HandleEndMoveDiceEffect(int32_t diceNumber, char letter) {
  if (const std::optional<GridPoint> target = DiceTarget(diceNumber, letter))
    start(CoForceMove(*target), "CoForceMove");
}

std::string DungeonFieldCharacter::GetArrowToRoute(ARROW arrow) {
  switch (arrow) {
    case ARROW::LEFT:
      return "L";
    case ARROW::RIGHT:
      return "R";
    case ARROW::TOP:
      return "U";
    case ARROW::BOTTOM:
      return "D";
    default:
      return " ";
  }
}

// Needs m_standTile to be the tile being left: the facing and the slide read it before it is
// replaced, while the way letter, the camera and the sort order use the new pair of tiles.
void DungeonFieldCharacter::BeginStep(GridPoint node, std::string* way) {
  FieldPlaySound("Dungeon_Run");
  // A negative x scale is what IsLeftLook calls left. A step from (2,3) to (3,3) or (2,4) gives
  // -1, one to (1,3) or (2,2) gives 1.
  const float facing = node.x > m_standTile.x || node.y > m_standTile.y ? -1.0f : 1.0f;
  object().transform().set_local_scale({facing, 1, 0});
  // The last slide may still have a frame to go when its time is up; two slides at once would both
  // write the position.
  if (m_stepCoroutine) stop_sequence(m_stepCoroutine);
  m_stepCoroutine = start(CoMove(m_standTile, node, StepTime()), "CoMove");
  m_prevTile = m_standTile;
  m_standTile = node;
  // Forced walks pass no way, so their steps are never reported as letters.
  if (way) *way += GetArrowToRoute(DungeonMap::GetDir(m_prevTile, m_standTile));
  SetAnimation(kRun, true, nullptr);
  if (!m_dungeonMap) return;
  if (IsMapParty()) {
    if (DungeonTileBase* left = m_dungeonMap->GetTile(m_prevTile)) left->MoveOutTile(this);
    m_dungeonMap->StartFollowPoint(m_standTile);
  }
  UpdateSortOrder();
}

void DungeonFieldCharacter::HalfStep() {
  // Only the party lights the fog and records where the party stands.
  if (!m_dungeonMap || !IsMapParty()) return;
  // The fog spreads from the tile just left, and only then is the party recorded on the new one.
  m_dungeonMap->StartSpreadTile(m_prevTile, 0, FieldAfterViewRange(),
                                DefineDungeon::SPREADTYPE::DEEPHIDE);
  m_dungeonMap->StandCharacter(m_standTile);
}

engine::Sequence DungeonFieldCharacter::CoMoveRoute(GridPoint end, std::string way) {
  // The target was passed by value, so clearing the request does not touch it, and only taps made
  // from now on count as new.
  m_newRequestMove.reset();
  std::vector<GridPoint> route;
  if (m_dungeonMap) {
    if (auto found = m_dungeonMap->FindRoute(m_standTile, end, IsLeftLook(), kRouteMaxDist))
      route = std::move(*found);
  }
  const float stepTime = StepTime();
  for (size_t i = 0; i < route.size(); ++i) {
    // Taken up only between two tiles, so a step is never broken off. The way goes along to the
    // new walk: "RR" followed by a turn upwards is sent as "RRU".
    if (m_newRequestMove) {
      // The handle now belongs to the new walk, so this one returns without clearing it.
      m_routeCoroutine = start(CoMoveRoute(*m_newRequestMove, way), "CoMoveRoute");
      co_return;
    }
    BeginStep(route[i], &way);
    co_await engine::seconds(stepTime * 0.5f);
    HalfStep();
    co_await engine::seconds(stepTime * 0.5f);

    // Another figure (a dialogue figure) only walks: its tiles do nothing and nothing is sent.
    if (!IsMapParty()) continue;
    const TILETYPE kind = m_dungeonMap ? m_dungeonMap->GetTileType(m_standTile) : TILETYPE::NULL_;
    // Asked once per step, and only for the player's party, because the call itself counts the
    // bomb down. The order of the two conditions matters.
    const bool bomb = m_isPlayerble && DungeonManager::Instance()->ClientMoveByBomb();
    const bool stop = DungeonFunction::IsStopTile(kind, m_standTile) || bomb;
    const bool remembered = m_isDontOtherMove;
    // Taps are dropped while the tile's effect runs; the tile's callback puts back the value from
    // before.
    m_isDontOtherMove = true;
    float waitTime = 0.0f;
    if (stop) {
      waitTime = UpdateCharacterAnim(kind);
      const FieldFlag reported = FieldNewFlag();
      SendMove(way, [reported] { *reported = true; });
      // If the server refuses the way, StopMove ends this sequence through m_routeCoroutine, so
      // the wait does not go on for ever.
      co_await engine::until([reported] { return *reported; });
    }
    // Looked up after the report, which may have set m_standTile to another point.
    DungeonTileBase* tile = m_dungeonMap ? m_dungeonMap->GetTile(m_standTile) : nullptr;
    // A bomb that runs out on a BOMBCLEAR tile shows no explosion.
    if (bomb && kind != TILETYPE::BOMBCLEAR) {
      SetAnimation(kHit, true, nullptr);
      m_dungeonMap->ShowBomb(TILETYPE::BOMB, m_standTile);
      DungeonFunction::PlaySoundTarget(TILETYPE::BOMB);
      co_await engine::seconds(kBombWait);
    }
    const FieldFlag continued = FieldNewFlag();
    if (tile) {
      const engine::Ref<DungeonFieldCharacter> self(this);
      // The fourth argument tells the tile whether this is the last one of the route.
      tile->UseTile(this, m_prevTile, waitTime, i + 1 == route.size(),
                    [self, remembered, continued] {
                      *continued = true;
                      if (DungeonFieldCharacter* figure = self.get())
                        figure->m_isDontOtherMove = remembered;
                    });
    }
    if (stop) {
      // Without a tile no callback would ever set the flag, so there is nothing to wait for.
      if (tile) co_await engine::until([continued] { return *continued; });
      // Cleared first, because StopMove would otherwise stop the very sequence that is calling it.
      m_routeCoroutine = {};
      StopMove();
      co_return;
    }
  }
  // The loop looks for a request only before a step; this catches a tap made during the last one.
  if (m_newRequestMove) {
    m_routeCoroutine = start(CoMoveRoute(*m_newRequestMove, way), "CoMoveRoute");
    co_return;
  }
  m_isDontOtherMove = false;
  m_routeCoroutine = {};
  if (!IsMapParty()) {
    SetAnimation(kIdle, true, nullptr);
    co_return;
  }
  if (m_dungeonMap) m_dungeonMap->StopFollowCharacter();
  if (!OnMoveEnd.empty()) OnMoveEnd.raise();
  // Sends the steps of a route that met no stop tile. A stop tile has already sent its way and
  // returned above, so no step is reported twice. An empty route sends nothing.
  SendMove(way, [] {});
  SetAnimation(kIdle, true, nullptr);
}

engine::Sequence DungeonFieldCharacter::CoForceMove(GridPoint end) {
  m_newRequestMove.reset();
  std::vector<GridPoint> route;
  if (m_dungeonMap) {
    if (auto found = m_dungeonMap->FindRoute(m_standTile, end, IsLeftLook(), kRouteMaxDist))
      route = std::move(*found);
  }
  // Set even when no route is found; the lines after the walk release it in both cases.
  m_isDontOtherMove = true;
  const float stepTime = StepTime();
  if (!route.empty()) {
    bool bomb = false;
    for (const GridPoint node : route) {
      // Once the bomb has gone off it is not counted again: if it runs out on step 2 of 4, steps 3
      // and 4 are still walked and the hit plays at the end.
      if (m_isPlayerble && !bomb) bomb = DungeonManager::Instance()->ClientMoveByBomb();
      BeginStep(node, nullptr);
      co_await engine::seconds(stepTime * 0.5f);
      HalfStep();
      co_await engine::seconds(stepTime * 0.5f);
    }
    // No way is sent for a forced walk, so the manager is given the new position here.
    DungeonManager::Instance()->SetPlayerPosition(end);
    const TILETYPE kind = m_dungeonMap ? m_dungeonMap->GetTileType(m_standTile) : TILETYPE::NULL_;
    if (bomb && kind != TILETYPE::BOMBCLEAR) {
      SetAnimation(kHit, true, nullptr);
      m_dungeonMap->ShowBomb(TILETYPE::BOMB, m_standTile);
      DungeonFunction::PlaySoundTarget(TILETYPE::BOMB);
      co_await engine::seconds(kBombWait);
    }
    const bool stop = DungeonFunction::IsStopTile(kind, m_standTile);
    // Runs for the last tile whether or not it is a stop tile; the tiles passed on the way run no
    // effect.
    const float waitTime = UpdateCharacterAnim(kind);
    const FieldFlag continued = FieldNewFlag();
    if (DungeonTileBase* tile = m_dungeonMap ? m_dungeonMap->GetTile(m_standTile) : nullptr) {
      tile->UseTile(this, m_prevTile, waitTime, true, [continued] { *continued = true; });
      // Only a stop tile holds the walk until its effect calls back; on other tiles the figure is
      // free at once.
      if (stop) co_await engine::until([continued] { return *continued; });
    }
  }
  m_isDontOtherMove = false;
  m_routeCoroutine = {};
  if (m_dungeonMap) m_dungeonMap->StopFollowCharacter();
  SetAnimation(kIdle, true, nullptr);
}

engine::Sequence DungeonFieldCharacter::CoMove(GridPoint start, GridPoint end, float time) {
  if (!m_dungeonMap || !m_dungeonMap->ExistTile(start) || !m_dungeonMap->ExistTile(end)) co_return;
  const engine::Vec3 p0 = m_dungeonMap->GetTileLocalPosition(start);
  const engine::Vec3 p1 = m_dungeonMap->GetTileLocalPosition(end);
  // The share of the way covered per second: a time of 0.5 gives 2, so a frame of 0.1 seconds
  // covers a fifth. A time of 0 or less slides for one second.
  const float speed = time > 0.0f ? 1.0f / time : 1.0f;
  engine::Transform& at = object().transform();
  float t = 0.0f;
  while (t < 1.0f) {
    at.set_local_position(p0 + (p1 - p0) * std::clamp(t, 0.0f, 1.0f));
    const engine::World* world = engine::World::current();
    t += (world ? world->time().delta() : 0.0f) * speed;
    co_await engine::next_frame();
  }
  // The loop ends once t reaches 1 without drawing that value, so the figure is put exactly on the
  // tile here.
  at.set_local_position(p1);
  m_stepCoroutine = {};
}

// ---- Animations ---------------------------------------------------------------------------------

void DungeonFieldCharacter::SetAnimation(std::string_view anim, bool loop,
                                         std::function<void()> completeCallBack) {
  engine::anim::SkeletonView* skel = m_baseCharacterSkel.get();
  if (!skel) return;
  // Set before the early return below, so a changed step speed also reaches a run clip that is
  // already playing.
  skel->time_scale = anim == kRun && m_dungeonMap ? m_dungeonMap->GetDungeonAnimScale() : 1.0f;
  if (anim == m_curAnim) return;
  // The listener belongs to the clip being replaced; left in place, it could report the end of the
  // wrong clip.
  skel->on_complete.remove(this, &DungeonFieldCharacter::HandleAnimComplete);
  m_curAnim = std::string(anim);
  const engine::anim::SkeletonData* data = skel->data.get();
  if (data && data->find_animation(anim)) {
    skel->set_animation(anim, loop);
    skel->on_complete.add(this, &DungeonFieldCharacter::HandleAnimComplete);
  } else {
    // A clip the skeleton lacks idles; a figure without skeleton data (its hero's art is not
    // there) has nothing to play.
    if (data) skel->set_animation(kIdle, true);
    m_curAnim = std::string(kIdle);
  }
  // The lantern shows only with the idle and run clips.
  if (engine::anim::BoneFollower* lantern = m_boneFollower.get())
    lantern->object().set_active(anim == kIdle || anim == kRun);
  m_animEndCallBack = std::move(completeCallBack);
}

void DungeonFieldCharacter::HandleAnimComplete() {
  // Removed after the first round, so a looping clip calls back once.
  if (engine::anim::SkeletonView* skel = m_baseCharacterSkel.get())
    skel->on_complete.remove(this, &DungeonFieldCharacter::HandleAnimComplete);
  // The member is emptied before the call, because the callback may call SetAnimation and store a
  // new one, as the end of the winning clip does when it goes back to idle.
  if (std::function<void()> callBack = std::exchange(m_animEndCallBack, nullptr)) callBack();
}

void DungeonFieldCharacter::PlayWinningAnim(std::function<void()> onEnd) {
  const engine::Ref<DungeonFieldCharacter> self(this);
  SetAnimation(kWin, false, [self, onEnd = std::move(onEnd)] {
    if (DungeonFieldCharacter* figure = self.get()) figure->SetAnimation(kIdle, true, nullptr);
    // Runs even when the figure is gone by then, so whoever waits on the win is still told.
    if (onEnd) onEnd();
  });
}

// The result becomes the wait handed to UseTile: a TRAP plays "hit" and gives the popup wait,
// while a COINREWARD takes the default, idles and gives 0.1.
float DungeonFieldCharacter::UpdateCharacterAnim(TILETYPE kind) {
  if (m_dungeonMap) m_dungeonMap->ShowParticle(kind, m_standTile, false);
  std::string_view anim;
  switch (kind) {
    case TILETYPE::BATTLE:
    case TILETYPE::BATTLEBOSS:
      anim = "atk_01";
      break;
    case TILETYPE::DEBUFFATK:
    case TILETYPE::DEBUFFDEFENCE:
    case TILETYPE::JAIL:
      anim = "cc_terror";
      break;
    case TILETYPE::MOVEUP:
    case TILETYPE::MOVEDOWN:
    case TILETYPE::MOVELEFT:
    case TILETYPE::MOVERIGHT:
      anim = "cc_stun";
      break;
    case TILETYPE::TRAP:
      anim = kHit;
      break;
    default:
      SetAnimation(kIdle, true, nullptr);
      return kIdleReactionWait;
  }
  SetAnimation(anim, false, nullptr);
  return PopupWaitTime();
}
