// Every balance table's loader over arbitrary text: the first byte picks the table (and, by its
// top bit, whether the text comes as a built-in file or as rows of the unpacked bank), the rest
// is the table's file.
#include <memory>

#include "fuzz/FuzzTarget.h"
#include "tables/CSVTableReader.h"
#include "tables/FakeCSVTableSource.h"
#include "tables/TableList.h"
#include "tables/rows/AllTables.h"

namespace {

using Load = bool (*)();
#define ZK_FUZZ_LOADER(Name) +[] { return TableData::Name##Table::Create().ok(); },
constexpr Load kLoaders[] = {ZK_TABLE_LIST(ZK_FUZZ_LOADER)};
#undef ZK_FUZZ_LOADER
#define ZK_FUZZ_NAME(Name) #Name,
constexpr const char* kNames[] = {ZK_TABLE_LIST(ZK_FUZZ_NAME)};
#undef ZK_FUZZ_NAME
constexpr size_t kCount = sizeof(kLoaders) / sizeof(kLoaders[0]);

}  // namespace

ZK_FUZZ_TARGET(table_loaders) {
  const auto [selector, text] = fuzz::Pick(data, size);
  const size_t table = (selector & 0x7F) % kCount;
  auto source = std::make_shared<tables_test::FakeCSVTableSource>();
  const std::string name = kNames[table];
  if (selector & 0x80) {
    source->AddToBank(name + ".csv", std::string(text));
  } else {
    source->builtin = true;
    source->balance[name] = std::string(text);
  }
  TableData::CSVTableReader::SetSource(source);
  (void)kLoaders[table]();
  TableData::CSVTableReader::SetSource(nullptr);
  return 0;
}
