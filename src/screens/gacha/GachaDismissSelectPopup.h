#pragma once
// The choice of heroes dismissed automatically when a draw yields them: every hero type of maximum
// grade 5 as a hero slot, the ones already in the summon manager's auto-dismiss list marked, a tap
// toggling one. Confirming returns the chosen unit ids in slot order; back returns nothing.
//
// The layout has kSlotCount slots: slots beyond the listed types hide, and a listed id that has no
// slot (a type beyond the slots, or one no longer of grade 5) is kept in the returned list after
// the chosen ones, so that confirming never drops it silently.

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"

class HeroSlot;

class GachaDismissSelectPopup : public PopupBase {
 public:
  using Unitbase = TableData::TableData_Unitbase;
  using Callback = std::function<void(std::vector<int32_t>)>;

  static constexpr int32_t kSlotCount = 12;
  static constexpr int32_t kDismissGrade = 5;

  std::vector<engine::Ref<HeroSlot>> m_dismissSlots;
  std::vector<const Unitbase*> m_tableList;
  std::vector<bool> m_selectList;
  Callback m_callBack;

  // Right after the window is shown: fills the slots and keeps the callback.
  void InitPopup(Callback callBack);
  // A slot's tap: flips the row's choice.
  void HandleClickEvent(const Unitbase* row);
  // Confirm: the chosen ids to the callback, then closes as back does.
  void OnClickSelect();
  void OnExit() override;

  // Registers the window class and its template.
  static void Register();
 private:
  void ShowChoice(size_t index);
};
