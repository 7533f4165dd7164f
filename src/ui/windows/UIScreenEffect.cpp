/*
 * Plays full-screen effects from templates and tells the caller when an effect raises an event or
 * completes. InitInstance fills a dictionary from effect type to template name by building a list
 * object, reading its effects and destroying it. Play looks the type up, instantiates the template
 * under the topmost canvas, counts it and starts its PlayEffect. The effect's skeleton then drives
 * HandleEvent and HandleComplete, and the latter raises the static OnEndEffect signal that lowers
 * the manager's count. Templates must therefore be registered before the list is read.
 */
#include "ui/windows/UIScreenEffect.h"

#include "core/ResourceManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

using DefineUIScreenEffect::CALLBACK_TYPE;
using DefineUIScreenEffect::UISCREEN_EFFECT_TYPE;

// ---- UIScreenEffectSkeleton ----

void UIScreenEffectSkeleton::PlayEffect(float timeScale, std::function<void()> callBack,
                                        CALLBACK_TYPE callBackType) {
  // The conditional yields a copy of the name, so the overload can move it back into the same
  // starting_animation field.
  engine::anim::UiSkeleton* g = m_graphic.get();
  PlayEffect(g ? g->starting_animation : std::string(), timeScale, std::move(callBack),
             callBackType);
}

void UIScreenEffectSkeleton::PlayEffect(std::string animName, float timeScale,
                                        std::function<void()> callBack,
                                        CALLBACK_TYPE callBackType) {
  // HandleComplete deactivates an effect that isn't destroyed on completion, so a replay has to
  // activate it again.
  object().set_active(true);
  engine::anim::UiSkeleton* g = m_graphic.get();
  if (g) {
    g->starting_animation = std::move(animName);
    g->starting_loop = false;
    g->time_scale = timeScale;
    g->initialize(true);
    // Removing before adding leaves one subscription per handler however often the effect is
    // replayed, so one event makes one callback.
    g->on_event.remove(this, &UIScreenEffectSkeleton::HandleEvent);
    g->on_event.add(this, &UIScreenEffectSkeleton::HandleEvent);
    g->on_complete.remove(this, &UIScreenEffectSkeleton::HandleComplete);
    g->on_complete.add(this, &UIScreenEffectSkeleton::HandleComplete);
  }
  // Each callback type has its own slot: a new callback replaces only the one of its type. NULL_
  // has no slot to store into, so the callback is dropped and the slots keep what they held.
  if (callBackType != CALLBACK_TYPE::NULL_) {
    m_callBacks[static_cast<size_t>(callBackType)] = std::move(callBack);
  }
}

// The event's data is ignored, so whichever event the animation raises runs the EVENT callback,
// once per event.
void UIScreenEffectSkeleton::HandleEvent(const engine::anim::EventData&) {
  if (auto& cb = m_callBacks[static_cast<size_t>(CALLBACK_TYPE::EVENT)]) cb();
}

void UIScreenEffectSkeleton::HandleComplete() {
  // The callback or an OnEndEffect listener may destroy this object. The callback is therefore
  // copied out of its slot before it runs, and self is tested before members are touched again.
  // The signal is static and is raised even if the object is gone, which keeps the manager's count
  // right.
  engine::Ref<UIScreenEffectSkeleton> self(this);
  if (auto cb = m_callBacks[static_cast<size_t>(CALLBACK_TYPE::COMPLETE_EVENT)]) cb();
  UIScreenEffectManager::OnEndEffect.raise();
  if (!self) return;
  if (m_destroyOnComplete) {
    engine::destroy(&object());
  } else {
    object().set_active(false);
  }
}

// ---- UIScreenEffectManager ----

bool UIScreenEffectManager::InitInstance() {
  // Must come before the lookup below, which finds the built-in list only once it is registered.
  UIScreenEffectTemplates::Register();
  // The list comes from the common UI bundle when it holds one, else built in.
  std::string builder = "UIScreenEffectList";
  engine::Ref<engine::TemplateAsset> entry =
      ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(
          AssetBundleType::Prefab_UI_Common, "UIScreenEffectList", {"template"});
  if (entry) builder = entry->builder();
  // If the name isn't registered, the dictionary stays empty and each Play just calls back at
  // once.
  if (const engine::TemplateBuilder* b = engine::TemplateRegistry::find(builder)) {
    engine::SceneObject* list = engine::instantiate(*b, "UIScreenEffectList", &object());
    if (list) {
      // The list is only read, never played, so it is hidden first; the true passed below asks for
      // inactive children as well.
      list->set_active(false);
      for (UIScreenEffectBase* e : list->components_in_children<UIScreenEffectBase>(true)) {
        m_cashingEffectDictionary.emplace(e->m_uiScreenEffectType,
                                          e->m_templateName);  // first wins
      }
      engine::destroy_immediate(list);
    }
  }
  // Keeps a single subscription even if initialization runs again; a second one would take two off
  // the count for each ended effect.
  OnEndEffect.remove(this, &UIScreenEffectManager::HandleEndEffect);
  OnEndEffect.add(this, &UIScreenEffectManager::HandleEndEffect);
  return true;
}

