// The cash shop's definitions: the category of each tab, the background keys, the conversion of
// every catalogue table into the one package record (with the limited window from the registry),
// the product kind, the content shops' stock line, and the purchase road of DefineCashShop
// against the loopback game server and a scripted app store.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/shop/CashShopPackage.h"
#include "content/shop/CashShopPurchase.h"
#include "content/shop/ShopServices.h"
#include "core/Singleton.h"
#include "engine/base/log.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/content/shop/DefineCashShop.h"
#include "model/content/shop/DefineContentShop.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/CashShopRecords.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using namespace DefineCashShop;
using engine::DateTime;
using gametest::Action;
using gametest::Area;

DateTime At(int y, int mo, int d, int h = 0) { return *DateTime::from_fields(y, mo, d, h, 0, 0); }

TEST(DefineCashShopTest, EveryTabHasItsCategoryAndBackgrounds) {
  using C = CashShopCategoryType;
  struct Case {
    int32_t tab;
    C category;
    const char* enable;
    const char* disable;
  };
  const Case cases[] = {
      {0, C::Advenced, "Green_List1", "Green_List1"},
      {1, C::Advenced, "Blue_List1", "Blue_List1"},
      {2, C::Advenced, "Yellow_List1", "Yellow_List1"},
      {3, C::Advenced, "Cash_List1", "Cash_List1"},
      {4, C::Pumpkin, "Limited_List1", "Limited_List1_Gray1"},
      {5, C::Owl, "MontantMensuel_Card1", "MontantMensuel_Card1"},
      {6, C::Advenced, "Limited_List1", "Limited_List1_Gray1"},
      {7, C::Pumpkin, "Beginner_List1", "Limited_List1_Gray1"},
      {8, C::Pumpkin, "Green_List1", "Green_List1"},
      {9, C::Pumpkin, "Green_List1", "Green_List1"},
      {10, C::Skin, "Cashshop_Subskin_List1", "Cashshop_Subskin_List1"},
      {11, C::Skin, "Limited_List1", "Limited_List1_Gray1"},
      {12, C::Null, "", ""},
      {13, C::Null, "", ""},
      {-1, C::Null, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    const auto tab = static_cast<CashShopTabType>(c.tab);
    EXPECT_EQ(ConvertTabTypeToCategoryType(tab), c.category);
    EXPECT_EQ(EnableBGImageKeys(tab), c.enable);
    EXPECT_EQ(DisableBGImageKeys(tab), c.disable);
  }
  EXPECT_EQ(CashShopTabType::STAR, CashShopTabType::Cash);
  EXPECT_EQ(NONE_LIMIT, -2147483648LL);
}

TEST(DefineCashShopTest, ProductTypeReadsUpperCasedWithNormalByDefault) {
  struct Case {
    const char* text;
    PRODUCT_TYPE expected;
  };
  const Case cases[] = {{"", PRODUCT_TYPE::NORMAL},
                        {"furniture", PRODUCT_TYPE::FURNITURE},
                        {"FURNITURE", PRODUCT_TYPE::FURNITURE},
                        {"Normal", PRODUCT_TYPE::NORMAL},
                        {"sofa", PRODUCT_TYPE::NORMAL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CashShopPackageData data;
    data.ProductType = c.text;
    EXPECT_EQ(data.GetProductType(), c.expected);
  }
  const CashShopProductItemData item("currency", "star", 30);
  EXPECT_EQ(item.type, "CURRENCY");
  EXPECT_EQ(item.key, "STAR");
  EXPECT_EQ(item.amount, 30);
}

TEST(DefineContentShopTest, StockLineKeepsItsElevenValues) {
  const DefineContentShop::ContentPackageShopData line(
      4, 2, 3, ZKShare::Define::Currency::GUILDCOIN,
      DefineContentShop::ContentShopCategoryType::GUILD, "SALE", 20, ZKShare::Define::Wealth::ITEM,
      5001, 10, 300);
  EXPECT_EQ(line.index, 4);
  EXPECT_EQ(line.subidx, 2);
  EXPECT_EQ(line.purchaseCount, 3);
  EXPECT_EQ(line.payType, ZKShare::Define::Currency::GUILDCOIN);
  EXPECT_EQ(line.contentShopCategoryType, DefineContentShop::ContentShopCategoryType::GUILD);
  EXPECT_EQ(line.packageBadge, "SALE");
  EXPECT_EQ(line.badgePercent, 20);
  EXPECT_EQ(line.wealth, ZKShare::Define::Wealth::ITEM);
  EXPECT_EQ(line.tableId, 5001);
  EXPECT_EQ(line.itemCount, 10);
  EXPECT_EQ(line.price, 300);
}

// ---- Conversion ----

// Fills the frame every table shares with distinct values; the window and purchase count given.
template <class Row>
Row FrameRow(int32_t purchaseCount) {
  Row row;
  row.Index = 11;
  row.PackageId = "pkg_11";
  row.PackageName = "NAME_11";
  row.PackageArrangement = "2l";
  row.ResetType = "DAILY";
  row.PurchaseCount = purchaseCount;
  row.PackagePrice = 990;
  row.PackageBadge = "ADD";
  row.BadgePercent = 50;
  row.FirstPackageProduct = "CURRENCY,STAR,10";
  row.PackageProduct = "CURRENCY,STAR,100";
  row.BonusPackageProduct = "CURRENCY,GOLD,5";
  row.PackageDesc = "DESC_11";
  row.PackageImg = "img_11";
  row.VipPoint = 9;
  if constexpr (requires { row.StartDate; }) {
    row.StartDate = "2024-05-01";
    row.StartTime = "10:00:00";
    row.EndDate = "2024-05-31";
    row.EndTime = "23:59:59";
  }
  return row;
}

// The record the frame above gives, before the per-table changes.
CashShopPackageData FrameData(int32_t purchaseCount, bool dated) {
  CashShopPackageData d;
  d.Index = 11;
  d.PackageId = "pkg_11";
  d.PackageName = "NAME_11";
  d.PackageArrangement = "2l";
  d.ResetType = "DAILY";
  d.PurchaseCount = purchaseCount;
  d.PackagePrice = 990;
  d.PackageBadge = "ADD";
  d.BadgePercent = 50;
  d.FirstPackageProduct = "CURRENCY,STAR,10";
  d.PackageProduct = "CURRENCY,STAR,100";
  d.BonusPackageProduct = "CURRENCY,GOLD,5";
  d.PackageDesc = "DESC_11";
  d.PackageImg = "img_11";
  d.VipPoint = 9;
  if (dated) {
    d.StartDate = "2024-05-01";
    d.StartTime = "10:00:00";
    d.EndDate = "2024-05-31";
    d.EndTime = "23:59:59";
  }
  return d;
}

TEST(CashShopConversionTest, EveryTableGivesItsRecord) {
  using namespace TableData;
  struct Case {
    const char* table;
    int32_t purchaseCount;
    CashShopPackageData got;
    CashShopPackageData expected;
  };
  std::vector<Case> cases;
  for (int32_t count : {0, 3}) {
    const int32_t unlimited = count == 0 ? NONE_LIMIT : count;
    {
      CashShopPackageData e = FrameData(count, true);
      e.Location = "0,0";
      cases.push_back(
          {"Daily", count, ConvertShopPackage(FrameRow<TableData_Cashshopdaily>(count)), e});
    }
    cases.push_back({"Weekly", count, ConvertShopPackage(FrameRow<TableData_Cashshopweekly>(count)),
                     FrameData(count, true)});
    cases.push_back({"Monthly", count,
                     ConvertShopPackage(FrameRow<TableData_Cashshopmonthly>(count)),
                     FrameData(count, true)});
    {
      auto row = FrameRow<TableData_Cashshophero>(count);
      row.TitleInlineColor = "FFFFFF";
      cases.push_back({"Hero", count, ConvertShopPackage(row), FrameData(count, true)});
    }
    {
      auto row = FrameRow<TableData_Cashshopstar>(count);
      row.FirstReset = "Weekly";
      row.FirstBonusPackageProduct = "CURRENCY,STAR,20";
      CashShopPackageData e = FrameData(unlimited, true);
      e.FirstReset = "Weekly";
      e.FirstBonusPackageProduct = "CURRENCY,STAR,20";
      cases.push_back({"Star", count, ConvertShopPackage(row), e});
    }
    {
      auto row = FrameRow<TableData_Cashshopsubscription>(count);
      row.PackageKind = "MONTH";
      row.SubscriptionDay = 30;
      row.SubscriptionProduct = "CURRENCY,STAR,50";
      CashShopPackageData e = FrameData(count, true);
      e.SubscriptionDay = 30;
      e.SubscriptionPoduct = "CURRENCY,STAR,50";
      cases.push_back({"Subscription", count, ConvertShopPackage(row), e});
    }
    cases.push_back({"SkinPiece", count,
                     ConvertShopPackage(FrameRow<TableData_Cashshopskinpiece>(count)),
                     FrameData(unlimited, true)});
    {
      auto row = FrameRow<TableData_Cashshopskin>(count);
      row.PackageSubDesc = "SUB_11";
      CashShopPackageData e = FrameData(unlimited, true);
      e.PackageSubDesc = "SUB_11";
      cases.push_back({"Skin", count, ConvertShopPackage(row), e});
    }
    {
      auto row = FrameRow<TableData_Cashshopbeginner>(count);
      row.SubscriptionDay = 7;
      row.SubscriptionProduct = "CURRENCY,STAR,5";
      cases.push_back({"Beginner", count, ConvertShopPackage(row), FrameData(count, false)});
    }
  }
  {
    TableData_Cashshopquestreward row;
    row.index = 4;
    row.ShopId = "grow_1";
    row.Trigger = "USER_LEVEL;10";
    row.Reward = "CURRENCY,STAR,40";
    CashShopPackageData e;
    e.Index = 4;
    e.PackageId = "grow_1";
    e.PackageProduct = "CURRENCY,STAR,40";
    cases.push_back({"QuestReward", 0, ConvertShopPackage(row), e});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " with purchase count " + std::to_string(c.purchaseCount));
    EXPECT_EQ(c.got, c.expected);
  }
}

// The limited table against the registry's PackageTime rows.
class LimitedConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto group = registrytest::MakeMinimalGroup();
    group->PackageTimeTable = std::make_shared<TableData::PackageTimeTable>();
    auto weekly = registrytest::AddRow(group->PackageTimeTable);
    weekly->TimeKey = "weekly";
    weekly->StartDate = "2023-01-02 00:00:00";
    weekly->EndDate = "2023-01-04 00:00:00";
    weekly->RepeatDay = 7;
    ASSERT_TRUE(TableManager::Init(group).ok());
  }

  static TableData::TableData_Cashshoplimit Row(const char* timeKey, const char* bannerOn,
                                                const char* bannerOff) {
    TableData::TableData_Cashshoplimit row = FrameRow<TableData::TableData_Cashshoplimit>(1);
    row.TimeKey = timeKey;
    row.PackageSubDesc = "SUB_11";
    row.Location = "12.5,-3";
    row.ProductType = "FURNITURE";
    row.BannerBGImageEnable = bannerOn;
    row.BannerBGImageDisable = bannerOff;
    return row;
  }
};

