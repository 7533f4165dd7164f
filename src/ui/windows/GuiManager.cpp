/*
 * Opens, hides and caches windows on three canvases, with helpers for the common popups and a
 * queue of windows to open later. ShowByKey looks among the shown windows, then among the hidden
 * ones, and builds a new one only when both miss; Hide moves a window from shown to hidden. The
 * shown map and the ordered key list change together in RegisterShown and UnregisterShown, and the
 * last key in the list is the top window for the back key and the background. AddKey and
 * AddActionKey fill the queue that StartGUI replays and clears.
 */
#include "ui/windows/GuiManager.h"

#include <algorithm>

#include "core/Localize.h"
#include "core/NativeDravonel.h"
#include "core/ResourceManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ImageConfirmPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"

// The map from window key to the function that shows that class, read by StartGUI. Being a local
// static, it is created on first use, so an entry can be added even while other globals are still
// being initialized.
std::map<std::string, GuiManager::Shower>& GuiManager::Showers() {
  static std::map<std::string, Shower> map;
  return map;
}

// Registers the common popups' templates, then builds the canvases as children of the manager's
// object.
void GuiManager::AwakeInstance() {
  PopupTemplates::RegisterCommonPopups();
  engine::SceneObject& self = object();
  self.get_or_add_component<engine::ui::EventSystem>();
  // Creates a camera and a canvas side by side under the manager. The same number serves as camera
  // depth and sorting order, so Back (0), Front (1) and MostFront (2) stack alike by either
  // measure.
  auto make_canvas = [&](const char* name, int order) {
    engine::SceneObject* cam = engine::create_object(std::string(name) + "Camera", &self);
    auto* camera = cam->add_component<engine::ui::Camera>();
    camera->depth = order;
    engine::SceneObject* o = engine::create_object(name, &self);
    engine::ui::rect_of(*o).stretch();
    auto* canvas = o->add_component<engine::ui::Canvas>();
    canvas->sorting_order = order;
    canvas->camera = camera;
    return canvas;
  };
  backCanvas = make_canvas("Back", 0);
  frontCanvas = make_canvas("Front", 1);
  topmostCanvas = make_canvas("MostFront", 2);
  engine::SceneObject* clear = engine::create_object("ClearCamera", &self);
  clearCamera = clear->add_component<engine::ui::Camera>();
  clearCamera->clear = true;
}

// Empties only the queue of windows to open; the shown and hidden windows are not touched here.
void GuiManager::ReleaseInstance() { ClearAll(); }

// Gives nullptr for a value outside the three layers, and also when the canvas object no longer
// exists, so callers check the result.
engine::ui::Canvas* GuiManager::CanvasOf(ELayerType layer) const {
  switch (layer) {
    case ELayerType::MostFront:
      return topmostCanvas.get();
    case ELayerType::Front:
      return frontCanvas.get();
    case ELayerType::Back:
      return backCanvas.get();
  }
  return nullptr;
}

engine::ui::Camera* GuiManager::TopMostCamera() const {
  return topmostCanvas ? topmostCanvas->camera.get() : nullptr;
}
engine::ui::Camera* GuiManager::FrontCamera() const {
  return frontCanvas ? frontCanvas->camera.get() : nullptr;
}
engine::ui::Camera* GuiManager::BackCamera() const {
  return backCanvas ? backCanvas->camera.get() : nullptr;
}
engine::ui::RectTransform* GuiManager::TopMostCanvasRectTransform() const {
  return topmostCanvas ? topmostCanvas->object().get_component<engine::ui::RectTransform>()
                       : nullptr;
}
engine::ui::RectTransform* GuiManager::FrontCanvasRectTransform() const {
  return frontCanvas ? frontCanvas->object().get_component<engine::ui::RectTransform>() : nullptr;
}

bool GuiManager::InStack(const std::string& key) const {
  return std::find(_showGuiStringList.begin(), _showGuiStringList.end(), key) !=
         _showGuiStringList.end();
}

// The key at the end of the list, or an empty string when nothing is shown.
std::string GuiManager::GetCurrentGUIName() const {
  return _showGuiStringList.empty() ? std::string() : _showGuiStringList.back();
}

