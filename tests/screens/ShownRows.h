#pragma once
// The rows a recycled list shows, top first, as the screens' tests read them.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/ui/driver.h"
#include "ui/widgets/ScrollContent.h"

namespace screenstest {

// The active rows of the list (those `keep` accepts), ordered by their place on the screen from
// the top.
template <class Row, class Keep>
std::vector<Row*> ShownRows(const ScrollContent<Row>& list, Keep keep) {
  std::vector<std::pair<float, Row*>> rows;
  for (const auto& row : list.GetInstnaceList()) {
    if (row && row->object().active_self() && keep(*row))
      rows.emplace_back(-engine::ui::driver::world_rect(&row->object()).y, row.get());
  }
  std::sort(rows.begin(), rows.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Row*> out;
  for (auto& r : rows) out.push_back(r.second);
  return out;
}

template <class Row>
std::vector<Row*> ShownRows(const ScrollContent<Row>& list) {
  return ShownRows(list, [](const Row&) { return true; });
}

}  // namespace screenstest
