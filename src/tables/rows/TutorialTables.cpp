#include "tables/rows/TutorialTables.h"

#include "tables/TableLoaderImpl.h"

// The loaders of this group's tables.
namespace TableData {

ZK_TABLES_Tutorial(ZK_TABLE_DEFINE)

}  // namespace TableData