// Makes the window the new top. With A shown, registering B gives the list A, B, turns A's
// background off and B's on. The key must not be in the list yet, since it is appended without a
// check; ShowByKey sees to that by looking it up first.
void GuiManager::RegisterShown(const std::string& key, GuiBase* gui) {
  _showGuiEntityList[key] = gui;
  _showGuiStringList.push_back(key);
  if (_showGuiStringList.size() >= 2) {
    const std::string& below = _showGuiStringList[_showGuiStringList.size() - 2];
    auto it = _showGuiEntityList.find(below);
    if (it != _showGuiEntityList.end() && it->second) it->second->SetBackground(false);
  }
  gui->SetBackground(true);
}

// Takes the key out of both containers and gives the background to whatever is last now. With A,
// B, C shown, removing C lights B; removing A leaves C on top and merely sets its background
// again. An unknown key changes neither container.
void GuiManager::UnregisterShown(const std::string& key) {
  _showGuiEntityList.erase(key);
  auto it = std::find(_showGuiStringList.begin(), _showGuiStringList.end(), key);
  if (it != _showGuiStringList.end()) _showGuiStringList.erase(it);
  if (!_showGuiStringList.empty()) {
    auto top = _showGuiEntityList.find(_showGuiStringList.back());
    if (top != _showGuiEntityList.end() && top->second) top->second->SetBackground(true);
  }
}

// Builds a window from its template, or logs an error and returns nullptr. The caller still has to
// register it and pass its parameters.
GuiBase* GuiManager::CreateWindow(const std::string& key, ELayerType pLayer) {
  engine::ui::Canvas* canvas = CanvasOf(pLayer);
  engine::SceneObject* parent = canvas ? &canvas->object() : nullptr;
  // Window keys come from code and data alike: they name registry entries, never paths.
  if (!engine::is_key_name(key)) {
    engine::log::error("GuiManager: \"" + key + "\" is no window key");
    return nullptr;
  }
  engine::SceneObject* obj = nullptr;
  std::string builtin = std::string(ResourcePath::UI_PATH) + key;
  // A template registered in code under UI_PATH plus the key wins; the popup bundle is asked only
  // when there is none.
  if (engine::TemplateRegistry::has(builtin)) {
    obj = engine::instantiate(builtin, parent);
  } else {
    engine::Ref<engine::TemplateAsset> entry =
        ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(AssetBundleType::Prefab_Popup,
                                                                      key, {"template"});
    // The bundle entry only names a builder, which must itself be registered; otherwise no object
    // is made and the error below is logged.
    if (entry && engine::TemplateRegistry::has(entry->builder())) {
      obj = engine::instantiate(*engine::TemplateRegistry::find(entry->builder()), key, parent);
    }
  }
  if (!obj) {
    engine::log::error("GuiManager: no template for window \"" + key + "\"");
    return nullptr;
  }
  obj->set_name(key);
  Utils::ResetLocalTransform(obj->transform());
  if (auto* rt = obj->get_component<engine::ui::RectTransform>()) Utils::ResetRect(*rt);
  GuiBase* gui = nullptr;
  // The key doubles as the class name. A component found under it that is not a GuiBase turns into
  // nullptr in the cast and falls through to the next check.
  if (engine::Component* c = engine::TypeRegistry::get_component_by_name(*obj, key)) {
    gui = dynamic_cast<GuiBase*>(c);
  }
  // A class missing from the type registry is matched by its name, so a template (say, a bundle
  // entry naming the wrong builder) that holds a window of another class is refused rather than
  // shown under this key.
  if (!gui) {
    GuiBase* any = obj->get_component<GuiBase>();
    if (any && engine::demangled_type_name(typeid(*any)) == key) gui = any;
  }
  if (!gui) {
    engine::log::error("GuiManager: the template of \"" + key + "\" has no window");
    obj->set_active(false);  // the refused copy never starts; it goes at the end of the frame
    engine::destroy(obj);
    return nullptr;
  }
  return gui;
}

