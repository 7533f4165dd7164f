#pragma once
// The world arena's training room: one line per training row with its bonus now and after the
// next step, the progress with the cost of the next step, the next row's name and icon, and the
// button that pays for the step. A bought step plays the training scene, then the trained row's
// marker and line effects, and the screen redraws at the new level. While that plays, the back
// action and further steps are refused.

#include <cstdint>
#include <vector>

#include "screens/arena/ArenaTrainningProcess.h"
#include "screens/arena/StartTrainningAnimation.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"

class ArenaTrainningPopup : public PopupBase {
 public:
  engine::Ref<CurrencyTopWindow> m_CurrencyTopWindow;
  engine::Ref<TrainningStatusEntity> m_MainStatusIcon;
  engine::Ref<LocalizeString> m_MainStatusName;
  std::vector<engine::Ref<TrainningStatusInfomation>> m_liStatusView;
  engine::Ref<ArenaTrainningProcess> m_ArenaTrainningProcess;
  engine::Ref<engine::ui::Button> m_TrainningBtn;
  engine::Ref<StartTrainningAnimation> m_Animation;
  bool playingAnimation = false;

  // The level, its pass G and the next row I, read from the arena manager on each use.
  int32_t TrainingLv() const;
  int32_t Groupindex() const;
  int32_t Indivindex() const;

  // Draws everything for the current level.
  void InitializePopup();
  bool IsMaxTrainning() const;
  // Pays for the next step when every cost is held; its reply plays the scene.
  void OnClick_Trainning();
  void OnClick_Help();
  // The line of the row trained last: the one before the next row, or the last line when the
  // next row is the first. None without lines.
  TrainningStatusInfomation* GetBeforeInfomation();
  // Ignored while the scene plays; otherwise hides the screen and refreshes the world arena
  // screen's top bar when that is shown.
  void OnExit() override;

  // Registers the window class and its template.
  static void Register();

 protected:
  void OnEnter() override;

 private:
  void PlayTrainning(int32_t trainedRow);
  void OnTrainningAnimationFinished();
  void OnTrainedMarkerFinished();
};
