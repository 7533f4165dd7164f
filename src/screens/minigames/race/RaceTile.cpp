/*
 * Fills a pooled tile for its next use: one Initialize takes the pictures from its arguments, the
 * other from the table row of the tile's kind. Both look up the picture rectangles first and hide
 * the spectator, so a reused tile does not show the one from before; InitializeCharacter therefore
 * has to run after them. Random choices draw keys from the world's generator, and a part the
 * template lacks is skipped.
 */
#include "screens/minigames/race/RaceTile.h"

#include <algorithm>

#include "battle/BattleEventEnums.h"
#include "battle/Utils_Skeleton.h"
#include "engine/anim/skeleton.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "tables/registry/MiniGame.h"
#include "tables/registry/Unit.h"

const TableData::TableData_Racetile& RaceTile::RowOf(RaceTileType kind) {
  if (const auto* row = TableManager::Race::FindTile(kind)) return *row;
  // Static, because the function returns a reference that must outlive the call.
  static const TableData::TableData_Racetile kNoRow{};
  const auto* normal = TableManager::Race::FindTile(RaceTileType::NORMAL);
  // Logged at each call that misses, so a map with many blocks of such a kind repeats the message.
  engine::log::error("race: the race tile table has no row for " + engine::enum_name(kind) +
                     (normal ? "; NORMAL's row stands in" : " nor for NORMAL; the block is plain"));
  return normal ? *normal : kNoRow;
}

// Fills only empty references: a rectangle set by the template is kept, and further calls change
// nothing.
void RaceTile::FindParts() {
  if (!rectTile && m_Tile) rectTile = m_Tile->RectTransform();
  if (!rectObject && m_Object) rectObject = m_Object->RectTransform();
}

// For "a,b,c" with the keys 40, 7 and 19 the result is "b". A list without names gives an empty
// string.
std::string RaceTile::ChooseName(const std::string& names) {
  const std::vector<std::string> parts = engine::split(names, ',');
  if (parts.empty()) return {};
  // Each name gets a fresh random key; the smallest key wins.
  engine::Random& random = object().world().random();
  size_t chosen = 0;
  uint32_t best = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const uint32_t key = random.new_key();
    // The first name is taken whatever its key, so best needs no special start value. On equal
    // keys the earlier name stays.
    if (i == 0 || key < best) {
      best = key;
      chosen = i;
    }
  }
  return parts[chosen];
}

void RaceTile::Initialize(RaceTileType eTileType, const std::string& tileName, float height,
                          std::optional<AtlasType> eObjectType, const std::string& objectName,
                          engine::ui::Vec2 position) {
  FindParts();
  m_eTileType = eTileType;
  if (engine::anim::UiSkeleton* spectator = m_Character.get())
    spectator->object().set_active(false);
  if (AtlasImage* picture = m_Object.get()) {
    picture->object().set_active(eObjectType.has_value());
    if (eObjectType && !objectName.empty()) {
      picture->SetImage(*eObjectType, objectName);
      if (engine::ui::RectTransform* rect = rectObject.get()) rect->anchored_position = position;
      // Comes after SetImage, since the native size is that of the picture now set.
      picture->SetNativeSize();
    }
  }
  if (AtlasImage* block = m_Tile.get()) {
    block->SetImage(AtlasType::UITILE, tileName);
    if (engine::ui::RectTransform* rect = rectTile.get()) rect->anchored_position = {0, height};
    block->SetNativeSize();
  }
}

void RaceTile::Initialize(int32_t track, RaceTileType eTile) {
  FindParts();
  if (engine::anim::UiSkeleton* spectator = m_Character.get())
    spectator->object().set_active(false);
  m_eTileType = eTile;
  nTrackIndex = track;
  // A copy of the row, so the tile keeps its own values until the next block is set.
  tileData = RowOf(eTile);
  if (AtlasImage* picture = m_Object.get()) {
    picture->object().set_active(tileData.EnableObject);
    if (tileData.EnableObject && !tileData.ObjectSpriteName.empty()) {
      picture->SetImage(AtlasType::UITILE, ChooseName(tileData.ObjectSpriteName));
      if (engine::ui::RectTransform* rect = rectObject.get())
        rect->anchored_position = {tileData.ObjectOffsetX, tileData.ObjectOffsetY};
      picture->SetNativeSize();
    }
  }
  if (AtlasImage* block = m_Tile.get()) {
    // A single name is used as it stands and draws no random key; ChooseName runs only for two or
    // more.
    const bool several = engine::split(tileData.TileSpriteName, ',').size() >= 2;
    block->SetImage(AtlasType::UITILE,
                    several ? ChooseName(tileData.TileSpriteName) : tileData.TileSpriteName);
    // Puts the block back to zero, since an earlier use as a decoration tile may have raised it.
    if (engine::ui::RectTransform* rect = rectTile.get()) rect->anchored_position = {0, 0};
    block->SetNativeSize();
  }
}

// Shuffles all unit rows by random keys and takes the first that qualifies, so the choice favours
// no place in the table and no list of candidates is needed.
void RaceTile::InitializeCharacter(const std::vector<int32_t>& ignoreUnit) {
  engine::anim::UiSkeleton* spectator = m_Character.get();
  if (!spectator) return;
  spectator->object().set_active(false);
  // The unit rows in table order, each with a fresh random key, in key order.
  engine::Random& random = object().world().random();
  const auto& rows = TableManager::Unit::Base::FindAll();
  std::vector<std::pair<uint32_t, size_t>> order;
  order.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) order.emplace_back(random.new_key(), i);
  // Sorts by key alone; the stable sort leaves rows with equal keys in table order.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const TableData::TableData_Unitbase* hero = nullptr;
  for (const auto& [key, i] : order) {
    const auto& row = rows[i];
    // Empty rows are passed over here, before any field is read. A hero of initial grade 1 is
    // refused, one of grade 2 is accepted.
    if (!row || row->UnitType != "HERO" || !row->Enable || row->INITGrade <= 1) continue;
    if (std::find(ignoreUnit.begin(), ignoreUnit.end(), row->ID) != ignoreUnit.end()) continue;
    hero = row.get();
    break;
  }
  // The spectator was hidden above and stays so when no row qualifies.
  if (!hero) return;
  Utils::SetSkeletonGraphics(spectator, hero, nullptr, false,
                             AnimState::StateToString(ANIMATION_CLIP::WIN), "", true, false, true);
  // A random point of the animation as far as it has run, so that the spectators do not cheer
  // in step.
  if (engine::anim::AnimationState* state = spectator->state()) {
    // Track 0 may have no entry; then the spectator keeps the start of its animation.
    if (const engine::anim::TrackEntry* entry = state->current(0)) {
      const float at = random.range(0.0f, entry->animation_time());
      if (at > 0.0f) spectator->advance(at);
    }
  }
}
