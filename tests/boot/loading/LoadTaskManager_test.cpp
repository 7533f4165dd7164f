// The load-task pipeline on a manual clock: run order, the done check, the progress the page
// sees, the load events with and without a page, and the order of the finishing steps.
#include "boot/loading/LoadTaskManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/loading/LoadPage.h"
#include "core/TimeManager.h"
#include "engine/assets/resources.h"
#include "support/SingletonWorld.h"

namespace {

// What the tasks and handlers saw, with the frame they saw it in.
struct Journal {
  // Each entry reads "text@frame", so one comparison of the whole vector checks both the order of
  // the steps and the frame each fell in.
  std::vector<std::string> lines;
  engine::World* world = nullptr;
  void add(const std::string& s) {
    // Without a world the frame is written as -1, a number the expected lists never contain.
    lines.push_back(s + "@" + std::to_string(world ? world->time().frame_count() : -1));
  }
};

// A task that sets each progress value of its script, one per frame, then reports done. With
// doneAtOnce it reports done in its first step after setting its last value; with runOn it tries
// to go on after reporting done.
class ScriptTask : public LoadTask {
 public:
  // The journal is held by reference and written again in Destory, so it must outlive the
  // manager's hold on the task; the fixture's member does.
  ScriptTask(LoadTaskType type, std::string name, std::vector<float> script, Journal& journal,
             bool doneAtOnce = false, bool runOn = false)
      : LoadTask(type),
        name_(std::move(name)),
        script_(std::move(script)),
        journal_(journal),
        doneAtOnce_(doneAtOnce),
        runOn_(runOn) {}

  engine::Sequence OnProcess() override { return Run(); }
  void Destory() override { journal_.add("destroy " + name_); }

  // Stays -1 until the first step runs, which tells a task that never started from one that
  // started at scale 0.
  float scaleAtStart = -1.0f;

 private:
  engine::Sequence Run() {
    journal_.add("start " + name_);
    scaleAtStart = TimeManager::Instance()->GetTimeScale();
    // A script of {0.5, 0.7} started in frame 0 sets 0.5 in frame 0 and 0.7 in frame 1, and
    // reports done in frame 2. An empty script skips the loop and reports done in its first step,
    // whatever doneAtOnce says.
    for (size_t i = 0; i < script_.size(); ++i) {
      SetProgress(script_[i]);
      // Leaving before the wait puts the last value and the done report in the same step, so no
      // frame passes in which the value is set but the task is still busy.
      if (doneAtOnce_ && i + 1 == script_.size()) break;
      co_await engine::next_frame();
    }
    OnTaskDone();
    if (!runOn_) co_return;
    // Reached only with runOn. A manager that resumed a finished task would leave the "ran on"
    // line in the journal, and the exact list comparison would fail.
    co_await engine::next_frame();
    journal_.add("ran on " + name_);
  }

  std::string name_;
  std::vector<float> script_;
  Journal& journal_;
  bool doneAtOnce_;
  bool runOn_;
};

class LoadTaskManagerTest : public testsupport::SingletonWorld {
 protected:
  // The base class goes first because world() is read straight after it; the journal needs that
  // pointer to stamp frames.
  void SetUp() override {
    SingletonWorld::SetUp();
    journal.world = &world();
  }
  void TearDown() override {
    // The event is static and outlives the test, while handlers added by a test capture its local
    // variables, so they have to go before the next test raises it.
    LoadTaskManager::OnEventBeginLoad.clear();
    SingletonWorld::TearDown();
    EXPECT_FALSE(LoadTaskManager::IsLoading());  // the release forgets a batch cut short
  }
  std::unique_ptr<ScriptTask> Task(LoadTaskType type, std::string name,
                                   std::vector<float> script = {}, bool doneAtOnce = false,
                                   bool runOn = false) {
    return std::make_unique<ScriptTask>(type, std::move(name), std::move(script), journal,
                                        doneAtOnce, runOn);
  }
  // The limit of 600 frames turns a stuck batch into a failure instead of a hang. A failed ASSERT
  // here leaves only this helper; the calling test goes on to its own checks.
  void RunToEnd() {
    ASSERT_TRUE(world().run_until([] { return !LoadTaskManager::IsLoading(); }, 600));
  }
  int64_t Frame() { return world().time().frame_count(); }

