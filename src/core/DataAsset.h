#pragma once
// A data asset: one record written as JSON in an asset bundle (kind "data", extension "asset"),
// read through the record's field table (engine/io/json.h) when the asset is first loaded. A file
// that does not decode loads as none, with one log line naming the asset and the failing field.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/json.h"

template <class T>
class DataAsset final : public engine::Asset {
 public:
  static constexpr std::string_view kKind = "data";
  static bool accepts_extension(std::string_view ext) {
    return engine::iequals_ascii(ext, "asset");
  }
  static std::unique_ptr<DataAsset> from_bytes(std::string name, std::string bytes) {
    engine::Result<T> decoded = engine::json::decode<T>(bytes);
    if (!decoded.ok()) {
      engine::log::warning("data asset " + name + " unreadable: " + decoded.error().message);
      return nullptr;
    }
    return std::make_unique<DataAsset>(std::move(name), std::move(decoded).value());
  }

  DataAsset(std::string name, T record) : Asset(std::move(name)), record_(std::move(record)) {}

  const T& record() const { return record_; }

 private:
  T record_;
};
