/*
 * Turns the bytes of a font file into a Font that carries only an asset name and a family name,
 * and provides the one built-in font.
 */
#include "engine/ui/font.h"

#include "engine/base/strings.h"

namespace engine::ui {

bool Font::accepts_extension(std::string_view ext) {
  return iequals_ascii(ext, "ttf") || iequals_ascii(ext, "otf") || iequals_ascii(ext, "font");
}

std::unique_ptr<Font> Font::from_bytes(std::string name, std::string bytes) {
  std::string_view first = bytes;
  if (size_t end = first.find_first_of("\r\n"); end != std::string_view::npos) {
    first = first.substr(0, end);
  }
  first = trim(first);
  // A blank first line also falls back to the asset name, which is copied here before the next
  // line moves it away.
  std::string family = first.empty() ? name : std::string(first);
  return std::make_unique<Font>(std::move(name), std::move(family));
}

Font* Font::builtin(std::string_view file) {
  if (file != "Arial.ttf") return nullptr;
  // Kept for the whole process: labels may hold it past any world.
  static Font* const arial = new Font("Arial", "Arial");
  return arial;
}

}  // namespace engine::ui
