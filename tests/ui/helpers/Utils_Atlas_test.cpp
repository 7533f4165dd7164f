// The atlas sprite setters: each list setter inside, at both edges and outside its list under
// its index rule, and the setters with rules of their own.

#include "ui/helpers/Utils_Atlas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/DefineSpriteAtlas.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

using D = DefineSpriteAtlas;
using Names = std::vector<std::string>;
using ZKShare::Define::Currency;

// No row in these tests expects a setter to choose this atlas, so finding it after a call means
// the setter left the picture alone.
constexpr AtlasType kSentinelAtlas = AtlasType::UIADS;
const char* const kSentinel = "unchanged";

// Holds one picture that the tests reuse for call after call. A test hands a setter to After and
// compares the atlas and name that come back.
class AtlasSetters : public UiWorld {
 protected:
  // The base set-up goes first because the picture is hung under the front canvas reached through
  // gui.
  void SetUp() override {
    UiWorld::SetUp();
    engine::SceneObject* o = engine::create_object("Picture", &gui->FrontCanvas()->object());
    o->add_component<engine::ui::Image>();
    image = o->add_component<AtlasImage>();
  }
  void Reset() { image->SetAtlas(kSentinelAtlas, kSentinel); }
  // The atlas and name the image shows after the call.
  std::pair<AtlasType, std::string> After(const std::function<void(AtlasImage*)>& call) {
    // Without the reset, a setter that does nothing would seem to show whatever the previous call
    // left, and the checks for an ignored index could pass or fail by accident.
    Reset();
    call(image);
    return {image->GetAtlasType(), image->GetImageName()};
  }
  // Belongs to the scene object, not to the fixture. SetUp fills it anew for each test, so it must
  // not be kept beyond one.
  AtlasImage* image = nullptr;
};

// A call and the picture it leaves.
struct Named {
  // Goes into the failure trace, which is the only way to tell which row of a table failed.
  const char* what;
  std::function<void(AtlasImage*)> call;
  AtlasType atlas;
  std::string name;
};

// Direct takes argument v as entry v, and OneBased takes it as entry v - 1; both ignore an
// argument outside the list. OneBasedOrLast also counts from 1, but answers any argument outside
// the list with the last entry. With six names, argument 0, 7 or -100 then shows entry 5.
enum class Rule { Direct, OneBased, OneBasedOrLast };

// One setter with the list it picks from and the rule it reads its index by. A new list setter
// needs only a row of this kind, as the loop derives its arguments and expected pictures from it.
struct ListSetter {
  const char* name;
  // Each setter is reduced to an image and an index. Those with a further flag or an enum
  // parameter are wrapped in a lambda first.
  std::function<void(AtlasImage*, int32_t)> set;
  AtlasType atlas;
  // A reference to the list itself, so a row must name a list that outlives the table and not a
  // temporary.
  const Names& names;
  Rule rule;
};

