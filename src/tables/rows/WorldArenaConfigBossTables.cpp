#include "tables/rows/WorldArenaConfigBossTables.h"

#include "tables/TableLoaderImpl.h"

// The loaders of this group's tables.
namespace TableData {

ZK_TABLES_WorldArenaConfigBoss(ZK_TABLE_DEFINE)

}  // namespace TableData
