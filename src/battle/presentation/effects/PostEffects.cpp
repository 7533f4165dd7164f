/*
 * Draws the grayscale and fade filters through a material that is made on first use and made again
 * after a disable has dropped it.
 */
#include "battle/presentation/effects/PostEffects.h"

#include <memory>

engine::Material& PostEffect_ShaderBase::material() {
  if (!_material) {
    _material = std::make_shared<engine::Material>(shader);
    _material->hide_and_dont_save = true;
  }
  return *_material;
}

void PostEffect_ShaderBase::on_start() {
  if (!shader || !shader->supported()) set_enabled(false);
}

void PostEffect_Grayscale::on_render_image(const engine::Texture2D& source,
                                           engine::Texture2D& destination) {
  // The fields are copied into the material for each picture, so a value eased between two frames
  // shows in the next one drawn.
  engine::Material& m = material();
  m.set_float("_Intensity", intensity);
  engine::blit(source, destination, &m);
}

void PostEffect_Fade::on_render_image(const engine::Texture2D& source,
                                      engine::Texture2D& destination) {
  engine::Material& m = material();
  m.set_color("_Color", fadeColor);
  m.set_float("_Intensity", intensity);
  engine::blit(source, destination, &m);
}
