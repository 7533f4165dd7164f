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

ApplyTarget& InstalledApply() {
  static ApplyTarget apply;
  return apply;
}

FontLookup& InstalledFonts() {
  static FontLookup fonts;
  return fonts;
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

void SetApplyToTarget(ApplyTarget apply) { InstalledApply() = std::move(apply); }

bool ApplyToTarget(engine::ui::Text& target, std::string_view key,
                   const std::vector<std::string>& params) {
  const ApplyTarget& apply = InstalledApply();
  if (!apply) return false;
  apply(target, key, params);
  return true;
}

void SetFontLookup(FontLookup lookup) { InstalledFonts() = std::move(lookup); }

engine::ui::Font* GetFont(FontSymbol symbol) {
  const FontLookup& fonts = InstalledFonts();
  return fonts ? fonts(symbol) : nullptr;
}

}  // namespace Localize
