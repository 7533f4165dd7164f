/*
 * Builds hero records that stand apart from their source: a condition entry gets a fresh hero
 * filled from a mate, and a cloned suggestion gets its own list.
 */
#include "model/HeroClientRecords.h"

#include <memory>

using ZKShare::Define::SHero;

ConditionHeroData::ConditionHeroData(const ZKShare::Define::SMate& mate, int32_t factionId,
                                     int32_t _hpPercent, int32_t _mpPercent, bool _isMate)
    : hero(std::make_shared<SHero>()),
      hpPercent(_hpPercent),
      mpPercent(_mpPercent),
      isMate(_isMate) {
  hero->heroid = mate.heroid;
  hero->tableid = mate.tableid;
  hero->grade = mate.grade;
  hero->level = mate.level;
  hero->factionid = factionId;
}

engine::Result<Shared<RecommendPromote>> RecommendPromote::Clone() const {
  if (!MainHero || !FeedHeros) {
    return engine::Error("RecommendPromote::Clone: no main hero or no feed list");
  }
  auto copy = std::make_shared<RecommendPromote>();
  copy->MainHero = MainHero->Clone();
  copy->FeedHeros = std::make_shared<std::vector<Shared<SHero>>>();
  copy->FeedHeros->reserve(FeedHeros->size());
  // A null feed hero stays null at its index, so the copy keeps the length and order of the
  // source; an empty list is copied as empty.
  for (const Shared<SHero>& h : *FeedHeros) copy->FeedHeros->push_back(h ? h->Clone() : nullptr);
  copy->isSelect = isSelect;
  return copy;
}
