#pragma once
// The rows of a recycled list that are shown, from the top of the list down.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"

namespace testsupport {

template <class List>
auto ShownRowsFromTop(const List& instances) {
  using Row = std::remove_reference_t<decltype(*instances.front())>;
  std::vector<Row*> out;
  for (const auto& row : instances) {
    if (row && engine::ui::driver::visible(&row->object())) out.push_back(row.get());
  }
  std::ranges::sort(out, [](Row* a, Row* b) {
    return engine::ui::rect_of(a->object()).anchored_position.y >
           engine::ui::rect_of(b->object()).anchored_position.y;
  });
  return out;
}

}  // namespace testsupport
