// The battle generator's draws, the record of manual special-skill casts with its replay text,
// and the touch-skill slots.

#include <cmath>
#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleMath.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"

// ---- Draws -------------------------------------------------------------------------------------

float InGameController::GetRandomKeyValue() {
  // Every other draw here goes through this conversion or calls NextDouble itself, so each use
  // moves the battle generator on. The float can come out as exactly 1.0, so callers must not
  // assume a result strictly below one.
  return static_cast<float>(m_RandomClass.NextDouble());
}

float InGameController::GetRandom() { return GetRandom(0.0f, 1.0f); }

float InGameController::GetRandom(float _min, float _max) {
  // With bounds 2 and 6 a draw of 0.25 gives 4 * 0.25 + 2 = 3. Equal bounds still use up one draw.
  return (_max - _min) * GetRandomKeyValue() + _min;
}

// Picks from a half-open range: _max is excluded, so a list size can be passed as the upper bound.
// With 0 and 5 a draw of 0.5 gives 2.5, cut to 2. Equal bounds give _min.
int32_t InGameController::GetRandomInt(int32_t _min, int32_t _max) {
  const float range = static_cast<float>(engine::wrap_sub(_max, _min));
  const float value = GetRandomKeyValue() * range + static_cast<float>(_min);
  const int32_t pick = engine::trunc_to_int32(value);
  // A draw above about 0.99999997 rounds to 1.0 and would pick _max, one past the list.
  if (_max > _min && pick >= _max) return _max - 1;
  return pick;
}

engine::ui::Vec2 InGameController::CalcRandomInsideCirclePoint(bool _bRandomRadius) {
  // The angle is drawn before the radius; swapping the two would give other points from the same
  // generator state. A random radius costs two draws, a fixed one costs one.
  const double d = m_RandomClass.NextDouble();
  float r = 1.0f;
  // The square root spreads the points evenly over the disc's area; a plain draw would crowd them
  // at the centre. A draw of 0.5 gives a radius of about 0.707, which encloses half the area.
  if (_bRandomRadius) r = std::sqrt(static_cast<float>(m_RandomClass.NextDouble()));
  const float angle = static_cast<float>(d) * 3.1415927f * 2.0f;
  return {Battle::Math::Cos(angle) * r, Battle::Math::Sin(angle) * r};
}

engine::ui::Vec2 InGameController::GetRandomCircle(float _fRadius, bool _bRandomRadius) {
  const engine::ui::Vec2 p = CalcRandomInsideCirclePoint(_bRandomRadius);
  return {p.x * _fRadius, p.y * _fRadius};
}

// ---- Cast record -------------------------------------------------------------------------------

void InGameController::AddSkillRecord(int32_t _nPositionNumber) {
  // While this flag is set, CheckSkillRecord is playing the list back, and an append would add
  // casts to the record being read.
  if (IsAutoButtonDisable || !m_lisSkillRecord) return;
  // Each cast is a pair, step first and position second: slot 2 at step 120 appends 120, 2.
  // CheckSkillRecord depends on this order.
  m_lisSkillRecord->push_back(CurrentUpdateCount);
  m_lisSkillRecord->push_back(_nPositionNumber);
}

// A full-auto battle has no text at all, while a battle without manual casts gets a marker that
// ConvertReplayDataToList turns back into an empty list. Otherwise the pairs are joined flat, as
// in "120;2;300;0".
std::optional<std::string> InGameController::GetReplayData() const {
  if (IsFullAuto) return std::nullopt;
  if (!m_lisSkillRecord || m_lisSkillRecord->empty()) {
    return std::string(Battle::Constants::REPLAY_NO_AUTO_NO_SKILL);
  }
  std::string text;
  for (size_t k = 0; k < m_lisSkillRecord->size(); ++k) {
    if (k > 0) text += ';';
    text += std::to_string((*m_lisSkillRecord)[k]);
  }
  return text;
}

void InGameController::HandleUpdateSkillRecord() {
  // The count advances before the record is read, so a cast stamped 120 is replayed in the call
  // that raises the count to 120.
  CurrentUpdateCount = engine::wrap_add(CurrentUpdateCount, 1);
  if (IsAutoButtonDisable) CheckSkillRecord();
}

