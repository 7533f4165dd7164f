/*
 * Keeps four replaceable functions, each in its own hook, and forwards each query to the one
 * installed. A setter overwrites its slot and leaves the other three alone, so the functions can
 * be installed or removed in any order. With an empty slot the query answers with its fallback.
 */
#include "core/Localize.h"

#include <utility>

#include "engine/core/hook.h"

namespace Localize {

namespace {

engine::Hook<Lookup::result_type(std::string_view, const std::vector<std::string>&)> g_lookup{
    "Localize::Lookup"};
engine::Hook<bool()> g_englishCheck{"Localize::EnglishCheck"};
engine::Hook<void(engine::ui::Text&, std::string_view, const std::vector<std::string>&)> g_apply{
    "Localize::ApplyToTarget"};
engine::Hook<engine::ui::Font*(FontSymbol)> g_fonts{"Localize::FontLookup"};

Lookup& Installed() { return g_lookup; }
std::function<bool()>& EnglishCheck() { return g_englishCheck; }
ApplyTarget& InstalledApply() { return g_apply; }
FontLookup& InstalledFonts() { return g_fonts; }

}  // namespace

void SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

std::optional<std::string> Text(std::string_view key, const std::vector<std::string>& params) {
  const Lookup& lookup = Installed();
  if (!lookup) return std::nullopt;
  return lookup(key, params);
}

std::string TextOrKey(std::string_view key, const std::vector<std::string>& params) {
  // The key is also the answer when a lookup is installed but returns nothing.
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
  // The installed function returns nothing, so the true below says only that it was called, not
  // that the key had a text.
  apply(target, key, params);
  return true;
}

void SetFontLookup(FontLookup lookup) { InstalledFonts() = std::move(lookup); }

engine::ui::Font* GetFont(FontSymbol symbol) {
  const FontLookup& fonts = InstalledFonts();
  // A null font can mean an empty slot or a lookup that found none; callers cannot tell the two
  // apart.
  return fonts ? fonts(symbol) : nullptr;
}

}  // namespace Localize
