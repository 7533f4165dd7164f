// The chapter story popup through the UI driver, against the loopback game server: each chapter's
// state from the progress chapter and the chapter on show (ready, locked and grey, passed, being
// played), the drops read from the table texts (grades first, then items, other words skipped),
// the hard mode's row and marks, and the next chapter: the request of the difficulty, then the
// popup closes, the event and the attendance check follow.

#include "screens/campaign/ChapterStoryPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/campaign/ChapterState.h"
#include "content/campaign/StageManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/StageTables.h"
#include "ui/windows/GuiManager.h"

namespace chapterstorytest {
namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// One digest serves three places: the client's saved balance digest, the loopback server's table
// digest and the replies written out by hand. A change here reaches all of them, so they keep
// agreeing.
constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
constexpr const char* kFrame = "Front/ChapterStoryPopup/Frame/";

// The driver addresses widgets by path, and the path starts with the layer. The prefix therefore
// has to match the Front layer that Open shows the popup on.
std::string At(const char* part) { return std::string(kFrame) + part; }

// Needs no fixture, because the state follows from three numbers alone, without tables or a
// window.
TEST(ChapterStateOf, FromTheProgressChapterAndTheChapterOnShow) {
  struct Case {
    int32_t chapter, progress, view;
    ChapterState state;
  };
  const Case cases[] = {
      {5, 5, 4, ChapterState::Ready},
      {6, 5, 4, ChapterState::Locked},
      {3, 5, 4, ChapterState::Passed},
      {4, 5, 4, ChapterState::Passed},
      {5, 5, 5, ChapterState::Playing},
      {6, 5, 5, ChapterState::Locked},
      // The progress two chapters ahead of the chapter on show: not the next one, so played.
      {5, 5, 3, ChapterState::Playing},
  };
  // Two comparisons explain the table. A chapter above the progress is locked, one below it is
  // passed, even when it is the one on show (4 at 5 on show 4). A chapter equal to the progress is
  // ready just when it follows the one on show: 5 with 4 on show is ready, while 5 with 3 or 5 on
  // show counts as playing.
  for (const Case& c : cases) {
    EXPECT_EQ(ChapterStateOf(c.chapter, c.progress, c.view), c.state)
        << c.chapter << " at " << c.progress << " on show " << c.view;
  }
}

// Chapters 3 to 6 in both difficulties; chapter 5 drops grades 3 and 4 and item 101 (the word x
// is skipped); the hard chapter 5 drops nothing; item 101 exists.
class ChapterStoryPopupTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Covers each chapter that the tests open, from one behind the chapter on show (3) to one past
    // the progress (6).
    for (int32_t c = 3; c <= 6; ++c) {
      auto row = registrytest::AddRow(group->ChapterTable);
      row->Index = c;
      row->Enable = true;
      row->ChapterName = "chapter_" + std::to_string(c);
      row->ChapterDesc = "chapter_desc_" + std::to_string(c);
      // Both columns hold a list written as text: the grades are bare numbers, the items quoted
      // strings. The item list carries one word that is no number, to exercise the skipping.
      if (c == 5) {
        row->GetEnableEquip = "[3,4]";
        row->GetEnableItem = R"(["101","x"])";
      }
      auto hard = registrytest::AddRow(group->HardChapterTable);
      hard->Index = c;
      hard->Enable = true;
      hard->ChapterName = "hard_chapter_" + std::to_string(c);
    }
    // The popup keeps table rows, not ids, for its item drops, so id 101 needs a row to be found.
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = 101;
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    ChapterStoryPopup::Register();
    // Logs player 7 in by decoding a login reply directly, so no login request goes through the
    // server. Open relies on this account when it writes the progress.
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"tok-9","now":"2024-03-01T12:00:00","basic":{"playerid":7}})"));
  }
  // The attendance hook is static and may still hold a lambda that refers to a finished test's
  // local trace, so it is dropped before anything else is torn down.
  void TearDown() override {
    ChapterStoryPopup::ShowUnlockAttend = nullptr;
    GuiManager::ClearAll();
    NetTest::TearDown();
  }

  // Puts the account in the wanted place, then shows the popup and fills it for one chapter.
  // Calling it again without hiding the popup is allowed: the tests do so in loops, which means
  // InitializePopup has to replace whatever the previous chapter left. Returns null when the popup
  // could not be shown.
  ChapterStoryPopup* Open(StageDifficult difficult, const char* progress, int32_t view,
                          int32_t chapter) {
    AccountManager* account = AccountManager::Instance();
    // Both difficulties get the same progress and chapter on show, so a difference between a
    // normal and a hard case comes from the difficulty set below, not from the account.
    for (int32_t d : {0, 1}) {
      account->UpdateCampaign(d, progress);
      account->UpdateChapter(d, view);
    }
    StageManager::Instance()->m_eCurrentDifficult = difficult;
    auto* popup =
        GuiManager::Instance()->Show<ChapterStoryPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitializePopup(chapter);
    return popup;
  }

  // Built on the server_ inherited from the base fixture, which exists before this member does.
  gametest::LoopbackGameServer game_{server_};
};

