#pragma once
// The campaign's state as battles read it: the difficulty being played, the current stage, the
// last stage joined, and the begin requests of both difficulties. The campaign screens, the map
// and the finish requests build on it.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/StageDifficult.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/HardCampaignRecords.h"
#include "tables/rows/StageTables.h"

class StageManager : public Singleton::Data::SingletonData<StageManager> {
 public:
  StageDifficult m_eCurrentDifficult = StageDifficult::Normal;
  // The stage row of the player's current chapter and stage; none until the campaign sets it.
  const TableData::TableData_Stage* m_CurrentStage = nullptr;
  // The chapter and stage numbers of the last battle begun.
  int32_t m_nLastJoinChapter = 0;
  int32_t m_nLastJoinStage = 0;

  const TableData::TableData_Stage* GetCurrentStage() const { return m_CurrentStage; }
  // The selected difficulty is hard.
  bool IsDifficultHard() const { return m_eCurrentDifficult == StageDifficult::Hard; }

  // Campaign/Begin and HardCampaign/Begin with the troop's hero-id text: the account's progress
  // of that difficulty and the last joined stage from the reply's stage key, then the callback
  // with the reply.
  void Send_CampaignBegin(std::string heroids,
                          std::function<void(Shared<ServerProtocol::ResCampaignBegin>)> callback);
  void Send_HardCampaignBegin(
      std::string heroids, std::function<void(Shared<ServerProtocol::ResHardCampaignBegin>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  // Chapter and stage numbers of a stage key "chapter-stage"; a part that is no number gives 0.
  void SetLastJoin(const std::string& key);
  // The reply handler of a campaign begin of that difficulty, whose stage key is `key`.
  template <class Res>
  auto OnCampaignBegin(StageDifficult difficulty, std::string Res::*key,
                       std::function<void(Shared<Res>)> callback);
};