  Journal journal;
};

// The push order is scene, init1, login, init2, directing. The two Initialize tasks keep their
// order among themselves although they come from different PushTask overloads. The first task
// starts inside EndPush, hence frame 0, and no task is destroyed until the last one is done.
TEST_F(LoadTaskManagerTest, TasksRunByTypeThenPushOrderOneFrameApart) {
  ASSERT_TRUE(LoadTaskManager::BeginPush());
  LoadTaskManager::PushTask(Task(LoadTaskType::Scene, "scene"));
  LoadTaskManager::PushTask(Task(LoadTaskType::Initialize, "init1"));
  std::vector<std::unique_ptr<LoadTask>> more;
  more.push_back(Task(LoadTaskType::Login, "login"));
  more.push_back(Task(LoadTaskType::Initialize, "init2"));
  more.push_back(Task(LoadTaskType::DirectingProcess, "directing"));
  LoadTaskManager::PushTask(std::move(more));
  LoadTaskManager::EndPush(LoadPageType::None);
  RunToEnd();
  // Each task is done at its start, seen done at once, and the next one starts a frame later.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{
                               "start login@0", "start init1@1", "start init2@2", "start scene@3",
                               "start directing@4", "destroy login@5", "destroy init1@5",
                               "destroy init2@5", "destroy scene@5", "destroy directing@5"}));
}

TEST_F(LoadTaskManagerTest, PushesOutsideABatchBadTypesAndASecondSceneTaskAreDropped) {
  LoadTaskManager::PushTask(Task(LoadTaskType::Login, "outside"));
  ASSERT_TRUE(LoadTaskManager::BeginPush());
  LoadTaskManager::PushTask(Task(LoadTaskType::Scene, "scene1"));
  LoadTaskManager::PushTask(Task(LoadTaskType::Scene, "scene2"));
  LoadTaskManager::PushTask(Task(LoadTaskType::End, "end"));
  // An empty vector is accepted inside a batch and adds nothing.
  LoadTaskManager::PushTask(std::vector<std::unique_ptr<LoadTask>>{});
  LoadTaskManager::EndPush(LoadPageType::None);
  EXPECT_TRUE(LoadTaskManager::IsLoading());
  EXPECT_FALSE(LoadTaskManager::BeginPush());  // refused during a load; the batch runs on
  EXPECT_FALSE(LoadTaskManager::IsPushing());
  RunToEnd();
  // Only scene1 appears: a dropped task is neither started nor given its Destory call.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start scene1@0", "destroy scene1@1"}));
}

TEST_F(LoadTaskManagerTest, AnEmptyBatchStartsNothingAndRaisesNoEvent) {
  int events = 0;
  LoadTaskManager::OnEventBeginLoad.add([&] { ++events; });
  LoadTaskManager::Instance()->OnEventFinishLoad.add([&] { ++events; });
  ASSERT_TRUE(LoadTaskManager::BeginPush());
  // A page kind is passed on purpose: even then a batch with no tasks must not enter the loading
  // state.
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Normal);
  EXPECT_FALSE(LoadTaskManager::IsLoading());
  EXPECT_FALSE(LoadTaskManager::IsPushing());
  // A few frames are run so that an event raised late would be counted too.
  world().run_frames(3);
  EXPECT_EQ(events, 0);
}

TEST_F(LoadTaskManagerTest, DoneIsCheckedAtTheStartAndADoneTaskIsStopped) {
  ASSERT_TRUE(LoadTaskManager::BeginPush());
  LoadTaskManager::PushTask(Task(LoadTaskType::Login, "a", {0.5f, 0.7f}, false, true));
  LoadTaskManager::PushTask(Task(LoadTaskType::System, "b", {1.0f}, true));
  LoadTaskManager::EndPush(LoadPageType::None);
  RunToEnd();
  // "a" is done in frame 2 and stopped there: it never runs on. "b" is done in its first step.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"start a@0", "start b@3", "destroy a@4", "destroy b@4"}));
}

// With kind None there is no page, so the test's own handlers stand in for its listeners. The
// values are the tasks' own, not shares of the batch: after "a" reaches 0.6, the 0.2 and 0.5 of
// "b" lie below it and are not sent, 0.7 is. The 1.0 arrives once, as the last value.
TEST_F(LoadTaskManagerTest, ThePageSeesTheHighestProgressAndAOneAndDoneTaskOnlyAtTheEnd) {
  LoadTaskManager* m = LoadTaskManager::Instance();
  std::vector<float> sent;
  std::vector<std::string> texts;
  m->notifyProgress.add([&](float v) { sent.push_back(v); });
  m->notifyDescription.add([&](const std::string& t) { texts.push_back(t); });
  ASSERT_TRUE(LoadTaskManager::BeginPush());
  LoadTaskManager::PushTask(Task(LoadTaskType::Login, "a", {0.3f, 0.6f}));
  LoadTaskManager::PushTask(Task(LoadTaskType::Initialize, "b", {0.2f, 0.5f, 0.7f}));
  LoadTaskManager::PushTask(Task(LoadTaskType::System, "c", {1.0f}, true));
  LoadTaskManager::EndPush(LoadPageType::None);
  RunToEnd();
  EXPECT_EQ(sent, (std::vector<float>{0.0f, 0.3f, 0.6f, 0.7f, 1.0f}));
  EXPECT_EQ(texts, (std::vector<std::string>{"", ""}));
}

