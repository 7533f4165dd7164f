#pragma once
// The ranked PvE screen: the season countdown, the stage window and the status window, with the
// tab bar to the clear rewards, the ranked PvE shop and the ranking board. A day change redraws
// both windows, or, on the season's last day, closes the screen after its notice.

#include <array>
#include <cstdint>

#include "net/protocol/PveRankingRecords.h"
#include "screens/pveranking/PveStageWindow.h"
#include "screens/pveranking/PveStatusWindow.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/SeasonTimeText.h"

class PveRankTabWindow : public engine::Component {
 public:
  enum class TAB_TYPE : int32_t { CLEAR_REWARD = 0, SHOP = 1, RANKING = 2, NONE = 3 };

  TAB_TYPE m_currWindow = TAB_TYPE::NONE;
  std::array<engine::Ref<engine::SceneObject>, 3> m_tabActiveIcons;

  void InitWindow();
  void OnClick_ClearReward() { OnClick(TAB_TYPE::CLEAR_REWARD); }
  void OnClick_Shop() { OnClick(TAB_TYPE::SHOP); }
  void OnClick_Ranking() { OnClick(TAB_TYPE::RANKING); }
  // Another tab than the bar's own: behind the page wipe, its popup (the shop after its Enter).
  void OnClick(TAB_TYPE tab);

  static PveRankTabWindow* Build(engine::SceneObject& parent, TAB_TYPE own);

 protected:
  void on_enable() override { InitWindow(); }

 private:
  // Closes the popup of the bar's own tab: the clear rewards or the board; nothing else.
  void ExitCurrPopup();
};

class PveRankingPopup : public PopupBase {
 public:
  static constexpr const char* kSeasonEndText = "ERROR_SEASON_REST_TIME";

  engine::Ref<SeasonTimeText> m_seasonTime;
  engine::Ref<PveStageWindow> m_stageWindow;
  engine::Ref<PveStatusWindow> m_statusWindow;
  int32_t m_resetDay = 0;

  void InitializePopup();
  void HandleDailyChange();
  // PveRanking/Ranking, then the board with the reply.
  void OnClick_Ranking();
  // The ranked PvE's help.
  void OnClick_Help();
  void OnExit() override;
  // Shows the board on the Front layer with the reply.
  static void OpenBoard(Shared<ServerProtocol::ResPveRankingRanking> reply);

  // Shows the screen on the Front layer and initializes it; false when it has no window.
  static bool Open();
  static void Register();

 protected:
  void OnLeave() override;
};
