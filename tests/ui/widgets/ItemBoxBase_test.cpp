// The item slot: the look of every filling routine (frame, background, icon, marks, amount and
// what a click runs), the reset between fills of a reused slot, the amount texts, the reward
// routine's mapping and bad rows, the star rows and the two animations.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "support/RegistryFixture.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/ItemSlotWorld.h"

namespace uitest {
namespace {

using D = DefineSpriteAtlas;
using TableData::TableData_Equipment;
using TableData::TableData_Furniture;
using TableData::TableData_Item;
using TableData::TableData_Profileskin;
using TableData::TableData_Skinbasic;
using TableData::TableData_Unitbase;
using ZKShare::Define::Currency;
using ZKShare::Define::ResetPointType;
using ZKShare::Define::Wealth;

// Expected pictures are written as atlas, slash, sprite; this adds the unit atlas, where the item,
// hero and equipment frames are looked up.
std::string Unit(const std::string& name) { return "UIUNIT/" + name; }

// The rows the cases fill from.
struct Rows {
  // The fills take pointers to these rows, so the object holding them has to outlive the slots'
  // use of them; the fixture keeps it as a member.
  TableData_Item potion, plain, stone, unitStone, timer;
  TableData_Unitbase hero;
  TableData_Equipment sword, signature, relic;
  TableData_Skinbasic skin;
  TableData_Profileskin frame;
  TableData_Furniture sofa;
  Rows() {
    // Quality counts from 1 while the frame lists count from 0, so quality 3 is expected at index
    // 2.
    potion.Index = 1, potion.Type = "Consumable", potion.Quality = 3, potion.UIIcon = "Icon_Potion";
    // The same icon as the potion but quality 0, which has no place in the frame list and leads to
    // the default look.
    plain.Index = 2, plain.Type = "Consumable", plain.Quality = 0, plain.UIIcon = "Icon_Potion";
    stone.Type = "SoulStone", stone.Quality = 5, stone.UIIcon = "Icon_Stone", stone.FactionID = 2,
    stone.SoulStoneGrade = 1;
    // Copied from stone once that is complete, then stripped of faction and grade. Those two
    // fields alone move the icon from the UIICON atlas to UIUNIT and replace the faction mark with
    // the kind mark.
    unitStone = stone, unitStone.FactionID = 0, unitStone.SoulStoneGrade = 0;
    // RewardTime 8 is the number that turns up in the expected timer text,
    // "ui_localize_time_hours[8]".
    timer = potion, timer.Type = "Timer", timer.RewardTime = 8;
    // The id matches the unit row that SetUp puts in the tables, but the face differs: Hero_Face
    // here, Skin_Face there. The picture shown therefore tells whether a routine used the row it
    // was given or looked the unit up.
    hero.ID = 15, hero.INITGrade = 4, hero.FactionID = 1, hero.SkeletonDataName = "Hero_Face";
    sword.EquipSlot = "Weapon", sword.Grade = 5, sword.IconName = "Sword";
    // A copy of the sword that differs in its slot alone, so the different frame and the level
    // shown as the amount come from EquipSlot.
    signature = sword, signature.EquipSlot = "signature";
    relic.EquipSlot = "ARTIFACT", relic.IconName = "Relic";
    // Holds nothing but the unit id, so the face a skin shows has to come from the unit table.
    skin.UnitID = 15;
    frame.ProfileSkinImage = "Frame_Gold", frame.ProfileSkinName = "Frame_Name",
    frame.ProfileSkinDesc = "Frame_Desc";
    // The image name is a part, not the whole sprite: "Sofa" is expected as "Icon_Sofa_Big1".
    // Grade S takes the frame at index 3.
    sofa.FurnitureImage = "Sofa", sofa.Furniture_Grade = "S";
  }
};

class ItemBoxBaseTest : public ItemSlotWorld {
 protected:
  void SetUp() override {
    ItemSlotWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    // Unit 15 is the one the skin row refers to; without it the skin case would have no face to
    // find.
    unit->ID = 15, unit->Enable = true, unit->UnitType = "HERO",
    unit->SkeletonDataName = "Skin_Face";
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // Fixes how much time each world().tick() adds, so the animation tests can count frames exactly.
  // The cast is unchecked and requires the world to run on a ManualTimeSource.
  void SetStep(double seconds) {
    static_cast<engine::ManualTimeSource&>(world().time_source()).set_step(seconds);
  }
  Rows rows;
};

// One line of the table below: a fill to run on a fresh slot, then what the slot must show and
// what a click must do.
struct Look {
  const char* what;
  std::function<void(ItemBoxBase&, Rows&)> fill;
  // The pictures are atlas and sprite names, with "-" expected for the icon where a character is
  // drawn instead. The marks are the names of the visible extras in a fixed order, separated by
  // spaces, with a number of lit stars or a sprite where it applies.
  std::string frame, background, icon, marks, amount;
  int clicks;  // OnClick runs after one click
  // Each opened tooltip as title, slash, description; empty when the click opens none.
  std::string tooltips;
};

TEST_F(ItemBoxBaseTest, EveryRoutineShowsItsLookAndClickListeners) {
  // The expected sprites are taken from the atlas lists by index, so renaming a sprite does not
  // break the cases, while a routine that picks another index does.
  const auto& IF = D::ITEMSLOTFRAME;
  const auto& IB = D::ITEMSLOTBACKGROUND;
  const auto& EF = D::EQUIPSLOTFRAME;
  const auto& EB = D::EQUIPSLOTBACKGROUND;
  const auto& HF = D::HEROSLOTFRAME;
  const auto& HB = D::HEROSLOTBACKGROUND;
  const std::string none = "NONE/";  // the template's picture, never set
  ZKShare::Define::SEquip bonus;
  // Level 3 becomes three lit stars and bonusid 2 the faction mark. The highlight also needs the
  // faction passed to the fill to be 2, which is why the same bonus is tried with 2 and with 0.
  bonus.lv = 3, bonus.bonusid = 2;
  ZKShare::Define::SEquip level12, level45;
  // Two levels for signature items, which show the level as the amount instead of stars: 12 takes
  // equipment frame 6 and 45 takes frame 10.
  level12.lv = 12, level45.lv = 45;
  ZKShare::Define::SArtifact artifact;
  artifact.level = 2;
  // Grades map to a list index one lower: gold at 4 uses index 3, and a hero of grade 0 falls back
  // to INITGrade 4, so also index 3. Hero grades 12 and 13 both take the last frame and differ by
  // their stars, 2 and 3. A random equipment icon keeps its click for the tooltip, so OnClick
  // stays at 0; at grade 12 it gets neither frame nor tooltip.
  const Look looks[] = {
      {"gold at display grade 4, shortened, with its tooltip",
       [](ItemBoxBase& s, Rows&) { s.QuickInitCurrency(Currency::GOLD, 12'345'678); }, Unit(IF[3]),
       Unit(IB[3]), "UIICON/" + D::COIN[1], "deco", "12M", 1, "GOLD / Tooltip_Currency_Gold"},
      {"STAR in full at grade 3",
       [](ItemBoxBase& s, Rows&) { s.QuickInitCurrency(Currency::STAR, 1'234'567); }, Unit(IF[2]),
       Unit(IB[2]), "UIICON/" + D::CASH[1], "deco", "1234567", 1, "STAR / Tooltip_Currency_Star"},
      {"an item at its quality",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitItem(&r.potion, 10'000); }, Unit(IF[2]),
       Unit(IB[2]), "UIICON/Icon_Potion", "deco", "10K", 1, ""},
      {"quality 0: the default frame and the alternative background",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitItem(&r.plain, 9'999); }, "UICOMMON/Square_Frame1",
       "UICOMMON/" + D::DEFAULTSQUAREBACKGROUND[1], "UIICON/Icon_Potion", "deco", "9999", 1, ""},
      {"a soul stone of a faction", [](ItemBoxBase& s, Rows& r) { s.QuickInitItem(&r.stone, 1); },
       Unit(IF[4]), Unit(IB[4]), "UIICON/Icon_Stone", "deco faction " + D::PROPERTYICON[2], "1", 1,
       ""},
      {"a soul stone of no faction and grade 0: unit atlas, kind mark",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitItem(&r.unitStone, 1); }, Unit(IF[4]), Unit(IB[4]),
       "UIUNIT/Icon_Stone", "deco kind", "1", 1, ""},
      {"a timer item names its hours",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitItem(&r.timer, 2); }, Unit(IF[2]), Unit(IB[2]),
       "UIICON/Icon_Potion", "deco timer ui_localize_time_hours[8]", "2", 1, ""},
      {"a hero of grade 0 at its INITGrade 4, epic, no stars",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitHero(&r.hero, 0); }, Unit(HF[3]), Unit(HB[3]), "-",
       "character Hero_Face faction " + D::PROPERTYICON[1] + " hero:0 epic", "", 1, ""},
      {"a hero of grade 13: three stars, the last frame",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitHero(&r.hero, 13); }, Unit(HF.back()),
       Unit(HB.back()), "-", "character Hero_Face faction " + D::PROPERTYICON[1] + " hero:3 epic",
       "", 1, ""},
      {"a hero of grade 12 takes the last frame too",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitHero(&r.hero, 12); }, Unit(HF.back()),
       Unit(HB.back()), "-", "character Hero_Face faction " + D::PROPERTYICON[1] + " hero:2 epic",
       "", 1, ""},
      {"equipment with level stars, its bonus faction matching: highlight, one shows no amount",
       [bonus](ItemBoxBase& s, Rows& r) { s.QuickInitEquipment(&r.sword, bonus, 1, 2); },
       Unit(EF[4]), Unit(EB[4]), "UIEQUIPMENT/Sword",
       "deco faction " + D::PROPERTYICON[2] + " highlight grade:3", "", 1, ""},
      {"equipment of faction 0: no highlight; two show 2",
       [bonus](ItemBoxBase& s, Rows& r) { s.QuickInitEquipment(&r.sword, bonus, 2, 0); },
       Unit(EF[4]), Unit(EB[4]), "UIEQUIPMENT/Sword",
       "deco faction " + D::PROPERTYICON[2] + " grade:3", "2", 1, ""},
      {"a signature item of level 12: equipment frame 6, the level as amount",
       [level12](ItemBoxBase& s, Rows& r) { s.QuickInitEquipment(&r.signature, level12, 1, 0); },
       Unit(EF[6]), Unit(EB[6]), "UIEQUIPMENT/Sword", "deco", "12", 1, ""},
      {"a signature item of level 45: frame 10",
       [level45](ItemBoxBase& s, Rows& r) { s.QuickInitSignature(&r.signature, level45); },
       Unit(EF[10]), Unit(EB[10]), "UIEQUIPMENT/Sword", "deco", "45", 1, ""},
      {"an artifact of level 2",
       [artifact](ItemBoxBase& s, Rows& r) { s.QuickInitArtifact(&r.relic, artifact); },
       "UIUNIT/Character_Frame7+", "UIUNIT/Character_Slot7_2", "UIARTIFACT/Relic", "deco grade:2",
       "", 1, ""},
      {"user experience", [](ItemBoxBase& s, Rows&) { s.QuickInitUserExp(500); }, Unit(IF[2]),
       Unit(IB[2]), "UIICON/" + D::EXP[1], "deco", "500", 1,
       "ui_localize_userexp / Tooltip_Currency_UserExp"},
      {"VIP points", [](ItemBoxBase& s, Rows&) { s.QuickInitVipPoint(20); }, Unit(IF[3]),
       Unit(IB[3]), "UIICON/" + D::VIP[1], "deco", "20", 1,
       "ui_localize_vippoint / Tooltip_Currency_VipPoint"},
      {"royal experience",
       [](ItemBoxBase& s, Rows&) { s.QuickInitResetPoint(ResetPointType::ROYALEXP, 30); },
       Unit(IF[2]), Unit(IB[2]), "UIICON/" + D::ROYALPASSEXP[1], "deco", "30", 1,
       "ui_localize_royalexp / Tooltip_ResetPoint_royalexp"},
      {"battle experience",
       [](ItemBoxBase& s, Rows&) { s.QuickInitResetPoint(ResetPointType::BATTLEEXP, 30); },
       Unit(IF[2]), Unit(IB[2]), "UIICON/" + D::BATTLEPASSEXP[1], "deco", "30", 1,
       "ui_localize_battleexp / Tooltip_ResetPoint_battleexp"},
      {"daily quest points have no tooltip",
       [](ItemBoxBase& s, Rows&) { s.QuickInitResetPoint(ResetPointType::DAILYQUESTPOINT, 30); },
       Unit(IF[2]), Unit(IB[2]), "UIICON/" + D::RESETQUESTPOINT[1], "deco", "30", 1, ""},
      {"a skin shows its unit's face",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitSkin(&r.skin, {}); },
       "UISKINROOM/" + D::HEROSKINFRAME[1], "UISKINROOM/Skin_Slot1", "-", "character Skin_Face", "",
       1, ""},
      {"the wall key", [](ItemBoxBase& s, Rows&) { s.QuickInitDungeonItem(2, 3); }, Unit(IF[2]),
       Unit(IB[2]), "UIICON/" + D::DUNGEON_ITEM_ICON_BIG[1], "deco", "3", 1,
       "tooltip_dungeon_wall_key_title / tooltip_dungeon_wall_key_desc"},
      {"the jail key", [](ItemBoxBase& s, Rows&) { s.QuickInitDungeonItem(1, 1); }, Unit(IF[2]),
       Unit(IB[2]), "UIICON/" + D::DUNGEON_ITEM_ICON_BIG[0], "deco", "1", 1,
       "tooltip_dungeon_tile_jailkey / tooltip_dungeon_tile_jailkey_desc"},
      {"a frame of 3 days names them in its title",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitFrameDecorate(&r.frame, 3); }, Unit(IF[5]),
       Unit(IB[5]), "UIDECORATEPROFILEFRAME/Frame_Gold", "", "", 1,
       "Frame_Name[] (event_common_day[3]) / Frame_Desc"},
      {"a frame of 0 days has the plain name",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitFrameDecorate(&r.frame, 0); }, Unit(IF[5]),
       Unit(IB[5]), "UIDECORATEPROFILEFRAME/Frame_Gold", "", "", 1, "Frame_Name[] / Frame_Desc"},
      {"one furniture of level 2 at grade S",
       [](ItemBoxBase& s, Rows& r) { s.QuickInitFurniture(&r.sofa, 1, 2); }, Unit(IF[3]),
       Unit(IB[3]), "UIICON/Icon_Sofa_Big1", "grade:2", "", 1, ""},
      {"two furniture show 2", [](ItemBoxBase& s, Rows& r) { s.QuickInitFurniture(&r.sofa, 2, 0); },
       Unit(IF[3]), Unit(IB[3]), "UIICON/Icon_Sofa_Big1", "", "2", 1, ""},
      {"random equipment of grade 9: the grade tooltip instead of OnClick",
       [](ItemBoxBase& s, Rows&) { s.QuickInitEquipmentGradeIcon(9); }, Unit(EF[8]), Unit(EB[8]),
       "UIICON/Icon_Equipment1", "deco grade:0", "", 0,
       "ui_localize_Equipment / tooltip_random_equipment_reward[SS]"},
      {"random equipment of grade 12 opens nothing",
       [](ItemBoxBase& s, Rows&) { s.QuickInitEquipmentGradeIcon(12); }, none, none,
       "UIICON/Icon_Equipment1", "deco grade:0", "", 0, ""},
  };
  int n = 0;
  for (const Look& l : looks) {
    SCOPED_TRACE(l.what);
    // The list is static and grows with each opened tooltip, so it is emptied to keep one case's
    // click out of the next.
    ItemBoxCache::OpenedTooltips.clear();
    // A new slot for each case, because a reused one would still carry the last frame and could
    // not show the template picture where a routine sets none.
    auto* slot = MakeSlot(("Slot" + std::to_string(n++)).c_str());
    l.fill(*slot, rows);
    ItemBoxCache& c = *slot->m_ItemRewardCache;
    EXPECT_EQ(Picture(c.m_Frame.get()), l.frame);
    EXPECT_EQ(Picture(c.m_Background.get()), l.background);
    EXPECT_EQ(Picture(c.m_Icon.get()), l.icon);
    EXPECT_EQ(Marks(c), l.marks);
    EXPECT_EQ(c.m_Amount->GetText(), l.amount);
    // The click comes after the look has been checked; the counter and the tooltip list then show
    // which listeners the fill installed.
    Click(*slot);
    EXPECT_EQ(slot->clicks, l.clicks);
    EXPECT_EQ(Tooltips(), l.tooltips);
  }
}

