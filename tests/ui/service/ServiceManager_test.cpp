// The service announcements: the new-notice test on a fixed server clock with its read marks,
// the banners offered once per start, and marking every notice read.
#include "ui/service/ServiceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/LocalSettingsTest.h"
#include "model/DataStorage/PrefsManager.h"
#include "ui/service/RedDotManager.h"

namespace {

using ZKShare::Define::SImageBanner;
using ZKShare::Define::SNotice;
namespace record = DataStorage::DATA_PLAYRECORD;
using testsupport::At;

// Holds two different clocks: the server stands at noon while the device shows nine in the
// morning. A check that read the device clock would still count a notice expiring at noon as
// running, and the "expires this instant" case would fail.
class ServiceManagerTest : public testsupport::LocalSettingsTest {
 protected:
  void SetUp() override {
    LocalSettingsTest::SetUp();
    // The log is static and outlives a manager, so entries left by an earlier test would break the
    // comparisons of the whole log.
    ServiceManager::OpenedLog.clear();
    serverNow = At(2025, 6, 1, 12, 0, 0);
    deviceNow = At(2025, 6, 1, 9, 0, 0);
    // The handler captures this fixture, so its connection is kept and has to be removed in
    // TearDown before the fixture goes away.
    refresh = RedDotManager::OnRefresh.add([this](RedDotType t) { refreshed.push_back(t); });
  }
  void TearDown() override {
    RedDotManager::OnRefresh.remove(refresh);
    ServiceManager::OpenedLog.clear();
    LocalSettingsTest::TearDown();
  }
  static Shared<SNotice> Notice(int id, engine::DateTime begin, engine::DateTime expire) {
    auto n = std::make_shared<SNotice>();
    n->id = id;
    n->begin = begin;
    n->expire = expire;
    return n;
  }
  // The banners are default-made, since the tests look at nothing but their number, which shows up
  // in the log line.
  static ServiceManager::Banners Banners(int n) {
    auto list = std::make_shared<std::vector<Shared<SImageBanner>>>();
    for (int i = 0; i < n; ++i) list->push_back(std::make_shared<SImageBanner>());
    return list;
  }
  // Fetches the instance on each call instead of keeping a reference, because one test releases
  // the singletons midway and goes on with a new manager.
  ServiceManager& M() { return *ServiceManager::Instance(); }

  std::vector<RedDotType> refreshed;
  engine::Connection refresh;
};

TEST_F(ServiceManagerTest, NewNoticeCasesOnAFixedServerClock) {
  const engine::DateTime now = At(2025, 6, 1, 12, 0, 0);
  const engine::DateTime later = At(2025, 7, 1);
  const engine::DateTime past = At(2025, 5, 1);
  // Noon on 3 March 2025. The age limit is inclusive: a notice begun at this instant is old, one
  // begun a second later is still new.
  const engine::DateTime ninetyDaysAgo = now - engine::TimeSpan::from_days(90);
  const engine::DateTime almost = ninetyDaysAgo + engine::TimeSpan::from_seconds(1);
  struct Case {
    const char* name;
    engine::DateTime begin, expire;
    int stored;       // -1 nothing stored, else the stored mark
    bool isNew;       // the test's answer for this notice alone
    bool markedRead;  // the mark afterwards
  };
  // Age and expiry act separately. Reaching 90 days writes the read mark, even on an expired
  // notice, while expiry alone makes a notice not new and leaves no mark. An expire time equal to
  // now counts as over.
  const std::vector<Case> cases = {
      {"unread, running", past, later, -1, true, false},
      {"read, running", past, later, 1, false, true},
      {"stored as 0 counts as new", past, later, 0, true, false},
      {"began exactly 90 days ago", ninetyDaysAgo, later, -1, false, true},
      {"a second short of 90 days", almost, later, -1, true, false},
      {"expired, unread", past, past, -1, false, false},
      {"expired and old: marked read all the same", ninetyDaysAgo, past, -1, false, true},
      {"expires this instant", past, now, -1, false, false},
  };
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh id per case, because the stored marks last through the whole test and would leak
    // from one case into the next.
    ++id;
    if (c.stored >= 0) record::SetReadNotice(id, c.stored == 1);
    M().SetNoticeList(std::make_shared<std::vector<Shared<SNotice>>>(
        std::vector<Shared<SNotice>>{Notice(id, c.begin, c.expire)}));
    // The check comes before the look at the marks, since it is the check that writes them for old
    // notices.
    EXPECT_EQ(M().CheckNewNotice(), c.isNew);
    EXPECT_EQ(record::HasNotice(id) && record::GetReadNotice(id), c.markedRead);
  }
}

