/*
 * Converts between the profile id text and its three numbers; writing always gives three pieces.
 */
#include "model/ProfileSlotDetail.h"

#include <vector>

#include "engine/base/strings.h"

ProfileSlotDetail::ProfileSlotDetail(std::string_view profileids) {
  if (profileids.empty()) return;
  const std::vector<std::string> pieces = engine::split(profileids, ';');
  int32_t* const ids[] = {&tableid, &frameid, &backgroundid};
  // Both bounds are needed: "7;2" has no third piece, so backgroundid keeps its default 0.
  for (size_t i = 0; i < 3 && i < pieces.size(); ++i)
    *ids[i] = engine::parse_int32(pieces[i]).value_or(0);
}

std::string ProfileSlotDetail::GetProfileIds() const {
  return std::to_string(tableid) + ";" + std::to_string(frameid) + ";" +
         std::to_string(backgroundid);
}
