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

#include "screens/heroes/ui/HeroKindChoicePopup.h"

class GachaDismissSelectPopup : public HeroKindChoicePopup {
 public:
  using Callback = std::function<void(std::vector<int32_t>)>;

  static constexpr int32_t kDismissGrade = kKindGrade;

  Callback m_callBack;

  // Right after the window is shown: fills the slots and keeps the callback.
  void InitPopup(Callback callBack);
  // Confirm: the chosen ids to the callback, then closes as back does.
  void OnClickSelect();

  // Registers the window class and its template.
  static void Register();

 protected:
  void ForgetCallback() override { m_callBack = nullptr; }
};
