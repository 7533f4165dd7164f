#include "tables/rows/BountyTables.h"

#include "tables/TableLoaderImpl.h"

// The loaders of this group's tables.
namespace TableData {

ZK_TABLES_Bounty(ZK_TABLE_DEFINE)

}  // namespace TableData