TEST_F(LimitedConversionTest, WindowAndBannerKeys) {
  struct Case {
    const char* name;
    TableData::TableData_Cashshoplimit row;
    DateTime now;
    TableData::PackageSaleWindow window;
    const char* bannerOn;
    const char* bannerOff;
    bool onSale;
  };
  const Case cases[] = {
      {"repeated into the current week",
       Row("weekly", "", ""),
       At(2023, 1, 17, 12),
       {"2023-01-16", "00:00:00", "2023-01-18", "00:00:00"},
       "Limited_List1",
       "Limited_List1_Gray1",
       true},
      {"the next repeat lies ahead",
       Row("weekly", "OwnOn", "OwnOff"),
       At(2023, 1, 14, 12),
       {"2020-01-01", "00:00:00", "2020-12-31", "00:00:00"},
       "OwnOn",
       "OwnOff",
       false},
      {"a key without windows is always on sale",
       Row("none", "OwnOn", ""),
       At(2023, 1, 14, 12),
       {"", "", "", ""},
       "OwnOn",
       "Limited_List1_Gray1",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CashShopPackageData d = ConvertShopPackage(c.row, c.now);
    EXPECT_EQ(d.SaleWindow(), c.window);
    EXPECT_EQ(d.BannerBGImageEnable, c.bannerOn);
    EXPECT_EQ(d.BannerBGImageDisable, c.bannerOff);
    EXPECT_EQ(d.IsOnSale(c.now), c.onSale);
    EXPECT_EQ(d.PackageSubDesc, "SUB_11");
    EXPECT_EQ(d.Location, "12.5,-3");
    EXPECT_EQ(d.GetProductType(), PRODUCT_TYPE::FURNITURE);
    EXPECT_EQ(d.PackageId, "pkg_11");
    EXPECT_EQ(d.SubScriptionLeftCount, 0);
  }
}

// ---- Purchase ----

// A store that answers each payment as scripted and records the package ids it was asked for.
class PurchaseTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    CashShopStore::Purchase = [this](const std::string& packageId, CashShopStore::Answer answer) {
      asked.push_back(packageId);
      answer(outcome, engine::Secret(kStoreToken));
    };
    // The screens' success steps of a purchase no buyer waits for.
    UnattendedPurchaseGranted = [this](const std::string& id, int32_t vip, int32_t premium) {
      trace.push_back("granted " + id + " vip " + std::to_string(vip) + " premium " +
                      std::to_string(premium));
    };
    engine::log::clear_recent();
  }
  void TearDown() override {
    CashShopStore::Purchase = nullptr;
    UnattendedPurchaseGranted = nullptr;
    AccountRequestHooks::CashShop = nullptr;
    RequestTestOn::TearDown();
  }
  void Buy(const std::string& selectarg = {}) {
    Purchase(
        "pkg_select",
        [this](const std::string& id, int32_t vip, int32_t premium) {
          trace.push_back("bought " + id + " vip " + std::to_string(vip) + " premium " +
                          std::to_string(premium));
        },
        [this] { trace.push_back("failed"); }, selectarg);
    Done();
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& r : game_.requests()) out.push_back(r.path);
    return out;
  }

  static constexpr const char* kStoreToken = "store-token-7f3a";
  CashShopStore::Outcome outcome = CashShopStore::Outcome::Purchased;
  std::vector<std::string> asked;
  std::vector<std::string> trace;
};

