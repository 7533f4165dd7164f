// The picture reader of saved house layouts: a thumb text is read as Base64, then as a JPEG, into
// a texture of the thumbnail's size, or into nothing; a picture read encodes again into a text
// that may be sent and reads back at the same size.
#include <string_view>

#include "fuzz/FuzzTarget.h"
#include "screens/housing/HousingThumbnail.h"

ZK_FUZZ_TARGET(housing_thumbnails) {
  const std::string_view text = fuzz::Text(data, size);
  const auto picture = HousingThumbnail::Read(text);
  if (!picture) return 0;
  ZK_FUZZ_CHECK(picture->width() == HousingThumbnail::kPictureSize);
  ZK_FUZZ_CHECK(picture->height() == HousingThumbnail::kPictureSize);
  ZK_FUZZ_CHECK(picture->bytes().size() ==
                size_t(HousingThumbnail::kPictureSize) * HousingThumbnail::kPictureSize * 4);
  const std::string again = HousingThumbnail::Encode(*picture);
  ZK_FUZZ_CHECK(!again.empty() && HousingThumbnail::Fits(again));
  const auto back = HousingThumbnail::Read(again);
  ZK_FUZZ_CHECK(back && back->width() == HousingThumbnail::kPictureSize &&
                back->height() == HousingThumbnail::kPictureSize);
  return 0;
}
