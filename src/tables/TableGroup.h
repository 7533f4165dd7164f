#pragma once
// Every balance table's loader, created one after another when the game data is initialized.
//
// TableData::TableGroup::Create() creates the loaders in the order of ZK_TABLE_LIST; each reads
// its whole file before the next starts. The first table that fails ends the creation: its
// failure is handed back, later loaders are never created, and the incomplete group is dropped;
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

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "tables/TableList.h"

#define ZK_TABLE_GROUP_DECLARE_(Name) \
  class Name##Table;                   \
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
#define ZK_TABLE_GROUP_LOAD_(Name)                                               \
  ::engine::Result<void> Load##Name##Field(Self_& group) {                       \
    return ::TableData::Load##Name(group.Name##Table);                           \
  }
#define ZK_TABLE_GROUP_LOAD_ENTRY_(Name) &Load##Name##Field,
#define ZK_TABLE_GROUP_CREATE(Group, LIST)                                      \
  namespace Group##Loads_ {                                                     \
  using Self_ = Group;                                                          \
  LIST(ZK_TABLE_GROUP_LOAD_)                                                    \
  constexpr ::engine::Result<void> (*kAll[])(Self_&) = {                        \
      LIST(ZK_TABLE_GROUP_LOAD_ENTRY_)};                                        \
  }                                                                             \
  ::engine::Result<::Shared<Group>> Group::Create() {                           \
    auto group = std::make_shared<Group>();                                     \
    for (auto load : Group##Loads_::kAll) {                                     \
      if (::engine::Result<void> loaded = load(*group); !loaded.ok()) {         \
        return loaded.error();                                                  \
      }                                                                         \
    }                                                                           \
    return group;                                                               \
  }

namespace TableData {

ZK_TABLE_GROUP(TableGroup, ZK_TABLE_LIST)

}  // namespace TableData
