#pragma once
// The guild war screen's season countdown: each frame it shows the time left of the phase the
// season is in (the battle phase's end, or the ready phase's end before it) and calls the tick
// action; once it has seen the battle phase and the war has left it (the season ended) it calls
// the end action and stops.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "ui/widgets/LocalizeString.h"

class GuildWarSeasonTime : public engine::Component {
 public:
  engine::Ref<LocalizeString> timeText;
  std::function<void()> onEndTimeCallback;
  std::function<void()> onTickTimeCallback;

  // Stores both actions and starts the countdown again.
  void InitializeTime(std::function<void()> endTimeCallback, std::function<void()> tickCallback);
  void StartTimer();
  void StopTimer() { m_timer.stop(); }
  bool IsRunning() const { return m_timer.running(); }

 protected:
  void on_create() override;

 private:
  engine::Sequence CoTimer();
  // One step's label: the key and its parameters, set only when they change.
  void Show(const char* key, std::vector<std::string> params);
  engine::SequenceSlot m_timer;
};
