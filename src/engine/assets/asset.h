#pragma once
// Loaded assets. An asset is an engine object owned by what loaded it (the built-in resources or
// an asset bundle); callers hold weak handles (Ref<T>) that read "missing" once it is unloaded.
//
// A loadable kind T derives from Asset and provides:
//   static constexpr std::string_view kKind;              its kind in a bundle index ("text")
//   static bool accepts_extension(std::string_view ext);   built-in resource files it reads
//   static std::unique_ptr<T> from_bytes(std::string name, std::string bytes);

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class Asset : public Object {
 public:
  ~Asset() override;
  // The asset's name without its extension.
  const std::string& name() const { return name_; }

 protected:
  explicit Asset(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

template <class T>
concept LoadableAsset = std::derived_from<T, Asset> &&
    requires(std::string s, std::string_view ext) {
  { T::kKind } -> std::convertible_to<std::string_view>;
  { T::accepts_extension(ext) } -> std::same_as<bool>;
  { T::from_bytes(std::move(s), std::move(s)) } -> std::same_as<std::unique_ptr<T>>;
};

// Text or raw bytes: configuration, tables, data files.
class TextAsset final : public Asset {
 public:
  static constexpr std::string_view kKind = "text";
  // txt, bytes, json, csv, xml, html, htm, yaml, fnt (ASCII case ignored).
  static bool accepts_extension(std::string_view ext);
  static std::unique_ptr<TextAsset> from_bytes(std::string name, std::string bytes) {
    return std::make_unique<TextAsset>(std::move(name), std::move(bytes));
  }

  TextAsset(std::string name, std::string bytes)
      : Asset(std::move(name)), bytes_(std::move(bytes)) {}

  std::string_view text() const { return bytes_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A name that selects an asset, taken from tables or replies: a key, never a path. Not empty, and
// without "/", "\" or "..".
bool is_key_name(std::string_view name);

// An asset loaded over frames. Polled once per frame by its caller; done from a later frame on,
// after which asset() gives what was loaded (or none).
class AssetRequest {
 public:
  // Done once the current world has reached ready_frame (at once without a world).
  AssetRequest(Ref<Asset> asset, int64_t ready_frame) : asset_(asset), ready_frame_(ready_frame) {}

  bool done() const;
  // The asset once done; none before, or when nothing was found or it was unloaded since.
  Ref<Asset> asset() const { return done() ? asset_ : Ref<Asset>(); }
  template <class T>
  Ref<T> asset_as() const {
    return Ref<T>(dynamic_cast<T*>(asset().get()));
  }

  // A request for the current world that is done `frames` frames from now (at least one).
  static std::shared_ptr<AssetRequest> after_frames(Ref<Asset> asset, int64_t frames);

 private:
  Ref<Asset> asset_;
  int64_t ready_frame_;
};

}  // namespace engine
