#pragma once
// Plays queued cut-scene sequences inside the load pipeline, so that while they play the
// client-wide busy flag (LoadTaskManager::IsLoading) is set and other views refuse input. Pushed
// with LoadPage_DirectingProcessNotFinishEvent: no page and neither load event. The queue is one
// for the application, shared by every directing task: sequences are played first in, first
// out, including those appended while another one plays; the batch's end empties it.

#include <deque>
#include <functional>

#include "boot/loading/LoadTask.h"

class LoadTask_DirectingProcess : public LoadTask {
 public:
  // A sequence to play: started when its turn comes.
  using Directing = std::function<engine::Sequence()>;

  LoadTask_DirectingProcess() : LoadTask(LoadTaskType::DirectingProcess) {}

  // Plays each queued sequence to its end, in order, then is done.
  engine::Sequence OnProcess() override;
  // Empties the queue.
  void Destory() override { OnQueueDirectingProcessEvent.clear(); }

  static inline std::deque<Directing> OnQueueDirectingProcessEvent;
};
