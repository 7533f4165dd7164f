#pragma once
// A logged-in lobby against the loopback game server with the house popup's templates and the
// housing interface's pool (its pieces and bubbles from the sample's housing bundle): the housing
// tables of the content tests plus a chair (1001, 2x2), a stool (1002, 1x1), a carpet (1003,
// 2x2), a wall shelf that stands on the wall ground (1004, 1x2) and a wall frame (1005, 1x1); the
// base floor pattern "P1" of the floor tile 600 (a checkerboard of "TileA" and "TileB", the
// staircase "Stair1"); the housing unlocked; hero 7's lines, all "hero7_line". Open() gives the
// first data's pieces (Pieces()), presses the lobby's house button and waits out the entry and the
// wipe. Heroes 7 to 10 walk in the figure kWalkerSkeleton (idle_unarmed, run_unarmed).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../lobby/LobbyServerWorld.h"
#include "content/housing/HousingManager.h"
#include "engine/anim/skeleton_data.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingPopup.h"
#include "support/TempPaths.h"
#include "tables/TableGroup.h"

namespace housingview {

// The housing opens once stage 5 of the normal campaign is cleared: stages 1-1 to 1-8 and the
// housing's unlock step.
void AddHousingUnlockRows(TableData::TableGroup& g);

// The sample's housing bundle folder and the names of its templates, in order.
inline const std::string kSampleBundle = std::string(ZK_SAMPLE_DIR) + "/Bundles/prefabs/ui/housing";
std::vector<std::string> SampleBundleNames();

// The hooks the housing screens' installation sets, taken back.
void TakeBackHousingHooks();

inline constexpr const char* kWalkerSkeleton = "housing_walker";

inline constexpr const char* kHouse =
    "Front/MainUserWindow/MainButtonWindow/Bottom/Main/Side/House";

class HousingViewTest : public uitest::LobbyServerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Further rows of a test's own, added after the view's.
  virtual void AddRows(TableData::TableGroup&) const {}
  // The first data's "housingobjs" and "housingwastes" members (JSON without the braces around).
  virtual std::string Pieces() const { return R"("housingobjs":[],"housingwastes":[])"; }

  static HousingManager& Housing() { return *HousingManager::Instance(); }
  static bool Shown() { return GuiManager::Instance()->IsShowExistGUI<HousingPopup>(); }
  void Wipe() { world().run_seconds(0.7); }
  // Game time at 60 frames a second (the network's millisecond frames would take long).
  void RunSeconds(double seconds) {
    time_->set_step(1.0 / 60.0);
    world().run_seconds(seconds, static_cast<int>(seconds * 60.0) + 10);
    time_->set_step(0.001);
  }
  // The lobby's house button, the entry's reply and the wipe: the popup, or none.
  HousingPopup* Open();
  // The shown pieces under a layer parent of the popup's field, in sibling order.
  std::vector<HousingObjectBase*> PiecesUnder(engine::SceneObject* layer) const;
  // The shown piece of that housing object id; none when it is not shown.
  HousingObjectBase* PieceOf(int32_t housingObjId) const;
  // The grid space of a layer at a point; none outside the grid.
  static engine::SceneObject* SpaceAt(DefineHousing::LAYER layer, DefineHousing::Point point);
  // The bubbles of type T on the manager's list.
  template <class T>
  static int CountNotify() {
    int n = 0;
    for (const auto& ref : Housing().GetNotifyList())
      n += ref && ref->get_component<T>() != nullptr;
    return n;
  }
  // The values of one field of the requests sent to a path, oldest first.
  std::vector<std::string> SentValues(const std::string& path, const std::string& key) const;

  HousingPopup* popup = nullptr;
  MainUserWindow* lobby = nullptr;
  std::optional<testsupport::TempPaths> temp_;
  std::unique_ptr<engine::anim::SkeletonDataAsset> walkerSkeleton_;
};

}  // namespace housingview
