#include "tables/rows/ArenaMazeTables.h"

#include "tables/TableLoaderImpl.h"

// The loaders of this group's tables.
namespace TableData {

ZK_TABLES_ArenaMaze(ZK_TABLE_DEFINE)

}  // namespace TableData
