/*
 * Takes one dungeon tile from its map row through fog, use and break. InitTile sets it up from the
 * tables; after that, show changes go through SetShowType, which colours the picture and then
 * refreshes the skeleton animation and the sorted object. Those refreshes also read the seen and
 * used records, so it matters whether a record is added before or after a refresh. A step runs
 * from UseTile through CoPress to DungeonFunction::PressTile, while EndTile records the use and
 * ChangeUsedTile may swap m_tileID, after which GetTableData returns another row. Shading, the
 * press wait and the break run as sequences across frames.
 */
#include "screens/dungeon/DungeonTileBase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/dungeon/DungeonManager.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "model/content/dungeon/DungeonTileTexts.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMap.h"
#include "tables/registry/Dungeon.h"

using DefineDungeon::SHOWTYPE;
using DefineDungeon::TILETYPE;
using DefineDungeon::TILEVIEWTYPE;

TILEVIEWTYPE DungeonTileBase::ReadViewType(std::string_view text) {
  // Upper-casing one copy lets "UseView" and "USEVIEW" match alike. The whole text must match, and
  // an empty text falls through to NONE.
  const std::string upper = engine::to_upper_ascii(text);
  if (upper == "USEVIEW") return TILEVIEWTYPE::USEVIEW;
  if (upper == "AFTERVIEW") return TILEVIEWTYPE::AFTERVIEW;
  return TILEVIEWTYPE::NONE;
}

void DungeonTileBase::RegisterCopiers() {
  engine::ComponentCopiers::add<DungeonTileBase>();
  engine::ComponentCopiers::add<DungeonTileObjectBase>();
}

void DungeonTileBase::FindParts() {
  const engine::SceneObject& self = object();
  // A part that is already referenced is kept, so a second InitTile does not search again. When
  // several children match, the first one found is taken.
  if (!m_tileImage.get()) {
    const auto found = self.components_in_children<AtlasSprite>(true);
    if (!found.empty()) m_tileImage = found.front();
  }
  if (!m_objectSkel.get()) {
    const auto found = self.components_in_children<engine::anim::SkeletonView>(true);
    if (!found.empty()) m_objectSkel = found.front();
  }
  if (!m_sortObjectBase.get()) {
    const auto found = self.components_in_children<DungeonTileObjectBase>(true);
    if (!found.empty()) m_sortObjectBase = found.front();
  }
}

void DungeonTileBase::Clear() {
  // Both scales go back to one in full because SetObjectScales later writes just x and keeps
  // whatever y and z it finds.
  if (DungeonTileObjectBase* sorted = m_sortObjectBase.get())
    sorted->transform().set_local_scale({1, 1, 1});
  if (engine::anim::SkeletonView* skel = m_objectSkel.get()) {
    skel->transform().set_local_scale({1, 1, 1});
    // Drops a handler left by PlayObjectSkelAnim, which would otherwise start "idle" on a tile
    // that has been reset meanwhile.
    skel->on_complete.clear();
  }
  m_dungeonMap = nullptr;
  // NULL_ differs from the HIDE or DEEPHIDE that InitTile sets next, so SetShowType does not
  // return early there. SetHide also ignores a tile in this state.
  m_showType = SHOWTYPE::NULL_;
  m_tileType = TILETYPE::NORMAL;
  m_tileViewType = TILEVIEWTYPE::NONE;
  m_tileID = 0;
  m_tilePoint = {};
  m_objectScaleX = 1.0f;
  m_isBrokenTime = false;
}

