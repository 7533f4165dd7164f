// The player status helpers: the combat-power tracker, the housing group text, the resonance slot
// prices and the voice keys.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/Helper_Housing.h"
#include "account/Helper_Resonance.h"
#include "account/Helper_Skin.h"
#include "account/Helper_UserStatus.h"
#include "account/StatusEnvironment.h"
#include "engine/io/crypto.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"

namespace {

namespace D = ZKShare::Define;
using accounttest::trace;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Encodes raw bytes as the Base64 text the housing parser takes. The first byte is the entry
// count, then three bytes follow per entry: a signed 16-bit furniture id, low byte first, and the
// level. So {2, 10, 0, 1, 0xFE, 0xFF, 4} holds (10, 1) and (-2, 4).
std::string Group(std::vector<uint8_t> bytes) { return engine::crypto::base64_encode(bytes); }

// Fixture for helpers that reach the game through global hooks. Hero and equipment power get
// simple formulas, so expected totals can be worked out by hand, and reported power goes into the
// trace. ResonanceSlots sets further hooks and relies on this TearDown to clear them.
class PlayerStatus : public accounttest::AccountWorld {
 protected:
  void SetUp() override {
    AccountWorld::SetUp();
    // The tracker's totals outlive a fixture, so they are reset here as well as in TearDown; the
    // sums checked below assume a start at 0.
    Helper_UserStatus::Reset();
    namespace env = StatusEnvironment;
    // A hero's base power is its level × 100 + grade; a piece's is its level × 10, doubled when
    // its faction bonus matches.
    env::BasePower = [](int32_t, int32_t level, int32_t grade, int32_t) {
      return int64_t{level} * 100 + grade;
    };
    env::EquipmentPower = [](int32_t, int32_t level, bool match) {
      return int64_t{level} * 10 * (match ? 2 : 1);
    };
    AccountEnvironment::ChatConnected = [] { return true; };
    AccountEnvironment::UpdateAllCp = [](int64_t cp) {
      trace().push_back("cp " + std::to_string(cp));
    };
    changes = 0;
    // The listener captures this, so TearDown has to remove it before the fixture is destroyed; a
    // later event would otherwise write to a dead counter.
    connection = Helper_UserStatus::OnUpdateHelperUserStatus.add([this] { ++changes; });
  }
  void TearDown() override {
    Helper_UserStatus::OnUpdateHelperUserStatus.remove(connection);
    namespace env = StatusEnvironment;
    // The hooks are global, and some are filled with lambdas that capture a local vector or the
    // fixture itself. Clearing them keeps a later test from calling into destroyed objects.
    env::BasePower = nullptr;
    env::EquipmentPower = nullptr;
    env::BonusPower = nullptr;
    env::RaiseTrainingStatPower = nullptr;
    env::TotalPowerHero = nullptr;
    env::HeroList = nullptr;
    env::SendGuildWarUpdateMyCp = nullptr;
    env::ResonanceSlot = nullptr;
    env::ResonanceUnlimited = nullptr;
    env::CrystalHeroIncreaseSlotCount = nullptr;
    env::HousingEffectValue = nullptr;
    RewardEnvironment::Wallet = nullptr;
    Helper_UserStatus::Reset();
    AccountWorld::TearDown();
  }

  // Each piece is a (level, bonus faction) pair and counts double when its faction equals the
  // hero's. The table id is set 100 away from the hero id, so code that mixes up the two ids finds
  // no match.
  static Shared<D::SHero> Hero(int32_t id, int32_t level, int32_t grade, int32_t faction,
                               std::vector<std::pair<int32_t, int32_t>> pieces = {}) {
    auto hero = std::make_shared<D::SHero>();
    hero->heroid = id;
    hero->tableid = 100 + id;
    hero->level = level;
    hero->grade = grade;
    hero->factionid = faction;
    if (!pieces.empty()) {
      hero->equips = MakeSharedList<Shared<D::SEquip>>();
      for (auto [lv, bonus] : pieces) {
        auto piece = std::make_shared<D::SEquip>();
        piece->lv = lv;
        piece->bonusid = bonus;
        hero->equips->push_back(piece);
      }
    }
    return hero;
  }

