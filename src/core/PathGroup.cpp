/*
 * Turns the CSV path files of the maps into shared lists of points, keyed by map number. The
 * constructor does the loading: it takes each file from ResourceManager, hands its text to
 * ParsePathText and keeps the result in DataList. GetPathData only looks there and loads nothing.
 */
#include "core/PathGroup.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/csv.h"

PathGroup::PathGroup(int32_t initCount) {
  if (initCount < 0) return;
  ResourceManager* resources = ResourceManager::Instance();
  const std::vector<std::string> arg{"csv"};
  for (int32_t i = 0; i <= initCount; ++i) {
    const std::string name = std::to_string(i);
    engine::Ref<engine::TextAsset> asset =
        resources->LoadAsset<engine::TextAsset>(AssetBundleType::MapData, name, arg);
    if (!asset) continue;  // a map without a path file
    // A refused header gives nullptr and leaves the map without an entry, while a file with no
    // usable rows still stores an empty list.
    if (SharedList<PathData> points = ParsePathText(asset->text(), name + ".csv")) {
      DataList.insert_or_assign(i, std::move(points));
    }
  }
}

SharedList<PathData> PathGroup::GetPathData(int32_t mapIndex) const {
  const auto it = DataList.find(mapIndex);
  return it == DataList.end() ? nullptr : it->second;
}

SharedList<PathData> PathGroup::ParsePathText(std::string_view text, std::string_view fileName) {
  static constexpr std::array<std::string_view, 4> kColumns = {"Index", "X", "Y", "Offset"};
  engine::csv::Reader csv(text);
  if (!csv.next()) {
    engine::log::warning("path file " + std::string(fileName) + ": no header");
    return nullptr;
  }
  // The cell of each column; a repeated name keeps its first cell.
  std::array<std::optional<size_t>, kColumns.size()> at;
  for (size_t i = 0; i < csv.size(); ++i) {
    const std::string_view cell = csv.cell(i).value();
    for (size_t c = 0; c < kColumns.size(); ++c) {
      // The match is exact, upper and lower case included, so a header cell "index" does not count
      // as "Index".
      if (!at[c] && cell == kColumns[c]) at[c] = i;
    }
  }
  // The row loop dereferences every at[c] unchecked, so all four must be set before it starts.
  for (size_t c = 0; c < kColumns.size(); ++c) {
    if (!at[c]) {
      engine::log::warning("path file " + std::string(fileName) + ": no column " +
                           std::string(kColumns[c]));
      return nullptr;
    }
  }

  auto points = std::make_shared<std::vector<PathData>>();
  // A file with nothing after its header gives an empty list, not nullptr.
  if (!csv.next()) return points;  // the second line is never data
  size_t skipped = 0;
  while (csv.next()) {
    // The argument is a place in kColumns, not in the file: with the header "X,Index,Y,Offset",
    // at[0] is 1 and cell(0) reads the row's second cell.
    auto cell = [&](size_t c) -> std::optional<std::string_view> {
      engine::Result<std::string_view> read = csv.cell(*at[c]);
      if (!read) return std::nullopt;
      return *read;
    };
    const auto index = cell(0), x = cell(1), y = cell(2), offset = cell(3);
    if (!index || !x || !y || !offset) {
      ++skipped;
      continue;
    }
    // An empty key cell reads as 0, as in the balance tables.
    const std::optional<int32_t> indexValue =
        engine::trim(*index).empty() ? std::optional<int32_t>(0) : engine::parse_int32(*index);
    const std::optional<float> xValue = engine::parse_float(*x);
    const std::optional<float> yValue = engine::parse_float(*y);
    const std::optional<float> offsetValue = engine::parse_float(*offset);
    if (!indexValue || !xValue || !yValue || !offsetValue) {
      ++skipped;
      continue;
    }
    // Rows are neither sorted by Index nor checked for duplicates.
    points->push_back(PathData{*indexValue, *xValue, *yValue, *offsetValue});
  }
  if (skipped > 0) {
    engine::log::warning("path file " + std::string(fileName) + ": skipped " +
                         std::to_string(skipped) + " malformed row(s)");
  }
  return points;
}