void DungeonTileBase::InitTile(int32_t, DungeonMap* map,
                               const TableData::TableData_Dungeonmap& row) {
  // The parts must be found before Clear, which resets their scales, and Clear must run before the
  // fields below are filled.
  FindParts();
  Clear();
  Initialize();
  m_tileID = row.TileID;
  m_dungeonMap = map;
  m_tilePoint = {row.PositionX, row.PositionY};
  // Needs both the id and the point set above: a RANDOM tile looks up its drawn id by point.
  SetData();
  SetTileOption(row);
  const int32_t order = map ? map->GetSortOrderLayer(m_tilePoint, 0) : 0;
  if (AtlasSprite* image = m_tileImage.get()) image->SetSortingOrder(order);
  // The object animation draws just over its own tile's picture.
  if (engine::anim::SkeletonView* skel = m_objectSkel.get()) skel->sorting_order = order + 1;
  const SHOWTYPE show =
      DungeonFunction::IsSeeTile(m_tilePoint) ? SHOWTYPE::HIDE : SHOWTYPE::DEEPHIDE;
  // The sorted object learns its map, tile and view type before SetShowType asks it to refresh.
  // With the default InitObject, its previous and current show types both end up equal to this
  // first one.
  if (DungeonTileObjectBase* sorted = m_sortObjectBase.get())
    sorted->InitObject(map, this, show, m_tileViewType);
  // The fast form writes the colour at once, so a new tile starts in its fog grey instead of
  // fading into it.
  SetShowType(show, true);
  const TableData::TableData_Dungeontile* data = GetTableData();
  // A tile used earlier gets its used look again. A kept tile would make ChangeUsedTile return
  // without a refresh, so it takes the other branch.
  if (DungeonFunction::IsUsedTile(m_tilePoint) && !(data && data->TileKeep)) {
    ChangeUsedTile();
  } else {
    UpdateDungeonObjects(false);
  }
  // Picture, position and skin come after the used check because ChangeUsedTile may have changed
  // m_tileID, and all three read the row of the current id.
  SetTileImage();
  SetObjectPosition();
  SetObjectSkin();
  // SetObjectSkin switches the animation object on when the row names an object image, so it is
  // switched off again here, until a later refresh shows it.
  if (engine::anim::SkeletonView* skel = m_objectSkel.get()) skel->object().set_active(false);
}

void DungeonTileBase::SetData() {
  // Sets kind and view type together from one row, so the two cannot come from different rows. It
  // runs once for the map's id and again for a drawn id.
  const auto read = [this](int32_t tileId) {
    const TableData::TableData_Dungeontile* row = TableManager::Dungeon::DungeonTile::Find(tileId);
    m_tileType = row ? Utils::ParseEnum_Upper(row->TileType, TILETYPE::NORMAL) : TILETYPE::NORMAL;
    m_tileViewType = row ? ReadViewType(row->ViewType) : TILEVIEWTYPE::NONE;
  };
  read(m_tileID);
  if (m_tileType != TILETYPE::RANDOM) return;
  const auto& drawn = DungeonManager::Instance()->m_randomTileDic;
  const auto it = drawn.find(m_tilePoint);
  // With no draw for this point, or a drawn id of 0, the tile keeps its own id and stays RANDOM.
  if (it == drawn.end() || it->second == 0) return;
  // The drawn id replaces the map's id for good: a RANDOM tile with id 7 and draw 12 becomes tile
  // 12 in every later GetTableData. A drawn row that is itself RANDOM is not resolved again.
  m_tileID = it->second;
  read(m_tileID);
}

void DungeonTileBase::SetTileOption(const TableData::TableData_Dungeonmap& row) {
  // Parameters without a mirror leave the 1 set by Clear, and the scales are written either way.
  if (const std::optional<float> scale = DungeonTileTexts::ReadMirror(row.Parameters))
    m_objectScaleX = *scale;
  SetObjectScales();
}

void DungeonTileBase::SetObjectScales() {
  const auto mirror = [this](engine::Transform& t) {
    const engine::Vec3 at = t.local_scale();
    // The x scale is assigned, not multiplied, so calling this twice with -1 does not flip the
    // object back.
    t.set_local_scale({m_objectScaleX, at.y, at.z});
  };
  if (DungeonTileObjectBase* sorted = m_sortObjectBase.get()) mirror(sorted->transform());
  if (engine::anim::SkeletonView* skel = m_objectSkel.get()) mirror(skel->transform());
}

