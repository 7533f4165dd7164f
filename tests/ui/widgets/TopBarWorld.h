#pragma once
// The top bars' world: the tooltip world with the currency bar's entry template in the common UI
// bundle, the tables (items 1, 7, 200 and 201, user levels 29 to 31) and a logged-in player whose
// wallet the currency helpers read.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountManager.h"
#include "content/items/ItemManager.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/TopStatusWindow.h"
#include "ui/widgets/tooltips/TooltipWorld.h"

namespace uitest {

// The player logged in with the login reply's members given.
inline void Login(const std::string& members) {
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":"tok-1","now":"2024-03-01T12:00:00",)" + members + "}"));
}

// The currency bar's entry template in the shipped common UI bundle.
inline void PrepareCurrencyEntries(const engine::Paths& paths) {
  CurrencyTopEntity::Register();
  const auto path =
      paths.shipped / "AssetBundle" /
      AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Common, {"prefab"});
  ASSERT_TRUE(engine::pack_bundle(path, {{CurrencyTopEntity::kTemplate, "template", "prefab",
                                          CurrencyTopEntity::kTemplate}})
                  .ok());
}

// The fewest tables with items 1, 7, 200 and 201 and user levels 1 to 31 (each 1000 × its level
// to the next; the count of rows is the highest level).
inline Shared<TableData::TableGroup> TopBarTables() {
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t id : {1, 7, 200, 201}) {
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = id;
    item->Name = "item_" + std::to_string(id);
    item->Description = "item_desc_" + std::to_string(id);
    item->UIIcon = "Icon_Potion";
    item->UISmallIcon = "Icon_Stone";
  }
  for (int32_t level = 1; level <= 31; ++level) {
    auto row = registrytest::AddRow(group->UserLvExpTable);
    row->index = level;
    row->NextLvExp = 1000 * level;
  }
  return group;
}

// A bar under parent, its entries under "Entries".
inline CurrencyTopWindow* MakeCurrencyBar(engine::SceneObject& parent, const char* name,
                                          engine::ui::Vec2 pos = {0, 800}) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {1000, 80});
  auto* bar = o->add_component<CurrencyTopWindow>();
  bar->m_Parent = PopupTemplates::Child(*o, "Entries", {}, {1000, 80});
  return bar;
}

// The bar's amounts, " | " between entries.
inline std::string BarAmounts(const CurrencyTopWindow& bar) {
  std::string s;
  for (const auto& e : bar.m_liCurrencyEntity)
    s += (s.empty() ? "" : " | ") + e->m_Amount->GetText();
  return s;
}

class TopBarWorld : public TooltipWorld {
 protected:
  void SetUp() override {
    TooltipWorld::SetUp();
    PrepareCurrencyEntries(temp.paths());
    engine::Result<void> built = TableManager::Init(TopBarTables());
    ASSERT_TRUE(built.ok()) << built.error().message;
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    Login(R"("currency":{"gold":1234567,"star":1234567,"heroexp":25000,"fship":1234567},
             "exp":6000,"basic":{"playerid":7,"nickname":"Ann","level":30,"profileids":"3;4;5"})");
  }
  void TearDown() override {
    RewardEnvironment::Wallet = nullptr;
    TooltipWorld::TearDown();
  }
  CurrencyTopWindow* MakeBar(const char* name) {
    return MakeCurrencyBar(gui->FrontCanvas()->object(), name);
  }
  static std::string Amounts(const CurrencyTopWindow& bar) { return BarAmounts(bar); }
};

}  // namespace uitest
