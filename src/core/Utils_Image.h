#pragma once
// Timed helpers and pictures: a callback one frame later, a capture of part of the screen into a
// texture, and a box-filtered copy of a texture at another size.

#include <functional>
#include <memory>

#include "engine/core/sequence.h"
#include "engine/media/texture.h"
#include "engine/ui/canvas.h"

namespace Utils {

// Waits one frame, then calls the callback (when there is one).
engine::Sequence CoLateCallBack(std::function<void()> callBack);

// Makes a sizeX × sizeY RGBA texture, waits for the end of the frame, copies the screen
// rectangle captureArea (screen pixels, origin bottom left; truncated to whole pixels) into it
// with its lower-left corner at (destX, destY), commits it and hands it to callBack, which then
// owns it. Without a callback the texture is destroyed.
engine::Sequence CoScreenCapture(int32_t sizeX, int32_t sizeY, int32_t destX, int32_t destY,
                                 engine::ui::Rect captureArea,
                                 std::function<void(std::unique_ptr<engine::Texture2D>)> callBack);

// A new RGBA texture of size (truncated), without mipmaps, each pixel the mean (per channel, in
// float) of the source pixels in a box around its source position: the centre x / W × w, half
// the box w / W × 0.5, the columns from max(floor(c − h), 0) up to min(ceil(c + h), w)
// exclusive, and the same for the rows. The source is not changed. A size below one pixel on
// either axis gives no texture.
std::unique_ptr<engine::Texture2D> ResizeTexture(const engine::Texture2D& source,
                                                 engine::ui::Vec2 size);

}  // namespace Utils
