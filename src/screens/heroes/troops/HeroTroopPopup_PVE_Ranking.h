#pragma once
// The formation editor of a ranked PvE challenge: the challenge prescribes which of ten places
// each side may use. The slot lists hold ten entries by place number; a place outside the ally
// formation holds -1 and is never filled, and the i-th enemy shown stands on the i-th place of
// the enemy formation. The rest (presets, start checks, hand-over) is the base editor's.

#include <cstdint>
#include <vector>

#include "screens/heroes/troops/HeroTroopPopup_New.h"

namespace TableData {
struct TableData_Pvechallenge;
}

class HeroTroopPopup_PVE_Ranking : public HeroTroopPopup_New {
 public:
  // The places of both sides, by place number.
  static constexpr int32_t kPlaceCount = 10;

  engine::Ref<engine::ui::Text> m_TimeText;
  int32_t m_nMaxHeroCount = 0;
  std::vector<int32_t> m_lisFormationIndexList_Ally;
  std::vector<int32_t> m_lisFormationIndexList_Enemy;

  // Opens the editor for the set-up's challenge and shows the battle's time limit.
  void InitializePopupForPveRanking();
  int32_t MaxHeroCount() const override { return m_nMaxHeroCount; }
  void InitializeSlotList() override;
  // Nothing without a row or without an ally formation.
  void SetFormationWithChallengeData(const TableData::TableData_Pvechallenge* row);
  void SetFormationWithIndexList(const std::vector<int32_t>* list, bool ally);
  bool IsUseCurrentPositionIndex(int32_t slot) const;
  int32_t GetEmptyIndex() override;
  // The roster's or the lender's hero, with no mode lookup, no mercenary rule and no hiding.
  void SetPreviewAllyCharacter(int32_t slot, int32_t heroID, int64_t playerID,
                               bool initialized) override;
  int64_t SetPrivewEnemyAndReturnTotalPower(const BattleStageManager::SpawnList& enemies) override;
};