// The key decides which window is meant and pLayer only where it opens. The result is nullptr when
// no window could be made, or when the window was destroyed while it was opening or being hidden.
GuiBase* GuiManager::ShowByKey(const std::string& key, ELayerType pLayer, bool pShow,
                               Params pParams) {
  if (!pShow) {
    auto it = _showGuiEntityList.find(key);
    if (it == _showGuiEntityList.end()) return nullptr;
    // Hide runs window code that may destroy the window; the Ref then yields nullptr instead of a
    // dangling pointer.
    engine::Ref<GuiBase> gui = it->second;
    Hide(key);
    return gui.get();
  }
  // A window already shown stays active, so OnEnter does not run again: it is drawn last among its
  // siblings and gets the new parameters. Its place in the key list and its layer stay as they
  // were.
  if (auto it = _showGuiEntityList.find(key); it != _showGuiEntityList.end()) {
    GuiBase* gui = it->second.get();
    if (gui) {
      gui->object().set_last_sibling();
      gui->SetParameter(key, std::move(pParams));
      return gui;
    }
    UnregisterShown(key);  // destroyed behind the manager's back
  }
  if (auto it = _hideGuiEntityList.find(key); it != _hideGuiEntityList.end()) {
    // Copied before the erase, which invalidates the iterator.
    engine::Ref<GuiBase> ref = it->second;
    _hideGuiEntityList.erase(it);
    if (GuiBase* gui = ref.get()) {
      gui->stop_all_sequences();
      // Switched off first so that set_active(true) below is a real change and raises on_enable,
      // and with it OnEnter, even if the object had been left active.
      gui->object().set_active(false);
      // A cached window opens on the layer asked for now, not on the one it was made for.
      if (engine::ui::Canvas* canvas = CanvasOf(pLayer);
          canvas && gui->object().parent() != &canvas->object()) {
        gui->object().set_parent(&canvas->object(), false);
      }
      RegisterShown(key, gui);
      // Set before the activation, so OnEnter of a reopened window can already read its key and
      // parameters.
      gui->SetParameter(key, std::move(pParams));
      gui->object().set_active(true);
      // The activation runs OnEnter and the OnShown handlers, either of which may destroy the
      // window.
      if (!ref) return nullptr;
      gui->object().set_last_sibling();
      return gui;
    }
  }
  GuiBase* gui = CreateWindow(key, pLayer);
  if (!gui) return nullptr;
  RegisterShown(key, gui);
  gui->SetParameter(key, std::move(pParams));
  gui->object().set_last_sibling();
  return gui;
}

// The name is taken by value: it may be an element of the shown list, which UnregisterShown
// erases.
void GuiManager::Hide(std::string _guiTypeName) {
  // A key that is not shown is ignored, so hiding twice does no harm.
  auto it = _showGuiEntityList.find(_guiTypeName);
  if (it == _showGuiEntityList.end()) return;
  engine::Ref<GuiBase> ref = it->second;
  UnregisterShown(_guiTypeName);
  GuiBase* gui = ref.get();
  // A window that was already destroyed is only dropped from the lists and not cached.
  if (!gui) return;
  // Cached before Finish, so window code that runs from OnFinish finds the manager's lists already
  // up to date, with this window counted as hidden.
  _hideGuiEntityList[_guiTypeName] = ref;
  gui->Finish();
  // OnFinish may have destroyed the window. If not, its sequences stop and the deactivation brings
  // OnLeave; the parameters are cleared only after that, so both hooks can read them.
  if (!ref) return;
  gui->stop_all_sequences();
  gui->object().set_active(false);
}

void GuiManager::HideGuiBaseAll(bool _bDestroy) {
  m_loadingShowings = 0;  // the indicator goes with the rest; later ends find nothing counted
  // The number of rounds is fixed at the start: with three windows shown, Hide is called at most
  // three times. A window that OnFinish opens or reopens therefore cannot keep the loop running.
  size_t count = _showGuiStringList.size();
  for (size_t i = 0; i < count && !_showGuiStringList.empty(); ++i)
    Hide(_showGuiStringList.front());
  if (_bDestroy) {
    // Walks a local copy, because destroying a window runs its OnDelete, which might change the
    // cache during the loop.
    auto cached = std::move(_hideGuiEntityList);
    _hideGuiEntityList.clear();
    for (auto& [key, ref] : cached) {
      if (GuiBase* gui = ref.get()) engine::destroy_immediate(&gui->object());
    }
  }
}

