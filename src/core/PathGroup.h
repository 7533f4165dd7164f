#pragma once
// The stage path points of the campaign map: for every chapter map that ships a path file, the
// points its stage path runs through, in file order.

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/base/shared.h"

// One point of a chapter's stage path.
struct PathData {
  int32_t Index = 0;
  float X = 0.0f;
  float Y = 0.0f;
  float Offset = 0.0f;

  // The point's scale: Offset, or 1 when it is 0 or less.
  float GetScaleOffset() const { return Offset > 0.0f ? Offset : 1.0f; }
};

class PathGroup {
 public:
  // Loads the path files of the maps 0 to initCount, both included (the caller passes the number
  // of chapters); none at all when initCount is negative. A map without a path file gets no
  // entry.
  explicit PathGroup(int32_t initCount);

  // The points of the map; nullptr when the map had no path file.
  SharedList<PathData> GetPathData(int32_t mapIndex) const;

  // The points of one path file: a header line naming the columns "Index", "X", "Y" and
  // "Offset" (in any order), one line that is not data, then one point per data row. A row
  // with too few cells or a cell that is not a number is skipped (an empty "Index" cell reads
  // as 0); a header without one of the four columns gives nullptr. Both are logged.
  static SharedList<PathData> ParsePathText(std::string_view text, std::string_view fileName);

  // Map index -> its points.
  std::map<int32_t, SharedList<PathData>> DataList;
};
