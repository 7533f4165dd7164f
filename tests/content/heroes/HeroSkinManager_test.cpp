// Hero skins against the loopback game server: the fields each Skin request sends, the order in
// which a reply patches the roster's skins, the worn list, the callback and the refresh event, a
// wear of a worn skin that sends nothing, a failed reply that changes nothing, the login's lists,
// rewards that bring skins and the skin-existence check.

#include "content/heroes/HeroSkinManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "HeroFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/heroes/HeroServices.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;

// Type 101 has the skins 1011 and 1012; type 102 has none.
constexpr int32_t kSkinB = 1011;
constexpr int32_t kSkinC = 1012;

class SkinRequests : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    for (auto& row : group->UnitBaseTable->List) {
      auto* unit = const_cast<TableData::TableData_Unitbase*>(row.get());
      unit->OriginUnitID = unit->ID;
    }
    for (int32_t id : {kSkinB, kSkinC}) {
      auto skin = registrytest::AddRow(group->UnitBaseTable);
      skin->Index = skin->ID = id;
      skin->OriginUnitID = 101;
      skin->UnitType = "HERO";
      skin->Enable = true;
    }
    InitOk();
    contenttest::LogIn(game_);
    HeroServices::Install();
    // Two heroes of type 101, one of type 102.
    Roster({{1, 101}, {2, 101}, {3, 102}});
    skins().SetEquipSkinUnit(nullptr, nullptr);
    refreshed_ = HeroSkinManager::OnRefreshSkinEvent.add(
        [this] { trace.push_back("event worn " + Worn()); });
  }
  void TearDown() override {
    HeroSkinManager::OnRefreshSkinEvent.remove(refreshed_);
    AccountRequestHooks::Skins = nullptr;
    RewardEnvironment::IncreaseSkin = nullptr;
    HeroTestOn::TearDown();
  }
  static HeroSkinManager& skins() { return *HeroSkinManager::Instance(); }
  // The worn skin ids, in list order, joined by ",".
  static std::string Worn() {
    std::string out;
    for (const auto& s : *skins().liEquipSkin)
      out += (out.empty() ? "" : ",") + std::to_string(s->index);
    return out;
  }
  // The skin ids of the roster's heroes 1 to 3.
  std::string RosterSkins() {
    std::string out;
    for (int32_t id : {1, 2, 3}) {
      out += (out.empty() ? "" : ",") + std::to_string(heroes().FindHerobyHeroID(id)->skinid);
    }
    return out;
  }
  std::function<void()> Record(std::string what) {
    return [this, what] {
      trace.push_back("callback " + what + " roster " + RosterSkins() + " worn " + Worn());
    };
  }
  static HeroSkinManager::SkinList List(std::initializer_list<int32_t> ids) {
    auto list = MakeSharedList<Shared<ZKShare::Define::SSkin>>();
    for (int32_t id : ids) {
      auto s = std::make_shared<ZKShare::Define::SSkin>();
      s->index = id;
      list->push_back(s);
    }
    return list;
  }

  engine::Connection refreshed_;
};

