#include "core/Localize.h"

#include <utility>

namespace Localize {

namespace {

Lookup& Installed() {
  static Lookup lookup;
  return lookup;
}

std::function<bool()>& EnglishCheck() {
  static std::function<bool()> check;
  return check;
}

}  // namespace

void SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

std::optional<std::string> Text(std::string_view key, const std::vector<std::string>& params) {
  const Lookup& lookup = Installed();
  if (!lookup) return std::nullopt;
  return lookup(key, params);
}

std::string TextOrKey(std::string_view key, const std::vector<std::string>& params) {
  std::optional<std::string> text = Text(key, params);
  return text ? std::move(*text) : std::string(key);
}

void SetEnglishCheck(std::function<bool()> check) { EnglishCheck() = std::move(check); }

bool IsEnglish() {
  const std::function<bool()>& check = EnglishCheck();
  return check ? check() : true;
}

}  // namespace Localize
