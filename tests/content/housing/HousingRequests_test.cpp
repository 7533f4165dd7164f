// The housing manager against the loopback game server: what each own-house request sends, and
// how its reply changes the pieces, waste, heroes, floors, effects, purchase counts and wallet
// in order before the callback runs; a refused reply changes nothing and calls nobody. Then the
// first data and the day's reset.

#include "content/housing/HousingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "account/StatusEnvironment.h"
#include "content/housing/HousingEffectRows.h"
#include "content/housing/HousingFixture.h"
#include "content/housing/HousingServices.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using namespace housingtest;
using gametest::Action;
using gametest::Area;
using DH = DefineHousing;

class HousingRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    AddHousingRows(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);  // 500 gold
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
    RewardEnvironment::SetUi(rewards);
    HousingManager& h = housing();
    h.m_housingType = DH::HOUSING_TYPE::NORMAL;
    h.m_floor = 1;
    h.m_housingOpenFloor = 1;
    // Stored 1 and 2 (table 200), placed 3 (table 100) and 4 (table 501, a wallpaper) on floor 1.
    *h.m_housingObjs = {MakePiece(1, 200), MakePiece(2, 200), MakePiece(3, 100, 1, 1, 1, 2, 4),
                        MakePiece(4, 501, 0, 1, 5)};
    *h.m_housingWastes = {Waste(1, 1), Waste(2, 2)};
    h.UpdateWaste();
    h.UpdateObjectSetList();
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    RequestTestOn::TearDown();
  }
  static HousingManager& housing() { return *HousingManager::Instance(); }
  std::function<void()> Record(const char* what) {
    return [this, what] { trace.push_back(what); };
  }
  // The ids of the own pieces, waste included, in order.
  static std::vector<int32_t> Ids() {
    std::vector<int32_t> out;
    for (const auto& obj : *housing().m_housingObjs) out.push_back(obj->housingobjid);
    return out;
  }
  // (table id, count) of each storage group.
  static std::vector<std::pair<int32_t, int32_t>> Groups() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& set : housing().GetHousingObjectSetList()) out.emplace_back(set.tableId, set.GetCount());
    return out;
  }
  // The reward bags shown, in order.
  std::vector<Shared<ZKShare::Define::SProperty>> Bags() const {
    std::vector<Shared<ZKShare::Define::SProperty>> out;
    for (const auto& shown : rewards->shown) {
      if (shown.kind == RecordingRewardUi::Kind::RewardBag) out.push_back(shown.property);
    }
    return out;
  }
  static int64_t Gold() { return AccountManager::Instance()->GetCurrency()->gold; }

  Shared<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
  std::vector<std::string> trace;
};

