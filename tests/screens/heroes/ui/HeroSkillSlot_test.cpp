// The skill window and its slots: the skill levels the tier of the level the popup showed gives,
// the lock and level of each slot, and a level-up reply that unlocks a skill: the lock shakes,
// opens, the effect plays once and the level pops from 0 to 1 and settles at scale exactly 1;
// a second reply for the same level animates nothing.

#include "screens/heroes/ui/HeroSkillSlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "engine/media/particles.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

using ZKShare::Define::SHero;

class HeroSkillTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = 100;
    unit->Enable = true;
    unit->UnitType = "HERO";
    unit->MaxGrade = 15;
    // Levels 1, 10, 20, 30, 40 reach tiers 0, 1, 2, 3, 5.
    for (auto [lv, tier] :
         std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 5}}) {
      auto row = registrytest::AddRow(group->UnitLVTable);
      row->LV = lv;
      row->Tier = tier;
    }
    // Slot 1 levels at tiers 1, 2, 3, 5; slot 2 at 2, 3, 5 and never a fourth time; slot 3 has
    // no SkillLV row.
    struct Levels {
      int32_t slot, lv1, lv2, lv3, lv4;
    };
    for (const Levels& l : {Levels{1, 1, 2, 3, 5}, Levels{2, 2, 3, 5, 0}}) {
      auto row = registrytest::AddRow(group->SkillLVTable);
      row->MaxGrade = 15;
      row->SkillSlot = l.slot;
      row->SkillLV1 = l.lv1;
      row->SkillLV2 = l.lv2;
      row->SkillLV3 = l.lv3;
      row->SkillLV4 = l.lv4;
    }
    // The basic attack (slot 0), then two skills of slot 1 (the first is kept) and slots 2, 3.
    int32_t id = 1000;
    for (int32_t slot : {0, 1, 1, 2, 3}) {
      auto skill = registrytest::AddRow(group->SkillBaseTable);
      skill->ID = ++id;
      skill->CasterID = 100;
      skill->SkillSlot = slot;
      skill->SkillType = slot == 0 ? "DEFAULT" : "ACTIVE";
      skill->AtlasType = "UIICON";
      skill->IconName = "Skill" + std::to_string(id);
    }
    // The hero's ultimate line (no bundle kind given: the skill voices' bundle).
    auto voice = registrytest::AddRow(group->VoiceTable);
    voice->UnitID = 100;
    voice->Key = "ULT";
    voice->Valuse = "v100_ult";
    ASSERT_TRUE(TableManager::Init(group).ok());

    hero = std::make_shared<SHero>();
    hero->heroid = 7;
    hero->tableid = 100;
    hero->level = 1;
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{hero}));

    engine::SceneObject* root =
        engine::create_object("Skills", &GuiManager::Instance()->FrontCanvas()->object());
    window = root->add_component<HeroSkillWindow>();
    for (int i = 0; i < 4; ++i) window->m_liHeroSkillSlot.push_back(BuildSlot(*root, i));
    engine::ParticleLog::clear();
  }
  void TearDown() override {
    HeroLevelUpButton::OnOutputCallbackEvent.clear();
    UiWorld::TearDown();
  }

  static HeroSkillSlot* BuildSlot(engine::SceneObject& parent, int i) {
    const std::string name = "Slot" + std::to_string(i);
    engine::SceneObject* o =
        PopupTemplates::Child(parent, name.c_str(), {120.0f * i, 0}, {100, 100});
    auto* slot = o->add_component<HeroSkillSlot>();
    auto image = [&](const char* part) {
      engine::SceneObject* p = PopupTemplates::Child(*o, part, {0, 0}, {100, 100});
      p->add_component<engine::ui::Image>();
      return p->add_component<AtlasImage>();
    };
    slot->m_Icon = image("Icon");
    slot->m_Lock = image("Lock");
    slot->m_UnLock = image("UnLock");
    slot->m_RedDot = image("RedDot");
    slot->m_LevelFrame = image("LevelFrame");
    slot->m_SelectFrame = image("Select");
    slot->m_Level = PopupTemplates::Label(slot->m_LevelFrame->object(), "Level", {0, 0}, {50, 30});
    engine::SceneObject* effect = PopupTemplates::Child(*o, "Effect", {0, 0}, {100, 100});
    slot->m_particleEffect = effect->add_component<engine::ParticleSystem>();
    slot->m_particleEffect->duration = 0.5f;
    slot->m_TooltipSkillData = o->add_component<TooltipData_Skill>();
    return slot;
  }
  HeroSkillSlot& Slot(int i) { return *window->m_liHeroSkillSlot[static_cast<size_t>(i)]; }
  int Plays() {
    int n = 0;
    for (const auto& e : engine::ParticleLog::entries()) n += e.call == "play" ? 1 : 0;
    return n;
  }

  Shared<SHero> hero;
  HeroSkillWindow* window = nullptr;
};

