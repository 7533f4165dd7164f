// The kill cut-in's default services: the controller's own cut-in, stepped until it removes itself,
// spawned by the controller and given back to the world-UI pool.

#include "battle/InGameServices.h"

#include "battle/BattleConstants.h"
#include "battle/CutIns.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "engine/core/scene_object.h"

namespace {

KillCutsceneBase* ShownKillCutscene() {
  InGameController* controller = InGameController::Instance();
  return controller != nullptr ? controller->m_KillCutscene.get() : nullptr;
}

}  // namespace

bool InGameServices::HasKillCutscene() { return ShownKillCutscene() != nullptr; }

void InGameServices::UpdateKillCutscene() {
  if (KillCutsceneBase* cut = ShownKillCutscene()) cut->UpdateCutscene();
}

void InGameServices::SpawnKillCutscene(int32_t killSkinID, int32_t deathSkinID, bool ally,
                                       int32_t killCount) {
  if (InGameController* controller = InGameController::Instance())
    controller->SpawnKillCutscene({killSkinID, deathSkinID, ally, killCount});
}

void InGameServices::ReturnKillCutscene() {
  KillCutsceneBase* cut = ShownKillCutscene();
  if (InGamePools* pools = InGamePools::Installed; cut != nullptr && pools != nullptr)
    pools->ReturnItem(&cut->object(), Battle::Constants::WORLD_UI_POOL_NAME, false);
}