TEST_F(PurchaseTest, PaidPackageChecksPaysAndPurchases) {
  Answer(Area::CashShop, Action::Purchase, R"("packageid":"other","vippoint":120,"premiumid":3)");
  Buy("3;1");
  const std::string token(nettest::kToken);
  const auto got = game_.requests();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].path, "/CashShop/Check");
  EXPECT_EQ(got[0].method, "GET");
  EXPECT_EQ(
      got[0].fields,
      (gametest::Fields{{"packageid", "pkg_select"}, {"selectarg", "3;1"}, {"token", token}}));
  EXPECT_EQ(got[1].path, "/CashShop/Purchase");
  EXPECT_EQ(got[1].method, "POST");
  EXPECT_EQ(got[1].fields, (gametest::Fields{{"packageid", "pkg_select"},
                                             {"type", "1"},
                                             {"purchasetoken", kStoreToken},
                                             {"token", token}}));
  EXPECT_EQ(asked, (std::vector<std::string>{"pkg_select"}));
  // The callback gets the package id given to the purchase, not the reply's.
  EXPECT_EQ(trace, (std::vector<std::string>{"bought pkg_select vip 120 premium 3"}));
  EXPECT_FALSE(engine::log::recent_contains(kStoreToken));
}

TEST_F(PurchaseTest, CheckWithoutSelectionLeavesItOut) {
  outcome = CashShopStore::Outcome::Cancelled;
  Buy();
  const auto got = game_.requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].fields, (gametest::Fields{{"packageid", "pkg_select"},
                                             {"token", std::string(nettest::kToken)}}));
}

