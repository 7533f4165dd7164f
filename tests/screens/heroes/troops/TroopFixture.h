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
inline constexpr HeroType kTypes[] = {{101, 1, "KNIGHT"},    {102, 2, "RANGER"},
                                      {103, 1, "MAGE"},      {104, 4, "WARRIOR"},
                                      {105, 6, "SUPPORTER"}, {106, 1, "RANGER"}};

Shared<D::SHero> MakeHero(int32_t heroid, int32_t tableid, int32_t level = 10);

Shared<D::SMercenaryRent> MakeRent(int32_t heroid, int32_t tableid, int64_t player);

// The field of the server's last request; empty without it.
std::string LastField(const gametest::LoopbackGameServer& game, const std::string& name);

class TroopScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  TroopScreenTest();
  ~TroopScreenTest() override;

  void SetUp() override;
  void TearDown() override;

  // The hero types and the faction-buff rows, for a test to add to before TableManager::Init.
  static Shared<TableData::TableGroup> BaseGroup();

  void Roster(std::initializer_list<std::pair<int32_t, int32_t>> heroes);
  void Rentals(std::initializer_list<Shared<D::SMercenaryRent>> rents);

  HeroTroopPopup_New& Open(Mode mode, bool defence = false);

  // Destroys every window, the editor with it, so the next case opens a new one.
  void Close();

  // The picking list's row of the hero (of that lender), or nullptr.
  HeroSlotInventory* Row(int32_t heroid, int64_t player = 0);
  // Taps the hero's row through the driver; false without a visible row.
  bool Tap(int32_t heroid, int64_t player = 0);
  engine::SceneObject* Place(int32_t slot);
  std::vector<int32_t> Heroes() const;

  HeroTroopPopup_New* editor = nullptr;
};

}  // namespace trooptest
