// The player icon: the marks each profile type shows, the portrait, frame and background of the
// decorations with their fallbacks, the gender and tier marks, the grey and the shine, the tap,
// the blank icon, and the local player's icon following the account while it is shown.

#include "ui/widgets/PlayerProfileSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountProfile.h"
#include "engine/assets/resources.h"
#include "engine/io/fs.h"
#include "engine/ui/driver.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/UiWorld.h"

namespace {

namespace drv = engine::ui::driver;
using ProfileType = PlayerProfileType;

// NONE, GENERIC, End and a value outside the enum give the same answer, level and gender without
// tier, so an unknown type falls back to the general marks and not to a bare icon.
TEST(PlayerProfileMarks, EachTypeShowsItsMarks) {
  struct Case {
    ProfileType type;
    bool level, tier, gender;
  } cases[] = {
      {ProfileType::NONE, true, false, true},
      {ProfileType::GENERIC, true, false, true},
      {ProfileType::HIDELEVEL, false, false, true},
      {ProfileType::HIDELEVELSHOWTIER, false, true, true},
      {ProfileType::HIDESEX, true, false, false},
      {ProfileType::HIDELEVELWITHSEX, false, false, false},
      {ProfileType::HIDELEVELWITHSEXSHOWTIER, false, true, false},
      {ProfileType::MONSTER, false, false, false},
      {ProfileType::USETOUCHEVENT_MONSTER, false, false, false},
      {ProfileType::End, true, false, true},
      {static_cast<ProfileType>(40), true, false, true},
  };
  for (const Case& c : cases) {
    const int32_t value = static_cast<int32_t>(c.type);
    EXPECT_EQ(PlayerProfileSlot::ShowsLevel(c.type), c.level) << value;
    EXPECT_EQ(PlayerProfileSlot::ShowsTier(c.type), c.tier) << value;
    EXPECT_EQ(PlayerProfileSlot::ShowsGender(c.type), c.gender) << value;
  }
}

// Units 11 "knight", 12 "mage" and 13 "ghost" (no sprite); frames 2 "frame_gold" and 5
// "frame_star" (shiny), background 3 "bg_sea"; the atlases hold every sprite named but "ghost".
class PlayerProfileSlotTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // Drops atlases loaded earlier, so that the ones written below are read from this test's own
    // folder.
    engine::Resources::unload_all();
    WriteAtlas("UIUNIT", {"knight", "mage", "template_face"});
    WriteAtlas("UIDECORATEPROFILEFRAME", {"frame_gold", "frame_star", "Profile_Frame_0"});
    WriteAtlas("UIDECORATEPROFILEBACKGROUND", {"bg_sea", "Profile_Background_0"});
    WriteAtlas("UIICON", {"No_Gender1", "Male1", "Female1", "Icon_Tier_Brons_Small1",
                          "Icon_Tier_Diamond_Small1", "Icon_Tier_Champion_Small1"});
    auto group = registrytest::MakeMinimalGroup();
    // Unit 13 names a sprite that WriteAtlas was not given, which is how a known hero without a
    // picture is made.
    for (auto [id, picture] : {std::pair{11, "knight"}, {12, "mage"}, {13, "ghost"}}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = unit->ID = id;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->SkeletonDataName = picture;
    }
    // Frames 5 and 6 differ in the case of their effect name, which the shine test relies on;
    // frames 2 and 6 share one picture.
    for (auto [type, index, image, effect] : {std::tuple{"PROFILE", 2, "frame_gold", ""},
                                              {"PROFILE", 5, "frame_star", "shiny"},
                                              {"PROFILE", 6, "frame_gold", "Shiny"},
                                              {"BACKGROUND", 3, "bg_sea", ""}}) {
      auto row = registrytest::AddRow(group->ProfileSkinTable);
      row->ProfileSkinType = type;
      row->index = index;
      row->ProfileSkinImage = image;
      row->ProfileEffectName = effect;
      row->Use = true;
    }
    // Units and skins must be in the group before this call, and the tables must stand before a
    // slot looks anything up.
    ASSERT_TRUE(TableManager::Init(group).ok());
    root = engine::create_object("Root", &GuiManager::Instance()->FrontCanvas()->object());
    slot = PlayerProfileSlot::Build(*root, "Slot", {0, 0}, 100);
  }
  void TearDown() override {
    engine::Resources::unload_all();
    UiWorld::TearDown();
  }
  // Writes an atlas of equal 10 × 10 sprites. With two names, the comma goes in front of the
  // second entry only, so the JSON stays valid.
  void WriteAtlas(const std::string& name, const std::vector<std::string>& sprites) {
    std::string json = R"({"sprites": [)";
    for (size_t i = 0; i < sprites.size(); ++i)
      json += (i ? "," : "") + std::string(R"({"name": ")") + sprites[i] +
              R"(", "rect": [0, 0, 10, 10]})";
    json += "]}";
    // A failed assertion returns from this helper alone, which is why it has to return void.
    ASSERT_TRUE(
        engine::fs::write_all(temp.paths().resources / "Atlas" / (name + ".spriteatlas"), json)
            .ok());
  }
  static std::string Picture(const engine::Ref<AtlasImage>& image) {
    // Folds two facts into one string: the sprite's name while the image is active, or "(hidden)",
    // so that a table row can expect either.
    return image->object().active_self() ? image->GetImageName() : "(hidden)";
  }
  static bool Shown(engine::SceneObject* o) { return o->active_self(); }
  static engine::Color Colour(const engine::Ref<AtlasImage>& image) {
    // The tint lives on the image behind the AtlasImage, not on the AtlasImage itself.
    return image->Parent()->color;
  }

  // A folder of this fixture's own, into which WriteAtlas puts the atlases.
  testsupport::TempPaths temp;
  engine::SceneObject* root = nullptr;
  PlayerProfileSlot* slot = nullptr;
};

