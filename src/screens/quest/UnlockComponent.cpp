/*
 * Shows an element as locked or open and plays the one-time unlock animation. Each enable and each
 * unlock signal leads to LoadUnLockContent, which either applies the static look through
 * UnlockObjects or starts ShowUnlockEffect. The animation runs as a sequence: the unlock skeleton,
 * then the dissolve, then UnlockObjects for the final look. Disabling the component stops the
 * running sequences and drops the subscription.
 */
#include "screens/quest/UnlockComponent.h"

#include "battle/skills/fx/ShaderChanger.h"
#include "content/quest/QuestManager.h"
#include "content/quest/UnlockManager.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/Hooks.h"
#include "tables/registry/Content.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

void UnlockSetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.get()) o->set_active(on);
}

template <class C>
void UnlockSetActive(const engine::Ref<C>& component, bool on) {
  if (C* c = component.get()) c->object().set_active(on);
}

// An absent list is left alone, and an empty reference inside a list is skipped.
void UnlockSetListActive(const std::optional<UnlockComponent::ObjectList>& list, bool on) {
  if (!list) return;
  for (const engine::Ref<engine::SceneObject>& o : *list) UnlockSetActive(o, on);
}

// Shows the skeleton's object and plays its starting animation from the beginning.
void UnlockRestart(const engine::Ref<engine::anim::UiSkeleton>& skeleton) {
  engine::anim::UiSkeleton* s = skeleton.get();
  if (!s) return;
  s->object().set_active(true);
  s->initialize(true);
}

void UnlockFreeze(const engine::Ref<engine::anim::UiSkeleton>& skeleton, bool on) {
  if (engine::anim::UiSkeleton* s = skeleton.get()) s->freeze = on;
}

}  // namespace

UnlockComponent* UnlockComponent::AddLobbyOverlay(engine::SceneObject& element, ContentType content,
                                                  float width, float height) {
  // The element is switched off while it is built, so on_enable first runs with the content type
  // and all parts set. An element that was already inactive stays so and loads when it is first
  // enabled.
  const bool active = element.active_self();
  element.set_active(false);
  engine::SceneObject* lock = PopupTemplates::Stretched(element, "Lock");
  engine::SceneObject* chain = PopupTemplates::Child(*lock, "Chain", {0, 0}, {width, height});
  chain->add_component<engine::ui::Image>();
  auto* chainTap = chain->add_component<engine::ui::Button>();
  engine::SceneObject* icon = PopupTemplates::Child(*lock, "Icon", {0, 0}, {width / 2, height / 2});
  // The icon lies over the middle of the chain, so it must let taps through to the chain's button.
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  const auto skeleton = [&](const char* name) {
    engine::SceneObject* o = PopupTemplates::Child(*lock, name, {0, 0}, {width, height});
    auto* s = o->add_component<engine::anim::UiSkeleton>();
    s->raycast_target = false;
    return s;
  };
  auto* overlay = element.add_component<UnlockComponent>();
  overlay->m_eContentUnlockType = content;
  // Only the chain belongs to this list; the icon is switched separately through SetLockIcon.
  overlay->m_UnlockObject = ObjectList{chain};
  overlay->m_lockIconObject = icon;
  overlay->m_isShowRecentlyUnlockEffect = true;
  overlay->m_unlockSkel = skeleton("Unlock");
  engine::anim::UiSkeleton* lockSkel = skeleton("LockSkel");
  lockSkel->object().set_active(false);
  overlay->m_lockSkel = lockSkel;
  // The changer sits on the animated lock's own object, the same graphic that DissolvedGraphic
  // returns for the dissolve.
  overlay->m_shaderChanger = lockSkel->object().add_component<ShaderChanger_Dissolve>();
  overlay->m_openSkel = skeleton("Open");
  overlay->m_openSkel->object().set_active(false);
  chainTap->on_click.add(overlay, &UnlockComponent::OnClick_UnLockContent);
  element.set_active(active);
  return overlay;
}

void UnlockComponent::on_enable() {
  // Removed before it is added, so repeated enables never leave the handler registered twice.
  UnlockManager::OnChangeUnLockContent.remove(this, &UnlockComponent::HandlerUnLockContent);
  UnlockManager::OnChangeUnLockContent.add<&UnlockComponent::HandlerUnLockContent>(this);
  // A found row is kept for later enables, while a missing one is looked up again each time. Only
  // the first quest of the row's group is kept, for the title in the locked-content box.
  if (!HasContentRow()) {
    if (const TableData::TableData_Contentunlock* row =
            TableManager::ContentUnlock::Find(m_eContentUnlockType)) {
      m_tContentunlock = *row;
      const auto& packages = QuestManager::Instance()->FindCacheQuestGroupID(row->QuestGroupId);
      if (!packages.empty()) m_tQuestPackage = packages.front();
    }
  }
  // Read again on every enable, because unlock signals raised while the component was disabled did
  // not reach it.
  LoadUnLockContent();
}

void UnlockComponent::on_disable() {
  UnlockManager::OnChangeUnLockContent.remove(this, &UnlockComponent::HandlerUnLockContent);
  // The icon comes back whatever the state is; the load on the next enable sets it properly.
  SetLockIcon(true);
  // The timer is stopped before the freeze is cleared, otherwise it could freeze the opening
  // animation again.
  m_openFreeze.stop();
  UnlockFreeze(m_openSkel, false);
  m_unlockSequence.stop();
}

