// The welcome greeting: once per run, a hero of the player drawn at most 50 times with the
// engine's general generator until one has a voice line of the kind, its skin's voice when it
// wears one; nothing shown and nothing due again when no hero has one.
#include "screens/lobby/DialogManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/lobby/GreetingRows.h"
#include "screens/lobby/LobbyWorld.h"
#include "tables/TableManager.h"

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

class DialogManagerTest : public LobbyWorld {
 protected:
  void SetUp() override {
    LobbyWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Units 100 to 104 and skin 150; only 103 and the skin 150 have a greeting; 104 has a title
    // line.
    AddVoicedUnits(*group, {100, 101, 102, 103, 150}, {103, 150});
    AddVoicedUnits(*group, {104}, {104}, "TITLE");
    ASSERT_TRUE(TableManager::Init(group).ok());
    DialogManager::OpenedLog.clear();
    manager = DialogManager::Instance();
  }
  void TearDown() override {
    DialogManager::OpenedLog.clear();
    DialogManager::OpenDialogPopup = nullptr;
    LobbyWorld::TearDown();
  }
  DialogManager* manager = nullptr;
};

TEST_F(DialogManagerTest, TheGreetingIsAVoicedLineOfAHeroOnce) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> heroes;  // (table id, skin id)
    SkinKeyType kind;
    Strings shown;
  } cases[] = {
      {"no heroes", {}, SkinKeyType::GREETING, {}},
      {"no hero has a greeting", {{100, 0}, {101, 0}, {102, 0}}, SkinKeyType::GREETING, {}},
      {"one of four has one",
       {{100, 0}, {101, 0}, {103, 0}, {102, 0}},
       SkinKeyType::GREETING,
       {"DialogPopup 103 voice_GREETING_103"}},
      {"a worn skin speaks",
       {{100, 150}},
       SkinKeyType::GREETING,
       {"DialogPopup 150 voice_GREETING_150"}},
      {"another kind of line",
       {{104, 0}, {103, 0}},
       SkinKeyType::TITLE,
       {"DialogPopup 104 voice_TITLE_104"}},
  };
  for (const Case& c : cases) {
    DialogManager::OpenedLog.clear();
    SetHeroes(c.heroes);
    manager->Init();
    EXPECT_TRUE(manager->IsShowWellComeDialog()) << c.what;
    manager->ShowWellComeDialog(c.kind);
    EXPECT_EQ(DialogManager::OpenedLog, c.shown) << c.what;
    EXPECT_FALSE(manager->IsShowWellComeDialog()) << c.what;
    // Once per run: a second visit shows nothing.
    manager->ShowWellComeDialog(c.kind);
    EXPECT_EQ(DialogManager::OpenedLog, c.shown) << c.what;
  }
}

TEST_F(DialogManagerTest, TheLineOpensTheDialoguePopupWithItsVoice) {
  SetHeroes({{103, 0}});
  std::vector<std::vector<DialogData>> opened;
  DialogManager::OpenDialogPopup = [&](std::vector<DialogData> d) { opened.push_back(d); };
  manager->ShowWellComeDialog(SkinKeyType::GREETING);
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(opened[0].size(), 1u);
  const DialogData& line = opened[0][0];
  EXPECT_FLOAT_EQ(line.delay, 0.1f);
  EXPECT_TRUE(line.clear);
  EXPECT_EQ(line.dialogType, DIALOG_TYPE::LEFT);
  EXPECT_EQ(line.characterId, 103);
  EXPECT_EQ(line.skinName, "103");
  EXPECT_EQ(line.localizeKey, "voice_GREETING_103");
  EXPECT_EQ(line.autoPlay, DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE);
  ASSERT_NE(line.voiceData, nullptr);
  EXPECT_EQ(line.voiceData->UnitID, 103);
  // Skipped, it is not due; the developer command makes it due and plays it.
  manager->Init();
  manager->DontShowWellComeDialog();
  manager->ShowWellComeDialog(SkinKeyType::GREETING);
  EXPECT_EQ(opened.size(), 1u);
  manager->CheatPlay();
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_FALSE(manager->IsShowWellComeDialog());
}

TEST_F(DialogManagerTest, TheDrawIsTheEnginesGeneratorAtMostFiftyTimes) {
  // No hero voiced: exactly 50 draws of the world's general generator, none of a battle's.
  SetHeroes({{100, 0}, {101, 0}, {102, 0}});
  engine::Random& random = world().random();
  random.reseed(7);
  engine::Random expected(7);
  for (int i = 0; i < DialogManager::kMaxTries; ++i) expected.range(0, 3);
  manager->ShowWellComeDialog(SkinKeyType::GREETING);
  EXPECT_TRUE(DialogManager::OpenedLog.empty());
  EXPECT_EQ(random.next_u32(), expected.next_u32());
}

}  // namespace
}  // namespace uitest
