#pragma once
// The load-task pipeline. A caller opens a batch (BeginPush), pushes task objects (PushTask) and
// closes it with the kind of loading page to show (EndPush). The manager then raises the
// load-begin event, shows the page, runs the tasks one at a time in the order of their types
// (push order within a type), forwards progress and description texts to the page, and at the
// end destroys the tasks, closes the page, clears the loading flag, releases unused assets and
// raises the load-finish event. While a batch runs IsLoading is true and a new batch is refused:
// it is the client-wide busy flag.
//
// Timing: a task's done flag is read right after its sequence starts and then once per frame; a
// done task's sequence is stopped; one frame passes between two tasks. The page sees the highest
// progress any task of the batch has reached, so a task that reports 1 and done in one step shows
// 1 only when the batch ends.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "boot/loading/LoadTask.h"
#include "core/Singleton.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"

class LoadPage;

class LoadTaskManager : public Singleton::Component::SingletonComponent<LoadTaskManager> {
 public:
  static constexpr int kTaskListCount = 10;
  // The sorting order of the loading layer's canvas: above every window layer.
  static constexpr int kSortingOrder = 1000;

  // Raised when a batch starts (unless it continues a directing sequence), before the page is
  // made; and after the page is gone, the assets released and IsLoading false. Handlers added
  // for one batch remove themselves when they run.
  static inline engine::Signal<> OnEventBeginLoad;
  static inline engine::Signal<> OnEventFinishLoad;

  static bool IsLoading() { return isLoading; }
  static bool IsPushing() { return isPushing; }
  static inline bool isLoading = false;
  static inline bool isPushing = false;

  // ---- Batches ----
  // False while a load runs (nothing changes then); otherwise opens the batch.
  static bool BeginPush();
  // Adds the task to the list of its type: only while a batch is open, for types below End, and
  // for at most one Scene task per batch.
  static void PushTask(std::unique_ptr<LoadTask> task);
  static void PushTask(std::vector<std::unique_ptr<LoadTask>> taskList);
  // Closes the batch; with at least one task raises the begin event (unless the kind continues a
  // directing sequence) and starts the load.
  static void EndPush(LoadPageType load_page_type);
  // True for the kinds that show no page: None and LoadPage_DirectingProcessNotFinishEvent.
  static bool IsDontViewLoadPageType(LoadPageType type);

  // ---- Channels the live page listens to ----
  engine::Signal<std::string> notifyDescription;
  engine::Signal<float> notifyProgress;
  engine::Signal<float> notifyDownloadProgress;
  engine::Signal<bool> notifyDownloadBarActive;

  // The text to the description channel, only while a load runs (SetDescription) or always.
  void SetDescription(const std::string& desc);
  void Send_Description(const std::string& desc);
  // The localized text of the key with its arguments (the empty text for an empty key), only
  // while a load runs.
  void SetDescription_Locale(const std::string& _key, const std::vector<std::string>& _arg);
  void Send_Progress(float value) { notifyProgress.raise(value); }
  void Send_DownloadProgress(float value) { notifyDownloadProgress.raise(value); }
  void SetActiveDownloadBar(bool active) { notifyDownloadBarActive.raise(active); }
  // Asks the live page, if any, to write its build-version line.
  void SetVersionLine();
  // The camera of the loading layer (switched with the others around battle simulations).
  engine::ui::Camera* GetCamera() const { return m_LoadTaskCamera.get(); }

  // The object pages are placed under, and the page of the running load (or nullptr).
  engine::Ref<engine::SceneObject> m_Parent;
  engine::Ref<engine::ui::Camera> m_LoadTaskCamera;
  LoadPage* CurrentPage() const;
  LoadPageType CurrentPageType() const { return _curLoadPageType; }

 protected:
  // Makes the ten task lists and the loading layer (a canvas with its camera).
  void AwakeInstance() override;
  bool InitInstance() override { return true; }
  // Empties the channels and the finish event, and forgets a batch a restart cut short. The
  // begin event keeps its subscribers, which start-up installs once.
  void ReleaseInstance() override;

 private:
  void LoadStart(LoadPageType type);
  void CreateLoadPage(LoadPageType type);
  void RemoveLoadPage();
  void StartLoadProcess();
  engine::Sequence OnLoadProcess();
  void LoadFinish();
  void OnLoadFinish();

  LoadPageType _curLoadPageType = LoadPageType::None;
  engine::Ref<LoadPage> _loadPage;
  std::array<std::vector<std::unique_ptr<LoadTask>>, kTaskListCount> _loadTaskListArray;
  engine::SequenceHandle _process;
  bool _running = false;
};
