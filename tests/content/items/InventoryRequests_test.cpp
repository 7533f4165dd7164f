// The item and equipment requests against the loopback game server: the fields the server reads,
// the order in which each scripted reply changes the pieces, the worn records and their power,
// the item stacks and the currencies before the callback, and failed replies that change nothing
// and reach no callback.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "../heroes/HeroFixture.h"
#include "ItemFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/arena/ArenaManager.h"
#include "content/items/EquipManager.h"
#include "content/items/ItemManager.h"
#include "content/items/ItemServices.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/EquipRecords.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/Helper_Equipment.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ItemGachaTables.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;
namespace hooks = AccountRequestHooks;

// Hooks, listeners and callbacks append lines to one trace, so a single comparison covers both
// what happened and in which order. Each case begins with Reset, scripts a reply where it needs
// one, sends the request and calls Done before it looks at the result.
class InventoryRequests : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    // Items: 1 a consumable, 2 a fixed box, 3 an equipment item.
    for (auto [index, type] : {std::pair{1, "Consumable"}, {2, "Fixed"}, {3, "Equipment"}}) {
      auto row = registrytest::AddRow(group->ItemTable);
      row->Index = index;
      row->Type = type;
    }
    InitOk();
    contenttest::LogIn(game_);
    // Installs the receivers that the first data and the reward bags go through; the last test
    // relies on them.
    ItemServices::Install();
    // Currency updates made through the reward environment are passed on to the account manager,
    // whose change event then writes the currency line.
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    hooks::SendNewQuest = [this] { trace.push_back("quest"); };
    StatusEnvironment::SendGuildWarUpdateMyCp = [this](int64_t cp) {
      trace.push_back("guildwar " + std::to_string(cp));
    };
    // The gold is read when the event fires, so the line proves that the new amount was already
    // stored by then.
    currency_ = AccountManager::OnChangeUserInfo.add([this] {
      trace.push_back("currency " + std::to_string(AccountManager::Instance()->Gold()));
    });
    // Writes the complete stack list at each event. An intermediate state therefore shows as its
    // own line, and a stack at zero would still be visible if it had not been removed.
    items_ = ItemManager::OnChangeItemValue.add([this] {
      std::string line = "items";
      for (const auto& s : *ItemManager::Instance()->GetItemList()) {
        line += " " + std::to_string(s->tableid) + ":" + std::to_string(s->count);
      }
      trace.push_back(line);
    });
    // Comes after the listeners are added; whatever its own updates write to the trace is cleared
    // at its end.
    Reset();
  }
  // The events and hooks are static and their functions capture this fixture. Left in place, they
  // would be called on a destroyed object by a later test, so they are detached before the base
  // classes are torn down.
  void TearDown() override {
    AccountManager::OnChangeUserInfo.remove(currency_);
    ItemManager::OnChangeItemValue.remove(items_);
    itemtest::ClearItemServices();
    hooks::SendNewQuest = nullptr;
    StatusEnvironment::SendGuildWarUpdateMyCp = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    HeroTestOn::TearDown();
  }

  // Hero 1: type 101 (faction 1), level 10, grade 5, wearing piece 31 (weapon row 11, level 2,
  // faction bonus 1); hero 2 wears piece 32. Owned: 40 and 41. Stacks 1:5 and 2:1. Power
  // 100,000; hero 1 is the guild-war hero.
  void Reset() {
    auto roster = Roster({{1, 101, 10, 5, 0, 1}, {2, 102, 5, 3, 0, 2}});
    roster->at(0)->equips = MakeSharedList<Shared<D::SEquip>>({MakePiece(31, 11, 2, 1)});
    roster->at(1)->equips = MakeSharedList<Shared<D::SEquip>>({MakePiece(32, 12, 1)});
    *equipment().m_liEquipList = {MakePiece(40, 13, 1), MakePiece(41, 12, 3, 1)};
    // The list is built anew for each case because replies change the stacks; reusing it would
    // carry counts from one case into the next.
    ItemManager::Instance()->SetItemList(MakeSharedList<Shared<D::SItem>>(
        {std::make_shared<D::SItem>(1, 5), std::make_shared<D::SItem>(2, 1)}));
    AccountManager::Instance()->UpdateSAsset(std::make_shared<D::SCurrency>());
    // The gold is written into the fresh currency record directly, after the update has put that
    // record in place.
    AccountManager::Instance()->GetCurrency()->gold = 500;
    // Power traces are totals changed by differences, so the starting total must be the same for
    // each case.
    Helper_UserStatus::SetTotalPower(100'000);
    // Stays above the totals the cases reach, the largest of which is 100,300.
    Helper_UserStatus::SetHighTotalPower(1'000'000);
    Helper_UserStatus::SetGuildWarHeroId(1);
    // Resets the server's state for these actions so that a reply scripted by one case does not
    // answer the next.
    for (auto action : {Action::Reinforce, Action::Promote, Action::ResetFactionBonus,
                        Action::ConfirmFactionBonus}) {
      game_.reset(Area::Equip, action);
    }
    game_.reset(Area::Item, Action::Use);
    // Must stay last, so that a case's trace holds only what its own request caused.
    trace.clear();
  }

  // Hero 1's worn pieces as "id/level/bonus".
  std::vector<std::string> Worn(int32_t heroid) {
    std::vector<std::string> out;
    // Looks the hero up again on each call, because a reply puts a changed record in place of the
    // old one. A handle taken before the request would still show the old pieces.
    const auto hero = heroes().FindHerobyHeroID(heroid);
    for (const auto& p : *hero->equips) {
      out.push_back(std::to_string(p->equipid) + "/" + std::to_string(p->lv) + "/" +
                    std::to_string(p->bonusid));
    }
    return out;
  }
  // Writes its own line for a null piece, since a reply without an equip entry still reaches the
  // callback.
  std::function<void(Shared<D::SEquip>)> RecordPiece() {
    return [this](Shared<D::SEquip> p) {
      trace.push_back(p ? "callback piece " + std::to_string(p->equipid) : "callback none");
    };
  }
  // A null hero gives -1 and an empty hero gives 0, so the trace tells the two apart. The bonus is
  // written as well, because confirming a bonus changes nothing else on the piece.
  EquipManager::HeroEquipCallback RecordPair() {
    return [this](Shared<D::SHero> h, Shared<D::SEquip> p) {
      trace.push_back("callback hero " + std::to_string(h ? h->heroid : -1) + " piece " +
                      (p ? std::to_string(p->equipid) + "/" + std::to_string(p->bonusid)
                         : std::string("none")));
    };
  }

  // Handles returned when the listeners are added; TearDown needs them to remove exactly these
  // two.
  engine::Connection currency_;
  engine::Connection items_;
};