TEST_F(HousingRequests, EachRequestSendsItsAddressMethodAndFields) {
  const std::string token(nettest::kToken);
  HousingManager& h = housing();
  using D = ZKShare::Define::HousingGachaPriceType;
  const contenttest::SentCall calls[] = {
      {"/Housing/Enter", "GET", [&] { h.Send_Enter(nullptr); }, {{"token", token}}},
      {"/Housing/OpenStart", "GET", [&] { h.Send_OpenStart(2, nullptr); },
       {{"floor", "2"}, {"token", token}}},
      {"/Housing/OpenEnd", "GET", [&] { h.Send_OpenEnd(2, nullptr); },
       {{"floor", "2"}, {"token", token}}},
      {"/Housing/FastOpen", "GET", [&] { h.Send_FastOpen(3, nullptr); },
       {{"floor", "3"}, {"token", token}}},
      {"/Housing/Update", "GET", [&] { h.Send_Update("1,1,2,4,0", "3", nullptr); },
       {{"floor", "1"}, {"setobjs", "1,1,2,4,0"}, {"unsetobjids", "3"}, {"token", token}}},
      {"/Housing/UpdateDeck", "GET", [&] { h.Send_UpdateHero("101,1", "102;", nullptr); },
       {{"setheroes", "101,1"}, {"unsetunitids", "102;"}, {"token", token}}},
      {"/Housing/ClearStart", "GET", [&] { h.Send_HousingCleanStart(1, 1, nullptr); },
       {{"floor", "1"}, {"wasteid", "1"}, {"token", token}}},
      {"/Housing/ClearEnd", "GET", [&] { h.Send_HousingCleanEnd(1, 1, true, nullptr); },
       {{"floor", "1"}, {"wasteid", "1"}, {"fast", "True"}, {"token", token}}},
      {"/HousingObj/Upgrade", "POST", [&] { h.Send_HousingUpgradeStart(3, "AQAAAA==", nullptr); },
       {{"housingobjid", "3"}, {"feedobjids", "AQAAAA=="}, {"token", token}}},
      {"/HousingObj/Complete", "GET", [&] { h.Send_HousingUpgradeComplete(3, false, nullptr); },
       {{"housingobjid", "3"}, {"fast", "False"}, {"token", token}}},
      {"/HousingObj/Lock", "GET", [&] { h.Send_HousingObjectLock(1, true, nullptr); },
       {{"housingobjid", "1"}, {"locking", "True"}, {"token", token}}},
      {"/HousingObj/Purchase", "GET", [&] { h.Send_Purchase(10, nullptr); },
       {{"index", "10"}, {"unsetid", "0"}, {"token", token}}},
      {"/HousingObj/Purchase", "GET",
       [&] { h.Send_BuyAndCollocate(11, 3, {-4, 10}, true, 2, nullptr); },
       {{"index", "11"}, {"loc", "1;3;-4;10;1"}, {"unsetid", "2"}, {"token", token}}},
      {"/HousingObj/Purchase", "GET", [&] { h.Send_BuyAndCollocate_Pattern(12, "wallpaper", nullptr); },
       {{"index", "12"}, {"loc", "1;5;0;0;0"}, {"unsetid", "4"}, {"token", token}}},
      {"/HousingObj/Sell", "GET", [&] { h.Send_Sell(2, nullptr); },
       {{"housingobjids", "2"}, {"token", token}}},
      {"/HousingObj/Dismiss", "GET", [&] { h.Send_Dismiss({MakePiece(1, 200), MakePiece(2, 200)}, nullptr); },
       {{"housingobjids", "1;2"}, {"token", token}}},
      {"/HousingObj/Buy", "GET", [&] { h.Send_HousingBuy(7, D::Gachaitem_x10, nullptr); },
       {{"gachaid", "7"}, {"priceid", "3"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
}

TEST_F(HousingRequests, EnteringTurnsToTheOwnHouseOnFloorOneBeforeTheReply) {
  HousingManager& h = housing();
  h.m_housingType = DH::HOUSING_TYPE::LOAD;
  h.m_floor = 2;
  Answer(Area::Housing, Action::Enter,
         R"("gain":{"currency":{"gold":20}},"todaylikerecv":3,"acclikerecv":40)");
  h.Send_Enter(Record("entered"));
  EXPECT_TRUE(h.IsNormalMode());
  EXPECT_EQ(h.GetFloor(), 1);
  EXPECT_EQ(h.GetHousingObjectList().size(), 5u);  // the own pieces at once
  Done();
  EXPECT_EQ(trace, std::vector<std::string>{"entered"});
  EXPECT_EQ(std::tie(h.m_todayLikeRecv, h.m_accLikeRecv), std::make_tuple(3, int64_t{40}));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1}));
}

TEST_F(HousingRequests, FloorOpeningsTakeTheirTimesAndWasteFromTheRightPlace) {
  HousingManager& h = housing();
  int refreshed = 0;
  auto refresh = HousingManager::OnFloorOpenRefresh.add_scoped([&] { ++refreshed; });
  // The start counts from the server's now, not the reply's completion time.
  Answer(Area::Housing, Action::OpenStart,
         R"("currency":{"gold":100},"housingfloortime":"2024-03-09T00:00:00")");
  h.Send_OpenStart(2, Record("start"));
  Done();
  EXPECT_EQ(Gold(), 100);
  const auto [opening, since] = h.GetFloorOpenData();
  EXPECT_TRUE(opening);
  EXPECT_LT(std::abs((since - *engine::DateTime::parse("2024-03-01T12:00:00")).total_seconds()), 2.0);
  EXPECT_EQ(refreshed, 1);
  // The end takes the open floor, the new waste and the reply's time.
  Answer(Area::Housing, Action::OpenEnd,
         R"("housingopenfloor":2,"housingwastes":[{"wasteid":4,"floor":1},{"wasteid":1,"floor":2}],"housingfloortime":"0001-01-01T00:00:00")");
  h.Send_OpenEnd(2, Record("end"));
  Done();
  EXPECT_EQ(h.GetOpenFloor(), 2);
  EXPECT_EQ(h.GetNextOpenFloor(), 3);
  EXPECT_FALSE(h.GetFloorOpenData().first);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -4}));
  EXPECT_EQ(refreshed, 2);
  EXPECT_TRUE(h.IsOpenFloor(2));
  EXPECT_FALSE(h.IsOpenFloor(3));
  // The fast opening pays, takes the same fields and raises no refresh.
  Answer(Area::Housing, Action::FastOpen,
         R"("currency":{"gold":50},"housingopenfloor":3,"housingwastes":[],"housingfloortime":"0001-01-01T00:00:00")");
  h.Send_FastOpen(3, Record("fast"));
  Done();
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(h.GetOpenFloor(), 3);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "end", "fast"}));
}