// Returns true once the top window's OnExit has been called, whether or not an override really
// closes the window. False means that no window took the key: nothing is shown, or the top one no
// longer exists.
bool GuiManager::OnEscape() {
  if (_showGuiStringList.empty()) return false;
  auto it = _showGuiEntityList.find(_showGuiStringList.back());
  if (it == _showGuiEntityList.end() || !it->second) return false;
  it->second->OnExit();
  return true;
}

// Counts direct children only. Without _bIncludeInactive a child counts by its own active flag,
// whatever the state of its parents.
int GuiManager::GetCanvasChildCount(ELayerType _eLayerType, bool _bIncludeInactive) const {
  engine::ui::Canvas* canvas = CanvasOf(_eLayerType);
  if (!canvas) return 0;
  int n = 0;
  for (engine::SceneObject* child : canvas->object().children()) {
    if (child && (_bIncludeInactive || child->active_self())) ++n;
  }
  return n;
}

// ---- Common popups ----

void GuiManager::ShowMessageBox(ELayerType _eType, std::function<void(bool)> _onAction,
                                bool _isYesNo, bool _isBgExit, std::vector<std::string> _params) {
  // Init follows Show on each call, so a box that is reused gets the new callback and buttons. If
  // the box cannot be shown, the callback is dropped without being called.
  if (ConfirmPopup* box = Show<ConfirmPopup>(_eType, true, std::move(_params))) {
    box->Init(std::move(_onAction), _isYesNo, _isBgExit);
  }
}

void GuiManager::ShowImageMessageBox(ELayerType _eType, AtlasType _atlasType,
                                     std::string _imagePath, std::function<void(bool)> _onAction,
                                     bool _isYesNo, bool _isBgExit,
                                     std::vector<std::string> _params) {
  if (auto* box = Show<ImageConfirmPopup>(_eType, true, std::move(_params))) {
    box->Init(_atlasType, std::move(_imagePath), std::move(_onAction), _isYesNo, _isBgExit);
  }
}

void GuiManager::ShowImageMessageBox(ELayerType _eType, AtlasType _imageAtlas,
                                     std::string _imagePath, AtlasType _frameAtlas,
                                     std::string _framePath, std::function<void(bool)> _onAction,
                                     bool _isYesNo, bool _isBgExit,
                                     std::vector<std::string> _params) {
  // Like the overload above, with a second atlas and path for the frame.
  if (auto* box = Show<ImageConfirmPopup>(_eType, true, std::move(_params))) {
    box->Init(_imageAtlas, std::move(_imagePath), _frameAtlas, std::move(_framePath),
              std::move(_onAction), _isYesNo, _isBgExit);
  }
}

// The shorter overloads end in the one that takes a position, with a default Vec3 for it.
void GuiManager::ShowToastMessage(std::string _str, float _duration) {
  ShowToastMessage(std::move(_str), _duration, {}, {});
}

void GuiManager::ShowToastMessage(std::string _str, float _duration,
                                  std::vector<std::string> _params) {
  ShowToastMessage(std::move(_str), _duration, {}, std::move(_params));
}

void GuiManager::ShowToastMessage(std::string _str, float _duration, engine::Vec3 _addPosition,
                                  std::vector<std::string> _params) {
  // The text parameters go to the toast's own Show; the window itself is opened without any.
  if (auto* toast = Show<ToastMessagePopup>(ELayerType::Front, true, std::nullopt)) {
    toast->Show(std::move(_str), _duration, _addPosition, std::move(_params));
  }
}

// Two overlapping requests: the count goes to 1, then 2; the first end lowers it to 1 and returns
// with the cover still up, the second lowers it to 0 and hides it.
void GuiManager::ShowLoading(bool _isShow, bool _isView) {
  // Every request shows and ends the one indicator: counted, the first of two to end leaves
  // the cover over the other, whose button would otherwise take a second press. An end with
  // nothing counted (after the windows were hidden) changes nothing more.
  if (_isShow) {
    ++m_loadingShowings;
  } else if (m_loadingShowings > 0) {
    --m_loadingShowings;
  }
  if (!_isShow && m_loadingShowings > 0 && !IgnoreLoadingPopup) return;
  // With IgnoreLoadingPopup set, starts and ends are still counted, but every call hides the
  // indicator, including one that asks to show it.
  if (!_isShow || IgnoreLoadingPopup) {
    Show<LoadingPopup>(ELayerType::MostFront, false, std::nullopt);
    return;
  }
  if (auto* loading = Show<LoadingPopup>(ELayerType::MostFront, true, std::nullopt)) {
    loading->InitializeWindow(_isView, 0.5f);
  }
}

