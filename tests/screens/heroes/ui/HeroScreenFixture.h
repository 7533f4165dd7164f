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
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"

namespace herotest {

inline constexpr int32_t kHero = 7;
inline constexpr int32_t kTierLevel = 6;  // reaching level 7 is a tier step that unlocks a skill
inline constexpr int32_t kCap = 20;       // the cap of grade 3

// A hero unit row of its own type (Index and OriginUnitID its id) for the group.
void AddHeroUnit(TableData::TableGroup& group, int32_t id, int32_t faction, int32_t initGrade,
                 int32_t maxGrade);

class HeroScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  HeroScreenTest();
  ~HeroScreenTest() override;

  using SHero = ZKShare::Define::SHero;

  // Adds the test's rows to the group before the registry is built.
  virtual void AddRows(TableData::TableGroup&);
  // The highest level with a level row.
  virtual int32_t LastLevelRow() const;
  // The tier step a level row names.
  virtual int32_t TierRequireOf(int32_t lv) const;

  void SetUp() override;
  void TearDown() override;

  static void SetCurrency(int64_t gold, int64_t heroExp);
  // The roster's level of the hero (a reply replaces the roster's record object).
  static int32_t Level();
  static int64_t Gold();
  static int64_t HeroExp();

  void AnswerLevel(int32_t level);
  // The counts of the Hero/LevelUp requests sent from the request `from` on, oldest first
  // (" fast" added for a fast level-up).
  std::vector<std::string> LevelUps(size_t from = 0) const;
  // The field of the last request sent to the path; empty for none.
  std::string LastField(const std::string& path, const std::string& key) const;
  int Requests(const char* path) const;
  // Frames for that many seconds at the network test's 1 ms step.
  bool RunSeconds(double seconds);
  // The key of the toast shown, empty for none.
  static std::string Toast();

  Shared<SHero> hero;
};

}  // namespace herotest
