#pragma once
// The two popups of hero lending. The lending popup has two tabs, the player's heroes lent out
// and the requests for them; it opens on the first. The rent popup lists the offers of one hero
// kind, highest level first, with the player's open requests against the allowed number, and
// rebuilds from the mercenary manager whenever an offer row's request or withdrawal was answered.

#include <cstdint>
#include <string>

#include "content/mercenary/MercenaryManager.h"
#include "engine/ui/controls.h"
#include "screens/mercenary/MercenaryLendWindows.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class MercenaryLendPopup : public PopupBase {
 public:
  engine::Ref<LendGenericWindow> m_GenericWindow;
  engine::Ref<RequestLendWindow> m_RequestWindow;
  engine::Ref<engine::ui::Toggle> m_GenericToggle;
  engine::Ref<engine::ui::Toggle> m_RequestToggle;

  void OnExit() override;
  // Sets up the tabs and opens the popup on the tab of heroes lent out.
  void InitializePopup();
  void SetActiveContents(bool generic, bool request);

  static void Register();

 protected:
  void OnEnter() override;

 private:
  // Every listener of both switches is removed, then each switch shows its own tab.
  void InitializeToggle();
  // The tab switches act as one group: turning one on turns the other off and shows, builds and
  // sounds its tab; the shown tab's switch stays on when tapped again.
  void OnSwitchTab(bool generic, bool on);
};

class MercenaryRentPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_MercenaryRentEntity> m_ScrollContent;
  engine::Ref<LocalizeString> m_MercenaryReqCount;
  int32_t m_nTableID = 0;
  MercenaryManager::RentList m_curMercenaryRent =
      MakeSharedList<Shared<ZKShare::Define::SMercenaryRent>>();

  void OnExit() override;
  // The offers of the hero kind (the mercenary manager's FindMercenaryList), the list sized to
  // them and the open-request label.
  void InitializePopup(int32_t tableid);
  void InitializeScroll();
  void SetStatusView();
  void HandlerScrollContent(int32_t index, MercenaryRentEntity* row);
  void HandlerChangeEntity() { InitializePopup(m_nTableID); }

  // The label's text: the open requests in bold, then the slash and the allowed number in grey.
  static std::string RequestCountText(int32_t open, int32_t allowed);

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
};

namespace MercenaryScreens {

// Registers the popups, their templates and rows, and installs what the lobby's red dots and the
// hero slots read of hero lending: the new lend-request flag and the rented or lent entry of a
// hero id.
void Register();

}  // namespace MercenaryScreens