void UIScreenEffectManager::ReleaseInstance() {
  OnEndEffect.remove(this, &UIScreenEffectManager::HandleEndEffect);
  m_cashingEffectDictionary.clear();
  m_playingCount = 0;
}

void UIScreenEffectManager::HandleEndEffect() {
  // An effect whose PlayEffect is called directly also raises the signal without having been
  // counted, so the count stops at zero.
  if (m_playingCount > 0) --m_playingCount;
}

void UIScreenEffectManager::PlayScreenEffect(UISCREEN_EFFECT_TYPE uiScreenEffectType,
                                             std::string animName, std::function<void()> callBack,
                                             CALLBACK_TYPE callBackType) {
  // The pointer to the local name is good for the whole call, since Play copies the string before
  // returning.
  Play(uiScreenEffectType, &animName, std::move(callBack), callBackType);
}

void UIScreenEffectManager::PlayScreenEffect(UISCREEN_EFFECT_TYPE uiScreenEffectType,
                                             std::function<void()> callBack,
                                             CALLBACK_TYPE callBackType) {
  Play(uiScreenEffectType, nullptr, std::move(callBack), callBackType);
}

// A null animName means the template's own starting animation.
void UIScreenEffectManager::Play(UISCREEN_EFFECT_TYPE type, const std::string* animName,
                                 std::function<void()> callBack, CALLBACK_TYPE callBackType) {
  auto it = m_cashingEffectDictionary.find(type);
  const engine::TemplateBuilder* b =
      it == m_cashingEffectDictionary.end() ? nullptr : engine::TemplateRegistry::find(it->second);
  if (!b) {
    // Without a wipe the caller's switch must still happen: call back at once.
    if (callBack && callBackType != CALLBACK_TYPE::NULL_) callBack();
    return;
  }
  engine::ui::Canvas* top =
      GuiManager::IsQuitting() ? nullptr : GuiManager::Instance()->TopMostCanvas();
  engine::SceneObject* copy = engine::instantiate(*b, it->second, top ? &top->object() : nullptr);
  if (!copy) return;
  // The template's scale is saved before the local transform is reset and put back after it, so
  // the effect keeps its authored size.
  engine::Vec3 scale = copy->transform().local_scale();
  copy->set_active(true);
  Utils::ResetLocalTransform(copy->transform());
  copy->transform().set_local_scale(scale);
  auto* effect = copy->get_component<UIScreenEffectBase>();
  // A template without an effect component can't report its end, so the copy is removed and the
  // callback runs now, whichever type was asked for.
  if (!effect) {
    engine::destroy(copy);
    if (callBack && callBackType != CALLBACK_TYPE::NULL_) callBack();
    return;
  }
  // Counted before the start: if the end came during PlayEffect with the count still 0,
  // HandleEndEffect would skip it and the count would then stick at 1.
  ++m_playingCount;
  if (animName) {
    effect->PlayEffect(*animName, 1.0f, std::move(callBack), callBackType);
  } else {
    effect->PlayEffect(1.0f, std::move(callBack), callBackType);
  }
}

namespace UIScreenEffectTemplates {

namespace {

// Builds both the copy that is played and the list's entry. The type and template name set here
// become the dictionary pair, so the name must match the one given to Register, or Play finds no
// template.
void BuildWipe(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* skeleton = root.add_component<engine::anim::UiSkeleton>();
  auto data = std::make_shared<engine::anim::SkeletonData>();
  data->name = "wipe";
  data->animations.push_back({DefineUIScreenEffect::WIPE, 0.6f, {{"cover", 0.3f}}});
  skeleton->data = data;
  skeleton->starting_animation = DefineUIScreenEffect::WIPE;
  skeleton->raycast_target = true;  // the covered screen takes no touches
  auto* effect = root.add_component<UIScreenEffectSkeleton>();
  effect->m_uiScreenEffectType = UISCREEN_EFFECT_TYPE::EFFECT_PAGE;
  effect->m_templateName = "UIScreenEffect/wipe_black";
  effect->m_graphic = skeleton;
}

void BuildList(engine::SceneObject& root) {
  engine::SceneObject* wipe = engine::create_object("wipe_black", &root);
  BuildWipe(*wipe);
}

}  // namespace

void Register() {
  engine::TemplateRegistry::add("UIScreenEffect/wipe_black", BuildWipe);
  engine::TemplateRegistry::add("UIScreenEffectList", BuildList);
}

}  // namespace UIScreenEffectTemplates
