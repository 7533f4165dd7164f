/*
 * Draws the training room from a level already split into a pass and a next row. InitializeProcess
 * keeps that pair in the component, and the cost, marker and current-entity code read it from
 * there, so it has to run before any of them is used alone. The text lines don't use this stored
 * pair: they get pass and row as arguments and work out their bonuses from the table. Both kinds
 * of effect run as sequences that show a particle, wait out its playing time and hide it, and the
 * marker's sequence then hands control back through a callback.
 */
#include "screens/arena/ArenaTrainningProcess.h"

#include <utility>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/base/format.h"
#include "engine/ui/graphic.h"
#include "localization/LocalizeManager.h"
#include "tables/registry/Arena.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

namespace TrainingConfig = TableManager::WorldArena;

namespace ArenaTrainning {

int32_t RowCount() { return static_cast<int32_t>(TrainingConfig::TrainingAll().size()); }

// Positions count from 0: with 5 rows, 4 is the last valid one, while 5 and -1 give null. The
// pointer refers to the table's own row, so callers must not delete it.
const TableData::TableData_Trainingroom* Row(int32_t position) {
  const auto& rows = TrainingConfig::TrainingAll();
  if (position < 0 || static_cast<size_t>(position) >= rows.size()) return nullptr;
  return rows[static_cast<size_t>(position)].get();
}

TrainningStatusType RowType(const TableData::TableData_Trainingroom& row) {
  // The comparison is exact, so any other spelling or case counts as a stat. The result also picks
  // the icon, the name and whether the bonus carries a percent sign.
  return row.StepType == "Auto" ? TrainningStatusType::Auto : TrainningStatusType::Status;
}

int32_t RotationMax() {
  return TrainingConfig::GetConfigInt(TrainingConfig::WorldArenaConfigKey::TrainingRoationMax);
}

std::string RowName(const TableData::TableData_Trainingroom& row) {
  return LocalizeManager::Instance()->GetTrainningStatusLocalize(RowType(row), row.Contents);
}

std::string BonusText(float value, bool percent) {
  // The format keeps at most one decimal and drops a zero one: 1.5 with percent gives "+1.5%", and
  // 3 without it gives "+3".
  return engine::format("+{0:0.#}{1}", value, percent ? "%" : "");
}

// Shows the effect and plays it as a screen effect at the speed; the seconds it lasts at that
// speed (0 without an effect).
float PlayEffect(ParticleBase* effect, float speed) {
  if (!effect) return 0.0f;
  effect->object().set_active(true);
  effect->InitParticleForUI(nullptr, speed);
  // A duration of 3 at speed 2 lasts 1.5 seconds. A speed of zero or less answers 0 instead of
  // dividing by it, so the calling sequence doesn't wait for the effect.
  return speed > 0 ? effect->Duration / speed : 0.0f;
}

void HideEffect(ParticleBase* effect) {
  if (effect) effect->object().set_active(false);
}

}  // namespace ArenaTrainning

// ---- TrainningStatusEntity --------------------------------------------------------------------

void TrainningStatusEntity::InitializeEntity(const TableData::TableData_Trainingroom* row) {
  if (!row) return;
  Utils::SetTrainningStatusIcon(m_Icon.get(), ArenaTrainning::RowType(*row), row->Contents);
}

void TrainningStatusEntity::SelectStatus(bool enable) {
  if (engine::SceneObject* selected = m_Selected.get()) selected->set_active(enable);
}

void TrainningStatusEntity::on_enable() { ArenaTrainning::HideEffect(m_Effect.get()); }

void TrainningStatusEntity::StartParticle(std::function<void()> finishCallback) {
  // A run that is still waiting is stopped first, so it can't hide the effect in the middle of the
  // new run or call its own callback.
  m_particleSequence.stop();
  m_particleSequence.start(*this, CoParticle(std::move(finishCallback)), "training marker effect");
}

// The callback is taken by value because the sequence outlives the call that started it; a
// reference could dangle by the time the wait ends.
engine::Sequence TrainningStatusEntity::CoParticle(std::function<void()> finishCallback) {
  const float seconds = ArenaTrainning::PlayEffect(m_Effect.get(), ParticleSpeed);
  co_await engine::seconds(seconds);
  // The reference is resolved again after the wait instead of keeping a pointer across it. Hiding
  // comes before the callback, so whatever the callback starts is not hidden by this run.
  ArenaTrainning::HideEffect(m_Effect.get());
  if (finishCallback) finishCallback();
}

// ---- TrainningStatusInfomation ----------------------------------------------------------------

TrainningStatusInfomation::Values TrainningStatusInfomation::LineValues(int32_t index,
                                                                        int32_t groupCur,
                                                                        int32_t indivCur) {
  const TableData::TableData_Trainingroom* row = ArenaTrainning::Row(index);
  if (!row) return {};
  const bool percent = ArenaTrainning::RowType(*row) == TrainningStatusType::Auto;
  // Rows before the next one have already had their step in this pass. With groupCur 2, indivCur 3
  // and a RaiseCount of 5, rows 0 to 2 show +15 for three passes and row 3 onwards shows +10 for
  // two.
  const int32_t passes = index < indivCur ? groupCur + 1 : groupCur;
  return {ArenaTrainning::BonusText(row->RaiseCount * static_cast<float>(passes), percent),
          ArenaTrainning::BonusText(row->RaiseCount * static_cast<float>(groupCur + 1), percent),
          index == indivCur && groupCur < ArenaTrainning::RotationMax()};
}

