// JPEG encoding and decoding of textures through libjpeg-turbo, whose extended colour spaces read
// and write RGBA rows directly. A texture keeps its bottom row first and a JPEG its top row first,
// so rows are handed over bottom-up.
//
// libjpeg reports fatal errors through a callback that must not return: it jumps back to the
// setjmp of the function that started the work. Those functions hold no C++ objects of their own
// across the jump; what they fill lives in the caller's frame.
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/base/log.h"
#include "engine/media/texture.h"

namespace engine {

namespace {

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void on_fatal(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (a damaged byte inside the data, extra bytes) are not fatal and not printed.
void on_message(j_common_ptr) {}

void init_error(JpegError& err) {
  jpeg_std_error(&err.mgr);
  err.mgr.error_exit = on_fatal;
  err.mgr.output_message = on_message;
  err.message[0] = '\0';
}

struct Encoded {
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

bool encode(const uint8_t* rgba, int width, int height, int quality, Encoded& out, JpegError& err) {
  jpeg_compress_struct info;
  info.err = &err.mgr;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out.buffer, &out.size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = size_t(width) * 4;
  while (info.next_scanline < info.image_height) {
    const size_t row = size_t(height) - 1 - info.next_scanline;
    JSAMPROW line = const_cast<JSAMPROW>(rgba + row * stride);
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

struct Decoded {
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

bool decode(std::string_view bytes, int64_t max_side, Decoded& out, JpegError& err) {
  jpeg_decompress_struct info;
  info.err = &err.mgr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const int64_t pixels = int64_t(info.image_width) * int64_t(info.image_height);
  if (info.image_width == 0 || info.image_height == 0 || pixels > Texture2D::kMaxImagePixels ||
      int64_t(info.image_width) > max_side || int64_t(info.image_height) > max_side) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.pixels.assign(size_t(out.width) * size_t(out.height) * 4, 0);
  const size_t stride = size_t(out.width) * 4;
  while (info.output_scanline < info.output_height) {
    const size_t row = size_t(out.height) - 1 - info.output_scanline;
    JSAMPROW line = out.pixels.data() + row * stride;
    jpeg_read_scanlines(&info, &line, 1);
  }
  // A picture that ends early is filled with grey by the library and warned about: refuse it.
  const bool whole = err.mgr.num_warnings == 0;
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return whole;
}

}  // namespace

std::string Texture2D::encode_jpeg(int quality) const {
  if (width_ == 0 || height_ == 0) {
    log::error("encode_jpeg: an empty texture");
    return {};
  }
  JpegError err;
  init_error(err);
  Encoded out;
  const bool ok = encode(bytes_.data(), width_, height_, std::clamp(quality, 1, 100), out, err);
  std::string file;
  if (ok) {
    file.assign(reinterpret_cast<const char*>(out.buffer), out.size);
  } else {
    log::error(std::string("encode_jpeg: ") + err.message);
  }
  std::free(out.buffer);
  return file;
}

bool Texture2D::load_jpeg(std::string_view bytes) {
  return load_jpeg(bytes, std::numeric_limits<int>::max());
}

bool Texture2D::load_jpeg(std::string_view bytes, int max_side) {
  if (bytes.empty()) return false;
  JpegError err;
  init_error(err);
  Decoded out;
  if (!decode(bytes, max_side, out, err)) return false;
  width_ = out.width;
  height_ = out.height;
  bytes_ = std::move(out.pixels);
  return true;
}

}  // namespace engine
