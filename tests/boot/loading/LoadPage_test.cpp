// The loading pages: progress text, when each kind opens and closes relative to the tasks, the
// fades on unscaled time, the Intro page's download bar and tip, and the Lobby page's listener.
#include "boot/loading/LoadPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/loading/LoadTaskManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "support/SingletonWorld.h"

namespace {

// A task that notes the frame it starts in, waits the given frames and is done; it can set the
// time scale as its last act.
class FrameTask : public LoadTask {
 public:
  FrameTask(int64_t& started, int frames, float scaleAtEnd = -1.0f)
      : LoadTask(LoadTaskType::Login), started_(started), frames_(frames), scale_(scaleAtEnd) {}
  engine::Sequence OnProcess() override { return Run(); }
  void Destory() override {}

 private:
  engine::Sequence Run() {
    started_ = engine::World::current()->time().frame_count();
    for (int i = 0; i < frames_; ++i) co_await engine::next_frame();
    if (scale_ >= 0.0f) TimeManager::Instance()->SetTimeScale(scale_);
    OnTaskDone();
  }
  int64_t& started_;
  int frames_;
  float scale_;
};

class LoadPageTest : public testsupport::SingletonWorld {
 protected:
  int64_t Frame() { return world().time().frame_count(); }
  // Runs one batch with one task behind a page of the kind; notes when the page opened, the
  // task started, the load finished, and the page's last progress text.
  struct Timing {
    int64_t opened = -1, started = -1, finished = -1;
  };
  Timing RunBatch(LoadPageType kind, int taskFrames = 1, float scaleAtEnd = -1.0f) {
    Timing t;
    int64_t finished = -1;
    engine::Connection c = LoadTaskManager::OnEventFinishLoad.add([&] { finished = Frame(); });
    t.opened = Frame();
    EXPECT_TRUE(LoadTaskManager::BeginPush());
    LoadTaskManager::PushTask(std::make_unique<FrameTask>(t.started, taskFrames, scaleAtEnd));
    LoadTaskManager::EndPush(kind);
    EXPECT_TRUE(world().run_until([] { return !LoadTaskManager::IsLoading(); }, 600));
    LoadTaskManager::OnEventFinishLoad.remove(c);
    t.finished = finished;
    return t;
  }
};

TEST(LoadPageText, ProgressIsTruncatedPercent) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.456f, "45%"}, {1.0f, "100%"}, {0.0f, "0%"}, {0.999f, "99%"}, {0.07f, "7%"}};
  for (const Case& c : cases) EXPECT_EQ(LoadPage::ProgressText(c.value), c.text) << c.value;
}

TEST_F(LoadPageTest, NormalAndScenePagesOpenAtOnceAndCloseAFrameLater) {
  for (LoadPageType kind : {LoadPageType::LoadPage_Normal, LoadPageType::LoadPage_Scene}) {
    SCOPED_TRACE(engine::enum_name(kind));
    world().tick();
    Timing t = RunBatch(kind, 2);
    EXPECT_EQ(t.started, t.opened);  // the first task starts in the frame the page opens
    // Done two frames after the start, seen done that frame; one frame to the close call and
    // one more before the page's end callback.
    EXPECT_EQ(t.finished, t.started + 2 + 1 + 1);
  }
}

TEST_F(LoadPageTest, NormalPageShowsProgressAndDescription) {
  Localize::SetLookup(nullptr);  // no language: a key shows as itself
  Localize::SetApplyToTarget(nullptr);
  LoadTaskManager* m = LoadTaskManager::Instance();
  int64_t started = -1;
  ASSERT_TRUE(LoadTaskManager::BeginPush());
  LoadTaskManager::PushTask(std::make_unique<FrameTask>(started, 3));
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Normal);
  auto* page = dynamic_cast<LoadPage_Normal*>(m->CurrentPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->object().parent(), m->m_Parent.get());
  m->Send_Progress(0.456f);
  EXPECT_EQ(page->progressText->text(), "45%");
  EXPECT_FLOAT_EQ(page->progressBar->value(), 0.456f);
  m->Send_DownloadProgress(0.25f);  // the same display
  EXPECT_EQ(page->progressText->text(), "25%");
  m->SetDescription("common_load_main_scene");
  EXPECT_EQ(page->tooltipText->Key(), "common_load_main_scene");
  EXPECT_EQ(page->tooltipText->GetText(), "common_load_main_scene");  // no language: the key
  ASSERT_TRUE(world().run_until([] { return !LoadTaskManager::IsLoading(); }, 60));
  EXPECT_EQ(m->notifyProgress.count(), 0);  // removed when it closed
  EXPECT_EQ(m->notifyDescription.count(), 0);
  m->SetDescription("after");  // outside a load nothing is sent
}

TEST_F(LoadPageTest, FadePageOpensOverAboutEighteenFramesOnUnscaledTime) {
  world().tick();
  // The task leaves the game paused; the page still fades out on unscaled time.
  Timing t = RunBatch(LoadPageType::LoadPage_Fade, 1, 0.0f);
  EXPECT_GE(t.started - t.opened, 17);
  EXPECT_LE(t.started - t.opened, 19);
  EXPECT_GE(t.finished - t.started, 17);
  EXPECT_LE(t.finished - t.started, 22);
  EXPECT_EQ(world().time().time_scale(), 0.0f);
}