TEST_F(HousingRequests, PlacementRepliesPatchOwnPiecesAppendOthersAndTakeTheEffects) {
  HousingManager& h = housing();
  Answer(Area::Housing, Action::Update,
         R"("housingobjs":[{"housingobjid":1,"tableid":200,"lv":0,"exp":4,"loc":{"floor":1,"layer":1,"x":2,"y":4,"rot":0}},{"housingobjid":3,"tableid":100,"lv":1}, {"housingobjid":9,"tableid":110,"lv":0}],"housingeffects":[{"type":2,"value":12.7}],"housinggroup":"AQ==")");
  h.Send_Update("1,1,2,4,0", "3", Record("update"));
  Done();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1, 9}));
  EXPECT_EQ(h.FindHousingObj(1)->loc->x, 2);
  EXPECT_EQ(h.FindHousingObj(1)->exp, 4);
  EXPECT_EQ(h.FindHousingObj(3)->loc, nullptr);  // taken off the floor
  EXPECT_EQ(h.GetEffect_Value(ZKShare::Define::ContentEffectType::Gold), 12);
  EXPECT_EQ(AccountManager::Instance()->StatBonus().housinggroup, "AQ==");
  EXPECT_EQ(Groups(), (std::vector<std::pair<int32_t, int32_t>>{{110, 1}, {100, 1}, {200, 1}}));
  // Heroes are replaced by the reply.
  Answer(Area::Housing, Action::UpdateDeck, R"("housingheroes":[{"floor":1,"tableid":101}])");
  h.Send_UpdateHero("101,1", "", Record("deck"));
  Done();
  ASSERT_EQ(h.m_housingHeroes->size(), 1u);
  EXPECT_EQ((*h.m_housingHeroes)[0]->tableid, 101);
  EXPECT_EQ(trace, (std::vector<std::string>{"update", "deck"}));
}

TEST_F(HousingRequests, ClearingWasteStartsOnTheOwnPileAndEndsWithTheReplysPiles) {
  HousingManager& h = housing();
  Answer(Area::Housing, Action::ClearStart,
         R"("currency":{"gold":400},"housingwastes":[{"wasteid":1,"floor":1,"time":"2024-03-01T12:00:00"},{"wasteid":7,"floor":1,"time":"2024-03-01T12:00:00"}])");
  h.Send_HousingCleanStart(1, 1, Record("start"));
  Done();
  EXPECT_EQ(Gold(), 400);
  EXPECT_EQ((*h.m_housingWastes)[0]->time, *engine::DateTime::parse("2024-03-01T12:00:00"));
  EXPECT_EQ(h.m_housingWastes->size(), 2u);  // a pile not held is not added
  EXPECT_EQ(h.GetFloorWorkCount(), 1);
  Answer(Area::Housing, Action::ClearEnd, R"("currency":{"gold":300},"housingwastes":[{"wasteid":2,"floor":2}])");
  h.Send_HousingCleanEnd(1, 1, true, Record("end"));
  Done();
  EXPECT_EQ(Gold(), 300);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "end"}));
}

