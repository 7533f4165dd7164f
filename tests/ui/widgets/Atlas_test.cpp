/*
 * Checks that pictures find their sprites by name in atlas files, which the fixture writes as JSON
 * into a temporary resource folder. AtlasImage and AtlasSprite ask for a kind and a name, and
 * AtlasManager loads that kind's file and keeps it in a static map. The sprite handed out is a
 * copy whose name ends in "(Clone)". Names therefore show which sprite is up, while a changed
 * pointer shows that a new copy was requested. Loaded resources are dropped before and after each
 * test, because the files differ between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/io/fs.h"
#include "support/TempPaths.h"
#include "ui/UiWorld.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasManager.h"
#include "ui/widgets/AtlasSprite.h"

namespace uitest {
namespace {

class AtlasTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // Must come before the first sprite request, so that nothing loaded earlier stands in for the
    // file written next.
    engine::Resources::unload_all();
    WriteAtlas("UICOMMON",
               R"({"sprites": [{"name": "frame", "rect": [0, 0, 120, 80]},
                               {"name": "frame_on", "rect": [0, 0, 120, 80]},
                               {"name": "icon", "rect": [0, 0, 100, 100]}]})");
    engine::SceneObject* o =
        engine::create_object("Picture", &GuiManager::Instance()->FrontCanvas()->object());
    o->add_component<engine::ui::Image>();
    image = o->add_component<AtlasImage>();
  }
  void TearDown() override {
    engine::Resources::unload_all();
    UiWorld::TearDown();
  }
  // The file's base name must equal the AtlasType name, since that is how a kind finds its file.
  // ASSERT_TRUE needs a void function, and a failure returns from this helper only.
  void WriteAtlas(const std::string& name, const std::string& json) {
    ASSERT_TRUE(
        engine::fs::write_all(temp.paths().resources / "Atlas" / (name + ".spriteatlas"), json)
            .ok());
  }
  std::string Shown() {
    auto s = image->GetSprite();
    return s ? s->name : "<none>";
  }

  testsupport::TempPaths temp;
  AtlasImage* image = nullptr;
};

TEST_F(AtlasTest, PicturesFollowTheirNamesAndKeepTheOldSpriteWhenOneIsMissing) {
  // The steps build on each other: all act on the one image, so the sprite expected after a failed
  // request is the one left by the step before.
  struct Step {
    const char* what;
    std::function<void(AtlasImage&)> act;
    const char* shown;
    bool missing;
  };
  const Step steps[] = {
      {"SetAtlas applies before it returns",
       [](AtlasImage& i) { i.SetAtlas(AtlasType::UICOMMON, "frame"); }, "frame(Clone)", false},
      {"a name the atlas lacks keeps the picture and sets the mark",
       [](AtlasImage& i) { i.SetImageName("nothing"); }, "frame(Clone)", true},
      {"a later valid name clears the mark", [](AtlasImage& i) { i.SetImageName("icon"); },
       "icon(Clone)", false},
      {"UnloadImage keeps the sprite and sets the mark", [](AtlasImage& i) { i.UnloadImage(); },
       "icon(Clone)", true},
      {"a kind with no atlas anywhere answers null",
       [](AtlasImage& i) { i.SetImage(AtlasType::UITOWER, "icon"); }, "icon(Clone)", true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(*image);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(image->IsLastedMissing(), s.missing);
  }
}

// Both calls repeat the kind and name already shown. Only the pointer can tell them apart, because
// the name reads "frame(Clone)" either way.
TEST_F(AtlasTest, SetAtlasTwiceDoesNothingTheSecondTimeWhileSetImageRequestsAgain) {
  image->SetAtlas(AtlasType::UICOMMON, "frame");
  auto first = image->GetSprite();
  image->SetAtlas(AtlasType::UICOMMON, "frame");
  EXPECT_EQ(image->GetSprite(), first);
  image->SetImage(AtlasType::UICOMMON, "frame");
  EXPECT_NE(image->GetSprite(), first);  // a new copy was handed out and applied
  EXPECT_EQ(Shown(), "frame(Clone)");
}

TEST_F(AtlasTest, AtlasesLoadOncePerKindAndAMissingKindIsTriedAgain) {
  AtlasManager* m = AtlasManager::Instance();
  EXPECT_NE(m->RequestAtlasSprite(AtlasType::UICOMMON, "icon", false), nullptr);
  std::filesystem::remove(temp.paths().resources / "Atlas" / "UICOMMON.spriteatlas");
  engine::Resources::unload_all();
  // Cached: the loaded atlas is kept even though its file is gone. Its handle reads missing
  // after the unload, so the cache answers null rather than loading again.
  EXPECT_EQ(AtlasManager::m_dicAtlas.count(static_cast<int32_t>(AtlasType::UICOMMON)), 1u);
  // A failed load must leave no entry in the map. A stored null would block the request further
  // down, which repeats this one once the file exists.
  EXPECT_EQ(m->RequestAtlasSprite(AtlasType::UIICON, "star", false), nullptr);
  EXPECT_EQ(AtlasManager::m_dicAtlas.count(static_cast<int32_t>(AtlasType::UIICON)), 0u);
  EXPECT_EQ(m->RequestAtlasSprite(AtlasType::UIICON, "star", true),
            nullptr);  // no load with alreadyCheck
  WriteAtlas("UIICON", R"({"sprites": [{"name": "star", "rect": [0, 0, 10, 10]}]})");
  auto star = m->RequestAtlasSprite(AtlasType::UIICON, "star", false);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name, "star(Clone)");
}

TEST_F(AtlasTest, AButtonsSpriteSwapStatesComeFromTheImagesAtlas) {
  engine::SceneObject* o =
      engine::create_object("Button", &GuiManager::Instance()->FrontCanvas()->object());
  // Kept inactive while it is put together, so the swap sprites and the atlas kind are in place
  // before activation.
  o->set_active(false);
  o->add_component<engine::ui::Image>();
  auto* button = o->add_component<engine::ui::Button>();
  button->transition = engine::ui::Transition::SpriteSwap;
  auto named = [](const char* n) {
    auto s = std::make_shared<engine::ui::Sprite>();
    s->name = n;
    return s;
  };
  // Names are matched with or without the "(Clone)" ending. An empty entry and a name the atlas
  // lacks both end up null.
  button->sprite_state = {named("frame_on(Clone)"), named("frame"), nullptr, named("gone")};
  auto* atlas = o->add_component<AtlasImage>();
  atlas->SetType(AtlasType::UICOMMON);
  o->set_active(true);
  atlas->SetImageName("icon");
  const engine::ui::SpriteState& st = button->sprite_state;
  ASSERT_NE(st.highlighted, nullptr);
  EXPECT_EQ(st.highlighted->name, "frame_on(Clone)");
  ASSERT_NE(st.pressed, nullptr);
  EXPECT_EQ(st.pressed->name, "frame(Clone)");
  EXPECT_EQ(st.selected, nullptr);
  EXPECT_EQ(st.disabled, nullptr);
}

TEST_F(AtlasTest, StretchAndSpriteSizes) {
  image->SetAtlas(AtlasType::UICOMMON, "frame");  // 120 × 80
  image->RectTransform()->stretch();
  // The sprite is 20 wider than the given 100 and exactly 80 high, so each side moves out by 10
  // and the height stays. The margins are left, right, top, bottom: offset_min becomes (-9, 4) and
  // offset_max (8, -3).
  image->SetStretchSize({100, 80}, 1, 2, 3, 4);
  const auto& rt = *image->RectTransform();
  EXPECT_EQ(rt.offset_min(), (engine::ui::Vec2{1 - 10, 4 + 0}));
  EXPECT_EQ(rt.offset_max(), (engine::ui::Vec2{-(2 - 10), -(3 + 0)}));

  engine::SceneObject* w = engine::create_object("World");
  w->add_component<engine::ui::SpriteRenderer>();
  auto* sprite = w->add_component<AtlasSprite>();
  sprite->SetImage(AtlasType::UICOMMON, "icon");  // 1 × 1 units
  sprite->SetSize(2, 1);
  // The scale is the wanted size over the sprite's own, 2 / 1 and 1 / 1, and z is written as 0.
  EXPECT_EQ(w->transform().local_scale(), (engine::Vec3{2, 1, 0}));
  EXPECT_EQ(sprite->GetSizeScale(), (std::pair<float, float>{2, 1}));
}

TEST_F(AtlasTest, TheStartTimeRefreshRetakesTheTemplatesSpriteFromTheAtlas) {
  engine::SceneObject* o =
      engine::create_object("Templated", &GuiManager::Instance()->FrontCanvas()->object());
  auto* img = o->add_component<engine::ui::Image>();
  auto stale = std::make_shared<engine::ui::Sprite>();
  stale->name = "icon(Clone)";
  img->sprite = stale;
  auto* atlas = o->add_component<AtlasImage>();
  atlas->SetType(AtlasType::UICOMMON);
  // The first tick runs the refresh. It strips "(Clone)" to get the name, then replaces the
  // sprite. The test still holds the old one, so its address cannot be reused and the comparison
  // of pointers is reliable.
  world().tick();
  EXPECT_EQ(atlas->GetImageName(), "icon");
  EXPECT_NE(img->sprite, stale);
  EXPECT_EQ(img->sprite->rect.width, 100);
}

}  // namespace
}  // namespace uitest