void TrainningStatusInfomation::InitializeInfomation(int32_t index, int32_t groupCur,
                                                     int32_t indivCur) {
  const TableData::TableData_Trainingroom* row = ArenaTrainning::Row(index);
  // A line without a table row keeps whatever it showed before; hiding it is left to the caller.
  if (!row) return;
  const Values values = LineValues(index, groupCur, indivCur);
  if (LocalizeString* l = m_StatusName.get()) l->SetCustomText(ArenaTrainning::RowName(*row));
  if (LocalizeString* l = m_BeforeValue.get()) l->SetCustomText(values.before);
  if (LocalizeString* l = m_AfterValue.get()) {
    l->SetCustomText(values.after);
    l->object().set_active(values.next);
  }
  if (AtlasImage* arrow = m_Arrow.get()) arrow->object().set_active(values.next);
}

void TrainningStatusInfomation::on_enable() { ArenaTrainning::HideEffect(m_Particle.get()); }

void TrainningStatusInfomation::StartParticle() {
  m_particleSequence.stop();
  m_particleSequence.start(*this, CoParticle(), "training line effect");
}

engine::Sequence TrainningStatusInfomation::CoParticle() {
  co_await engine::seconds(ArenaTrainning::PlayEffect(m_Particle.get(), m_ParticleSpeed));
  ArenaTrainning::HideEffect(m_Particle.get());
}

// ---- ArenaTrainningProcess --------------------------------------------------------------------

std::string ArenaTrainningProcess::CountText(int32_t done, int32_t max) {
  return "<color=#EFB435><size=34>" + std::to_string(done) + "</size></color>/" +
         std::to_string(max);
}

std::string ArenaTrainningProcess::MaterialText(int64_t cost, int64_t owned) {
  // The colour is chosen from the full amounts, not the shortened texts, so two amounts that look
  // alike can still be marked as short. Owning exactly the cost counts as enough.
  return std::string("<b><color=") + (owned < cost ? "#D34316" : "#FFECA9") + ">" +
         Helper_Currency::ChangeMeasureToNumber(cost) + "</color></b><color=#8C7E4E>/" +
         Helper_Currency::ChangeMeasureToNumber(owned) + "</color>";
}

void ArenaTrainningProcess::InitializeProcess(int32_t groupCur, int32_t indivCur) {
  nGroupCurIndex = groupCur;
  nIndivCurIndex = indivCur;
  SetTrainningCount(groupCur);
  SetMaterials();
  SetStatus(indivCur);
}

void ArenaTrainningProcess::SetTrainningCount(int32_t index) {
  if (LocalizeString* l = m_TrainningCount.get())
    l->SetCustomText(CountText(index, ArenaTrainning::RotationMax()));
}

void ArenaTrainningProcess::SetMaterials() {
  const bool done = nGroupCurIndex >= ArenaTrainning::RotationMax();
  if (LocalizeString* notice = m_MaxMaterialNotice.get()) {
    notice->object().set_active(done);
    if (done) notice->SetLocaleKey("ui_localize_training_no_more_training");
  }
  // The list is cleared before the check, so no cost of an earlier step remains in it once
  // training is complete.
  liTrainningRewards.clear();
  if (!done) {
    // A pass and row without a configured cost become an empty list, which hides every material
    // slot below.
    liTrainningRewards =
        TrainingConfig::GetTrainingReward(nGroupCurIndex, nIndivCurIndex).value_or(RewardList{});
  }
  // The loop runs over the slots, not the costs: with 3 slots and 2 costs the third slot is
  // hidden, and costs beyond the last slot are not drawn.
  for (size_t k = 0; k < m_liMaterials.size(); ++k) {
    TrainningMaterials& m = m_liMaterials[k];
    const bool shown = !done && k < liTrainningRewards.size();
    if (engine::SceneObject* parent = m.parent.get()) parent->set_active(shown);
    if (!shown) continue;
    const CURRENCY_Rewards& cost = liTrainningRewards[k].Currency;
    Utils::SetCurrencySpritem(m.currencyIcon.get(), cost.CurrencyType, false);
    if (LocalizeString* l = m.currencyAmount.get())
      l->SetCustomText(MaterialText(cost.Amount, Helper_Currency::GetCurrency(cost.CurrencyType)));
    if (TooltipData_Desc* desc = m.desc.get())
      desc->SetData(Helper_Currency::GetCurrencyTooltipDesc(cost.CurrencyType));
  }
}

void ArenaTrainningProcess::SetStatus(int32_t index) {
  const bool left = nGroupCurIndex < ArenaTrainning::RotationMax();
  for (size_t k = 0; k < m_liStatus.size(); ++k) {
    const auto position = static_cast<int32_t>(k);
    if (AtlasImage* arrow = m_liStatus[k].arrow.get()) {
      // Arrows up to and including the next row are opaque and later ones half transparent: for
      // index 2 of 5, positions 0 to 2 get 1.0 and positions 3 and 4 get 0.5.
      if (auto* image = arrow->object().get_component<engine::ui::Image>())
        image->color.a = position > index ? 0.5f : 1.0f;
    }
    // Every icon is set on each call, which also clears the marker of the row trained before. With
    // no pass left, none is marked.
    if (TrainningStatusEntity* entity = m_liStatus[k].parent.get())
      entity->SelectStatus(position == index && left);
  }
}

TrainningStatusEntity* ArenaTrainningProcess::GetCurrentEntity() {
  // The stored row comes from the level and not from this list, so it is checked against the
  // number of icons; callers must expect null.
  if (nIndivCurIndex < 0 || static_cast<size_t>(nIndivCurIndex) >= m_liStatus.size())
    return nullptr;
  return m_liStatus[static_cast<size_t>(nIndivCurIndex)].parent.get();
}