void DungeonTileBase::SetTileImage() {
  const TableData::TableData_Dungeontile* row = GetTableData();
  AtlasSprite* image = m_tileImage.get();
  if (!row || !image) return;
  image->SetImage(AtlasType::UITILE, row->TileImage);
}

void DungeonTileBase::SetObjectPosition() {
  const TableData::TableData_Dungeontile* row = GetTableData();
  DungeonTileObjectBase* sorted = m_sortObjectBase.get();
  if (!row || !sorted) return;
  const DungeonTileTexts::ObjectPosition at =
      DungeonTileTexts::ReadObjectPosition(row->ObjectPositon);
  // A bad text is logged with the tile's id and does not stop the setup; the position that was
  // read is still applied below.
  if (at.fault)
    engine::log::warning("data fault: dungeon tile " + std::to_string(m_tileID) +
                         " ObjectPositon is not two numbers: " + row->ObjectPositon);
  sorted->transform().set_local_position({at.x, at.y, 0});
}

void DungeonTileBase::SetObjectSkin() {
  if (!m_sortObjectBase.get()) return;
  engine::anim::SkeletonView* skel = m_objectSkel.get();
  if (!skel) return;
  // Hidden first, so a row that is missing or has a blank object image leaves no old object on
  // view.
  skel->object().set_active(false);
  const TableData::TableData_Dungeontile* row = GetTableData();
  if (!row || engine::trim(row->ObjectImage).empty()) return;
  skel->object().set_active(true);
  skel->initial_skin = row->ObjectImage;
  // Without skeleton data the object stays active with its skin name stored, but nothing is
  // initialized and no animation starts.
  if (!skel->data) return;
  skel->initialize(true);
  skel->set_animation("idle", true);
}

void DungeonTileBase::PlayObjectSkelAnim() {
  engine::anim::SkeletonView* skel = m_objectSkel.get();
  if (!skel) return;
  skel->object().set_active(true);
  // Clearing first keeps handlers from piling up when "in" is started again before the last one
  // completed.
  skel->on_complete.clear();
  if (!skel->data) return;
  // The handler holds a Ref instead of the raw pointer, so it does nothing if the skeleton is gone
  // when the animation completes.
  const engine::Ref<engine::anim::SkeletonView> ref(skel);
  skel->on_complete.add([ref] {
    engine::anim::SkeletonView* s = ref.get();
    if (!s) return;
    // The handler removes itself so that it serves "in" alone and does not answer for "idle". The
    // local s stays usable after the clear drops the handler that holds ref.
    s->on_complete.clear();
    s->set_animation("idle", true);
  });
  skel->set_animation("in", false);
}

const TableData::TableData_Dungeontile* DungeonTileBase::GetTableData() const {
  return TableManager::Dungeon::DungeonTile::Find(m_tileID);
}

int32_t DungeonTileBase::GetTileValue(engine::Random& random) const {
  const TableData::TableData_Dungeontile* row = GetTableData();
  if (!row) return 0;
  // The tile's current kind decides how the text is read. For a buff or debuff kind "3~6" gives 3,
  // 4 or 5, drawn anew on each call, so a caller that needs the same number twice must keep it.
  switch (m_tileType) {
    case TILETYPE::BUFFATK:
    case TILETYPE::BUFFDEFENCE:
    case TILETYPE::DEBUFFATK:
    case TILETYPE::DEBUFFDEFENCE: {
      const DungeonTileTexts::ValueRange range = DungeonTileTexts::ReadRange(row->TileValue);
      return random.range(range.min, range.max);
    }
    default:
      return DungeonTileTexts::ReadValue(row->TileValue);
  }
}

std::vector<std::string> DungeonTileBase::GetTileValues(char separator) const {
  const TableData::TableData_Dungeontile* row = GetTableData();
  return row ? DungeonTileTexts::SplitValues(row->TileValue, separator)
             : std::vector<std::string>{};
}

