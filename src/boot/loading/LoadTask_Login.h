#pragma once
// The post-login load: LoadTask_LoginProcess brings every client-side service into working order
// in a fixed order once the player is logged in; LoadTask_StartToMainScene fetches the account
// data (Account/First, then Account/New), tells start-up that the title may leave and reclaims
// freed memory and unused assets; a failure of either call opens its box instead
// (LoadTask::OpenFailedCallBox).
//
// Both report progress 0 until their last step, which sets progress and done together.

#include <functional>
#include <string>

#include "boot/loading/LoadTask.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"

class LoadTask_LoginProcess : public LoadTask {
 public:
  LoadTask_LoginProcess() : LoadTask(LoadTaskType::Login) {}
  engine::Sequence OnProcess() override;
  void Destory() override {}

  // Initializes the feature managers in their start order; whether all succeeded.
  static bool InitializeManagers();
  // Sees each manager's type name just before its initialization (the load's trace).
  static inline engine::Hook<void(const std::string&)> OnManagerStart{
      "LoadTask_LoginProcess::OnManagerStart"};
};

class LoadTask_StartToMainScene : public LoadTask {
 public:
  LoadTask_StartToMainScene() : LoadTask(LoadTaskType::Initialize) {}
  engine::Sequence OnProcess() override;
  void Destory() override {}

  // Raised once the second account reply has been applied: the title's exit starts.
  static inline engine::Signal<> OnEventSceneAnimationCall;

  bool bIsUpdate = false;
};
