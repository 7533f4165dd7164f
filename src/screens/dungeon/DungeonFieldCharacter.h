#pragma once
// A hero figure on the dungeon map: the party's leader with its lantern, a frozen jailed hero, or
// a figure of a dungeon's entry dialogue. The party walks the routes the map finds one tile at a
// time, writes the way it walked as letters ("L", "R", "U", "D") and sends it at stop tiles and
// at the end of a route, lets every tile it steps on run its effect, counts a running bomb down
// step by step and walks forced moves (a move tile's dice, a step back from a declined tile).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "ui/tilemap/TileGrid.h"

class DungeonMap;

class DungeonFieldCharacter : public engine::Component {
 public:
  using GridPoint = DefineDungeon::GridPoint;

  static constexpr std::string_view kIdle = "idle_lantern";
  static constexpr std::string_view kRun = "run_lantern";
  static constexpr std::string_view kWin = "win";
  static constexpr std::string_view kHit = "hit";
  static constexpr std::string_view kFreeze = "cc_freeze";
  static constexpr std::string_view kLanternBone = "effect_lantern";
  // The pause after a bomb's last step went off.
  static constexpr float kBombWait = 0.35f;
  // The wait of a tile that needs no reaction.
  static constexpr float kIdleReactionWait = 0.1f;
  // A route search: at most this many units of distance.
  static constexpr int32_t kRouteMaxDist = 100;

  // A walk of the party ended (stopped on a tile or at the end of its route).
  static inline engine::Signal<> OnMoveEnd;

  engine::Ref<engine::anim::SkeletonView> m_baseCharacterSkel;
  // The figure's drawing order: the stand tile's sorting order plus m_sortOrderBonus.
  int32_t m_sortingOrder = 0;
  engine::Ref<engine::anim::BoneFollower> m_boneFollower;  // the lantern
  int32_t m_sortOrderBonus = 2;
  engine::Ref<engine::SceneObject> m_light;       // the light around a normal figure
  engine::Ref<engine::SceneObject> m_slimeLight;  // the light around a grade-1 hero's figure
  DungeonMap* m_dungeonMap = nullptr;
  GridPoint m_standTile;
  GridPoint m_prevTile;
  // A target asked for while a walk runs, taken up at the walk's next step.
  std::optional<GridPoint> m_newRequestMove;
  int32_t m_freezeCharacterId = -1;
  engine::SequenceHandle m_routeCoroutine;
  engine::SequenceHandle m_stepCoroutine;
  // While set, new targets are ignored (a tile's effect or a forced walk runs).
  bool m_isDontOtherMove = false;
  bool m_isSlime = false;
  // The player's party: only its steps count a bomb down.
  bool m_isPlayerble = false;
  std::string m_curAnim;
  std::function<void()> m_animEndCallBack;

  // ---- Set-up ----
  // The party: the first hero of the player's profile icon, with its lantern, on the stand tile,
  // having come from prevTile; a won boss battle plays the winning animation once.
  virtual void InitCharacter(DungeonMap* map, GridPoint stand, GridPoint prevTile);
  // A dialogue figure of the hero table id.
  void InitCharacter(DungeonMap* map, GridPoint stand, int32_t characterId);
  // The frozen hero of a jail: "cc_freeze" without a lantern; nothing when it already shows it.
  virtual void InitFreeze(DungeonMap* map, GridPoint stand, int32_t tableId);
  void SetPlayerble(bool playerble) { m_isPlayerble = playerble; }
  bool IsPlayerble() const { return m_isPlayerble; }
  void SetSortOrderBonus(int32_t value) { m_sortOrderBonus = value; }
  GridPoint GetStandPoint() const { return m_standTile; }
  // The map's party; other figures (the dialogue figures) walk without lighting the fog, moving
  // the camera, using tiles or sending their way.
  bool IsMapParty() const;
  // Stops the walk and unbinds the dice; the flags and the animation name back to their start.
  void Clear();
  void BindEvent();
  void RemoveEvent();
  // The skeleton of the hero (of its skin when the player uses one), idling.
  void SetCharacter(int32_t tableId);
  void SetBoneFollower(bool enable);
  void SetLight();
  // The light shown: the slime light for a grade-1 hero, else the normal one.
  engine::SceneObject* GetDungeonView() const;
  // Faces left: the figure's x scale is below 0.
  bool IsLeftLook() const;
  // An EXPLORE stand tile applies its effect again once the party is placed.
  void CheckStandTile();

  // ---- Moving ----
  // The tap-driven walk: recorded as the new target while a walk runs, a new press of the stand
  // tile while its decision is pending, else a route walk to the end.
  virtual void PlayMove(GridPoint end, bool isDontOtherMove);
  // A route walk that replaces a running one; it does not look at a pending decision.
  void PlayMoveFixed(GridPoint end, bool isDontOtherMove);
  // A walk that keeps no way, sends nothing and ignores taps while it runs.
  virtual void PlayForceMove(GridPoint end);
  void StopMove();
  // A COINREWARD stand tile opens its popup again; other kinds nothing.
  virtual void PressStandTile();
  // Sends the way walked; the stand tile becomes the dungeon's player point on the report, then
  // the callback. A blank way sends nothing and calls back at once; a failed move stops the walk.
  void SendMove(const std::string& way, std::function<void()> callBack);
  // The move tile's dice: up to n steps in the letter's direction, stopping before a point
  // without tile or with a block tile.
  void HandleEndMoveDiceEffect(int32_t diceNumber, char letter);
  // The point the dice walk reaches; none when not one step is possible.
  std::optional<GridPoint> DiceTarget(int32_t diceNumber, char letter) const;
  static std::string GetArrowToRoute(ARROW arrow);

  // ---- Animations ----
  // Sets the animation (the same name again drops the new callback); a name the skeleton lacks
  // plays "idle_lantern"; the callback runs after the animation's first round.
  void SetAnimation(std::string_view anim, bool loop, std::function<void()> completeCallBack);
  // "win" once, then idling; onEnd (optional) once "win" has played.
  virtual void PlayWinningAnim(std::function<void()> onEnd);
  // The reaction to the tile the figure stops on; the wait before the tile's effect.
  float UpdateCharacterAnim(DefineDungeon::TILETYPE kind);
  // The step time: the setting's tileMoveTime, 0.75 of it in fast mode.
  float StepTime() const;

 protected:
  void on_disable() override { RemoveEvent(); }

 private:
  engine::Sequence CoMoveRoute(GridPoint end, std::string way);
  engine::Sequence CoForceMove(GridPoint end);
  engine::Sequence CoMove(GridPoint start, GridPoint end, float time);
  // The common set-up of the InitCharacter forms.
  void PlaceOn(DungeonMap* map, GridPoint stand, GridPoint prevTile, int32_t characterId);
  // The map, the tiles, the position of the stand tile and the drawing order.
  void StandOn(DungeonMap* map, GridPoint stand, GridPoint prevTile);
  // The first half of a step: facing, motion, tiles, way letter, run animation, the tile left,
  // the camera and the order.
  void BeginStep(GridPoint node, std::string* way);
  // Half way: the area behind darkens and the new tile lights.
  void HalfStep();
  void UpdateSortOrder();
  void HandleAnimComplete();
  float PopupWaitTime() const;
};
