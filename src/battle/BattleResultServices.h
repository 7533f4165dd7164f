#pragma once
// What the battle's end asks of the managers above the battle layer: the feature managers' finish
// requests, the result and statistics popups, the message box of a failed or refused finish, the
// result music, the HUD's bottom controls, the tutorial's battle-end steps and the shown fight
// after a simulation. The client installs an implementation at start-up; until then nothing is
// asked (RecordingBattleResultServices keeps what was asked, for tests and the headless runner).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/PlayerProfileInfo.h"

class BattleResultServices {
 public:
  virtual ~BattleResultServices() = default;
  static inline engine::HookSlot<BattleResultServices> Installed{"BattleResultServices::Installed"};

  // A mode's finish request, as the feature manager's operation takes it.
  struct FinishRequest {
    // The operation: "StageManager::Send_CampaignFinish", "NetworkManager::Send_GuildWarFinish",
    // ...
    std::string operation;
    bool win = false;
    std::string replay, statistics, hpmp;
    int64_t powerAlly = 0, powerEnemy = 0;
    // PvE ranking: the play time in milliseconds.
    int64_t playTimeMS = 0;
    // Guild hunt and world boss: the damage dealt to the boss.
    double bossDamage = 0.0;
    // Guild war: both sides' spawned HP totals ("ally;enemy"); arena: the selected heroes.
    std::string output;
    std::string selectedHeroes;
    // Guild war: the ally formation and the deck's unique ids.
    int32_t tacticID = 0;
    std::string uniqueIDs;
    // Arena: the opponent, the set-up's current arena target.
    ArenaTargetUser arenaTarget;
  };
  // The reply of a finish request. A failed one (ok false) carries the error filter's text key
  // for its code; restarted tells that the failure's handling showed its own box, whose closing
  // restarts or quits the game, so that the battle shows none.
  struct FinishReply {
    bool ok = true;
    bool restarted = false;
    // The error filter's text key for the failure's code.
    std::string errorKey;
    // The reply record (rewards, scores), kept for the popup, and its type; a campaign finish
    // keeps its gain (ZKShare::Define::SProperty), as the campaign manager applied the rest of
    // the reply.
    std::shared_ptr<const void> record;
    const std::type_info* recordType = nullptr;
    // The record as a T; none when it is missing or of another type.
    template <class T>
    std::shared_ptr<const T> RecordAs() const {
      if (record == nullptr || recordType == nullptr || *recordType != typeid(T)) return nullptr;
      return std::static_pointer_cast<const T>(record);
    }
  };
  // Sends the request through the network client's call of its operation
  // (SendBattleFinishThroughNetwork); a stand-in may answer it itself.
  virtual void SendFinish(const FinishRequest& request,
                          std::function<void(const FinishReply&)> onReply);

  // Opens a result popup on the Front layer: popup "ResultPopup_Campaign", operation
  // "InitializeWin", "InitializeWinReplay", "InitializeWinSelectReplay" or "InitializeLose", with
  // the finish reply (none without a request).
  virtual void ShowResultPopup(const std::string& popup, const std::string& operation,
                               const FinishReply* reply) = 0;

  // A statistics popup: the two sides' slots (or, in guild war, the two guilds' emblems).
  struct GraphPopup {
    std::string name;
    bool win = false, selectReplay = false;
    std::vector<Shared<Battle::BattleGraphValue>> ally, enemy;
    struct Guild {
      BattleStageManager::GuildWarGuildInfo info;
      bool isOurs = false;
    };
    std::vector<Guild> guilds;
  };
  virtual void ShowBattleGraph(const GraphPopup& popup) = 0;

  // A one-button message box on the Front layer, closable by tapping the background.
  virtual void ShowFrontMessageBox(const std::string& titleKey, const std::string& textKey,
                                   std::function<void()> onAnswer) = 0;
  virtual void GotoMainScene() = 0;

  // Facts of the feature managers the end reads.
  virtual int32_t CampaignDifficulty() { return 0; }
  virtual bool IsPveRankingBreakTime() { return false; }
  virtual std::string PlayerGuildName() { return {}; }

  // Music: the track stops and the named music plays once.
  virtual void PlayResultBgm(AssetBundleType, const std::string&) {}
  // The battle HUD is shown and initialized: its bottom controls are hidden.
  virtual void HideBattleHudBottomControls() {}
  // Tutorial steps: the battle-end event, the defeat tutorial, the next opening battle (none when
  // the final opening battle plays).
  virtual void TutorialBattleEnd() {}
  virtual void BeginDefeatTutorial() {}
  virtual void BeginOpeningBattle() {}
  // The campaign win: the cleared stage's heroes are marked and the toast check runs.
  virtual void OnCampaignCleared() {}
  // Guild war: a side's statistics slots sorted by the guild-war score for the statistics popup,
  // the winner's first unit as the MVP (BattleStageManager::SortBattleGraphValueAndSelectMVP).
  virtual void SelectGuildWarMVP(bool ally,
                                 const std::vector<Shared<Battle::BattleGraphValue>>& slots,
                                 bool won) {
    BattleStageManager::Instance()->SortBattleGraphValueAndSelectMVP(ally, &slots, won);
  }
  // After a simulation's finish: the shown fight starts from the same seed (cameras back on).
  virtual void StartShownFight(bool guildWar) { (void)guildWar; }
};

// The finish request as the game server's record of its operation, sent with the logged-in
// player's token; the reply record reaches onReply. A failed call reaches onReply as a failed
// reply with the error filter's text for its code; the error filter itself acts only when its
// action ends the session (restart, store and quit boxes: the reply is marked restarted). False
// for an operation without a call.
bool SendBattleFinishThroughNetwork(
    const BattleResultServices::FinishRequest& request,
    std::function<void(const BattleResultServices::FinishReply&)> onReply);
