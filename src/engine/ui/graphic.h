#pragma once
// Pictures of the UI canvas and of the world: sprites, sprite atlases read from data files (no
// pixels needed), and the graphics that show them. A graphic with raycast_target set receives
// pointer presses (event_system.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/media/material.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

struct Sprite {
  std::string name;
  Rect rect;  // in the atlas texture, pixels
  Vec2 pivot{0.5f, 0.5f};
  float pixels_per_unit = 100.0f;
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top
  // The size in world units.
  Vec2 bounds_size() const { return {rect.width / pixels_per_unit, rect.height / pixels_per_unit}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// An atlas file: JSON {"sprites": [{"name": "icon", "rect": [x, y, w, h], "pivot": [px, py],
// "border": [l, b, r, t]}]}, with the extension "spriteatlas" (or "json").
class SpriteAtlas final : public Asset {
 public:
  static constexpr std::string_view kKind = "spriteatlas";
  static bool accepts_extension(std::string_view ext);
  // None (logged) when the text is no atlas.
  static std::unique_ptr<SpriteAtlas> from_bytes(std::string name, std::string bytes);

  SpriteAtlas(std::string name, std::vector<Sprite> sprites)
      : Asset(std::move(name)), sprites_(std::move(sprites)) {}

  // A copy of the named sprite, named with "(Clone)" added; nullptr when the atlas lacks it.
  SpritePtr get_sprite(std::string_view name) const;
  size_t sprite_count() const { return sprites_.size(); }

 private:
  std::vector<Sprite> sprites_;
};

// The name of a sprite without the "(Clone)" of a copy.
std::string strip_clone(std::string_view name);

class Graphic : public Component {
 public:
  Color color;
  bool raycast_target = true;
  // The material it draws with (none: the canvas's default).
  MaterialPtr material;

  // What every graphic's copy keeps (its copier's part): colour, raycast target and material.
  void copy_graphic_from(const Graphic& other);
};

class Image : public Graphic {
 public:
  ~Image() override;  // with its copier, in the .cpp (templates.h)

  enum class Type { Simple, Sliced, Tiled, Filled };
  SpritePtr sprite;
  Type type = Type::Simple;
  bool preserve_aspect = false;
  float fill_amount = 1.0f;
  // The rectangle takes the sprite's size in pixels.
  void set_native_size();
};

class SpriteRenderer : public Component {
 public:
  ~SpriteRenderer() override;  // with its copier, in the .cpp (templates.h)

  SpritePtr sprite;
  Color color;
  int sorting_order = 0;
};

}  // namespace engine::ui
