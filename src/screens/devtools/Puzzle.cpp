/*
 * Runs a sliding-number puzzle in which the tile objects stay put and only their numbers change
 * places. A tile's number is the name of its sprite, and a tile without a sprite reads as \"0\",
 * the gap. A press selects a tile, entering another tile passes both to TryMove, and a successful
 * move counts a turn and checks for the solved order. m_bPlaying in the manager gates input and
 * moves, and also keeps the timer and turn sequences of PuzzleSystem alive.
 */
#include "screens/devtools/Puzzle.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

// ---- PuzzleParts --------------------------------------------------------------------------------

std::string PuzzleParts::GetIndex() const {
  const engine::ui::Image* image = m_Image.get();
  if (!image || !image->sprite) return "0";
  return engine::ui::strip_clone(image->sprite->name);
}

void PuzzleParts::SetNumber(int32_t number) {
  engine::ui::Image* image = m_Image.get();
  if (!image) return;
  // Clearing the sprite is what makes a tile the gap, since GetIndex reads the number back from
  // the sprite.
  image->sprite =
      number == 0 || !m_BaseAtlas ? nullptr : m_BaseAtlas->get_sprite(std::to_string(number));
}

void PuzzleParts::SetSize(float s) { engine::ui::rect_of(object()).size_delta = {s, s}; }

bool PuzzleParts::CanMoveTo(const PuzzleParts& gap) const {
  // The sum of both distances must be 1: from (1, 1) the tile at (1, 2) qualifies, while the
  // diagonal (2, 2) gives 2 and the tile itself 0.
  return std::abs(X - gap.X) + std::abs(Y - gap.Y) == 1;
}

void PuzzleParts::OnPointerDown() {
  PuzzleManager* manager = PuzzleManager::Instance();
  if (!manager->m_bPlaying || s_Selected.get() || GetIndex() == "0") return;
  s_Selected = this;
}

void PuzzleParts::OnPointerUp() { s_Selected.reset(); }

void PuzzleParts::OnPointerEnter() {
  PuzzleParts* selected = s_Selected.get();
  if (!selected) return;
  if (GetIndex() == "0") {
    s_Target = this;
    PuzzleManager::Instance()->TryMove(*selected, *this);
  }
  // Entering any tile ends the selection, whether or not a move followed, so one press makes at
  // most one move.
  s_Selected.reset();
}

// ---- PuzzleManager ------------------------------------------------------------------------------

