/*
 * Spins reels of prize cells until they stop on the entry the server has drawn. InitSystem
 * flattens the table rows into one reward list shared by all reels; OnSpin looks up the gain in it
 * and starts each reel's CoSpin sequence towards that index. A reel moves only by its local y and
 * a running index: after each cell pitch it drops back and its cells are filled again one entry
 * further. Its end, by landing or by Skip, raises OnSpinEnd, upon which the system shows the gain
 * it kept. InitSystem has to run before OnSpin, which reads the list unchecked.
 */
#include "screens/events/WheelSpinSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Utils.h"
#include "core/Utils_Transform.h"
#include "engine/base/format.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "localization/LocalizeManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Utils_Atlas.h"

namespace D = ZKShare::Define;

// ---- A cell ----

void WheelSpinIcon::InitIcon(const Rewards& rewards,
                             const TableData::TableData_Eventroulette& tableData, bool banner) {
  SetFrame(rewards, banner);
  if (AtlasImage* icon = m_itemIcon.get()) {
    // An atlas name that does not parse falls back to AtlasType::End. The native size is taken
    // after the picture is set, since it depends on that picture.
    icon->SetImage(Utils::ParseEnum_Upper<AtlasType>(tableData.Atlas, AtlasType::End),
                   tableData.RewardImage);
    icon->SetNativeSize();
  }
}

void WheelSpinIcon::InitIcon(const Rewards& rewards, bool banner) {
  SetFrame(rewards, banner);
  if (AtlasImage* icon = m_itemIcon.get()) Utils::SetRewardIcon(icon, rewards, true);
}

void WheelSpinIcon::SetFrame(const Rewards& rewards, bool banner) {
  if (AtlasImage* bg = m_bg.get()) {
    Utils::SetRewardSpinBG(bg, banner);
    // The banner entry gets a background 530 wide instead of 480. Cells are reused for other
    // entries, so the width, like the amount's colour, is set on each fill and not just for the
    // banner.
    engine::ui::rect_of(bg->object()).size_delta.x = banner ? 530.0f : 480.0f;
  }
  if (LocalizeString* name = m_itemName.get()) {
    name->SetCustomText(LocalizeManager::IsQuitting()
                            ? std::string()
                            : LocalizeManager::Instance()->GetRewardName(rewards));
  }
  if (LocalizeString* amount = m_itemAmount.get()) {
    amount->SetCustomText(
        engine::format("x {0:#,0}", Helper_Reward::GetRewardAmount(rewards).second));
    amount->SetColor(AMOUNT_COLOR[banner ? 1 : 0]);
  }
}

// ---- A reel ----

int32_t WheelSpinEntity::Cyclic(int32_t k, int32_t n) {
  if (n <= 0) return 0;
  // The remainder keeps the sign of k in C++, so a negative one is lifted by n: with 10 entries,
  // 12 gives 2 and -1 gives 9.
  const int32_t r = k % n;
  return r < 0 ? r + n : r;
}

int32_t WheelSpinEntity::StepsOf(int32_t goal, int32_t spinCount, int32_t n, int32_t currIndex) {
  // Entry 0 counts as the one after the last, a full turn further on. With 10 entries, 4 turns,
  // goal 3 and current index 0 the result is 3 + 40 - 0 - 1 = 42 steps, which ends with the goal
  // in cell 1.
  if (goal == 0) goal = n;
  return goal + spinCount * n - currIndex - 1;
}

void WheelSpinEntity::InitEntity(Shared<const RewardList> rewardList,
                                 std::vector<RouletteRow> rouletteList, int32_t startIndex) {
  // Any running spin ends first; its sequence would otherwise go on moving the index and the
  // position that are set below.
  StopSpin();
  m_rewardList = std::move(rewardList);
  m_tableDataList = std::move(rouletteList);
  m_banner = startIndex;
  // Cell 1 is on the rest line, so the index points one entry before the one to show. For start
  // index 0 it is -1, and with 10 entries the cells show 9, 0, 1 and 2.
  m_currIndex = startIndex - 1;
  SetLocalY(0.0f);
  UpdateWheelUI();
}

void WheelSpinEntity::UpdateWheelUI() {
  const int32_t n = Count();
  // Without entries the cells stay as they are.
  if (n == 0) return;
  for (size_t i = 0; i < m_wheelIcons.size(); ++i) {
    WheelSpinIcon* icon = m_wheelIcons[i].get();
    if (!icon) continue;
    // The index keeps growing during a spin and can be -1 at rest, so each cell wraps it. With
    // fewer entries than cells the same entry shows more than once.
    const int32_t k = Cyclic(m_currIndex + static_cast<int32_t>(i), n);
    const Rewards& reward = (*m_rewardList)[static_cast<size_t>(k)];
    const bool banner = k == m_banner;
    // An entry beyond the rows (a row gave several rewards) has no row to name its picture: the
    // reward's own picture stands in.
    if (static_cast<size_t>(k) < m_tableDataList.size() &&
        m_tableDataList[static_cast<size_t>(k)]) {
      icon->InitIcon(reward, *m_tableDataList[static_cast<size_t>(k)], banner);
    } else {
      icon->InitIcon(reward, banner);
    }
  }
}