bool DungeonTileBase::IsLeaderHere() const {
  // False without a map or a field character; the stand point is asked for last, once both are
  // known to exist.
  return m_dungeonMap && m_dungeonMap->m_dungeonFieldCharacter.get() &&
         m_dungeonMap->GetCharacterStandPoint() == m_tilePoint;
}

void DungeonTileBase::SetShowType(SHOWTYPE showType, bool isFastShade) {
  if (showType == m_showType) return;
  m_showType = showType;
  float alpha = 1.0f;
  // A used BROKEN tile has alpha 0 with the party elsewhere, but while m_isBrokenTime is set it
  // keeps alpha 1, so the break can be seen and CoBrokenTile does the fading.
  if (m_tileType == TILETYPE::BROKEN && DungeonFunction::IsUsedTile(m_tilePoint) && !m_isBrokenTime)
    alpha = IsLeaderHere() ? 1.0f : 0.0f;
  // LIGHT and SUPERLIGHT count as fog too, so going from HIDE to LIGHT keeps the grey at 0.5 and
  // the change shows in the objects.
  const bool fog = showType == SHOWTYPE::DEEPHIDE || showType == SHOWTYPE::HIDE ||
                   showType == SHOWTYPE::LIGHT || showType == SHOWTYPE::SUPERLIGHT;
  const float grey = fog ? 0.5f : 1.0f;
  const engine::Color target{grey, grey, grey, alpha};
  AtlasSprite* image = m_tileImage.get();
  engine::ui::SpriteRenderer* renderer = image ? image->Parent() : nullptr;
  if (renderer) {
    if (isFastShade) {
      // A shade still running would write its own colour over this one on the next frame.
      m_shade.stop();
      renderer->color = target;
    } else {
      const DungeonSetting* setting = m_dungeonMap ? m_dungeonMap->m_dungeonSetting.get() : nullptr;
      m_shade.start(*this, CoShade(target, setting ? setting->tileShadeTime : 0.35f), "CoShade");
    }
  }
  // Runs after m_showType has been stored, because the refresh reads the field and takes nothing
  // from its argument.
  UpdateDungeonObjects(false);
  if (DungeonTileObjectBase* sorted = m_sortObjectBase.get()) {
    // The old type is saved before it is overwritten, so the sorted object can compare both during
    // the refresh that follows.
    sorted->m_prevShowType = sorted->m_showType;
    sorted->m_showType = showType;
    sorted->UpdateDungeonObjects(isFastShade);
  }
}

engine::Sequence DungeonTileBase::CoShade(engine::Color to, float duration) {
  AtlasSprite* image = m_tileImage.get();
  engine::ui::SpriteRenderer* renderer = image ? image->Parent() : nullptr;
  if (!renderer) co_return;
  // Fading from the colour on screen, not from a fixed one, avoids a jump when a new shade begins
  // halfway through another.
  const engine::Color from = renderer->color;
  float t = 0.0f;
  for (;;) {
    const engine::World* world = engine::World::current();
    const float frame = world ? world->time().delta() : 0.0f;
    // Progress is a share of the duration: 0.07 s frames over 0.35 s add 0.2 each, so a fade from
    // 1.0 to 0.5 reaches 0.9 after the first step. A duration of zero or less finishes in one
    // step.
    t += duration > 0.0f ? frame / duration : 1.0f;
    const float k = std::clamp(t, 0.0f, 1.0f);
    if (engine::ui::SpriteRenderer* r = image->Parent())
      r->color = {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                  from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k};
    if (t >= 1.0f) break;
    co_await engine::next_frame();
  }
}