  int changes = 0;
  engine::Connection connection;
};

TEST_F(PlayerStatus, HeroPowerMovesTheTotalAndANewHighIsReportedOnce) {
  // Base 5·100+3, one piece of level 2 with the hero's faction (40), one of level 1 without (10).
  const auto hero = Hero(1, 5, 3, 2, {{2, 2}, {1, 9}});
  // The first argument adds or removes the hero's power, and the new total is returned: 503 + 40 +
  // 10 = 553. The last argument asks for a new high to be reported; it is false here, so the trace
  // stays empty.
  EXPECT_EQ(Helper_UserStatus::SetTotalPower(true, *hero, false), 553);
  EXPECT_EQ(Helper_UserStatus::SetTotalPower(false, *hero, false), 0);
  EXPECT_EQ(Helper_UserStatus::SetTotalPower(true, *hero, false), 553);
  // One event per call, the removal included, although reporting was off.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(trace().empty());
  Helper_UserStatus::SetHighTotalPower(553);
  EXPECT_FALSE(Helper_UserStatus::SendHighTotalCP());  // equal is no new high
  // 553 + 100 = 653 beats the stored 553, so this call reports by itself and raises the high; the
  // explicit send afterwards finds nothing new.
  Helper_UserStatus::SetTotalPower(true, *Hero(2, 1, 0, 0), true);
  EXPECT_EQ(trace(), std::vector<std::string>{"cp 653"});
  EXPECT_EQ(Helper_UserStatus::GetHighTotalPower(), 653);
  EXPECT_FALSE(Helper_UserStatus::SendHighTotalCP());
  Helper_UserStatus::SetTotalPower(false, *Hero(2, 1, 0, 0), true);  // lower: never reported
  EXPECT_EQ(trace().size(), 1u);
}

TEST_F(PlayerStatus, BonusesAndTrainingStepsAndTheGuildWarHero) {
  auto roster = MakeSharedList<Shared<D::SHero>>();
  roster->push_back(Hero(1, 10, 0, 0));
  roster->push_back(Hero(2, 20, 0, 0));
  StatusEnvironment::HeroList = [roster] { return roster; };
  StatusEnvironment::BonusPower = [](int32_t, int32_t level, const D::SStatBonus& bonus) {
    // Over hero levels 10 and 20 this sums to 30 at training level 0 and to 60 at level 1.
    return int64_t{level} * (bonus.traininglv + 1);
  };
  // The account calls back through these two hooks around the level change. The removal has to see
  // the old training level and the addition the new one, or the total would not move by the
  // difference.
  AccountEnvironment::RemoveBonusStat = [] { Helper_UserStatus::RemoveBonusStat(); };
  AccountEnvironment::AddBonusStat = [] { Helper_UserStatus::AddBonusStat(); };
  // Training level 0 → 1 through the account: 30 removed, 60 added, then reported.
  account().UpdateTrainingLv(1, true);
  // The heroes' own power was never added, so the sum is 0 - 30 + 60 = 30. The total passes
  // through -30 on the way; a clamp at zero would leave 60.
  EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 30);
  EXPECT_EQ(trace(), std::vector<std::string>{"cp 30"});
  StatusEnvironment::RaiseTrainingStatPower = [](int32_t type) { return int64_t{type} * 1000; };
  Helper_UserStatus::AddTotalPower(4);
  // Type 4 is worth 4 × 1000, added to the 30 already there.
  EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 4030);
  EXPECT_EQ(changes, 0);  // the bonus operations raise no event

  std::vector<int64_t> sent;
  StatusEnvironment::SendGuildWarUpdateMyCp = [&sent](int64_t cp) { sent.push_back(cp); };
  // The offset is part of the result so that it shows in what is sent: the 20s below are hero 2's
  // level with an offset of 0.
  StatusEnvironment::TotalPowerHero = [](const Shared<D::SHero>& h, const D::SStatBonus&,
                                         int32_t offset) { return int64_t{h->level} + offset; };
  Helper_UserStatus::SetGuildWarHeroId(2);
  Helper_UserStatus::SendGuildWarUpdateMyCP(1);  // not the guild-war hero
  Helper_UserStatus::SendGuildWarUpdateMyCP(2);
  // Without an argument the stored guild-war hero is used, which sends the second 20.
  Helper_UserStatus::SendGuildWarUpdateMyCP();
  Helper_UserStatus::SetGuildWarHeroId(9);  // not in the roster
  Helper_UserStatus::SendGuildWarUpdateMyCP();
  EXPECT_EQ(sent, (std::vector<int64_t>{20, 20}));
}

