/*
 * Stores the parameters of a countdown and runs a sequence that rebuilds the label's text from the
 * TimeManager every frame. Both InitializeText overloads end in the same restart.
 */
#include "ui/widgets/SeasonTimeText.h"

#include "core/TimeManager.h"

void SeasonTimeText::InitializeText(int32_t term, engine::DateTime start, std::string normalKey,
                                    std::string secKey) {
  // Season -1 makes LeftText choose the call without a season.
  InitializeText(-1, term, start, std::move(normalKey), std::move(secKey));
}

void SeasonTimeText::InitializeText(int32_t season, int32_t term, engine::DateTime start,
                                    std::string normalKey, std::string secKey) {
  nSeason = season;
  nTerm = term;
  dtDefaultTime = start;
  strNormalKey = std::move(normalKey);
  strSecKey = std::move(secKey);
  StopSequences();
  // The values are stored even when the component is inactive, so LeftText can be used without a
  // running sequence.
  if (is_active_and_enabled()) m_ieUpdate.start(*this, CoUpdate(), "CoUpdate");
}

std::string SeasonTimeText::LeftText() const {
  TimeManager* clock = TimeManager::Instance();
  // Season 0 is a real season; only negative numbers leave it out.
  if (nSeason >= 0)
    return clock->GetLeftStringByCustomDay(strNormalKey, strSecKey, dtDefaultTime, nTerm, nSeason);
  return clock->GetLeftStringByCustomDay(strNormalKey, strSecKey, dtDefaultTime, nTerm);
}

engine::Sequence SeasonTimeText::CoUpdate() {
  for (;;) {
    if (LocalizeString* label = m_localizeText.get()) label->SetCustomText(LeftText());
    co_await engine::next_frame();
  }
}
