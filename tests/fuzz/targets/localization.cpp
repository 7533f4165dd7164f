// Localization texts: a language table loaded into the manager's key table as the server's
// table is, then every key looked up; or one text with commands ("<%name:data%>") under the key
// "text", formatted with parameters. The first byte picks which. Key commands find the table's
// texts, their own key among them, so one lookup's work must stay bounded.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "localization/LocalizeManager.h"
#include "net/DefineManager.h"
#include "tables/CSVBank.h"
#include "tables/CSVTableReader.h"
#include "tables/ResourceTableSource.h"

namespace {

// Replaces the key table with the rows (key, text) through the language's load from the unpacked
// bank; the reader takes the tables out of the bank again.
void LoadTable(LocalizeManager& manager, CSVBank::Rows rows) {
  CSVBank::Map.insert_or_assign("LangEN.csv", std::move(rows));
  CSVBank::Map.insert_or_assign("Prohibit.csv", CSVBank::Rows{{"Value"}});
  DefineManager::CsvMode = DefineManager::CSV_MODE::CSV_SERVER;
  TableData::CSVTableReader::SetSource(std::make_shared<TableData::ResourceTableSource>());
  manager.InitLanguage(LocaleLanguageType::English, false);
  TableData::CSVTableReader::SetSource(nullptr);
}

// A lookup formats its own text and at most the budget of nested ones. A text prints at most 14
// bytes for each of its bytes (the depth marker "overflow(text)" of a one-byte text is the most);
// the caller's parameters and the markers of key commands past the budget print no more.
void CheckLookup(LocalizeManager& manager, const std::string& output, size_t longest) {
  ZK_FUZZ_CHECK(manager.StackExceptionCount() == 0);
  const size_t texts = LocalizeManager::NESTED_FORMAT_MAX_COUNT + 1;
  ZK_FUZZ_CHECK(output.size() <= texts * 16 * (longest + 16));
}

}  // namespace

ZK_FUZZ_TARGET(localization) {
  static const bool world = [] {
    fuzz::SingletonWorld();
    LocalizeManager::InstallServices();
    return true;
  }();
  (void)world;
  LocalizeManager& manager = *LocalizeManager::Instance();
  const auto [selector, text] = fuzz::Pick(data, size);
  if (selector & 1) {
    // A language table as the unpacked archive holds it: the first two cells of each record are
    // a key and its text.
    auto read = CSVBank::ReadRows(text);
    if (!read) return 0;
    CSVBank::Rows rows = {{"Key", "Value"}};
    size_t longest = 0;
    for (size_t i = 1; i < read.value().size() && rows.size() <= 64; ++i) {
      const CSVBank::Row& row = read.value()[i];
      if (row.size() < 2) continue;
      rows.push_back({row[0], row[1]});
      longest = std::max(longest, row[1].size());
    }
    std::vector<std::string> keys;
    for (size_t i = 1; i < rows.size(); ++i) keys.push_back(rows[i][0]);
    LoadTable(manager, std::move(rows));
    for (const std::string& key : keys) {
      const std::string output = manager.GetLocalizeStr(key);
      CheckLookup(manager, output, std::max(longest, key.size()));
    }
    return 0;
  }
  LoadTable(manager, {{"Key", "Value"}, {"text", std::string(text)}});
  LocalizeCmdList list;
  manager.InitCmdList(list, text);
  const std::vector<std::string> args = {"a", "", "<%param:1%>", "12345"};
  const std::string output =
      manager.ParseCommand(&list, std::span<const std::string>(args).first(selector % 5));
  CheckLookup(manager, output, text.size());
  return 0;
}
