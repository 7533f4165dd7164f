#pragma once
// The table source of a build without built-in tables: every table comes from the CSV bank (the
// unpacked downloads), and there are no resource texts or built-in balance tables.

#include <optional>
#include <string>

#include "tables/CSVBankTableSource.h"

namespace testsupport {

class BankOnlyTableSource final : public TableData::CSVBankTableSource {
 public:
  bool IsBuiltinBalance() const override { return false; }
  std::optional<std::string> LoadResourceText(const std::string&) override { return std::nullopt; }
  void UnloadResourceText(const std::string&) override {}
  std::optional<std::string> LoadBalanceText(const std::string&) override { return std::nullopt; }
};

}  // namespace testsupport
