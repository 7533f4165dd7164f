// Localization texts: a language table read into the manager's key table, and text commands
// ("<%name:data%>") compiled and formatted with parameters. The first byte picks which.
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "localization/LocalizeManager.h"
#include "tables/CSVBank.h"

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
    // A language table as the unpacked archive holds it: each row's text compiled and formatted.
    auto rows = CSVBank::ReadRows(text);
    if (!rows) return 0;
    size_t n = 0;
    for (const auto& row : rows.value()) {
      if (row.size() < 2 || ++n > 64) continue;
      LocalizeCmdList list;
      manager.InitCmdList(list, row[1]);
      (void)manager.ParseCommand(&list, {});
    }
    return 0;
  }
  LocalizeCmdList list;
  manager.InitCmdList(list, text);
  const std::vector<std::string> args = {"a", "", "<%param:1%>", "12345"};
  (void)manager.ParseCommand(&list, std::span<const std::string>(args).first(selector % 5));
  ZK_FUZZ_CHECK(manager.StackExceptionCount() == 0);
  return 0;
}