TEST_F(PlayerProfileSlotTest,
       TheDecorationsPictureThePortraitFrameAndBackgroundWithTheirFallbacks) {
  struct Case {
    // The arguments are type, player id, decoration ids, level and gender. The ids read
    // portrait;frame;background, so "11;2;3" is unit 11 on frame 2 and background 3, and "99"
    // leaves the last two out.
    PlayerProfileInfo info;
    const char* icon;
    const char* frame;
    const char* background;
  };
  const Case cases[] = {
      {PlayerProfileInfo(ProfileType::GENERIC, 7, "11;2;3", 30, 1), "knight", "frame_gold",
       "bg_sea"},
      {PlayerProfileInfo(ProfileType::GENERIC, 7, "12;4;9", 30, 1), "mage", "Profile_Frame_0",
       "Profile_Background_0"},
      // An unknown hero and a hero without its sprite hide the portrait.
      {PlayerProfileInfo(ProfileType::HIDESEX, 7, "99", 30, 1), "(hidden)", "Profile_Frame_0",
       "Profile_Background_0"},
      {PlayerProfileInfo(ProfileType::HIDESEX, 7, "13;2", 30, 1), "(hidden)", "frame_gold",
       "Profile_Background_0"},
      {PlayerProfileSlot::UnitIcon(11, false), "knight", "Profile_Frame_0", "Profile_Background_0"},
  };
  for (const Case& c : cases) {
    slot->InitializeSlot(c.info, nullptr, false);
    EXPECT_EQ(Picture(slot->m_Icon), c.icon) << c.info.detail.GetProfileIds();
    EXPECT_EQ(Picture(slot->m_Frame), c.frame) << c.info.detail.GetProfileIds();
    EXPECT_EQ(Picture(slot->m_Background), c.background) << c.info.detail.GetProfileIds();
    // The fallbacks change the pictures alone: the slot still reports the ids it was given, such
    // as frame 4.
    EXPECT_EQ(slot->GetDetail(), c.info.detail);
  }
}