void DungeonTileBase::UpdateDungeonObjects(bool) {
  if (m_tileType == TILETYPE::CLIENT_FREEZE) {
    // This comparison relies on the order in which SHOWTYPE is declared: types after HIDE update
    // the frozen hero, while HIDE and those before it switch it off.
    if (m_showType > SHOWTYPE::HIDE) {
      UpdateFreezeCharacter();
    } else if (DungeonFieldCharacter* frozen =
                   m_dungeonMap ? m_dungeonMap->m_freezeFieldCharacter.get() : nullptr) {
      frozen->object().set_active(false);
    }
  }
  engine::anim::SkeletonView* skel = m_objectSkel.get();
  const TableData::TableData_Dungeontile* row = GetTableData();
  if (!m_sortObjectBase.get() || !skel || !row) return;
  const DungeonManager* dungeon = DungeonManager::Instance();
  const bool used = DungeonFunction::IsUsedTile(m_tilePoint);
  // A USEVIEW tile keeps its object back until it is under SUPERLIGHT, the player's point is here,
  // or it is a used, kept tile whose row sets UsedViewType. Other view types pass this test at
  // once.
  const bool mayShow =
      m_showType == SHOWTYPE::SUPERLIGHT || m_tileViewType != TILEVIEWTYPE::USEVIEW ||
      dungeon->GetPlayerPoint() == m_tilePoint || (row->TileKeep && row->UsedViewType && used);
  // Switched off before any case is chosen, so each path that does not switch it on again leaves
  // it hidden.
  skel->object().set_active(false);
  if (!mayShow || engine::trim(row->ObjectImage).empty()) return;
  const bool seen = DungeonFunction::IsSeeTile(m_tilePoint);
  switch (m_showType) {
    case SHOWTYPE::HIDE:
      if (m_tileViewType != TILEVIEWTYPE::AFTERVIEW) return;
      // In HIDE, an AFTERVIEW tile plays "in" if it is not yet seen, is used, or its row sets
      // UsedViewType; otherwise the object just appears.
      if (!seen || used || row->UsedViewType) {
        PlayObjectSkelAnim();
      } else {
        skel->object().set_active(true);
      }
      return;
    case SHOWTYPE::LIGHT:
    case SHOWTYPE::SUPERLIGHT:
      // The first light on an unseen tile plays "in"; later ones just show the object. This works
      // because SetLight and SetSuperLight record the tile as seen after this refresh.
      if (!seen) {
        PlayObjectSkelAnim();
      } else {
        skel->object().set_active(true);
      }
      return;
    default:
      return;
  }
}

void DungeonTileBase::UpdateFreezeCharacter() {
  DungeonFieldCharacter* frozen =
      m_dungeonMap ? m_dungeonMap->m_freezeFieldCharacter.get() : nullptr;
  if (!frozen) return;
  const DungeonManager* dungeon = DungeonManager::Instance();
  if (!dungeon->IsJailUnit(m_tilePoint)) {
    // The map holds one frozen character for its tiles, so a tile without a jailed hero hides it
    // just when it stands on this point.
    if (frozen->m_standTile == m_tilePoint) frozen->object().set_active(false);
    return;
  }
  if (m_showType != SHOWTYPE::LIGHT && m_showType != SHOWTYPE::SUPERLIGHT) return;
  const std::optional<ConditionHeroData> hero = dungeon->GetJailHero(m_tilePoint);
  if (!hero || !hero->hero) return;
  frozen->object().set_active(true);
  frozen->InitFreeze(m_dungeonMap, m_tilePoint, hero->hero->tableid);
}

void DungeonTileBase::RefreshSortObject(bool isFastShade) {
  if (DungeonTileObjectBase* sorted = m_sortObjectBase.get())
    sorted->UpdateDungeonObjects(isFastShade);
}