TEST_F(LoadTaskManagerTest, LoadEventsByPageKind) {
  struct Case {
    LoadPageType kind;
    int begins;
    int finishes;
    bool page;
  };
  const Case cases[] = {
      {LoadPageType::None, 1, 1, false},
      {LoadPageType::LoadPage_DirectingProcessNotFinishEvent, 0, 0, false},
      {LoadPageType::LoadPage_Normal, 1, 1, true},
      {LoadPageType::LoadPage_Scene, 1, 1, true},
      {LoadPageType::LoadPage_Fade, 1, 1, true},
      {LoadPageType::LoadPage_Intro, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.kind));
    int begins = 0, finishes = 0;
    bool pageSeen = false;
    engine::Connection b = LoadTaskManager::OnEventBeginLoad.add([&] { ++begins; });
    engine::Connection f = LoadTaskManager::OnEventFinishLoad.add([&] { ++finishes; });
    ASSERT_TRUE(LoadTaskManager::BeginPush());
    // One script value keeps the task busy past EndPush, so the loop below has at least one pass
    // in which to look for the page.
    LoadTaskManager::PushTask(Task(LoadTaskType::Login, "t", {0.5f}));
    LoadTaskManager::EndPush(c.kind);
    // Written out instead of calling RunToEnd because the page has to be looked for before each
    // tick; after the load CurrentPage is null again.
    while (LoadTaskManager::IsLoading()) {
      pageSeen = pageSeen || LoadTaskManager::Instance()->CurrentPage() != nullptr;
      world().tick();
      ASSERT_LT(Frame(), 100000);
    }
    EXPECT_EQ(begins, c.begins);
    EXPECT_EQ(finishes, c.finishes);
    EXPECT_EQ(pageSeen, c.page);
    EXPECT_EQ(LoadTaskManager::Instance()->CurrentPage(), nullptr);
    // Both handlers capture variables of this pass of the loop, so they must be removed before the
    // next case raises the events.
    LoadTaskManager::OnEventBeginLoad.remove(b);
    LoadTaskManager::OnEventFinishLoad.remove(f);
  }
}

TEST_F(LoadTaskManagerTest, FinishingDestroysTasksClosesThePageClearsTheFlagUnloadsThenRaises) {
  LoadTaskManager* m = LoadTaskManager::Instance();
  // The counters are running totals, so the test compares against their values at the start rather
  // than against zero.
  const int64_t unloads = engine::Resources::unload_unused_calls();
  const int64_t reclaims = engine::Resources::reclaim_memory_calls();
  engine::Ref<LoadPage> page;
  struct Seen {
    bool loading = false;
    bool pagePresent = false;
    int64_t unloads = 0;
    int64_t reclaims = 0;
  };
  Seen atDestroy, atFinish;
  class Probe : public LoadTask {
   public:
    // The manager takes ownership of the probe and lets it go, so what it sees is written to
    // variables of the test.
    Probe(Seen& s, engine::Ref<LoadPage>& p) : LoadTask(LoadTaskType::Login), seen(s), page(p) {}
    engine::Sequence OnProcess() override { return Run(); }
    void Destory() override {
      seen.loading = LoadTaskManager::IsLoading();
      seen.pagePresent = page.present() && page->object().active_self();
    }
    Seen& seen;
    engine::Ref<LoadPage>& page;

   private:
    engine::Sequence Run() {
      // The page is already open when the first task runs, so it can be noted here and looked at
      // again in Destory.
      page = engine::Ref<LoadPage>(LoadTaskManager::Instance()->CurrentPage());
      OnTaskDone();
      co_return;
    }
  };
  // A one-shot handler removes itself while the event is raised.
  int oneShot = 0;
  // The handler needs its own connection, which exists only once add has returned. Sharing it
  // through a pointer lets the lambda read the value assigned after its capture; a plain copy
  // would hold the unset one.
  auto connection = std::make_shared<engine::Connection>();
  *connection = LoadTaskManager::OnEventFinishLoad.add([&, connection] {
    ++oneShot;
    atFinish.loading = LoadTaskManager::IsLoading();
    atFinish.pagePresent = page.present() && !page->object().destroy_pending();
    atFinish.unloads = engine::Resources::unload_unused_calls();
    atFinish.reclaims = engine::Resources::reclaim_memory_calls();
    LoadTaskManager::OnEventFinishLoad.remove(*connection);
  });
  // The second batch proves that the handler is gone: oneShot stays 1. It also means atFinish
  // describes the first batch, hence one unload and one reclaim more than at the start, while
  // atDestroy is overwritten by the second.
  for (int batch = 0; batch < 2; ++batch) {
    ASSERT_TRUE(LoadTaskManager::BeginPush());
    LoadTaskManager::PushTask(std::make_unique<Probe>(atDestroy, page));
    LoadTaskManager::EndPush(LoadPageType::LoadPage_Normal);
    RunToEnd();
  }
  EXPECT_TRUE(atDestroy.loading);
  EXPECT_TRUE(atDestroy.pagePresent);  // tasks go before the page closes
  EXPECT_FALSE(atFinish.loading);
  EXPECT_FALSE(atFinish.pagePresent);
  EXPECT_EQ(atFinish.unloads, unloads + 1);
  EXPECT_EQ(atFinish.reclaims, reclaims + 1);
  EXPECT_EQ(oneShot, 1);
  EXPECT_EQ(m->CurrentPageType(), LoadPageType::None);
}

