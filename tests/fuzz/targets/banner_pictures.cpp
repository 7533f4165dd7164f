// The picture reader of the downloaded banners: bytes that are no whole picture leave the texture
// as it was; a picture read has a size within the limit and all its pixels, and encoding it and
// reading it again gives the same pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/texture.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(banner_pictures) {
  engine::Texture2D tex(1, 1, false);
  const engine::Color earlier{0.25f, 0.5f, 0.75f, 1.0f};
  tex.set_pixel(0, 0, earlier);
  const std::vector<uint8_t> before = tex.bytes();
  if (!tex.load_image(fuzz::Text(data, size))) {
    ZK_FUZZ_CHECK(tex.width() == 1 && tex.height() == 1 && tex.bytes() == before);
    return 0;
  }
  const int64_t pixels = int64_t(tex.width()) * tex.height();
  ZK_FUZZ_CHECK(tex.width() > 0 && tex.height() > 0);
  ZK_FUZZ_CHECK(pixels <= engine::Texture2D::kMaxImagePixels);
  ZK_FUZZ_CHECK(tex.bytes().size() == static_cast<size_t>(pixels) * 4);
  // The round trip, for pictures small enough to encode quickly.
  if (pixels <= int64_t(1) << 16) {
    const std::string png = tex.encode_png();
    ZK_FUZZ_CHECK(!png.empty());
    engine::Texture2D again(1, 1, false);
    ZK_FUZZ_CHECK(again.load_image(png));
    ZK_FUZZ_CHECK(again.width() == tex.width() && again.height() == tex.height());
    ZK_FUZZ_CHECK(again.bytes() == tex.bytes());
  }
  return 0;
}
