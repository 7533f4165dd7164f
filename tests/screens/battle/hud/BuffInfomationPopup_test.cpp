// The faction-buff icons of the HUD's rows and the information popup they open: frames by the
// most level, the icon names handed to the groups in their order, and the active groups by side.

#include "screens/battle/hud/BuffInfomationPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "ui/UiWorld.h"
#include "ui/widgets/BuffIconUI.h"

namespace {

namespace drv = engine::ui::driver;
using Battle::BuffIconType;
using Side = Helper_FactionBuff::FactionBuffType;

// The frame number does not follow the level: levels 2 and 4 share Buff_Frame3 while level 3 has
// Buff_Frame2, so the name cannot be computed from the level. Levels 0 and 5 check both sides of
// the range 1 to 4.
TEST(BuffIconUITest, PictureByKindAndFrameByMostLevel) {
  const struct {
    int32_t maxLV;
    std::string_view frame;
  } frames[] = {{1, "Buff_Frame1"},
                {2, "Buff_Frame3"},
                {3, "Buff_Frame2"},
                {4, "Buff_Frame3"},
                {0, ""},
                {5, ""}};
  for (const auto& f : frames) EXPECT_EQ(BuffIconUI::FrameNameOf(f.maxLV), f.frame) << f.maxLV;
  const struct {
    BuffIconType type;
    std::string_view image;
  } images[] = {
      {BuffIconType::ATK, "PowerUp1_Buff"},     {BuffIconType::HP, "HpUp1_Buff"},
      {BuffIconType::DEF, "GuardUp1_Buff"},     {BuffIconType::MPPAY, "MpUp1_Buff"},
      {BuffIconType::CRI, "FatalBlowUp1_Buff"}, {BuffIconType::CDMG, "FatalBlowEffectUp1_Buff"},
      {BuffIconType::HAST, "FastUp1_Buff"},     {BuffIconType::NONE, ""}};
  for (const auto& i : images)
    EXPECT_EQ(BuffIconUI::ImageNameOf(i.type), i.image) << engine::enum_name(i.type);
}

class BuffInfomationPopupTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    BattleHudTemplates::Register();
  }
  // The icon names and the faction-buff flags are static, so they are cleared here; otherwise the
  // next test would start with this one's groups active.
  void TearDown() override {
    Battle::Constants::BuffIconNames.reset();
    Helper_FactionBuff::Reset();
    UiWorld::TearDown();
  }
  // Replaces the whole shared name group instead of editing it. A popup already on screen takes up
  // the new list at its next Init.
  static void Names(std::vector<std::string> names) {
    auto group = std::make_shared<Battle::BuffIconNameGroup>();
    group->FactionBuffPopupIconNames = std::move(names);
    Battle::Constants::BuffIconNames = group;
  }
};

// The HUD's icon, shown in a row, sets its picture, keeps its frame for a level without one, and
// a tap opens the information for its side.
TEST_F(BuffInfomationPopupTest, AnIconShowsItsBuffAndOpensItsSide) {
  engine::SceneObject* o = world().create_object("Icon");
  auto* icon = o->add_component<BuffIconUI>();
  engine::SceneObject* image = world().create_object("Image", o);
  image->add_component<engine::ui::Image>();
  // The icon is put together by hand, so each member that Init touches has to be wired here.
  // m_ImageObject is the child that a NONE buff hides, while the icon's own object stays.
  icon->m_ImageObject = image;
  icon->m_BuffImage = image->add_component<AtlasImage>();
  engine::SceneObject* frame = world().create_object("Frame", o);
  frame->add_component<engine::ui::Image>();
  icon->m_BuffFrame = frame->add_component<AtlasImage>();
  icon->m_BuffGage = world().create_object("Gage", o)->add_component<engine::ui::Image>();

  // The second argument is the most level and picks the frame, 3 giving Buff_Frame2. The third is
  // the current level and only fills the gauge, here to 2 / 3.
  icon->Init(BuffIconType::DEF, 3, 2, Side::Enemy);
  EXPECT_EQ(icon->m_BuffImage->GetImageName(), "GuardUp1_Buff");
  EXPECT_EQ(icon->m_BuffFrame->GetImageName(), "Buff_Frame2");
  EXPECT_FLOAT_EQ(icon->m_BuffGage->fill_amount, 2.0f / 3.0f);
  icon->Init(BuffIconType::ATK, 5, 5, Side::Enemy);
  EXPECT_EQ(icon->m_BuffFrame->GetImageName(), "Buff_Frame2") << "a level without a frame keeps it";
  icon->Init(BuffIconType::NONE, 1, 1, Side::Enemy);
  EXPECT_EQ(icon->m_BuffImage->GetImageName(), "PowerUp1_Buff") << "NONE changes no picture";
  EXPECT_FALSE(image->active_self());

  // Only the enemy list has an active group. Group 1 turning green in the popup therefore proves
  // that the icon passed on the side given to its last Init, even though that call was for NONE.
  Helper_FactionBuff::FactionBuffEnableListEnemy = {true};
  Helper_FactionBuff::m_bStartInit = true;
  icon->OpenBuffPage();
  auto* popup = gui->Find<BuffInfomationPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(drv::visible("Front/BuffInfomationPopup/Frame/Group1/Icon"));
  EXPECT_EQ(popup->m_BuffText[0][0]->localizeTarget->color(), (engine::Color{0, 1, 0, 1}));
}

