#pragma once
// Screen wipes: short full-screen animations drawn above every window that hide the switch
// between two full-screen contents. The caller does its switch in a callback that runs at the
// animation's event, while the screen is covered; the wipe then completes by itself. While any
// wipe plays the back key is ignored.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/anim/skeleton.h"
#include "engine/base/enum.h"
#include "engine/core/signal.h"

// "NULL" is a macro of the C library, so the empty members are spelled NULL_.
namespace DefineUIScreenEffect {
inline constexpr const char* WIPE = "wipe_black";
#define ZK_ENUM_DefineUIScreenEffect_UISCREEN_EFFECT_TYPE(X) X(EFFECT_PAGE, 0) X(NULL_, 1)
ENGINE_ENUM(UISCREEN_EFFECT_TYPE, int32_t, ZK_ENUM_DefineUIScreenEffect_UISCREEN_EFFECT_TYPE)
#define ZK_ENUM_DefineUIScreenEffect_CALLBACK_TYPE(X) X(EVENT, 0) X(COMPLETE_EVENT, 1) X(NULL_, 2)
ENGINE_ENUM(CALLBACK_TYPE, int32_t, ZK_ENUM_DefineUIScreenEffect_CALLBACK_TYPE)
}  // namespace DefineUIScreenEffect

class UIScreenEffectBase : public engine::Component {
 public:
  using UISCREEN_EFFECT_TYPE = DefineUIScreenEffect::UISCREEN_EFFECT_TYPE;
  using CALLBACK_TYPE = DefineUIScreenEffect::CALLBACK_TYPE;

  UISCREEN_EFFECT_TYPE m_uiScreenEffectType = UISCREEN_EFFECT_TYPE::NULL_;
  // The template a play copies (the effect list holds one entry per effect).
  std::string m_templateName;
  std::array<std::function<void()>, 2> m_callBacks;

  UISCREEN_EFFECT_TYPE GetUIScreenEffectType() const { return m_uiScreenEffectType; }
  virtual void PlayEffect(float /*timeScale*/, std::function<void()> /*callBack*/,
                          CALLBACK_TYPE /*callBackType*/) {}
  virtual void PlayEffect(std::string /*animName*/, float /*timeScale*/,
                          std::function<void()> /*callBack*/, CALLBACK_TYPE /*callBackType*/) {}
};

class UIScreenEffectSkeleton : public UIScreenEffectBase {
 public:
  engine::Ref<engine::anim::UiSkeleton> m_graphic;
  bool m_destroyOnComplete = true;

  void SetDestryOnComplete(bool destroy) { m_destroyOnComplete = destroy; }
  void PlayEffect(float timeScale, std::function<void()> callBack,
                  CALLBACK_TYPE callBackType) override;
  void PlayEffect(std::string animName, float timeScale, std::function<void()> callBack,
                  CALLBACK_TYPE callBackType) override;

 private:
  void HandleEvent(const engine::anim::EventData& e);
  void HandleComplete();
};

class UIScreenEffectManager
    : public Singleton::Component::SingletonComponent<UIScreenEffectManager> {
 public:
  using UISCREEN_EFFECT_TYPE = DefineUIScreenEffect::UISCREEN_EFFECT_TYPE;
  using CALLBACK_TYPE = DefineUIScreenEffect::CALLBACK_TYPE;

  // The template names of the effects by type, from the effect list.
  std::map<UISCREEN_EFFECT_TYPE, std::string> m_cashingEffectDictionary;
  // The wipes playing: overlapping wipes are counted, so one plays until the last completes.
  int m_playingCount = 0;
  static inline engine::Signal<> OnEndEffect;

  void PlayScreenEffect(UISCREEN_EFFECT_TYPE uiScreenEffectType, std::string animName,
                        std::function<void()> callBack, CALLBACK_TYPE callBackType);
  void PlayScreenEffect(UISCREEN_EFFECT_TYPE uiScreenEffectType, std::function<void()> callBack,
                        CALLBACK_TYPE callBackType);
  bool IsPlayingEffect() const { return m_playingCount > 0; }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  void HandleEndEffect();
  void Play(UISCREEN_EFFECT_TYPE type, const std::string* animName, std::function<void()> callBack,
            CALLBACK_TYPE callBackType);
};

namespace UIScreenEffectTemplates {
// Registers the effect list "UIScreenEffectList" (built in, under that name) with the black
// page wipe "UIScreenEffect/wipe_black": 0.6 s, its event "cover" at 0.3 s.
void Register();
}  // namespace UIScreenEffectTemplates
