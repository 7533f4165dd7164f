#pragma once
// The tutorial's gate on the back key. Until the tutorial engine lands no tutorial runs, so the
// key is never blocked.

class TutorialManager {
 public:
  // True while a tutorial battle runs or a tutorial window other than a free one is shown.
  static bool BlockEscapeKey() { return false; }
};
