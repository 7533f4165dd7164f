/*
 * Plays queued sequences one after another, taking each off the queue before awaiting it, then
 * ends the task.
 */
#include "boot/loading/LoadTask_DirectingProcess.h"

#include <utility>

engine::Sequence LoadTask_DirectingProcess::OnProcess() {
  while (!OnQueueDirectingProcessEvent.empty()) {
    Directing next = std::move(OnQueueDirectingProcessEvent.front());
    OnQueueDirectingProcessEvent.pop_front();
    if (next) co_await next();
  }
  OnTaskDone();
}