float WheelSpinEntity::Height() const {
  if (m_wheelIcons.empty()) return 0.0f;
  const WheelSpinIcon* cell = m_wheelIcons.front().get();
  const AtlasImage* bg = cell ? cell->m_bg.get() : nullptr;
  return bg ? engine::ui::rect_of(bg->object()).rect().height : 0.0f;
}

const Rewards* WheelSpinEntity::GetReward(int32_t index) const {
  const int32_t n = Count();
  if (n == 0) return nullptr;
  // The pointer leads into the shared list and holds only as long as that list does.
  return &(*m_rewardList)[static_cast<size_t>(Cyclic(index, n))];
}

bool WheelSpinEntity::Spin(float delay, int32_t spinCount, int32_t goal) {
  m_goal = goal;
  const int32_t n = Count();
  // Brings the index left by the last spin back within one turn, so the step count does not
  // include turns already made.
  if (n > 0) m_currIndex %= n;
  if (!IsReady()) return false;
  m_spinSequence = start(CoSpin(delay, spinCount, goal), "wheel spin");
  return m_spinSequence.running();
}

void WheelSpinEntity::Skip() {
  if (IsReady()) return;
  StopSpin();
  SetLocalY(0.0f);
  // Puts the goal in cell 1 with the reel at y 0, where a landing shows it in cell 2 with the reel
  // one pitch up. Both look the same on the rest line.
  m_currIndex = m_goal - 1;
  UpdateWheelUI();
  OnSpinEnd.raise();
}

void WheelSpinEntity::StopSpin() {
  m_spinSequence.stop();
  m_spinSequence = {};
  // The tween is dropped where it stands, not run to its end, and OnSpinEnd is not raised; a
  // caller that wants the end reported does so itself.
  engine::tween::kill(&object(), false);
  m_phase = Phase::Idle;
}

bool WheelSpinEntity::WheelLoopUpdate(float speed) {
  const float h = Height();
  float y = LocalY() + speed * engine::World::current()->time().delta();
  bool taken = false;
  // Without a cell pitch every frame counts as a step, so a spin still comes to its end.
  if (h <= 0.0f || y >= h) {
    // Only one pitch is taken off, so the overshoot carries over: with a pitch of 120, y 110 and a
    // move of 25, the reel goes on from 15. The cells move on by one entry at the same moment,
    // which hides the jump.
    if (h > 0.0f) y -= h;
    ++m_currIndex;
    UpdateWheelUI();
    --m_stepsLeft;
    taken = true;
  }
  SetLocalY(y);
  return taken;
}

float WheelSpinEntity::LocalY() const { return object().transform().local_position().y; }

void WheelSpinEntity::SetLocalY(float y) { Utils::SetLocalY(object().transform(), y); }

void WheelSpinEntity::TweenLocalY(float to, float duration, engine::tween::Ease ease) {
  const engine::Ref<WheelSpinEntity> self(this);
  engine::tween::to([self] { return self.get() ? self.get()->LocalY() : 0.0f; },
                    [self](float y) {
                      // Tweened positions are rounded to whole units. The reference is tested on
                      // each update because the reel can be gone before its tween.
                      if (WheelSpinEntity* reel = self.get()) reel->SetLocalY(std::nearbyint(y));
                    },
                    to, duration)
      .ease(ease)
      .target(&object());
}

engine::Sequence WheelSpinEntity::CoSpin(float delay, int32_t spinCount, int32_t goal) {
  m_phase = Phase::Delay;
  co_await engine::seconds(delay);
  // Counted after the delay, from the index the reel then has. The total is kept as well, since
  // slowing down starts at a share of it.
  m_stepsLeft = StepsOf(goal, spinCount, Count(), m_currIndex);
  const float total = static_cast<float>(m_stepsLeft);
  const float h = Height();
  m_phase = Phase::WindUp;
  TweenLocalY(LocalY() + 0.5f * h, 0.75f, engine::tween::Ease::InBack);
  co_await engine::seconds(0.75f);
  // The wind-up has run its time: it ends where it was going, so that its last update never
  // moves the reel back after the first step.
  engine::tween::kill(&object(), true);
  m_phase = Phase::Full;
  m_speed = m_spinSpeed;
  for (;;) {
    const float dt = engine::World::current()->time().delta();
    // Speed falls by a share of itself per second, down to a floor. At 2000 and a frame of 0.02 s,
    // slowing takes off 20 and the crawl 40.
    if (m_phase == Phase::Slowing) m_speed = std::max(800.0f, m_speed - 0.5f * m_speed * dt);
    if (m_phase == Phase::Crawl) m_speed = std::max(400.0f, m_speed - m_speed * dt);
    if (WheelLoopUpdate(m_speed)) {
      const float left = static_cast<float>(m_stepsLeft);
      // Phases change only on a step and one at a time. Of 42 steps, slowing starts with 12 left
      // (0.3 * 42 = 12.6) and the crawl with 5 left.
      if (m_phase == Phase::Full && left <= 0.3f * total) {
        m_phase = Phase::Slowing;
      } else if (m_phase == Phase::Slowing && m_stepsLeft <= 5) {
        m_phase = Phase::Crawl;
      } else if (m_phase == Phase::Crawl && m_stepsLeft <= 1) {
        // The loop stops one step early and the landing tween covers that last pitch. In the
        // 42-step example the index is then 41: cell 2 holds entry 3 and rises onto the rest line.
        break;
      }
    }
    co_await engine::next_frame();
  }
  m_phase = Phase::Landing;
  TweenLocalY(h, 3.0f, engine::tween::Ease::OutBack);
  co_await engine::seconds(3.05f);
  engine::tween::kill(&object(), true);
  // The reel is idle before the event is raised, so a handler that asks IsReadySpin no longer
  // counts this one as spinning.
  m_phase = Phase::Idle;
  m_spinSequence = {};
  OnSpinEnd.raise();
}