TEST_F(PurchaseTest, AnUnpaidOrRefusedPurchaseSendsNoPurchase) {
  using O = CashShopStore::Outcome;
  struct Case {
    const char* name;
    O outcome;
    bool refuseCheck;
    std::vector<std::string> asked;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {"cancelled", O::Cancelled, false, {"pkg_select"}, {"failed"}},
      {"failed", O::Failed, false, {"pkg_select"}, {"failed"}},
      {"pending waits for the store", O::Pending, false, {"pkg_select"}, {}},
      {"refused check", O::Purchased, true, {}, {"failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    outcome = c.outcome;
    asked.clear();
    trace.clear();
    const size_t before = game_.requests().size();
    if (c.refuseCheck) game_.answer_result(Area::CashShop, Action::Check, 5);
    Buy();
    const auto got = game_.requests();
    ASSERT_EQ(got.size(), before + 1);
    EXPECT_EQ(got.back().path, "/CashShop/Check");
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(trace, c.trace);
  }
}

// A paid purchase is kept in the settings store until the server answered for it: with success,
// or with a refusal that answers for the token. Without an answer, or refused for another reason,
// it stays for the next login; the other refusal says so in the log.
TEST_F(PurchaseTest, APaidPurchaseIsKeptUntilTheServerAnswersForIt) {
  using Kept = std::vector<std::string>;
  using E = ZKShare::Define::ErrorCode;
  auto refused = [](E code) {
    return gametest::Reply(200, "{\"result\":" + std::to_string(engine::to_underlying(code)) + "}");
  };
  struct Case {
    const char* name;
    gametest::Reply reply;
    Kept kept;
    std::vector<std::string> trace;
    bool logged;  // the log says the purchase stays kept
  };
  const Kept paid{"pkg_select"};
  const Case cases[] = {
      {"bought",
       gametest::GoodReply(R"("vippoint":120,"premiumid":3)"),
       {},
       {"bought pkg_select vip 120 premium 3"},
       false},
      {"granted before", refused(E::ALREADY_USED), {}, {}, false},
      {"consumed before", refused(E::WRONG_CONSUMPTION_STATE), {}, {}, false},
      {"a token the store does not know", refused(E::WRONG_GOOGLE_PURCHASE_TOKEN), {}, {}, false},
      {"a payment refunded", refused(E::WRONG_PURCHSAGE_STATE), {}, {}, false},
      {"no such payment at the store", refused(E::NO_PURCHASE_APPLE), {}, {}, false},
      // Refused for good: dropped, and the log says so.
      {"no such package", refused(E::WRONG_PACKAGEID), {}, {}, true},
      {"bought to its limit", refused(E::NO_PURCHASE_OVER_COUNT), {}, {}, true},
      {"no longer on sale", refused(E::EXPIRED_GOODS), {}, {}, true},
      {"a general failure of the server", refused(E::FAILED), paid, {}, true},
      {"a fault of the server", refused(E::SERVER_EXCEPTION), paid, {}, true},
      {"the store's check did not answer", refused(E::ERROR_GOOGLE_VERIFY), paid, {}, true},
      {"an expired session", refused(E::EXPIRED_TOKEN), paid, {}, true},
      {"an HTTP error", gametest::Reply(503, "busy"), paid, {}, false},
      {"no connection", gametest::Reply::dropped(), paid, {}, false},
      {"a reply that does not read", gametest::Reply(200, "not json"), paid, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataStorage::PrefsManager::DeleteAll();
    engine::log::clear_recent();
    trace.clear();
    game_.answer(Area::CashShop, Action::Purchase, c.reply);
    Buy();
    EXPECT_EQ(KeptPurchasePackages(), c.kept);
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(engine::log::recent_contains("refused the purchase of pkg_select"), c.logged);
    EXPECT_FALSE(engine::log::recent_contains(kStoreToken));
  }
  // A free package never reached the store: nothing is kept for it.
  game_.answer(Area::CashShop, Action::Purchase, gametest::Reply::dropped());
  DataStorage::PrefsManager::DeleteAll();
  SendPurchase("pkg_free", engine::Secret{}, nullptr);
  Done();
  EXPECT_TRUE(KeptPurchasePackages().empty());
}

TEST_F(PurchaseTest, KeptPurchasesAreSentOnceAfterTheNextLogin) {
  game_.answer(Area::CashShop, Action::Purchase, gametest::Reply::dropped());
  Buy();
  outcome = CashShopStore::Outcome::Cancelled;
  Buy();  // a cancelled payment keeps nothing
  ASSERT_EQ(KeptPurchasePackages(), (std::vector<std::string>{"pkg_select"}));
  EXPECT_EQ(trace, (std::vector<std::string>{"failed"}));
  trace.clear();
  // The next login's first data: the kept purchase goes out once, with its token, and the
  // answer ends the keeping; its success takes the steps of a purchase no buyer waits for.
  game_.reset(Area::CashShop, Action::Purchase);
  Answer(Area::CashShop, Action::Purchase, R"("vippoint":150,"premiumid":4)");
  ShopServices::Install();
  const size_t before = game_.requests().size();
  AccountRequestHooks::CashShop(ServerProtocol::ResAccountFirst{});
  Done();
  const auto got = game_.requests();
  ASSERT_EQ(got.size(), before + 1);
  EXPECT_EQ(got.back().path, "/CashShop/Purchase");
  EXPECT_EQ(got.back().fields, (gametest::Fields{{"packageid", "pkg_select"},
                                                 {"type", "1"},
                                                 {"purchasetoken", kStoreToken},
                                                 {"token", std::string(nettest::kToken)}}));
  EXPECT_TRUE(KeptPurchasePackages().empty());
  EXPECT_EQ(trace, (std::vector<std::string>{"granted pkg_select vip 150 premium 4"}));
  // The login after that has nothing left to send.
  AccountRequestHooks::CashShop(ServerProtocol::ResAccountFirst{});
  Done();
  EXPECT_EQ(game_.requests().size(), before + 1);
  EXPECT_FALSE(engine::log::recent_contains(kStoreToken));
}

// A pending payment the store completed later is kept like any paid one: sent at once in a
// session, its success the steps of a purchase no buyer waits for; before a login it waits for
// the login's first data.
TEST_F(PurchaseTest, APendingPaymentPaidLaterIsSentWithTheSessionItFinds) {
  ShopServices::Install();
  const size_t before = game_.requests().size();
  // No session yet (the client was started again and has not logged in).
  AccountManager::Instance()->SetUserDataInfo(ServerProtocol::ResAccountLogin_Normal{});
  PendingPaymentPaid("pkg_select", engine::Secret("late-token-1"));
  Done();
  EXPECT_EQ(game_.requests().size(), before);
  EXPECT_EQ(KeptPurchasePackages(), (std::vector<std::string>{"pkg_select"}));
  contenttest::LogIn(game_);
  AccountRequestHooks::CashShop(ServerProtocol::ResAccountFirst{});
  Done();
  // Logged in: the next one goes out as it comes.
  PendingPaymentPaid("pkg_other", engine::Secret("late-token-2"));
  Done();
  std::vector<std::string> sent;
  const auto got = game_.requests();
  for (size_t i = before; i < got.size(); ++i) {
    if (const auto* req = got[i].as<ServerProtocol::ReqCashShopPurchase>())
      sent.push_back(req->packageid + " " + req->purchasetoken.reveal());
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"pkg_select late-token-1", "pkg_other late-token-2"}));
  EXPECT_TRUE(KeptPurchasePackages().empty());
  EXPECT_EQ(trace, (std::vector<std::string>{"granted pkg_select vip 0 premium 0",
                                             "granted pkg_other vip 0 premium 0"}));
}

// Logs player `playerId` in with session `token` (the fixture's login is player 7).
void LogInAs(int64_t playerId, const std::string& token) {
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":")" + token + R"(","basic":{"playerid":)" +
          std::to_string(playerId) + "}}"));
}

