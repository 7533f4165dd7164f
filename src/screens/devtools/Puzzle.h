#pragma once
// The sliding-tile puzzle prototype: a 3 × 3 board of numbered tiles and one gap (number 0). A
// numbered tile pressed while playing is selected; entering the gap with it moves its number into
// the gap when the tile is one of the gap's four orthogonal neighbours. The board is solved when
// every tile i shows the number i (the gap at 0, 1 to 8 in reading order). PuzzleSystem runs the
// start button, the timer ("mm:ss") and the move counter ("{0} Turn").

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

class PuzzleParts : public engine::Component,
                    public engine::ui::PointerDownHandler,
                    public engine::ui::PointerUpHandler {
 public:
  static constexpr int32_t kSide = 3;

  int32_t X = 0, Y = 0;
  std::shared_ptr<const engine::ui::SpriteAtlas> m_BaseAtlas;
  engine::Ref<engine::ui::Image> m_Image;

  // Shared by all tiles: the selected tile and the tile moved to.
  static inline engine::Ref<PuzzleParts> s_Selected;
  static inline engine::Ref<PuzzleParts> s_Target;

  // The number shown: the sprite's name without "(Clone)", "0" without a sprite.
  std::string GetIndex() const;
  // Shows the atlas sprite of the number (none for 0).
  void SetNumber(int32_t number);
  void SetSize(float s);
  // Whether this tile may move into the gap: one of the gap's four orthogonal neighbours.
  bool CanMoveTo(const PuzzleParts& gap) const;

  // A press selects a numbered tile while playing with none selected; a release clears the
  // selection; the held pointer entering a tile moves the selected one into it when it is the
  // gap, else clears the selection (the platform layer has no enter notification: the caller
  // that tracks the pointer calls OnPointerEnter).
  void on_pointer_down(engine::ui::Vec2) override { OnPointerDown(); }
  void on_pointer_up(engine::ui::Vec2) override { OnPointerUp(); }
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerEnter();
};

class PuzzleManager : public Singleton::Component::SingletonComponent<PuzzleManager> {
 public:
  std::string m_TileTemplate;  // the registered tile template
  engine::Ref<engine::SceneObject> m_Parents;
  std::vector<engine::Ref<PuzzleParts>> m_liPuzzleList;
  int32_t m_nTurn = 0;
  int32_t m_nTime = 0;
  bool m_bPlaying = false;

  // Moves and time to 0; tiles 0 to 8 made when missing, each given a number drawn without
  // repeat from a bag of 0 to 8 (the engine's generator), at X = i mod 3, Y = i / 3, shown.
  void Initalize();
  void StartPuzzle(engine::SceneObject* container);
  void EndPuzzle();
  void EndGame() { m_bPlaying = false; }
  // A move counted; play stops when the board is solved.
  void ChangePuzzleEvent();
  bool IsComplete() const;
  // The tile showing the gap, or none.
  PuzzleParts* GetParents() const;
  // The tile showing n becomes empty.
  void SetParentPuzzle(int32_t n);
  // A selected tile entered the gap: its number moves there when the rule allows it.
  bool TryMove(PuzzleParts& selected, PuzzleParts& gap);

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};

class PuzzleSystem : public engine::Component {
 public:
  static constexpr const char* kStartText = "시작하기";
  static constexpr const char* kStopText = "중단하기";

  float m_fRealtime = 0.0f;
  engine::Ref<engine::ui::Text> m_Timer, m_Turn, m_ButtonText;
  engine::Ref<engine::SceneObject> m_Parent;

  // The start button: stops a running puzzle, else starts one with its timer and counter.
  void StartGame();
  // "mm:ss" of whole seconds.
  static std::string TimeText(int32_t seconds);

 private:
  engine::SequenceHandle m_timer, m_counter;
};