TEST_F(HousingRequests, UpgradeAndLockRepliesChangeOnlyOwnPieces) {
  HousingManager& h = housing();
  std::vector<int32_t> upgraded;
  auto record = [&](Shared<ZKShare::Define::SHousingObj> obj) { upgraded.push_back(obj ? obj->housingobjid : 0); };
  Answer(Area::HousingObj, Action::Upgrade,
         R"("housingobj":{"housingobjid":3,"tableid":100,"lv":1,"exp":9,"loc":{"floor":1,"layer":1,"x":2,"y":4},"state":{"state":1,"arg":"2;","time":"2024-03-01T12:00:00"}})");
  h.Send_HousingUpgradeStart(3, "", record);
  Done();
  EXPECT_TRUE(DH::IsLevelupState(*h.FindHousingObj(3)));
  EXPECT_EQ(DH::GetDestLv(*h.FindHousingObj(3), 0), 2);
  Answer(Area::HousingObj, Action::Upgrade, R"("housingobj":{"housingobjid":77,"tableid":100,"lv":5})");
  h.Send_HousingUpgradeStart(77, "", record);
  Done();
  EXPECT_EQ(upgraded, (std::vector<int32_t>{3, 0}));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1}));
  Answer(Area::HousingObj, Action::Complete,
         R"("currency":{"gold":450},"housingobj":{"housingobjid":3,"tableid":100,"lv":2,"exp":0,"loc":{"floor":1,"layer":1,"x":2,"y":4}},"housingeffects":[{"type":2,"value":30}])");
  h.Send_HousingUpgradeComplete(3, true, Record("complete"));
  Done();
  EXPECT_EQ(Gold(), 450);
  EXPECT_EQ(h.FindHousingObj(3)->lv, 2);
  EXPECT_FALSE(DH::IsLevelupState(*h.FindHousingObj(3)));
  EXPECT_EQ(h.GetEffect_Value(ZKShare::Define::ContentEffectType::Gold), 30);
  // The lock splits the group of 1 and 2; a lock of a piece not held changes nothing.
  Answer(Area::HousingObj, Action::Lock, R"("housingobjid":2,"locking":true)");
  h.Send_HousingObjectLock(2, true, Record("lock"));
  Done();
  EXPECT_EQ(Groups(), (std::vector<std::pair<int32_t, int32_t>>{{200, 1}, {200, 1}}));
  Answer(Area::HousingObj, Action::Lock, R"("housingobjid":66,"locking":true)");
  h.Send_HousingObjectLock(66, true, Record("lock"));
  Done();
  EXPECT_EQ(trace, (std::vector<std::string>{"complete", "lock", "lock"}));
}

TEST_F(HousingRequests, PurchasesShowTheirRewardAddThePieceAndCountThePurchase) {
  HousingManager& h = housing();
  std::vector<int32_t> bought;
  auto record = [&](Shared<ZKShare::Define::SHousingObj> obj) { bought.push_back(obj ? obj->housingobjid : 0); };
  Answer(Area::HousingObj, Action::Purchase,
         R"("currency":{"gold":200},"housingobj":{"housingobjid":20,"tableid":400,"lv":0})");
  h.Send_Purchase(10, record);
  Done();
  EXPECT_EQ(Gold(), 200);
  ASSERT_EQ(Bags().size(), 1u);
  ASSERT_NE(Bags()[0]->housingobjs, nullptr);
  EXPECT_EQ((*Bags()[0]->housingobjs)[0]->tableid, 400);
  EXPECT_EQ(h.GetPurchaseCount(10), 1);
  EXPECT_EQ(Groups().front(), std::make_pair(400, 1));
  // Placed at once, taking piece 3 off the floor.
  Answer(Area::HousingObj, Action::Purchase,
         R"("housingobj":{"housingobjid":21,"tableid":400,"lv":0,"loc":{"floor":1,"layer":1,"x":2,"y":4}},"housingeffects":[])");
  h.Send_BuyAndCollocate(10, 1, {2, 4}, false, 3, record);
  Done();
  EXPECT_EQ(h.FindHousingObj(3)->loc, nullptr);
  EXPECT_EQ(h.GetPurchaseCount(10), 2);
  EXPECT_EQ(Bags().size(), 1u);  // no popup for a placed purchase
  // A pattern takes the wallpaper of the floor off; a tile finds none.
  Answer(Area::HousingObj, Action::Purchase,
         R"("housingobj":{"housingobjid":22,"tableid":501,"lv":0,"loc":{"floor":1,"layer":5}})");
  h.Send_BuyAndCollocate_Pattern(12, "WallPaper", record);
  Done();
  EXPECT_EQ(h.FindHousingObj(4)->loc, nullptr);
  EXPECT_EQ(bought, (std::vector<int32_t>{20, 21, 22}));
  Answer(Area::HousingObj, Action::Purchase, "");
  h.Send_BuyAndCollocate_Pattern(13, "tile", nullptr);
  Done();
  const auto got = game_.requests();
  EXPECT_EQ(got.back().fields[2], (std::pair<std::string, std::string>{"unsetid", "0"}));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1, 20, 21, 22}));
}

