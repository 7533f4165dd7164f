#pragma once
// Every balance table's loader, created one after another when the game data is initialized.
//
// TableData::TableGroup::Create() creates the loaders in the order of ZK_TABLE_LIST; each reads
// its whole file before the next starts. The first table that fails ends the creation: its
// failure is handed back, later loaders are never created, and the incomplete group is dropped;
// CSVTableReader::TraceMessage() names the file, row and column. On success the group holds one
// field per loader, named after the loader's class (AbilityGradeTable holds an
// AbilityGradeTable), which the table registry walks once to build its lookups.

#include "tables/TableList.h"
#include "tables/TableLoader.h"

namespace TableData {

ZK_TABLE_GROUP(TableGroup, ZK_TABLE_LIST)

}  // namespace TableData
