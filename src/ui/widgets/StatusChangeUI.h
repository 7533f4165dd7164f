#pragma once
// The floating mark of a stat change (attack, defence, HP) after an equipment change: the rows
// whose change is not 0, a gain in green with "+ ", a loss in red with "- ". The mark holds still
// for m_fFixedTime, then rises m_fUpSpeed a frame while it fades out over m_fHideTime and goes back
// to the pool of the common UI templates.

#include "battle/CharacterStat.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/LocalizeString.h"

class StatusChangeUI : public engine::Component {
 public:
  static constexpr const char* kGainColor = "#70FF00FF";

  // Set on the template.
  engine::Ref<engine::SceneObject> m_ATKParent, m_DEFParent, m_HPParent, m_GroupParent;
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  engine::Ref<LocalizeString> m_ATKTitle, m_DEFTitle, m_HPTitle;
  engine::Ref<LocalizeString> m_ATKAmount, m_DEFAmount, m_HPAmount;
  float m_fOffestY = 20.0f;
  float m_fFixedTime = 0.3f;
  float m_fHideTime = 0.3f;
  float m_fUpSpeed = 2.5f;

  // The pooled template's name in the common UI bundle, and its builder: three rows (attack,
  // defence, HP) of a title and an amount in a fading group.
  static constexpr const char* kTemplate = "StatusChangeUI";
  static void RegisterTemplate();

  void InitializeUI(const Battle::CharacterStat& stat);
  bool Animating() const { return m_ieAnimation.running(); }

 protected:
  void on_disable() override { m_ieAnimation.stop(); }

 private:
  static void SetRow(engine::SceneObject* row, LocalizeString* title, LocalizeString* amount,
                     float value);
  engine::Sequence CoAnimation();
  engine::SequenceSlot m_ieAnimation;
};
