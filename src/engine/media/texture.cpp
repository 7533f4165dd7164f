/*
 * Stores texture pixels as bytes and the screen as float colours, and copies from one to the
 * other. Single pixel access checks its coordinates, and the bulk calls pixels, set_pixels and
 * read_pixels go through it, so they inherit the clear reads and dropped writes at the edges.
 * Colours are rounded to bytes on the way into a texture, so reading one back may differ slightly
 * from what was set. The screen is one shared buffer, built on first use.
 */
#include "engine/media/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

int g_live_textures = 0;

uint8_t to_byte(float v) {
  // Written as a negation so that NaN also becomes 0; with the next test it keeps the rounded
  // value within a byte. For example, 0.5 gives 127.5, which rounds to 128.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}
float to_float(uint8_t b) { return static_cast<float>(b) / 255.0f; }

struct ScreenBuffer {
  int width = 1080, height = 1920;
  std::vector<Color> pixels = std::vector<Color>(size_t(1080) * 1920, Color{0, 0, 0, 0});
};
ScreenBuffer& screen() {
  static ScreenBuffer s;
  return s;
}

}  // namespace

Texture2D::Texture2D(int width, int height, bool mipmaps)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), mipmaps_(mipmaps) {
  bytes_.assign(size_t(width_) * size_t(height_) * 4, 0);
  // Counted last: if the allocation above throws, no destructor runs and the count stays right.
  ++g_live_textures;
}

Texture2D::~Texture2D() { --g_live_textures; }

int Texture2D::live_count() { return g_live_textures; }

Color Texture2D::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // Four bytes per pixel, rows from the bottom: in a texture 4 wide, pixel (1, 2) starts at byte
  // (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = &bytes_[(size_t(y) * width_ + x) * 4];
  return {to_float(p[0]), to_float(p[1]), to_float(p[2]), to_float(p[3])};
}

void Texture2D::set_pixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &bytes_[(size_t(y) * width_ + x) * 4];
  p[0] = to_byte(c.r);
  p[1] = to_byte(c.g);
  p[2] = to_byte(c.b);
  p[3] = to_byte(c.a);
}

std::vector<Color> Texture2D::pixels() const {
  std::vector<Color> out;
  out.reserve(size_t(width_) * height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.push_back(pixel(x, y));
  return out;
}

bool Texture2D::set_pixels(const std::vector<Color>& colors) {
  // This check keeps colors[i] in range. An empty list for an empty texture passes, and the loop
  // then never divides by the zero width.
  if (colors.size() != size_t(width_) * size_t(height_)) return false;
  for (int i = 0; i < width_ * height_; ++i) set_pixel(i % width_, i / width_, colors[i]);
  return true;
}

// Writes only the bytes; committing them with apply is left to the caller. A rectangle with no
// width or height copies nothing and still returns true.
bool Texture2D::read_pixels(PixelRect area, int dest_x, int dest_y) {
  World* w = World::current();
  if (!w || !w->sequences().in_end_of_frame_pass()) {
    log::error("Texture2D::read_pixels outside the end-of-frame pass");
    return false;
  }
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      set_pixel(dest_x + x, dest_y + y, Screen::pixel(area.x + x, area.y + y));
  return true;
}

int Screen::width() { return screen().width; }
int Screen::height() { return screen().height; }

void Screen::set_size(int width, int height) {
  ScreenBuffer& s = screen();
  s.width = std::max(width, 0);
  s.height = std::max(height, 0);
  // The old picture is discarded even when the size stays the same.
  s.pixels.assign(size_t(s.width) * s.height, Color{0, 0, 0, 0});
}

Color Screen::pixel(int x, int y) {
  const ScreenBuffer& s = screen();
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return {0, 0, 0, 0};
  return s.pixels[size_t(y) * s.width + x];
}

void Screen::set_pixel(int x, int y, Color c) {
  ScreenBuffer& s = screen();
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
  s.pixels[size_t(y) * s.width + x] = c;
}

void Screen::clear() {
  ScreenBuffer& s = screen();
  std::fill(s.pixels.begin(), s.pixels.end(), Color{0, 0, 0, 0});
}

}  // namespace engine