// The slot remembers the last portrait id and sets the sprite only when a different one comes in.
// The test tells a skipped lookup from a repeated one by changing the sprite directly between
// calls.
TEST_F(PlayerProfileSlotTest, ThePortraitIsLookedUpOnlyWhenItsIdChanges) {
  // A fresh icon given portrait 0 keeps its template's portrait.
  slot->m_Icon->SetImage(AtlasType::UIUNIT, "template_face");
  // Id 0 equals what a fresh slot remembers, so the template's sprite is left in place.
  slot->InitializeSlot(PlayerProfileInfo(ProfileType::GENERIC, 7, "0;2;3", 1, 1), nullptr, false);
  EXPECT_EQ(Picture(slot->m_Icon), "template_face");
  slot->InitializeSlot(PlayerProfileInfo(ProfileType::GENERIC, 7, "11", 1, 1), nullptr, false);
  EXPECT_EQ(Picture(slot->m_Icon), "knight");
  // The same id again changes nothing, even what was changed behind the icon's back.
  slot->m_Icon->SetImage(AtlasType::UIUNIT, "mage");
  slot->InitializeSlot(PlayerProfileInfo(ProfileType::GENERIC, 8, "11", 1, 1), nullptr, false);
  // The player changed from 7 to 8 but the portrait id did not, and the id alone decides about the
  // lookup.
  EXPECT_EQ(Picture(slot->m_Icon), "mage");
  // The blank icon hides the portrait and the marks and forgets the hero: the same player shows
  // again.
  slot->DefaultUser();
  // DefaultUser must also forget the remembered id; otherwise the next call with 11 would count as
  // unchanged and the portrait would stay hidden.
  EXPECT_EQ(Picture(slot->m_Icon), "(hidden)");
  EXPECT_FALSE(Shown(slot->m_LevelParent.get()));
  EXPECT_FALSE(slot->m_Gender->object().active_self());
  EXPECT_FALSE(slot->m_Tier->object().active_self());
  EXPECT_EQ(Picture(slot->m_Frame), "Profile_Frame_0");  // frame and background stay
  slot->InitializeSlot(PlayerProfileInfo(ProfileType::GENERIC, 8, "11", 1, 1), nullptr, false);
  EXPECT_EQ(Picture(slot->m_Icon), "knight");
  // The decorations alone: frame, background and portrait of the new ones, the rest kept.
  slot->SetDetail(ProfileSlotDetail(12, 5, 3));
  EXPECT_EQ(Picture(slot->m_Icon), "mage");
  EXPECT_EQ(Picture(slot->m_Frame), "frame_star");
  EXPECT_EQ(Picture(slot->m_Background), "bg_sea");
  EXPECT_EQ(slot->GetDetail(), ProfileSlotDetail(12, 5, 3));
  // SetDetail swaps the decorations without touching the rest of the stored info, so the player id
  // is still 8.
  EXPECT_EQ(slot->m_Info.playerid, 8);
}

TEST_F(PlayerProfileSlotTest, TheMarksShowTheLevelGenderAndTierOfTheType) {
  // The rows build on each other: a value that sets no sprite keeps the one from the row before,
  // so their order matters.
  struct Case {
    PlayerProfileInfo info;
    bool level, gender, tier;
    // The text is filled in even when the type hides the level: the second row expects "4" under a
    // hidden parent.
    const char* levelText;
    const char* genderSprite;
    // The tier sprite follows the same number as the level text: 4 gives silver, 12 platinum and 0
    // the lock. It is set even while the mark is hidden.
    const char* tierSprite;
  } cases[] = {
      // The tier mark is the arena's small tier icon of the value (Utils::SetTierIcon); a value
      // past its list leaves the sprite.
      {PlayerProfileInfo(ProfileType::GENERIC, 7, "11", 30, 2), true, true, false, "30", "Female1",
       "Icon_Tier_Brons_Small1"},
      {PlayerProfileInfo(ProfileType::HIDELEVELSHOWTIER, 7, "11", 4, 1), false, true, true, "4",
       "Male1", "Icon_Tier_Silver_Small1"},
      {PlayerProfileInfo(ProfileType::HIDELEVELWITHSEXSHOWTIER, 7, "11", 12, -1), false, false,
       true, "12", "Male1", "Icon_Tier_Platinum_Small1"},  // a negative gender leaves the sprite
      {PlayerProfileInfo(ProfileType::HIDESEX, 7, "11", 0, 0), true, false, false, "0",
       "No_Gender1", "Arena_Lock1"},
      {PlayerProfileInfo(ProfileType::NONE, 7, "11", 12, 3), true, true, false, "12", "No_Gender1",
       "Icon_Tier_Platinum_Small1"},
  };
  // A tier record: a world-arena ranker of tier 4 at level 80 shows 4 as its level.
  ZKShare::Define::SWorldArenaRanker ranker;
  ranker.level = 80;
  // With a ranker the tier takes the place of the level, so the 80 set above does not appear in
  // the text.
  ranker.tier = 4;
  slot->InitializeSlot(PlayerProfileInfo(ProfileType::GENERIC, ranker), nullptr, false);
  EXPECT_EQ(slot->m_Level->GetText(), "4");
  // Put in place after the ranker, whose tier has already set a sprite. The first case's value of
  // 30 is past the list, so it must find this sprite and keep it.
  slot->m_Tier->SetImage(AtlasType::UIICON, "Icon_Tier_Brons_Small1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelText);
    slot->InitializeSlot(c.info, nullptr, false);
    EXPECT_EQ(Shown(slot->m_LevelParent.get()), c.level);
    EXPECT_EQ(slot->m_Gender->object().active_self(), c.gender);
    EXPECT_EQ(slot->m_Tier->object().active_self(), c.tier);
    EXPECT_EQ(slot->m_Level->GetText(), c.levelText);
    // Gender 2 gives Female1 and 1 gives Male1. The third row's −1 keeps the Male1 of the second
    // row.
    EXPECT_EQ(slot->m_Gender->GetImageName(), c.genderSprite);
    EXPECT_EQ(slot->m_Tier->GetImageName(), c.tierSprite);
  }
}