TEST_F(ItemBoxBaseTest, EachFillResetsWhatTheLastOneShowedAndReplacesTheListeners) {
  auto* slot = MakeSlot();
  // The hero fill and the calls after it leave behind as much as possible for the next fill to
  // undo: character, faction, hero stars, epic mark, check icon, glow, a lowered alpha and an
  // additional listener.
  slot->QuickInitHero(&rows.hero, 13);
  slot->SetCheckIcon(true);
  slot->SetActiveGlow(true);
  slot->SetAlpha(0.3f);
  slot->AddButtonEvent([] { ItemBoxCache::OpenedTooltips.push_back({"extra", "", {}, {}}); });
  slot->QuickInitCurrency(Currency::GOLD, 5);
  // Filling twice with the same routine would show two tooltips on one click if listeners were
  // added to the old ones instead of replacing them.
  slot->QuickInitCurrency(Currency::GOLD, 7);
  ItemBoxCache& c = *slot->m_ItemRewardCache;
  // A lone "deco" means that none of the hero's marks, nor the check icon, survived the two
  // currency fills.
  EXPECT_EQ(Marks(c), "deco");
  EXPECT_FALSE(c.m_Glow->object().active_self());
  EXPECT_FLOAT_EQ(c.m_CanvasGroup->alpha, 1.0f);
  EXPECT_EQ(c.m_Amount->GetText(), "7");
  Click(*slot);
  EXPECT_EQ(slot->clicks, 1);  // OnClick once, then the one tooltip of the last fill
  EXPECT_EQ(Tooltips(), "GOLD / Tooltip_Currency_Gold");
  // A caller's own listener after the fill runs after OnClick and the tooltip.
  slot->AddButtonEvent([slot] { EXPECT_EQ(slot->clicks, 2); });
  // This is the second click on the slot, so the new listener must already find the counter at 2
  // when it runs.
  Click(*slot);
  // SetButtonEvent replaces the whole set where AddButtonEvent appends, so the third click no
  // longer reaches OnClick and the count stays at 2.
  slot->SetButtonEvent([] {});
  Click(*slot);
  EXPECT_EQ(slot->clicks, 2);
}

