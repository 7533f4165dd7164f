/*
 * Puts the kill and support cut-ins on screen: each spawn takes a pooled object by name, remembers
 * it in a controller member, initialises it, hangs it under or beside the guild-war HUD and then
 * places it. Placement comes last because its values are relative to the parent chosen just
 * before. A null return means the pool gave no usable object; the member then keeps its earlier
 * value.
 */
#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/CutIns.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace Constants = Battle::Constants;

namespace {

template <class T>
T* TakeCutIn(std::string_view name) {
  InGamePools* pools = InGamePools::Installed;
  engine::SceneObject* obj =
      pools != nullptr ? pools->GetItem(name, Constants::WORLD_UI_POOL_NAME) : nullptr;
  return obj != nullptr ? obj->get_component<T>() : nullptr;
}

void Anchor(engine::SceneObject& object, engine::ui::Vec2 at) {
  if (auto* rect = object.get_component<engine::ui::RectTransform>()) rect->anchored_position = at;
}

}  // namespace

KillCutsceneBase* InGameController::SpawnKillCutscene(const KillCutsceneInfo& info) {
  static const Battle::BattleNameGroup defaults{};
  const std::string& name = (Constants::Names ? *Constants::Names : defaults).KILL_CUTSCENE;
  auto* cut = TakeCutIn<KillCutsceneBase>(name);
  if (cut == nullptr) return nullptr;
  m_KillCutscene = cut;
  cut->Init(info);
  // The kill cut-in becomes a sibling of the HUD, while the support cut-in becomes its child.
  if (m_GuildWarHudTrans != nullptr)
    cut->object().set_parent(m_GuildWarHudTrans->object().parent(), true);
  engine::Vec3 local = cut->transform().local_position();
  // Only the depth is cleared; x and y stay for an object without a RectTransform, which Anchor
  // leaves alone.
  local.z = 0.0f;
  cut->transform().set_local_position(local);
  Anchor(cut->object(), {0.0f, cut->anchorY});
  return cut;
}

SupportCutSceneBase* InGameController::SpawnSupportCutScene(int32_t _nSkinID, bool _bAlly) {
  auto* cut = TakeCutIn<SupportCutSceneBase>(_bAlly ? Constants::SUPPORT_CUTSCENE_ALLY_NAME
                                                    : Constants::SUPPORT_CUTSCENE_ENEMY_NAME);
  if (cut == nullptr) return nullptr;
  m_SupportCutScene = cut;
  cut->Init(_nSkinID);
  if (m_GuildWarHudTrans != nullptr) cut->object().set_parent(&m_GuildWarHudTrans->object(), true);
  cut->transform().set_local_position({0.0f, 0.0f, 0.0f});
  cut->transform().set_local_scale({1.0f, 1.0f, 1.0f});
  Anchor(cut->object(), cut->AnchorPosition);
  return cut;
}
