// The name plate's star row (lit places, their tiers, the newest star's entry and its return to
// idle), name card and star-row visibility; the status window's floored, shortened numbers and
// their level-sync colours; the full stat popup its stat button opens, with every stat rounded
// (not floored) and written by its kind.

#include "screens/heroes/ui/HeroInfoWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/heroes/ui/HeroRecordFixtures.h"
#include "screens/heroes/ui/StatusInfomationSubWindow.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

using ZKShare::Define::SHero;

// The hero id is always 1; the tests vary only the unit row, the grade, the level and the level
// sync.
Shared<SHero> GradedHero(int32_t tableid, int32_t grade, int32_t level = 1, int32_t levelsync = 0) {
  return herotest::MakeHero(1, tableid, grade, level, 0, levelsync);
}

// Builds the name plate and the status window by hand under the front canvas, with stand-alone
// labels, stars and tooltips. The tests pass heroes made by GradedHero to the windows and read the
// components back directly, so no popup is needed until the last test opens the stat list.
class HeroInfoTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // 100 an ordinary hero, 200 an elite one (INITGrade 4).
    for (auto [id, init] : std::vector<std::pair<int32_t, int32_t>>{{100, 2}, {200, 4}}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = id;
      unit->Enable = true;
      unit->UnitType = "HERO";
      unit->INITGrade = init;
      unit->Name = "name_" + std::to_string(id);
      // The fractions make flooring and rounding give different results. The status window shows
      // 12, 7 and 15K, while the stat popup shows 13, 8 and 16000.
      unit->ATK = 12.9f;
      unit->DEF = 7.99f;
      unit->HP = 15999.7f;
      // Unit 200 goes without faction, equipment type and class, which gives the tooltip test its
      // fallback case.
      if (id == 100) {
        unit->FactionID = 3;
        unit->EquipmentType = "STR";
        unit->Class = "MAGE";
      }
      // Grade 2 multiplies the unit's own values by 1.
      auto grade = registrytest::AddRow(group->UnitGradeTable);
      // The stat tests pass grade 2 so that this row applies and the expected numbers come
      // straight from the unit row.
      grade->ID = id;
      grade->Grade = 2;
      grade->HP = grade->ATK = grade->DEF = 1.0f;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    engine::SceneObject* canvas = &GuiManager::Instance()->FrontCanvas()->object();
    engine::SceneObject* nameObj = engine::create_object("Name", canvas);
    name = nameObj->add_component<HeroNameWindow>();
    name->m_UnitName = PopupTemplates::Label(*nameObj, "Unit", {0, 0}, {300, 40});
    engine::SceneObject* stars = PopupTemplates::Child(*nameObj, "Stars", {0, 50}, {300, 40});
    name->m_gradeStarParent = stars;
    // Five places hold one tier of stars. Further stars start again at the first place with the
    // next tier.
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject* o = PopupTemplates::Child(*stars, "Star", {40.0f * i, 0}, {40, 40});
      name->m_gradeStar.push_back(o->add_component<engine::anim::UiSkeleton>());
    }
    // The conditional selects the member itself, so one loop assigns both card images.
    for (const char* card : {"Normal", "Elite"}) {
      engine::SceneObject* o = PopupTemplates::Child(*nameObj, card, {0, -50}, {300, 40});
      o->add_component<engine::ui::Image>();
      (std::string(card) == "Normal" ? name->m_gradeNameCardNormalImage
                                     : name->m_gradeNameCardEliteImage) =
          o->add_component<AtlasImage>();
    }
    engine::SceneObject* statusObj = engine::create_object("Status", canvas);
    status = statusObj->add_component<HeroStatusWindow>();
    status->m_LevelText = PopupTemplates::Label(*statusObj, "Level", {0, 0}, {200, 40});
    status->m_AttackText = PopupTemplates::Label(*statusObj, "Attack", {0, 40}, {200, 40});
    status->m_DefenseText = PopupTemplates::Label(*statusObj, "Defense", {0, 80}, {200, 40});
    status->m_HealthText = PopupTemplates::Label(*statusObj, "Health", {0, 120}, {200, 40});
    // InitalizeStatus writes to all three tooltips, so they are attached even for tests that look
    // only at the numbers.
    status->m_TooltipFactionData = statusObj->add_component<TooltipData_Faction>();
    status->m_TooltipEquipData = statusObj->add_component<TooltipData_IconDesc>();
    status->m_TooltipClassData = statusObj->add_component<TooltipData_IconDesc>();
  }

  // Each place as skin:animation, "-" for an unlit place.
  std::vector<std::string> Stars() {
    // A lit place reads as "2:idle_star", meaning skin 2 in its idle animation; the entry of a new
    // star reads as "2:in".
    std::vector<std::string> out;
    for (auto& star : name->m_gradeStar) {
      out.push_back(star->starting_animation == HeroNameWindow::kStarNone
                        ? std::string("-")
                        : star->initial_skin + ":" + star->starting_animation);
    }
    return out;
  }

  HeroNameWindow* name = nullptr;
  HeroStatusWindow* status = nullptr;
};

