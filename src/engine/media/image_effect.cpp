/*
 * Passes a camera's picture through its active effects, pixel by pixel on textures in memory.
 * post_process_screen copies the screen, lets render_image_effects collect and chain the effects,
 * and writes the result back. The base effect and the case without effects both end in blit.
 */
#include "engine/media/image_effect.h"

#include <memory>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/presentation.h"
#include "engine/core/scene_object.h"

namespace engine {

void ImageEffect::on_render_image(const Texture2D& source, Texture2D& destination) {
  blit(source, destination);
}

void blit(const Texture2D& source, Texture2D& destination, const Material* material) {
  const Shader::Program* program = material && material->shader && material->shader->program()
                                       ? &material->shader->program()
                                       : nullptr;
  const int w = destination.width(), h = destination.height();
  const int sw = source.width(), sh = source.height();
  for (int y = 0; y < h; ++y) {
    // Scales in 64 bits so the product cannot overflow, and rounds down, so the row stays below
    // sh. From 4 rows to 2, row 1 reads 1 * 4 / 2 = 2.
    const int sy = sh == h ? y : static_cast<int>(int64_t(y) * sh / h);
    for (int x = 0; x < w; ++x) {
      const int sx = sw == w ? x : static_cast<int>(int64_t(x) * sw / w);
      const Color c = source.pixel(sx, sy);
      destination.set_pixel(x, y, program ? (*program)(c, *material) : c);
    }
  }
}

void render_image_effects(const ui::Camera& camera, const Texture2D& source,
                          Texture2D& destination) {
  std::vector<ImageEffect*> effects;
  if (presentation().enabled() && camera.is_active_and_enabled()) {
    for (const auto& c : camera.object().components())
      if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->is_active_and_enabled())
        effects.push_back(e);
  }
  if (effects.empty()) {
    blit(source, destination);
    return;
  }
  // Each effect but the last writes a picture of the source's size for the next one.
  const Texture2D* in = &source;
  std::unique_ptr<Texture2D> held;
  for (size_t i = 0; i + 1 < effects.size(); ++i) {
    auto out = std::make_unique<Texture2D>(source.width(), source.height(), false);
    effects[i]->on_render_image(*in, *out);
    // Replaced only after the effect has run, because `in` may still point at the picture held
    // until now. Three effects make two such pictures in turn.
    held = std::move(out);
    in = held.get();
  }
  // The last effect writes straight into the caller's destination, which may differ in size from
  // the source.
  effects.back()->on_render_image(*in, destination);
}

void post_process_screen(const ui::Camera& camera) {
  // Effects work on a copy, so the screen changes only once the whole chain has finished.
  Texture2D drawn(Screen::width(), Screen::height(), false);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) drawn.set_pixel(x, y, Screen::pixel(x, y));
  Texture2D shown(drawn.width(), drawn.height(), false);
  render_image_effects(camera, drawn, shown);
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) Screen::set_pixel(x, y, shown.pixel(x, y));
}

namespace {

// The plain effect has no settings; an effect of its own class registers its own copier.
const bool kImageEffectCopier = ComponentCopiers::add<ImageEffect>();

}  // namespace

}  // namespace engine
