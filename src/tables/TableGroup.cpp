#include "tables/TableGroup.h"

#include <memory>

namespace TableData {

// Each loader's reading code is in its content group's source; this only calls them in order.
ZK_TABLE_GROUP_CREATE(TableGroup, ZK_TABLE_LIST)

}  // namespace TableData