void DungeonTileBase::ChangeUsedTile() {
  const TableData::TableData_Dungeontile* row = GetTableData();
  if (row && row->TileKeep) return;
  if (m_tileType == TILETYPE::BROKEN) {
    // A BROKEN tile under the party or in the middle of its break is left untouched, without even
    // a refresh.
    if (IsLeaderHere() || m_isBrokenTime) return;
  } else {
    const bool jailed = DungeonManager::Instance()->IsJailUnit(m_tilePoint);
    // While a hero is still jailed here, the tile stays CLIENT_FREEZE, so ending it again does not
    // turn it into plain floor.
    if (m_tileType == TILETYPE::CLIENT_FREEZE && jailed) return;
    m_tileType =
        m_tileType == TILETYPE::JAIL && jailed ? TILETYPE::CLIENT_FREEZE : TILETYPE::NORMAL;
    // Set for the CLIENT_FREEZE result as well as for NORMAL. BROKEN skips this and keeps its own
    // id, and with it its own TileImage.
    m_tileID = kUsedFloorTileID;
  }
  UpdateDungeonObjects(false);
  RefreshSortObject(false);
}

std::string DungeonTileBase::GetTileRepresentImage() const {
  const TableData::TableData_Dungeontile* row = GetTableData();
  if (!row) return {};
  if (m_tileType == TILETYPE::BROKEN) return row->TileImage;
  if (row->ObjectImage.empty()) return {};
  // The reward list is fetched for CONDITIONREWARD alone, and after the empty check, so a row
  // without an object image gives an empty name even if the reward is an artifact.
  if (m_tileType == TILETYPE::CONDITIONREWARD && IsFirstRewardArtifact())
    return std::string(kArtifactBoxImage);
  return row->ObjectImage;
}

bool DungeonTileBase::IsFirstRewardArtifact() const {
  const DungeonManager* dungeon = DungeonManager::Instance();
  const RewardList rewards = dungeon->GetTileRewardList(dungeon->GetDungeonID(), m_tilePoint);
  // Only the front entry counts: an artifact in second place gives false, as does an empty list.
  return !rewards.empty() && rewards.front().wealth == ZKShare::Define::Wealth::ARTIFACT;
}

void DungeonTileBase::UseTile(DungeonFieldCharacter* character, DefineDungeon::GridPoint prevPoint,
                              float waitTime, bool isFinish, std::function<void()> callBack) {
  const TableData::TableData_Dungeontile* row = GetTableData();
  if (m_tileViewType == TILEVIEWTYPE::USEVIEW && row) {
    if (!engine::trim(row->ObjectImage).empty()) PlayObjectSkelAnim();
    if (DungeonTileObjectBase* sorted = m_sortObjectBase.get()) sorted->ShowUseView();
  }
  // The sound plays at once, not after waitTime, and uses the kind the tile has before the press
  // rules can change it.
  DungeonFunction::PlayPressSoundTile(m_tileType);
  start(CoPress(character, prevPoint, waitTime, isFinish, std::move(callBack)), "CoPress");
}

engine::Sequence DungeonTileBase::CoPress(DungeonFieldCharacter* character,
                                          DefineDungeon::GridPoint prevPoint, float waitTime,
                                          bool isFinish, std::function<void()> callBack) {
  // The character pointer and the other arguments are held across this wait, so the character must
  // still exist when it ends.
  co_await engine::seconds(waitTime);
  DungeonFunction::PressTile(character, this, m_dungeonMap, prevPoint, isFinish,
                             [callBack = std::move(callBack)] {
                               // The check is needed because calling an empty std::function
                               // throws.
                               if (callBack) callBack();
                             });
}

