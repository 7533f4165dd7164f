// PNG encoding and decoding of textures through libpng's simplified interface. A texture keeps
// its bottom row first and a PNG its top row first: a negative row stride tells libpng that the
// buffer is laid out bottom-up.
#include <png.h>

#include "engine/base/log.h"
#include "engine/media/texture.h"

namespace engine {

std::string Texture2D::encode_png() const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  if (width_ == 0 || height_ == 0) {
    log::error("encode_png: an empty texture");
    return {};
  }
  const png_int_32 stride = -static_cast<png_int_32>(width_) * 4;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, bytes_.data(), stride, nullptr)) {
    log::error(std::string("encode_png: ") + image.message);
    png_image_free(&image);
    return {};
  }
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, bytes_.data(), stride, nullptr)) {
    log::error(std::string("encode_png: ") + image.message);
    png_image_free(&image);
    return {};
  }
  out.resize(size);
  return out;
}

bool Texture2D::load_image(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    png_image_free(&image);
    return false;
  }
  const int64_t pixels = int64_t(image.width) * int64_t(image.height);
  if (image.width == 0 || image.height == 0 || pixels > kMaxImagePixels) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> decoded(size_t(pixels) * 4);
  const png_int_32 stride = -static_cast<png_int_32>(image.width) * 4;
  if (!png_image_finish_read(&image, nullptr, decoded.data(), stride, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width_ = static_cast<int>(image.width);
  height_ = static_cast<int>(image.height);
  bytes_ = std::move(decoded);
  return true;
}

}  // namespace engine
