#pragma once
// The roulette's reels. The prize list comes from the event's roulette rows; the server draws the
// prize and the reels only travel to the entry that matches it. A reel is a vertical strip of
// cells that scrolls up: whenever it has moved one cell pitch it moves back down by one and every
// cell shows the next entry. A spin winds up, runs at full speed, slows, crawls and lands with
// the prize where the middle cell stands at rest; the reels start a set interval apart and each
// stop shows the prize in the reward popup.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "model/define/SProperty.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EventBossTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

using RouletteRow = Shared<const TableData::TableData_Eventroulette>;

// One cell: background, picture, name and amount of an entry.
class WheelSpinIcon : public engine::Component {
 public:
  // The amount's colour: ordinary entries, the banner entry.
  static constexpr std::array<engine::Color, 2> AMOUNT_COLOR{
      engine::Color{197.0f / 255.0f, 106.0f / 255.0f, 115.0f / 255.0f, 1.0f},
      engine::Color{171.0f / 255.0f, 122.0f / 255.0f, 18.0f / 255.0f, 1.0f}};

  engine::Ref<AtlasImage> m_bg, m_itemIcon;
  engine::Ref<LocalizeString> m_itemName, m_itemAmount;

  // The picture named by the row (RewardImage of the atlas Atlas).
  void InitIcon(const Rewards& rewards, const TableData::TableData_Eventroulette& tableData,
                bool banner);
  // The picture of the reward itself.
  void InitIcon(const Rewards& rewards, bool banner);

 private:
  void SetFrame(const Rewards& rewards, bool banner);
};

class WheelSpinEntity : public engine::Component {
 public:
  enum class Phase { Idle, Delay, WindUp, Full, Slowing, Crawl, Landing };

  // Raised when a reel stops, by itself or skipped.
  static inline engine::Signal<> OnSpinEnd;

  std::vector<engine::Ref<WheelSpinIcon>> m_wheelIcons;
  float m_spinSpeed = 1000.0f;
  int32_t m_currIndex = 0;
  Shared<const RewardList> m_rewardList;
  engine::SequenceHandle m_spinSequence;
  int32_t m_banner = 0;
  std::vector<RouletteRow> m_tableDataList;
  int32_t m_goal = 0;
  // Presentation state of the running spin: its phase, the steps it has left and its speed.
  Phase m_phase = Phase::Idle;
  int32_t m_stepsLeft = 0;
  float m_speed = 0.0f;

  void InitEntity(Shared<const RewardList> rewardList, std::vector<RouletteRow> rouletteList,
                  int32_t startIndex);
  void UpdateWheelUI();
  // One cell pitch: the height of cell 0's background.
  float Height() const;
  // The entry at a cyclic index; none without entries.
  const Rewards* GetReward(int32_t index) const;
  bool IsReady() const { return !m_spinSequence.running(); }
  // Starts a spin to entry `goal` after `delay` seconds; false while one runs.
  bool Spin(float delay, int32_t spinCount, int32_t goal);
  // A running spin ends at once at rest on the goal.
  void Skip();
  // One frame's move at `speed`: true when the reel passed a cell pitch (at most one a frame).
  bool WheelLoopUpdate(float speed);
  // k as an entry index of n entries: k mod n, never negative; 0 without entries.
  static int32_t Cyclic(int32_t k, int32_t n);
  // The steps of a spin from `currIndex` to `goal` with `spinCount` full turns over n entries.
  static int32_t StepsOf(int32_t goal, int32_t spinCount, int32_t n, int32_t currIndex);

 protected:
  void on_disable() override;

 private:
  int32_t Count() const { return m_rewardList ? static_cast<int32_t>(m_rewardList->size()) : 0; }
  float LocalY() const;
  void SetLocalY(float y);
  // The reel's local y to `to`, snapped to whole units.
  void TweenLocalY(float to, float duration, engine::tween::Ease ease);
  void StopSpin();
  engine::Sequence CoSpin(float delay, int32_t spinCount, int32_t goal);
};

class WheelSpinSystem : public engine::Component {
 public:
  std::vector<engine::Ref<WheelSpinEntity>> m_wheels;
  float m_spinInterval = 0.0f;
  engine::Ref<engine::SceneObject> m_skipButton;
  Shared<RewardList> m_rewardList = std::make_shared<RewardList>();
  Shared<ZKShare::Define::SProperty> m_gain;
  int32_t m_spinCount = 0;

  // The entries of the rows (VIP points for a row with RouletteRewardCP of 1 or more, else the
  // rewards of RouletteReward), every reel at rest with the banner row's entry in cell 1.
  void InitSystem(const std::vector<RouletteRow>& rows);
  static RewardList Entries(const std::vector<RouletteRow>& rows);
  bool IsReadySpin() const;
  // The reels travel to the gain's entry; a gain that matches no single entry shows at once.
  void OnSpin(Shared<ZKShare::Define::SProperty> gain);
  // Full turns before stopping: 3 for more than 14 entries, 4 for more than 9, else 5.
  void SetSpinCount();
  void HandleSpinEnd();
  void OnClickSkip();
  void BindEvent();
  void RemoveEvent();

 protected:
  void on_disable() override { RemoveEvent(); }
};