TEST_F(HousingRequests, SellDismissAndDrawChangeThePiecesOnlyOnSuccess) {
  HousingManager& h = housing();
  // A refused dismantling keeps the pieces; so does a refused sale.
  game_.answer_result(Area::HousingObj, Action::Dismiss, 5);
  h.Send_Dismiss({h.FindHousingObj(1), h.FindHousingObj(2)}, Record("dismiss"));
  Done();
  game_.answer_result(Area::HousingObj, Action::Sell, 5);
  h.Send_Sell(1, Record("sell"));
  Done();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1}));
  EXPECT_TRUE(trace.empty());
  Answer(Area::HousingObj, Action::Dismiss, R"("currency":{"gold":600},"housingeffects":[])");
  h.Send_Dismiss({h.FindHousingObj(1), h.FindHousingObj(2)}, Record("dismiss"));
  Done();
  EXPECT_EQ(Gold(), 600);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 4, -1}));
  EXPECT_TRUE(Groups().empty());
  Answer(Area::HousingObj, Action::Sell, R"("currency":{"gold":700})");
  h.Send_Sell(3, Record("sell"));
  Done();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{4, -1}));
  SharedList<Shared<ZKShare::Define::SMiniHousingObj>> drawn;
  Answer(Area::HousingObj, Action::Buy,
         R"("housingobjs":[{"housingobjid":30,"tableid":200},{"housingobjid":31,"tableid":200}])");
  h.Send_HousingBuy(7, ZKShare::Define::HousingGachaPriceType::GachaCost_x1,
                    [&](auto list) { drawn = list; });
  Done();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->size(), 2u);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{4, -1, 30, 31}));
  EXPECT_EQ(Groups(), (std::vector<std::pair<int32_t, int32_t>>{{200, 2}}));
  EXPECT_EQ(trace, (std::vector<std::string>{"dismiss", "sell"}));
}

TEST_F(HousingRequests, TheFirstDataAndTheDaysResetReachTheManagerThroughItsHooks) {
  HousingServices::Install();
  const auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"housingopenfloor":2,"housingobjs":[{"housingobjid":5,"tableid":200}],
          "housingwastes":[{"wasteid":3,"floor":1}],"housingheroes":[{"floor":1,"tableid":101}],
          "todaylikesend":2,"todaylikerecv":1,"acclikerecv":9,
          "housingproducts":[{"index":10,"count":2}],"housingfloortime":"2024-03-01T11:00:00"})");
  AccountRequestHooks::Call(AccountRequestHooks::Housing, first);
  HousingManager& h = housing();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{5, -3}));
  EXPECT_EQ(h.GetOpenFloor(), 2);
  EXPECT_EQ(h.GetPurchaseCount(10), 2);
  EXPECT_TRUE(h.GetFloorOpenData().first);
  ASSERT_NE(h.GetEffectList(), nullptr);  // absent effects are an empty list
  EXPECT_TRUE(h.GetEffectList()->empty());
  EXPECT_EQ(Groups(), (std::vector<std::pair<int32_t, int32_t>>{{200, 1}}));
  EXPECT_EQ(std::tie(h.m_todayLikeSend, h.m_todayLikeRecv, h.m_accLikeRecv),
            std::make_tuple(2, 1, int64_t{9}));
  Hooks::Call(DailyChangeHooks::HousingUpdateDailyChange);
  EXPECT_EQ(std::tie(h.m_todayLikeSend, h.m_todayLikeRecv), std::make_tuple(0, 0));
  AccountRequestHooks::Call(AccountRequestHooks::HousingNewLike, true);
  AccountRequestHooks::Call(AccountRequestHooks::VisitLikeCount, int64_t{12});
  EXPECT_TRUE(h.m_isNewLike);
  EXPECT_EQ(h.m_visitLikeCount, 12);
  SetEffects({{ZKShare::Define::ContentEffectType::Hero_inven, 3.5f},
              {ZKShare::Define::ContentEffectType::Gold, 12.7f}});
  EXPECT_EQ(AccountEnvironment::Value(AccountEnvironment::HousingHeroInvenEffect, int32_t{0}), 4);
  EXPECT_FLOAT_EQ(RewardEnvironment::Value(RewardEnvironment::HousingGoldPercent, 0.0f), 0.12f);
  auto mini = std::make_shared<ZKShare::Define::SMiniHousingObj>();
  mini->housingobjid = 40;
  mini->tableid = 300;
  RewardEnvironment::Call(RewardEnvironment::IncreaseHousingObject,
                          MakeSharedList<Shared<ZKShare::Define::SMiniHousingObj>>({mini}));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{5, -3, 40}));
  AccountRequestHooks::Housing = nullptr;
  AccountRequestHooks::HousingNewLike = nullptr;
  AccountRequestHooks::VisitLikeCount = nullptr;
  RewardEnvironment::IncreaseHousingObject = nullptr;
  RewardEnvironment::HousingGoldPercent = RewardEnvironment::HousingHeroExpPercent = nullptr;
  RewardEnvironment::HousingMazeGoldPercent = RewardEnvironment::HousingMazeHeroExpPercent = nullptr;
  DailyChangeHooks::HousingUpdateDailyChange = nullptr;
  AccountEnvironment::HousingHeroInvenEffect = nullptr;
  StatusEnvironment::HousingEffectValue = nullptr;
}

}  // namespace
