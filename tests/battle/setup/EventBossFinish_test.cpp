// An event boss battle's finish through the event manager: the request it sends, the current
// boss's record that takes the server's tries and the battle's damage before the battle gets the
// gain, and a refused finish, or one whose reply lacks its gain, that comes back to the battle and
// changes no record.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "SetupFixture.h"
#include "battle/BattleResultServices.h"
#include "content/events/EventManager.h"
#include "content/mercenary/MercenaryManager.h"

namespace {

using setuptest::Action;
using setuptest::Area;
namespace D = ZKShare::Define;

class EventBossFinishTest : public setuptest::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    MercenaryManager::Instance();  // its start asks for the lend list; the finish applies to it
    Done();
    record = std::make_shared<D::SEventBoss>();
    record->index = 4;
    record->count = 3;
    record->lastdamage = 10;
    auto records = MakeSharedList<Shared<D::SEventBoss>>();
    records->push_back(record);
    EventManager::Instance()->SetEventBossData(records);
    EventManager::Instance()->m_nCurrentBossIndex = 4;
  }
  BattleResultServices::FinishReply Finish() {
    BattleResultServices::FinishRequest request;
    request.operation = "EventManager::Send_BossFinish";
    request.statistics = "stats";
    request.replay = "replay";
    request.powerAlly = 900;
    request.hpmp = "1;2";
    request.bossDamage = 4321.75;
    BattleResultServices::FinishReply got;
    got.errorKey = "none";
    EXPECT_TRUE(SendBattleFinishThroughNetwork(
        request, [&](const BattleResultServices::FinishReply& r) { got = r; }));
    Done();
    return got;
  }

  Shared<D::SEventBoss> record;
};

TEST_F(EventBossFinishTest, TheFinishStoresTheTriesAndDamageThenGivesTheBattleTheGain) {
  Answer(Area::Event, Action::Finish,
         R"("huntingcount":2,"gain":{"currency":{"gold":40}},"usemercenary":{"eventboss":1})");
  const BattleResultServices::FinishReply got = Finish();
  EXPECT_TRUE(got.ok);
  EXPECT_EQ(got.recordType, &typeid(D::SProperty));
  ASSERT_FALSE(Requests().empty());
  const gametest::ServerRequest sent = Requests().back();
  EXPECT_EQ(sent.path, "/Event/Finish");
  EXPECT_EQ(sent.fields, (gametest::Fields{{"lcp", "900"},
                                           {"statistics", "stats"},
                                           {"playdata", "replay"},
                                           {"hpmps", "1;2"},
                                           {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(record->count, 2);
  EXPECT_EQ(record->lastdamage, 4321);
  EXPECT_EQ(MercenaryManager::Instance()->UseMercenary.eventboss, 1);
}

TEST_F(EventBossFinishTest,
       ARefusedFinishOrOneWithoutItsGainComesBackToTheBattleAndChangesNoRecord) {
  const struct {
    const char* name;
    std::function<void()> answer;
  } cases[] = {
      {"refused", [this] { game_.answer_result(Area::Event, Action::Finish, 5); }},
      {"no gain",
       [this] {
         Answer(Area::Event, Action::Finish, R"("huntingcount":0,"usemercenary":{"eventboss":1})");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.answer();
    const BattleResultServices::FinishReply got = Finish();
    EXPECT_FALSE(got.ok);
    EXPECT_NE(got.errorKey, "none");
    EXPECT_EQ(record->count, 3);
    EXPECT_EQ(record->lastdamage, 10);
    EXPECT_EQ(MercenaryManager::Instance()->UseMercenary.eventboss, 0);
  }
}

}  // namespace
