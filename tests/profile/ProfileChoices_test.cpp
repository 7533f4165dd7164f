// The profile screens' rules: the portraits offered and owned, the frames usable and their texts,
// what a locked choice reverts to, and the merged rewards of a level-up over several levels.

#include "profile/ProfileChoices.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/base/datetime.h"
#include "engine/io/settings.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/ProfileSkinType.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Arena.h"
#include "tables/rows/SystemTables.h"

namespace {

using ChoiceLabel = ProfileChoices::Label;

engine::DateTime When(int y, int mo, int d, int h = 0, int mi = 0) {
  return *engine::DateTime::from_fields(y, mo, d, h, mi, 0);
}

// Hero rows 11 to 17 of every kind, frames 1 (free), 5 (30 days), 6 (permanent) and 8 (30 days,
// with no name), backgrounds 1 and 2, and the level rows 6 to 9 (7 without rewards, 9 past the
// range asked); the server clock at noon on 2024-03-01; a text key reads "key[p1,p2]".
class ProfileChoicesTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    Localize::SetLookup([](std::string_view key, const std::vector<std::string>& params) {
      std::string out = std::string(key) + "[";
      for (size_t i = 0; i < params.size(); ++i) out += (i ? "," : "") + params[i];
      return std::optional<std::string>(out + "]");
    });
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    auto group = registrytest::MakeMinimalGroup();
    const struct {
      int32_t id;
      const char* type;
      bool enable;
    } units[] = {{11, "HERO", true}, {12, "HERO_SKIN", true}, {13, "MONSTER", true},
                 {14, "BOSS", true}, {15, "DRAGON", true},    {16, "HERO", false},
                 {17, "", true}};
    for (const auto& u : units) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = u.id;
      row->UnitType = u.type;
      row->Enable = u.enable;
      row->Name = "unit_" + std::to_string(u.id);
    }
    const struct {
      const char* type;
      int32_t index;
      bool free;
      int32_t days;
      const char* name;
    } skins[] = {{"PROFILE", 1, true, 0, "frame_plain"}, {"PROFILE", 5, false, 30, "frame_gold"},
                 {"PROFILE", 6, false, 0, "frame_star"}, {"PROFILE", 8, false, 30, ""},
                 {"BACKGROUND", 1, true, 0, "bg_sky"},   {"BACKGROUND", 2, false, 0, "bg_sea"}};
    for (const auto& s : skins) {
      auto row = registrytest::AddRow(group->ProfileSkinTable);
      row->ProfileSkinType = s.type;
      row->index = s.index;
      row->Use = true;
      row->IsFree = s.free;
      row->FrameDate = s.days;
      row->ProfileSkinName = s.name;
    }
    const struct {
      int32_t level;
      const char* rewards;
    } levels[] = {{6, "CURRENCY,GOLD,100"},
                  {7, ""},
                  {8, "CURRENCY,GOLD,50,CURRENCY,STAR,5"},
                  {9, "CURRENCY,STAR,99"}};
    for (const auto& l : levels) {
      auto row = registrytest::AddRow(group->UserLvExpTable);
      row->index = l.level;
      row->LvUpReward = l.rewards;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    TimeManager::Instance()->SetBaseTime(kNow);
  }

  // The player holds frame 5 until `expiry` and frame 6 for good.
  static void HoldFrames(engine::DateTime expiry) {
    auto held = MakeSharedList<Shared<ZKShare::Define::SProfileDecorate>>();
    for (auto [index, expire] : {std::pair{5, expiry}, std::pair{6, engine::DateTime()}}) {
      auto frame = std::make_shared<ZKShare::Define::SProfileDecorate>();
      frame->index = index;
      frame->expire = expire;
      held->push_back(frame);
    }
    AccountManager::Instance()->SetProfileDecorate(held);
  }
  // The hero book holds the types given, the skins in use the skins given.
  static void Own(std::vector<int32_t> types, std::vector<int32_t> skins) {
    auto books = MakeSharedList<Shared<ZKShare::Define::SBook>>();
    for (int32_t t : types) {
      auto b = std::make_shared<ZKShare::Define::SBook>();
      b->tableid = t;
      books->push_back(b);
    }
    HeroManager::Instance()->SetBookList(books);
    auto list = MakeSharedList<Shared<ZKShare::Define::SSkin>>();
    for (int32_t s : skins) {
      auto skin = std::make_shared<ZKShare::Define::SSkin>();
      skin->index = s;
      list->push_back(skin);
    }
    HeroSkinManager::Instance()->liUseSkin = list;
  }

  const engine::DateTime kNow = When(2024, 3, 1, 12);
};

