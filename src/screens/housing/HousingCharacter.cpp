/*
 * Runs one walker as two coroutines: CoUpdate idles or steps between grid spaces, and CoTalkWait
 * only marks the pause between talk bubbles. m_point is the space the walker counts as standing on
 * and m_dest the one it is heading for; they differ only during a step. InitCharacter settles any
 * unfinished step, finds a start point when needed and restarts the walk. Spaces and blocking come
 * from HousingManager, so the grid has to be registered there before a walker can find a place.
 */
#include "screens/housing/HousingCharacter.h"

#include <memory>

#include "content/housing/HousingManager.h"
#include "content/housing/HousingPlacement.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "screens/housing/HousingTalkNotify.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingViewPoints.h"

namespace {

HousingManager& WalkHousing() { return *HousingManager::Instance(); }

// Null for a null space as well as for one that is not a tile, so callers need a single check.
engine::SceneObject* SpaceObject(HousingGridSpace* space) {
  auto* tile = dynamic_cast<HousingTileSpace*>(space);
  return tile ? &tile->object() : nullptr;
}

}  // namespace

// hi is exclusive: SetInitPoint uses the result directly as an index below the list's size.
int32_t HousingCharacter::Draw(int32_t lo, int32_t hi) {
  return object().world().random().range(lo, hi);
}

engine::Vec3 HousingCharacter::PlaceOf(engine::SceneObject& space) {
  engine::SceneObject* parent = object().parent();
  return parent ? HousingViewPoints::PositionIn(space, *parent)
                : HousingViewPoints::LocalPosition(space);
}

void HousingCharacter::ShowFigure(bool show) {
  if (UISkeletonCharacter* figure = m_characterSkel.get()) figure->object().set_active(show);
}

void HousingCharacter::EnableCharacter() { ShowFigure(true); }

void HousingCharacter::StopSequences() {
  m_walkSequence.stop();
  m_talkSequence.stop();
}

// An interrupted step counts as done: m_point jumps to m_dest while the figure stays where the
// tween left it.
void HousingCharacter::Clear() {
  StopSequences();
  m_point = m_dest;
  // The step's own handle: killing by target would look the world over for the tween runner.
  m_moveTween.kill(false);
}

void HousingCharacter::InitCharacter(int32_t tableId, bool refresh) {
  Clear();
  ShowFigure(true);
  UISkeletonCharacter* figure = m_characterSkel.get();
  if (figure && tableId != m_oldTableId) figure->InitCharacter(tableId);
  if (refresh) {
    // Clear has already moved m_point to the destination, so the block test is made on the space
    // the walker was heading for.
    const bool keep = tableId == m_oldTableId && !WalkHousing().IsBlock(CHARACTER_LAYER, m_point);
    if (!keep && !SetInitPoint()) {
      HideCharacter();
      return;
    }
  }
  m_oldTableId = tableId;
  StopSequences();
  m_walkSequence.start(*this, CoUpdate(), "HousingCharacter.Walk");
}

bool HousingCharacter::SetInitPoint() {
  const HousingManager& housing = WalkHousing();
  const std::vector<HousingGridSpace*>& spaces = housing.GetSpaceList(CHARACTER_LAYER);
  if (spaces.empty()) return false;
  const auto count = static_cast<int32_t>(spaces.size());
  // Random draws with a limit, so a crowded grid cannot hold the loop forever; it may give up
  // although a free space exists.
  for (int32_t i = 0; i < kStartTries; ++i) {
    HousingGridSpace* space = spaces[static_cast<size_t>(Draw(0, count))];
    if (!space || housing.IsBlock(CHARACTER_LAYER, space->Point())) continue;
    m_point = m_dest = space->Point();
    if (engine::SceneObject* at = SpaceObject(space))
      HousingViewPoints::SetLocalPosition(object(), PlaceOf(*at));
    return true;
  }
  return false;
}

std::array<DefineHousing::ARROW, 4> HousingCharacter::GetMovePointList() {
  return HousingPlacement::MovePointList([this](int32_t lo, int32_t hi) { return Draw(lo, hi); });
}

void HousingCharacter::HideCharacter() {
  Clear();
  ShowFigure(false);
  // A point without a space keeps the walker where it stands.
  if (engine::SceneObject* at = SpaceObject(WalkHousing().FindSpace(CHARACTER_LAYER, m_point)))
    HousingViewPoints::SetLocalPosition(object(), PlaceOf(*at));
}

engine::Sequence HousingCharacter::CoUpdate() {
  if (UISkeletonCharacter* figure = m_characterSkel.get()) figure->PlayingIdle();
  for (;;) {
    // One roll in three (0 of 0, 1, 2) idles; the other two try to step.
    if (Draw(0, 3) == 0) {
      if (UISkeletonCharacter* figure = m_characterSkel.get()) figure->PlayingIdle();
      co_await engine::seconds(object().world().random().range(5.0f, 7.0f));
      continue;
    }
    const HousingManager& housing = WalkHousing();
    // m_dest stays equal to m_point when all four neighbours are blocked, which the test below
    // reads as no step.
    m_dest = m_point;
    for (DefineHousing::ARROW arrow : GetMovePointList()) {
      const Point next = HousingManager::ConvertPoint(m_point, arrow);
      if (!housing.IsBlock_Empty(CHARACTER_LAYER, next)) {
        m_dest = next;
        break;
      }
    }
    engine::SceneObject* space = SpaceObject(housing.FindSpace(CHARACTER_LAYER, m_dest));
    if (m_dest == m_point || !space) continue;  // the next roll comes at once
    const engine::Vec3 from = HousingViewPoints::LocalPosition(object());
    engine::Vec3 to = PlaceOf(*space);
    // A small scatter around the space's place. It is added to the space and not to the current
    // position, so it does not build up over many steps.
    to.x += object().world().random().range(-2.0f, 2.0f);
    to.y += object().world().random().range(-2.0f, 2.0f);
    // The figure faces left as drawn; any other way it is mirrored.
    transform().set_local_scale({to.x < from.x ? 1.0f : -1.0f, 1.0f, 1.0f});
    auto progress = std::make_shared<float>(0.0f);
    // The tween's setter goes through a reference, so a walker that is gone is skipped instead of
    // written to.
    engine::Ref<engine::SceneObject> self(&object());
    m_moveTween =
        engine::tween::to([progress] { return *progress; },
                          [progress, self, from, to](float t) {
                            *progress = t;
                            if (engine::SceneObject* o = self.get())
                              HousingViewPoints::SetLocalPosition(*o, from + (to - from) * t);
                          },
                          1.0f, kStepTime)
            .ease(engine::tween::Ease::Linear)
            .target(this);
    if (UISkeletonCharacter* figure = m_characterSkel.get())
      figure->SetAnimation("run_unarmed", true, 1.0f, nullptr);
    // The wait lasts as long as the tween; only after it does the walker count as standing on the
    // new space.
    co_await engine::seconds(kStepTime);
    m_point = m_dest;
  }
}

void HousingCharacter::OnClick() {
  // The running wait is itself the lock. Clear stops it too, so a walker that is set up again can
  // talk at once.
  if (m_talkSequence.running()) return;
  if (auto* bubble = WalkHousing().CreateNotify<HousingTalkNotify>("HousingTalkNotify"))
    bubble->InitNotify(&object(), m_oldTableId);
  m_talkSequence.start(*this, CoTalkWait(), "HousingCharacter.Talk");
}

engine::Sequence HousingCharacter::CoTalkWait() { co_await engine::seconds(kTalkWait); }
