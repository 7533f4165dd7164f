#include "tables/TableGroup.h"

namespace TableData {

ZK_TABLE_GROUP_CREATE(TableGroup, ZK_TABLE_LIST)

}  // namespace TableData