TEST_F(HeroSkillTest, SkillLevelsFollowTheTierOfTheLevelShown) {
  struct Case {
    int32_t enterLevel;
    std::vector<int32_t> levels;  // slots 1-3
  };
  const Case cases[] = {
      {1, {0, 0, 0}}, {10, {1, 0, 0}}, {20, {2, 1, 0}}, {30, {3, 2, 0}}, {40, {4, 3, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.enterLevel);
    hero->level = k.enterLevel;
    window->InitalizeSkillGroup(hero, k.enterLevel);
    // Three skill slots: the basic attack is left out and the second skill of slot 1 dropped.
    ASSERT_EQ(window->m_liSkillInfo.size(), 3u);
    EXPECT_EQ(window->m_liSkillInfo[0]->ID, 1002);
    EXPECT_FALSE(Slot(3).object().active_self());
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i + 1);
      HeroSkillSlot& s = Slot(i);
      EXPECT_EQ(s.GetSkillLevel(), k.levels[static_cast<size_t>(i)]);
      const bool locked = k.levels[static_cast<size_t>(i)] == 0;
      EXPECT_EQ(s.m_Lock->object().active_self(), locked);
      EXPECT_EQ(s.m_LevelFrame->object().active_self(), !locked);
      EXPECT_EQ(s.m_Icon->Parent()->color.r, locked ? 0.5f : 1.0f);
    }
  }
  // The slot without a SkillLV row stays locked at level 0.
  EXPECT_EQ(Slot(2).m_SkillLvInfo, nullptr);
}

TEST_F(HeroSkillTest, ALevelUpReplyUnlocksASkillOnceAndPopsItsLevel) {
  window->InitalizeSkillGroup(hero, 1);
  world().tick();
  HeroSkillSlot& first = Slot(0);
  ASSERT_TRUE(first.m_Lock->object().active_self());

  hero->level = 10;
  HeroLevelUpButton::OnOutputCallbackEvent.raise(*hero);
  // While the lock shakes it moves inside ±4 and stays shown.
  world().run_seconds(0.3);
  const engine::Vec3 shaken = first.m_Lock->object().transform().local_position();
  EXPECT_LE(std::abs(shaken.x), 4.0f);
  EXPECT_LE(std::abs(shaken.y), 4.0f);
  EXPECT_TRUE(first.m_Lock->object().active_self());
  // 20 moves of 0.03 s, then the opened lock for 0.25 s, then the effect and the pop.
  world().run_seconds(0.5);
  EXPECT_FALSE(first.m_Lock->object().active_self());
  EXPECT_EQ(first.m_Lock->object().transform().local_position(), (engine::Vec3{0, 0, 0}));
  world().run_seconds(2.0);
  EXPECT_FALSE(first.m_UnLock->object().active_self());
  EXPECT_FALSE(first.m_particleEffect->object().active_self());
  EXPECT_EQ(first.m_Level->GetText(), "1");
  EXPECT_EQ(first.m_LevelFrame->object().transform().local_scale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(Plays(), 1);

  // The same level again, or another hero's reply: nothing more.
  HeroLevelUpButton::OnOutputCallbackEvent.raise(*hero);
  auto other = std::make_shared<SHero>(*hero);
  other->heroid = 8;
  other->level = 40;
  HeroLevelUpButton::OnOutputCallbackEvent.raise(*other);
  world().run_seconds(2.0);
  EXPECT_EQ(Plays(), 1);
  EXPECT_EQ(first.GetSkillLevel(), 1);
}

// The skill tooltip carries the level shown. Opened, it shows the slot's selection frame, and the
// ultimate's slot speaks the hero's "ULT" line, but not once a level-up reply has set it again;
// closed, it hides the frame.
TEST_F(HeroSkillTest, TheSkillTooltipShowsTheLevelAndTheUltimateSpeaksOnlyAtFirst) {
  AudioManager::Instance()->PrepareClipGroups(
      {{TrackPlayType::VOICE, testsupport::MakeClip("v100_ult", 0.5f)}});
  engine::AudioLog::clear();
  auto spoken = [] {
    int n = 0;
    for (const std::string& clip : testsupport::HeardClips()) n += clip == "v100_ult" ? 1 : 0;
    return n;
  };
  hero->level = 10;
  window->InitalizeSkillGroup(hero, 10);
  HeroSkillSlot& ultimate = Slot(0);
  HeroSkillSlot& second = Slot(1);
  ASSERT_TRUE(ultimate.m_TooltipSkillData->OnClickAction);
  EXPECT_EQ(ultimate.m_TooltipSkillData->m_nLevel, 1);
  EXPECT_EQ(ultimate.m_TooltipSkillData->m_skillBase, ultimate.m_SkillInfo);

  ultimate.m_TooltipSkillData->OnClickAction(true);
  EXPECT_EQ(spoken(), 1);
  EXPECT_TRUE(ultimate.m_SelectFrame->object().active_self());
  ultimate.m_TooltipSkillData->OnClickAction(false);
  EXPECT_FALSE(ultimate.m_SelectFrame->object().active_self());
  second.m_TooltipSkillData->OnClickAction(true);
  EXPECT_EQ(spoken(), 1);
  EXPECT_TRUE(second.m_SelectFrame->object().active_self());

  hero->level = 20;
  HeroLevelUpButton::OnOutputCallbackEvent.raise(*hero);
  EXPECT_EQ(ultimate.m_TooltipSkillData->m_nLevel, 2);
  ultimate.m_TooltipSkillData->OnClickAction(true);
  EXPECT_EQ(spoken(), 1);
  EXPECT_TRUE(ultimate.m_SelectFrame->object().active_self());
}

}  // namespace
}  // namespace uitest
