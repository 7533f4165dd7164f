// The guild emblem in its frame and the guild level badge.

#include "screens/guild/GuildEmblemSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ResonanceVipTables.h"
#include "ui/UiWorld.h"

namespace {

// Guild frames 1 ("guild_frame_1") and 2 ("guild_frame_2"), frame 3 without a picture, and a
// profile frame 5 that is no guild frame.
class GuildEmblemSlotTest : public uitest::UiWorld {
 protected:
  // The base set-up runs first because root is created under the front canvas taken from
  // GuiManager. The rows go into the group before TableManager::Init receives it.
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Row 5 has a picture but the type PROFILE, so asking for guild frame 5 tests the type and not
    // just the index.
    for (auto [type, index, image] : {std::tuple{"GUILD", 1, "guild_frame_1"},
                                      {"GUILD", 2, "guild_frame_2"},
                                      {"GUILD", 3, ""},
                                      {"PROFILE", 5, "profile_frame_5"}}) {
      auto row = registrytest::AddRow(group->ProfileSkinTable);
      row->ProfileSkinType = type;
      row->index = index;
      row->ProfileSkinImage = image;
      row->Use = true;
    }
    // A failed load ends SetUp here with root still null; gtest then skips the test body, so
    // nothing dereferences it.
    ASSERT_TRUE(TableManager::Init(group).ok());
    root = engine::create_object("Root", &GuiManager::Instance()->FrontCanvas()->object());
  }
  engine::SceneObject* root = nullptr;
};

TEST_F(GuildEmblemSlotTest, TheEmblemShowsItsSpriteAndAFrameWithoutPictureFallsBackToFrameOne) {
  GuildEmblemSlot* slot = GuildEmblemSlot::Build(*root, "Emblem", {0, 0}, 90);
  const struct {
    int32_t emblem, frame;
    const char* frameImage;
  } cases[] = {{4, 2, "guild_frame_2"},
               {7, 0, "guild_frame_1"},
               {1, 3, "guild_frame_1"},
               {2, 5, "guild_frame_1"},
               {3, 1, "guild_frame_1"}};
  // One slot serves all the cases in order: frame 2 leaves "guild_frame_2" showing, so the next
  // case, frame 0, passes only if the fallback really replaces the picture.
  for (const auto& c : cases) {
    slot->InitEmblem(c.emblem, c.frame, 8);
    EXPECT_EQ(slot->m_iconImage->GetImageName(), "GuildEmblem_Slot" + std::to_string(c.emblem));
    EXPECT_EQ(slot->m_frameImage->GetImageName(), c.frameImage) << c.frame;
    EXPECT_EQ(slot->m_emblemIndex, c.emblem);
    // The requested index is kept even when the picture falls back: frame 5 shows "guild_frame_1"
    // but m_frameIndex stays 5.
    EXPECT_EQ(slot->m_frameIndex, c.frame);
    EXPECT_EQ(slot->m_guildLevel, 8);
  }
  // A slot without its images only stores the values.
  GuildEmblemSlot* bare = root->add_component<GuildEmblemSlot>();
  // This slot was added without Build, which gave the first slot its images, so InitEmblem must
  // cope with their absence.
  bare->InitEmblem(5, 2, 3);
  EXPECT_EQ(bare->m_emblemIndex, 5);

  GuildLevelSlot* level = GuildLevelSlot::Build(*root, "Level", {0, 0});
  level->InitSlot(12);
  EXPECT_EQ(level->m_Level->GetText(), "12");
}

}  // namespace
