#pragma once
// Every balance table's loader, created one after another when the game data is initialized.
//
// TableData::TableGroup::Create() creates the loaders in the order of ZK_TABLE_LIST, with the
// result of creating them one after another, each reading its whole file before the next starts
// (the built-in balance tables are parsed on a small pool of threads: the group, the failure and
// its trace are those of the sequential creation). The first table that fails ends the creation:
// its failure is handed back, later loaders do not count, and the incomplete group is dropped;
// CSVTableReader::TraceMessage() names the file, row and column. On success the group holds one
// field per loader, named after the loader's class (AbilityGradeTable holds an
// AbilityGradeTable), which the table registry walks once to build its lookups.
//
// The loaders are only declared here: a file that reads a loader's rows includes the header of
// its content group (tables/rows/...).
//
// ZK_TABLE_GROUP(Group, LIST) declares a table group: one field per loader of LIST (entries
// X(Name)), created in list order by Group::Create(), which stops at the first failing table.
// It declares each loader and its Load<Name>(field), which creates the loader into the field
// (left as it was when the creation fails); ZK_TABLE_DEFINE defines both.
// ZK_TABLE_GROUP_CREATE(Group, LIST) defines Create in one source file, from these declarations
// alone.

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "tables/TableList.h"

#define ZK_TABLE_GROUP_DECLARE_(Name) \
  class Name##Table;                  \
  ::engine::Result<void> Load##Name(::Shared<Name##Table>& table);
#define ZK_TABLE_GROUP_FIELD_(Name) ::Shared<::TableData::Name##Table> Name##Table;
#define ZK_TABLE_GROUP(Group, LIST)                    \
  LIST(ZK_TABLE_GROUP_DECLARE_)                        \
  struct Group {                                       \
    LIST(ZK_TABLE_GROUP_FIELD_)                        \
    static ::engine::Result<::Shared<Group>> Create(); \
  };

// One small function per loader, called in list order: a single function creating every loader
// costs much more to compile.
#define ZK_TABLE_GROUP_LOAD_(Name)                                           \
  ::engine::Result<void> Load##Name##Field(void* group) {                    \
    return ::TableData::Load##Name(static_cast<Self_*>(group)->Name##Table); \
  }
#define ZK_TABLE_GROUP_LOAD_ENTRY_(Name) &Load##Name##Field,
#define ZK_TABLE_GROUP_FILE_(Name) std::string_view(#Name ".csv"),
#define ZK_TABLE_GROUP_CREATE(Group, LIST)                                                \
  namespace Group##Loads_ {                                                               \
    using Self_ = Group;                                                                  \
    LIST(ZK_TABLE_GROUP_LOAD_)                                                            \
    constexpr ::TableData::detail::TableLoad kAll[] = {LIST(ZK_TABLE_GROUP_LOAD_ENTRY_)}; \
    constexpr std::string_view kFiles[] = {LIST(ZK_TABLE_GROUP_FILE_)};                   \
  }                                                                                       \
  ::engine::Result<::Shared<Group>> Group::Create() {                                     \
    auto group = std::make_shared<Group>();                                               \
    if (::engine::Result<void> loaded = ::TableData::detail::CreateTables(                \
            Group##Loads_::kAll, Group##Loads_::kFiles, group.get());                     \
        !loaded.ok()) {                                                                   \
      return loaded.error();                                                              \
    }                                                                                     \
    return group;                                                                         \
  }

namespace TableData {

// How many threads a group load parses its tables on; 1 (or 0) loads them one after another on
// the calling thread. The default is a small pool, up to 4, when the machine has the cores.
void SetTableLoadThreads(size_t threads);
size_t TableLoadThreads();

namespace detail {

// Creates one loader into its field of the group.
using TableLoad = ::engine::Result<void> (*)(void* group);

// Runs the loads in order, as if one after another: the first that fails ends the creation with
// its failure and its trace text, and no later load counts. Built-in balance tables are parsed on
// the pool of SetTableLoadThreads, their texts asked of the source on the calling thread in list
// order, one window of tables ahead of the parsing; loads from the bank run on the calling thread.
::engine::Result<void> CreateTables(std::span<const TableLoad> loads,
                                    std::span<const std::string_view> files, void* group);

}  // namespace detail

}  // namespace TableData

namespace TableData {

ZK_TABLE_GROUP(TableGroup, ZK_TABLE_LIST)

}  // namespace TableData