class HousingGroup : public PlayerStatus {
 protected:
  void SetUp() override {
    PlayerStatus::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Furniture 10 and 11 give unit 501 effects 7 and 8 at level 1; furniture 12 names a unit 0.
    for (auto [id, type] : {std::pair{10, "A"}, {11, "B"}, {12, "C"}, {-2, "A"}}) {
      auto row = registrytest::AddRow(group->FurnitureTable);
      row->FurnitureID = id;
      row->Furniture_EffectLevelType = type;
    }
    // The level is the row's own, one above the furniture level it serves. Furniture 10 at level 1
    // reads row A/2 (effect 7, unit 501), and at level 2 row A/3 (effect 70, unit 502).
    struct Level {
      const char* type;
      int32_t level, effect, unit;
    };
    // The level-type finder answers the row of the level above the furniture's.
    for (Level l : {Level{"A", 2, 7, 501}, Level{"B", 2, 8, 501}, Level{"C", 2, 9, 0},
                    Level{"A", 3, 70, 502}}) {
      auto row = registrytest::AddRow(group->FurnitureLevelTypeListTable);
      row->Furniture_LevelUpType = l.type;
      row->FurnitureEffect_Level = l.level;
      row->HeroEffectID = l.effect;
      row->HeroID = l.unit;
    }
    // The rows have to be in the group before it is loaded. A fatal failure in SetUp makes
    // GoogleTest skip the test body, so no lookup runs on a half-built registry.
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
};

TEST_F(HousingGroup, TextsAreReadUntilTheirDataEnds) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<Pairs> pairs;
  };
  // Text that yields no bytes gives no list, while a readable count byte gives a list, even an
  // empty one. Reading stops at the count or at the first incomplete entry, whichever comes first,
  // and keeps the entries finished so far.
  const Case cases[] = {
      {"empty", "", std::nullopt},
      {"not Base64", "***", std::nullopt},
      {"no bytes", Group({}), std::nullopt},
      {"count 0", Group({0}), Pairs{}},
      {"two entries", Group({2, 10, 0, 1, 0xFE, 0xFF, 4}), Pairs{{10, 1}, {-2, 4}}},
      {"count 2, data for one", Group({2, 10, 0, 1}), Pairs{{10, 1}}},
      {"cut inside the level", Group({2, 10, 0, 1, 11, 0}), Pairs{{10, 1}}},
      {"cut inside the id", Group({1, 10}), Pairs{}},
      {"more data than counted", Group({1, 10, 0, 1, 11, 0, 1}), Pairs{{10, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Helper_Housing::GetHousingGroupDataList(c.text), c.pairs) << c.name;
  }
  EXPECT_EQ(Helper_Housing::GetHousingGroupDataList(Shared<D::SStatBonus>()), std::nullopt);
}

TEST_F(HousingGroup, HeroEffectsPerUnitAndTheCacheLimit) {
  // Five entries: 10, 11, 12, 0 and 10 again, each at level 1. Entry order and repeats survive
  // into the effect list.
  const std::string text = Group({5, 10, 0, 1, 11, 0, 1, 12, 0, 1, 0, 0, 1, 10, 0, 1});
  const auto effects = Helper_Housing::GetHousingHeroEffectDicWithUnitID(text);
  ASSERT_NE(effects, nullptr);
  // Furniture 10 twice and 11 for unit 501; the unit-0 row and the id 0 are skipped.
  EXPECT_EQ(*effects, (Helper_Housing::HeroEffectMap{{501, {7, 8, 7}}}));
  // This compares pointers, not map contents: the same text has to return the same object.
  EXPECT_EQ(Helper_Housing::GetHousingHeroEffectDicWithUnitID(text), effects);  // cached
  EXPECT_EQ(Helper_Housing::GetHousingHeroEffectDicWithUnitID(Group({0})), nullptr);
  EXPECT_EQ(Helper_Housing::GetHousingHeroEffectDicWithUnitID(""), nullptr);

  // 21 texts fill the cache; the 22nd clears it first.
  for (int32_t i = 0; Helper_Housing::CachedCount() < Helper_Housing::kCacheLimit; ++i) {
    // The last byte lies beyond the counted entry, so the parser ignores it, but it makes each
    // text a new cache key. Levels 1 and 2 alternate, and both have a level row.
    Helper_Housing::RenewHousingHeroEffectDatas(
        Group({1, 10, 0, static_cast<uint8_t>(1 + i % 2), static_cast<uint8_t>(i)}));
  }
  EXPECT_EQ(Helper_Housing::CachedCount(), 21u);
  const std::string last = Group({1, 10, 0, 2});
  // Without the extra byte this text is a new key too, although it decodes to the same entry as
  // some of the texts above. Adding it to the full cache drops the old entries, which leaves a
  // count of 1.
  const auto fresh = Helper_Housing::GetHousingHeroEffectDicWithUnitID(last);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(*fresh, (Helper_Housing::HeroEffectMap{{502, {70}}}));
  EXPECT_EQ(Helper_Housing::CachedCount(), 1u);
}

// The hooks read the fixture's members at call time, so a test can change slots, unlimited or
// discount between calls without installing anything again.
class ResonanceSlots : public PlayerStatus {
 protected:
  void SetUp() override {
    PlayerStatus::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // The minimal group's one row, the one the registry reads.
    auto row = std::const_pointer_cast<TableData::TableData_Herolvsync>(
        group->HeroLvSyncTable->List.at(0));
    // The cells are changed before Init loads the group. A price cell holds kind, currency and
    // amount: "CURRENCY,STAR,7" comes back as a cleaning reward of 7.
    row->SyncSlotOpen = 5;
    row->SyncSlotUnlockCurrency = "CURRENCY,CRYSTAL,100";
    row->SyncSlotUnlockCurrencyAdd = 5;
    row->SyncSlotUnlockPrice = "CURRENCY,STAR,50";
    row->SyncSlotUnlockPriceAdd = 10;
    row->SlotCleanQuick = "CURRENCY,STAR,7";
    row->SyncSlotMax = 10;
    ASSERT_TRUE(TableManager::Init(group).ok());
    wallet = std::make_shared<D::SCurrency>();
    RewardEnvironment::Wallet = [this] { return wallet; };
    StatusEnvironment::ResonanceSlot = [this] { return slots; };
    StatusEnvironment::ResonanceUnlimited = [this] { return unlimited; };
    StatusEnvironment::CrystalHeroIncreaseSlotCount = [] { return 2; };
    StatusEnvironment::HousingEffectValue = [this](D::ContentEffectType) { return discount; };
  }
  Shared<D::SCurrency> wallet;
  int32_t slots = 5, discount = 0;
  bool unlimited = false;
};

TEST_F(ResonanceSlots, PricesGrowWithTheSlotsBeyondTheFreeOnes) {
  struct Case {
    const char* name;
    int32_t slots;
    bool unlimited;
    int32_t discount;
    int64_t currency, price;
  };
  const Case cases[] = {
      {"at the free slots", 5, false, 0, 100, 50},
      {"three beyond: 45 / 2", 8, false, 0, 122, 80},
      {"unlimited counts two fewer", 10, true, 0, 122, 80},
      {"crystal room 20%", 5, false, 20, 80, 50},
      {"a room above 100% is ignored", 5, false, 120, 100, 50},
  };
  // Eight slots are three beyond the five free ones: 100 + 45 / 2, cut to 22, is 122, and 50 + 3 ×
  // 10 is 80. With unlimited, 10 - 2 - 5 is again three. The 20% discount lowers the crystal price
  // to 80 but not the star price. Ten slots is also the maximum, yet the price functions still
  // answer there.
  for (const Case& c : cases) {
    slots = c.slots;
    unlimited = c.unlimited;
    discount = c.discount;
    EXPECT_EQ(Helper_Resonance::GetUnlockCurrency(), c.currency) << c.name;
    EXPECT_EQ(Helper_Resonance::GetUnlockPrice(), c.price) << c.name;
  }
  EXPECT_EQ(Helper_Resonance::GetCleaningReward().Currency.Amount, 7);
  EXPECT_EQ(Helper_Resonance::GetUnlockPriceReward().Currency.CurrencyType, D::Currency::STAR);
}

TEST_F(ResonanceSlots, TheBuyBoxAsksForWhatThePlayerCanPay) {
  std::vector<std::string> paid;
  auto open = [&paid] {
    Helper_Resonance::OpenBuyResonanceSlotPopup([&paid] { paid.push_back("crystal"); },
                                                [&paid] { paid.push_back("star"); });
  };
  slots = 8;  // 122 crystals or 80 stars
  wallet->crystal = 122;
  // A balance equal to the price is enough for the crystal box. With 100 the next call falls back
  // to stars, and at the maximum of 10 slots a toast replaces the box.
  open();
  wallet->crystal = 100;
  open();
  slots = 10;
  open();
  ASSERT_EQ(ui->shown.size(), 3u);
  EXPECT_EQ(ui->shown[0].kind, RecordingAccountUi::Kind::BuyBox);
  EXPECT_EQ(ui->shown[0].currency, D::Currency::CRYSTAL);
  EXPECT_EQ(ui->shown[0].amount, 122);
  EXPECT_EQ(ui->shown[0].key, "ui_Popup_LvSync_SlotOpen_Title");
  EXPECT_EQ(ui->shown[1].currency, D::Currency::STAR);
  EXPECT_EQ(ui->shown[1].amount, 80);
  EXPECT_EQ(ui->shown[2].kind, RecordingAccountUi::Kind::Toast);
  EXPECT_EQ(ui->shown[2].key, "ui_localize_SyncSlot_Max");
  // The boxes are answered only after all three calls, so each must have kept its own callback;
  // the order in paid shows that neither was swapped.
  ui->shown[0].answer(true);
  ui->shown[1].answer(false);  // refused: nothing
  ui->shown[1].answer(true);
  EXPECT_EQ(paid, (std::vector<std::string>{"crystal", "star"}));
}

// The key is the enumerator's spelling, so renaming a member changes the key. NONE gives "NONE",
// not an empty text.
TEST(HelperSkin, KeysAreTheMemberNames) {
  EXPECT_EQ(Helper_Skin::GetSkinKey(SkinKeyType::ULT), "ULT");
  EXPECT_EQ(Helper_Skin::GetSkinKey(SkinKeyType::TITLE), "TITLE");
  EXPECT_EQ(Helper_Skin::GetSkinKey(SkinKeyType::NONE), "NONE");
}

}  // namespace
