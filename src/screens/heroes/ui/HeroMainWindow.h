#pragma once
// The lobby's hero menu: a window of three tabs (the hero list, the saved troops and the hero
// book) over one static tab event, on which each page shows itself exactly while its tab is
// current. The troop tab (HeroTroopPage) lists the saved presets and one row for a new preset;
// the presets are loaded from the server the first time the tab shows after login.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ScrollContent.h"

class ButtonTapBase;
class HeroBookPage;
class HeroInventoryPage_Inven;
class TroopTeamEntity;

class ScrollContent_TroopTeamEntity : public ScrollContent<TroopTeamEntity> {};

class HeroTroopPage : public engine::Component {
 public:
  engine::Ref<ScrollContent_TroopTeamEntity> m_ScrollContent;

  // Called by the hero main window when it is shown and left.
  void InitalizeEvent();
  void DeleteEvent();
  // Shown exactly for the troop tab; then the list is filled (or the presets loaded first).
  void HandleHeroWindowEvent(int32_t menu);
  void CheckInitialize();
  void InitializeTroop() { InitializeScroll(); }
  // The preset count plus one rows: the last one makes a new preset.
  void InitializeScroll();
  void HandlerScrollContent(int32_t index, TroopTeamEntity* row);
  // A reorder, removal, rename or editor save redraws the list.
  void HandleProtocolChange() { InitializeScroll(); }

 protected:
  void on_destroy() override { DeleteEvent(); }
};

class HeroMainWindow : public PopupBase {
 public:
  enum class HeroMenuType : int32_t { NONE = -1, INVENTORY = 0, TROOP = 1, BOOK = 2 };
  static constexpr size_t kTabCount = 3;

  // The tab change: the three pages and the window listen.
  static inline engine::Signal<int32_t> OnChagneCurrentMenu;
  // Raised when the window closes; the lobby's main buttons return to the campaign on it.
  static inline engine::Signal<> OnExitEvent;

  std::array<engine::Ref<ButtonTapBase>, kTabCount> m_arrButtonTapList;
  engine::Ref<HeroBookPage> m_cHeroBookPage;
  engine::Ref<HeroInventoryPage_Inven> m_cHeroInventoryPage;
  engine::Ref<HeroTroopPage> m_cHeroTroopPage;
  std::array<std::string, kTabCount> m_arrLocalizeKey{"ui_localize_Hero", "ui_localize_Compilation",
                                                      "ui_localize_drawing"};
  // The troop tab has no red dot.
  std::array<std::string, kTabCount> m_arrReddotKey{"RedDotHeroTab", "", "RedDotBookTab"};
  int32_t m_nCurrentMenuType = 0;

  // Raises the tab event (nothing when no one listens).
  static void SetCurrentMenu(int32_t menu) { OnChagneCurrentMenu.raise(menu); }
  // The deferred call of the window queue ("SetCurrentMenu").
  void QueuedSetCurrentMenu(int64_t menu) { SetCurrentMenu(static_cast<int32_t>(menu)); }
  void InitButton();
  void UpdateButton();
  // A new tab is stored and the buttons follow; the current one again changes nothing here.
  void HandleCurrentChangeMenu(int32_t menu);
  // Hides the window, raises OnExitEvent, returns to the hero list tab and drops the window
  // manager's deferred queue.
  void OnExit() override;

  // The window's template and class with its queued method.
  static void Register();

 protected:
  void OnCreate() override { InitButton(); }
  void OnEnter() override;
  void OnLeave() override;
};
