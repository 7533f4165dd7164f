// Animation sync files come from downloaded bundles: any bytes read as a result code, never past
// the end, and every event read is counted in the grid of its clip.
#include <string>

#include "battle/data/AnimSyncData.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(sync_data) {
  ActorAnimSyncData::EventMap map;
  ActorAnimSyncData::CountGrid grid{};
  for (int clip = 1; clip < ActorAnimSyncData::kClipCount; ++clip) {
    map[static_cast<ANIMATION_CLIP>(clip)];
  }
  (void)AnimSyncIntegratedDataLoader::ReadBinSyncData(fuzz::Text(data, size), map, grid);
  for (const auto& [clip, events] : map) {
    const auto index = static_cast<size_t>(clip);
    ZK_FUZZ_CHECK(index < grid.size());
    int32_t counted = 0;
    for (int32_t n : grid[index]) counted += n;
    ZK_FUZZ_CHECK(counted == static_cast<int32_t>(events.size()));
  }
  return 0;
}
