#pragma once
// A load task: one step of a batch that the load-task manager runs behind a loading page. It
// carries its type (which decides when it runs), a progress value between 0 and 1 and a done
// flag; its timed sequence does the work and finally marks it done. The manager reads the done
// flag right after starting the sequence and then once per frame, and stops the sequence as soon
// as the task is done.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/core/sequence.h"

// One task list per value, run in this order; End closes the range and has no list.
// clang-format off
#define ZK_ENUM_LoadTaskType(X)                                                         \
  X(Login, 0)                                                                           \
  X(Initialize, 1) X(PatchInit, 2) X(PatchLoad, 3) X(System, 4) X(Scene, 5) X(Cache, 6) \
      X(Prefab, 7) X(Custom, 8) X(DirectingProcess, 9) X(End, 10)
// clang-format on
ENGINE_ENUM(LoadTaskType, int32_t, ZK_ENUM_LoadTaskType)

// The loading-page kinds; a value's name is the name of its page template. None and
// LoadPage_DirectingProcessNotFinishEvent show no page, and the latter raises neither load event.
// clang-format off
#define ZK_ENUM_LoadPageType(X)                                  \
  X(None, 0)                                                     \
  X(LoadPage_Intro, 1) X(LoadPage_Normal, 2) X(LoadPage_Fade, 3) \
      X(LoadPage_DirectingProcessNotFinishEvent, 4) X(LoadPage_Scene, 5)
// clang-format on
ENGINE_ENUM(LoadPageType, int32_t, ZK_ENUM_LoadPageType)

class LoadTask {
 public:
  explicit LoadTask(LoadTaskType type) : taskType(type) {}
  virtual ~LoadTask() = default;
  LoadTask(const LoadTask&) = delete;
  LoadTask& operator=(const LoadTask&) = delete;

  float progress() const { return _progress; }
  bool isDone() const { return _isDone; }

  // The task's work; it ends by marking the task done (OnTaskDone).
  virtual engine::Sequence OnProcess() = 0;
  // Called once for every task when the batch's lists are cleared.
  virtual void Destory() = 0;

  // The box of a failed server call that a task (or the title) waits for, which then waits for
  // the restart the box leads to: the error filter's own box when it ends the session (the
  // restart, store and quit boxes), else the restart box of a call without an answer, as the
  // gate calls get it. A refusal that the filter would only toast would otherwise leave the
  // loading page (or the title) up for good.
  static void OpenFailedCallBox(int32_t _errorCode);

  const LoadTaskType taskType;

 protected:
  // Progress 1 and done.
  void OnTaskDone() {
    _progress = 1.0f;
    _isDone = true;
  }
  // Progress = min(value, 1).
  void SetProgress(float _value) { _progress = _value < 1.0f ? _value : 1.0f; }
  // Progress = min(1, maxProgress, progress + interval).
  void IncreaseProgress(float maxProgress, float interval);
  // Once per frame while progress is below yieldProgress: progress += interval (capped at 1),
  // then a frame; ends as soon as progress reaches yieldProgress.
  engine::Sequence WaitProgress(float yieldProgress, float interval);
  // The page's description while a load runs: a text, or the localized text of a key.
  static void SetDescription(std::string _desc);
  static void SetDescription_Locale(std::string _key, std::vector<std::string> _arg = {});

 private:
  float _progress = 0.0f;
  bool _isDone = false;
};
