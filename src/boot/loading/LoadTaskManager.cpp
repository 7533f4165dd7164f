/*
 * Runs batches of load tasks one at a time behind an optional page and reports their progress
 * through signals. Tasks pushed between BeginPush and EndPush wait in lists indexed by type;
 * EndPush hands them to LoadStart, which makes the page. The task loop starts from the page's
 * begin callback, or directly when no page opens, and the finish likewise comes from the page's
 * end callback or directly. LoadStart sets isLoading and OnLoadFinish clears it; in between it
 * holds off new batches, while _running keeps the loop from being started twice.
 */
#include "boot/loading/LoadTaskManager.h"

#include <utility>

#include "boot/loading/LoadPage.h"
#include "core/AssetBundlePath.h"
#include "core/Localize.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "net/NetworkManager.h"

// ---- LoadTask ---------------------------------------------------------------------------------

void LoadTask::IncreaseProgress(float maxProgress, float interval) {
  // From 0.5, a call with maxProgress 0.6 and interval 0.3 gives 0.8, cut to 0.6. The limit
  // applies to the result, so a progress already above maxProgress falls back to it.
  float next = _progress + interval;
  if (next > maxProgress) next = maxProgress;
  if (next > 1.0f) next = 1.0f;
  _progress = next;
}

engine::Sequence LoadTask::WaitProgress(float yieldProgress, float interval) {
  // The target must not exceed 1 and the interval must be positive: progress is capped at 1, so a
  // higher target or a zero step would keep this loop going for good.
  while (_progress < yieldProgress) {
    _progress += interval;
    if (_progress > 1.0f) _progress = 1.0f;
    co_await engine::next_frame();
  }
}

void LoadTask::SetDescription(std::string _desc) {
  if (LoadTaskManager::IsQuitting()) return;
  LoadTaskManager::Instance()->SetDescription(_desc);
}

void LoadTask::SetDescription_Locale(std::string _key, std::vector<std::string> _arg) {
  if (LoadTaskManager::IsQuitting()) return;
  LoadTaskManager::Instance()->SetDescription_Locale(_key, _arg);
}

void LoadTask::OpenFailedCallBox(int32_t _errorCode) {
  const bool ownBox = NetworkManager::FindErrorAction(_errorCode).EndsSession();
  // Passing HTTPERROR in place of the code is what selects the restart box when the code's own
  // action does not end the session.
  NetworkManager::ToFiliterOutErrorCode(
      ownBox ? _errorCode : engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR));
}

// ---- Batches ----------------------------------------------------------------------------------

bool LoadTaskManager::BeginPush() {
  // A second call before EndPush also returns true and keeps the tasks pushed so far, since the
  // lists are not cleared here.
  if (isLoading) return false;
  isPushing = true;
  return true;
}

void LoadTaskManager::PushTask(std::unique_ptr<LoadTask> task) {
  // A refused task is destroyed on return, because the pointer was passed by value, and the caller
  // is not told.
  if (!isPushing || !task) return;
  const int type = engine::to_underlying(task->taskType);
  if (type < 0 || type >= kTaskListCount) return;
  auto& list = Instance()->_loadTaskListArray[static_cast<size_t>(type)];
  // The first Scene task of a batch wins; later ones are dropped.
  if (task->taskType == LoadTaskType::Scene && !list.empty()) return;
  list.push_back(std::move(task));
}

void LoadTaskManager::PushTask(std::vector<std::unique_ptr<LoadTask>> taskList) {
  if (!isPushing) return;
  // Each task goes through the single-task checks on its own, so one refused entry does not hold
  // back the rest.
  for (std::unique_ptr<LoadTask>& task : taskList) PushTask(std::move(task));
}

void LoadTaskManager::EndPush(LoadPageType load_page_type) {
  if (!isPushing) return;
  isPushing = false;
  LoadTaskManager* self = Instance();
  bool any = false;
  for (const auto& list : self->_loadTaskListArray) any = any || !list.empty();
  // An empty batch only closes: neither load event is raised and isLoading stays false.
  if (!any) return;
  if (load_page_type != LoadPageType::LoadPage_DirectingProcessNotFinishEvent) {
    // Handlers run while isLoading is still false; LoadStart sets it afterwards.
    OnEventBeginLoad.raise();
  }
  self->LoadStart(load_page_type);
}