TEST_F(ProfileChoicesTest, PortraitsAreTheEnabledHeroesAndSkinsAndOwnedByBookOrSkin) {
  std::vector<int32_t> offered;
  for (const auto& row : ProfileChoices::PortraitRows()) offered.push_back(row->ID);
  // A kind that names no member counts as a hero; monsters, bosses and disabled rows are left out.
  EXPECT_EQ(offered, (std::vector<int32_t>{11, 12, 15, 17}));

  Own({11, 40}, {12});
  const struct {
    int32_t id;
    bool owned;
  } cases[] = {{11, true}, {12, true}, {15, false}, {40, true}, {0, false}};
  for (const auto& c : cases) EXPECT_EQ(ProfileChoices::IsOwnedPortrait(c.id), c.owned) << c.id;
  // Missing lists hold nothing.
  EXPECT_FALSE(ProfileChoices::IsOwnedPortrait(11, nullptr, nullptr));
}

TEST_F(ProfileChoicesTest, FramesAreUsableWhenFreeOrHeldAndUnexpiredAndReadTheirExpiry) {
  const std::string expiry = "ui_localize_guild_border_expire[2024,03,20,08,05]";
  const std::string gold = "frame_gold[]\n" + expiry;
  const struct {
    const char* what;
    bool held;
    engine::DateTime goldExpiry;
    int32_t frame;
    bool usable;
    ChoiceLabel row;   // the frame row's text
    ChoiceLabel name;  // the name under the preview
  } cases[] = {
      {"free", false, {}, 1, true, {"frame_plain", true}, {"frame_plain", true}},
      {"not held", false, {}, 5, false, {"frame_gold", true}, {"frame_gold[]\n", false}},
      {"held", true, When(2024, 3, 20, 8, 5), 5, true, {gold, false}, {gold, false}},
      {"expired",
       true,
       When(2024, 2, 20, 8, 5),
       5,
       false,
       {"frame_gold", true},
       {"frame_gold[]\nui_localize_guild_border_expire[2024,02,20,08,05]", false}},
      {"expires now",
       true,
       When(2024, 3, 1, 12),
       5,
       false,
       {"frame_gold", true},
       {"frame_gold[]\nui_localize_guild_border_expire[2024,03,01,12,00]", false}},
      {"permanent", true, {}, 6, true, {"frame_star", true}, {"frame_star", true}},
      {"no row", true, {}, 3, false, {}, {}},
      {"no name", false, {}, 8, false, {"", true}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AccountManager::Instance()->SetProfileDecorate(nullptr);
    if (c.held) HoldFrames(c.goldExpiry);
    EXPECT_EQ(ProfileChoices::IsUsableFrame(c.frame), c.usable);
    EXPECT_EQ(ProfileChoices::FrameName(c.frame), c.name);
    if (const auto* row = TableManager::Profile::Find(ProfileSkinType::PROFILE, c.frame))
      EXPECT_EQ(ProfileChoices::FrameRowLabel(*row, c.usable), c.row);
  }
}

TEST_F(ProfileChoicesTest, ALockedPortraitOrFrameRevertsToTheAccountsAndTheBackgroundStays) {
  Own({11}, {12});
  HoldFrames(When(2024, 2, 1));  // frame 5 expired, frame 6 held for good
  const ProfileSlotDetail account(11, 6, 1);
  const struct {
    ProfileSlotDetail chosen, shown;
  } cases[] = {
      {{12, 1, 2}, {12, 1, 2}},  // an owned skin, a free frame, any background
      {{15, 6, 2}, {11, 6, 2}},  // a hero never owned
      {{11, 5, 1}, {11, 6, 1}},  // an expired frame
      {{15, 8, 2}, {11, 6, 2}},  // both locked
      {{0, 0, 0}, {11, 6, 0}},   // nothing chosen: neither owned nor usable
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileChoices::Revert(c.chosen, account), c.shown) << c.chosen.GetProfileIds();
  }
}

TEST_F(ProfileChoicesTest, ALevelUpGathersTheRewardsOfEveryLevelGained) {
  const auto amounts = [](const RewardList& list) {
    std::vector<std::string> out;
    for (const Rewards& r : list)
      out.push_back(engine::enum_name(r.Currency.CurrencyType) + " " +
                    std::to_string(r.Currency.Amount));
    return out;
  };
  using Strings = std::vector<std::string>;
  // From 5 to 8: levels 6, 7 (no rewards) and 8, in order; the list is merged on display.
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(5, 8)),
            (Strings{"GOLD 100", "GOLD 50", "STAR 5"}));
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(8, 9)), Strings{"STAR 99"});
  // Levels without rows add nothing; no rise, nothing.
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(9, 12)), Strings{});
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(8, 8)), Strings{});
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(8, 5)), Strings{});
  // The server's levels at the ends of the 32-bit range end the walk at the table's rows.
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  constexpr int32_t kBottom = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(8, kTop)), Strings{"STAR 99"});
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(kTop - 1, kTop)), Strings{});
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(kBottom, 8)),
            amounts(ProfileChoices::LevelupRewards(0, 8)));
  EXPECT_EQ(amounts(ProfileChoices::LevelupRewards(kBottom, kTop)),
            amounts(ProfileChoices::LevelupRewards(0, 9)));
}

}  // namespace
