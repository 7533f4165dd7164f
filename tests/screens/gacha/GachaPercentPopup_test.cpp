// The rate popup through the UI driver: the drop pattern's sections (slime rows sharing their
// total, titles with one decimal, hidden sections past the grades, a grade without its percent),
// the heroes' chances with four decimals and the wish raise, the element summon's filter, the
// content sized one frame later, and closing with the back sound.

#include "screens/gacha/GachaPercentPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/gacha/GachaManager.h"
#include "content/gacha/GachaRows.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "support/AudioClips.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Texts = std::vector<std::string>;

class GachaPercentPopupTest : public testsupport::SingletonWorld {
 protected:
  // Patterns: 1 "0,2,3" / "80,15,5"; 2 "4" / "5"; 3 "\"2,3\",4" / "10"; grade-4 heroes 401..410
  // of elements 1 and 2 in turn at 0.5%, grade-2 heroes 201 and 202 at 7.5%.
  void SetUp() override {
    SingletonWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    struct Pattern {
      int32_t index;
      const char* grades;
      const char* percents;
    };
    for (const Pattern& p :
         {Pattern{1, "0,2,3", "80,15,5"}, Pattern{2, "4", "5"}, Pattern{3, "\"2,3\",4", "10"}}) {
      auto row = registrytest::AddRow(group->GachaDropPatternTable);
      row->index = p.index;
      row->DropGrade = p.grades;
      row->DropPercent = p.percents;
    }
    auto add = [&group](int32_t id, int32_t grade, int32_t faction, float chance) {
      gachatest::AddRateHero(*group, id, grade, faction)->UnitDropPercent1 = chance;
    };
    for (int32_t i = 0; i < 10; ++i) add(401 + i, 4, 1 + i % 2, 0.5f);
    add(201, 2, 1, 7.5f);
    add(202, 2, 2, 7.5f);
    ASSERT_TRUE(TableManager::Init(group).ok());
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    GachaPercentPopup::Register();
    DataStorage::DATA_GACHA::ClearCurrentProperty();
  }
  void TearDown() override {
    GuiManager::ClearAll();
    SingletonWorld::TearDown();
  }
  GachaPercentPopup* Open(int32_t pattern, const char* faction = "Random") {
    TableData::TableData_Gacha row;
    row.DropPattern = pattern;
    row.FactionType = faction;
    row.UnitDropPercent = "UnitDropPercent1";
    auto* popup =
        GuiManager::Instance()->Show<GachaPercentPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitializePopup(row);
    world().tick();
    world().tick();
    return popup;
  }
  // The chances the section's rows show, in row order.
  static Texts Rows(const GachaPercentDesc& desc) {
    Texts out;
    for (int32_t i = 0; i < desc.RowCount(); ++i) {
      GachaPercentCharacter* row = desc.m_scrollContent->GetInstance(i);
      out.push_back(row ? row->m_percent->GetText() : "(not shown)");
    }
    return out;
  }
  static Texts Heard() {
    Texts out = testsupport::HeardClips();
    engine::AudioLog::clear();
    return out;
  }
  static std::vector<bool> Shown(const GachaPercentPopup& popup) {
    std::vector<bool> out;
    for (const auto& desc : popup.m_liPercentDesc) out.push_back(desc->object().active_self());
    return out;
  }
};

TEST_F(GachaPercentPopupTest, SlimeRowsShareTheirTotalAndEachGradeListsItsHeroes) {
  GachaPercentPopup* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Shown(*popup), (std::vector<bool>{true, true, true, false, false, false}));
  const GachaPercentDesc& slime = *popup->m_liPercentDesc[0];
  EXPECT_EQ(slime.m_grade, 0);
  EXPECT_TRUE(drv::visible(slime.m_GradeName.get() ? &slime.m_GradeName->object() : nullptr));
  EXPECT_EQ(slime.m_GradeName->key, "ui_localize_gacha_slime");
  EXPECT_EQ(slime.m_Percent->GetText(), "80.0%");
  EXPECT_EQ(Rows(slime), Texts(6, "13.3333%"));
  EXPECT_EQ(slime.m_scrollContent->GetInstance(5)->m_icon->GetImageName(), "slime_06");
  const GachaPercentDesc& rare = *popup->m_liPercentDesc[1];
  EXPECT_EQ(rare.m_Percent->GetText(), "15.0%");
  EXPECT_EQ(Rows(rare), (Texts{"7.5000%", "7.5000%"}));
  // Grade 3 has no heroes here: an empty list.
  EXPECT_EQ(popup->m_liPercentDesc[2]->RowCount(), 0);
  EXPECT_EQ(popup->m_liPercentDesc[2]->m_Percent->GetText(), "5.0%");
  // One frame later the content holds every section, and the view is at the top.
  float sum = 0;
  for (const auto& desc : popup->m_liPercentDesc)
    sum += engine::ui::rect_of(desc->object()).size_delta.y;
  EXPECT_EQ(popup->m_scrollRect->content->size_delta.y, sum + 10.0f);
  Heard();
  ASSERT_TRUE(drv::click("Front/GachaPercentPopup/Close"));
  EXPECT_FALSE(drv::visible("Front/GachaPercentPopup"));
  EXPECT_EQ(Heard(), (Texts{"Effect_Back"}));
}

TEST_F(GachaPercentPopupTest, AFullWishListRaisesWishedHeroesAndTheElementSummonFilters) {
  struct Case {
    const char* what;
    Texts wishes;
    const char* faction;
    size_t rows;
    const char* first;
    const char* second;
  };
  const Texts full{"401;403;1;2;3", "4;5;6;7;8", "9;10;11;12;13", "14;15;16;17;18"};
  Texts oneEmpty = full;
  oneEmpty[3] = "14;15;;17;18";
  const Case cases[] = {
      {"two wished of ten", full, "Random", 10, "0.8333%", "0.4167%"},
      {"one empty slot: table chances", oneEmpty, "Random", 10, "0.5000%", "0.5000%"},
      // The element offered is Fire (no pool open: element 1): five heroes at their table chance,
      // two of them wished (a scale of 5 / 7).
      {"the element summon", full, "Rotation", 5, "0.7143%", "0.7143%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GachaManager::Instance()->SetWishList(c.wishes);
    GachaPercentPopup* popup = Open(2, c.faction);
    const GachaPercentDesc& epic = *popup->m_liPercentDesc[0];
    const Texts rows = Rows(epic);
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows[0], c.first);
    EXPECT_EQ(rows[1], c.second);
    EXPECT_EQ(epic.m_Percent->GetText(), "5.0%");
  }
}

TEST_F(GachaPercentPopupTest, AGradeWithACommaInQuotesIsOneSlimeSectionAndAMissingPercentReads0) {
  GachaPercentPopup* popup = Open(3);
  EXPECT_EQ(Shown(*popup), (std::vector<bool>{true, true, false, false, false, false}));
  EXPECT_EQ(popup->m_liPercentDesc[0]->m_grade, 0);
  EXPECT_EQ(popup->m_liPercentDesc[0]->m_Percent->GetText(), "10.0%");
  EXPECT_EQ(popup->m_liPercentDesc[1]->m_grade, 4);
  EXPECT_EQ(popup->m_liPercentDesc[1]->m_Percent->GetText(), "0.0%");
  // The heroes keep their table chances; only the total reads 0.
  EXPECT_EQ(Rows(*popup->m_liPercentDesc[1]), Texts(10, "0.5000%"));
}

}  // namespace