bool LoadTaskManager::IsDontViewLoadPageType(LoadPageType type) {
  return type == LoadPageType::None ||
         type == LoadPageType::LoadPage_DirectingProcessNotFinishEvent;
}

// ---- Channels ---------------------------------------------------------------------------------

void LoadTaskManager::SetDescription(const std::string& desc) {
  if (isLoading) notifyDescription.raise(desc);
}

void LoadTaskManager::Send_Description(const std::string& desc) { notifyDescription.raise(desc); }

void LoadTaskManager::SetDescription_Locale(const std::string& _key,
                                            const std::vector<std::string>& _arg) {
  if (!isLoading) return;
  notifyDescription.raise(_key.empty() ? std::string() : Localize::TextOrKey(_key, _arg));
}

void LoadTaskManager::SetVersionLine() {
  if (LoadPage* page = _loadPage.get()) page->SetVersionLine();
}

LoadPage* LoadTaskManager::CurrentPage() const { return _loadPage.get(); }

// ---- Lifecycle --------------------------------------------------------------------------------

void LoadTaskManager::AwakeInstance() {
  for (auto& list : _loadTaskListArray) list.clear();
  // CreateLoadPage looks pages up in the template registry, so this has to happen before the first
  // batch.
  LoadPageTemplates::Register();
  engine::SceneObject* layer = object().world().create_object("LoadPageLayer", &object());
  auto* canvas = layer->add_component<engine::ui::Canvas>();
  canvas->sorting_order = kSortingOrder;
  engine::ui::rect_of(*layer).stretch();
  engine::SceneObject* cameraObject = object().world().create_object("LoadTaskCamera", &object());
  auto* camera = cameraObject->add_component<engine::ui::Camera>();
  camera->depth = kSortingOrder;
  canvas->camera = engine::Ref<engine::ui::Camera>(camera);
  m_Parent = engine::Ref<engine::SceneObject>(layer);
  m_LoadTaskCamera = engine::Ref<engine::ui::Camera>(camera);
}

void LoadTaskManager::ReleaseInstance() {
  notifyDescription.clear();
  notifyProgress.clear();
  notifyDownloadProgress.clear();
  notifyDownloadBarActive.clear();
  OnEventFinishLoad.clear();
  for (auto& list : _loadTaskListArray) list.clear();
  // The two flags are static and outlive this instance. A leftover isLoading would make BeginPush
  // refuse each later batch.
  isLoading = false;
  isPushing = false;
}

// ---- Running a load ---------------------------------------------------------------------------

void LoadTaskManager::LoadStart(LoadPageType type) {
  if (isLoading) return;
  isLoading = true;
  TimeManager* time = TimeManager::Instance();
  if (time->GetTimeScale() != 1.0f) time->SetDefaultTimeScale();
  _curLoadPageType = type;
  _running = false;
  CreateLoadPage(type);
  LoadPage* page = _loadPage.get();
  if (page && page->OpenLoadPage()) return;  // the page's begin callback starts the tasks
  // Without a page, or with one that did not open, no begin callback will come, so the tasks start
  // here.
  StartLoadProcess();
}

void LoadTaskManager::RemoveLoadPage() {
  if (LoadPage* page = _loadPage.get()) page->DestoryLoadPage();
  _loadPage = {};
}

