/*
 * Runs the small objects of the battle world: buff icons, dropped coins and the boss's reward
 * boxes, and registers their templates together with the damage marker's. Coins and boxes are
 * state machines stepped by on_update. A coin slides, rests and flies to its destination, with
 * animation callbacks switching the states; a box travels to a random spot, waits, and rises and
 * fades once its state is set to GET. Both finish by handing themselves to InGameController for
 * removal. Their Init resets the state, so it has to run before each use.
 */
#include "screens/battle/world/BattleWorldObjects.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleSystemInit.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/battle/world/DamageMarker.h"
#include "ui/widgets/AtlasType.h"

namespace {

// Depth is left out, so a difference in z alone never keeps an object from arriving.
float PlanarDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The first component of that type on the object or under it, inactive ones included.
template <class T>
T* FirstInChildren(const engine::SceneObject& root) {
  const std::vector<T*> found = root.components_in_children<T>(true);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

// ---- Buff icon
// -----------------------------------------------------------------------------------

void BuffIcon::Init(std::string iconName, int32_t buffID) {
  // The base gets the name first, because the move below may leave iconName empty.
  BuffIconBase::Init(iconName, buffID);
  if (AtlasImage* atlas = m_Atlas.get()) {
    atlas->SetAtlas(AtlasType::UIBATTLE, std::move(iconName));
    atlas->SetNativeSize();
  }
  // A fresh icon counts as one stack, which also clears a number left in the label.
  SetCount(1);
}

void BuffIcon::SetCount(int32_t count) {
  BuffIconBase::SetCount(count);
  m_nBuffCount = count;
  if (engine::ui::Text* label = m_CountText.get())
    label->set_text(count >= 2 ? std::to_string(count) : std::string());
}

// ---- Drop coin
// -----------------------------------------------------------------------------------

void DropCoin::Init() {
  DropCoinBase::Init();
  if (m_Anim.get() == nullptr) m_Anim = FirstInChildren<engine::anim::SkeletonView>(object());
  // The destination is worked out once per coin and kept through later Init calls. Without a
  // controller or battle setup the spawn point counts as the origin.
  if (!m_bSetCoinDest) {
    m_bSetCoinDest = true;
    const InGameController* controller = InGameController::Instance();
    const BattleSystemInit* init =
        controller != nullptr ? controller->CurrentBattleSystemInit.get() : nullptr;
    const engine::Vec3 spawn = init != nullptr ? init->GetIdleAllySpawnPOS() : engine::Vec3{};
    m_vCoinDest = {spawn.x, spawn.y};
  }
  transform().set_local_scale({COIN_SCALE_DEFAULT, COIN_SCALE_DEFAULT, COIN_SCALE_DEFAULT});
  m_CoinState = CoinState::FALLEN;
  engine::Random& random = object().world().random();
  // A draw of 0 sends the coin right, any other left. Both directions have y 0, so the slide is
  // purely sideways.
  m_Dir = random.range(0, 3) == 0 ? engine::ui::Vec2{1.0f, 0.0f} : engine::ui::Vec2{-1.0f, 0.0f};
  m_fFallenSpeed = random.range(COIN_FALLEN_SPEED_MIN, COIN_FALLEN_SPEED_MAX);
  m_fTotalTime = 0.0f;
  m_bLive = true;
  if (engine::anim::SkeletonView* anim = m_Anim.get()) {
    // Handlers left from an earlier run are taken off first; otherwise a coin initialised again in
    // mid-run could react twice. The flags tell whether a stored connection is still attached.
    if (m_bCompleteAttached) anim->on_complete.remove(m_CompleteConnection);
    m_bCompleteAttached = false;
    anim->set_animation("idle", false);
    // "in" has to be the clip set last, because OnAnimEvent ignores events that arrive while
    // another clip is current.
    anim->set_animation("in", false);
    if (m_bEventAttached) anim->on_event.remove(m_EventConnection);
    m_EventConnection =
        anim->on_event.add_for(this, [this](const engine::anim::EventData&) { OnAnimEvent(); });
    m_bEventAttached = true;
  }
}

void DropCoin::OnAnimEvent() {
  engine::anim::SkeletonView* anim = m_Anim.get();
  const engine::anim::AnimationData* clip = anim != nullptr ? anim->current() : nullptr;
  if (clip == nullptr || clip->name != "in") return;
  // on_update moves nothing in IDLE, so this event ends the sideways slide.
  m_CoinState = CoinState::IDLE;
  anim->set_animation("idle", true);
  anim->on_event.remove(m_EventConnection);
  m_bEventAttached = false;
  // Completion is listened for only from here on, so the end of "in" cannot start the flight.
  if (!m_bCompleteAttached) {
    m_CompleteConnection = anim->on_complete.add_for(this, [this] { OnAnimComplete(); });
    m_bCompleteAttached = true;
  }
}

// The first completion of "idle" starts the flight. The handler then detaches itself, so further
// loops of the clip have no effect.
void DropCoin::OnAnimComplete() {
  engine::anim::SkeletonView* anim = m_Anim.get();
  const engine::anim::AnimationData* clip = anim != nullptr ? anim->current() : nullptr;
  if (clip == nullptr || clip->name != "idle") return;
  m_CoinState = CoinState::FLYING;
  anim->on_complete.remove(m_CompleteConnection);
  m_bCompleteAttached = false;
}

void DropCoin::on_update() {
  if (!m_bLive) return;
  const float dt = object().world().time().delta();
  m_fTotalTime += dt;
  // The time limit holds in every state, so a coin whose animation events never come is still
  // removed.
  if (m_fTotalTime > COIN_LIFE_TIME) return Remove();
  engine::Vec3 p = transform().position();
  if (m_CoinState == CoinState::FALLEN) {
    p.x += m_Dir.x * dt * m_fFallenSpeed;
    p.y += m_Dir.y * dt * m_fFallenSpeed;
    transform().set_position(p);
  } else if (m_CoinState == CoinState::FLYING) {
    const engine::Vec3 target{m_vCoinDest.x + COIN_DESTINATION.x,
                              m_vCoinDest.y + COIN_DESTINATION.y, 0.0f};
    // The easing below covers only a share of the remaining way each frame and would not land
    // exactly on the target, hence the 0.1 threshold. With 5 units to go and dt 0.02, the step is
    // 5 x 0.02 x 2 = 0.2.
    if (PlanarDistance(p, target) < 0.1f) return Remove();
    p.x += (target.x - p.x) * dt * 2.0f;
    p.y += (target.y - p.y) * dt * 2.0f;
    p.z += (0.0f - p.z) * dt * 2.0f;
    transform().set_position(p);
  }
}

void DropCoin::Remove() {
  // Clearing the flag first stops on_update from moving or removing the coin again, even when
  // there is no controller to take it.
  m_bLive = false;
  if (InGameController* controller = InGameController::Instance()) controller->RemoveDropCoin(this);
}

// ---- Boss drop item
// ------------------------------------------------------------------------------

const std::string& BossDropItem::RewardBoxSpriteName(int32_t rewardStep) {
  const DefineSpriteAtlas::Names& names = DefineSpriteAtlas::GUILD_BOSS_REWARD_BOX;
  if (rewardStep >= 0 && rewardStep <= 2) return names[0];
  if (rewardStep >= 3 && rewardStep <= 5) return names[1];
  if (rewardStep >= 6 && rewardStep <= 10) return names[2];
  // Everything outside 0 to 10 ends here, negative steps included. So 5 gives names[1], 10 gives
  // names[2], and 11 or -1 gives names[3].
  return names[3];
}

void BossDropItem::Init(int32_t rewardStep) {
  BossDropItemBase::Init(rewardStep);
  m_nRewardStep = rewardStep;
  // The template already sets this reference; the search serves an object built without it.
  if (m_RewardBoxSprite.get() == nullptr)
    m_RewardBoxSprite = FirstInChildren<AtlasSprite>(object());
  const InGameController* controller = InGameController::Instance();
  const engine::ui::Vec2 boss =
      controller != nullptr ? controller->GetBossPosition() : engine::ui::Vec2{};
  engine::Random& random = object().world().random();
  const float x = random.range(0.0f, Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE);
  // The box lands somewhere between the lower edge of the battle area and the boss's height.
  // Without a controller the boss position counts as 0, 0.
  const float y = random.range(Battle::Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE, boss.y);
  m_vTargetPosition = {x, y, 0.0f};
  if (AtlasSprite* sprite = m_RewardBoxSprite.get()) {
    sprite->SetAtlas(AtlasType::UIICON, RewardBoxSpriteName(rewardStep));
    // The pick-up fade ends at alpha 0, so a box used again has to be made opaque.
    sprite->SetOpecity(1.0f);
  }
  CurrentItemState = ItemState::DROP;
}

void BossDropItem::on_update() {
  if (CurrentItemState == ItemState::DROP) {
    const engine::Vec3 p = transform().position();
    // Arrival is tested before the division by length below, so with an ARRIVE_DISTANCE above 0
    // the length cannot be 0 there.
    if (PlanarDistance(p, m_vTargetPosition) < ARRIVE_DISTANCE) {
      CurrentItemState = ItemState::WAIT;
      return;
    }
    const engine::Vec3 d = m_vTargetPosition - p;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The step is the share of the remaining way, which keeps the speed constant: a travel of 0.1
    // with 2 units left gives 0.05, and d * 0.05 is again 0.1 long.
    const float step = BOSS_ITEM_SPEED * object().world().time().delta() / length;
    transform().set_position(p + d * step);
  } else if (CurrentItemState == ItemState::GET) {
    // Leaving GET at once makes the tweens start a single time instead of anew each frame.
    CurrentItemState = ItemState::NONE;
    StopSequence();
    const float startY = transform().local_position().y;
    engine::Transform* t = &transform();
    m_Seq = engine::tween::to([t] { return t->local_position().y; },
                              [t](float y) {
                                // The local position is read again on each step and only y is
                                // replaced, so the tween does not overwrite x or z.
                                engine::Vec3 local = t->local_position();
                                local.y = y;
                                t->set_local_position(local);
                              },
                              startY + GET_RISE, GET_DURATION)
                .target(this)
                .on_complete([this] { Delete(); });
    // The fade is optional and lasts as long as the rise. Removal hangs on the rise alone, so a
    // box without a renderer is still deleted.
    if (AtlasSprite* sprite = m_RewardBoxSprite.get()) {
      engine::ui::SpriteRenderer* renderer = sprite->Parent();
      if (renderer != nullptr) {
        m_SeqFade =
            engine::tween::to([renderer] { return renderer->color.a; },
                              [renderer](float a) { renderer->color.a = a; }, 0.0f, GET_DURATION)
                .target(this);
      }
    }
  }
}

void BossDropItem::StopSequence() {
  m_Seq.kill();
  m_SeqFade.kill();
}

void BossDropItem::Delete() {
  CurrentItemState = ItemState::NONE;
  if (InGameController* controller = InGameController::Instance())
    controller->RemoveBossDropItem(this);
}

// ---- Templates
// -----------------------------------------------------------------------------------

namespace BattleWorldObjects {

namespace {

engine::SceneObject* Child(engine::SceneObject& parent, const char* name) {
  return engine::World::current()->create_object(name, &parent);
}

}  // namespace

// The builders store the child components in the fields that Init and SetCount use, which spares
// the objects a search through their children. The names come from Battle::Constants and are
// turned into std::string for the registry.
void Register() {
  namespace C = Battle::Constants;
  engine::TemplateRegistry::add(std::string(C::DAMAGE_MARKER_NAME), [](engine::SceneObject& root) {
    auto* marker = root.add_component<DamageMarker>();
    marker->m_Text = Child(root, "Text")->add_component<engine::ui::Text>();
    marker->m_Text->set_font_size(DamageMarker::TEMPLATE_FONT_SIZE);
  });
  engine::TemplateRegistry::add(std::string(C::BUFF_ICON_NAME), [](engine::SceneObject& root) {
    auto* icon = root.add_component<BuffIcon>();
    engine::SceneObject* image = Child(root, "Icon");
    // The image and the AtlasImage sit on the same child, apart from the count text, which has its
    // own object.
    image->add_component<engine::ui::Image>();
    icon->m_Atlas = image->add_component<AtlasImage>();
    icon->m_CountText = Child(root, "Count")->add_component<engine::ui::Text>();
  });
  engine::TemplateRegistry::add(std::string(C::DROP_COIN_NAME), [](engine::SceneObject& root) {
    auto* coin = root.add_component<DropCoin>();
    engine::SceneObject* anim = Child(root, "Coin");
    auto* view = anim->add_component<engine::anim::SkeletonView>();
    view->starting_animation = "idle";
    coin->m_Anim = view;
  });
  engine::TemplateRegistry::add(std::string(C::BOSS_DROP_ITEM_NAME), [](engine::SceneObject& root) {
    auto* item = root.add_component<BossDropItem>();
    engine::SceneObject* box = Child(root, "RewardBox");
    box->add_component<engine::ui::SpriteRenderer>();
    item->m_RewardBoxSprite = box->add_component<AtlasSprite>();
  });
}

}  // namespace BattleWorldObjects
