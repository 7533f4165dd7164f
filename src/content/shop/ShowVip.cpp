/*
 * Reads the setting on each call; text that is no number parses to no value, which never equals 1.
 */
#include "content/shop/ShowVip.h"

#include <optional>
#include <string>

#include "engine/base/strings.h"
#include "tables/registry/Config.h"

namespace DefineCashShop {

bool SHOW_VIP() {
  const std::optional<std::string> value = TableManager::Config::Find("VipShow");
  if (!value || value->empty()) return false;
  return engine::parse_int32(*value) == 1;
}

}  // namespace DefineCashShop
