/*
 * Shows the time left on a piece's work, either to a fixed end or to the end worked out from a
 * housing record. For a record, UpdateNotify reads the end when m_updateTimer is set, then starts
 * CoResync, which sets the flag again a second later. Between those reads the label is written
 * from m_disableTime.
 */
#include "screens/housing/HousingTimeNotify.h"

#include <limits>
#include <string>

#include "content/housing/HousingManager.h"
#include "content/housing/HousingPlacement.h"
#include "core/TimeManager.h"
#include "localization/LocalizeManager.h"

namespace {

float CountdownSecondsUntil(engine::DateTime end) {
  return static_cast<float>((end - TimeManager::Instance()->GetServerNow()).total_seconds());
}

}  // namespace

void HousingTimeNotify::InitNotify(engine::SceneObject* follow, engine::DateTime endTime) {
  m_followTarget = follow;
  m_housingObj = nullptr;
  m_tableData = nullptr;
  m_updateTimer = false;
  // A wait left from an earlier record would set m_updateTimer again, so it is stopped here.
  m_resync.stop();
  m_disableTime = CountdownSecondsUntil(endTime);
  UpdateNotify();
}

void HousingTimeNotify::InitNotify(engine::SceneObject* follow,
                                   Shared<ZKShare::Define::SHousingObj> record) {
  m_followTarget = follow;
  m_housingObj = std::move(record);
  m_tableData = m_housingObj ? HousingPlacement::PieceRow(m_housingObj->tableid) : nullptr;
  m_disableTime = std::numeric_limits<float>::max();
  m_updateTimer = true;
  m_resync.stop();
  UpdateNotify();
}

// Waits once and ends; the next wait starts from UpdateNotify after it has used the flag.
engine::Sequence HousingTimeNotify::CoResync() {
  co_await engine::seconds(1.0f);
  m_updateTimer = true;
}

void HousingTimeNotify::UpdateNotify() {
  if (m_updateTimer && m_housingObj) {
    m_disableTime = CountdownSecondsUntil(
        HousingManager::Instance()->ConvertEndTime(*m_housingObj, m_tableData.get()));
    m_updateTimer = false;
    m_resync.start(*this, CoResync(), "HousingTimeNotify::CoResync");
  }
  LocalizeString* label = m_leftTime.get();
  if (!label) return;
  const HousingPlacement::Countdown left = HousingPlacement::CountdownParts(m_disableTime);
  LocalizeManager& texts = *LocalizeManager::Instance();
  label->SetCustomText(
      texts.GetLocalizeStr("ui_localize_time_hour", {std::to_string(left.hours)}) +
      texts.GetLocalizeStr("ui_localize_time_min", {std::to_string(left.minutes)}) +
      texts.GetLocalizeStr("ui_localize_time_sec", {std::to_string(left.seconds)}));
}

void HousingTimeNotify::EndNotify() {
  if (LocalizeString* label = m_leftTime.get()) label->SetLocaleKey(kCompletion);
}
