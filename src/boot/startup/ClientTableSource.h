#pragma once
// The table source of the running client: built-in texts from the resources folder (a path
// without its extension), built-in balance tables from its "BalanceData/" folder, downloaded
// tables from the bank.

#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/asset.h"
#include "net/DefineManager.h"
#include "tables/CSVBankTableSource.h"

class ClientTableSource final : public TableData::CSVBankTableSource {
 public:
  bool IsBuiltinBalance() const override {
    return DefineManager::CsvMode == DefineManager::CSV_MODE::CSV_BUILTIN;
  }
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
