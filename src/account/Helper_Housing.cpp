/*
 * Turns the housing text into furniture and level pairs, then resolves these through the furniture
 * and level tables into effect ids grouped by hero. The overloads taking a bonus unwrap its text
 * and treat a null bonus like an empty text. Results are shared through a static cache, which the
 * Renew methods fill ahead of use.
 */
#include "account/Helper_Housing.h"

#include <cstring>

#include "engine/io/crypto.h"
#include "tables/registry/Housing.h"
#include "tables/rows/FurnitureTables.h"

std::optional<std::vector<std::pair<int32_t, int32_t>>> Helper_Housing::GetHousingGroupDataList(
    const std::string& text) {
  if (text.empty()) return std::nullopt;
  // A text that is not Base64 is treated like one without bytes.
  auto decoded = engine::crypto::base64_decode(text);
  // The emptiness test must precede the read of the count byte below.
  if (!decoded.ok() || decoded.value().empty()) return std::nullopt;
  const std::vector<uint8_t>& bytes = decoded.value();
  const size_t count = bytes[0];
  std::vector<std::pair<int32_t, int32_t>> pairs;
  // Entries start after the count byte. With a count of 3 but only 8 bytes, those at 1 and 4 are
  // read; the next would need bytes 7 to 9, so two pairs result.
  size_t at = 1;
  // Each entry is three bytes; one cut inside its id or level ends the list.
  for (size_t i = 0; i < count && at + 3 <= bytes.size(); ++i, at += 3) {
    // Low byte first: 0x2C, 0x01 gives 300. The cast to a signed type turns 0xFF, 0xFF into -1.
    const auto id = static_cast<int16_t>(static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
    pairs.emplace_back(id, bytes[at + 2]);
  }
  return pairs;
}

std::optional<std::vector<std::pair<int32_t, int32_t>>> Helper_Housing::GetHousingGroupDataList(
    const Shared<ZKShare::Define::SStatBonus>& bonus) {
  if (!bonus) return std::nullopt;
  return GetHousingGroupDataList(bonus->housinggroup);
}

Shared<const Helper_Housing::HeroEffectMap> Helper_Housing::GetHousingHeroEffectDicWithUnitID(
    const std::string& text) {
  if (text.empty()) return nullptr;
  if (auto cached = m_HousingBuffStatDicWithUnitID.find(text);
      cached != m_HousingBuffStatDicWithUnitID.end()) {
    return cached->second;
  }
  const auto pairs = GetHousingGroupDataList(text);
  // This null result is not cached, so such a text is decoded again at each call.
  if (!pairs || pairs->empty()) return nullptr;
  auto effects = std::make_shared<HeroEffectMap>();
  for (const auto& [id, level] : *pairs) {
    // Entries that resolve to no hero are skipped; if all are, an empty map is cached and
    // returned, not null.
    if (id == 0) continue;
    const TableData::TableData_Furniture* furniture = TableManager::Housing::Furniture::Find(id);
    if (!furniture) continue;
    const TableData::TableData_Furnitureleveltypelist* levelRow =
        TableManager::Housing::Effect::FindLevelType(furniture->Furniture_EffectLevelType, level);
    if (!levelRow || levelRow->HeroID == 0) continue;
    (*effects)[levelRow->HeroID].push_back(levelRow->HeroEffectID);
  }
  // The 22nd distinct text empties the whole cache first. Maps already handed out live on through
  // their shared pointers.
  if (m_HousingBuffStatDicWithUnitID.size() >= kCacheLimit) m_HousingBuffStatDicWithUnitID.clear();
  m_HousingBuffStatDicWithUnitID[text] = effects;
  return effects;
}

Shared<const Helper_Housing::HeroEffectMap> Helper_Housing::GetHousingHeroEffectDicWithUnitID(
    const Shared<ZKShare::Define::SStatBonus>& bonus) {
  if (!bonus) return nullptr;
  return GetHousingHeroEffectDicWithUnitID(bonus->housinggroup);
}

void Helper_Housing::RenewHousingHeroEffectDatas(const std::string& text) {
  if (!text.empty()) (void)GetHousingHeroEffectDicWithUnitID(text);
}

void Helper_Housing::RenewHousingHeroEffectDatas(const Shared<ZKShare::Define::SStatBonus>& bonus) {
  if (bonus) RenewHousingHeroEffectDatas(bonus->housinggroup);
}
