/*
 * Runs a callback one frame later, copies part of the drawn screen into a texture, and scales a
 * texture on the CPU by averaging. The first two are coroutines that deliver only through their
 * callback, while the resize finishes within the call. Both texture makers fill the pixels first
 * and commit them with apply before giving the texture away.
 */
#include "core/Utils_Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Utils {

engine::Sequence CoLateCallBack(std::function<void()> callBack) {
  co_await engine::next_frame();
  if (callBack) callBack();
}

engine::Sequence CoScreenCapture(int32_t sizeX, int32_t sizeY, int32_t destX, int32_t destY,
                                 engine::ui::Rect captureArea,
                                 std::function<void(std::unique_ptr<engine::Texture2D>)> callBack) {
  auto texture = std::make_unique<engine::Texture2D>(sizeX, sizeY, false);
  // The screen is read only once the frame is drawn. The parameters are values, so the coroutine
  // keeps its own copies across this wait.
  co_await engine::end_of_frame();
  texture->read_pixels({static_cast<int>(captureArea.x), static_cast<int>(captureArea.y),
                        static_cast<int>(captureArea.width), static_cast<int>(captureArea.height)},
                       destX, destY);
  texture->apply();
  if (callBack) callBack(std::move(texture));
}

std::unique_ptr<engine::Texture2D> ResizeTexture(const engine::Texture2D& source,
                                                 engine::ui::Vec2 size) {
  const int W = static_cast<int>(size.x), H = static_cast<int>(size.y);
  if (W < 1 || H < 1) return nullptr;
  const int w = source.width(), h = source.height();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const std::vector<engine::Color> src = source.pixels();
  std::vector<engine::Color> out(static_cast<size_t>(W) * H, engine::Color{0, 0, 0, 0});
  // Half the box in source pixels. From 4×4 to 2×2 both are 1: output pixel 3 is column 1, row 1,
  // its centre is (2, 2), and it averages source columns and rows 1 and 2.
  const float hx = fw / size.x * 0.5f, hy = fh / size.y * 0.5f;
  for (int i = 0; i < W * H; ++i) {
    const float x = std::fmod(static_cast<float>(i), size.x);
    const float y = std::floor(static_cast<float>(i) / size.x);
    const float cx = x / size.x * fw, cy = y / size.y * fh;
    // Clamping keeps the index into src valid. Boxes at the border shrink, so output pixel 0 of
    // that example averages one source pixel, which is why the divisor is counted.
    const int x0 = std::max(static_cast<int>(std::floor(cx - hx)), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(cx + hx)), w);
    const int y0 = std::max(static_cast<int>(std::floor(cy - hy)), 0);
    const int y1 = std::min(static_cast<int>(std::ceil(cy + hy)), h);
    float r = 0, g = 0, b = 0, a = 0;
    int count = 0;
    for (int sy = y0; sy < y1; ++sy) {
      for (int sx = x0; sx < x1; ++sx) {
        const engine::Color& c = src[static_cast<size_t>(sy) * w + sx];
        r += c.r;
        g += c.g;
        b += c.b;
        a += c.a;
        ++count;
      }
    }
    // An empty box keeps the transparent black set above instead of dividing by zero.
    if (count > 0) {
      const float n = static_cast<float>(count);
      out[i] = {r / n, g / n, b / n, a / n};
    }
  }
  auto target = std::make_unique<engine::Texture2D>(W, H, false);
  target->set_pixels(out);
  target->apply();
  return target;
}

}  // namespace Utils