// The shine needs both a frame whose effect is exactly "shiny" and a slot that is not greyed. The
// cases run on one slot, so the third also proves that the grey of the second is taken back to
// white.
TEST_F(PlayerProfileSlotTest, GreyTintsTheShownPicturesAndStopsTheShine) {
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
  struct Case {
    const char* ids;
    bool disable, shine;
  } cases[] = {{"11;5;3", false, true},
               {"11;5;3", true, false},
               {"11;2;3", false, false},
               {"11;6;3", false, false}};  // "Shiny" is not "shiny"
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ids) + (c.disable ? " greyed" : ""));
    // HIDELEVEL shows the gender mark and hides the tier mark, so the gender is among the tinted
    // images and the tier is not.
    slot->InitializeSlot(PlayerProfileInfo(ProfileType::HIDELEVEL, 7, c.ids, 1, 1), nullptr,
                         c.disable);
    EXPECT_EQ(Shown(slot->m_UIShiny.get()), c.shine);
    EXPECT_EQ(slot->IsEnabled(), !c.disable);
    for (const auto* image : {&slot->m_Icon, &slot->m_Frame, &slot->m_Background, &slot->m_Gender})
      EXPECT_EQ(Colour(*image), c.disable ? grey : white);
  }
  // A hidden picture keeps its colour; ungreying a shiny frame starts the shine.
  slot->InitializeSlot(PlayerProfileInfo(ProfileType::HIDELEVEL, 7, "11;5;3", 1, 1), nullptr, true);
  // The tier mark is hidden for this type, so greying passed it by.
  EXPECT_EQ(Colour(slot->m_Tier), white);
  // Changes the grey without a new InitializeSlot; the slot still knows that frame 5 shines.
  slot->SetDisable(false);
  EXPECT_TRUE(Shown(slot->m_UIShiny.get()));
}

TEST_F(PlayerProfileSlotTest, TapsReachTheCallbackExceptOnAMonster) {
  // The list grows over the cases, so each row expects the running total: an ignored tap shows as
  // a list equal to the one before.
  std::vector<int64_t> taps;
  auto tapped = [&taps](const PlayerProfileInfo& info) { taps.push_back(info.playerid); };
  slot->InitializeSlot(PlayerProfileInfo(ProfileType::GENERIC, 42, "11", 1, 1), nullptr, false);
  // The click lands on the button and returns true although no callback is set, so a true result
  // alone does not mean that a callback ran.
  EXPECT_TRUE(drv::click(&slot->m_Button->object()));  // no callback: nothing
  struct Case {
    // A unit's icon built with false ignores the tap. Built with true it calls back with player id
    // 0, as a unit has no player.
    PlayerProfileInfo info;
    std::vector<int64_t> taps;
  } cases[] = {{PlayerProfileInfo(ProfileType::GENERIC, 42, "11", 1, 1), {42}},
               {PlayerProfileInfo(ProfileType::GENERIC, 43, "11", 1, 1), {42, 43}},
               {PlayerProfileInfo(11, false), {42, 43}},
               {PlayerProfileInfo(11, true), {42, 43, 0}}};
  for (const Case& c : cases) {
    slot->InitializeSlot(c.info, tapped, false);
    EXPECT_TRUE(drv::click(&slot->m_Button->object()));
    EXPECT_EQ(taps, c.taps) << static_cast<int32_t>(c.info.type);
  }
}

