#pragma once
// The story dialogue popup: a list of lines played one after another over the current screen,
// by speakers on the left and the right and a title card, over a full-screen touch area.
//
// A line waits its delay, then its part enters. A line played by taps waits for one after its
// entrance (its voice starts as it has entered); an automatic line waits its voice's length, its
// part leaves, and the next line follows. A tap during an entrance completes it; otherwise the
// same speaker stays on screen for a next line of the same side and hero that does not clear
// (only its text changes), and any other next line follows once the part has left. After the
// last line the popup closes; OnExitDialog is raised on every close.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/quest/DialogData.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "ui/popups/PopupBase.h"

class DialogBase;
class DialogSkeleton;
class DialogTitle;

class DialogPopup : public PopupBase {
 public:
  static constexpr const char* kTemplate = "UI/Popup/DialogPopup";
  // The speakers' skeleton data (skins named by hero id or by name, with "in", "idle", "out").
  static constexpr const char* kSkeletonName = "Dialog_SkeletonData";
  static constexpr float kTouchAlpha = 0.3f;  // the touch area's tint behind a speaker

  // Raised every time the popup closes.
  static inline engine::Signal<> OnExitDialog;
  // Where the template takes the speakers' skeleton data; the bundle's asset when unset.
  static inline engine::Hook<std::shared_ptr<const engine::anim::SkeletonData>()> SkeletonSource{
      "DialogPopup::SkeletonSource"};

  // Set on the template.
  engine::Ref<DialogSkeleton> m_leftSkel, m_rightSkel;
  engine::Ref<DialogTitle> m_title;
  engine::Ref<engine::ui::Image> m_touchImage;

  int32_t m_touchIndex = 0;  // the next line to play
  std::vector<DialogData> m_dialogList;
  std::optional<DialogData> m_playDialog;  // the line playing
  std::optional<DialogData> m_nextDialog;  // the line after it

  // Every part stopped and hidden, then the line, or the lines from the first, played.
  void InitPopup(DialogData dialog);
  void InitPopup(std::vector<DialogData> dialogList);
  // The touch area's tap.
  void OnClick();
  // Closes the popup (also the back key): hidden, every part stopped and hidden, back at the
  // first line, and OnExitDialog raised.
  void OnExit() override;

  // Whether a tap on an idle speaker keeps it on screen for the next line.
  static bool KeepsSpeaker(const DialogData& playing, const std::optional<DialogData>& next);
  static std::shared_ptr<const engine::anim::SkeletonData> LoadSkeletonData();

  // Registers the template and the window class and installs the popup as the one the dialogue
  // manager opens.
  static void Register();
  // Opens the popup on the Front layer playing the lines; nullptr when it could not be shown.
  static DialogPopup* Open(std::vector<DialogData> dialogList);

 private:
  // The next line, or the popup closed after the last.
  void PlayDialog();
  void ClearDialog();
  void SetTouchColor(DIALOG_TYPE type);
  DialogBase* PartOf(DIALOG_TYPE type) const;
  // The line start common to both sequences, up to the wait of its delay; the line started.
  DialogData BeginLine();
  // Shows the line's part, on top of the others, playing the line.
  void ShowPart(const DialogData& line, std::function<void()> enterCallBack);
  engine::Sequence CoDelayPlay();
  engine::Sequence CoDelayPlay_AutoClose();

  engine::SequenceSlot m_lineSequence;
};
