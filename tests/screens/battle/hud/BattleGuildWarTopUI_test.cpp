// The guild-war top bar: the image between the guilds and each side's emblem, level and name.

#include "screens/battle/hud/BattleGuildWarTopUI.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/UiWorld.h"

namespace {

using VSImage = BattleGuildWarTopUI::VSImageType;

// Builds a new bar on its own canvas for each test, then drives it through its public calls and
// reads the result from its objects. The image test goes through Images, which sees only active
// flags; the side test reads the slots' stored indices and label texts directly.
class GuildWarTopBarTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    bar = BattleGuildWarTopUI::Build(*world().create_object("Canvas"), "TopBar", {0, 0});
  }
  // The images shown, "V", "A", "D" in that order.
  std::string Images() const {
    // Joining all three flags lets one comparison also catch extra or missing images: two at once
    // would read "VA", none "".
    return std::string(bar->m_goVSImage->active_self() ? "V" : "") +
           (bar->m_goAttackImage->active_self() ? "A" : "") +
           (bar->m_goDefenseImage->active_self() ? "D" : "");
  }

  BattleGuildWarTopUI* bar = nullptr;
};

TEST_F(GuildWarTopBarTest, OneImageShowsAndAValueOutsideTheThreeChangesNothing) {
  EXPECT_EQ(Images(), "V");
  // The steps share one bar, so order matters: 3 must leave the "A" set by ATTACK, and -1 the "D"
  // set by DEFENSE.
  const struct {
    VSImage type;
    const char* shown;
  } steps[] = {{VSImage::ATTACK, "A"},  {static_cast<VSImage>(3), "A"},
               {VSImage::DEFENSE, "D"}, {static_cast<VSImage>(-1), "D"},
               {VSImage::DEFENSE, "D"}, {VSImage::VS, "V"}};
  for (const auto& s : steps) {
    bar->SetVSImage(s.type);
    EXPECT_EQ(Images(), s.shown) << static_cast<int>(s.type);
  }
}

TEST_F(GuildWarTopBarTest, EachSideGetsItsOwnEmblemLevelAndName) {
  const struct {
    int32_t emblem, frame, level;
    const char* name;
    bool ally;
  } sides[] = {{3, 2, 7, "Northwind", true}, {999, 0, 1, "", false}};
  // Both sides are filled before either is read, so an enemy call that overwrote the ally's emblem
  // would show 999 instead of 3.
  for (const auto& s : sides) bar->InitGuildEmblem(s.emblem, s.frame, s.level, s.name, s.ally);
  for (const auto& s : sides) {
    GuildEmblemSlot* emblem =
        (s.ally ? bar->m_GuildEmblemSlot_Ally : bar->m_GuildEmblemSlot_Enemy).get();
    GuildLevelSlot* level =
        (s.ally ? bar->m_GuildLevelSlot_Ally : bar->m_GuildLevelSlot_Enemy).get();
    LocalizeString* name = (s.ally ? bar->m_GuildName_Ally : bar->m_GuildName_Enemy).get();
    EXPECT_EQ(emblem->m_emblemIndex, s.emblem) << s.ally;
    EXPECT_EQ(emblem->m_frameIndex, s.frame) << s.ally;
    EXPECT_EQ(level->m_Level->GetText(), std::to_string(s.level)) << s.ally;
    EXPECT_EQ(name->GetText(), s.name) << s.ally;
  }
}

}  // namespace
