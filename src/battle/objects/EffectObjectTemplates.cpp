/*
 * Registers a builder per effect-object name, each adding one base component to the object's root,
 * and supplies the box position that its header only declares.
 */
#include "battle/objects/EffectObjectTemplates.h"

#include "battle/BattleConstants.h"
#include "battle/objects/BossDropItem.h"
#include "battle/objects/BuffIcon.h"
#include "battle/objects/DamageMarkerBase.h"
#include "battle/objects/DropCoin.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

engine::ui::Vec2 BossDropItemBase::GetPosition() const {
  const engine::Vec3 p = transform().position();
  return {p.x, p.y};
}

namespace Battle {

namespace {

template <class T>
void Register(std::string_view name) {
  // The lambda captures nothing and runs when a template is built, so registering creates no
  // component yet. T needs no constructor arguments.
  engine::TemplateRegistry::add(std::string(name),
                                [](engine::SceneObject& root) { root.add_component<T>(); });
}

}  // namespace

void RegisterEffectObjectTemplates() {
  Register<DamageMarkerBase>(Constants::DAMAGE_MARKER_NAME);
  Register<BuffIconBase>(Constants::BUFF_ICON_NAME);
  Register<DropCoinBase>(Constants::DROP_COIN_NAME);
  Register<BossDropItemBase>(Constants::BOSS_DROP_ITEM_NAME);
}

}  // namespace Battle
