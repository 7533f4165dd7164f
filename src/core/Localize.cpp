#include "core/Localize.h"

#include <utility>

namespace Localize {

namespace {

Lookup& Installed() {
  static Lookup lookup;
  return lookup;
}

}  // namespace

void SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

std::optional<std::string> Text(std::string_view key, const std::vector<std::string>& params) {
  const Lookup& lookup = Installed();
  if (!lookup) return std::nullopt;
  return lookup(key, params);
}

}  // namespace Localize