// Runs six calls for each setter: the first two entries, the last one, one step below and one
// above the list, and a far negative index. The expected names come from the same lists the rows
// name, so this test checks the indexing and not the spelling of the names.
TEST_F(AtlasSetters, ListSettersFollowTheirIndexRule) {
  using namespace Utils;
  // Fixes the flag to true so that a setter with three parameters fits the two-parameter slot;
  // small does the same with false. The wrapper drops a return value, such as the image that
  // SetTierIcon answers.
  auto big = [](auto fn) { return [fn](AtlasImage* i, int32_t v) { fn(i, v, true); }; };
  auto small = [](auto fn) { return [fn](AtlasImage* i, int32_t v) { fn(i, v, false); }; };
  // Setters may share a list, as the hero slot and hero battle slot frames do, yet each has its
  // own row because each could apply a different rule. A setter with a flag has two rows, since
  // the flag selects another list.
  const ListSetter setters[] = {
      {"SetPropertySprite", SetPropertySprite, AtlasType::UIICON, D::PROPERTYICON, Rule::Direct},
      {"SetIllustBgSprite", SetIllustBgSprite, AtlasType::UIUNIT, D::ILLUSTBACKGROUND,
       Rule::OneBased},
      {"SetIllustFrameSprite", SetIllustFrameSprite, AtlasType::UIUNIT, D::ILLUSTFRAME,
       Rule::OneBased},
      {"SetHeroSlotFrameSprite", SetHeroSlotFrameSprite, AtlasType::UIUNIT, D::HEROSLOTFRAME,
       Rule::OneBasedOrLast},
      {"SetHeroSlotBgSprite", SetHeroSlotBgSprite, AtlasType::UIUNIT, D::HEROSLOTBACKGROUND,
       Rule::OneBasedOrLast},
      {"SetHeroBattleSlotFrameSprite", SetHeroBattleSlotFrameSprite, AtlasType::UIUNIT,
       D::HEROSLOTFRAME, Rule::OneBasedOrLast},
      {"SetHeroBattleSlotBackgroundSprite", SetHeroBattleSlotBackgroundSprite, AtlasType::UIUNIT,
       D::HEROSLOTBACKGROUND, Rule::OneBasedOrLast},
      {"SetEquipSlotFrameSprite", SetEquipSlotFrameSprite, AtlasType::UIUNIT, D::EQUIPSLOTFRAME,
       Rule::OneBased},
      {"SetEquipSlotBgSprite", SetEquipSlotBgSprite, AtlasType::UIUNIT, D::EQUIPSLOTBACKGROUND,
       Rule::OneBased},
      {"SetItemSlotFrameSprite", SetItemSlotFrameSprite, AtlasType::UIUNIT, D::ITEMSLOTFRAME,
       Rule::OneBased},
      {"SetItemSlotBgSprite", SetItemSlotBgSprite, AtlasType::UIUNIT, D::ITEMSLOTBACKGROUND,
       Rule::OneBased},
      {"SetPropertyCardEnableSprite", SetPropertyCardEnableSprite, AtlasType::UISUMMON,
       D::GACHAPROPERTYCARD_ENABLE, Rule::OneBased},
      {"SetPropertyCardDisableSprite", SetPropertyCardDisableSprite, AtlasType::UISUMMON,
       D::GACHAPROPERTYCARD_DISABLE, Rule::OneBased},
      {"SetGachaCardFrameSprite", SetGachaCardFrameSprite, AtlasType::UISUMMON, D::GACHAUNITFRAME,
       Rule::Direct},
      {"SetGachaCardBackgroundSprite", SetGachaCardBackgroundSprite, AtlasType::UISUMMON,
       D::GACHAUNITBACKGROUND, Rule::Direct},
      {"SetGradeTitleBackgroundSprite", SetGradeTitleBackgroundSprite, AtlasType::UIUNIT,
       D::UNITGRADETITLEBACKGROUND, Rule::OneBasedOrLast},
      {"SetGradeTextImageSprite", SetGradeTextImageSprite, AtlasType::UIUNIT, D::UNITGRADETEXTIMAGE,
       Rule::OneBasedOrLast},
      {"SetHeroFootHoldSprite", SetHeroFootHoldSprite, AtlasType::UIUNIT, D::HEROFOOTHOLD,
       Rule::OneBasedOrLast},
      {"SetStatusTypeIconSprite", SetStatusTypeIconSprite, AtlasType::UIICON, D::STATUSTYPEICON,
       Rule::Direct},
      {"SetClassTypeIconSprite", SetClassTypeIconSprite, AtlasType::UIICON, D::CLASSTYPEICON,
       Rule::OneBased},
      {"SetSexIconSprite", SetSexIconSprite, AtlasType::UIICON, D::GENDER, Rule::Direct},
      {"SetGenderSprite",
       [](AtlasImage* i, int32_t v) {
         // The cast lets the plain integers of the loop, the out-of-list ones included, reach a
         // setter that takes an enum.
         SetGenderSprite(i, static_cast<ZKShare::Define::Gender>(v));
       },
       AtlasType::UIICON, D::GENDER, Rule::Direct},
      {"SetGuildBuildingSprite", SetGuildBuildingSprite, AtlasType::UIGUILD, D::GUILD_BUILDING,
       Rule::Direct},
      {"SetPlatformIcon", SetPlatformIcon, AtlasType::UIICON, D::PLATFORM_ICON, Rule::OneBased},
      {"SetTierIcon big", big(SetTierIcon), AtlasType::UIICON, D::ARENA_TIER_ICON_BIG,
       Rule::Direct},
      {"SetTierIcon small", small(SetTierIcon), AtlasType::UIICON, D::ARENA_TIER_ICON_SMALL,
       Rule::Direct},
      {"SetDungeonItemIcon big", big(SetDungeonItemIcon), AtlasType::UIICON,
       D::DUNGEON_ITEM_ICON_BIG, Rule::OneBased},
      {"SetDungeonItemIcon small", small(SetDungeonItemIcon), AtlasType::UIICON,
       D::DUNGEON_ITEM_ICON_SMALL, Rule::OneBased},
      {"SetFactionRankBgSprite", SetFactionRankBgSprite, AtlasType::UIRANKINGBOARD,
       D::FACTION_RANK_BACKGROUND, Rule::OneBased},
      {"SetFactionRankBannerSprite", SetFactionRankBannerSprite, AtlasType::UIRANKINGBOARD,
       D::FACTION_RANK_BANNER, Rule::OneBased},
      {"SetFurnitureBG", SetFurnitureBG, AtlasType::UIHOUSING, D::FURNITURE_BACKGROUND,
       Rule::Direct},
      {"SetAbilityGrade", SetAbilityGrade, AtlasType::UIUNIT, D::ABILITY_GRADE, Rule::Direct},
      {"SetAbilityBG", SetAbilityBG, AtlasType::UIABILITY, D::ABILITY_BG, Rule::Direct},
      {"SetAbilityBG2", SetAbilityBG2, AtlasType::UIUNIT, D::ABILITY_BG2, Rule::Direct},
      {"SetPveFrame", SetPveFrame, AtlasType::UIPVERANK, D::PVEFRAME, Rule::Direct},
      {"SetPveTop3", SetPveTop3, AtlasType::UIPVERANK, D::PVETOP3, Rule::Direct},
      {"SetBattlePassButton", SetBattlePassButton, AtlasType::UIRESDEFAULT, D::PASS_BUTTON,
       Rule::Direct},
      {"SetBattlePassLine on", big(SetBattlePassLine), AtlasType::UICOMMON,
       D::BATTLEPASS_LINE_ENABLE, Rule::Direct},
      {"SetBattlePassLine off", small(SetBattlePassLine), AtlasType::UICOMMON,
       D::BATTLEPASS_LINE_DISABLE, Rule::Direct},
      {"SetBattlePassSlot on", big(SetBattlePassSlot), AtlasType::UICOMMON,
       D::BATTLEPASS_SLOT_ENABLE, Rule::Direct},
      {"SetBattlePassSlot off", small(SetBattlePassSlot), AtlasType::UICOMMON,
       D::BATTLEPASS_SLOT_DISABLE, Rule::Direct},
  };
  // What After returns when a setter ignores its argument.
  const std::pair<AtlasType, std::string> unchanged{kSentinelAtlas, kSentinel};
  for (const ListSetter& s : setters) {
    SCOPED_TRACE(s.name);
    // Signed, so that the edge arguments and indexes below are worked out in the type the setters
    // take.
    const int32_t n = static_cast<int32_t>(s.names.size());
    const int32_t shift = s.rule == Rule::Direct ? 0 : 1;  // the argument of entry 0
    // Reads the list without a range check. The loop asks for entries 0, 1 and n - 1, so every
    // list in the table needs at least two names; with only one, entry(1) would read past its end.
    auto entry = [&](int32_t i) { return std::pair<AtlasType, std::string>{s.atlas, s.names[i]}; };
    // A worked row: for a OneBased list of five names, shift is 1, arguments 1, 2 and 5 show
    // entries 0, 1 and 4, and arguments 0, 6 and -100 leave the sentinel. Under OneBasedOrLast the
    // last three show entry 4 instead.
    const auto outside = s.rule == Rule::OneBasedOrLast ? entry(n - 1) : unchanged;
    EXPECT_EQ(After([&](AtlasImage* i) { s.set(i, shift); }), entry(0));
    // The second entry proves that the index moves the choice. A setter stuck on the first name
    // would pass the line before.
    EXPECT_EQ(After([&](AtlasImage* i) { s.set(i, shift + 1); }), entry(1));
    EXPECT_EQ(After([&](AtlasImage* i) { s.set(i, shift + n - 1); }), entry(n - 1));
    EXPECT_EQ(After([&](AtlasImage* i) { s.set(i, shift - 1); }), outside);
    EXPECT_EQ(After([&](AtlasImage* i) { s.set(i, shift + n); }), outside);
    EXPECT_EQ(After([&](AtlasImage* i) { s.set(i, -100); }), outside);
    // The index is a valid one, so the null image is the only reason to do nothing. There is no
    // expectation here: the call passes by returning.
    s.set(nullptr, shift);  // a missing image is left alone
  }
}

