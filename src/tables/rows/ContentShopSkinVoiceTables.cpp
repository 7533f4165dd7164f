#include "tables/rows/ContentShopSkinVoiceTables.h"

#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

ContentShopBadge ParseContentShopBadge(std::string_view packageBadge) {
  ContentShopBadge badge;
  if (packageBadge.empty()) return badge;
  const std::vector<std::string> parts = engine::split(packageBadge, ';');
  badge.key = parts[0];
  std::optional<int32_t> percent;
  if (parts.size() > 1) percent = engine::parse_int32(parts[1]);
  if (!percent) {
    // Without a readable percentage the badge still shows its key.
    engine::log::warning("content shop badge \"" + std::string(packageBadge) +
                         "\" has no integer percentage");
  }
  badge.percent = percent.value_or(0);
  return badge;
}

// The loaders of this group's tables.
ZK_TABLES_ContentShopSkinVoice(ZK_TABLE_DEFINE)

}  // namespace TableData
