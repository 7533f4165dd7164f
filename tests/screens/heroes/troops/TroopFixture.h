#pragma once
// The formation screens' fixture: a logged-in player over the loopback game server, hero types of
// known factions (101, 103 and 106 fire; 102 wind; 104 water; 105 dark) and classes (101 knight,
// 102 and 106 ranger, 103 mage, 104 warrior, 105 supporter), two faction-buff rows
// (two heroes of one element faction: buff 84; one dark hero: buff 88), a roster built from
// (hero id, table id) pairs, rented mercenaries, and the formation editor opened from its
// template for a mode.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../../content/RequestFixture.h"
#include "content/heroes/HeroManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/helpers/Helper_FactionBuff.h"
#include "ui/windows/GuiManager.h"

namespace trooptest {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using Mode = Battle::GameModeType;

struct HeroType {
  int32_t id;
  int32_t faction;
  const char* unitClass;
};
inline constexpr HeroType kTypes[] = {{101, 1, "KNIGHT"}, {102, 2, "RANGER"},  {103, 1, "MAGE"},
                                      {104, 4, "WARRIOR"}, {105, 6, "SUPPORTER"}, {106, 1, "RANGER"}};

inline Shared<D::SHero> MakeHero(int32_t heroid, int32_t tableid, int32_t level = 10) {
  auto h = std::make_shared<D::SHero>();
  h->heroid = heroid;
  h->tableid = tableid;
  h->level = level;
  h->grade = 1;
  return h;
}

inline Shared<D::SMercenaryRent> MakeRent(int32_t heroid, int32_t tableid, int64_t player) {
  auto r = std::make_shared<D::SMercenaryRent>();
  r->heroid = heroid;
  r->tableid = tableid;
  r->level = 10;
  r->grade = 1;
  r->playerid = player;
  return r;
}

// The field of the server's last request; empty without it.
inline std::string LastField(const gametest::LoopbackGameServer& game, const std::string& name) {
  const auto got = game.requests();
  if (got.empty()) return "";
  for (const auto& [key, value] : got.back().fields) {
    if (key == name) return value;
  }
  return "";
}

class TroopScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = BaseGroup();
    ASSERT_TRUE(TableManager::Init(group).ok());
    Helper_FactionBuff::Reset();
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    TroopTemplates::Register();
    // The mercenary manager's start asks for the lending lists.
    MercenaryManager::Instance();
    Done();
  }
  void TearDown() override {
    GuiManager::ClearAll();
    Helper_FactionBuff::Reset();
    HeroTroopPopup_New::CurGameMode = Mode::NONE;
    HeroTroopPopup_New::IsDefenseMode = HeroTroopPopup_New::IsTroopMode = false;
    NetTest::TearDown();
  }

  // The hero types and the faction-buff rows, for a test to add to before TableManager::Init.
  static Shared<TableData::TableGroup> BaseGroup() {
    auto group = registrytest::MakeMinimalGroup();
    for (const HeroType& type : kTypes) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = type.id;
      row->UnitType = "HERO";
      row->FactionID = type.faction;
      row->Class = type.unitClass;
      row->Enable = true;
    }
    registrytest::AddTwoFactionBuffRows(*group);
    return group;
  }

  void Roster(std::initializer_list<std::pair<int32_t, int32_t>> heroes) {
    auto list = MakeSharedList<Shared<D::SHero>>();
    for (auto [heroid, tableid] : heroes) list->push_back(MakeHero(heroid, tableid));
    HeroManager::Instance()->SetHeroList(list);
  }
  void Rentals(std::initializer_list<Shared<D::SMercenaryRent>> rents) {
    *MercenaryManager::Instance()->m_curRentList = rents;
  }

  HeroTroopPopup_New& Open(Mode mode, bool defence = false) {
    editor = GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(editor, nullptr);
    editor->InitializePopup(mode, defence);
    tick();
    return *editor;
  }

  // Destroys every window, the editor with it, so the next case opens a new one.
  void Close() {
    GuiManager::Instance()->HideGuiBaseAll(true);
    tick();
    EXPECT_EQ(drv::find("Front/HeroTroopPopup_New"), nullptr);
    editor = nullptr;
  }

  // The picking list's row of the hero (of that lender), or nullptr.
  HeroSlotInventory* Row(int32_t heroid, int64_t player = 0) {
    for (HeroSlotInventory* row : editor->m_HeroInventoryPage->GetInventorySlotList()) {
      if (row->GetUnitHeroID() == heroid && row->PlayerID == player) return row;
    }
    return nullptr;
  }
  // Taps the hero's row through the driver; false without a visible row.
  bool Tap(int32_t heroid, int64_t player = 0) {
    HeroSlotInventory* row = Row(heroid, player);
    return row && drv::click(&row->object());
  }
  engine::SceneObject* Place(int32_t slot) {
    return drv::find("Front/HeroTroopPopup_New/Ally/Place" + std::to_string(slot));
  }
  std::vector<int32_t> Heroes() const { return editor->m_CurHeroIDList; }

  HeroTroopPopup_New* editor = nullptr;
};

}  // namespace trooptest
