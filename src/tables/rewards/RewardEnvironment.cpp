#include "tables/rewards/RewardEnvironment.h"

#include <utility>

namespace RewardEnvironment {

namespace {
std::shared_ptr<RewardUi>& InstalledUi() {
  static std::shared_ptr<RewardUi> ui;
  return ui;
}
}  // namespace

void SetUi(std::shared_ptr<RewardUi> ui) { InstalledUi() = std::move(ui); }
RewardUi* Ui() { return InstalledUi().get(); }

}  // namespace RewardEnvironment
