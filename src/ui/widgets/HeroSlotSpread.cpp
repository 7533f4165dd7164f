/*
 * Shows one side's support heroes in a row of slots and moves the row after some are used.
 * on_start measures the row's world x and the slot gap, Init fills the slots and records the hero
 * count, and Renew listens to the battle controller's updates until the delay has run out. Slide
 * then compares the current hero list with the recorded count, so it relies on both earlier steps.
 */
#include "ui/widgets/HeroSlotSpread.h"

#include <cmath>

float HeroSlotSpread::WorldX(const engine::SceneObject& obj) {
  const auto* rt = obj.get_component<engine::ui::RectTransform>();
  return rt ? rt->world_rect().center().x : obj.transform().position().x;
}

void HeroSlotSpread::on_start() {
  m_lisSlotPosition.clear();
  for (const engine::Ref<engine::SceneObject>& slot : m_lisHeroSlot) {
    const engine::SceneObject* s = slot.get();
    // Missing slots are skipped, so an index here matches m_lisHeroSlot only when no slot before
    // it is missing.
    if (!s) continue;
    const auto* rt = s->get_component<engine::ui::RectTransform>();
    const engine::ui::Vec2 c = rt ? rt->world_rect().center() : engine::ui::Vec2{};
    m_lisSlotPosition.push_back({c.x, c.y, 0.0f});
  }
  if (const engine::ui::RectTransform* row = m_MoveTrans.get())
    m_fOriginTransX = WorldX(row->object());
  // With fewer than two positions the gap keeps its earlier value, 0 by default.
  if (m_lisSlotPosition.size() >= 2) {
    m_fSlotGapDistanceX = std::fabs(m_lisSlotPosition[0].x - m_lisSlotPosition[1].x);
  }
}

void HeroSlotSpread::on_disable() { StopWaiting(); }

void HeroSlotSpread::Init(bool ally) {
  m_bAlly = ally;
  const auto heroes = InGameController::Instance()->GetGuildBattleSupportUnitSHeroList(ally);
  const size_t count = heroes ? heroes->size() : 0;
  m_nOriginHeroCount = static_cast<int32_t>(count);
  for (size_t k = 0; k < m_lisHeroSlot.size(); ++k) {
    engine::SceneObject* slot = m_lisHeroSlot[k].get();
    if (!slot) continue;
    slot->set_active(k < count);
    // A record without a positive tableid still has its slot shown, but the slot is not filled.
    if (k < count && (*heroes)[k].tableid > 0 && InitHeroSlot) InitHeroSlot(*slot, (*heroes)[k]);
  }
}

void HeroSlotSpread::Renew() {
  if (engine::ParticleSystem* fx = m_SpawnParticleUI.get()) {
    fx->object().set_active(true);
    fx->looping = false;
    fx->clear();
    fx->play();
  }
  // The wait follows the battle's steps (it holds while the battle is paused) without entering
  // the battle's own timers.
  InGameController* controller = InGameController::Instance();
  // Drops a wait still pending, so calling Renew twice gives one slide, timed from the second
  // call.
  StopWaiting();
  m_fSlideWait = kSlideDelay;
  m_WaitController = controller;
  controller->OnSyncUpdate.add(this, &HeroSlotSpread::HandleSyncUpdate);
}

void HeroSlotSpread::StopWaiting() {
  if (InGameController* c = m_WaitController.get())
    c->OnSyncUpdate.remove(this, &HeroSlotSpread::HandleSyncUpdate);
  m_WaitController.reset();
  m_fSlideWait = -1.0f;
}

void HeroSlotSpread::HandleSyncUpdate() {
  m_fSlideWait -= InGameController::DeltaTimeReal();
  if (m_fSlideWait > 0.0f) return;
  // Unsubscribing first makes each Renew lead to one slide at most.
  StopWaiting();
  Slide();
}

void HeroSlotSpread::Slide() {
  const auto heroes = InGameController::Instance()->GetGuildBattleSupportUnitSHeroList(m_bAlly);
  const int32_t removed = m_nOriginHeroCount - static_cast<int32_t>(heroes ? heroes->size() : 0);
  for (int32_t k = 0; k < removed && k < static_cast<int32_t>(m_lisHeroSlot.size()); ++k) {
    if (engine::SceneObject* slot = m_lisHeroSlot[static_cast<size_t>(k)].get())
      slot->set_active(false);
  }
  m_Sequence.kill();
  engine::ui::RectTransform* row = m_MoveTrans.get();
  if (!row) return;
  // The target is counted from the origin, not from where the row stands, so repeated slides do
  // not add up. With 5 heroes at Init, 3 now and a gap of 120, the shift is 240: an origin of 100
  // gives 340 for an ally and -140 otherwise.
  const float shift = static_cast<float>(removed) * m_fSlotGapDistanceX;
  const float target = m_bAlly ? m_fOriginTransX + shift : m_fOriginTransX - shift;
  engine::Ref<engine::ui::RectTransform> handle = row;
  m_Sequence = engine::tween::to([handle] { return handle ? WorldX(handle->object()) : 0.0f; },
                                 [handle](float x) {
                                   if (engine::ui::RectTransform* r = handle.get())
                                     r->anchored_position.x += x - WorldX(r->object());
                                 },
                                 target, kSlideTime)
                   .target(row);
}
