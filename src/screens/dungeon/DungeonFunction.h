#pragma once
// The rules of the dungeon's tile kinds that the map, the minimap, the full map and the walking
// party ask about: whether a tile stops the party, which sound a tile plays when it is pressed,
// after its effect and as a target, which colour a tile has on the minimap and the full map, the
// show type a light turns a tile into, and what the fog and used records say of a point. Each
// rule has a form over the facts it depends on, which the form over a point reads from the
// dungeon's state, tables and settings.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/AssetBundleType.h"
#include "engine/base/color.h"
#include "model/content/dungeon/DefineDungeon.h"

class DungeonFunction {
 public:
  using GridPoint = DefineDungeon::GridPoint;
  using TILETYPE = DefineDungeon::TILETYPE;

  // The alert colours of the minimap and the full map.
  static constexpr engine::Color RED_ALERT{0.85f, 0.2f, 0.18f, 1.0f};
  static constexpr engine::Color GREEN_ALERT{0.39f, 0.91f, 0.33f, 1.0f};
  static constexpr engine::Color FREEZE_ALERT{0.97f, 0.99f, 1.0f, 1.0f};
  static constexpr engine::Color BASE_COLOR{0.57f, 0.66f, 0.84f, 1.0f};
  static constexpr engine::Color WALL_COLOR{0.36f, 0.43f, 0.62f, 1.0f};
  static constexpr engine::Color REWARD_VIEW_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr engine::Color CLEAR_COLOR{0.0f, 0.0f, 0.0f, 0.0f};

  // ---- Stop rule ----
  struct StopFacts {
    bool brokenPopupOn = true;  // the BROKEN explanation switch is on
    bool bombRunning = false;   // bomb steps are left
    bool wallHeld = false;      // a hero holds the element wall at the point
  };
  static bool StopRule(TILETYPE kind, const StopFacts& facts);
  // The facts from the popup switches and the dungeon's bomb count and held walls.
  static bool IsStopTile(TILETYPE kind, GridPoint point);

  // ---- Sounds ----
  enum class SoundMoment { Press, PressAfter, Target };
  struct TileSound {
    std::string_view name;
    AssetBundleType bundle = AssetBundleType::Sfx_UI;
    friend bool operator==(const TileSound&, const TileSound&) = default;
  };
  // The clip a kind plays at that moment; none for a kind that plays nothing then.
  static std::optional<TileSound> GetSound(TILETYPE kind, SoundMoment moment);
  // Plays it on the effect track, once, at full volume.
  static void PlayPressSoundTile(TILETYPE kind);
  static void PlayPressAfterSoundTile(TILETYPE kind);
  static void PlaySoundTarget(TILETYPE kind);

  // ---- Show type and records ----
  // LIGHT for a SUPERLIGHT, HIDE or DEEPHIDE tile; LIGHT and NULL stay.
  static DefineDungeon::SHOWTYPE GetShowType(DefineDungeon::SHOWTYPE prevShowType);
  // The fog record of the point says seen.
  static bool IsSeeTile(GridPoint point);
  static bool IsUsedTile(GridPoint point);
  // A BROKEN tile that was used.
  static bool IsBroken(TILETYPE kind, GridPoint point);
  // The minimap flag of the current dungeon's first reward row at the point; false without one.
  static bool IsViewReward(GridPoint point);

  // ---- Colours ----
  struct ColorFacts {
    bool seen = false;
    bool used = false;
    bool tileKeep = false;      // the tile row keeps the tile after use
    bool usedViewType = false;  // the tile row shows its object after use
    bool jailed = false;        // a hero is jailed at the point
    bool viewReward = false;    // IsViewReward
  };
  static engine::Color GetColor(TILETYPE kind, DefineDungeon::TILEVIEWTYPE viewType,
                                DefineDungeon::DungeonColorType colorType, const ColorFacts& facts);
  // The facts of the point and of the tile row of tileId.
  static engine::Color GetColor(GridPoint point, int32_t tileId,
                                DefineDungeon::TILEVIEWTYPE viewType, TILETYPE kind,
                                DefineDungeon::DungeonColorType colorType);
};
