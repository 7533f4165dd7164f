#pragma once
// The campaign's state and protocol: the difficulty shown and played, the progress questions the
// campaign screens, the lobby, the battle set-up and the other contents ask, the other players
// standing on the campaign (friends and the server's buddies) and the ten Campaign and
// HardCampaign calls with what their replies change.
//
// The progress itself is the account's ("chapter-stage" texts and the chapters on show); it
// changes only from server replies, through AccountManager::UpdateCampaign and UpdateChapter.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/campaign/StageProgress.h"
#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/StageDifficult.h"
#include "model/define/PlayerRecords.h"
#include "net/NetworkManager.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/HardCampaignRecords.h"
#include "tables/rows/StageTables.h"

class StageManager : public Singleton::Data::SingletonData<StageManager> {
 public:
  using StageRow = Shared<const TableData::TableData_Stage>;
  using HardStageRow = Shared<const TableData::TableData_Hardstage>;
  using PlayerList = SharedList<Shared<ZKShare::Define::SPlayer>>;
  using FriendList = SharedList<Shared<ZKShare::Define::SFriend>>;
  // A failed finish: the result code (the call's failure handler; without one the error filter).
  using FinishFailed = std::function<void(int32_t code)>;

  StageDifficult m_eCurrentDifficult = StageDifficult::Normal;
  // Other players per difficulty: the last buddy reply of it plus the player's friends. A
  // difficulty has no entry until one of them is stored.
  std::map<StageDifficult, PlayerList> m_dicStagePlayerDataList;
  // Before this moment (server clock) buddy requests of either difficulty are answered from
  // memory.
  engine::DateTime buddyRefreshTime;
  // The stage number of the stage last begun (0 before any); the stage map and the lobby write it
  // too, and the map plays its clear from it.
  int32_t LastJoinStage = 0;
  // The normal stage row the stage popup showed last, to reopen it after a replay.
  TableData::TableData_Stage LastestPopupStageData;

  // After a next-chapter reply and after friends joined the player lists.
  static inline engine::Signal<> OnChangeCampaignEvent;

  // ---- Requests (each carries the login token; a failed reply changes nothing, calls nobody)
  // Begin: the account's progress of the difficulty, the stage start's log and LastJoinStage
  // from the reply, then the callback (the battle set-up stores the units and the seed there).
  void Send_CampaignBegin(std::string heroids,
                          std::function<void(Shared<ServerProtocol::ResCampaignBegin>)> callback);
  void Send_HardCampaignBegin(
      std::string heroids,
      std::function<void(Shared<ServerProtocol::ResHardCampaignBegin>)> callback);
  // Finish of a won battle: the mercenary counts, the stage end's log, and, when the reply names a
  // progress, the attribution of the stage cleared, the progress, the wallet with the gain and the
  // level-up rewards; then a new pass; then the callback with the gain. `failed`, when given,
  // takes a failure instead of the error filter (the battle's own box).
  void Send_CampaignFinish(std::string playdata, std::string statistics, int64_t lcp,
                           std::string hpmps,
                           std::function<void(Shared<ZKShare::Define::SProperty>)> callback,
                           FinishFailed failed = nullptr);
  void Send_HardCampaignFinish(std::string playdata, std::string statistics, int64_t lcp,
                               std::string hpmps,
                               std::function<void(Shared<ZKShare::Define::SProperty>)> callback,
                               FinishFailed failed = nullptr);
  // The chapter on show of the difficulty becomes the reply's new chapter; then the callback,
  // OnChangeCampaignEvent and the next chapter's tutorial.
  void Send_NextChapter(std::function<void()> callback);
  void Send_NextHardChapter(std::function<void()> callback);
  // Other players' clears of one stage, handed to the callback unchanged.
  void Send_ChapterInfo(std::string mappointName,
                        std::function<void(Shared<ServerProtocol::ResCampaignInfo>)> callback);
  void Send_HardChapterInfo(
      std::string mappointName,
      std::function<void(Shared<ServerProtocol::ResHardCampaignInfo>)> callback);
  // The buddies of the difficulty, without loading indicator; within 10 minutes of the last
  // buddy reply (of either difficulty) the callback runs at once and nothing is sent.
  void Send_CampaignBuddy(std::function<void()> callback);
  void Send_HardCampaignBuddy(std::function<void()> callback);