// The names are written out here, so a changed or reordered list shows up, which the list-driven
// test can't notice. The two grade 0 rows also set the rules side by side: the hero slot falls
// back to its last frame, while the equip slot stays as it was.
TEST_F(AtlasSetters, NamedCasesOfTheListSetters) {
  using namespace Utils;
  // Zero counts as up, and only a negative value gives the down arrow. The -0.5 row would show
  // "Up1" if the value were cut to an integer before its sign was read.
  const Named cases[] = {
      {"hero slot frame of grade 0", [](AtlasImage* i) { SetHeroSlotFrameSprite(i, 0); },
       AtlasType::UIUNIT, "Character_Frame6"},
      {"hero slot frame above the list", [](AtlasImage* i) { SetHeroSlotFrameSprite(i, 11); },
       AtlasType::UIUNIT, "Character_Frame6"},
      {"equip slot frame of grade 0", [](AtlasImage* i) { SetEquipSlotFrameSprite(i, 0); },
       kSentinelAtlas, kSentinel},
      {"pve top 3 of rank 3", [](AtlasImage* i) { SetPveTop3(i, 3); }, kSentinelAtlas, kSentinel},
      {"arrow of 0", [](AtlasImage* i) { SetUpDownArrowIcon(i, 0); }, AtlasType::UICOMMON, "Up1"},
      {"arrow of 5", [](AtlasImage* i) { SetUpDownArrowIcon(i, 5); }, AtlasType::UICOMMON, "Up1"},
      {"arrow of -0.5", [](AtlasImage* i) { SetUpDownArrowIcon(i, -0.5); }, AtlasType::UICOMMON,
       "Down1"},
      {"roulette plain", [](AtlasImage* i) { SetRewardSpinBG(i, false); }, AtlasType::UIEVENT,
       "Roulette_List1"},
      {"roulette banner", [](AtlasImage* i) { SetRewardSpinBG(i, true); }, AtlasType::UIEVENT,
       "Roulette_List2"},
      {"user exp small", [](AtlasImage* i) { SetUserExpSpritem(i, false); }, AtlasType::UIICON,
       "EXP1"},
      {"user exp big", [](AtlasImage* i) { SetUserExpSpritem(i, true); }, AtlasType::UIICON,
       "EXP1_Big1"},
      {"vip small", [](AtlasImage* i) { SetVipPointSpritem(i, false); }, AtlasType::UIICON,
       "VipPoint_Small1"},
      {"vip big", [](AtlasImage* i) { SetVipPointSpritem(i, true); }, AtlasType::UIICON,
       "VipPoint_Big1"},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.what);
    // The extra parentheses are needed: the preprocessor doesn't treat braces as grouping, so the
    // comma inside them would split the macro's arguments.
    EXPECT_EQ(After(c.call), (std::pair<AtlasType, std::string>{c.atlas, c.name}));
  }
  // SetTierIcon also answers the image it was given, so a null image must come back as null.
  EXPECT_EQ(Utils::SetTierIcon(image, 1, true), image);
  EXPECT_EQ(Utils::SetTierIcon(nullptr, 1, true), nullptr);
}