// Loops because several casts can share a step: 120;2;120;0 plays both in one call. A trailing
// number without a partner is never read.
void InGameController::CheckSkillRecord() {
  while (m_lisSkillRecord &&
         static_cast<size_t>(m_nCurSkillRecordIndex) + 1 < m_lisSkillRecord->size() &&
         (*m_lisSkillRecord)[static_cast<size_t>(m_nCurSkillRecordIndex)] == CurrentUpdateCount) {
    const int32_t position = (*m_lisSkillRecord)[static_cast<size_t>(m_nCurSkillRecordIndex) + 1];
    // A cast whose unit cannot act is consumed all the same.
    TouchSkillUI(position, false);
    m_nCurSkillRecordIndex += 2;
    // A record whose step is already behind is never reached: the replay stops there.
    const auto next = static_cast<size_t>(m_nCurSkillRecordIndex);
    if (next + 1 < m_lisSkillRecord->size() && (*m_lisSkillRecord)[next] < CurrentUpdateCount) {
      engine::log::warning("data fault: replay record " + std::to_string(next / 2) + " at step " +
                           std::to_string((*m_lisSkillRecord)[next]) + " follows a cast at step " +
                           std::to_string(CurrentUpdateCount) + "; the replay stops there");
    }
  }
}

// ---- Touch-skill slots -------------------------------------------------------------------------

bool InGameController::CheckPositionNumberEnable(int32_t _nPositionNumber) const {
  // With no slots the upper bound becomes -1, so every position is refused.
  return _nPositionNumber >= 0 &&
         _nPositionNumber <= static_cast<int32_t>(m_lisTouchSkillUnit.size()) - 1;
}

// Returns true only when the unit has been told to enter its touch skill. Playback passes false
// for _bTouch, which gets it past the first test; a real touch is refused while a record is
// played.
bool InGameController::TouchSkillUI(int32_t _nPositionNumber, bool _bTouch) {
  if (_bTouch && IsAutoButtonDisable) return false;
  if (IsAuto) return false;
  const bool valid = CheckPositionNumberEnable(_nPositionNumber);
  const auto slot = static_cast<size_t>(_nPositionNumber);
  // Outside playback the slot must also have been switched on through SetTouchSkillUI. Playback
  // skips that test and checks just the position and the unit. The validity test comes first, so a
  // negative position never indexes the list.
  if (!IsAutoButtonDisable &&
      (!valid || slot >= IsTouchSkillEnable.size() || !IsTouchSkillEnable[slot])) {
    return false;
  }
  if (!valid) return false;
  CharacterBase* unit = m_lisTouchSkillUnit[slot].get();
  if (unit == nullptr || unit->IsDeath()) return false;
  unit->SetNextStateToTouchSkill();
  return true;
}

void InGameController::SetTouchSkillUI(bool _isOn, int32_t _nPositionNumber) {
  if (!CheckPositionNumberEnable(_nPositionNumber)) return;
  const auto slot = static_cast<size_t>(_nPositionNumber);
  // An unchanged state returns here, so listeners hear of real changes only.
  if (slot >= IsTouchSkillEnable.size() || IsTouchSkillEnable[slot] == _isOn) return;
  IsTouchSkillEnable[slot] = _isOn;
  OnTouchSkillEnable.raise(_isOn, _nPositionNumber);
}

void InGameController::HandleRegistTouchSkillUI() {
  for (size_t k = 0; k < Units_Allies_Current.size(); ++k) {
    CharacterBase* unit = Units_Allies_Current[k].get();
    if (unit == nullptr || !CheckPositionNumberEnable(unit->PositionNumber)) continue;
    // Slots are keyed by the unit's position number, not by its place in the list. If two allies
    // share a position, the later one takes the slot; slots without a current ally keep what they
    // held.
    m_lisTouchSkillUnit[static_cast<size_t>(unit->PositionNumber)] = Units_Allies_Current[k];
  }
}
