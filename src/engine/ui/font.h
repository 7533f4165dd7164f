#pragma once
// A font of the text labels. Nothing is rendered, so a font file only names its face: a built-in
// resource "<name>.ttf" (or ".otf", ".font") whose first line is the face's family name (the
// asset's name when the file is empty). Glyph sizes stay the text metric of text.h whatever the
// font. The built-in fallback font is always present.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine::ui {

class Font final : public Asset {
 public:
  static constexpr std::string_view kKind = "font";
  // ttf, otf, font (ASCII case ignored).
  static bool accepts_extension(std::string_view ext);
  static std::unique_ptr<Font> from_bytes(std::string name, std::string bytes);

  Font(std::string name, std::string family) : Asset(std::move(name)), family_(std::move(family)) {}

  const std::string& family() const { return family_; }

  // The font built into the engine by its file name: "Arial.ttf" gives the font named "Arial",
  // never unloaded. Nothing for any other name.
  static Font* builtin(std::string_view file);

 private:
  std::string family_;
};

}  // namespace engine::ui