void WheelSpinEntity::on_disable() {
  // The spin stops with its reel, without its end being raised.
  if (!IsReady()) StopSpin();
}

// ---- The reels together ----

RewardList WheelSpinSystem::Entries(const std::vector<RouletteRow>& rows) {
  RewardList out;
  for (const RouletteRow& row : rows) {
    if (!row) continue;
    if (TableData::IsRouletteVipPoint(*row)) {
      Rewards vip;
      vip.wealth = D::Wealth::VIPPOINT;
      vip.VipPoint.Amount = row->RouletteRewardCP;
      out.push_back(vip);
      continue;
    }
    if (std::optional<RewardList> rewards = Helper_Reward::ReturnRewards(row->RouletteReward, 0, 0))
      out.insert(out.end(), rewards->begin(), rewards->end());
  }
  return out;
}

void WheelSpinSystem::InitSystem(const std::vector<RouletteRow>& rows) {
  BindEvent();
  m_rewardList = std::make_shared<RewardList>(Entries(rows));
  if (engine::SceneObject* skip = m_skipButton.get()) skip->set_active(false);
  const auto banner = static_cast<int32_t>(TableData::GetRouletteBannerIndex(rows));
  for (const auto& wheel : m_wheels) {
    if (WheelSpinEntity* reel = wheel.get()) reel->InitEntity(m_rewardList, rows, banner);
  }
}

bool WheelSpinSystem::IsReadySpin() const {
  for (const auto& wheel : m_wheels) {
    if (const WheelSpinEntity* reel = wheel.get(); reel && !reel->IsReady()) return false;
  }
  return true;
}

void WheelSpinSystem::OnSpin(Shared<D::SProperty> gain) {
  // Kept beyond this call because HandleSpinEnd shows it only when a reel ends.
  m_gain = std::move(gain);
  const int32_t goal = Helper_Reward::FindSameRewardIndex(*m_rewardList, m_gain);
  // Without an entry to travel to, or without a reel to travel, the gain shows at once.
  if (goal == -1 || m_wheels.empty()) {
    Helper_Reward::ShowReward(m_gain, nullptr);
    return;
  }
  SetSpinCount();
  if (engine::SceneObject* skip = m_skipButton.get()) skip->set_active(true);
  for (size_t i = 0; i < m_wheels.size(); ++i) {
    if (WheelSpinEntity* reel = m_wheels[i].get())
      reel->Spin(m_spinInterval * static_cast<float>(i), m_spinCount, goal);
  }
}

void WheelSpinSystem::SetSpinCount() {
  const size_t n = m_rewardList->size();
  // Longer lists make fewer full turns, which keeps the distance similar: 8 entries travel 5 * 8 =
  // 40 cells, 10 travel 40 and 15 travel 45.
  m_spinCount = n > 14 ? 3 : n > 9 ? 4 : 5;
}

void WheelSpinSystem::HandleSpinEnd() {
  if (engine::SceneObject* skip = m_skipButton.get()) skip->set_active(false);
  Helper_Reward::ShowReward(m_gain, nullptr);
}

void WheelSpinSystem::OnClickSkip() {
  if (IsReadySpin()) return;
  for (const auto& wheel : m_wheels) {
    if (WheelSpinEntity* reel = wheel.get()) reel->Skip();
  }
}

void WheelSpinSystem::BindEvent() {
  // Removed before it is added, so a second InitSystem does not leave the handler bound twice and
  // show the gain twice. The event belongs to the reel class, not to one reel.
  RemoveEvent();
  WheelSpinEntity::OnSpinEnd.add(this, &WheelSpinSystem::HandleSpinEnd);
}

void WheelSpinSystem::RemoveEvent() {
  WheelSpinEntity::OnSpinEnd.remove(this, &WheelSpinSystem::HandleSpinEnd);
}
