// The profile id text of a player record, as replies carry it: any text reads into three ids
// without failing, an id that is not the decimal of its piece reads 0, and the ids written back
// read the same.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "fuzz/FuzzTarget.h"
#include "model/ProfileSlotDetail.h"

ZK_FUZZ_TARGET(profile_ids) {
  const std::string text(fuzz::Text(data, size));
  const ProfileSlotDetail ids(text);
  const std::vector<std::string> pieces = engine::split(text, ';');
  const int32_t read[] = {ids.tableid, ids.frameid, ids.backgroundid};
  for (size_t i = 0; i < 3; ++i) {
    const auto number = i < pieces.size() ? engine::parse_int32(pieces[i]) : std::nullopt;
    ZK_FUZZ_CHECK(read[i] == number.value_or(0));
  }
  ZK_FUZZ_CHECK(ProfileSlotDetail(ids.GetProfileIds()) == ids);
  return 0;
}
