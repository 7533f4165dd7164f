#pragma once
// Loading pages: the screen cover the load-task pipeline shows while a batch runs. A page is a
// template whose root carries one LoadPage component; the component decides how the page opens,
// shows progress and closes. The pipeline hands it two callbacks: begin (the opening is over,
// start the tasks) and end (the page is hidden, destroy it).
//
// Progress shows as the value times 100, truncated, then "%" (0.456 shows "45%"). Fading pages
// (Fade, Intro) move their group's alpha by unscaled frame time over transTime.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/widgets/LocalizeString.h"

class LoadTaskManager;

class LoadPage : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<LocalizeString> tooltipText;
  std::function<void()> eventLoadPageBegin;
  std::function<void()> eventLoadPageEnd;

  void SetLoadPageEventFunc(std::function<void()> _begin_func, std::function<void()> _end_func);
  // Shows the page and starts its opening; true when the page calls the begin callback itself.
  virtual bool OpenLoadPage() = 0;
  // Starts the closing; the page calls the end callback once hidden.
  virtual void CloseLoadPage() = 0;
  virtual void SetVersionLine() {}
  // Drops both callbacks and destroys the page's object.
  void DestoryLoadPage();
  void SendLoadPageBegin();
  void SendLoadPageEnd();
  void SetActive_LoadPage(bool _active);
  // The group's alpha clamped to 0..1; nothing without a group.
  void SetAlpha(float _value);
  // A uniformly drawn key of the list; the empty text for an empty list.
  static std::string LoadRandomLocalToltip(const std::vector<std::string>& _Toltip_local_list);
  std::string LoadRandomTooltip() const { return {}; }
  // Pages show no loading picture.
  engine::ui::SpritePtr LoadRandomImage() const { return nullptr; }

  // "45%" for 0.456.
  static std::string ProgressText(float value);

 protected:
  static LoadTaskManager* Manager();
  // Alpha from 0 to 1 (or back) over transTime of unscaled time, then begin (or hide and end).
  engine::Sequence CoFadeIn(float transTime);
  engine::Sequence CoFadeOut(float transTime);
  // Clears the image: the picture's asset is released and the image left empty.
  static void ClearImage(engine::ui::Image* image);
  engine::SequenceSlot _sequence;
};

// The template's list of loading pictures (pages load none).
class LoadPageImageList : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "LoadPageImageList";
  std::vector<std::string> imageNameList;
  engine::ui::SpritePtr LoadSprite(int) const { return nullptr; }
  engine::ui::SpritePtr LoadRandomSprite() const;
};

// The first page: fades, with a tip, a description, the main bar and the download bar.
class LoadPage_Intro : public LoadPage {
 public:
  float transTime = 0.5f;
  engine::Ref<engine::ui::Text> descriptionText;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::SceneObject> progress;
  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<engine::SceneObject> downloadProgress;
  engine::Ref<engine::ui::Image> downloadProgressBar;
  std::vector<std::string> tooltipLocaleKeyList;
  engine::Ref<engine::ui::Text> txtBuildVersion;

  bool OpenLoadPage() override;
  void CloseLoadPage() override;
  void SetVersionLine() override;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void ShowProgress(float value);
  void ShowDownloadProgress(float value);
  engine::Connection _description, _progress, _download, _downloadBar;
};

// The plain page: opens at once (the tasks start in the same frame) and closes a frame later.
class LoadPage_Normal : public LoadPage {
 public:
  engine::Ref<engine::ui::Image> imageTarget;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Slider> progressBar;

  bool OpenLoadPage() override;
  void CloseLoadPage() override;

 protected:
  void on_enable() override;

 private:
  void ShowProgress(float value);
  engine::Sequence CoClose();
  void RemoveListeners();
  engine::Connection _description, _progress, _download;
};

// The scene-change page: behaves as the plain page.
class LoadPage_Scene : public LoadPage_Normal {};

// The lobby page: the only listener of the overall progress while it is shown.
class LoadPage_Lobby : public LoadPage {
 public:
  engine::Ref<engine::ui::Image> imageTarget;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Image> progressBar;

  bool OpenLoadPage() override;
  void CloseLoadPage() override;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void ShowProgress(float value);
  engine::Sequence CoOpen();
  engine::Sequence CoClose();
};

// A plain fade over transTime.
class LoadPage_Fade : public LoadPage {
 public:
  float transTime = 0.3f;
  bool OpenLoadPage() override;
  void CloseLoadPage() override;
};

// A radial wipe of its picture; without a picture it opens and closes at once.
class LoadPage_Effect : public LoadPage {
 public:
  float transTime = 0.5f;
  engine::Ref<engine::ui::Image> loadImageTarget;
  bool OpenLoadPage() override;
  void CloseLoadPage() override;

 private:
  engine::Sequence CoFill(bool opening);
};

namespace LoadPageTemplates {

// Registers the built-in page templates "LoadPage/<kind>" (Intro, Normal, Fade, Scene) once.
void Register();

}  // namespace LoadPageTemplates