TEST_F(ChapterStoryPopupTest, EachChapterShowsItsStateMarksAndTint) {
  struct Case {
    const char* name;
    const char* progress;
    int32_t view, chapter;
    bool next, locked, passed;
  };
  // At most one of the three marks shows. The chapter being played has none of them, so its row
  // expects three times false.
  const Case cases[] = {
      {"the next chapter is ready", "5-1", 4, 5, true, false, false},
      {"a chapter past the progress", "5-1", 4, 6, false, true, false},
      {"a chapter behind", "5-1", 4, 3, false, false, true},
      {"the chapter on show left behind", "5-1", 4, 4, false, false, true},
      {"the chapter being played", "5-3", 5, 5, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChapterStoryPopup* popup = Open(StageDifficult::Normal, c.progress, c.view, c.chapter);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(drv::visible(At("NextChapter")), c.next);
    EXPECT_EQ(drv::visible(At("Locked")), c.locked);
    EXPECT_EQ(drv::visible(At("Passed")), c.passed);
    const engine::Color tint = popup->m_ChapterImage.get()->color;
    // The locked case comes second and the passed one follows it, so the tint has to return from
    // 0.5 to 1 and not just be lowered. Alpha stays at 1: a locked picture turns grey, not
    // transparent.
    EXPECT_FLOAT_EQ(tint.r, c.locked ? 0.5f : 1.0f);
    EXPECT_FLOAT_EQ(tint.a, 1.0f);
    // The chapter number goes in front of the table's name, so chapter 5 reads "5. chapter_5".
    EXPECT_EQ(drv::text_of(At("Name")),
              std::to_string(c.chapter) + ". chapter_" + std::to_string(c.chapter));
    EXPECT_FALSE(drv::visible(At("HardMode")));
    EXPECT_TRUE(drv::visible(At("AutoAddReward")));
  }
}

TEST_F(ChapterStoryPopupTest, DropsListGradesThenItemsAndSkipWords) {
  ChapterStoryPopup* popup = Open(StageDifficult::Normal, "5-1", 4, 5);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_equipGradeList, (std::vector<int32_t>{3, 4}));
  // One entry, not two: the word that is no number leaves no null row behind in the list.
  ASSERT_EQ(popup->m_itemRewardList.size(), 1u);
  ASSERT_NE(popup->m_itemRewardList[0], nullptr);
  EXPECT_EQ(popup->m_itemRewardList[0]->Index, 101);
  // Two grades and one item share a single scroll list, hence 2 + 1 = 3.
  EXPECT_EQ(popup->m_scrollContent.get()->itemCount(), 3);
  EXPECT_FALSE(drv::visible(At("EmptyReward")));
  // The converted reward names the item but carries no quantity, since the list tells what can
  // drop and not how much.
  const ItemReward reward = ChapterStoryPopup::ConvertRewards(popup->m_itemRewardList[0]);
  EXPECT_EQ(reward.RewardType, ItemRewardBoxType::Item);
  EXPECT_EQ(reward.ItemInfo.tableid, 101);
  EXPECT_EQ(reward.ItemInfo.count, 0);
  EXPECT_EQ(reward.Amount, 0);

  // Chapter 4 lists nothing; so does the hard chapter 5, whose row is read in hard mode.
  for (StageDifficult d : {StageDifficult::Normal, StageDifficult::Hard}) {
    // The popup last showed normal chapter 5 with three drops, so the empty lists also prove that
    // the old entries are cleared.
    popup = Open(d, "5-1", 4, d == StageDifficult::Hard ? 5 : 4);
    EXPECT_EQ(popup->m_scrollContent.get()->itemCount(), 0);
    EXPECT_TRUE(popup->m_equipGradeList.empty());
    EXPECT_TRUE(drv::visible(At("EmptyReward")));
  }
  // The popup still shows the loop's last case, hard chapter 5, and the name proves that the hard
  // table's row was read.
  EXPECT_EQ(drv::text_of(At("Name")), "5. hard_chapter_5");
  EXPECT_TRUE(drv::visible(At("HardMode")));
  EXPECT_FALSE(drv::visible(At("AutoAddReward")));
}

TEST_F(ChapterStoryPopupTest, TheNextChapterClosesThePopupThenAnnouncesIt) {
  struct Case {
    StageDifficult difficult;
    const char* path;
    Area area;
    const char* reply;
  };
  // The two modes differ in path, in server area and in the member names of the reply, where hard
  // mode has an extra h (newhchapter for newchapter).
  const Case cases[] = {{StageDifficult::Normal, "/Campaign/NextChapter", Area::Campaign,
                         R"("oldchapter":4,"newchapter":5)"},
                        {StageDifficult::Hard, "/HardCampaign/NextChapter", Area::HardCampaign,
                         R"("oldhchapter":4,"newhchapter":5)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<std::string> trace;
    // Notes whether the popup is still on show at the moment the event fires. A popup closed too
    // late would leave "event open" in the trace and fail the comparison below.
    auto sub = ChapterStoryPopup::OnNextChapterEvent.add([&] {
      trace.push_back(GuiManager::Instance()->IsShowExistGUI<ChapterStoryPopup>() ? "event open"
                                                                                  : "event");
    });
    ChapterStoryPopup::ShowUnlockAttend = [&] { trace.push_back("attend"); };
    ASSERT_NE(Open(c.difficult, "5-1", 4, 5), nullptr);
    // The answer has to be in place before the click, because the click sends the request.
    game_.answer(c.area, Action::NextChapter,
                 gametest::Reply(200, std::string(R"({"result":0,"table":")") + kDigest + "\"," +
                                          c.reply + "}"));
    ASSERT_TRUE(drv::click(At("NextChapter")));
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(game_.requests().empty());
    EXPECT_EQ(game_.requests().back().path, c.path);
    EXPECT_EQ(trace, (std::vector<std::string>{"event", "attend"}));
    EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ChapterStoryPopup>());
    // Open put chapter 4 on show for both difficulties, so the 5 comes from the reply to this
    // round's request.
    EXPECT_EQ(StageManager::Instance()->GetCurrentViewChapter(), 5);
    // The handler refers to this round's trace, which ends with the loop body, so it must not stay
    // subscribed into the next round.
    ChapterStoryPopup::OnNextChapterEvent.remove(sub);
  }
}

}  // namespace
}  // namespace chapterstorytest
