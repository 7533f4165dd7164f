/*
 * Turns a captured screen square into the text kept with a save, and such text back into a
 * texture. Both directions scale to the same kPictureArea, and a failed step ends the work with an
 * empty string or a null pointer that the caller has to test.
 */
#include "screens/housing/HousingThumbnail.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/Utils_Image.h"
#include "engine/io/crypto.h"

namespace HousingThumbnail {

namespace {

constexpr engine::ui::Vec2 kPictureArea{static_cast<float>(kPictureSize),
                                        static_cast<float>(kPictureSize)};

}  // namespace

// Half the capture side equals kPictureSize, so a 1920 by 1080 screen puts the corner at 960 -
// kPictureSize and 540 - kPictureSize.
engine::ui::Rect CaptureArea(int screenWidth, int screenHeight) {
  const float half = kCaptureSize * 0.5f;
  return {screenWidth * 0.5f - half, screenHeight * 0.5f - half, static_cast<float>(kCaptureSize),
          static_cast<float>(kCaptureSize)};
}

std::string Encode(const engine::Texture2D& capture) {
  const std::unique_ptr<engine::Texture2D> small = Utils::ResizeTexture(capture, kPictureArea);
  if (!small) return {};
  const std::string jpeg = small->encode_jpeg(kQuality);
  if (jpeg.empty()) return {};
  return engine::crypto::base64_encode(
      std::span(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size()));
}

std::unique_ptr<engine::Texture2D> Read(std::string_view thumb) {
  if (thumb.empty()) return nullptr;
  const auto bytes = engine::crypto::base64_decode(thumb);
  if (!bytes.ok()) return nullptr;
  const std::vector<uint8_t>& file = bytes.value();
  auto texture = std::make_unique<engine::Texture2D>(kPictureSize, kPictureSize, false);
  if (!texture->load_jpeg(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()),
                          kMaxReadSide))
    return nullptr;
  // Checked after loading, since the JPEG's own size may differ from the size the texture was
  // created with.
  if (texture->width() != kPictureSize || texture->height() != kPictureSize) {
    texture = Utils::ResizeTexture(*texture, kPictureArea);
    if (!texture) return nullptr;
  }
  texture->apply();
  return texture;
}

}  // namespace HousingThumbnail