TEST_F(LoadTaskManagerTest, ATimeScaleOtherThanOneIsResetWhenTheLoadStarts) {
  TimeManager::Instance()->SetTimeScale(0.0f);
  auto task = Task(LoadTaskType::Login, "t", {0.5f});
  // The task is moved into the manager, so a raw pointer is kept to read it. That is valid only
  // while the batch runs: the script value holds the task for a frame, and the check comes before
  // RunToEnd.
  ScriptTask* raw = task.get();
  ASSERT_TRUE(LoadTaskManager::BeginPush());
  LoadTaskManager::PushTask(std::move(task));
  LoadTaskManager::EndPush(LoadPageType::None);
  EXPECT_EQ(raw->scaleAtStart, 1.0f);
  RunToEnd();
}

TEST_F(LoadTaskManagerTest, TaskProgressHelpers) {
  class Helpers : public LoadTask {
   public:
    Helpers() : LoadTask(LoadTaskType::Custom) {}
    // The first argument is the target and the second the step added each frame.
    engine::Sequence OnProcess() override { return WaitProgress(0.5f, 0.2f); }
    void Destory() override {}
    using LoadTask::IncreaseProgress;
    using LoadTask::SetProgress;
  };
  Helpers h;
  // Values above 1 are cut to 1. The next call shows that a direct set may also lower the
  // progress.
  h.SetProgress(1.5f);
  EXPECT_EQ(h.progress(), 1.0f);
  h.SetProgress(0.1f);
  // 0.1 + 0.2 would be 0.3, so the limit of 0.25 holds; the call after it has a limit of 1.0 and
  // adds the whole step, 0.25 + 0.2 = 0.45.
  h.IncreaseProgress(0.25f, 0.2f);
  EXPECT_FLOAT_EQ(h.progress(), 0.25f);  // the cap
  h.IncreaseProgress(1.0f, 0.2f);
  EXPECT_FLOAT_EQ(h.progress(), 0.45f);
  h.SetProgress(0.0f);
  class Host : public engine::Component {};
  auto* host = world().create_object("host")->add_component<Host>();
  // Starting the sequence runs its first step at once, so 0.2 is there before any tick. At 0.4 the
  // target of 0.5 is not reached and a whole step is added without a cap, giving 0.6; the
  // following tick finds the target passed and ends.
  engine::SequenceHandle wait = host->start(h.OnProcess());
  EXPECT_FLOAT_EQ(h.progress(), 0.2f);
  world().tick();
  EXPECT_FLOAT_EQ(h.progress(), 0.4f);
  world().tick();
  EXPECT_NEAR(h.progress(), 0.6f, 1e-6);  // one step beyond the target at most
  world().tick();
  EXPECT_FALSE(wait.running());
  // Reaching a progress value does not finish a task; the done state is separate from it.
  EXPECT_FALSE(h.isDone());
}

}  // namespace
