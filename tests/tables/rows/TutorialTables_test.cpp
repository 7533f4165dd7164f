/*
 * Runs the checks every table must pass over the tutorial tables.
 */
#include "tables/rows/TutorialTables.h"

#include <gtest/gtest.h>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

ZK_ROWS_TEST_EVERY_TABLE(TutorialTablesTest, ZK_TABLES_Tutorial)

}  // namespace
