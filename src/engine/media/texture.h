#pragma once
// Textures of 8-bit RGBA pixels and the screen they can be read from.
//
// A texture keeps its pixels on the CPU: set_pixel(s) writes them, apply() commits them for
// drawing (counted, so tests see the commit). Pixel colours are floats from 0 to 1, stored as
// bytes (rounded to the nearest step of 1/255). Row 0 is the bottom row.
//
// The screen is the picture the cameras left at the end of the frame. Without a compositor
// nothing draws into it: tests and a later compositor write its pixels. read_pixels copies a
// screen rectangle (origin bottom left) into a texture, and only in the end-of-frame pass, after
// everything is drawn.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Texture2D {
 public:
  // A w × h texture, every pixel clear (0, 0, 0, 0); sizes below 0 count as 0.
  Texture2D(int width, int height, bool mipmaps);
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool mipmaps() const { return mipmaps_; }

  // Outside the texture: clear colour, and writes are ignored.
  Color pixel(int x, int y) const;
  void set_pixel(int x, int y, Color c);
  // Row by row from the bottom row; a list of another size is refused (false).
  std::vector<Color> pixels() const;
  bool set_pixels(const std::vector<Color>& colors);
  // The raw bytes, RGBA per pixel, row by row from the bottom.
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  // The pixels as a PNG file (8-bit RGBA, the top row first as PNG stores it); empty (logged)
  // when encoding fails.
  std::string encode_png() const;
  // Replaces size and pixels by the PNG picture in bytes, any PNG colour type converted to 8-bit
  // RGBA. False (the texture unchanged) for bytes that are no complete PNG, or a picture over
  // kMaxImagePixels.
  bool load_image(std::string_view bytes);
  static constexpr int64_t kMaxImagePixels = int64_t(8192) * 8192;
  // The pixels as a baseline JPEG file (colour only: alpha is dropped) of quality 1..100 (values
  // outside are clamped); empty (logged) when encoding fails.
  std::string encode_jpeg(int quality) const;
  // Replaces size and pixels by the JPEG picture in bytes (colour or grey), every alpha 1. False
  // (the texture unchanged) for bytes that are no complete JPEG, or a picture over
  // kMaxImagePixels.
  bool load_jpeg(std::string_view bytes);
  // The same for a picture of at most max_side pixels each way; a larger one is refused from its
  // header, before anything is decoded or allocated.
  bool load_jpeg(std::string_view bytes, int max_side);

  // Commits the pixels written so far.
  void apply() { ++applied_; }
  int apply_count() const { return applied_; }

  // Copies the screen rectangle into this texture with its lower-left corner at (dest_x,
  // dest_y); screen pixels outside the screen read as clear, target pixels outside the texture
  // are dropped. False (logged) outside the end-of-frame pass.
  bool read_pixels(PixelRect area, int dest_x, int dest_y);

  // Textures alive now (made and not yet destroyed).
  static int live_count();

 private:
  int width_, height_;
  bool mipmaps_;
  int applied_ = 0;
  std::vector<uint8_t> bytes_;
};

// The picture on the screen, screen pixels with the origin at the bottom left.
class Screen {
 public:
  static int width();
  static int height();
  // Resizes the screen (all pixels clear); the layer starts at 1080 × 1920.
  static void set_size(int width, int height);
  static Color pixel(int x, int y);
  static void set_pixel(int x, int y, Color c);
  // Every pixel clear.
  static void clear();
};

}  // namespace engine
