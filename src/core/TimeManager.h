#pragma once
// The client's clocks. For now: the wrapper of the engine's global time scale, which the restart
// resets. The server clock and the reset countdowns join it with their own work.

#include "core/Singleton.h"
#include "engine/core/signal.h"

class TimeManager : public Singleton::Data::SingletonData<TimeManager> {
 public:
  // Raised with the new scale by SetTimeScale.
  static inline engine::Signal<float> OnChangedTimeScale;

  void SetTimeScale(float _time_scale);
  float GetTimeScale() const;
  // Puts the global time scale back to 1 when it is not 1, without raising OnChangedTimeScale.
  void SetDefaultTimeScale();

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { OnChangedTimeScale.clear(); }
};
