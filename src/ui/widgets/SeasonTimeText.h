#pragma once
// A label counting down the time left in the current period of nTerm days counted from
// dtDefaultTime, on the server clock, redrawn every frame while shown (the season banners of the
// rankings and arenas). With a season number (nSeason >= 0) the text carries it.

#include <cstdint>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "ui/widgets/LocalizeString.h"

class SeasonTimeText : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_localizeText;  // set on the template
  int32_t nTerm = 0;
  int32_t nSeason = -1;
  engine::DateTime dtDefaultTime;
  std::string strNormalKey;
  std::string strSecKey;

  // Without a season; restarts the countdown.
  void InitializeText(int32_t term, engine::DateTime start, std::string normalKey,
                      std::string secKey);
  void InitializeText(int32_t season, int32_t term, engine::DateTime start, std::string normalKey,
                      std::string secKey);
  void StopSequences() { m_ieUpdate.stop(); }
  // The countdown text now.
  std::string LeftText() const;

 protected:
  void on_disable() override { StopSequences(); }

 private:
  engine::Sequence CoUpdate();
  engine::SequenceSlot m_ieUpdate;
};
