/*
 * Checks asset names and text file extensions, and makes requests that count as done once the
 * current world's frame counter reaches a stored frame.
 */
#include "engine/assets/asset.h"

#include "engine/base/strings.h"
#include "engine/core/world.h"

namespace engine {

Asset::~Asset() = default;

bool TextAsset::accepts_extension(std::string_view ext) {
  static constexpr std::string_view kExtensions[] = {"txt",  "bytes", "json", "csv", "xml",
                                                     "html", "htm",   "yaml", "fnt"};
  for (std::string_view e : kExtensions) {
    if (iequals_ascii(e, ext)) return true;
  }
  return false;
}

bool is_key_name(std::string_view name) {
  // Refuses ".." anywhere, so "a..b" fails too.
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool AssetRequest::done() const {
  const World* w = World::current();
  // Without a current world there is no frame to wait for, so the request is done.
  return !w || w->time().frame_count() >= ready_frame_;
}

std::shared_ptr<AssetRequest> AssetRequest::after_frames(Ref<Asset> asset, int64_t frames) {
  const World* w = World::current();
  const int64_t now = w ? w->time().frame_count() : 0;
  // At least one frame: at frame 10, a count of 0 gives 11 and 5 gives 15.
  return std::make_shared<AssetRequest>(asset, now + (frames < 1 ? 1 : frames));
}

}  // namespace engine
