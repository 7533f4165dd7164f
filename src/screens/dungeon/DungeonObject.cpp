/*
 * Runs the skeleton of one tile object through its looks and animations. UpdateDungeonObjects
 * gathers the facts about the tile and lets GetLook decide between hidden, shown and animated in,
 * while SetObjectSkin picks the skin from the tile row. One-shot animations go through PlayOnce,
 * whose completion handlers detach themselves and lead on: "in" to idle, "open_box" to "out_box",
 * and both "out" and "out_box" to idle and the callback. OutAnim and OpenBox share the single
 * m_outCallBack.
 */
#include "screens/dungeon/DungeonObject.h"

#include <string>
#include <utility>

#include "content/dungeon/DungeonManager.h"
#include "core/Utils.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonTileBase.h"

using DefineDungeon::SHOWTYPE;
using DefineDungeon::TILETYPE;
using DefineDungeon::TILEVIEWTYPE;

namespace {

TILETYPE DungeonObjectRowType(const TableData::TableData_Dungeontile& row) {
  return Utils::ParseEnum_Upper(row.TileType, TILETYPE::NULL_);
}

}  // namespace

// Null when no tile is linked or the tile has no table data, so callers test it before reading a
// field.
const TableData::TableData_Dungeontile* DungeonObject::Row() const {
  return m_linkTile ? m_linkTile->GetTableData() : nullptr;
}

void DungeonObject::InitObject(DungeonMap* map, DungeonTileBase* baseTile, SHOWTYPE showType,
                               TILEVIEWTYPE viewType) {
  // The callback and handlers of the earlier use go first; otherwise an animation cut short there
  // could finish into the new tile's state.
  m_outCallBack = nullptr;
  RemoveHandlers();
  m_dungeonMap = map;
  m_linkTile = baseTile;
  m_showType = showType;
  m_prevShowType = showType;
  m_viewType = viewType;
  UpdateDungeonObjects(false);
  SetObjectSkin();
  // Without a map or tile the earlier sorting order stays in place.
  if (map && baseTile) m_sortingOrder = map->GetSortOrderLayer(baseTile->GetTilePoint(), 1);
}

void DungeonObject::SetShowType(SHOWTYPE showType, bool isFastShade) {
  m_prevShowType = m_showType;
  m_showType = showType;
  UpdateDungeonObjects(isFastShade);
}

// Works only on the facts passed in, in two stages: the USEVIEW check can only rule the object
// out, and what passes it is still judged by row and fog. For example, a used USEVIEW tile in
// LIGHT with tileKeep and usedViewType set, the party elsewhere, passes and is Shown if seen,
// AnimateIn if not. SUPERLIGHT skips the first check.
DungeonObject::Look DungeonObject::GetLook(const ShowFacts& f) {
  if (f.showType != SHOWTYPE::SUPERLIGHT && f.viewType == TILEVIEWTYPE::USEVIEW && !f.partyHere) {
    // A use-view object stays only when the row keeps it visible after use.
    if (!(f.hasRow && f.tileKeep && f.used && f.usedViewType)) return Look::Hidden;
  }
  if (!f.hasRow || !f.sort) return Look::Hidden;
  switch (f.showType) {
    case SHOWTYPE::HIDE:
      if (f.viewType != TILEVIEWTYPE::AFTERVIEW) return Look::Hidden;
      // Under HIDE, an AFTERVIEW object comes in with the animation only if the tile is neither
      // seen nor used and its row has no usedViewType; one of the three is enough to show it at
      // once.
      return f.seen || f.used || f.usedViewType ? Look::Shown : Look::AnimateIn;
    case SHOWTYPE::LIGHT:
    case SHOWTYPE::SUPERLIGHT:
      return f.seen ? Look::Shown : Look::AnimateIn;
    default:
      return Look::Hidden;
  }
}

void DungeonObject::UpdateDungeonObjects(bool) {
  engine::anim::SkeletonView* skel = m_objectSkel.get();
  if (!skel || !m_linkTile) return;
  // Switched off before the decision, so the Hidden case has nothing left to do.
  skel->object().set_active(false);
  const TableData::TableData_Dungeontile* row = Row();
  const DefineDungeon::GridPoint point = m_linkTile->GetTilePoint();
  ShowFacts facts;
  facts.showType = m_showType;
  facts.viewType = m_viewType;
  facts.hasRow = row != nullptr;
  // Facts taken from the row fall back to false when there is no row.
  facts.sort = row && row->Attribute == kSortAttribute;
  facts.tileKeep = row && row->TileKeep;
  facts.usedViewType = row && row->UsedViewType;
  facts.partyHere = DungeonManager::Instance()->GetPlayerPoint() == point;
  facts.seen = DungeonFunction::IsSeeTile(point);
  facts.used = DungeonFunction::IsUsedTile(point);
  switch (GetLook(facts)) {
    case Look::Shown:
      skel->object().set_active(true);
      break;
    case Look::AnimateIn:
      PlayObjectSkelAnim();
      break;
    case Look::Hidden:
      break;
  }
}