TEST_F(ServiceManagerTest, EveryNoticeIsVisitedAndOneNewIsEnough) {
  const engine::DateTime old = serverNow - engine::TimeSpan::from_days(120);
  // The new one comes first: the old ones after it are still marked read.
  M().SetNoticeList(std::make_shared<std::vector<Shared<SNotice>>>(std::vector<Shared<SNotice>>{
      Notice(1, At(2025, 5, 30), At(2025, 8, 1)), Notice(2, old, At(2025, 8, 1)),
      Notice(3, old, At(2025, 1, 1))}));
  EXPECT_TRUE(M().CheckNewNotice());
  EXPECT_TRUE(record::GetReadNotice(2));
  EXPECT_TRUE(record::GetReadNotice(3));
  // Being reported as new stores nothing, so the notice stays new until something marks it read.
  EXPECT_FALSE(record::HasNotice(1));

  // A null list and an empty one both mean no new notice.
  M().SetNoticeList(nullptr);
  EXPECT_FALSE(M().CheckNewNotice());
  M().SetNoticeList(std::make_shared<std::vector<Shared<SNotice>>>());
  EXPECT_FALSE(M().CheckNewNotice());
}

TEST_F(ServiceManagerTest, AllReadMarksEveryNoticeAndRefreshesOnlyWithNotices) {
  M().AllRead();
  M().SetNoticeList(std::make_shared<std::vector<Shared<SNotice>>>());
  M().AllRead();
  EXPECT_TRUE(refreshed.empty());

  M().SetNoticeList(std::make_shared<std::vector<Shared<SNotice>>>(std::vector<Shared<SNotice>>{
      Notice(7, At(2025, 5, 30), At(2025, 8, 1)), Notice(8, At(2025, 5, 30), At(2025, 8, 1))}));
  EXPECT_TRUE(M().CheckNewNotice());
  M().AllRead();
  EXPECT_TRUE(record::GetReadNotice(7));
  EXPECT_TRUE(record::GetReadNotice(8));
  EXPECT_FALSE(M().CheckNewNotice());
  // One refresh for the call, not one for each of the two notices, and the earlier calls without
  // notices added none.
  EXPECT_EQ(refreshed, std::vector<RedDotType>{RedDotType::NOTICE});
}

TEST_F(ServiceManagerTest, BannersAreOfferedOncePerStart) {
  int exits = 0;
  // No banners: nothing, not even the exit action.
  M().ShowImageBanner([&] { ++exits; });
  EXPECT_FALSE(M().CheckUseImageBanner());
  EXPECT_EQ(exits, 0);

  M().SetImageBannerList(Banners(2));
  EXPECT_TRUE(M().CheckNewImageBanner());
  M().ShowImageBanner([&] { ++exits; });
  M().ShowImageBanner([&] { ++exits; });  // offered already
  // The single entry proves that the second call opened nothing.
  EXPECT_EQ(ServiceManager::OpenedLog, std::vector<std::string>{"ImageBannerPopup 2 toggle exit"});
  EXPECT_FALSE(M().CheckNewImageBanner());
  // Having banners and having banners still to offer are separate answers: after the offer the
  // first stays true and the second turns false.
  EXPECT_TRUE(M().CheckUseImageBanner());

  // The lobby's button opens them again, without toggle or exit action.
  M().ShowImageBanner();
  EXPECT_EQ(ServiceManager::OpenedLog.back(), "ImageBannerPopup 2 no-toggle no-exit");
  // The exit action was handed to the popup, which nothing closes here, so the manager itself has
  // not run it.
  EXPECT_EQ(exits, 0);
}

TEST_F(ServiceManagerTest, BannersHiddenForTodayRunTheExitOnceAndCountAsOffered) {
  record::SetIgnoreImageBanner();
  M().SetImageBannerList(Banners(1));
  int exits = 0;
  // With the banners hidden no popup opens to take the exit action, so the manager runs it at
  // once. The second call finds the offer used up and does nothing.
  M().ShowImageBanner([&] { ++exits; });
  M().ShowImageBanner([&] { ++exits; });
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(ServiceManager::OpenedLog.empty());

  // A restart makes a new manager: the banners are offered again (still hidden: exit only).
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
  // The new manager starts without a banner list, whereas the stored hide mark outlives the
  // restart.
  EXPECT_FALSE(M().CheckUseImageBanner());
  M().SetImageBannerList(Banners(1));
  EXPECT_TRUE(M().CheckNewImageBanner());
  M().ShowImageBanner([&] { ++exits; });
  EXPECT_EQ(exits, 2);
}

}  // namespace