// Opens a box without a yes/no choice and ignores the answer passed to the callback, so any answer
// ends the application.
void GuiManager::ShowQuitGame(std::vector<std::string> _params) {
  if (IsQuitting()) return;
  Instance()->ShowMessageBox(
      ELayerType::Front, [](bool) { Dravonel::NativeDravonel::ApplicationQuit(); }, false, false,
      std::move(_params));
}

void GuiManager::ShowExitMessageBox() {
  ShowMessageBox(
      ELayerType::Front,
      [](bool yes) {
        // Only a yes quits; any other answer just ends the dialog's callback.
        if (yes) Dravonel::NativeDravonel::ApplicationQuit();
      },
      true, false,
      {Localize::TextOrKey("ui_localize_Termination"), Localize::TextOrKey("ui_localize_quit")});
}

// ---- Deferred opening ----

void GuiManager::AddKey(const std::string& key, ELayerType layer) {
  // Queuing a key again moves it to the end: A, B, then A gives B, A.
  bool queued =
      std::any_of(GuiList.begin(), GuiList.end(), [&](const auto& e) { return e.first == key; });
  if (queued) Remove(key);
  // Starts with an empty list of calls, so AddKey has to come before the AddActionKey calls for
  // the same window; calls added earlier are discarded.
  GuiActionList[key] = {};
  GuiList.emplace_back(key, layer);
}

// Queues a method to invoke on the window once it is open; calls run in the order they were added.
// StartGUI walks the queued keys, so calls for a key that was never queued are not made.
void GuiManager::AddActionKey(const std::string& key, std::string name,
                              std::vector<engine::Value> param) {
  GuiActionList[key].emplace_back(std::move(name), std::move(param));
}

// Drops the key together with its calls, so that no calls are left behind for a window that will
// not open.
void GuiManager::Remove(const std::string& name) {
  RemoveAction(name);
  std::erase_if(GuiList, [&](const auto& e) { return e.first == name; });
}

void GuiManager::RemoveAction(const std::string& guiName) { GuiActionList.erase(guiName); }

void GuiManager::ClearAll() {
  GuiList.clear();
  GuiActionList.clear();
}

// Opens the queued windows in order and makes each one's calls before going on to the next.
// emptyCallback runs only when nothing was queued, not after the windows have opened.
void GuiManager::StartGUI(std::function<void()> emptyCallback) {
  if (GuiList.empty()) {
    if (emptyCallback) emptyCallback();
    return;
  }
  // Works on copies, since window code run below may call AddKey or Remove and change the
  // originals during the loop.
  auto list = GuiList;
  auto actions = GuiActionList;
  for (const auto& [key, layer] : list) {
    auto shower = Showers().find(key);
    // A key without a registered class is logged and skipped, and the remaining windows still
    // open.
    if (shower == Showers().end()) {
      engine::log::error("GuiManager: no window class \"" + key + "\" to open");
      continue;
    }
    engine::Ref<GuiBase> gui = shower->second(*this, layer);
    auto calls = actions.find(key);
    if (calls == actions.end()) continue;
    for (const auto& [method, args] : calls->second) {
      // Checked before each call: showing may have failed, or an earlier call may have destroyed
      // the window.
      if (!gui) break;
      // An unknown method name costs only that one call; the later ones are still made.
      if (!engine::TypeRegistry::has_method(key, method)) {
        engine::log::warning("GuiManager: " + key + " has no queued method " + method);
        continue;
      }
      engine::TypeRegistry::invoke(*gui, method, args);
    }
  }
  // Empties the whole queue, including entries that were added while the windows were opening.
  ClearAll();
}
