#include "tables/rows/QuestTables.h"

#include "tables/TableLoaderImpl.h"

// The loaders of this group's tables.
namespace TableData {

ZK_TABLES_Quest(ZK_TABLE_DEFINE)

}  // namespace TableData