// The first four names fill groups 9, 8, 7 and 6, and the next five fill groups 1 to 5. So n0
// lands in group 9, n3 in group 6, n4 in group 1 and n8 in group 5.
TEST_F(BuffInfomationPopupTest, NamesGoToGroupsNineToSixThenOneToFive) {
  const std::vector<std::string> names{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"};
  Names(names);
  BuffInfomationPopup* popup = gui->Show<BuffInfomationPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  // The marker name makes an image that Init leaves alone distinguishable from one it sets.
  for (auto& group : popup->m_BuffImages) group[0]->SetImageName("Layout");
  popup->Init(Side::Ally);
  const char* expected[] = {"n4", "n5", "n6", "n7", "n8", "n3", "n2", "n1", "n0"};  // groups 1..9
  for (size_t k = 0; k < 9; ++k)
    EXPECT_EQ(popup->m_BuffImages[k][0]->GetImageName(), expected[k]) << "group " << k + 1;

  // A shorter list leaves the later images in that order with their layout sprites.
  Names({"a", "b", "c"});
  for (auto& group : popup->m_BuffImages) group[0]->SetImageName("Layout");
  popup->Init(Side::Ally);
  // Three names reach only groups 9, 8 and 7, so "a" is last in this array and the six groups
  // before them keep the marker.
  const char* shorter[] = {"Layout", "Layout", "Layout", "Layout", "Layout",
                           "Layout", "c",      "b",      "a"};
  for (size_t k = 0; k < 9; ++k)
    EXPECT_EQ(popup->m_BuffImages[k][0]->GetImageName(), shorter[k]) << "group " << k + 1;
}

// Active groups of the side in full colour with green text; the others grey with white text,
// groups beyond the side's flags too.
TEST_F(BuffInfomationPopupTest, ActiveGroupsBySide) {
  // The lists are shorter than the nine groups, so the groups past their end must count as
  // inactive. Ally2 gets no list here and is expected to have no active group.
  Helper_FactionBuff::FactionBuffEnableListAlly = {true, false, true};
  Helper_FactionBuff::FactionBuffEnableListEnemy = {false, true};
  Helper_FactionBuff::m_bStartInit = true;
  BuffInfomationPopup* popup = gui->Show<BuffInfomationPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  const struct {
    Side side;
    const char* active;
  } cases[] = {{Side::Ally, "X.X......"}, {Side::Enemy, ".X......."}, {Side::Ally2, "........."}};
  // One popup is reused for the sides in turn, so Init must also switch groups off: groups 1 and
  // 3, lit for Ally, have to be grey again for Enemy.
  for (const auto& c : cases) {
    popup->Init(c.side);
    std::string active;
    for (size_t k = 0; k < 9; ++k) {
      const engine::Color image = popup->m_BuffImages[k][0]->Parent()->color;
      const engine::Color text = popup->m_BuffText[k][0]->localizeTarget->color();
      // The image colour decides whether a group counts as active, and the text colour is then
      // checked against it, so the two cannot disagree unnoticed.
      const bool on = image == engine::Color{1, 1, 1, 1};
      EXPECT_EQ(text, on ? (engine::Color{0, 1, 0, 1}) : (engine::Color{1, 1, 1, 1})) << k;
      // Without this check any colour other than white would pass as inactive.
      if (!on) {
        EXPECT_EQ(image, (engine::Color{0.5f, 0.5f, 0.5f, 1})) << k;
      }
      active += on ? "X" : ".";
    }
    EXPECT_EQ(active, c.active) << static_cast<int>(c.side);
  }
  // Drops the sounds played so far, so that the list below holds only what the back key plays.
  ClearSounds();
  ASSERT_TRUE(gui->OnEscape());
  // The back key hides the popup and does not destroy it, so its object can still be asked here.
  EXPECT_FALSE(popup->object().active_self());
  EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Effect_Back});
}

}  // namespace
