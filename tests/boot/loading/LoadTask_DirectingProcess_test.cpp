// The cut-scene directing task: its shared first-in first-out queue, the batch kind that shows no
// page and raises no load event, and the queue emptied at the batch's end.
#include "boot/loading/LoadTask_DirectingProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/loading/LoadTaskManager.h"
#include "support/SingletonWorld.h"

namespace {

class DirectingTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    LoadTask_DirectingProcess::OnQueueDirectingProcessEvent.clear();
    LoadTaskManager::Instance();
    begin = LoadTaskManager::OnEventBeginLoad.add([this] { ++events; });
    finish = LoadTaskManager::OnEventFinishLoad.add([this] { ++events; });
  }
  void TearDown() override {
    LoadTaskManager::OnEventBeginLoad.remove(begin);
    LoadTaskManager::OnEventFinishLoad.remove(finish);
    LoadTask_DirectingProcess::OnQueueDirectingProcessEvent.clear();
    SingletonWorld::TearDown();
  }
  // A sequence that notes its start, lasts the given frames and notes its end.
  LoadTask_DirectingProcess::Directing Scene(std::string name, int frames) {
    return [this, name, frames]() -> engine::Sequence {
      log.push_back(name + " start");
      for (int i = 0; i < frames; ++i) co_await engine::next_frame();
      log.push_back(name + " end");
    };
  }
  void Push() {
    ASSERT_TRUE(LoadTaskManager::BeginPush());
    LoadTaskManager::PushTask(std::make_unique<LoadTask_DirectingProcess>());
  }
  void Close() { LoadTaskManager::EndPush(LoadPageType::LoadPage_DirectingProcessNotFinishEvent); }
  int RunFrames() {
    int frames = 0;
    while (LoadTaskManager::IsLoading() && frames < 600) {
      world().tick();
      ++frames;
    }
    return frames;
  }

  std::vector<std::string> log;
  int events = 0;
  engine::Connection begin, finish;
};

TEST_F(DirectingTest, AnEmptyQueueFinishesAtOnceWithoutPageOrEvents) {
  Push();
  Close();
  EXPECT_TRUE(LoadTaskManager::IsLoading());
  EXPECT_EQ(LoadTaskManager::Instance()->CurrentPage(), nullptr);
  const int frames = RunFrames();
  EXPECT_FALSE(LoadTaskManager::IsLoading());
  EXPECT_LE(frames, 3);
  EXPECT_EQ(events, 0);
}

TEST_F(DirectingTest, QueuedSequencesPlayInOrderAlsoThoseAddedDuringPlay) {
  Push();
  auto& queue = LoadTask_DirectingProcess::OnQueueDirectingProcessEvent;
  queue.push_back(Scene("first", 3));
  queue.push_back([this, first = Scene("second", 2)]() -> engine::Sequence {
    // Appended while this one plays: it runs after it.
    LoadTask_DirectingProcess::OnQueueDirectingProcessEvent.push_back(Scene("third", 1));
    co_await first();
  });
  Close();
  world().tick();
  EXPECT_TRUE(LoadTaskManager::IsLoading());  // busy while the cut-scenes play
  RunFrames();
  EXPECT_EQ(log, (std::vector<std::string>{"first start", "first end", "second start", "second end",
                                           "third start", "third end"}));
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(queue.empty());
}

TEST_F(DirectingTest, TheBatchEndEmptiesTheQueueAndABusyPipelineRefusesTheRequest) {
  LoadTask_DirectingProcess task;
  EXPECT_EQ(task.taskType, LoadTaskType::DirectingProcess);
  LoadTask_DirectingProcess::OnQueueDirectingProcessEvent.push_back(Scene("left", 1));
  task.Destory();
  EXPECT_TRUE(LoadTask_DirectingProcess::OnQueueDirectingProcessEvent.empty());

  // While a batch loads, a further directing request is refused before it queues anything.
  Push();
  LoadTask_DirectingProcess::OnQueueDirectingProcessEvent.push_back(Scene("playing", 4));
  Close();
  world().tick();
  EXPECT_FALSE(LoadTaskManager::BeginPush());
  RunFrames();
  EXPECT_EQ(log, (std::vector<std::string>{"playing start", "playing end"}));
}

}  // namespace
