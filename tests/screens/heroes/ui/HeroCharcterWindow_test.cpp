// The name plate with the skeletal character: the plate and the character of the hero's shown
// unit (its skeleton and skin, idle and looping), the plate alone without a character graphic or
// an asset, and the redraw after the hero popup changed the hero, once the new skin's skeleton
// is loaded, only for the same hero or hero kind and only while shown.

#include "screens/heroes/ui/HeroCharcterWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/data/AnimationTool.h"
#include "engine/anim/skeleton_data.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroRecordFixtures.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/registry/Unit.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

using ZKShare::Define::SHero;

// Builds a one-bone skeleton whose name is the only part that varies. Both portraits carry the red
// and the blue skin, because the redraw test ends with the red skin on the paladin skeleton. With
// one skin each, that combination could not be drawn.
std::shared_ptr<engine::anim::SkeletonData> Portrait(const std::string& name) {
  auto parsed = engine::anim::parse_skeleton(R"({"name": ")" + name + R"(",
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
      "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 2, "height": 2}]},
                {"name": "red"}, {"name": "blue"}],
      "animations": [{"name": "idle", "duration": 1}]})");
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value());
}

// A window wired by hand with a name plate and a skeletal character, on top of two unit rows and
// two skeleton assets. The tests pass a hero or a unit row to Init, or raise the popup's change
// event, and then read the result back through Shown().
class HeroCharcterWindowTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Hero kind 100 drawn by "knight" in its red skin; its skin 150 by "paladin" in blue.
    struct Unit {
      int32_t id;
      const char* skeleton;
      const char* skin;
    };
    for (Unit u : {Unit{100, "knight", "red"}, Unit{150, "paladin", "blue"}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->ID = u.id;
      row->Enable = true;
      row->UnitType = "HERO";
      // The plate's label holds this text as its key, so "name_100" or "name_150" tells which row
      // was written.
      row->Name = "name_" + std::to_string(u.id);
      row->SkeletonDataName = u.skeleton;
      row->SkeletonSkinName = u.skin;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    knight = std::make_unique<engine::anim::SkeletonDataAsset>("knight", Portrait("knight"));
    paladin = std::make_unique<engine::anim::SkeletonDataAsset>("paladin", Portrait("paladin"));
    // The manager is a singleton, so each test starts with a fresh table. A paladin loaded by an
    // earlier test would otherwise still count as loaded here.
    GameDataManager::Instance()->SkeletalAnim = std::make_shared<SkeletalAnimData>();
    // The paladin is left out on purpose: the redraw test starts from a skin whose skeleton is not
    // yet in the table.
    Load("knight", knight.get());

    engine::SceneObject* o =
        engine::create_object("Character", &GuiManager::Instance()->FrontCanvas()->object());
    // The object stays inactive until the plate and the character are assigned, so the window is
    // not activated half wired.
    o->set_active(false);
    window = o->add_component<HeroCharcterWindow>();
    engine::SceneObject* plate = PopupTemplates::Child(*o, "Plate", {0, 300}, {400, 80});
    window->m_cHeroNameWindow = plate->add_component<HeroNameWindow>();
    window->m_cHeroNameWindow->m_UnitName =
        PopupTemplates::Label(*plate, "Name", {0, 0}, {400, 80});
    engine::SceneObject* body = PopupTemplates::Child(*o, "Body", {0, 0}, {400, 400});
    character = body->add_component<engine::anim::UiSkeleton>();
    character->set_auto_advance(false);
    window->m_Character = character;
    o->set_active(true);
    hero = herotest::MakeHero(7, 100, 5);
  }
  // The event is static and outlives the test, so its handlers are dropped before the world they
  // point into. The assets go last, because the table and the windows were given raw pointers to
  // them.
  void TearDown() override {
    AnimationTool::CutLink();
    HeroManagePopup::OnChangeSingleHeroEvent.clear();
    UiWorld::TearDown();
    knight.reset();
    paladin.reset();
  }
  // An existing entry is replaced, so loading the same name again, as the redraw steps do, is
  // harmless.
  static void Load(const char* name, engine::anim::SkeletonDataAsset* asset) {
    GameDataManager::Instance()->SkeletalAnim->data.insert_or_assign(name,
                                                                     SkeletonDataAsset(asset));
  }
  // Joins skeleton, skin and animation, as in "knight/red/idle/loop". A character that does not
  // loop lacks the last part.
  std::string Shown() const {
    return character->data_name() + "/" + character->initial_skin + "/" +
           character->starting_animation + (character->starting_loop ? "/loop" : "");
  }

  // These own the assets; the window and the character below are plain pointers to components of
  // the scene.
  std::unique_ptr<engine::anim::SkeletonDataAsset> knight, paladin;
  HeroCharcterWindow* window = nullptr;
  engine::anim::UiSkeleton* character = nullptr;
  Shared<SHero> hero;
};