void DungeonTileBase::EndTile() {
  // Sound and particle come first because they depend on the kind, which ChangeUsedTile may turn
  // into NORMAL below.
  DungeonFunction::PlayPressAfterSoundTile(m_tileType);
  if (m_dungeonMap) m_dungeonMap->ShowParticle(m_tileType, m_tilePoint, true);
  // Recorded before the refreshes below, which ask whether this point is used.
  DungeonManager::Instance()->AddUseTile(m_tilePoint);
  DungeonTileObjectBase* sorted = m_sortObjectBase.get();
  switch (m_tileType) {
    case TILETYPE::WALL:
      if (sorted) {
        // The "out" may end after the tile is gone, so the callback holds a Ref and checks it. The
        // tile keeps its WALL kind and id until then.
        const engine::Ref<DungeonTileBase> self(this);
        sorted->OutAnim([self] {
          if (DungeonTileBase* tile = self.get()) {
            tile->ChangeUsedTile();
            tile->UpdateDungeonObjects(false);
          }
        });
        return;
      }
      break;
    case TILETYPE::WALL_FIRE:
    case TILETYPE::WALL_NATURAL:
    case TILETYPE::WALL_WATER:
    case TILETYPE::WALL_WIND:
      // An element wall keeps its kind and id here; the use record is already in place when the
      // sorted object renews its skin.
      if (sorted) sorted->SetObjectSkin();
      return;
    default:
      break;
  }
  ChangeUsedTile();
  // ChangeUsedTile returns without a refresh for a kept tile, among others, so this call covers
  // those cases.
  UpdateDungeonObjects(false);
}

void DungeonTileBase::EndTile(DungeonFieldCharacter* character,
                              const std::function<void()>& action) {
  // Read before EndTile, which can turn the kind into NORMAL and lose the answer.
  const bool bombClear = m_tileType == TILETYPE::BOMBCLEAR;
  EndTile();
  if (bombClear) {
    if (const auto& fade = DungeonFunction::Windows().bombFadeOut) fade();
    // The party cheers once; the action waits for the cheer's end.
    if (character) {
      character->PlayWinningAnim(action);
      return;
    }
  }
  if (action) action();
}

void DungeonTileBase::OpenConditionReward(std::function<void()> callback) {
  // Returns without calling back, so a caller must not wait for the callback on another kind of
  // tile.
  if (m_tileType != TILETYPE::CONDITIONREWARD) return;
  const engine::Ref<DungeonTileBase> self(this);
  auto opened = [self, callback = std::move(callback)] {
    if (DungeonTileBase* tile = self.get()) {
      tile->ChangeUsedTile();
      tile->UpdateDungeonObjects(false);
    }
    // The callback runs even if the tile went away while its box was opening; just the tile's own
    // change is skipped.
    if (callback) callback();
  };
  if (DungeonTileObjectBase* sorted = m_sortObjectBase.get()) {
    sorted->OpenBox(std::move(opened));
  } else {
    opened();
  }
}

void DungeonTileBase::MoveOutTile(DungeonFieldCharacter*) {
  if (m_tileType == TILETYPE::BROKEN) {
    // Recording the use first makes IsBlockTile true from this moment, while the break is still
    // playing.
    DungeonManager::Instance()->AddUseTile(m_tilePoint);
    start(CoBrokenTile(kBreakWait, kBreakFall), "CoBrokenTile");
  } else if (m_tileType == TILETYPE::EXPLORE) {
    if (m_dungeonMap) m_dungeonMap->SetView(false);
  }
}

namespace {

// Moves the tile's local position to `to` over `time` with the ease, ending on `to`.
engine::Sequence DungeonTileMove(engine::Transform& t, engine::Vec3 to, float time,
                                 engine::tween::Ease ease) {
  const engine::Vec3 from = t.local_position();
  float elapsed = 0.0f;
  for (;;) {
    const engine::World* world = engine::World::current();
    elapsed += world ? world->time().delta() : 0.0f;
    const float k = time > 0.0f ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
    const float e = engine::tween::evaluate(ease, k);
    // The last step writes the target itself, so rounding leaves no offset. With a time of 0.05
    // and frames of 0.02, k goes 0.4, 0.8, 1.
    t.set_local_position(k >= 1.0f ? to : from + (to - from) * e);
    if (k >= 1.0f) break;
    co_await engine::next_frame();
  }
}

float DungeonTileJitter() {
  engine::World* world = engine::World::current();
  return world ? world->random().range(0.0f, 0.25f) : 0.0f;
}

}  // namespace

