/*
 * Runs the shared every-table test over the bounty table list.
 */
#include "tables/rows/BountyTables.h"

#include <gtest/gtest.h>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

ZK_ROWS_TEST_EVERY_TABLE(BountyTablesTest, ZK_TABLES_Bounty)

}  // namespace