// Shortening cuts digits off and does not round: 1'234'567 becomes "1234K" and 12'345'678 becomes
// "12M", while 9'999 is still written in full.
TEST_F(ItemBoxBaseTest, AmountTextsShortenFromTenThousandAndShowZeroOnlyWhenAsked) {
  struct Case {
    int64_t amount;
    // zeroShown goes into the cache's flag, and measure is the argument that allows shortening:
    // with it false, 12'345'678 stays in full.
    bool zeroShown, measure;
    const char* text;
  };
  const Case cases[] = {
      {0, false, true, ""},
      {0, true, true, "0"},
      {9'999, false, true, "9999"},
      {10'000, false, true, "10K"},
      {1'234'567, false, true, "1234K"},
      {12'345'678, false, true, "12M"},
      {12'345'678, false, false, "12345678"},
  };
  auto* slot = MakeSlot();
  ItemBoxCache& c = *slot->m_ItemRewardCache;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.amount);
    // Set before the amount is written, since the flag decides whether a zero gives "0" or an
    // empty text.
    c.m_ShowTextAmountZero = k.zeroShown;
    slot->SetAmount(k.amount, engine::ui::TextAnchor::MiddleCenter, 30, k.measure);
    EXPECT_EQ(c.m_Amount->GetText(), k.text);
    EXPECT_EQ(c.m_Amount->localizeTarget->font_size(), 30);
    EXPECT_EQ(c.m_Amount->localizeTarget->alignment, engine::ui::TextAnchor::MiddleCenter);
  }
  // The loop left the text centred at size 30, so the lower right anchor and size 24 checked below
  // must come from the fill itself.
  c.m_ShowTextAmountZero = true;
  slot->QuickInitUserExp(0);  // the reset writes 0 at lower right, size 24
  EXPECT_EQ(c.m_Amount->GetText(), "0");
  EXPECT_EQ(c.m_Amount->localizeTarget->font_size(), 24);
  EXPECT_EQ(c.m_Amount->localizeTarget->alignment, engine::ui::TextAnchor::LowerRight);
}

