/*
 * Writes the two texts of a bounty dispatch and reads hero entries back. The separators nest: a
 * comma parts quests, a semicolon parts heroes, a dot parts owner and hero. Builders and readers
 * must keep the same three characters, or the groups no longer match their quests.
 */
#include "net/protocol/BountyRecords.h"

#include "engine/base/strings.h"
#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

// Not JoinIds alone: the dispatch's ids text closes every id with ";", the last one included.
std::string BuildBountyDispatchIds(std::span<const BountyDispatch> quests) {
  std::vector<int32_t> ids;
  ids.reserve(quests.size());
  for (const BountyDispatch& quest : quests) ids.push_back(quest.id);
  std::string text = JoinIds(ids);
  if (!ids.empty()) text.push_back(';');
  return text;
}

std::string BuildBountyDispatchHeroIds(std::span<const BountyDispatch> quests) {
  std::string text;
  for (size_t q = 0; q < quests.size(); ++q) {
    // The comma is written even when a quest has no heroes, so group positions still match the
    // ids: no heroes, then hero 9, gives ",9".
    if (q > 0) text.push_back(',');
    const std::vector<BountyDispatchHero>& heroes = quests[q].heroes;
    for (size_t h = 0; h < heroes.size(); ++h) {
      if (h > 0) text.push_back(';');
      if (heroes[h].playerid != 0) {
        text += std::to_string(heroes[h].playerid);
        text.push_back('.');
      }
      text += std::to_string(heroes[h].heroid);
    }
  }
  return text;
}

std::optional<BountyDispatchHero> ReadBountyDispatchHero(std::string_view text) {
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) {
    std::optional<int32_t> heroid = engine::parse_int32(text);
    if (!heroid) return std::nullopt;
    return BountyDispatchHero{*heroid, 0};
  }
  std::string_view rest = text.substr(dot + 1);
  // A second dot rejects the entry, so "1.2.3" gives none.
  if (rest.find('.') != std::string_view::npos) return std::nullopt;
  std::optional<int64_t> playerid = engine::parse_int64(text.substr(0, dot));
  std::optional<int32_t> heroid = engine::parse_int32(rest);
  if (!playerid || !heroid) return std::nullopt;
  // The text puts the owner first but the struct puts the hero first: "77.9" becomes {9, 77}.
  return BountyDispatchHero{*heroid, *playerid};
}

std::vector<std::vector<BountyDispatchHero>> ReadBountyDispatchGroups(std::string_view heroids) {
  std::vector<std::vector<BountyDispatchHero>> groups;
  for (const std::string& group : engine::split(heroids, ',')) {
    // The group is added before its entries are read, so one whose entries all fail stays as an
    // empty list and later groups keep their index.
    std::vector<BountyDispatchHero>& heroes = groups.emplace_back();
    for (const std::string& entry : engine::split(group, ';')) {
      if (std::optional<BountyDispatchHero> hero = ReadBountyDispatchHero(entry))
        heroes.push_back(*hero);
    }
  }
  return groups;
}

}  // namespace ServerProtocol
