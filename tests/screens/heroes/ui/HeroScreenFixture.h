#pragma once
// The hero screens' fixture against the loopback game server: a logged-in player with one hero
// (id 7, type 100 of starting grade 3, level 1, grade 3), 300 gold and 30 hero experience, level
// rows costing 100 gold and 10 hero experience each up to the cap 20 of grade 3, level 6 naming
// tier step 1 (2 feathers) which unlocks the first skill, a sync limit far above, and the locked
// box row of the promotion content; with the helpers that read what the screens sent and showed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "content/heroes/HeroManager.h"
#include "engine/core/world.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/heroes/ui/HeroLevelPopups.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/heroes/ui/HeroRecordFixtures.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"

namespace herotest {

inline constexpr int32_t kHero = 7;
inline constexpr int32_t kTierLevel = 6;  // reaching level 7 is a tier step that unlocks a skill
inline constexpr int32_t kCap = 20;       // the cap of grade 3

// A hero unit row of its own type (Index and OriginUnitID its id) for the group.
inline void AddHeroUnit(TableData::TableGroup& group, int32_t id, int32_t faction,
                        int32_t initGrade, int32_t maxGrade) {
  auto row = registrytest::AddRow(group.UnitBaseTable);
  row->ID = id;
  row->Index = id;
  row->OriginUnitID = id;
  row->Enable = true;
  row->UnitType = "HERO";
  row->FactionID = faction;
  row->INITGrade = initGrade;
  row->MaxGrade = maxGrade;
}

class HeroScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  using SHero = ZKShare::Define::SHero;

  // Adds the test's rows to the group before the registry is built.
  virtual void AddRows(TableData::TableGroup&) {}
  // The highest level with a level row.
  virtual int32_t LastLevelRow() const { return kCap; }
  // The tier step a level row names.
  virtual int32_t TierRequireOf(int32_t lv) const { return lv == kTierLevel ? 1 : 0; }

  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = 100;
    unit->OriginUnitID = 100;
    unit->Enable = true;
    unit->UnitType = "HERO";
    unit->MaxGrade = 15;
    unit->INITGrade = 3;
    for (int32_t lv = 1; lv <= LastLevelRow(); ++lv) {
      auto row = registrytest::AddRow(group->UnitLVTable);
      row->LV = lv;
      row->GoldCost = 100;
      row->UnitExpCost = 10;
      row->TierRequire = TierRequireOf(lv);
      // The tier reached: that of the last step below the level.
      for (int32_t below = 1; below < lv; ++below) {
        row->Tier = std::max(row->Tier, TierRequireOf(below));
      }
    }
    auto tier = registrytest::AddRow(group->UnitTierLVTable);
    tier->Tier = 1;
    tier->UpgradeCost3 = 2;
    tier->TargetLV = kTierLevel;
    auto grade = registrytest::AddRow(group->UnitGradeLVTable);
    grade->Grade = 3;
    grade->MaxLV = kCap;
    auto skill = registrytest::AddRow(group->SkillLVTable);
    skill->Index = 1;
    skill->MaxGrade = 15;
    skill->SkillSlot = 1;
    skill->SkillLV1 = 1;
    // The group's one sync row, with a limit far above every level here.
    auto sync = std::make_shared<TableData::TableData_Herolvsync>();
    sync->SyncBaseHeroLvGapUnlockUnit = 1000;
    group->HeroLvSyncTable->List.front() = sync;
    auto unlock = registrytest::AddRow(group->ContentUnlockTable);
    unlock->Index = 5;
    unlock->ContentId = "GoddessTemple";
    unlock->QuestGroupId = "QG_Temple";
    unlock->ContentTitle = "temple_title";
    unlock->ContentDescription = "temple_desc";
    AddRows(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    RewardEnvironment::UpdateSAsset = [](Shared<ZKShare::Define::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    MainUserWindow::Register();
    HeroSkillupPopup::Register();
    HeroLevelResultPopup::Register();
    HeroFastLevelPopup::Register();
    InfoPopups::OpenedLog.clear();
    LobbySources::QuestGroupTitle = [](const std::string& g) { return g + " quest"; };

    hero = MakeHero(kHero, 100, 3, 1);
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::vector<Shared<SHero>>{hero}));
    SetCurrency(300, 30);
  }
  void TearDown() override {
    HeroLevelUpButton::OnPressCallbackEvent.clear();
    HeroLevelUpButton::OnOutputCallbackEvent.clear();
    HeroSkillupPopup::OnConfirmEvent.clear();
    RedDotSources::IsUnlockContent = nullptr;
    HeroScreens::InMainScene = nullptr;
    LobbySources::QuestGroupTitle = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardEnvironment::Wallet = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }

  static void SetCurrency(int64_t gold, int64_t heroExp) {
    auto c = std::make_shared<ZKShare::Define::SCurrency>();
    c->gold = gold;
    c->heroexp = heroExp;
    AccountManager::Instance()->UpdateSAsset(c);
  }
  // The roster's level of the hero (a reply replaces the roster's record object).
  static int32_t Level() { return HeroManager::Instance()->FindHerobyHeroID(kHero)->level; }
  static int64_t Gold() { return AccountManager::Instance()->Gold(); }
  static int64_t HeroExp() { return AccountManager::Instance()->HeroExp(); }

  void AnswerLevel(int32_t level) {
    Answer(gametest::Area::Hero, gametest::Action::LevelUp,
           R"("heroid":7,"level":)" + std::to_string(level) + R"(,"resonancelv":0)");
  }
  // The counts of the Hero/LevelUp requests sent from the request `from` on, oldest first
  // (" fast" added for a fast level-up).
  std::vector<std::string> LevelUps(size_t from = 0) const {
    std::vector<std::string> out;
    const auto all = game_.requests();
    for (size_t i = from; i < all.size(); ++i) {
      const auto& got = all[i];
      if (got.path != "/Hero/LevelUp") continue;
      std::string count, fast;
      for (const auto& [k, v] : got.fields) {
        if (k == "count") count = v;
        if (k == "fast") fast = v;
      }
      out.push_back(count + (fast == "True" ? " fast" : ""));
    }
    return out;
  }
  // The field of the last request sent to the path; empty for none.
  std::string LastField(const std::string& path, const std::string& key) const {
    std::string value;
    for (const auto& got : game_.requests()) {
      if (got.path != path) continue;
      for (const auto& [k, v] : got.fields) {
        if (k == key) value = v;
      }
    }
    return value;
  }
  int Requests(const char* path) const {
    int n = 0;
    for (const auto& got : game_.requests()) n += got.path == path;
    return n;
  }
  // Frames for that many seconds at the network test's 1 ms step.
  bool RunSeconds(double seconds) {
    return world().run_seconds(seconds, static_cast<int>(seconds * 1000) + 10);
  }
  // The key of the toast shown, empty for none.
  static std::string Toast() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_self() ? toast->m_ViewText->key : "";
  }

  Shared<SHero> hero;
};

}  // namespace herotest