// The package, token and session of each purchase sent since request `before`.
std::vector<std::string> SentPurchases(const gametest::LoopbackGameServer& game, size_t before) {
  std::vector<std::string> sent;
  const auto got = game.requests();
  for (size_t i = before; i < got.size(); ++i) {
    if (const auto* req = got[i].as<ServerProtocol::ReqCashShopPurchase>())
      sent.push_back(req->packageid + " " + req->purchasetoken.reveal() + " " +
                     req->token.reveal());
  }
  return sent;
}

// A purchase kept on the device belongs to the player who paid: another player logging in on the
// same device does not send it; its owner's next login does. One kept without an owner (paid
// before any login, or written before owners were kept) goes with the next login and is that
// player's from then on.
TEST_F(PurchaseTest, AKeptPurchaseIsSentOnlyWithItsOwnersSession) {
  ShopServices::Install();
  game_.answer(Area::CashShop, Action::Purchase, gametest::Reply::dropped());
  Buy();  // player 7 pays; the reply is lost
  ASSERT_EQ(KeptPurchasePackages(), (std::vector<std::string>{"pkg_select"}));
  // A store record written before owners were kept.
  DataStorage::PrefsManager::SetString(
      "CashShop_KeptPurchases",
      DataStorage::PrefsManager::GetString("CashShop_KeptPurchases") + "pkg_old\told-token\n");
  const std::string own = std::string(kStoreToken);
  const std::string kFault =
      "{\"result\":" +
      std::to_string(engine::to_underlying(ZKShare::Define::ErrorCode::SERVER_EXCEPTION)) + "}";
  struct Step {
    const char* name;
    int64_t player;
    const char* session;
    std::vector<std::string> sent;
    std::vector<std::string> kept;
  };
  const Step steps[] = {
      {"another guest on the device", 9, "S9", {"pkg_old old-token S9"}, {"pkg_select", "pkg_old"}},
      {"that guest again", 9, "S9b", {"pkg_old old-token S9b"}, {"pkg_select", "pkg_old"}},
      {"the owner", 7, "S7", {"pkg_select " + own + " S7"}, {"pkg_old"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const size_t before = game_.requests().size();
    LogInAs(step.player, step.session);
    // The other player's purchase is refused (a fault of the server), the owner's granted.
    game_.answer(Area::CashShop, Action::Purchase,
                 step.player == 7 ? gametest::GoodReply("") : gametest::Reply(200, kFault));
    AccountRequestHooks::CashShop(ServerProtocol::ResAccountFirst{});
    Done();
    EXPECT_EQ(SentPurchases(game_, before), step.sent);
    EXPECT_EQ(KeptPurchasePackages(), step.kept);
  }
  // No buyer waits for a kept purchase: the owner's grant runs the unattended success.
  EXPECT_EQ(trace, (std::vector<std::string>{"granted pkg_select vip 0 premium 0"}));
}

// The store answers the payment later. With no session then, nothing goes out and the purchase
// waits for the login; after a restart neither callback of the old run runs, and the purchase is
// kept for the player who began it and goes out only with that player's session.
TEST_F(PurchaseTest, AStoreAnswerAfterTheRunEndedKeepsThePurchaseForItsPayer) {
  using O = CashShopStore::Outcome;
  CashShopStore::Answer held;
  CashShopStore::Purchase = [&held](const std::string&, CashShopStore::Answer answer) {
    held = std::move(answer);
  };
  ShopServices::Install();
  struct Case {
    const char* name;
    O outcome;
    bool restart;
    int64_t player;  // logged in when the store answers; 0: nobody
    std::vector<std::string> sentAtAnswer;
    std::vector<std::string> kept;
  };
  const std::string own = std::string(kStoreToken);
  const Case cases[] = {
      {"logged out, same run", O::Purchased, false, 0, {}, {"pkg_select"}},
      {"restarted, before the login", O::Purchased, true, 0, {}, {"pkg_select"}},
      {"restarted, the payer again", O::Purchased, true, 7, {"pkg_select " + own + " S7"}, {}},
      {"restarted, another player", O::Purchased, true, 9, {}, {"pkg_select"}},
      {"restarted, payment failed", O::Failed, true, 7, {}, {}},
      {"restarted, payment cancelled", O::Cancelled, true, 7, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataStorage::PrefsManager::DeleteAll();
    trace.clear();
    held = nullptr;
    contenttest::LogIn(game_);
    Buy();
    ASSERT_TRUE(held);
    if (c.restart) Singleton::Data::SingletonData<>::ReleaseSingletons();  // the restart's
    if (c.player != 0) {
      LogInAs(c.player, "S" + std::to_string(c.player));
    } else {
      AccountManager::Instance()->SetUserDataInfo(ServerProtocol::ResAccountLogin_Normal{});
    }
    game_.answer(Area::CashShop, Action::Purchase, gametest::GoodReply(""));
    const size_t before = game_.requests().size();
    held(c.outcome, engine::Secret(c.outcome == O::Purchased ? kStoreToken : ""));
    Done();
    EXPECT_EQ(SentPurchases(game_, before), c.sentAtAnswer);
    EXPECT_EQ(KeptPurchasePackages(), c.kept);
    // Neither callback of the old run: a purchase sent now is granted as nobody's wait.
    EXPECT_EQ(trace, std::vector<std::string>(c.sentAtAnswer.size(),
                                              "granted pkg_select vip 0 premium 0"));
    trace.clear();
    // The payer's next login sends what is still kept.
    if (!c.kept.empty()) {
      LogInAs(7, "S7b");
      AccountRequestHooks::CashShop(ServerProtocol::ResAccountFirst{});
      Done();
      EXPECT_EQ(SentPurchases(game_, before),
                (std::vector<std::string>{"pkg_select " + own + " S7b"}));
      EXPECT_TRUE(KeptPurchasePackages().empty());
    }
  }
}

TEST_F(PurchaseTest, WithoutAStoreThePaymentFails) {
  CashShopStore::Purchase = nullptr;
  Buy();
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/CashShop/Check"}));
  EXPECT_EQ(trace, (std::vector<std::string>{"failed"}));
}

}  // namespace
