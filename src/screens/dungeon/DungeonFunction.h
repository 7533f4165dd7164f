#pragma once
// The rules of the dungeon's tile kinds that the map, the minimap, the full map and the walking
// party ask about: whether a tile stops the party, which sound a tile plays when it is pressed,
// after its effect and as a target, which colour a tile has on the minimap and the full map, the
// show type a light turns a tile into, and what the fog and used records say of a point. Each
// rule has a form over the facts it depends on, which the form over a point reads from the
// dungeon's state, tables and settings.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AssetBundleType.h"
#include "engine/base/color.h"
#include "model/HeroClientRecords.h"
#include "model/PropertyType.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "tables/rewards/Rewards.h"

class DungeonFieldCharacter;
class DungeonMap;
class DungeonTileBase;

class DungeonFunction {
 public:
  using GridPoint = DefineDungeon::GridPoint;
  using TILETYPE = DefineDungeon::TILETYPE;
  using Continue = std::function<void()>;

  // ---- Tile actions ----
  // The windows a tile opens that belong to the dungeon screen, installed by it. A window that
  // is not installed opens nothing, and the tile goes on as its window's closing would let it
  // (an element wall as though no hero was chosen), so the party's move never waits on it.
  struct TileWindows {
    // The condition battle information popup of a BATTLE or BATTLEBOSS tile; `onExit` when it
    // exits.
    std::function<void(TILETYPE kind, Continue onExit)> battleInfo;
    // Back to the main scene after the exploration was given up.
    std::function<void()> gotoMainScene;
    // The coin reward popup: its title and message keys, the cost, the tile's rewards, whether
    // it has two buttons, and its answer.
    std::function<void(DungeonTileBase& tile, int32_t cost, RewardList rewards, bool isYesNo,
                       std::function<void(bool)> answer)>
        coinReward;
    // The mate popup of the tile; it ends the tile when a mate is chosen.
    std::function<void(DungeonTileBase& tile)> mate;
    // The element wall popup of the point for heroes of the faction; the chosen hero or none.
    std::function<void(GridPoint point, PropertyType faction,
                       std::function<void(const ConditionHeroData*)> chosen)>
        propertyWall;
    // The condition reward chest opens and its reward popup shows; `onExit` when it exits.
    std::function<void(DungeonTileBase& tile, Continue onExit)> conditionReward;
    // The forced move's dice: n steps along the way's letter.
    std::function<void(int32_t n, char letter)> moveDice;
    // The dungeon screen's bomb display fades out (a BOMBCLEAR tile ended).
    std::function<void()> bombFadeOut;
  };
  static TileWindows& Windows();

  // The effect of the tile the party reached (isFinish: its move ends here) or pressed: its box
  // or window, its request, the tile's end, and `callBack` once the party's move may go on.
  static void PressTile(DungeonFieldCharacter* character, DungeonTileBase* tile,
                        DungeonMap* dungeonMap, GridPoint prevPoint, bool isFinish,
                        Continue callBack);
  // The progress line of a condition reward: percents of MAP_CLEAR, raw numbers otherwise.
  static std::string ConditionProgressText(std::string_view trigger, int64_t score,
                                           int64_t destScore);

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
