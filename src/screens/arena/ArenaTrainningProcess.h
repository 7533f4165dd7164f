#pragma once
// The training room's parts: one TrainningStatusInfomation line per training row with its current
// and next bonus, a TrainningStatusEntity icon per row, and the ArenaTrainningProcess that shows
// the passes done, the row markers and the cost of the next step. Level L of N rows is the pass
// G = L div N with the next row I = L mod N; training stops once G reaches TrainingRoationMax.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "model/content/pvp/TrainningStatusType.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

namespace TableData {
struct TableData_Trainingroom;
}
class ParticleBase;
class TooltipData_Desc;

namespace ArenaTrainning {

// The rows in file order, their count, the row at a position (none outside) and its kind
// ("Auto" rows raise an idle gain, every other text a stat).
int32_t RowCount();
const TableData::TableData_Trainingroom* Row(int32_t position);
TrainningStatusType RowType(const TableData::TableData_Trainingroom& row);
// The configured number of passes.
int32_t RotationMax();
// The row's localized name (a stat or an idle gain).
std::string RowName(const TableData::TableData_Trainingroom& row);
// "+{value:0.#}" with "%" after it for an idle gain.
std::string BonusText(float value, bool percent);
// Shows a screen effect and plays it at the speed; answers the seconds it lasts at that speed
// (0 without an effect). HideEffect hides it again.
float PlayEffect(ParticleBase* effect, float speed);
void HideEffect(ParticleBase* effect);

}  // namespace ArenaTrainning

class TrainningStatusEntity : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_Selected;
  engine::Ref<AtlasImage> m_Icon;

  engine::Ref<ParticleBase> m_Effect;
  float ParticleSpeed = 2.0f;

  // Nothing for an absent row; else its icon.
  void InitializeEntity(const TableData::TableData_Trainingroom* row);
  void SelectStatus(bool enable);
  // Plays the effect at ParticleSpeed, hides it after its duration at that speed and then calls
  // the callback (at once without an effect).
  void StartParticle(std::function<void()> finishCallback);

 protected:
  // The effect is hidden whenever the icon is shown again.
  void on_enable() override;

 private:
  engine::Sequence CoParticle(std::function<void()> finishCallback);
  engine::SequenceSlot m_particleSequence;
};

class TrainningStatusInfomation : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_StatusName, m_BeforeValue, m_AfterValue;
  engine::Ref<AtlasImage> m_Arrow;
  engine::Ref<ParticleBase> m_Particle;
  float m_ParticleSpeed = 1.0f;

  struct Values {
    std::string before, after;
    bool next = false;  // the after value and the arrow are shown
  };
  // The texts of row `index`; empty for a row outside the table.
  static Values LineValues(int32_t index, int32_t groupCur, int32_t indivCur);

  // Row `index` at pass groupCur with the next row indivCur: the bonus now (one pass more for the
  // rows already trained in this pass) and, on the next row only while training is left, the
  // bonus after the step with its arrow.
  void InitializeInfomation(int32_t index, int32_t groupCur, int32_t indivCur);
  // Plays the line's effect at m_ParticleSpeed and hides it after its duration at that speed.
  void StartParticle();

 protected:
  void on_enable() override;

 private:
  engine::Sequence CoParticle();
  engine::SequenceSlot m_particleSequence;
};

class ArenaTrainningProcess : public engine::Component {
 public:
  struct TrainningMaterials {
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<AtlasImage> currencyIcon;
    engine::Ref<LocalizeString> currencyAmount;
    engine::Ref<TooltipData_Desc> desc;
  };
  struct TrainningStatus {
    engine::Ref<TrainningStatusEntity> parent;
    engine::Ref<AtlasImage> arrow;
  };

  engine::Ref<LocalizeString> m_TrainningCount, m_MaxMaterialNotice;
  std::vector<TrainningMaterials> m_liMaterials;
  std::vector<TrainningStatus> m_liStatus;
  RewardList liTrainningRewards;
  int32_t nGroupCurIndex = 0;
  int32_t nIndivCurIndex = 0;

  // "<color=#EFB435><size=34>{done}</size></color>/{max}".
  static std::string CountText(int32_t done, int32_t max);
  // The cost in "#D34316" when less is owned, else "#FFECA9", then the owned amount, both
  // shortened.
  static std::string MaterialText(int64_t cost, int64_t owned);

  void InitializeProcess(int32_t groupCur, int32_t indivCur);
  void SetTrainningCount(int32_t index);
  void SetMaterials();
  void SetStatus(int32_t index);
  TrainningStatusEntity* GetCurrentEntity();
};