// The local player 7 with portrait 11 on frame 2, level 30; then portrait 12 on frame 5, level 31.
TEST_F(PlayerProfileSlotTest, AShownLocalIconRedrawsAfterAnAccountChangeAndAHiddenOneDoesNot) {
  // Feeds a decoded login reply for player 7 into the account. This changes the stored data only;
  // shown icons redraw when OnChangeUserInfo is raised, so the two steps are separate below.
  auto login = [](const char* profileids, int level) {
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            std::string(R"({"result":0,"token":"t","now":"2024-03-01T12:00:00",)") +
            R"("basic":{"playerid":7,"level":)" + std::to_string(level) + R"(,"profileids":")" +
            profileids + R"(","gender":2}})"));
  };
  // The account must be filled before the slots are given the local player, since LocalPlayer
  // reads from it.
  login("11;2;3", 30);
  EXPECT_EQ(AccountProfile::GetAccountDetail(), ProfileSlotDetail(11, 2, 3));
  EXPECT_EQ(AccountProfile::LocalPlayer(ProfileType::GENERIC),
            PlayerProfileInfo(ProfileType::GENERIC, 7, "11;2;3", 30, 2));
  // A character of player 7 in another area, with its own ids and level. AreaPlayer combines these
  // with the account's player id, and the gender comes out as 0.
  ZKShare::Define::SAreaPlayer area;
  area.profileids = "12;0;3";
  area.level = 9;
  EXPECT_EQ(AccountProfile::AreaPlayer(ProfileType::HIDESEX, area),
            PlayerProfileInfo(ProfileType::HIDESEX, 7, "12;0;3", 9, 0));

  PlayerProfileSlot* hidden = PlayerProfileSlot::Build(*root, "Hidden", {200, 0}, 100);
  PlayerProfileSlot* other = PlayerProfileSlot::Build(*root, "Other", {400, 0}, 100);
  PlayerProfileSlot* unit = PlayerProfileSlot::Build(*root, "Unit", {600, 0}, 100);
  std::vector<int64_t> taps;
  auto tapped = [&taps](const PlayerProfileInfo& info) { taps.push_back(info.playerid); };
  // Starts greyed and with a callback, so the redraw can be seen to drop the first and keep the
  // second.
  slot->InitializeSlot(AccountProfile::LocalPlayer(ProfileType::GENERIC), tapped, true);
  hidden->InitializeSlot(AccountProfile::LocalPlayer(ProfileType::GENERIC), nullptr, false);
  // Same decorations as the account but player 8, so matching ids alone must not make an icon
  // follow.
  other->InitializeSlot(PlayerProfileInfo(ProfileType::GENERIC, 8, "11;2;3", 5, 1), nullptr, false);
  unit->InitializeSlot(PlayerProfileInfo(11, true), nullptr, false);
  unit->m_Info.playerid = 7;  // even with the local id a unit's portrait stays
  // A decoration row or a preview shows a choice over the account's icon, greyed or not; an
  // area's character shows that area's icon and level: none of them is the current profile.
  PlayerProfileSlot* choice = PlayerProfileSlot::Build(*root, "Choice", {800, 0}, 100);
  PlayerProfileSlot* greyed = PlayerProfileSlot::Build(*root, "Greyed", {1000, 0}, 100);
  PlayerProfileSlot* otherArea = PlayerProfileSlot::Build(*root, "OtherArea", {1200, 0}, 100);
  PlayerProfileSlot* thisArea = PlayerProfileSlot::Build(*root, "ThisArea", {1400, 0}, 100);
  choice->InitializeSlot(AccountProfile::LocalPlayer(ProfileType::GENERIC), nullptr, false);
  // Still the local player's info, but SetDetail puts other decorations over it, and from then on
  // the icon must keep the choice.
  choice->SetDetail(ProfileSlotDetail(12, 6, 1));
  greyed->InitializeSlot(AccountProfile::LocalPlayer(ProfileType::GENERIC), nullptr, true);
  // Differs from the account in the frame alone, 5 instead of 2, which is enough to count as a
  // choice.
  greyed->SetDetail(ProfileSlotDetail(11, 5, 3));
  otherArea->InitializeSlot(AccountProfile::AreaPlayer(ProfileType::HIDESEX, area), nullptr, false);
  ZKShare::Define::SAreaPlayer current;
  // The same ids and level as the account has now, which makes this area the current one, unlike
  // the area with portrait 12 above.
  current.profileids = "11;2;3";
  current.level = 30;
  thisArea->InitializeSlot(AccountProfile::AreaPlayer(ProfileType::HIDESEX, current), nullptr,
                           false);
  // Hidden before the change is raised, so this icon misses it.
  hidden->object().set_active(false);
  // Shown twice: one subscription only.
  slot->object().set_active(false);
  slot->object().set_active(true);
  // Runs a frame after the hiding and showing, before the account changes.
  engine::World::current()->tick();

  login("12;5;3", 31);
  // Here the shown slots of the current profile take up portrait 12, frame 5 and level 31.
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(slot->GetDetail(), ProfileSlotDetail(12, 5, 3));
  EXPECT_EQ(Picture(slot->m_Icon), "mage");
  EXPECT_EQ(slot->m_Level->GetText(), "31");
  EXPECT_TRUE(slot->IsEnabled());  // no longer greyed
  // Frame 5 is the shiny one and the grey is gone, so both conditions for the shine now hold.
  EXPECT_TRUE(Shown(slot->m_UIShiny.get()));
  EXPECT_TRUE(drv::click(&slot->m_Button->object()));
  // A single tap with id 7 shows that the redraw passed the old callback on instead of clearing
  // it.
  EXPECT_EQ(taps, std::vector<int64_t>{7});  // the callback kept
  // The old decorations remain, since a hidden icon does not hear the change.
  EXPECT_EQ(hidden->GetDetail(), ProfileSlotDetail(11, 2, 3));
  EXPECT_EQ(other->GetDetail(), ProfileSlotDetail(11, 2, 3));
  // A unit's icon carries its portrait alone, with 0 for frame and background, and its kind
  // outweighs the matching player id.
  EXPECT_EQ(unit->GetDetail(), ProfileSlotDetail(11, 0, 0));
  EXPECT_EQ(choice->GetDetail(), ProfileSlotDetail(12, 6, 1));
  EXPECT_EQ(greyed->GetDetail(), ProfileSlotDetail(11, 5, 3));
  EXPECT_FALSE(greyed->IsEnabled()) << "an unusable choice stays grey";
  EXPECT_EQ(otherArea->GetDetail(), ProfileSlotDetail(12, 0, 3));
  // The other area keeps its own level too, although the account has gone to 31.
  EXPECT_EQ(otherArea->m_Level->GetText(), "9");
  // Its info came from AreaPlayer and not from LocalPlayer, yet it follows because it showed the
  // account's own profile.
  EXPECT_EQ(thisArea->GetDetail(), ProfileSlotDetail(12, 5, 3)) << "the current area follows";
  EXPECT_EQ(thisArea->m_Level->GetText(), "31");
  // Shown again, the hidden one follows the next change.
  hidden->object().set_active(true);
  // Changes just the frame, from 5 to 2. The icon shown again still holds portrait 11, so reaching
  // (12, 2, 3) means that it took the whole profile and not merely the last difference.
  login("12;2;3", 31);
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(hidden->GetDetail(), ProfileSlotDetail(12, 2, 3));
  // The slot that stayed visible follows the second change as well, so a redraw does not end its
  // listening.
  EXPECT_EQ(slot->GetDetail(), ProfileSlotDetail(12, 2, 3));
}

}  // namespace
