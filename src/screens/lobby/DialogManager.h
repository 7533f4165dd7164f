#pragma once
// The lobby's welcome greeting: when the player arrives in the campaign menu, one of the player's
// own heroes greets them with a voiced line in the dialogue popup, once per run of the game. The
// manager also opens the dialogue popup for other callers.
//
// The hero is drawn with the engine's general generator (never a battle's), at most 50 times,
// until one has a voice line of the asked kind; when none has, nothing shows and the greeting is
// no longer due either.
//
// The dialogue popup is opened through OpenDialogPopup, which the popup installs when it is
// registered (until then the lines are logged in OpenedLog as "DialogPopup <hero id> <text key>").

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "account/Helper_Skin.h"
#include "content/quest/DialogData.h"
#include "core/Singleton.h"
#include "engine/core/hook.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

class DialogManager : public Singleton::Component::SingletonComponent<DialogManager> {
 public:
  static constexpr int32_t kMaxTries = 50;

  static inline engine::Hook<void(std::vector<DialogData>)> OpenDialogPopup{
      "DialogManager::OpenDialogPopup"};
  static inline std::vector<std::string> OpenedLog;

  bool m_isShowWellComeDialog = true;

  void ShowWellComeDialog(SkinKeyType skinKeyType);
  void DontShowWellComeDialog() { m_isShowWellComeDialog = false; }
  bool IsShowWellComeDialog() const { return m_isShowWellComeDialog; }
  void Init() { m_isShowWellComeDialog = true; }
  // Opens the dialogue popup on the Front layer playing the line, or the lines.
  void PlayDialog(DialogData dialogData);
  void PlayDialog(std::vector<DialogData> dialogList);
  void CheatPlay();

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override {
    Init();
    return true;
  }
  void ReleaseInstance() override {}
};