TEST_F(LoadPageTest, IntroPageFadesShowsTheDownloadBarAndTips) {
  LoadTaskManager* m = LoadTaskManager::Instance();
  int64_t started = -1;
  ASSERT_TRUE(LoadTaskManager::BeginPush());
  LoadTaskManager::PushTask(std::make_unique<FrameTask>(started, 1));
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Intro);
  auto* page = dynamic_cast<LoadPage_Intro*>(m->CurrentPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(started, -1);  // waits for the fade
  EXPECT_FALSE(page->downloadProgress->active_self());
  EXPECT_FALSE(page->progress->active_self());
  struct Case {
    float value;
    bool shown;
  };
  for (const Case& c : {Case{0.0f, false}, Case{0.5f, true}, Case{1.0f, false}}) {
    m->Send_DownloadProgress(c.value);
    EXPECT_EQ(page->downloadProgress->active_self(), c.shown) << c.value;
    EXPECT_FLOAT_EQ(page->downloadProgressBar->fill_amount, c.value);
  }
  m->SetActiveDownloadBar(true);
  EXPECT_TRUE(page->progress->active_self());
  m->Send_Progress(0.5f);
  EXPECT_EQ(page->progressText->text(), "50%");
  EXPECT_FLOAT_EQ(page->progressBar->fill_amount, 0.5f);
  page->txtBuildVersion->set_text("1.0");
  m->SetVersionLine();
  EXPECT_EQ(page->txtBuildVersion->text(), "");
  // The empty tip list left the tip label as it was.
  EXPECT_EQ(page->tooltipText->Key(), "");
  ASSERT_TRUE(world().run_until([&] { return started >= 0; }, 60));
  EXPECT_GE(started, 29);  // 0.5 s at 60 frames per second
  ASSERT_TRUE(world().run_until([] { return !LoadTaskManager::IsLoading(); }, 60));
  EXPECT_EQ(m->notifyDownloadProgress.count(), 0);  // removed when disabled
}

TEST_F(LoadPageTest, IntroTipIsOneOfItsKeys) {
  std::vector<std::string> keys = {"tip_a", "tip_b", "tip_c"};
  for (int i = 0; i < 20; ++i) {
    const std::string tip = LoadPage::LoadRandomLocalToltip(keys);
    EXPECT_TRUE(tip == "tip_a" || tip == "tip_b" || tip == "tip_c") << tip;
  }
  EXPECT_EQ(LoadPage::LoadRandomLocalToltip({}), "");
}

// The lobby page acts through templates that carry it; here it is built by hand.
class LobbyPageTest : public testsupport::SingletonWorld {
 protected:
  LoadPage_Lobby* MakeLobby(bool withImage) {
    engine::SceneObject* root = world().create_object("Lobby");
    root->set_active(false);
    auto* page = root->add_component<LoadPage_Lobby>();
    page->progressText = engine::Ref<engine::ui::Text>(
        world().create_object("Text", root)->add_component<engine::ui::Text>());
    if (withImage) {
      page->imageTarget = engine::Ref<engine::ui::Image>(
          world().create_object("Image", root)->add_component<engine::ui::Image>());
    }
    return page;
  }
};

TEST_F(LobbyPageTest, BecomesTheOnlyProgressListenerAndOpensAFrameLater) {
  LoadTaskManager* m = LoadTaskManager::Instance();
  int others = 0;
  m->notifyProgress.add([&](float) { ++others; });
  LoadPage_Lobby* page = MakeLobby(true);
  page->object().set_active(true);
  EXPECT_EQ(m->notifyProgress.count(), 1);
  m->Send_Progress(0.3f);
  EXPECT_EQ(others, 0);
  EXPECT_EQ(page->progressText->text(), "30%");
  int begun = 0, ended = 0;
  page->SetLoadPageEventFunc([&] { ++begun; }, [&] { ++ended; });
  EXPECT_TRUE(page->OpenLoadPage());
  EXPECT_TRUE(page->imageTarget->preserve_aspect);
  EXPECT_EQ(begun, 0);
  world().tick();
  EXPECT_EQ(begun, 1);
  page->CloseLoadPage();
  EXPECT_EQ(ended, 0);
  world().tick();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(page->object().active_self());
  EXPECT_EQ(m->notifyProgress.count(), 0);  // disabling removes every progress listener
}

TEST_F(LobbyPageTest, WithoutImageTargetItHidesAndTheTasksStartAtOnce) {
  LoadPage_Lobby* page = MakeLobby(false);
  page->object().set_active(true);
  EXPECT_FALSE(page->OpenLoadPage());
  EXPECT_FALSE(page->object().active_self());
}

TEST_F(LobbyPageTest, EffectPageWithoutPictureOpensAndClosesAtOnce) {
  engine::SceneObject* root = world().create_object("Effect");
  auto* page = root->add_component<LoadPage_Effect>();
  int begun = 0, ended = 0;
  page->SetLoadPageEventFunc([&] { ++begun; }, [&] { ++ended; });
  EXPECT_FALSE(page->OpenLoadPage());  // no image target
  page->loadImageTarget = engine::Ref<engine::ui::Image>(root->add_component<engine::ui::Image>());
  EXPECT_TRUE(page->OpenLoadPage());
  EXPECT_EQ(begun, 1);
  page->CloseLoadPage();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(root->active_self());
}

}  // namespace
