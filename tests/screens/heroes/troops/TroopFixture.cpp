/*
 * Builds the world the formation tests run in and wraps the editor in small tap and look-up
 * helpers. SetUp loads the tables, logs the player in and registers the templates; a test then
 * fills the roster or rentals, calls Open and works through Row, Tap and Place. These helpers
 * share the editor pointer, which Open sets and Close clears, so those that read it need an open
 * editor. TearDown resets the static state that outlives a window.
 */
#include "TroopFixture.h"

namespace trooptest {

TroopScreenTest::TroopScreenTest() = default;
TroopScreenTest::~TroopScreenTest() = default;

void TroopScreenTest::SetUp() {
  NetTest::SetUp();
  auto group = BaseGroup();
  // The tables must be loaded before the login and the managers that follow, and the faction-buff
  // helper is reset so that nothing from an earlier group remains.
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

void TroopScreenTest::TearDown() {
  GuiManager::ClearAll();
  Helper_FactionBuff::Reset();
  // These are static members, so without this reset the last mode opened would carry over into the
  // next test.
  HeroTroopPopup_New::CurGameMode = Mode::NONE;
  HeroTroopPopup_New::IsDefenseMode = HeroTroopPopup_New::IsTroopMode = false;
  NetTest::TearDown();
}

Shared<TableData::TableGroup> TroopScreenTest::BaseGroup() {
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

void TroopScreenTest::Roster(std::initializer_list<std::pair<int32_t, int32_t>> heroes) {
  auto list = MakeSharedList<Shared<D::SHero>>();
  for (auto [heroid, tableid] : heroes) list->push_back(MakeHero(heroid, tableid));
  HeroManager::Instance()->SetHeroList(list);
}

void TroopScreenTest::Rentals(std::initializer_list<Shared<D::SMercenaryRent>> rents) {
  *MercenaryManager::Instance()->m_curRentList = rents;
}

HeroTroopPopup_New& TroopScreenTest::Open(Mode mode, bool defence) {
  editor = GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
  EXPECT_NE(editor, nullptr);
  editor->InitializePopup(mode, defence);
  tick();
  return *editor;
}

void TroopScreenTest::Close() {
  // The tick lets the windows go before the look-up checks that the editor is gone; the pointer is
  // then cleared so that it does not dangle.
  GuiManager::Instance()->HideGuiBaseAll(true);
  tick();
  EXPECT_EQ(drv::find("Front/HeroTroopPopup_New"), nullptr);
  editor = nullptr;
}

HeroSlotInventory* TroopScreenTest::Row(int32_t heroid, int64_t player) {
  for (HeroSlotInventory* row : editor->m_HeroInventoryPage->GetInventorySlotList()) {
    // Both ids must match, because a lender's hero is identified together with its player; own
    // heroes use player 0.
    if (row->GetUnitHeroID() == heroid && row->PlayerID == player) return row;
  }
  return nullptr;
}

bool TroopScreenTest::Tap(int32_t heroid, int64_t player) {
  HeroSlotInventory* row = Row(heroid, player);
  return row && drv::click(&row->object());
}

engine::SceneObject* TroopScreenTest::Place(int32_t slot) {
  return drv::find("Front/HeroTroopPopup_New/Ally/Place" + std::to_string(slot));
}

std::vector<int32_t> TroopScreenTest::Heroes() const { return editor->m_CurHeroIDList; }

Shared<D::SHero> MakeHero(int32_t heroid, int32_t tableid, int32_t level) {
  auto h = std::make_shared<D::SHero>();
  h->heroid = heroid;
  h->tableid = tableid;
  h->level = level;
  h->grade = 1;
  return h;
}

Shared<D::SMercenaryRent> MakeRent(int32_t heroid, int32_t tableid, int64_t player) {
  auto r = std::make_shared<D::SMercenaryRent>();
  r->heroid = heroid;
  r->tableid = tableid;
  r->level = 10;
  r->grade = 1;
  r->playerid = player;
  return r;
}

std::string LastField(const gametest::LoopbackGameServer& game, const std::string& name) {
  const auto got = game.requests();
  if (got.empty()) return "";
  // The first field with the name wins. A missing field and one with an empty value both give an
  // empty string.
  for (const auto& [key, value] : got.back().fields) {
    if (key == name) return value;
  }
  return "";
}

}  // namespace trooptest