  // ---- Difficulty and progress ("current": of m_eCurrentDifficult)
  StageDifficult GetCurrentDifficult() const { return m_eCurrentDifficult; }
  bool IsDifficultHard() const { return m_eCurrentDifficult == StageDifficult::Hard; }
  // Stores the difficulty and writes it to the local setting at once.
  void SetCurrentDifficult(StageDifficult difficult);
  std::string CurrentCampaign() const;
  int32_t CurrentChapter() const;
  int32_t GetCurrentViewChapter() const { return CurrentChapter(); }
  int32_t GetCurrentChapterNumber() const {
    return StageProgress::Parse(CurrentCampaign()).chapter;
  }
  int32_t GetCurrentStageNumber() const { return StageProgress::Parse(CurrentCampaign()).stage; }
  static int32_t GetCurrentChapterNumber(std::string_view text) {
    return StageProgress::Parse(text).chapter;
  }
  static int32_t GetCurrentStageNumber(std::string_view text) {
    return StageProgress::Parse(text).stage;
  }
  int32_t GetCurrentNormalChapterNumber() const;
  int32_t GetCurrentNormalStageNumber() const;

  // The stage rows; never none: a chapter without rows or a stage past them gives a new empty row
  // (numbers 0, InfoView false).
  static StageRow FindStage(int32_t chapter, int32_t stage);
  static HardStageRow FindHardStage(int32_t chapter, int32_t stage);
  // The normal row of the current numbers, also in hard mode.
  StageRow GetCurrentStage() const;
  StageRow GetCurrentNormalStage() const;
  HardStageRow GetCurrentHardStage() const;
  int32_t GetCurrentNormalStageBattleID() const { return GetCurrentNormalStage()->Index; }
  int32_t GetCurrentNormalStageIndex() const { return GetCurrentNormalStageBattleID(); }
  int32_t GetCurrentHardStageBattleID() const { return GetCurrentHardStage()->Index; }
  int32_t GetCurrentHardStageIndex() const { return GetCurrentHardStageBattleID(); }
  // The idle row of the normal progress's stage; none when absent.
  const TableData::TableData_Stageidle* GetCurrentStageIdle() const;
  // Whether the chapter has normal stage rows and `stage` is their count.
  static bool IsMaxStage(int32_t chapter, int32_t stage);
  // Whether the chapter on show differs from the progress chapter (the last stage of the chapter
  // was won and the next chapter not yet asked for).
  bool IsAnotherChapter() const { return CurrentChapter() != GetCurrentChapterNumber(); }

  // ---- Other players
  // A missing list changes nothing.
  void SetStageUserList(StageDifficult difficult, PlayerList list);
  // The stored list, else a new empty one (not stored).
  PlayerList GetStageUserList(StageDifficult difficult) const;
  // New lists of the difficulty's players whose `campaign` is that map point, or has that
  // chapter number.
  PlayerList FindCurrentStagePlayer(StageDifficult difficult, std::string_view mappointName) const;
  PlayerList FindCurrentChapterPlayer(StageDifficult difficult, int32_t chapter) const;
  // Every friend into the normal and the hard list, then OnChangeCampaignEvent once.
  void AddFriendConvertPlayer(const FriendList& friends);
  // One friend into one list, once per player id; placed by the friend's normal progress.
  void AddFriendConvertPlayer(StageDifficult difficult,
                              const Shared<ZKShare::Define::SFriend>& buddy, bool raise);

 protected:
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  template <class Res>
  auto OnCampaignBegin(StageDifficult difficulty, std::string Res::*key,
                       std::function<void(Shared<Res>)> callback);
  template <class Res>
  auto OnCampaignFinish(StageDifficult difficulty, std::string Res::*key,
                        std::function<void(Shared<ZKShare::Define::SProperty>)> callback);
  void OnNextChapter(StageDifficult difficulty, int32_t chapter,
                     const std::function<void()>& callback);
  // Within the buddy window: the callback runs now and true is returned.
  bool BuddyAnsweredFromMemory(const std::function<void()>& callback) const;
  void OnBuddy(StageDifficult difficulty, PlayerList people, const std::function<void()>& callback);
};
