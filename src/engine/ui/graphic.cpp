/*
 * Reads sprite atlases from JSON, hands out named copies of their sprites, and registers how Image
 * and SpriteRenderer components are copied. A malformed document yields no atlas, whereas a
 * malformed entry is skipped or keeps its defaults.
 */
#include "engine/ui/graphic.h"

#include <simdjson.h>

#include "engine/assets/templates.h"
#include "engine/base/log.h"

namespace engine::ui {

bool SpriteAtlas::accepts_extension(std::string_view ext) {
  return ext == "spriteatlas" || ext == "json";
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::from_bytes(std::string name, std::string bytes) {
  simdjson::dom::parser parser;
  simdjson::dom::element doc;
  // simdjson's get() returns an error code, so a true condition means failure here and below.
  if (parser.parse(bytes).get(doc)) {
    log::error("SpriteAtlas " + name + ": not JSON");
    return nullptr;
  }
  std::vector<Sprite> sprites;
  simdjson::dom::array list;
  if (doc["sprites"].get_array().get(list)) {
    log::error("SpriteAtlas " + name + ": no sprite list");
    return nullptr;
  }
  // Overwrites only the slots that hold a number: a pivot of ["a", 1] gives {0.5, 1}. Surplus
  // values are ignored.
  auto numbers = [](simdjson::dom::element e, float* out, size_t n) {
    simdjson::dom::array a;
    if (e.get_array().get(a)) return;
    size_t i = 0;
    for (simdjson::dom::element v : a) {
      if (i >= n) break;
      double d = 0;
      if (!v.get_double().get(d)) out[i] = static_cast<float>(d);
      ++i;
    }
  };
  for (simdjson::dom::element e : list) {
    Sprite s;
    std::string_view n;
    // An entry without a string name could never be looked up, so it is dropped.
    if (e["name"].get_string().get(n)) continue;
    s.name = std::string(n);
    float r[4] = {0, 0, 0, 0};
    if (simdjson::dom::element v; !e["rect"].get(v)) numbers(v, r, 4);
    s.rect = {r[0], r[1], r[2], r[3]};
    float p[2] = {0.5f, 0.5f};
    if (simdjson::dom::element v; !e["pivot"].get(v)) numbers(v, p, 2);
    s.pivot = {p[0], p[1]};
    if (simdjson::dom::element v; !e["border"].get(v)) numbers(v, s.border, 4);
    sprites.push_back(std::move(s));
  }
  return std::make_unique<SpriteAtlas>(std::move(name), std::move(sprites));
}

// The first of several sprites with the same name wins. Each call makes a new copy, so compare
// results by name, not by pointer; the copy stays valid after the atlas is gone.
SpritePtr SpriteAtlas::get_sprite(std::string_view name) const {
  for (const Sprite& s : sprites_) {
    if (s.name == name) {
      auto copy = std::make_shared<Sprite>(s);
      copy->name += "(Clone)";
      return copy;
    }
  }
  return nullptr;
}

// Searches from the start after each removal, so repeated suffixes go too: "icon(Clone)(Clone)"
// becomes "icon".
std::string strip_clone(std::string_view name) {
  std::string out(name);
  const std::string_view suffix = "(Clone)";
  size_t pos;
  while ((pos = out.find(suffix)) != std::string::npos) out.erase(pos, suffix.size());
  return out;
}

void Image::set_native_size() {
  if (!sprite) return;
  rect_of(object()).size_delta = {sprite->rect.width, sprite->rect.height};
}

// ---- Copiers ----

void Graphic::copy_graphic_from(const Graphic& other) {
  color = other.color;
  raycast_target = other.raycast_target;
  material = other.material;
}

Image::~Image() = default;
SpriteRenderer::~SpriteRenderer() = default;

namespace {

// The constant exists for its initializer, which registers the copier during static
// initialization. A field added to Image must be added here as well, or copies will lack it.
const bool kImageCopier = ComponentCopiers::add<Image>([](const Image& from, Image& to) {
  to.copy_graphic_from(from);
  to.sprite = from.sprite;
  to.type = from.type;
  to.preserve_aspect = from.preserve_aspect;
  to.fill_amount = from.fill_amount;
});

const bool kSpriteRendererCopier =
    ComponentCopiers::add<SpriteRenderer>([](const SpriteRenderer& from, SpriteRenderer& to) {
      to.sprite = from.sprite;
      to.color = from.color;
      to.sorting_order = from.sorting_order;
    });

}  // namespace

}  // namespace engine::ui