void PuzzleManager::Initalize() {
  m_nTurn = 0;
  m_nTime = 0;
  std::vector<int32_t> bag;
  // The bag holds each number once and every draw removes its number, so no two tiles get the same
  // one and exactly one tile is dealt the 0.
  for (int32_t n = 0; n < PuzzleParts::kSide * PuzzleParts::kSide; ++n) bag.push_back(n);
  engine::Random& random = object().world().random();
  const size_t count = bag.size();
  m_liPuzzleList.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Tiles left from an earlier game are renumbered and shown again; only empty slots create an
    // object.
    PuzzleParts* tile = m_liPuzzleList[i].get();
    if (!tile) {
      engine::SceneObject* parent = m_Parents.get();
      engine::SceneObject* made =
          m_TileTemplate.empty() ? nullptr : engine::instantiate(m_TileTemplate, parent);
      if (!made) made = engine::create_object("Tile", parent);
      made->transform().set_local_scale({1, 1, 1});
      tile = made->get_or_add_component<PuzzleParts>();
      if (!tile->m_Image) tile->m_Image = made->get_or_add_component<engine::ui::Image>();
      m_liPuzzleList[i] = tile;
    }
    const auto pick = static_cast<size_t>(random.range(0, static_cast<int32_t>(bag.size())));
    tile->SetNumber(bag[pick]);
    // The list runs row by row: with a side of 4, index 6 would be X 2, Y 1.
    tile->X = static_cast<int32_t>(i) % PuzzleParts::kSide;
    tile->Y = static_cast<int32_t>(i) / PuzzleParts::kSide;
    tile->object().set_active(true);
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

void PuzzleManager::StartPuzzle(engine::SceneObject* container) {
  m_Parents = container;
  Initalize();
  m_bPlaying = true;
}

void PuzzleManager::EndPuzzle() {
  m_bPlaying = false;
  // The tiles are hidden, not destroyed, so the next Initalize can reuse them.
  for (const auto& tile : m_liPuzzleList)
    if (PuzzleParts* t = tile.get()) t->object().set_active(false);
}

bool PuzzleManager::IsComplete() const {
  if (m_liPuzzleList.size() != static_cast<size_t>(PuzzleParts::kSide * PuzzleParts::kSide))
    return false;
  for (size_t i = 0; i < m_liPuzzleList.size(); ++i) {
    const PuzzleParts* tile = m_liPuzzleList[i].get();
    // Solved means that slot i reads i, which puts the gap in the first slot.
    if (!tile || tile->GetIndex() != std::to_string(i)) return false;
  }
  return true;
}

void PuzzleManager::ChangePuzzleEvent() {
  ++m_nTurn;
  if (IsComplete()) m_bPlaying = false;
}

// Finds the tile that currently reads as the gap, or null if there is none.
PuzzleParts* PuzzleManager::GetParents() const {
  for (const auto& tile : m_liPuzzleList)
    if (PuzzleParts* t = tile.get(); t && t->GetIndex() == "0") return t;
  return nullptr;
}

void PuzzleManager::SetParentPuzzle(int32_t n) {
  for (const auto& tile : m_liPuzzleList)
    if (PuzzleParts* t = tile.get(); t && t->GetIndex() == std::to_string(n)) t->SetNumber(0);
}

bool PuzzleManager::TryMove(PuzzleParts& selected, PuzzleParts& gap) {
  if (!m_bPlaying || gap.GetIndex() != "0" || selected.GetIndex() == "0") return false;
  if (!selected.CanMoveTo(gap)) return false;
  // The number is read before either tile changes, as it exists only in the selected tile's
  // sprite. X and Y are left alone because they describe the slot, not the number.
  const std::optional<int32_t> number = engine::parse_int32(selected.GetIndex());
  if (!number) return false;
  gap.SetNumber(*number);
  selected.SetNumber(0);
  ChangePuzzleEvent();
  return true;
}

// ---- PuzzleSystem -------------------------------------------------------------------------------

std::string PuzzleSystem::TimeText(int32_t seconds) {
  // Minutes aren't wrapped into hours: 75 gives 01:15 and 3600 gives 60:00.
  return engine::format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

namespace {

engine::Sequence CoTimer(PuzzleSystem* system) {
  PuzzleManager* manager = PuzzleManager::Instance();
  if (engine::ui::Text* timer = system->m_Timer.get()) timer->set_text("00:00");
  while (manager->m_bPlaying) {
    co_await engine::next_frame();
    // Unscaled time keeps the clock independent of the world's time scale.
    system->m_fRealtime += system->object().world().time().unscaled_delta();
    if (system->m_fRealtime >= 1.0f) {
      system->m_fRealtime = 0.0f;
      ++manager->m_nTime;
      if (engine::ui::Text* timer = system->m_Timer.get())
        timer->set_text(PuzzleSystem::TimeText(manager->m_nTime));
    }
  }
}

engine::Sequence CoTurn(PuzzleSystem* system) {
  PuzzleManager* manager = PuzzleManager::Instance();
  while (manager->m_bPlaying) {
    co_await engine::next_frame();
    if (engine::ui::Text* turn = system->m_Turn.get())
      turn->set_text(engine::format("{0} Turn", manager->m_nTurn));
  }
}

}  // namespace

// Works as a toggle on m_bPlaying. Solving the board has already cleared that flag, so the next
// press then starts a new game.
void PuzzleSystem::StartGame() {
  PuzzleManager* manager = PuzzleManager::Instance();
  if (manager->m_bPlaying) {
    manager->EndPuzzle();
    // Both sequences are stopped explicitly: one still waiting for its next frame would see
    // m_bPlaying true again if a new game began at once, and would run beside the new pair.
    stop_sequence(m_timer);
    stop_sequence(m_counter);
    if (engine::ui::Text* text = m_ButtonText.get()) text->set_text(kStartText);
    return;
  }
  // Has to precede the two sequences, whose loops end immediately while m_bPlaying is false.
  manager->StartPuzzle(m_Parent.get());
  m_fRealtime = 0.0f;
  m_timer = start(CoTimer(this), "PuzzleTimer");
  m_counter = start(CoTurn(this), "PuzzleTurn");
  if (engine::ui::Text* text = m_ButtonText.get()) text->set_text(kStopText);
}
