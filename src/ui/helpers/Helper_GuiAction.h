#pragma once
// Screen stacks opened after the next scene load: the window manager's queue of windows with
// their initialization calls, built for the lobby's main window, the hero book and management
// screens, relations, the cash shop and the skin room. The windows belong to their features;
// they are queued by class name and called by method name with loose values, so table rows and
// records travel as their keys: a unit row as its ID (0 for no row), a relation as its
// Relation_Idx, a hero as its heroid, enumerations as their numbers.

#include <cstdint>
#include <vector>

#include "engine/core/type_registry.h"
#include "model/content/shop/DefineCashShop.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/helpers/MainMenuType.h"

class Helper_GuiAction {
 public:
  // The unit last shown by the hero screen, which the hero screen keeps here.
  static inline int32_t lastUnitID = 0;

  // MainUserWindow on Front with InitalizeMenu(menuType, true).
  static void AddMainUserWindowInitalizeMenu(MainMenuType menuType);
  // HeroManagePopup on Front with InitalizeBook(the row of lastUnitID, true).
  static void AddHeroManagePopup_Book();
  // HeroManagePopup on Front with InitalizeBook(param...).
  static void AddHeroManagePopup_Book(std::vector<engine::Value> param);
  // Each of these first empties the queue.
  static void OpenHeroInfo_HeroBook();
  static void OpenHeroInfo_Relation(const TableData::TableData_Unitbase* unit, bool arrow,
                                    const TableData::TableData_Relation* relation);
  static void OpenHeroInfo_Shop(int32_t categoryType, DefineCashShop::CashShopTabType tabType,
                                int32_t heroID);
  static void OpenHeroInfo_SkinRoom(const TableData::TableData_Unitbase* unit,
                                    const ZKShare::Define::SHero* hero, int32_t currentIndex,
                                    bool isBook);
};
