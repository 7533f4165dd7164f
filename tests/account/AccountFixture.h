/*
 * Gives each account test a loaded table registry, a recording UI and an empty trace, and clears
 * the hooks again afterwards. SetUp builds the frame rows and hands the UI to AccountManager; a
 * test then adds the further hooks it needs and compares the trace with the call order it expects.
 * The hooks and the manager's UI are static state that outlives a single test, so TearDown has to
 * reset them.
 */
#pragma once
// The account tests' world: the clock fixture, an in-memory settings store, a registry with the
// profile frames 1 (the default, free), 5 (30 days), 6 (permanent) and 7 (not in use, so
// dropped), the recording popups, and the unwritten managers' hooks counted in one trace.

#include <memory>
#include <string>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/DailyChangeHooks.h"
#include "account/RecordingAccountUi.h"
#include "engine/io/settings.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ResonanceVipTables.h"

namespace accounttest {

using testsupport::trace;

class AccountWorld : public testsupport::ClockWorld {
 protected:
  // The trace is emptied after the tables have loaded and before the unlock hook starts writing to
  // it, so a test sees nothing of the set-up in its trace.
  void SetUp() override {
    ClockWorld::SetUp();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    auto group = registrytest::MakeMinimalGroup();
    struct Frame {
      int32_t index;
      bool free, use;
      int32_t days;
      const char* name;
    };
    for (const Frame& f : {Frame{1, true, true, 0, "Plain"}, Frame{5, false, true, 30, "Gold"},
                           Frame{6, false, true, 0, "Star"}, Frame{7, false, false, 0, "Old"}}) {
      auto row = registrytest::AddRow(group->ProfileSkinTable);
      row->ProfileSkinType = "PROFILE";
      row->index = f.index;
      row->IsFree = f.free;
      row->Use = f.use;
      row->FrameDate = f.days;
      row->ProfileSkinName = f.name;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    ui = std::make_shared<RecordingAccountUi>();
    AccountManager::SetUi(ui);
    trace().clear();
    AccountEnvironment::RefreshUnLockContent = [] { trace().push_back("unlock"); };
  }

  // Tests store lambdas that capture the test object, as GetVipLevel does in the VIP test; left in
  // place, they would run on a destroyed object in a later test.
  void TearDown() override {
    ClockWorld::TearDown();
    AccountManager::SetUi(nullptr);
    namespace env = AccountEnvironment;
    env::GetVipLevel = env::GetAddHeroSlotCount = env::GetFastIdleAddCount =
        env::HousingHeroInvenEffect = nullptr;
    env::AddRewardVIP = nullptr;
    env::ChangeVipLevel = nullptr;
    env::RefreshUnLockContent = env::EventLogin = env::RemoveBonusStat = env::AddBonusStat =
        nullptr;
    env::SetServiceNotices = nullptr;
    env::ChatConnected = nullptr;
    env::UpdateAllCp = env::UpdateArenaCp = env::UpdateWorldArenaCp = nullptr;
    namespace day = DailyChangeHooks;
    day::ResetChallengeCount = day::ResetArenaWinCount = day::UpdateCurrentBossData =
        day::PveRankingDailyChange = day::HousingUpdateDailyChange = day::UpdateDailyChangeAttend =
            day::UpdateDailyChangeEventBoss = day::AbilityDailyChange = day::ResetDailyAdsReward =
                nullptr;
    trace().clear();
  }

  // Looked up on each call rather than kept, so after the singletons are released it yields the
  // new manager.
  AccountManager& account() { return *AccountManager::Instance(); }

  std::shared_ptr<RecordingAccountUi> ui;
};

}  // namespace accounttest