// Each currency has a list of its own, where entry 0 is the small icon and entry 1 the big one.
// Unlike the list setters, the caller chooses a list by currency and an entry by size.
TEST_F(AtlasSetters, CurrencyAndResetPointIcons) {
  struct Case {
    Currency currency;
    // Bound to the list itself; both of its first two entries are read, so a currency's list may
    // not be shorter than that.
    const Names& names;
  };
  const Case cases[] = {
      {Currency::GOLD, D::COIN},           {Currency::STAR, D::CASH},
      {Currency::FSHIP, D::HEART},         {Currency::CRYSTAL, D::CRYSTAL},
      {Currency::HERO_EXP, D::HEROEXP},    {Currency::DISMISS, D::DISMISS},
      {Currency::HEROCARD, D::HEROCARD},   {Currency::MAZECOIN, D::MAZECOIN},
      {Currency::GUILDCOIN, D::GUILDCOIN}, {Currency::ARENACOIN, D::ARENACOIN},
      {Currency::WORLDCOIN, D::WORLDCOIN}, {Currency::DUNGEONCOIN, D::DUNGEONCOIN},
      {Currency::PVECOIN1, D::PVECOIN1},   {Currency::PVECOIN2, D::PVECOIN2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    for (bool big : {false, true}) {
      EXPECT_EQ(After([&](AtlasImage* i) { Utils::SetCurrencySpritem(i, c.currency, big); }),
                (std::pair<AtlasType, std::string>{AtlasType::UIICON, c.names[big ? 1 : 0]}));
    }
  }
  // The loop would still pass if the wrong text stood in the list, so one name is also checked as
  // written.
  EXPECT_EQ(After([](AtlasImage* i) { Utils::SetCurrencySpritem(i, Currency::STAR, true); }).second,
            "Jewel_Big1");
  // A value without an icon list must leave the picture alone, not fall back to another currency.
  EXPECT_EQ(After([](AtlasImage* i) {
              Utils::SetCurrencySpritem(i, static_cast<Currency>(14), true);
            }).second,
            kSentinel);
  using ZKShare::Define::ResetPointType;
  // Both quest points share one medal. The flag is false for all rows, and the royal and battle
  // points still expect their big names. The value 4 stands for a type without an icon and changes
  // nothing.
  const std::pair<ResetPointType, const char*> points[] = {
      {ResetPointType::DAILYQUESTPOINT, "Icon_Medal1"},
      {ResetPointType::WEEKLYQUESTPOINT, "Icon_Medal1"},
      {ResetPointType::ROYALEXP, "RoyalPass_Exp_Big1"},
      {ResetPointType::BATTLEEXP, "BattlePass_Exp_Big1"},
      {static_cast<ResetPointType>(4), kSentinel},
  };
  for (const auto& point : points) {
    const ResetPointType type = point.first;
    EXPECT_EQ(After([&](AtlasImage* i) { Utils::SetResetPointSprite(i, type, false); }).second,
              point.second);
  }
}

// These setters work out a name from a number or a few fixed cases, so each needs rows at its own
// turning points. What happens outside the range differs too: the tower background falls back to
// its first picture, while the door leaves the old one in place.
TEST_F(AtlasSetters, SettersWithRulesOfTheirOwn) {
  using namespace Utils;
  // A reward box spans five steps and the fourth is the last: step 5 gives (5 - 1) / 5 + 1 = 1,
  // step 6 gives 2, step 16 gives 4, and step 40 would give 8 but stays at 4. Tower numbers 0 to 4
  // show pictures 1 to 5. Number 7 shows picture 1, so they don't wrap around, which would give
  // picture 3. The emblem number goes into the name unchanged.
  const Named cases[] = {
      {"name card 1", [](AtlasImage* i) { SetGradeNameCard(i, 1); }, AtlasType::UIUNIT,
       "Hero_Slime1"},
      {"name card 4", [](AtlasImage* i) { SetGradeNameCard(i, 4); }, AtlasType::UIUNIT,
       "Hero_Elite1"},
      {"name card 2", [](AtlasImage* i) { SetGradeNameCard(i, 2); }, AtlasType::UIUNIT,
       "Hero_Normal1"},
      {"name card 0", [](AtlasImage* i) { SetGradeNameCard(i, 0); }, AtlasType::UIUNIT,
       "Hero_Normal1"},
      {"emblem 12", [](AtlasImage* i) { SetGuildEmblemSprite(i, 12); }, AtlasType::UIGUILD,
       "GuildEmblem_Slot12"},
      {"emblem 0", [](AtlasImage* i) { SetGuildEmblemSprite(i, 0); }, AtlasType::UIGUILD,
       "GuildEmblem_Slot0"},
      {"boss box 1", [](AtlasImage* i) { SetGuildBossRewardBox(i, 1); }, AtlasType::UIICON,
       "GuildReward_1"},
      {"boss box 5", [](AtlasImage* i) { SetGuildBossRewardBox(i, 5); }, AtlasType::UIICON,
       "GuildReward_1"},
      {"boss box 6", [](AtlasImage* i) { SetGuildBossRewardBox(i, 6); }, AtlasType::UIICON,
       "GuildReward_2"},
      {"boss box 15", [](AtlasImage* i) { SetGuildBossRewardBox(i, 15); }, AtlasType::UIICON,
       "GuildReward_3"},
      {"boss box 16", [](AtlasImage* i) { SetGuildBossRewardBox(i, 16); }, AtlasType::UIICON,
       "GuildReward_4"},
      {"boss box 40", [](AtlasImage* i) { SetGuildBossRewardBox(i, 40); }, AtlasType::UIICON,
       "GuildReward_4"},
      {"boss box 0 counts as step 1", [](AtlasImage* i) { SetGuildBossRewardBox(i, 0); },
       AtlasType::UIICON, "GuildReward_1"},
      {"boss box -7 counts as step 1", [](AtlasImage* i) { SetGuildBossRewardBox(i, -7); },
       AtlasType::UIICON, "GuildReward_1"},
      {"tower 0", [](AtlasImage* i) { SetStageTowerBackground(i, 0); }, AtlasType::UITOWER,
       "TowerBG_1"},
      {"tower 1", [](AtlasImage* i) { SetStageTowerBackground(i, 1); }, AtlasType::UITOWER,
       "TowerBG_2"},
      {"tower 4", [](AtlasImage* i) { SetStageTowerBackground(i, 4); }, AtlasType::UITOWER,
       "TowerBG_5"},
      {"tower 5", [](AtlasImage* i) { SetStageTowerBackground(i, 5); }, AtlasType::UITOWER,
       "TowerBG_1"},
      {"tower 7", [](AtlasImage* i) { SetStageTowerBackground(i, 7); }, AtlasType::UITOWER,
       "TowerBG_1"},
      {"door 0", [](AtlasImage* i) { SetStageTowerDoorBackground(i, 0); }, AtlasType::UITOWER,
       "Tower_List_Origin1"},
      {"door 1", [](AtlasImage* i) { SetStageTowerDoorBackground(i, 1); }, AtlasType::UITOWER,
       "Tower_List_Fire1"},
      {"door 2", [](AtlasImage* i) { SetStageTowerDoorBackground(i, 2); }, AtlasType::UITOWER,
       "Tower_List_Wind1"},
      {"door 3", [](AtlasImage* i) { SetStageTowerDoorBackground(i, 3); }, AtlasType::UITOWER,
       "Tower_List_Nature1"},
      {"door 4", [](AtlasImage* i) { SetStageTowerDoorBackground(i, 4); }, AtlasType::UITOWER,
       "Tower_List_Water1"},
      {"door 5", [](AtlasImage* i) { SetStageTowerDoorBackground(i, 5); }, kSentinelAtlas,
       kSentinel},
      {"door -1", [](AtlasImage* i) { SetStageTowerDoorBackground(i, -1); }, kSentinelAtlas,
       kSentinel},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(After(c.call), (std::pair<AtlasType, std::string>{c.atlas, c.name}));
  }
  // Nothing is expected of these calls except that a missing image doesn't stop them from
  // returning.
  SetGuildBossRewardBox(nullptr, 3);
  SetGradeNameCard(nullptr, 1);
}

// The setter controls the visibility of the object as well as its picture. The grade is a direct
// index, but grade 0 counts as no grade: it hides the icon even though the list has an entry 0. A
// hidden icon keeps its old name.
TEST_F(AtlasSetters, AbilityGradeIconHidesFirstAndShowsInsideItsList) {
  struct Case {
    int32_t grade;
    bool shown;
    std::string name;
  };
  // The rows derive both sides of the upper edge from the list's length, so they stay right when a
  // grade is added: n - 1 is the last one shown and n the first one hidden.
  const int32_t n = static_cast<int32_t>(D::ABILITY_GRADE_ICON.size());
  const Case cases[] = {
      {0, false, kSentinel},
      {1, true, D::ABILITY_GRADE_ICON[1]},
      {n - 1, true, D::ABILITY_GRADE_ICON[n - 1]},
      {n, false, kSentinel},
      {-1, false, kSentinel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    // Every case must start visible. Otherwise the -1 case would find the object already hidden by
    // the case before it and would prove nothing.
    image->object().set_active(true);
    auto got = After([&](AtlasImage* i) { Utils::SetAbilityGradeIcon(i, c.grade); });
    EXPECT_EQ(image->object().active_self(), c.shown);
    EXPECT_EQ(got.second, c.name);
    // The atlas is compared only when an icon was set; for a hidden one the unchanged name already
    // shows that no picture was chosen.
    if (c.shown) {
      EXPECT_EQ(got.first, AtlasType::UIICON);
    }
  }
}

// The type decides how the text is read. For Auto it is a currency name in either letter case, and
// an unknown name counts as GOLD; STAR is a known currency without a training icon, so nothing
// changes. For Status the text must match a stat exactly, which is why "ATK" finds an icon and
// "atk" doesn't.
TEST_F(AtlasSetters, TrainingIconsOfCurrenciesAndStats) {
  struct Case {
    TrainningStatusType type;
    const char* value;
    std::string name;
  };
  const Case cases[] = {
      {TrainningStatusType::Auto, "gold", "Icon_Training_Gold"},
      {TrainningStatusType::Auto, "HERO_EXP", "Icon_Training_EXP"},
      {TrainningStatusType::Auto, "hero_exp", "Icon_Training_EXP"},
      {TrainningStatusType::Auto, "no such currency", "Icon_Training_Gold"},  // GOLD by default
      {TrainningStatusType::Auto, "STAR", kSentinel},
      {TrainningStatusType::Status, "HP", "Icon_Training_HP"},
      {TrainningStatusType::Status, "ATK", "Icon_Training_Power"},
      {TrainningStatusType::Status, "DEF", "Icon_Training_Defensive"},
      {TrainningStatusType::Status, "atk", kSentinel},  // as written: no stat, NONE
      {TrainningStatusType::Status, "MP", kSentinel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // After returns only the picture, so the lambda stores the setter's own answer here. Starting
    // from null in each row keeps an earlier answer from passing for this one.
    AtlasImage* answered = nullptr;
    auto got =
        After([&](AtlasImage* i) { answered = Utils::SetTrainningStatusIcon(i, c.type, c.value); });
    // The image comes back even in the rows where no icon was found, so the answer doesn't tell
    // whether the picture changed.
    EXPECT_EQ(answered, image);
    EXPECT_EQ(got.second, c.name);
  }
  // "GOLD" has an icon, so the null answer comes from the missing image alone.
  EXPECT_EQ(Utils::SetTrainningStatusIcon(nullptr, TrainningStatusType::Auto, "GOLD"), nullptr);
}

// The kind of wealth decides where the icon name comes from: the currency's list, the item's table
// row or the VIP icon. A kind without an icon, here a hero, leaves the picture alone.
TEST_F(AtlasSetters, RewardIconsByKind) {
  auto item = std::make_shared<TableData::TableData_Item>();
  // The two names differ so that the test can tell which of the row's fields was read for which
  // size.
  item->UIIcon = "Potion_Big";
  item->UISmallIcon = "Potion_Small";
  Rewards currency;
  currency.wealth = ZKShare::Define::Wealth::CURRENCY;
  currency.Currency.CurrencyType = Currency::GUILDCOIN;
  Rewards withItem;
  withItem.wealth = ZKShare::Define::Wealth::ITEM;
  withItem.Item.tItem = item;
  // Its item row is left unset, so there is nowhere to read an icon name from, and the setter must
  // cope with that.
  Rewards noRow;
  noRow.wealth = ZKShare::Define::Wealth::ITEM;
  Rewards vip;
  vip.wealth = ZKShare::Define::Wealth::VIPPOINT;
  Rewards hero;
  hero.wealth = ZKShare::Define::Wealth::HERO;
  struct Case {
    const char* what;
    // Refers to the rewards declared above, which have to outlive the table.
    const Rewards& reward;
    bool big;
    std::string name;
  };
  // The size flag matters for currencies and items but not for VIP points, which show the big icon
  // either way. SetVipPointSpritem called directly with false gives the small one.
  const Case cases[] = {
      {"currency small", currency, false, "GuildCoin_Small1"},
      {"currency big", currency, true, "GuildCoin_Big1"},
      {"item small", withItem, false, "Potion_Small"},
      {"item big", withItem, true, "Potion_Big"},
      {"item without row", noRow, true, kSentinel},
      {"vip small", vip, false, "VipPoint_Big1"},
      {"vip big", vip, true, "VipPoint_Big1"},
      {"hero", hero, true, kSentinel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(After([&](AtlasImage* i) { Utils::SetRewardIcon(i, c.reward, c.big); }).second,
              c.name);
  }
}

}  // namespace
}  // namespace uitest
