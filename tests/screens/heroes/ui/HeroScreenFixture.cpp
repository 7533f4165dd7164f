/*
 * Builds a small table registry, logs a player in to the loopback game server and reads back what
 * the hero screens sent and showed. SetUp fills a table group, partly through the virtual hooks,
 * hands it to TableManager::Init, then logs in, routes the reward hooks to AccountManager and
 * registers the windows before it sets roster and currency. Tests shape the tables by overriding
 * the hooks, which run before the registry is built. The request helpers read the log kept by
 * game_, while level and currency come from the shared managers.
 */
#include "HeroScreenFixture.h"

namespace herotest {

HeroScreenTest::HeroScreenTest() = default;
HeroScreenTest::~HeroScreenTest() = default;

void HeroScreenTest::AddRows(TableData::TableGroup&) {}

// An override changes how many level rows SetUp adds, but not the grade row's MaxLV, which stays
// kCap.
int32_t HeroScreenTest::LastLevelRow() const { return kCap; }

int32_t HeroScreenTest::TierRequireOf(int32_t lv) const { return lv == kTierLevel ? 1 : 0; }

void HeroScreenTest::SetUp() {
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
      // With the default hook the row of level 6 alone names step 1, so level 7 is the first to
      // meet below == 6 and get tier 1, as do levels 8 to 20.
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
  // Replaces the first row instead of adding a second, so the list must already hold one.
  group->HeroLvSyncTable->List.front() = sync;
  auto unlock = registrytest::AddRow(group->ContentUnlockTable);
  unlock->Index = 5;
  unlock->ContentId = "GoddessTemple";
  unlock->QuestGroupId = "QG_Temple";
  unlock->ContentTitle = "temple_title";
  unlock->ContentDescription = "temple_desc";
  // Runs after the default rows are in, so an override can find and change them as well as add its
  // own.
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
  // Pays for exactly three level rows: 3 x 100 gold and 3 x 10 hero experience.
  SetCurrency(300, 30);
}

// The events and hooks are static and outlive the test, so handlers left in them would reach into
// the next one. Two of the hooks are not set by SetUp; they are reset for tests that set them.
void HeroScreenTest::TearDown() {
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

void HeroScreenTest::SetCurrency(int64_t gold, int64_t heroExp) {
  auto c = std::make_shared<ZKShare::Define::SCurrency>();
  c->gold = gold;
  c->heroexp = heroExp;
  AccountManager::Instance()->UpdateSAsset(c);
}

int32_t HeroScreenTest::Level() { return HeroManager::Instance()->FindHerobyHeroID(kHero)->level; }

int64_t HeroScreenTest::Gold() { return AccountManager::Instance()->Gold(); }

int64_t HeroScreenTest::HeroExp() { return AccountManager::Instance()->HeroExp(); }

void HeroScreenTest::AnswerLevel(int32_t level) {
  Answer(gametest::Area::Hero, gametest::Action::LevelUp,
         R"("heroid":7,"level":)" + std::to_string(level) + R"(,"resonancelv":0)");
}

// `from` is an index into all requests, not just the level-ups, so a test can pass the number of
// requests seen so far. A request with count 3 and fast "True" becomes "3 fast"; a `from` past the
// end gives an empty list.
std::vector<std::string> HeroScreenTest::LevelUps(size_t from) const {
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

std::string HeroScreenTest::LastField(const std::string& path, const std::string& key) const {
  std::string value;
  for (const auto& got : game_.requests()) {
    if (got.path != path) continue;
    for (const auto& [k, v] : got.fields) {
      if (k == key) value = v;
    }
  }
  return value;
}

int HeroScreenTest::Requests(const char* path) const {
  int n = 0;
  for (const auto& got : game_.requests()) n += got.path == path;
  return n;
}

// The second argument is the count of 1 ms steps plus ten spare: 0.5 seconds gives 510.
bool HeroScreenTest::RunSeconds(double seconds) {
  return world().run_seconds(seconds, static_cast<int>(seconds * 1000) + 10);
}

std::string HeroScreenTest::Toast() {
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  return toast && toast->object().active_self() ? toast->m_ViewText->key : "";
}

// Suits an AddRows override, which gets the group before the registry is built from it.
void AddHeroUnit(TableData::TableGroup& group, int32_t id, int32_t faction, int32_t initGrade,
                 int32_t maxGrade) {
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

}  // namespace herotest
