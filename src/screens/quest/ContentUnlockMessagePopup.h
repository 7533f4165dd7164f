#pragma once
// The announcement of contents just unlocked: after a short delay, during which the popup's
// content is hidden and close actions are ignored, the names are shown one by one, each with the
// title animation and its effect; every close action shows the next name, and the popup closes
// after the last. The tutorial manager opens it after a won campaign stage.

#include <deque>
#include <memory>
#include <string>

#include "content/quest/tutorial/TutorialManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/sequence.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class ParticleBase;

class ContentUnlockMessagePopup : public PopupBase {
 public:
  static constexpr const char* kTemplate = "UI/Popup/ContentUnlockMessagePopup";

  // Set on the template.
  engine::Ref<LocalizeString> m_contentText;
  engine::Ref<engine::anim::UiSkeleton> m_title;
  engine::Ref<ParticleBase> m_titleEffect;
  engine::Ref<engine::SceneObject> m_parent;  // the visible content, hidden during the delay

  std::deque<std::string> qUnlockList;  // name keys still to present
  std::string strKey;                   // the format key of the names, or empty
  bool bIsDelay = false;

  // Presents the name keys with the format key once `_fDelay` seconds have passed.
  void InitializePopup(std::deque<std::string> _result, std::string _sKey, float _fDelay);
  void InitializePopup(std::string _result, std::string _sKey, float _fDelay);
  // The next name, or the popup closed after the last; nothing during the delay.
  void OnExit() override;

  // Registers the template and the window class.
  static void Register();
  // Opens the announcement on the Front layer; false when the popup could not be shown.
  static bool Open(std::deque<std::string> keys, const std::string& formatKey, float delay);

 protected:
  void OnLeave() override { m_delaySequence.stop(); }

 private:
  engine::Sequence CoDelay(float delay);
  void Initialize();
  void ShowKey(const std::string& key);
  engine::SequenceSlot m_delaySequence;
};

// What the tutorial manager asks of the quest screens: the tutorial window, its dialogs and the
// fade-out made from the tutorial templates (screens/quest/tutorial/), the battle HUD's auto
// toggle and the unlock announcement. Start-up registers the templates
// (TutorialTemplates::Register) and installs it.
class QuestScreensTutorialUi : public TutorialUi {
 public:
  engine::SceneObject* CreateWindow(engine::SceneObject& parent,
                                    const std::string& windowName) override;
  void BeginWindow(engine::SceneObject& window,
                   const std::shared_ptr<TutorialData>& tutorial) override;
  engine::SceneObject* CreateDialog(bool isLeft) override;
  engine::SceneObject* CreateFadeOut(float fadeOutTime) override;
  void ToggleAutoBattle() override;
  void ShowUnlockMessage(std::deque<std::string> keys, const std::string& formatKey,
                         float delay) override;
};
