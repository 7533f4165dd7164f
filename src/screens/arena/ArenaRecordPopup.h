#pragma once
// The player's arena fights of one kind, in the server's order: one GeneralArenaRecordEntity per
// record with the opponent, the score change and how long ago, the fight's statistics (from which
// it is watched again as a replay) and, when the server offers it, a revenge fight. Both kinds
// share the manager's one record list, so the popup shows the kind fetched last.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/arena/ArenaLimitNotice.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

class GeneralArenaRecordEntity : public engine::Component {
 public:
  // The label key of the revenge button while no free entry is left: no text has it, so the
  // label shows the key itself.
  static constexpr const char* kTicketKey = "   -1";
  static constexpr const char* kFreeKey = "ui_localize_free";

  engine::Ref<PlayerProfileSlot> m_PlayerSlot;
  engine::Ref<engine::SceneObject> m_Button;
  engine::Ref<AtlasImage> m_BtnIcon;
  engine::Ref<LocalizeString> m_ButtonText, m_Score, m_Nickname, m_LastedTime;
  int32_t index = 0;
  Shared<ZKShare::Define::SArenaHistory> historyInfo;
  ZKShare::Define::ArenaSubType eArenaCategoryType = ZKShare::Define::ArenaSubType::GENERAL;

  // "<color=#FF5429>-12</color>" for a loss, "<color=#C2F442>+5</color>" otherwise (0 is "+0").
  static std::string ScoreText(int32_t scoreadd);

  void InitializeEntity(ZKShare::Define::ArenaSubType eType,
                        Shared<ZKShare::Define::SArenaHistory> history, int32_t _index);
  void SetView();
  // The fight's statistics with its replay button; a change above 0 counts as the opponent's win
  // flag of the arena.
  void OnClick_Graph();
  // A ticket or a free entry sends the choice (world: the opponent; general: the row's position),
  // else the ticket purchase opens. No season or break time is checked here.
  void OnClick_Revenge();
  void CallbackBattle();
};

class ScrollContent_GeneralArenaRecordEntity : public ScrollContent<GeneralArenaRecordEntity> {};

class ArenaRecordPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_GeneralArenaRecordEntity> m_ScrollContent;
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<engine::SceneObject> m_EmptyText;
  engine::Ref<ArenaLimitNotice> m_arenaLimitNotice;
  ZKShare::Define::ArenaSubType eArenaCategoryType = ZKShare::Define::ArenaSubType::GENERAL;

  // Empties the list, hides the limit notice, sets the title and asks for the kind's records.
  void InitializePopup(ZKShare::Define::ArenaSubType type);
  // The history reply: binds one row per record and shows the empty text exactly when none.
  void Initialize();
  void HandleSrcollContent(int32_t index, GeneralArenaRecordEntity* row);
  void HandlerBuyArenaTicket(int32_t nAmount);
  void OnExit() override;

  // Registers the window class, its template and its row's template.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  engine::Connection m_scrollSound;
};
