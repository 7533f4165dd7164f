/*
 * Fills the window manager's queue with a stack of windows and the calls that initialize them.
 * Each OpenHeroInfo method clears the queue, queues the main window with a menu, then adds its own
 * windows and their calls. The Add helpers append without clearing, which lets the Open methods
 * combine them. A window's key is queued before any call addressed to it.
 */
#include "ui/helpers/Helper_GuiAction.h"

#include <string>

#include "tables/registry/Unit.h"
#include "ui/windows/GuiManager.h"

namespace {

using Layer = GuiManager::ELayerType;
using Values = std::vector<engine::Value>;

constexpr const char* kMainUserWindow = "MainUserWindow";
constexpr const char* kHeroManagePopup = "HeroManagePopup";
constexpr const char* kHeroMainWindow = "HeroMainWindow";
constexpr const char* kHeroSkinPopup = "HeroSkinPopup";
constexpr const char* kRelationListPopup = "RelationListPopup";
constexpr const char* kRelationDetailPopup = "RelationDetailPopup";
constexpr const char* kCashShopPopup = "CashShopPopup";

// A unit row as a queued argument: its ID, 0 for no row.
engine::Value RowKey(const TableData::TableData_Unitbase* row) {
  return int64_t{row ? row->ID : 0};
}
// When Find gives no row, the result is 0 rather than the ID that was asked for.
engine::Value UnitRowOf(int32_t unitId) { return RowKey(TableManager::Unit::Base::Find(unitId)); }
engine::Value Int(int64_t v) { return v; }

}  // namespace

void Helper_GuiAction::AddMainUserWindowInitalizeMenu(MainMenuType menuType) {
  GuiManager::AddKey(kMainUserWindow, Layer::Front);
  GuiManager::AddActionKey(kMainUserWindow, "InitalizeMenu",
                           Values{Int(static_cast<int32_t>(menuType)), true});
}

void Helper_GuiAction::AddHeroManagePopup_Book() {
  // lastUnitID is read at the time of queuing, so a later change does not reach the queued call.
  AddHeroManagePopup_Book(Values{UnitRowOf(lastUnitID), true});
}

void Helper_GuiAction::AddHeroManagePopup_Book(std::vector<engine::Value> param) {
  GuiManager::AddKey(kHeroManagePopup, Layer::Front);
  GuiManager::AddActionKey(kHeroManagePopup, "InitalizeBook", std::move(param));
}

void Helper_GuiAction::OpenHeroInfo_HeroBook() {
  // Has to come first: run later, it would drop the entries this method queues.
  GuiManager::ClearAll();
  AddMainUserWindowInitalizeMenu(MainMenuType::HeroMainWindow);
  GuiManager::AddKey(kHeroMainWindow, Layer::Back);
  GuiManager::AddActionKey(kHeroMainWindow, "SetCurrentMenu", Values{Int(2)});
  AddHeroManagePopup_Book();
}

void Helper_GuiAction::OpenHeroInfo_Relation(const TableData::TableData_Unitbase* unit, bool arrow,
                                             const TableData::TableData_Relation* relation) {
  GuiManager::ClearAll();
  AddMainUserWindowInitalizeMenu(MainMenuType::CampMainWindow);
  GuiManager::AddKey(kRelationListPopup, Layer::Front);
  GuiManager::AddKey(kRelationDetailPopup, Layer::Front);
  GuiManager::AddActionKey(kRelationListPopup, "InitializePopup", Values{});
  // Without a relation the detail popup is still queued, with 0 as its argument.
  GuiManager::AddActionKey(kRelationDetailPopup, "InitializePopup",
                           Values{Int(relation ? relation->Relation_Idx : 0)});
  // Uses the overload with arguments because the popup must get the given unit and arrow, not
  // lastUnitID and true.
  AddHeroManagePopup_Book(Values{RowKey(unit), arrow});
}

void Helper_GuiAction::OpenHeroInfo_Shop(int32_t categoryType,
                                         DefineCashShop::CashShopTabType tabType, int32_t heroID) {
  GuiManager::ClearAll();
  AddMainUserWindowInitalizeMenu(MainMenuType::CampainMainWindow);
  GuiManager::AddKey(kCashShopPopup, Layer::Front);
  GuiManager::AddActionKey(kCashShopPopup, "InitializePopup",
                           Values{Int(categoryType), Int(static_cast<int32_t>(tabType))});
  AddHeroManagePopup_Book(Values{UnitRowOf(heroID), true});
}

void Helper_GuiAction::OpenHeroInfo_SkinRoom(const TableData::TableData_Unitbase* unit,
                                             const ZKShare::Define::SHero* hero,
                                             int32_t currentIndex, bool isBook) {
  GuiManager::ClearAll();
  AddMainUserWindowInitalizeMenu(MainMenuType::HeroMainWindow);
  // The three windows are the same for both branches below; only the calls to the first two
  // differ.
  GuiManager::AddKey(kHeroMainWindow, Layer::Back);
  GuiManager::AddKey(kHeroManagePopup, Layer::Front);
  GuiManager::AddKey(kHeroSkinPopup, Layer::Front);
  if (isBook) {
    GuiManager::AddActionKey(kHeroMainWindow, "SetCurrentMenu", Values{Int(2)});
    GuiManager::AddActionKey(kHeroManagePopup, "InitalizeBook",
                             Values{UnitRowOf(lastUnitID), true});
  } else {
    GuiManager::AddActionKey(kHeroMainWindow, "SetCurrentMenu", Values{Int(0)});
    // Outside the book the hero popup gets a heroid, 0 for a null hero, instead of a unit row's
    // ID.
    GuiManager::AddActionKey(kHeroManagePopup, "InitalizeHero",
                             Values{Int(hero ? hero->heroid : 0), Int(0), false, true});
  }
  // Takes its unit from the parameter in both cases, so a null unit gives 0 here even when a hero
  // is given.
  GuiManager::AddActionKey(kHeroSkinPopup, "InitializeFastSkin",
                           Values{RowKey(unit), Int(currentIndex), isBook});
}
