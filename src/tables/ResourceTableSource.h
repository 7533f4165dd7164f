#pragma once
// A table source over the built-in resources folder: texts at a resource path (its extension
// dropped), built-in balance tables from its "BalanceData/" folder, downloaded tables from the
// bank. `builtin` says whether the balance tables come from the built-in folder.

#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "tables/CSVBankTableSource.h"

namespace TableData {

class ResourceTableSource final : public CSVBankTableSource {
 public:
  bool builtin = false;
  bool IsBuiltinBalance() const override { return builtin; }
  std::optional<std::string> LoadResourceText(const std::string& path) override {
    std::string stem = path;
    if (size_t slash = stem.rfind('/'), dot = stem.rfind('.');
        dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
      stem.erase(dot);
    }
    engine::Ref<engine::TextAsset> text = engine::Resources::load<engine::TextAsset>(stem);
    if (!text) return std::nullopt;
    return std::string(text->text());
  }
  void UnloadResourceText(const std::string&) override {}
  std::optional<std::string> LoadBalanceText(const std::string& name) override {
    return LoadResourceText("BalanceData/" + name);
  }
};

}  // namespace TableData
