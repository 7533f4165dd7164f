#pragma once
// The lobby's red dots. Only the refresh request exists so far: each refresh of a kind raises
// OnRefresh, on which the red-dot views redraw themselves.
//
// It is a data singleton because the post-login load starts it with the other lobby managers
// (LoadTask_LoginProcess::InitializeManagers); the dots' state, when it comes, is the instance's.
// The refresh stays static: its callers raise it without reaching the instance, and the views'
// subscriptions outlive a restart's release of the managers, as they did before the load
// started it.

#include <cstdint>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/core/signal.h"

#define ZK_ENUM_RedDotType(X) X(NONE, 0) X(NOTICE, 1)
ENGINE_ENUM(RedDotType, int32_t, ZK_ENUM_RedDotType)

class RedDotManager : public Singleton::Data::SingletonData<RedDotManager> {
 public:
  static inline engine::Signal<RedDotType> OnRefresh;
  static void Refresh(RedDotType type) { OnRefresh.raise(type); }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