TEST_F(HeroCharcterWindowTest, ThePlateAndTheCharacterOfTheHerosShownUnit) {
  window->Init(hero, SkeletonDataAsset(knight.get()), false);
  EXPECT_EQ(window->m_cHeroNameWindow->m_UnitName->Key(), "name_100");
  EXPECT_EQ(Shown(), "knight/red/idle/loop");
  ASSERT_NE(window->m_BaseInfo, nullptr);
  EXPECT_EQ(window->m_BaseInfo->ID, 100);

  // Wearing skin 150: the skin's unit is drawn, from the skeleton its row names.
  hero->skinid = 150;
  Load("paladin", paladin.get());
  window->Init(hero, SkeletonDataAsset(paladin.get()), false);
  EXPECT_EQ(Shown(), "paladin/blue/idle/loop");
  EXPECT_EQ(window->m_BaseInfo->ID, 150);
}

// An empty asset still lets the plate be written, but leaves the character without data and
// m_BaseInfo null.
TEST_F(HeroCharcterWindowTest, WithoutAnAssetOrACharacterGraphicOnlyThePlateShows) {
  window->Init(hero, SkeletonDataAsset(), false);
  EXPECT_EQ(window->m_cHeroNameWindow->m_UnitName->Key(), "name_100");
  EXPECT_EQ(character->data, nullptr);
  EXPECT_EQ(window->m_BaseInfo, nullptr);

  // The fixture's own pointer still reaches the component, so the checks below can prove that the
  // window no longer touches it.
  window->m_Character = nullptr;
  window->Init(hero, SkeletonDataAsset(knight.get()), false);
  EXPECT_EQ(character->data, nullptr);
  // This overload takes a unit row instead of a hero, and the plate follows that row: 150 gives
  // "name_150".
  window->Init(TableManager::Unit::Base::Find(150), SkeletonDataAsset(paladin.get()));
  EXPECT_EQ(window->m_cHeroNameWindow->m_UnitName->Key(), "name_150");
  EXPECT_EQ(character->data, nullptr);
}

TEST_F(HeroCharcterWindowTest, AChangeOfTheHeroRedrawsOnceTheNewSkinsSkeletonIsLoaded) {
  window->Init(hero, SkeletonDataAsset(knight.get()), false);
  // Set on the shared record after the first draw, so the knight stays on screen until a change
  // event leads to a redraw.
  hero->skinid = 150;
  struct Step {
    const char* what;
    int32_t heroid, tableid;
    bool loadPaladin;
    bool shown;
    const char* drawn;
  } steps[] = {
      {"the new skeleton not loaded: unchanged", 7, 100, false, true, "knight/red/idle/loop"},
      {"another hero of another kind: ignored", 8, 200, true, true, "knight/red/idle/loop"},
      {"hidden: ignored", 7, 100, true, false, "knight/red/idle/loop"},
      // The redraw names the hero kind, whose row gives the skin name, on the worn skin's skeleton.
      {"another hero of the same kind", 8, 100, true, true, "paladin/red/idle/loop"},
  };
  // The steps build on each other. The first must run before the paladin is loaded, as it stays
  // loaded afterwards. From then on only the filters can hold the redraw back: hero 8 of kind 200
  // matches neither 7 nor 100, and the third step matches both but is hidden. The last matches by
  // kind 100 alone.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.loadPaladin) Load("paladin", paladin.get());
    window->object().set_active(s.shown);
    auto changed = herotest::MakeHero(s.heroid, s.tableid, 5);
    // The result is read right after the raise, without a tick, so the redraw has to happen inside
    // the handler.
    HeroManagePopup::OnChangeSingleHeroEvent.raise(*changed);
    EXPECT_EQ(Shown(), s.drawn);
  }
}

}  // namespace
}  // namespace uitest