TEST_F(HeroInfoTest, StarPlacesAreLitByGradeWithTheirTiers) {
  using V = std::vector<std::string>;
  struct Case {
    int32_t grade;
    bool row;
    V stars;
  };
  // Stars begin at grade 11. Grade 16 has six: five of tier 1, then the sixth raises the first
  // place to tier 2. Grade 23 has thirteen: two full rounds bring the five places to tier 2, and
  // the remaining three lift the first three places to tier 3.
  const Case cases[] = {
      {10, false, {"-", "-", "-", "-", "-"}},
      {11, true, {"1:idle_star", "-", "-", "-", "-"}},
      {15, true, {"1:idle_star", "1:idle_star", "1:idle_star", "1:idle_star", "1:idle_star"}},
      {16, true, {"2:idle_star", "1:idle_star", "1:idle_star", "1:idle_star", "1:idle_star"}},
      {23, true, {"3:idle_star", "3:idle_star", "3:idle_star", "2:idle_star", "2:idle_star"}},
      {25, true, {"3:idle_star", "3:idle_star", "3:idle_star", "3:idle_star", "3:idle_star"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.grade);
    // The same window is refilled for each grade, so places lit for the previous hero have to be
    // set again.
    name->InitHeroName(GradedHero(100, k.grade));
    EXPECT_EQ(name->m_gradeStarParent->active_self(), k.row);
    EXPECT_EQ(Stars(), k.stars);
  }
}

TEST_F(HeroInfoTest, TheNewestStarEntersOnceThenEveryPlaceIdles) {
  // Grade 17: seven stars, the newest at place (17 - 11) mod 5 = 1.
  name->InitHeroName_StarAnimation(GradedHero(100, 17));
  EXPECT_EQ(Stars(), (std::vector<std::string>{"2:idle_star", "2:in", "1:idle_star", "1:idle_star",
                                               "1:idle_star"}));
  // The entry must not loop, since it has to come to an end for the place to return to idle.
  EXPECT_FALSE(name->m_gradeStar[1]->starting_loop);
  // Raised by hand in place of playing the animation to its end.
  name->m_gradeStar[1]->on_complete.raise();
  EXPECT_EQ(Stars(), (std::vector<std::string>{"2:idle_star", "2:idle_star", "1:idle_star",
                                               "1:idle_star", "1:idle_star"}));
  EXPECT_TRUE(name->m_gradeStar[1]->starting_loop);
  // The entry's end refreshes once only.
  name->m_gradeStar[1]->starting_animation = "changed";
  // The animation name was overwritten with a marker just before. A handler still attached would
  // put "idle_star" back, so the marker's survival shows that it was removed after its first call.
  name->m_gradeStar[1]->on_complete.raise();
  EXPECT_EQ(name->m_gradeStar[1]->starting_animation, "changed");
}

TEST_F(HeroInfoTest, TheNameCardFollowsTheStartingGrade) {
  for (auto [unit, elite] : std::vector<std::pair<int32_t, bool>>{{100, false}, {200, true}}) {
    // Both heroes have grade 5, so the card can differ only through INITGrade, which is 2 for unit
    // 100 and 4 for unit 200.
    name->InitHeroName(GradedHero(unit, 5));
    EXPECT_EQ(name->m_gradeNameCardEliteImage->object().active_self(), elite);
    EXPECT_EQ(name->m_gradeNameCardNormalImage->object().active_self(), !elite);
    EXPECT_EQ(name->m_UnitName->Key(), "name_" + std::to_string(unit));
  }
}

TEST_F(HeroInfoTest, StatsAreFlooredThenShortenedAndColouredByLevelSync) {
  struct Case {
    int32_t levelsync;
    engine::Color colour;
  };
  // Level sync 0 gives white, 1 green and 2 yellow. The yellow's parts are 235/255 = 0.92156863
  // and 4/255 = 0.015686275.
  for (const Case& k :
       {Case{0, {1, 1, 1, 1}}, Case{1, {0, 1, 0, 1}}, Case{2, {1, 0.92156863f, 0.015686275f, 1}}}) {
    SCOPED_TRACE(k.levelsync);
    status->InitalizeStatus(GradedHero(100, 2, 1, k.levelsync), nullptr);
    EXPECT_EQ(status->m_LevelText->GetText(), "1");
    EXPECT_EQ(status->m_AttackText->GetText(), "12");
    EXPECT_EQ(status->m_DefenseText->GetText(), "7");
    // Health 15999.7 is floored to 15999 and then shortened by cutting, which gives 15K. Rounding
    // at either step would give 16K.
    EXPECT_EQ(status->m_HealthText->GetText(), "15K");
    for (LocalizeString* label :
         {status->m_LevelText.get(), status->m_AttackText.get(), status->m_HealthText.get()}) {
      EXPECT_EQ(label->localizeTarget->color(), k.colour);
    }
  }
}

// The faction tooltip takes the row's faction, the equipment tooltip names the equipment type as
// a hero state, the class tooltip the class; a row without them gives faction 0, INT and NONE.
TEST_F(HeroInfoTest, TheIconTooltipsFollowTheHeroShown) {
  // The hook writes the type number into the text, so the test can read which type was asked for:
  // STR arrives as 2, and a row without a type as 0.
  TooltipNames::HeroStateName = [](int32_t type) { return "state_" + std::to_string(type); };
  struct Case {
    int32_t tableid;
    int32_t faction;
    const char* equip;
    const char* classKey;
  } cases[] = {{100, 3, "state_2", "ui_localize_unitclass_mage"},
               {200, 0, "state_0", "ui_localize_unitclass_none"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tableid);
    status->InitalizeStatus(GradedHero(c.tableid, 2, 1, 0), nullptr);
    EXPECT_EQ(status->m_TooltipFactionData->factionID, c.faction);
    EXPECT_EQ(status->m_TooltipEquipData->desc, c.equip);
    EXPECT_EQ(status->m_TooltipClassData->desc, c.classKey);
  }
  // The hook is static, so it is taken out again before other tests run.
  TooltipNames::HeroStateName = nullptr;
}

// Needs no window or table, because FormatValue works from the kind and the value alone. It also
// reports whether the kind has a written form. The percent bonuses count as written although only
// their unit appears.
TEST(StatusEntityText, EachKindIsWrittenInItsFormWithItsUnit) {
  using StatType = StatusEntity::StatType;
  struct Case {
    StatType type;
    float value;
    const char* text;
    bool written;
  } cases[] = {
      {StatType::HP, 12.5f, "12", true},        // halves go to the even neighbour
      {StatType::HP, 13.5f, "14", true},        //
      {StatType::ATK, 12.9f, "13", true},       // rounded, not floored
      {StatType::MR, 7.4f, "7", true},          //
      {StatType::PCRI, 12.34f, "12.3%", true},  // one decimal, with the unit
      {StatType::HAST, 3.0f, "3.0", true},      //
      {StatType::RGHP, 2.3f, "2.3HP/s", true},  //
      {StatType::ATK_P, 0.5f, "%", true},       // the percent bonuses: the unit only
      {StatType::CCR, 3.0f, "", false},         // kinds above MR_P write nothing
      {StatType::NONE, 1.0f, "", false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so a call that never sets the flag fails the
    // check.
    bool written = !c.written;
    EXPECT_EQ(StatusEntity::FormatValue(c.type, c.value, &written), c.text)
        << engine::enum_name(c.type) << " " << c.value;
    EXPECT_EQ(written, c.written) << engine::enum_name(c.type);
  }
}

TEST_F(HeroInfoTest, AStatRowShowsARiseInGreenAndHidesAZeroBaseOnlyWhenAsked) {
  engine::SceneObject* o =
      engine::create_object("Row", &GuiManager::Instance()->FrontCanvas()->object());
  auto* row = o->add_component<StatusEntity>();
  row->m_ValueText = PopupTemplates::Label(*o, "Value", {0, 0}, {300, 40});
  // The kind is set before the numbers, because it decides how they are written.
  row->SetStatType(StatusEntity::StatType::HP);
  // Base 10 with a rise of 5: the base is written plainly and the rise follows in green with the
  // plus text. The first argument asks for a zero base to be hidden, which has no effect here.
  row->InitializeStat(true, 10, 5, " : ", "+", false);
  EXPECT_EQ(row->m_ValueText->GetText(), "10<color=#85C705>+5</color>");
  EXPECT_TRUE(o->active_self());
  // The text is still written as "0" although the row itself is hidden.
  row->InitializeStat(true, 0, 0, " : ", "+", false);
  EXPECT_EQ(row->m_ValueText->GetText(), "0");
  EXPECT_FALSE(o->active_self());
  // The same zero without the request makes the row visible again, so a reused row does not stay
  // hidden.
  row->InitializeStat(false, 0, 0, " : ", "+", false);
  EXPECT_TRUE(o->active_self());
  // A kind written as nothing leaves the text as it was.
  row->SetStatType(StatusEntity::StatType::CCR);
  // The value 4 never reaches the label, which still holds the "0" of the call before.
  row->InitializeStat(false, 4, 0, "", "+", false);
  EXPECT_EQ(row->m_ValueText->GetText(), "0");
}

TEST_F(HeroInfoTest, TheStatButtonOpensEveryStatOfTheHeroShownAndBackClosesIt) {
  HeroStatusInfomationPopup::Register();
  engine::SceneObject* button =
      PopupTemplates::Child(status->object(), "Stats", {0, -200}, {200, 80});
  button->add_component<engine::ui::Image>();
  button->add_component<engine::ui::Button>()->on_click.add(status,
                                                            &HeroStatusWindow::OnClickStatusViewer);
  // The hero is set before the click, because the popup opened by the button lists the hero this
  // window shows.
  status->InitalizeStatus(GradedHero(100, 2), nullptr);
  // The sounds are prepared before the click, so that the opening clip is already recorded.
  testsupport::PrepareUiSounds();
  ASSERT_TRUE(engine::ui::driver::click(button));
  auto* popup = gui->Find<HeroStatusInfomationPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Popup_Open"});
  const std::string rows = "Front/HeroStatusInfomationPopup/Frame/Stats/";
  struct Row {
    const char* kind;
    const char* value;
  };
  // The same unit values as in the status window, but rounded and in full: 12.9 becomes 13, 7.99
  // becomes 8 and 15999.7 becomes 16000 rather than 15K. The unit has no MP, and its row is shown
  // with 0.
  for (const Row& r : {Row{"ATK", "13"}, Row{"DEF", "8"}, Row{"HP", "16000"}, Row{"MP", "0"}}) {
    SCOPED_TRACE(r.kind);
    EXPECT_TRUE(engine::ui::driver::visible(rows + r.kind));  // zero stats shown too
    EXPECT_EQ(engine::ui::driver::text_of(rows + r.kind + "/Value"), r.value);
  }
  // The back key closes the popup and plays its own clip; only the last clip heard is compared.
  ASSERT_TRUE(gui->OnEscape());
  EXPECT_FALSE(gui->IsShowExistGUI<HeroStatusInfomationPopup>());
  EXPECT_EQ(testsupport::HeardClips().back(), "Effect_Back");

  // The list alone, zero stats hidden.
  popup->m_StatusWindow->InitializeStatus(GradedHero(100, 2), nullptr, true, false);
  for (const auto& row : popup->m_StatusWindow->m_liStatusEntity) {
    // Holds the row's visibility as 1 or 0, not its stat. The check below then requires a row to
    // be shown exactly when its stat is above zero, so it catches a hidden stat as well as a zero
    // left visible.
    const float base = row->object().active_self() ? 1.0f : 0.0f;
    EXPECT_EQ(base > 0, StatusInfomationSubWindow::GetStat(popup->m_StatusWindow->m_DefaultStatInfo,
                                                           row->GetStatType()) > 0)
        << engine::enum_name(row->GetStatType());
  }
}

}  // namespace
}  // namespace uitest
