#pragma once
// A table source for tests: built-in texts, built-in balance tables and bank entries held in
// memory, with a record of what the reader asked for.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/csv.h"
#include "tables/CSVTableReader.h"
#include "tables/CSVTableSource.h"
#include "tables/TableGroup.h"

namespace tables_test {

class FakeCSVTableSource : public TableData::CSVTableSource {
 public:
  bool builtin = false;
  std::map<std::string, std::string> resources;  // resource path -> text
  std::map<std::string, std::string> balance;    // table name without extension -> text
  std::map<std::string, BankRows> bank;          // file name -> rows

  std::vector<std::string> loaded;    // resource paths asked for
  std::vector<std::string> unloaded;  // resource paths released
  std::vector<std::string> balanceAsked;

  // Puts a table text into the bank as unpacking does: the header, then the records from the
  // third on, each cut to the header's cell count (fewer cells are kept as they are).
  void AddToBank(const std::string& file, const std::string& text) {
    engine::csv::Reader csv(text);
    BankRows rows;
    size_t record = 0;
    while (csv.next()) {
      if (record++ == 1) continue;
      std::vector<std::string> cells;
      const size_t n = rows.empty() ? csv.size() : std::min(csv.size(), rows[0].size());
      for (size_t i = 0; i < n; ++i) cells.emplace_back(csv.cell(i).value());
      rows.push_back(std::move(cells));
    }
    bank[file] = std::move(rows);
  }

  bool IsBuiltinBalance() const override { return builtin; }
  std::optional<std::string> LoadResourceText(const std::string& path) override {
    loaded.push_back(path);
    auto it = resources.find(path);
    if (it == resources.end()) return std::nullopt;
    return it->second;
  }
  void UnloadResourceText(const std::string& path) override { unloaded.push_back(path); }
  std::optional<std::string> LoadBalanceText(const std::string& name) override {
    balanceAsked.push_back(name);
    auto it = balance.find(name);
    if (it == balance.end()) return std::nullopt;
    return it->second;
  }
  const BankRows* FindBankRows(const std::string& file) override {
    auto it = bank.find(file);
    return it == bank.end() ? nullptr : &it->second;
  }
  void RemoveBankRows(const std::string& file) override { bank.erase(file); }
};

// Installs a fresh fake source for one test and removes it afterwards.
class ScopedFakeSource {
 public:
  ScopedFakeSource() : source_(std::make_shared<FakeCSVTableSource>()) {
    TableData::CSVTableReader::SetSource(source_);
  }
  ~ScopedFakeSource() { TableData::CSVTableReader::SetSource(nullptr); }
  ScopedFakeSource(const ScopedFakeSource&) = delete;
  ScopedFakeSource& operator=(const ScopedFakeSource&) = delete;

  FakeCSVTableSource* operator->() { return source_.get(); }
  FakeCSVTableSource& operator*() { return *source_; }

 private:
  std::shared_ptr<FakeCSVTableSource> source_;
};

// Sets the thread count of group loads for one test and restores it afterwards.
class ScopedLoadThreads {
 public:
  explicit ScopedLoadThreads(size_t threads) : saved_(TableData::TableLoadThreads()) {
    TableData::SetTableLoadThreads(threads);
  }
  ~ScopedLoadThreads() { TableData::SetTableLoadThreads(saved_); }
  ScopedLoadThreads(const ScopedLoadThreads&) = delete;
  ScopedLoadThreads& operator=(const ScopedLoadThreads&) = delete;

 private:
  size_t saved_;
};

// The reader's trace text of a position.
inline std::string Trace(const std::string& file, int row, const std::string& column) {
  return "에러발생지점\r\n" + file + " 파일\r\n" + std::to_string(row) + "번째행\r\n" + column +
         " 컬럼";
}

}  // namespace tables_test