TEST_F(SkinRequests, EachRequestSendsItsSkin) {
  const std::string token(nettest::kToken);
  auto& s = skins();
  const contenttest::SentCall calls[] = {
      {"/Skin/Buy",
       "GET",
       [&s] { s.Send_BuySkin(kSkinB, nullptr); },
       {{"skinid", std::to_string(kSkinB)}, {"token", token}}},
      {"/Skin/Equip",
       "GET",
       [&s] { s.Send_EquipSkin(101, 0, kSkinC, nullptr); },
       {{"skinid", std::to_string(kSkinC)}, {"token", token}}},
      {"/Skin/Unequip",
       "GET",
       [&s] { s.Send_UnEquipSkin(101, kSkinB, nullptr); },
       {{"skinid", std::to_string(kSkinB)}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(SkinRequests, RepliesPatchTheRosterThenTheWornListThenCallBackThenRaise) {
  // Wearing B with no skin worn: beforeid 0.
  skins().Send_EquipSkin(101, 0, kSkinB, Record("equip B"));
  Done();
  EXPECT_EQ(trace, (Trace{"callback equip B roster 1011,1011,0 worn 1011", "event worn 1011"}));

  // C replaces B on the same type.
  trace.clear();
  skins().Send_EquipSkin(101, kSkinB, kSkinC, Record("equip C"));
  Done();
  EXPECT_EQ(trace, (Trace{"callback equip C roster 1012,1012,0 worn 1012", "event worn 1012"}));

  // Wearing the worn skin again: no request, no callback, no event.
  trace.clear();
  const size_t sent = game_.requests().size();
  skins().Send_EquipSkin(101, kSkinC, kSkinC, Record("again"));
  Done();
  EXPECT_EQ(game_.requests().size(), sent);
  EXPECT_TRUE(trace.empty());

  // Back to the own look.
  skins().Send_UnEquipSkin(101, kSkinC, Record("unequip"));
  Done();
  EXPECT_EQ(trace, (Trace{"callback unequip roster 0,0,0 worn ", "event worn "}));
}

TEST_F(SkinRequests, ABuyPaysAddsTheSkinThenCallsBack) {
  Answer(Area::Skin, Action::Buy, R"("currency":{"gold":250})");
  skins().Send_BuySkin(kSkinB, [this] {
    trace.push_back("callback owned " + std::to_string(skins().IsUseSkin(kSkinB)) + " gold " +
                    std::to_string(AccountManager::Instance()->Gold()));
  });
  Done();
  EXPECT_EQ(trace, (Trace{"callback owned 1 gold 250", "event worn "}));
  EXPECT_FALSE(skins().IsEquipSkin(kSkinB)) << "bought, not worn";
}

TEST_F(SkinRequests, AFailedReplyChangesNothing) {
  for (Action action : {Action::Buy, Action::Equip, Action::Unequip})
    game_.answer_result(Area::Skin, action, 7);
  skins().SetEquipSkinUnit(List({kSkinB}), List({kSkinB}));
  heroes().ChangeAllSkinHero(101, kSkinB);
  skins().Send_BuySkin(kSkinC, Record("buy"));
  skins().Send_EquipSkin(101, kSkinB, kSkinC, Record("equip"));
  skins().Send_UnEquipSkin(101, kSkinB, Record("unequip"));
  Done();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(Worn(), "1011");
  EXPECT_EQ(RosterSkins(), "1011,1011,0");
  EXPECT_FALSE(skins().IsUseSkin(kSkinC));
}

TEST_F(SkinRequests, LoginListsRewardsAndTheExistenceCheck) {
  ServerProtocol::ResAccountFirst first;
  first.skins = List({kSkinB});
  first.equipskins = List({kSkinB});
  AccountRequestHooks::Skins(first);
  EXPECT_TRUE(skins().IsUseSkin(kSkinB));
  EXPECT_TRUE(skins().IsEquipSkin(kSkinB));
  EXPECT_FALSE(skins().IsUseSkin(kSkinC));

  // A reward skips what is owned and adds the rest; a missing list adds nothing.
  RewardEnvironment::IncreaseSkin(List({kSkinB, kSkinC}));
  RewardEnvironment::IncreaseSkin(nullptr);
  ASSERT_EQ(skins().GetSkinList()->size(), 2u);
  EXPECT_TRUE(skins().IsUseSkin(kSkinC));

  // Missing login lists are empty ones.
  first.skins = nullptr;
  first.equipskins = nullptr;
  AccountRequestHooks::Skins(first);
  EXPECT_TRUE(skins().GetSkinList()->empty());
  EXPECT_FALSE(skins().IsEquipSkin(kSkinB));

  EXPECT_TRUE(HeroSkinManager::IsExistUnitSkin(101));
  EXPECT_FALSE(HeroSkinManager::IsExistUnitSkin(102)) << "only its own row";
  EXPECT_FALSE(HeroSkinManager::IsExistUnitSkin(999)) << "no rows";
}

}  // namespace
