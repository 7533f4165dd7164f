#pragma once
// The balance tables in creation order, one entry X(Name) per table, each declared with ZK_TABLE
// or ZK_TABLE_DERIVED (tables/TableLoader.h) in a header included here. The table group creates
// their loaders in this order.
//
// A new table: declare it in the header of its content group, include that header here and add
// its entry at its place in the order.

#define ZK_TABLE_LIST(X)