TEST_F(InventoryRequests, EachRequestSendsItsAddressMethodAndFields) {
  const std::string token(nettest::kToken);
  EquipManager& e = equipment();
  // Pairs of table id and amount, which the form carries as text joined by semicolons. The feed
  // pieces below are plain ids and travel as one encoded string; with nothing to feed, both fields
  // are sent empty.
  const std::vector<int32_t> feedItems = {5001, 3, 5002, 1};
  const std::vector<int32_t> feedPieces = {1, 256};
  // The callbacks are null, so only the sent fields matter. Confirming a faction bonus takes a
  // piece id but sends the token alone; the piece it concerns is the one named by the reply.
  const contenttest::SentCall calls[] = {
      {"/Item/Use",
       "GET",
       [] { ItemManager::Instance()->Send_UseItem(2, 4, "3;1;5;2", nullptr); },
       {{"tableid", "2"}, {"count", "4"}, {"choice", "3;1;5;2"}, {"token", token}}},
      {"/Equip/Reinforce",
       "POST",
       [&] { e.Send_ReinforceEquip(nullptr, 31, feedItems, feedPieces); },
       {{"equipid", "31"},
        {"feedequipids", "AQAAAAABAAA="},
        {"feeditemids", "5001;3;5002;1"},
        {"token", token}}},
      {"/Equip/Reinforce",
       "POST",
       [&] { e.Send_ReinforceEquip(nullptr, 31, {}, {}); },
       {{"equipid", "31"}, {"feedequipids", ""}, {"feeditemids", ""}, {"token", token}}},
      {"/Equip/Promote",
       "GET",
       [&] { e.Send_PromoteEquip(nullptr, 31); },
       {{"equipid", "31"}, {"token", token}}},
      {"/Equip/ResetFactionBonus",
       "GET",
       [&] { e.Send_ResetFactionBonus(nullptr, 31); },
       {{"equipid", "31"}, {"token", token}}},
      {"/Equip/ConfirmFactionBonus",
       "GET",
       [&] { e.Send_ConfirmFactionBonus(nullptr, 31); },
       {{"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
  // The server reads the reinforce form back into the request record.
  const std::vector<gametest::ServerRequest> sent = game_.requests();
  // Index 1 is the first reinforce call, the second entry of the table above, so entries put
  // before it would shift this index.
  const auto* reinforce = sent[1].as<ServerProtocol::ReqEquipReinforce>();
  ASSERT_NE(reinforce, nullptr);
  EXPECT_EQ(reinforce->equipid, 31);
  EXPECT_EQ(reinforce->feedequipids, "AQAAAAABAAA=");
  EXPECT_EQ(reinforce->feeditemids, "5001;3;5002;1");
}

// The count in the reply is the new total, not an amount to subtract: with 5 held and 2 used, a
// reply of 1 leaves 1. Setting it raises no event before the currency line. With a gain there are
// two item lines, one from the gain and one from the reply itself; without a gain only the latter
// remains.
TEST_F(InventoryRequests, ItemUseRepliesInOrder) {
  struct Case {
    const char* name;
    std::string reply;
    Trace trace;
  };
  const std::string rest = R"(,"currency":{"gold":80},"gain":{"items":[{"tableid":3,"count":2}]})";
  const Case cases[] = {
      {"the stack takes the count, then the currency, the gain (sorted), the event, the callback",
       R"("tableid":1,"count":3)" + rest,
       {"currency 80", "items 1:3 2:1 3:2", "items 1:3 2:1 3:2", "callback 3:2"}},
      {"count 0 removes the stack",
       R"("tableid":2,"count":0)" + rest,
       {"currency 80", "items 1:5 3:2", "items 1:5 3:2", "callback 3:2"}},
      {"a table id not held leaves the stacks",
       R"("tableid":7,"count":4)" + rest,
       {"currency 80", "items 1:5 2:1 3:2", "items 1:5 2:1 3:2", "callback 3:2"}},
      {"no currency and no gain", R"("tableid":1,"count":1)", {"items 1:1 2:1", "callback none"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Answer(Area::Item, Action::Use, c.reply);
    // Each case asks to use item 1, while some replies name 2 or 7. The stack named by the reply
    // is the one that changes.
    ItemManager::Instance()->Send_UseItem(1, 2, "", [this](Shared<D::SProperty> gain) {
      std::string line = "callback";
      // Both the gain and its item list may be absent, and either case is written as none.
      if (gain && gain->items) {
        for (const auto& s : *gain->items) {
          line += " " + std::to_string(s->tableid) + ":" + std::to_string(s->count);
        }
      } else {
        line += " none";
      }
      trace.push_back(line);
    });
    Done();
    EXPECT_EQ(trace, c.trace);
  }
}

// For a worn piece the wearer's old power is taken off the total and the new power added, as two
// steps. 100,000 less 10,251 is 89,749; adding 10,050 and 501 gives 100,300. The owned count in
// those lines is already 1 for reinforce, so the fed pieces are gone before the power changes.
TEST_F(InventoryRequests, ReinforceAndPromoteRepliesInOrder) {
  // Hero 1's power: base 10,050 and piece 31 at 201 (level 2 with its bonus), 10,251 of the
  // 100,000; at level 5 the piece counts 501.
  const std::string worn5 = R"("equip":{"equipid":31,"tableid":11,"lv":5,"bonusid":1})";
  // The stacks are applied one at a time, each with its own event: first 1 drops to 4 while 2 is
  // still listed, then the zero count removes 2. Reinforce does this before the currency and
  // promote after it.
  const std::string paid =
      R"(,"currency":{"gold":100},"items":[{"tableid":1,"count":4},{"tableid":2,"count":0}])";
  struct Case {
    const char* name;
    Action action;
    // Kept apart from the reply's id because the two can differ. With 77 requested and worn piece
    // 31 in the reply, the worn record keeps level 2 and no power line appears, yet the guild-war
    // report is still sent.
    int32_t equipid;  // the request's
    std::string reply;
    Trace trace;
    std::vector<int32_t> owned;
    std::vector<std::string> worn;
  };
  // Ids in the feed list that are unknown or repeated, like 99 and the second 40, do no harm. The
  // feed list is applied even when the reply has no equip entry, and the quest line comes last in
  // each case.
  const Case cases[] = {
      {"reinforce of a worn piece",
       Action::Reinforce,
       31,
       worn5 + R"(,"feedidlist":[40,99,40])" + paid,
       {"power 89749 owned 1", "power 100300 owned 1", "guildwar 75", "items 1:4 2:1", "items 1:4",
        "currency 100", "callback piece 31", "quest"},
       {41},
       {"31/5/1"}},
      {"reinforce whose worn entry the request does not name: only the power report",
       Action::Reinforce,
       77,
       worn5 + R"(,"feedidlist":[41])" + paid,
       {"guildwar 75", "items 1:4 2:1", "items 1:4", "currency 100", "callback piece 31", "quest"},
       {40},
       {"31/2/1"}},
      {"reinforce of an unworn piece changes no record",
       Action::Reinforce,
       40,
       R"("equip":{"equipid":40,"tableid":13,"lv":9})" + paid,
       {"items 1:4 2:1", "items 1:4", "currency 100", "callback piece 40", "quest"},
       {40, 41},
       {"31/2/1"}},
      {"reinforce without equip, currency or items",
       Action::Reinforce,
       31,
       R"("feedidlist":[41])",
       {"callback none", "quest"},
       {40},
       {"31/2/1"}},
      {"promote of a worn piece: currency before items",
       Action::Promote,
       31,
       worn5 + paid,
       {"power 89749 owned 2", "power 100300 owned 2", "guildwar 75", "currency 100",
        "items 1:4 2:1", "items 1:4", "callback hero 1 piece 31/1", "quest"},
       {40, 41},
       {"31/5/1"}},
      {"promote of an unworn piece calls back with an empty hero",
       Action::Promote,
       40,
       R"("equip":{"equipid":40,"tableid":13,"lv":9})" + paid,
       {"currency 100", "items 1:4 2:1", "items 1:4", "callback hero 0 piece 40/0", "quest"},
       {40, 41},
       {"31/2/1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Answer(Area::Equip, c.action, c.reply);
    // Holds the old record across the request to show that the reply writes to a copy and not to
    // the object others may still hold.
    const Shared<D::SHero> before = heroes().FindHerobyHeroID(1);
    if (c.action == Action::Reinforce) {
      equipment().Send_ReinforceEquip(RecordPiece(), c.equipid, {}, {});
    } else {
      equipment().Send_PromoteEquip(RecordPair(), c.equipid);
    }
    Done();
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(Owned(), c.owned);
    EXPECT_EQ(Worn(1), c.worn);
    // Hero 2 wears a different piece and must come through each case unchanged.
    EXPECT_EQ(Worn(2), (std::vector<std::string>{"32/1/0"}));
    // The hero's earlier record is left as it was.
    EXPECT_EQ(before->equips->at(0)->lv, 2);
  }
}

// A reroll only proposes a bonus, so the worn piece keeps bonus 1 until a confirmation arrives.
// Its items also show that a stack not yet held is added here, as 3:1, whereas the count in an
// item-use reply for an unheld id is dropped.
TEST_F(InventoryRequests, FactionBonusRerollAndConfirmation) {
  struct Case {
    const char* name;
    Action action;
    std::string reply;
    Trace trace;
    std::vector<std::string> worn;
  };
  // On confirmation the piece falls from 201 to 200 when its bonus stops matching. The total goes
  // from 100,000 to 89,749 and then, with 10,250 added, to 99,999.
  const Case cases[] = {
      {"reroll: items one by one, then the proposal; no record changes",
       Action::ResetFactionBonus,
       R"("equipid":31,"newbonusid":3,"items":[{"tableid":1,"count":2},{"tableid":3,"count":1}])",
       {"items 1:2 2:1", "items 1:2 2:1 3:1", "callback bonus 3"},
       {"31/2/1"}},
      {"reroll without items",
       Action::ResetFactionBonus,
       R"("equipid":31,"newbonusid":4)",
       {"callback bonus 4"},
       {"31/2/1"}},
      // Bonus 1 matched faction 1 (+1); bonus 3 no longer does.
      {"confirmation of a worn piece: written back, no power report and no quests",
       Action::ConfirmFactionBonus,
       R"("equipid":31,"newbonusid":3)",
       {"power 89749 owned 2", "power 99999 owned 2", "callback hero 1 piece 31/3"},
       {"31/2/3"}},
      {"confirmation of a piece nobody wears: nothing, no callback",
       Action::ConfirmFactionBonus,
       R"("equipid":40,"newbonusid":3)",
       {},
       {"31/2/1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Answer(Area::Equip, c.action, c.reply);
    if (c.action == Action::ResetFactionBonus) {
      equipment().Send_ResetFactionBonus(
          [this](int32_t bonus) { trace.push_back("callback bonus " + std::to_string(bonus)); },
          31);
    } else {
      // The request is for 31 in both confirmation cases; the reply names 31 in one and 40 in the
      // other. Piece 40 is owned but not worn, so nothing is written and even the callback is left
      // out.
      equipment().Send_ConfirmFactionBonus(RecordPair(), 31);
    }
    Done();
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(Worn(1), c.worn);
    EXPECT_EQ(Owned(), (std::vector<int32_t>{40, 41}));
  }
}

// Runs each of the five requests with a refused reply. Callbacks, change events and the quest hook
// all write to the trace, so an empty trace rules them all out at once.
TEST_F(InventoryRequests, FailedRepliesChangeNothingAndCallBackNobody) {
  struct Case {
    Area area;
    Action action;
    std::function<void()> send;
  };
  const Case cases[] = {
      {Area::Item, Action::Use,
       [this] {
         ItemManager::Instance()->Send_UseItem(1, 1, "",
                                               [this](auto) { trace.push_back("callback"); });
       }},
      {Area::Equip, Action::Reinforce,
       [this] { equipment().Send_ReinforceEquip(RecordPiece(), 31, {}, {}); }},
      {Area::Equip, Action::Promote, [this] { equipment().Send_PromoteEquip(RecordPair(), 31); }},
      {Area::Equip, Action::ResetFactionBonus,
       [this] {
         equipment().Send_ResetFactionBonus([this](int32_t) { trace.push_back("callback"); }, 31);
       }},
      {Area::Equip, Action::ConfirmFactionBonus,
       [this] { equipment().Send_ConfirmFactionBonus(RecordPair(), 31); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.action));
    Reset();
    // The default reply of each call would change the state; a result code keeps it away.
    game_.answer_result(c.area, c.action, 7);
    c.send();
    Done();
    EXPECT_TRUE(trace.empty());
    // The state is compared directly as well, since a change made without an event would leave the
    // trace empty.
    EXPECT_EQ(Owned(), (std::vector<int32_t>{40, 41}));
    EXPECT_EQ(Worn(1), (std::vector<std::string>{"31/2/1"}));
    EXPECT_EQ(ItemManager::Instance()->GetItemAmount(1), 5);
    EXPECT_EQ(ItemManager::Instance()->GetItemAmount(2), 1);
    EXPECT_EQ(AccountManager::Instance()->Gold(), 500);
    EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 100'000);
  }
}

// The first data fills both inventories, and a reward bag reaches both through the installed
// receivers.
TEST_F(InventoryRequests, TheFirstDataAndARewardBagReachBothInventories) {
  // Both lists arrive out of their final order or with a zero count, so that sorting and the
  // handling of empty stacks can be seen.
  const auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"items":[{"tableid":3,"count":1},{"tableid":1,"count":0}],
          "equiplist":[{"equipid":50,"tableid":13,"lv":1},{"equipid":51,"tableid":12,"lv":1}]})");
  // Stops the test if no receiver is installed, because the next line calls it.
  ASSERT_TRUE(hooks::Inventory);
  hooks::Inventory(first);
  // The manager takes over the decoded list object itself rather than a copy, and the same holds
  // for the pieces below.
  EXPECT_EQ(ItemManager::Instance()->GetItemList(), first.items);
  EXPECT_EQ(ItemManager::Instance()->GetItemIndex(1), 0);  // sorted, the zero stack kept
  EXPECT_EQ(equipment().GetEquipList(), first.equiplist);
  EXPECT_EQ(Owned(), (std::vector<int32_t>{50, 51}));  // sorted: grade 13 before grade 12
  EXPECT_TRUE(trace.empty());                          // no item event at login

  const auto bag = std::make_shared<D::SProperty>(testsupport::Decode<D::SProperty>(
      R"({"items":[{"tableid":1,"count":2},{"tableid":2,"count":1}],
          "equips":[{"equipid":60,"tableid":13,"lv":4}]})"));
  Helper_Reward::UpdateReward(bag);
  // Piece 60 shares grade 13 with 50 but has level 4 against level 1, so it sorts to the front.
  EXPECT_EQ(Owned(), (std::vector<int32_t>{60, 50, 51}));
  // The stack kept at zero since login is raised to 2, while item 2 had no stack and gets a new
  // one.
  EXPECT_EQ(ItemManager::Instance()->GetItemAmount(1), 2);
  EXPECT_EQ(ItemManager::Instance()->GetItemAmount(2), 1);
  EXPECT_EQ(trace, (Trace{"items 1:2 2:1 3:1"}));  // one sort, one event

  // The reward helpers read the stacks through their hooks; the equipment helpers the pieces.
  EXPECT_EQ(RewardEnvironment::ItemAmount(1), 2);
  // Holding exactly the amount asked for is enough. An item without a stack fails even for an
  // amount of 0, so the check also requires the stack to exist.
  EXPECT_TRUE(RewardEnvironment::IsVaildItemAmount(2, 1));
  EXPECT_FALSE(RewardEnvironment::IsVaildItemAmount(7, 0));
  // The helper hands out the manager's own list object, so it sees later changes to the pieces.
  EXPECT_EQ(Helper_Equipment::OwnedEquipList(), equipment().GetEquipList());
  // Other replies' stacks are imported as absolute counts.
  hooks::ImportItems(MakeSharedList<Shared<D::SItem>>({std::make_shared<D::SItem>(2, 0)}));
  // An imported count of 0 removes the stack, and the index of an item not held is -1. This
  // differs from the login data, where a zero stack stays in the list.
  EXPECT_EQ(ItemManager::Instance()->GetItemIndex(2), -1);
}

}  // namespace