engine::ui::Graphic* UnlockComponent::DissolvedGraphic() const {
  if (engine::anim::UiSkeleton* lock = m_lockSkel.get()) return lock;
  return m_lockImage.get();
}

bool UnlockComponent::IsRecentlyUnlock() const {
  return UnlockManager::Instance()->IsRecentlyUnlock(m_eContentUnlockType);
}

void UnlockComponent::LoadUnLockContent() {
  // Without a row the state is unknown; the element is shown open rather than shut for good.
  isUnLock =
      !HasContentRow() || Hooks::Value(RedDotSources::IsUnlockContent, false, m_eContentUnlockType);
  // Returns without calling UnlockObjects, which would hide the unlock skeleton that
  // ShowUnlockEffect has just started.
  if (m_isShowRecentlyUnlockEffect && isUnLock && HasContentRow() && IsRecentlyUnlock()) {
    m_startUnlockEvent.raise();
    ShowUnlockEffect();
    return;
  }
  UnlockObjects();
}

void UnlockComponent::UnlockObjects() {
  if (!m_UnlockObject) {
    SetLockIcon(false);
  } else {
    // Both conditions count: a locked content whose row has ViewType off shows neither chain nor
    // icon. The m_UnlockViewObject parts below follow the unlock state alone.
    const bool shown = m_tContentunlock.ViewType && !isUnLock;
    UnlockSetListActive(m_UnlockObject, shown);
    SetLockIcon(shown);
  }
  UnlockSetListActive(m_UnlockViewObject, isUnLock);
  UnlockSetActive(m_unlockSkel, false);
}

void UnlockComponent::ShowUnlockEffect() {
  // Without the skeleton the method leaves before the recent mark is removed, so the mark stays
  // set.
  if (!m_unlockSkel.present() || !IsRecentlyUnlock()) return;
  UnlockSetListActive(m_UnlockViewObject, true);
  // Removed before the animation plays, so a reload during or after it takes the static path and
  // does not start it again.
  UnlockManager::Instance()->RemoveRecentlyUnlock(m_eContentUnlockType);
  SetLockIcon(false);
  UnlockSetActive(m_openSkel, false);
  UnlockRestart(m_unlockSkel);
  // The sequence is started only on an object active in the hierarchy; by this point the recent
  // mark is already used up.
  if (!object().active_in_hierarchy()) return;
  m_unlockSequence.start(*this, CoUnlockEffect(), "CoUnlockEffect");
}

engine::Sequence UnlockComponent::CoUnlockEffect() {
  co_await engine::seconds(kUnlockAnimationTime);
  UnlockSetActive(m_unlockSkel, false);
  co_await ShaderEffect();
}

engine::Sequence UnlockComponent::ShaderEffect() {
  ShaderChanger* changer = m_shaderChanger.get();
  if (!changer) co_return;
  if (m_openSkel.present()) {
    UnlockRestart(m_openSkel);
    // Runs in its own slot, so the opening animation freezes after 0.1 seconds while the dissolve
    // below carries on.
    m_openFreeze.start(*this, FreezeOpening(), "FreezeOpening");
  }
  engine::ui::Graphic* dissolved = DissolvedGraphic();
  // Kept so that the graphic gets its own material back once the shader effect has ended.
  const engine::MaterialPtr remembered = dissolved ? dissolved->material : nullptr;
  if (dissolved) dissolved->object().set_active(true);
  changer->Initialize();
  changer->SetShader();
  changer->SetFloatProperty(1.0f);
  // With frames of 0.25 seconds the property takes 1, 0.75, 0.5 and 0.25. The next step reaches 0
  // and leaves the loop, and the graphic is hidden right after.
  for (float t = 1.0f;;) {
    changer->SetFloatProperty(t);
    engine::World* world = engine::World::current();
    t -= (world ? world->time().delta() : 0.0f) * kDissolveSpeed;
    if (t <= 0.0f) break;
    co_await engine::next_frame();
  }
  // The references are read again, because the objects may have gone while the loop waited for
  // frames.
  if (ShaderChanger* still = m_shaderChanger.get()) still->ExitShader();
  if (engine::ui::Graphic* back = DissolvedGraphic()) {
    back->material = remembered;
    back->object().set_active(false);
  }
  // Lets the opening animation play on from the pose it was held on during the dissolve.
  UnlockFreeze(m_openSkel, false);
  UnlockObjects();
  m_unlockSequence = {};
}

engine::Sequence UnlockComponent::FreezeOpening() {
  co_await engine::seconds(kOpenFreezeTime);
  UnlockFreeze(m_openSkel, true);
}

void UnlockComponent::SetLockIcon(bool _enable) { UnlockSetActive(m_lockIconObject, _enable); }

void UnlockComponent::OnClick_UnLockContent() {
  // The title passed below is empty when the row's quest group had no quest.
  if (!HasContentRow()) return;  // nothing to explain: such an element is shown open
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front, nullptr, false, true,
      LobbySources::LockedContentTexts(m_tContentunlock,
                                       m_tQuestPackage ? m_tQuestPackage->GetTitle() : ""));
}
