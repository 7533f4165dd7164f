// The furniture footprint preview through the UI driver, over the housing screens' fixture (its
// pieces 1001 to 1005 from the sample's housing bundle, floor tiles 600 and 603, wallpapers 601
// and 602): the range fields, the pieces laid under the row with their cells and id labels, and a
// second press showing each piece once.
#include "screens/devtools/HousingDebugPopup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingObjectSpace.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingViewTest.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Ids = std::vector<int32_t>;

constexpr const char* kPreviewFrame = "Front/HousingDebugPopup/Frame/";

TEST(HousingDebugRange, StartAndEndFieldsAndFootprintWidths) {
  const int32_t top = std::numeric_limits<int32_t>::max();
  struct Range {
    const char* text;
    int32_t start, end;
  };
  for (const Range& r : {Range{"", 0, top}, Range{"abc", 0, top}, Range{"0", 0, top},
                         Range{"100", 100, 100}, Range{" 7 ", 7, 7}}) {
    EXPECT_EQ(HousingDebugPopup::RangeStart(r.text), r.start) << r.text;
    EXPECT_EQ(HousingDebugPopup::RangeEnd(r.text), r.end) << r.text;
  }
  struct Width {
    int32_t minX, maxX;
    float width;
  };
  for (const Width& w : {Width{0, 0, 135.75f}, Width{-1, 1, 271.5f}, Width{0, 1, 135.75f},
                         Width{2, 5, 678.75f}, Width{-3, -1, 407.25f}}) {
    EXPECT_FLOAT_EQ(HousingDebugPopup::FootprintWidth(w.minX, w.maxX), w.width)
        << w.minX << ".." << w.maxX;
  }
}

class HousingDebugPopupTest : public housingview::HousingViewTest {
 protected:
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingDebugPopup::Register();
    preview = GuiManager::Instance()->Show<HousingDebugPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(preview, nullptr);
    tick();
  }
  void Press(const std::string& start, const std::string& end) {
    preview->m_startId->set_text(start);
    preview->m_endId->set_text(end);
    ASSERT_TRUE(drv::click(std::string(kPreviewFrame) + "Show"));
    tick();
  }
  std::vector<HousingObjectBase*> Previews() const {
    std::vector<HousingObjectBase*> out;
    for (engine::SceneObject* child : preview->m_parent->children()) {
      if (!child->active_self()) continue;
      if (auto* piece = child->get_component<HousingObjectBase>()) out.push_back(piece);
    }
    return out;
  }
  Ids PreviewIds() const {
    Ids ids;
    for (HousingObjectBase* piece : Previews()) ids.push_back(piece->GetTableId());
    return ids;
  }

  HousingDebugPopup* preview = nullptr;
};

TEST_F(HousingDebugPopupTest, TheRangeShowsItsPiecesWithCellsAndIdLabels) {
  struct Case {
    const char* start;
    const char* end;
    Ids ids;
  };
  // The content fixture's pieces 100 to 400 come first in table order.
  const Ids all{100, 110, 200, 300, 400, 1001, 1002, 1003, 1004, 1005};
  const Case cases[] = {{"", "", all},
                        {"1003", "0", {1003, 1004, 1005}},
                        {"1002", "1003", {1002, 1003}},
                        {"x", "100", {100}},
                        {"2000", "", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + ".." + c.end);
    Press(c.start, c.end);
    EXPECT_EQ(PreviewIds(), c.ids);
  }

  Press("", "");
  for (HousingObjectBase* piece : Previews()) {
    SCOPED_TRACE(piece->GetTableId());
    EXPECT_EQ(piece->m_layer, DefineHousing::LAYER::CARPET);
    EXPECT_EQ(piece->transform().local_position(), (engine::Vec3{0, 0, 0}));
    // Every footprint cell is shown.
    ASSERT_NE(piece->m_space.get(), nullptr);
    int32_t minX = 0, maxX = 0;
    for (const auto& cell : piece->m_space->m_tileSpace) {
      ASSERT_NE(cell.get(), nullptr);
      EXPECT_TRUE(drv::visible(&cell->object()));
      minX = std::min(minX, cell->m_point.x);
      maxX = std::max(maxX, cell->m_point.x);
    }
    EXPECT_FLOAT_EQ(engine::ui::rect_of(piece->object()).size_delta.x,
                    135.75f * static_cast<float>(std::max(1, maxX - minX)));
    // The id under the piece.
    const auto texts = piece->object().components_in_children<engine::ui::Text>(true);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text(), std::to_string(piece->GetTableId()));
    EXPECT_TRUE(drv::visible(&texts.front()->object()));
    EXPECT_EQ(texts.front()->transform().local_position(), (engine::Vec3{0, -100, 0}));
  }
  // A second press lays each piece once: the first set went back to the pool.
  Press("", "");
  EXPECT_EQ(PreviewIds(), all);
}

}  // namespace