void LoadTaskManager::CreateLoadPage(LoadPageType type) {
  if (IsDontViewLoadPageType(type)) return;
  RemoveLoadPage();
  const std::string kind(engine::enum_name(type));
  engine::SceneObject* parent = m_Parent.get();
  engine::SceneObject* obj = nullptr;
  // Two sources are tried: a template registered under the built-in path plus the kind, then an
  // asset from the LoadPage bundles. The asset counts only if its name equals the kind and its
  // builder is registered.
  const std::string builtin = std::string(ResourcePath::LOAD_PAGE_PATH) + kind;
  if (engine::TemplateRegistry::has(builtin)) {
    obj = engine::instantiate(builtin, parent);
  } else {
    engine::Ref<engine::TemplateAsset> entry =
        ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(
            AssetBundleType::LoadPage, kind, {std::string(ResExtension::PREFAB)});
    if (entry && entry->name() == kind && engine::TemplateRegistry::has(entry->builder())) {
      obj = engine::instantiate(*engine::TemplateRegistry::find(entry->builder()), kind, parent);
    }
  }
  LoadPage* page = obj ? obj->get_component<LoadPage>() : nullptr;
  // A missing template, or an object without a LoadPage component, does not stop the load:
  // _loadPage stays empty and LoadStart runs the tasks without a page.
  if (!page) {
    if (obj) engine::destroy(obj);
    engine::log::warning("load page " + kind + ": no template with a page; loading without one");
    return;
  }
  obj->set_active(true);
  Utils::ResetLocalTransform(obj->transform());
  if (auto* rt = obj->get_component<engine::ui::RectTransform>()) Utils::ResetRect(*rt);
  // The new object already counts among its parent's children, so size minus one is the last
  // place: with three children the index is 2.
  obj->set_sibling_index(static_cast<int>(obj->parent() ? obj->parent()->children().size() : 1) -
                         1);
  // The callbacks hold a Ref and check it on each call instead of capturing a bare pointer,
  // because the page may call back many frames later.
  engine::Ref<LoadTaskManager> self(this);
  page->SetLoadPageEventFunc(
      [self] {
        if (LoadTaskManager* m = self.get()) m->StartLoadProcess();
      },
      [self] {
        if (LoadTaskManager* m = self.get()) m->OnLoadFinish();
      });
  _loadPage = engine::Ref<LoadPage>(page);
}

void LoadTaskManager::StartLoadProcess() {
  // Ignores a repeated begin callback, and one that arrives when no load is active.
  if (_running || !isLoading) return;
  _running = true;
  start(OnLoadProcess(), "OnLoadProcess");
}

engine::Sequence LoadTaskManager::OnLoadProcess() {
  // Carries over from task to task, so the reported value does not move back: if one task got to
  // 0.7, the next shows nothing until it passes 0.7.
  float running = 0.0f;
  notifyProgress.raise(0.0f);
  notifyDescription.raise(std::string());
  for (size_t type = 0; type < _loadTaskListArray.size(); ++type) {
    for (size_t i = 0; i < _loadTaskListArray[type].size(); ++i) {
      // The plain pointer may be kept across frames because BeginPush refuses while isLoading is
      // true, so no push changes the lists under this loop.
      LoadTask* task = _loadTaskListArray[type][i].get();
      _process = start(task->OnProcess(), "LoadTask");
      for (;;) {
        if (task->isDone()) {
          _process.stop();
          _process = {};
          co_await engine::next_frame();
          break;
        }
        if (task->progress() > running) {
          running = task->progress();
          notifyProgress.raise(running);
        }
        co_await engine::next_frame();
      }
    }
  }
  notifyProgress.raise(1.0f);
  notifyDescription.raise(std::string());
  LoadFinish();
}

void LoadTaskManager::LoadFinish() {
  // Destory runs for the whole batch before a list is cleared, so each task object still exists
  // while the others clean up.
  for (auto& list : _loadTaskListArray) {
    for (auto& task : list) task->Destory();
  }
  for (auto& list : _loadTaskListArray) list.clear();
  _running = false;
  if (!isLoading) return;
  if (LoadPage* page = _loadPage.get()) {
    // isLoading stays true while the page closes, so no new batch can open during that time.
    page->CloseLoadPage();  // its end callback finishes
    return;
  }
  OnLoadFinish();
}

void LoadTaskManager::OnLoadFinish() {
  // Copied because the member is reset below, before the last line needs the kind.
  const LoadPageType kind = _curLoadPageType;
  if (!IsDontViewLoadPageType(kind)) RemoveLoadPage();
  _loadPage = {};
  _curLoadPageType = LoadPageType::None;
  // Cleared before the finish event, so a handler of that event can already open the next batch.
  isLoading = false;
  engine::Resources::unload_unused();
  engine::Resources::reclaim_memory();
  if (kind != LoadPageType::LoadPage_DirectingProcessNotFinishEvent) OnEventFinishLoad.raise();
}
