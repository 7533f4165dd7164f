#pragma once
// Full-screen filters on a camera. An image effect is a component on the camera's object; after
// the camera has rendered, the enabled effects run in component order, each reading the picture
// the one before it left (the first reads what the camera drew) and writing a destination of the
// same size, which the next reads or the screen shows.
//
// Nothing renders here: a test, or a later compositor, hands over the picture the camera drew
// (render_image_effects), or leaves it on the screen (post_process_screen).

#include "engine/core/component.h"
#include "engine/media/material.h"
#include "engine/media/texture.h"
#include "engine/ui/canvas.h"

namespace engine {

class ImageEffect : public Component {
 public:
  // Writes the filtered source into the destination. The base copies the picture unchanged.
  virtual void on_render_image(const Texture2D& source, Texture2D& destination);
};

// Draws the source into the destination through the material's shader program, pixel by pixel;
// with no material, no shader or no program the pixels are copied. A destination of another size
// samples the source's nearest pixel.
void blit(const Texture2D& source, Texture2D& destination, const Material* material = nullptr);

// Runs the enabled image effects of the camera's object on the picture the camera drew. With
// none, with the camera not enabled and active, or with presentation off, the destination gets
// the picture unchanged.
void render_image_effects(const ui::Camera& camera, const Texture2D& source,
                          Texture2D& destination);
// The same on the screen's picture, which the result replaces.
void post_process_screen(const ui::Camera& camera);

}  // namespace engine
