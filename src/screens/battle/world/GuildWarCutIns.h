#pragma once
// The guild war's cut-ins as shown: the kill cut-in (killer, victim and the kill banner, with the
// announcer's voice) and the support cut-in (the reinforcement's entry with its line and voice).
// The controller steps both once per fixed battle step by DeltaTimeReal, so their graphics follow
// battle speed and pauses; the support cut-in's hold is a battle timer on DELTATIME_REAL. Missing
// skeleton data, clips, skins or voice rows leave that piece blank.

#include <cstdint>
#include <vector>

#include "battle/CutIns.h"
#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "ui/widgets/LocalizeString.h"

class KillCutscene : public KillCutsceneBase {
 public:
  // The banner clip and the announcer voice of a kill count.
  struct Banner {
    const char* clip;
    const char* voice;
  };
  static Banner KillBanner(int32_t killCount);

  engine::Ref<engine::anim::UiSkeleton> m_Cutscene_Kill, m_Cutscene_Death, m_Cutscene_KillMessage;
  InGameController::KillCutsceneInfo m_CutsceneInfo;

  // Graphics on manual stepping, the banner and voice by kill count, the killer and victim by
  // skin and side; the victim hidden while its delay is positive.
  void Init(const InGameController::KillCutsceneInfo& info) override;
  // Steps the graphics by DeltaTimeReal, then the countdowns; starts the victim when due.
  void UpdateCutscene() override;
};

class SupportCutScene : public SupportCutSceneBase {
 public:
  static constexpr float TEXT_FADE_IN = 0.5f;
  static constexpr float HOLD_TIME = 1.0f;
  static constexpr float TEXT_FADE_OUT = 0.3f;

  engine::Ref<engine::ui::Graphic> m_TextBoxFrame;
  engine::Ref<LocalizeString> m_SpawnText;
  engine::Ref<engine::anim::UiSkeleton> m_Animation;
  int32_t m_nSkinID = 0;
  // The text fades (the frame's and the text's, from the same start).
  std::vector<engine::tween::Tween> m_Sequence;
  // The hold's timer has run out and "out" plays.
  bool m_bExiting = false;

  // "in" with the skin, the entry line and voice (none without the skin's ENTRY row).
  void Init(int32_t skinID) override;
  // Steps the graphic by DeltaTimeReal.
  void UpdateSupportCutScene() override;
  // "out" with the text fading; its end removes the cut-in.
  void Exit();

 private:
  void OnComplete();
  void Fade(float alpha, float seconds);
  void StopSequence();
  bool m_bCompleteAttached = false;
};

namespace BattleWorldObjects {

// Registers the kill and support cut-ins' templates (again: replaces the stand-ins').
void RegisterCutIns();

}  // namespace BattleWorldObjects
