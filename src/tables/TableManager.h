#pragma once
// The static registry of the balance tables. TableManager::Init fills it once per start from the
// loaded table group; afterwards it is only read, through the finders of the domain headers
// (tables/registry/Unit.h, Config.h, ...) and the top-level finders of tables/registry/Common.h,
// which this header includes for the files that build the registry. A reader includes the
// domain header it reads, never this one.

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "tables/TableGroup.h"
#include "tables/registry/Common.h"

namespace TableManager {

// Builds every index from the group, in the fixed order of the build steps, and keeps the group.
// Filters remove disabled heroes, skins without a unit, profile skins not in use and disabled
// relations from the group's own lists, so every later index and every reader of the group sees
// only the remaining rows. The first index that cannot be built (a repeated key where keys must
// be unique, an empty single-row table) ends the build with its failure; the fields built before
// it keep their new values, the others their previous ones.
engine::Result<void> Init(Shared<TableData::TableGroup> table);

}  // namespace TableManager