void DungeonObject::SetObjectSkin() {
  engine::anim::SkeletonView* skel = m_objectSkel.get();
  if (!skel) return;
  skel->object().set_active(false);
  const TableData::TableData_Dungeontile* row = Row();
  if (!row || row->Attribute != kSortAttribute || !m_linkTile) return;
  const DefineDungeon::GridPoint point = m_linkTile->GetTilePoint();
  const DungeonManager* dungeon = DungeonManager::Instance();
  std::string name = row->ObjectImage;
  // An artifact chest replaces the row's image name, while an element wall extends it: "wall"
  // becomes "wall_Open" once IsPropertyWallHero holds for the point.
  switch (DungeonObjectRowType(*row)) {
    case TILETYPE::CONDITIONREWARD:
      if (m_linkTile->IsFirstRewardArtifact()) name = std::string(kArtifactBoxSkin);
      break;
    case TILETYPE::WALL_FIRE:
    case TILETYPE::WALL_NATURAL:
    case TILETYPE::WALL_WATER:
    case TILETYPE::WALL_WIND:
      if (dungeon->IsPropertyWallHero(point)) name += "_Open";
      break;
    default:
      break;
  }
  skel->object().set_active(true);
  // The skin name has to be in place before the skeleton is initialized, and idle is started
  // afterwards on the initialized skeleton.
  skel->initial_skin = name;
  skel->time_scale = 1.0f;
  skel->initialize(true);
  PlayIdle();
}

void DungeonObject::ShowUseView() {
  const TableData::TableData_Dungeontile* row = Row();
  if (m_viewType == TILEVIEWTYPE::USEVIEW && row && row->Attribute == kSortAttribute)
    PlayObjectSkelAnim();
}

// The handler stays attached until it is removed, so each handler passed here detaches itself
// first; otherwise it would run again when a later animation completes.
void DungeonObject::PlayOnce(std::string_view anim, void (DungeonObject::*handler)()) {
  engine::anim::SkeletonView* skel = m_objectSkel.get();
  if (!skel) return;
  skel->object().set_active(true);
  skel->set_animation(anim, false);
  skel->on_complete.add(this, handler);
}

void DungeonObject::PlayIdle() {
  if (engine::anim::SkeletonView* skel = m_objectSkel.get()) skel->set_animation("idle", true);
}

// A new completion handler must be added to this list too, or it would survive InitObject.
void DungeonObject::RemoveHandlers() {
  engine::anim::SkeletonView* skel = m_objectSkel.get();
  if (!skel) return;
  skel->on_complete.remove(this, &DungeonObject::HandleAnimComplete);
  skel->on_complete.remove(this, &DungeonObject::HandleAnimCompleteOut);
  skel->on_complete.remove(this, &DungeonObject::HandleAnimCompleteOpenBox);
}

void DungeonObject::PlayObjectSkelAnim() { PlayOnce("in", &DungeonObject::HandleAnimComplete); }

void DungeonObject::HandleAnimComplete() {
  if (engine::anim::SkeletonView* skel = m_objectSkel.get())
    skel->on_complete.remove(this, &DungeonObject::HandleAnimComplete);
  PlayIdle();
}

// A callback still waiting from an earlier call is replaced and does not run. Without a skeleton
// the call returns before storing anything, and the new callback is not run either.
void DungeonObject::OutAnim(std::function<void()> callBack) {
  if (!m_objectSkel.get()) return;
  m_outCallBack = std::move(callBack);
  PlayOnce("out", &DungeonObject::HandleAnimCompleteOut);
}

void DungeonObject::HandleAnimCompleteOut() {
  if (engine::anim::SkeletonView* skel = m_objectSkel.get())
    skel->on_complete.remove(this, &DungeonObject::HandleAnimCompleteOut);
  PlayIdle();
  // The member is emptied before the call, so a callback that starts another OutAnim keeps the new
  // callback it stores.
  if (std::function<void()> callBack = std::exchange(m_outCallBack, nullptr)) callBack();
}

void DungeonObject::OpenBox(std::function<void()> callBack) {
  const TableData::TableData_Dungeontile* row = Row();
  if (!row || DungeonObjectRowType(*row) != TILETYPE::CONDITIONREWARD || !m_objectSkel.get())
    return;
  m_outCallBack = std::move(callBack);
  PlayOnce("open_box", &DungeonObject::HandleAnimCompleteOpenBox);
}

// m_outCallBack is left alone here; it waits through "out_box" and runs in HandleAnimCompleteOut.
void DungeonObject::HandleAnimCompleteOpenBox() {
  if (engine::anim::SkeletonView* skel = m_objectSkel.get())
    skel->on_complete.remove(this, &DungeonObject::HandleAnimCompleteOpenBox);
  PlayOnce("out_box", &DungeonObject::HandleAnimCompleteOut);
}
