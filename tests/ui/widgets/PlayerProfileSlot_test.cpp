// The player icon: the profile ids of a profile, the marks each profile type shows, the picture,
// frame and background of the ids, the greyed look and the tap.

#include "ui/widgets/PlayerProfileSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/driver.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/UiWorld.h"

namespace {

namespace drv = engine::ui::driver;
using Type = PlayerProfileType;

TEST(PlayerProfileIds, TheDetailGivesIconFrameAndBackgroundWithZerosForWhatIsMissing) {
  struct Case {
    const char* detail;
    int32_t icon, frame, background;
  } cases[] = {{"11;2;3", 11, 2, 3}, {"11", 11, 0, 0},       {"", 0, 0, 0},
               {"x;2;y", 0, 2, 0},   {"11;2;3;9", 11, 2, 3}, {";;4", 0, 0, 4}};
  for (const Case& c : cases) {
    const PlayerProfileSlot::ProfileIds ids = PlayerProfileSlot::ReadProfileIds(c.detail);
    EXPECT_EQ(ids.icon, c.icon) << c.detail;
    EXPECT_EQ(ids.frame, c.frame) << c.detail;
    EXPECT_EQ(ids.background, c.background) << c.detail;
  }
}

TEST(PlayerProfileMarks, EachTypeShowsItsMarks) {
  struct Case {
    Type type;
    bool level, tier, gender;
  } cases[] = {
      {Type::GENERIC, true, false, true},
      {Type::HIDESEX, true, false, false},
      {Type::HIDELEVEL, false, false, true},
      {Type::HIDELEVELSHOWTIER, false, true, true},
      {Type::HIDELEVELWITHSEX, false, false, false},
      {Type::HIDELEVELWITHSEXSHOWTIER, false, true, false},
      {Type::MONSTER, false, false, false},
      {Type::USETOUCHEVENT_MONSTER, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerProfileSlot::ShowsLevel(c.type), c.level) << engine::enum_name(c.type);
    EXPECT_EQ(PlayerProfileSlot::ShowsTier(c.type), c.tier) << engine::enum_name(c.type);
    EXPECT_EQ(PlayerProfileSlot::ShowsGender(c.type), c.gender) << engine::enum_name(c.type);
  }
}

// Unit 11 pictured "knight"; frame 2 and background 3 decorations with pictures, frame 4 without.
class PlayerProfileSlotTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->Index = unit->ID = 11;
    unit->UnitType = "HERO";
    unit->Enable = true;
    unit->SkeletonDataName = "knight";
    for (auto [type, index, image] : {std::tuple{"PROFILE", 2, "frame_gold"},
                                      {"BACKGROUND", 3, "bg_sea"},
                                      {"PROFILE", 4, ""}}) {
      auto row = registrytest::AddRow(group->ProfileSkinTable);
      row->ProfileSkinType = type;
      row->index = index;
      row->ProfileSkinImage = image;
      row->Use = true;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    engine::SceneObject* root =
        engine::create_object("Root", &GuiManager::Instance()->FrontCanvas()->object());
    slot = PlayerProfileSlot::Build(*root, "Slot", {0, 0}, 100);
  }
  static std::string Picture(const engine::Ref<AtlasImage>& image) {
    return image->object().active_self() ? image->GetImageName() : "(hidden)";
  }
  PlayerProfileSlot* slot = nullptr;
};

TEST_F(PlayerProfileSlotTest, TheIdsPictureTheIconItsFrameAndBackgroundAndTheTapGivesTheProfile) {
  struct Case {
    PlayerProfileInfo info;
    const char* icon;
    const char* frame;
    const char* background;
  };
  const Case cases[] = {
      {PlayerProfileInfo(Type::GENERIC, 7, "11;2;3", 30, 1), "knight", "frame_gold", "bg_sea"},
      {PlayerProfileInfo(Type::GENERIC, 7, "11;4;9", 30, 1), "knight", "(hidden)", "(hidden)"},
      {PlayerProfileInfo(Type::HIDESEX, 7, "99", 30, 1), "(hidden)", "(hidden)", "(hidden)"},
      // A unit's icon: its picture alone.
      {PlayerProfileSlot::UnitIcon(11, false), "knight", "(hidden)", "(hidden)"},
  };
  for (const Case& c : cases) {
    slot->InitializeSlot(c.info, nullptr, false);
    EXPECT_EQ(Picture(slot->m_Icon), c.icon) << c.info.detail;
    EXPECT_EQ(Picture(slot->m_Frame), c.frame) << c.info.detail;
    EXPECT_EQ(Picture(slot->m_Background), c.background) << c.info.detail;
  }
  slot->InitializeSlot(PlayerProfileInfo(Type::HIDELEVELSHOWTIER, 7, "11", 4, 1), nullptr, true);
  EXPECT_TRUE(slot->m_Tier->object().active_self());
  EXPECT_EQ(slot->m_Tier->GetText(), "4");
  EXPECT_FALSE(slot->m_Level->object().active_self());
  EXPECT_TRUE(slot->m_Disable->active_self());

  std::vector<int64_t> taps;
  EXPECT_TRUE(drv::click(&slot->m_Button->object()));  // no callback: nothing
  slot->InitializeSlot(
      PlayerProfileInfo(Type::GENERIC, 42, "11", 1, 1),
      [&taps](const PlayerProfileInfo& info) { taps.push_back(info.playerid); }, false);
  EXPECT_FALSE(slot->m_Disable->active_self());
  EXPECT_TRUE(drv::click(&slot->m_Button->object()));
  EXPECT_EQ(taps, std::vector<int64_t>{42});
}

}  // namespace