TEST_F(ItemBoxBaseTest, RewardsMapToTheirRoutinesAndBadRowsShowTheDefaultLook) {
  // Copies a row into a shared pointer to const, the form the reward fields take, so a reward
  // keeps its own row apart from the fixture's.
  auto share = [](auto row) { return std::make_shared<const decltype(row)>(row); };
  struct Case {
    const char* what;
    Rewards reward;
    std::string frame, marks, amount;
  };
  Rewards hero;
  // The amount of 2 is there to be ignored: a hero reward is expected to show no number. No grade
  // is set, and the frame is that of INITGrade 4.
  hero.wealth = Wealth::HERO, hero.Hero.tUnit = share(rows.hero), hero.Hero.Amount = 2;
  Rewards equip;
  // No bonus data is given, so the sword appears without faction mark or stars, and an amount of
  // one is not written.
  equip.wealth = Wealth::EQUIP, equip.Equip.tEquipment = share(rows.sword), equip.Equip.Amount = 1;
  Rewards sofa;
  sofa.wealth = Wealth::FURNITURE, sofa.Furniture.tFurniture = share(rows.sofa),
  sofa.Furniture.Amount = 2;
  Rewards lostItem;
  // The reward names its kind but has no row, as do the three that follow. A lost item still shows
  // its amount, here 4, while the lost equipment below shows none for its 3.
  lostItem.wealth = Wealth::ITEM, lostItem.Item.Amount = 4;
  Rewards lostHero;
  // Grade 99 lies far past the frame list, so the last frame is expected instead of a read beyond
  // the end.
  lostHero.wealth = Wealth::HERO, lostHero.Hero.grade = 99;
  Rewards lostEquip;
  lostEquip.wealth = Wealth::EQUIP, lostEquip.Equip.Amount = 3;
  Rewards lostFrame;
  lostFrame.wealth = Wealth::FRAME;
  const Case cases[] = {
      {"a hero reward at its INITGrade, no amount", hero, Unit(D::HEROSLOTFRAME[3]),
       "character Hero_Face faction " + D::PROPERTYICON[1] + " hero:0 epic", ""},
      {"one equipment: no amount, no bonus", equip, Unit(D::EQUIPSLOTFRAME[4]), "deco", ""},
      {"two furniture", sofa, Unit(D::ITEMSLOTFRAME[3]), "", "2"},
      {"an item row missing", lostItem, "UICOMMON/Square_Frame1", "", "4"},
      {"a hero row missing, grade past the list", lostHero, Unit(D::HEROSLOTFRAME.back()), "", ""},
      {"an equipment row missing", lostEquip, "UICOMMON/Square_Frame1", "", ""},
      {"a frame row missing", lostFrame, Unit(D::ITEMSLOTFRAME[5]), "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto* slot = MakeSlot();
    slot->QuickInitReward(k.reward);
    ItemBoxCache& c = *slot->m_ItemRewardCache;
    EXPECT_EQ(Picture(c.m_Frame.get()), k.frame);
    EXPECT_EQ(Marks(c), k.marks);
    EXPECT_EQ(c.m_Amount->GetText(), k.amount);
  }
  // A wealth outside the kinds leaves the slot as it was.
  auto* slot = MakeSlot();
  // The 12 works as a marker: if the unknown kind reset the slot before choosing a routine, this
  // text would be gone.
  slot->QuickInitCurrency(Currency::GOLD, 12);
  Rewards odd;
  odd.wealth = static_cast<Wealth>(42);
  slot->QuickInitReward(odd);
  EXPECT_EQ(slot->m_ItemRewardCache->m_Amount->GetText(), "12");
}

TEST_F(ItemBoxBaseTest, StarRowsLightTheirFirstStarsAndTheWholeRowBeyondItsLength) {
  auto* slot = MakeSlot();
  ItemBoxCache& c = *slot->m_ItemRewardCache;
  // Clearing first leaves the two star rows as the sole marks, so the whole string can be
  // compared.
  slot->SetActiveClear();
  slot->SetActiveGrade(true);
  slot->SetActiveHeroGrade(true);
  for (int32_t n : {0, 2, ItemSlotTemplate::kGradeStars, 9}) {
    SCOPED_TRACE(n);
    slot->SetGradeAmount(n);
    slot->SetHeroGradeAmount(n);
    // The lit count stops at the length of the row, so asking for 9 is expected to light
    // kGradeStars stars and not run past the array.
    const std::string lit = std::to_string(std::min(n, ItemSlotTemplate::kGradeStars));
    EXPECT_EQ(Marks(c), "grade:" + lit + " hero:" + lit);
  }
}

TEST_F(ItemBoxBaseTest, StarPopWaitsItsDelayThenScalesTheStarsFromTwoBackToTheirOwn) {
  auto* slot = MakeSlot();
  ItemBoxCache& c = *slot->m_ItemRewardCache;
  slot->SetActiveClear();
  slot->SetActiveGrade(true);
  // Five stars are lit beforehand so that the "grade:0" seen next proves the animation hides them
  // when it starts.
  slot->SetGradeAmount(5);
  // With 0.1 s a frame, the 0.15 s delay ends between the first and the second tick, which
  // separates the waiting state from the running one.
  SetStep(0.1);
  slot->PlayingGradeStarAnimation(2, 0.15f);
  EXPECT_EQ(Marks(c), "grade:0");
  world().tick();  // 0.1 s: still waiting
  EXPECT_EQ(Marks(c), "grade:0");
  world().tick();  // 0.2 s: the stars show, and in the same frame t = 0.2
  EXPECT_EQ(Marks(c), "grade:2");
  const float first = c.m_arrGradeStar[0]->object().transform().local_scale().x;
  // The scale runs in a straight line from 2 to 1, so at t = 0.2 it is 2 - 0.2 = 1.8.
  EXPECT_NEAR(first, 2.0f + (1.0f - 2.0f) * 0.2f, 1e-5f);
  for (int i = 0; i < 5; ++i) world().tick();
  // After five more ticks the scale must be back at its own value. One star is checked on x and
  // the other on y, which covers both stars and both axes.
  EXPECT_FLOAT_EQ(c.m_arrGradeStar[0]->object().transform().local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(c.m_arrGradeStar[1]->object().transform().local_scale().y, 1.0f);
}

TEST_F(ItemBoxBaseTest, ZoomScalesUpAndBackWhileTheAlphaRisesAndAReplayKillsTheLastOne) {
  auto* slot = MakeSlot();
  ItemBoxCache& c = *slot->m_ItemRewardCache;
  SetStep(0.25);
  slot->PlayingZoomAnimation(1.0f, 1.5f);
  slot->PlayingZoomAnimation(1.0f, 1.5f);  // the first sequence is killed
  // The list holds the two entries of a single run; entries left from the first call would make it
  // longer.
  EXPECT_EQ(slot->m_Sequence.size(), 2u);
  EXPECT_FLOAT_EQ(c.m_CanvasGroup->alpha, 0.0f);
  // The highest scale is collected over the frames because the turning point need not fall on a
  // tick. It must exceed 1 and stay within the requested 1.5.
  float peak = 1.0f;
  // Six ticks of 0.25 s make 1.5 s, enough for the scale to return to 1 and for the finished
  // sequence to remove itself from the list.
  for (int i = 0; i < 6; ++i) {
    world().tick();
    peak = std::max(peak, c.object().transform().local_scale().x);
  }
  EXPECT_GT(peak, 1.0f);
  EXPECT_LE(peak, 1.5f + 1e-5f);
  EXPECT_FLOAT_EQ(c.object().transform().local_scale().x, 1.0f);
  EXPECT_TRUE(slot->m_Sequence.empty());
  EXPECT_GE(c.m_CanvasGroup->alpha, 0.75f);
}

}  // namespace
}  // namespace uitest
