#pragma once
// The tutorial manager: the back-key gate and the start of the opening battle. Until the tutorial
// engine lands no tutorial runs, so the key is never blocked, and the opening battle is a hook
// start-up calls (a recorded request until the battle modes land).

#include <functional>

#include "core/Singleton.h"

class TutorialManager : public Singleton::Data::SingletonData<TutorialManager> {
 public:
  // Whether new players go through the tutorial (the opening battle first).
  static constexpr bool USE_TUTORIAL = true;

  // True while a tutorial battle runs or a tutorial window other than a free one is shown.
  static bool BlockEscapeKey() { return false; }

  // Sends a new player into the opening tutorial battle: runs the installed starter.
  static inline std::function<void()> OpeningBattleStarter;
  void BeginOpeningBattle() {
    ++openingBattleRequests;
    if (OpeningBattleStarter) OpeningBattleStarter();
  }
  int openingBattleRequests = 0;

  // A tutorial window is showing (none runs until the tutorial engine lands; tests set it).
  bool IsPlaying() const { return m_bPlaying; }
  bool m_bPlaying = false;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
