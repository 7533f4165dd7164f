#pragma once
// The load-task pipeline's face to the rest of the client: the event raised when a batch of load
// tasks begins and whether a load runs. The pipeline itself fills these in.

#include "engine/core/signal.h"

class LoadTaskManager {
 public:
  // Raised when a batch of load tasks is closed with at least one task and a loading page that
  // does not continue a directing sequence.
  static inline engine::Signal<> OnEventBeginLoad;

  static bool IsLoading() { return isLoading; }
  static inline bool isLoading = false;
};
