#pragma once
// What the tests of the event pages with claims share: the event screens and the reward popup
// registered, texts shown as their keys with the parameters ("key[a,b]", finished texts as they
// are), rows of the trigger table and the trigger manager started on the built tables.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventPageFixture.h"
#include "content/quest/TriggerManager.h"
#include "core/Localize.h"
#include "screens/events/EventScreens.h"
#include "screens/items/RewardPopup.h"
#include "screens/quest/TriggerMissionEntity.h"
#include "support/ClockFixture.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/windows/GuiServices.h"

namespace eventscreentest {

class EventClaimTest : public EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
    RewardPopup::Register();
    // The quest page's rows, which the quest screens register.
    TriggerMissionEntity::Register();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    Localize::SetLookup([](std::string_view key,
                           const std::vector<std::string>& params) -> std::optional<std::string> {
      if (key.find('[') != std::string_view::npos) return std::string(key);
      return testsupport::KeyText(key, params);
    });
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    Localize::SetLookup(nullptr);
    EventScreenTest::TearDown();
  }
  // A trigger row of the kind: title "title_<kind>", description "desc_<kind>".
  void Trigger(const char* kind, int32_t countPart, const char* unlock, const char* move) {
    auto row = registrytest::AddRow(group->TriggerDataTable);
    row->Trigger = kind, row->OutMissionCountParam = countPart;
    row->UnlockContent = unlock, row->MoveContentsType = move;
    row->Title = std::string("title_") + kind, row->Desc = std::string("desc_") + kind;
  }
  // The tables built, the player logged in, the events running, the trigger table grouped.
  void StartWithTriggers() {
    Start();
    ASSERT_TRUE(TriggerManager::Instance()->Initialize());
  }
};

}  // namespace eventscreentest