engine::Sequence DungeonTileBase::CoBrokenTile(float waitTime, float time) {
  constexpr float kStep = 0.05f;
  // While this is set, SetShowType does not make the used tile invisible and ChangeUsedTile leaves
  // it alone.
  m_isBrokenTime = true;
  engine::Transform& t = transform();
  const engine::Vec3 origin = t.local_position();
  using engine::tween::Ease;
  // Each round moves right, back to the origin, then left, so the next round starts from the left
  // offset and the fall begins there too. Nine moves of 0.05 s make about 0.45 s of shaking.
  for (int i = 0; i < 3; ++i) {
    co_await DungeonTileMove(t, t.local_position() + engine::Vec3{DungeonTileJitter(), 0, 0}, kStep,
                             Ease::Linear);
    co_await DungeonTileMove(t, origin, kStep, Ease::Linear);
    co_await DungeonTileMove(t, t.local_position() - engine::Vec3{DungeonTileJitter(), 0, 0}, kStep,
                             Ease::Linear);
  }
  co_await engine::seconds(waitTime);
  co_await DungeonTileMove(t, t.local_position() - engine::Vec3{0, 3, 0}, time, Ease::OutSine);
  // With the header's times of 0.25 and 0.5 this pause is 0.35 s, and the whole break lasts about
  // 1.8 s: 0.45 shake, 0.25 wait, 0.5 fall, 0.35 pause, 0.25 fade.
  co_await engine::seconds(time * 0.7f);
  AtlasSprite* image = m_tileImage.get();
  if (engine::ui::SpriteRenderer* renderer = image ? image->Parent() : nullptr) {
    const float start = renderer->color.a;
    float elapsed = 0.0f;
    for (;;) {
      const engine::World* world = engine::World::current();
      elapsed += world ? world->time().delta() : 0.0f;
      const float k = std::clamp(elapsed / 0.25f, 0.0f, 1.0f);
      // Changes alpha alone, starting from its present value, so the fog grey of the picture is
      // kept.
      if (engine::ui::SpriteRenderer* r = image->Parent()) r->color.a = start * (1.0f - k);
      if (k >= 1.0f) break;
      co_await engine::next_frame();
    }
  }
  m_isBrokenTime = false;
}

bool DungeonTileBase::IsBlockTile() const {
  if (m_tileType == TILETYPE::BLOCK) return true;
  return m_tileType == TILETYPE::BROKEN && DungeonFunction::IsUsedTile(m_tilePoint);
}

void DungeonTileBase::SetLight() {
  // The see record is added after the show type changes. Added before, the refresh would find the
  // tile already seen and skip its "in" animation.
  SetShowType(DungeonFunction::GetShowType(m_showType), false);
  DungeonManager::Instance()->AddSeeTile(m_tilePoint);
}

void DungeonTileBase::SetSuperLight() {
  SetShowType(SHOWTYPE::SUPERLIGHT, false);
  DungeonManager::Instance()->AddSeeTile(m_tilePoint);
}

void DungeonTileBase::SetHide(bool isDeep) {
  // A tile that has been cleared and not set up again has no show type to hide, and nothing is
  // recorded for it.
  if (m_showType == SHOWTYPE::NULL_) return;
  if (isDeep) {
    SetShowType(DungeonFunction::IsSeeTile(m_tilePoint) ? SHOWTYPE::HIDE : SHOWTYPE::DEEPHIDE,
                false);
    return;
  }
  SetShowType(SHOWTYPE::HIDE, false);
  // As with light, the record follows the refresh, so an unseen AFTERVIEW tile plays "in" the
  // first time it is hidden this way. The record is added even when the tile was already HIDE.
  if (m_tileViewType == TILEVIEWTYPE::AFTERVIEW) {
    DungeonManager::Instance()->AddSeeTile(m_tilePoint);
  } else {
    DungeonManager::Instance()->AddBlurTile(m_tilePoint);
  }
}

void DungeonTileBase::OnClickTile() {
  if (!DungeonMap::OnClickTile.empty()) DungeonMap::OnClickTile.raise(this);
}
