#pragma once
// The arena indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Arena.h read them; tests reach them here. Each is defined
// once, in tables/registry/Arena.cpp.

#include "tables/registry/Arena.h"
#include "tables/registry/Index.h"

namespace TableManager {

extern RowMap<int32_t, TableData::TableData_Arenarank> mArenaRank;
// The ProfileSkin loader's own list, from which the rows not in use were removed.
extern ListRef<TableData::TableData_Profileskin> mProfileSkin;
extern ListRef<TableData::TableData_Emoticon> mEmoticon;
extern ListRef<TableData::TableData_Worldarenachampreward> mWorldArenaChampReward;
// By TierStep; the steps run from 1 to the number of tiers.
extern RowMap<int32_t, TableData::TableData_Worldarenatier2> mWorldArenaTier;
extern ListRef<TableData::TableData_Trainingroom> mTrainingRoom;

}  // namespace TableManager
