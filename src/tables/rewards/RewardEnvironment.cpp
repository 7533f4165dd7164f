/*
 * Holds the installed popups for the reward helpers; Ui lends a raw pointer that does not keep
 * them alive.
 */
#include "tables/rewards/RewardEnvironment.h"

#include <utility>

#include "engine/core/hook.h"

namespace RewardEnvironment {

namespace {
engine::HookSlot<RewardUi> g_InstalledUi{"RewardEnvironment::Ui"};
engine::HookSlot<RewardUi>& InstalledUi() { return g_InstalledUi; }
}  // namespace

void SetUi(std::shared_ptr<RewardUi> ui) { InstalledUi() = std::move(ui); }
RewardUi* Ui() { return InstalledUi().get(); }

}  // namespace RewardEnvironment
