#pragma once
// The window manager: opens every window by its class name on one of three layer canvases, keeps
// the stack of shown windows (spanning the layers; only the top one shows its dimming background),
// a cache of hidden windows for reuse, the back key's answer, a queue of windows to open after
// the next scene load, and the entry points of the common popups.
//
// A window class T is made from the template "UI/Popup/<T>" (TemplateRegistry), else from the
// template the popup bundle's entry "<T>" names. At most one instance of each class exists.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/core/math.h"
#include "engine/core/type_name.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/AtlasType.h"
#include "ui/windows/GuiBase.h"

namespace GuiManagerDefine {
#define ZK_ENUM_GuiManagerDefine_ELayerType(X) X(Back, 0) X(Front, 1) X(MostFront, 2)
ENGINE_ENUM(ELayerType, int32_t, ZK_ENUM_GuiManagerDefine_ELayerType)
}  // namespace GuiManagerDefine

class GuiManager : public Singleton::Component::SingletonComponent<GuiManager> {
 public:
  using ELayerType = GuiManagerDefine::ELayerType;
  using Params = GuiBase::Params;

  engine::Ref<engine::ui::Canvas> topmostCanvas;
  engine::Ref<engine::ui::Canvas> frontCanvas;
  engine::Ref<engine::ui::Canvas> backCanvas;
  engine::Ref<engine::ui::Camera> clearCamera;

  // While set, every ShowLoading only hides the loading indicator.
  bool IgnoreLoadingPopup = false;

  // ---- Windows ----
  // Registers the class for opening by name (deferred opening) and its queued-call methods.
  template <class T>
  static engine::TypeRegistry::Builder<T> RegisterWindow() {
    const std::string& key = engine::type_name<T>();
    Showers()[key] = [](GuiManager& m, ELayerType layer) -> GuiBase* {
      return m.Show<T>(layer, true, std::nullopt);
    };
    return engine::TypeRegistry::add<T>(key);
  }

  // Opens (pShow true) or hides (false) the window class T; the window as T, or nullptr when it
  // was not shown or has no template (logged; nothing is registered then).
  template <class T>
  T* Show(ELayerType pLayer, bool pShow, Params pParams = std::nullopt) {
    return dynamic_cast<T*>(ShowByKey(engine::type_name<T>(), pLayer, pShow, std::move(pParams)));
  }
  template <class T>
  void Hide() {
    Hide(engine::type_name<T>());
  }
  void Hide(std::string _guiTypeName);
  template <class T>
  T* Find() const {
    auto it = _showGuiEntityList.find(engine::type_name<T>());
    return it == _showGuiEntityList.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }
  template <class T>
  bool IsShowExistGUI() const {
    return InStack(engine::type_name<T>());
  }
  // The same for a window key, for a window class of a layer above.
  bool IsShowExistGUI(const std::string& key) const { return InStack(key); }
  std::string GetCurrentGUIName() const;
  void HideGuiBaseAll(bool _bDestroy);
  void HandlerHideGuiBaseAll() { HideGuiBaseAll(true); }
  // The back key: the top window's OnExit; false with no window shown.
  bool OnEscape();
  int GetCanvasChildCount(ELayerType _eLayerType, bool _bIncludeInactive) const;

  engine::ui::Camera* TopMostCamera() const;
  engine::ui::Camera* FrontCamera() const;
  engine::ui::Camera* BackCamera() const;
  engine::ui::Camera* ClearCamera() const { return clearCamera.get(); }
  engine::ui::Canvas* TopMostCanvas() const { return topmostCanvas.get(); }
  engine::ui::Canvas* FrontCanvas() const { return frontCanvas.get(); }
  engine::ui::Canvas* BackCanvas() const { return backCanvas.get(); }
  engine::ui::RectTransform* TopMostCanvasRectTransform() const;
  engine::ui::RectTransform* FrontCanvasRectTransform() const;

  // The stack of shown keys, oldest first; the hidden cache's keys.
  const std::vector<std::string>& ShownStack() const { return _showGuiStringList; }
  bool IsCached(const std::string& key) const { return _hideGuiEntityList.count(key) > 0; }

  // ---- Common popups ----
  void ShowMessageBox(ELayerType _eType, std::function<void(bool)> _onAction, bool _isYesNo,
                      bool _isBgExit, std::vector<std::string> _params);
  // The message box with a picture of the atlas, without and with a frame around it.
  void ShowImageMessageBox(ELayerType _eType, AtlasType _atlasType, std::string _imagePath,
                           std::function<void(bool)> _onAction, bool _isYesNo, bool _isBgExit,
                           std::vector<std::string> _params);
  void ShowImageMessageBox(ELayerType _eType, AtlasType _imageAtlas, std::string _imagePath,
                           AtlasType _frameAtlas, std::string _framePath,
                           std::function<void(bool)> _onAction, bool _isYesNo, bool _isBgExit,
                           std::vector<std::string> _params);
  void ShowToastMessage(std::string _str, float _duration);
  void ShowToastMessage(std::string _str, float _duration, std::vector<std::string> _params);
  void ShowToastMessage(std::string _str, float _duration, engine::Vec3 _addPosition,
                        std::vector<std::string> _params);
  // Shows the loading indicator (isView: visible after half a second of real time) or ends one
  // showing; the showings are counted and the indicator lifts at the last end.
  void ShowLoading(bool _isShow, bool _isView);
  static void ShowQuitGame(std::vector<std::string> _params);
  void ShowExitMessageBox();

  // ---- Deferred opening ----
  using QueuedCall = std::pair<std::string, std::vector<engine::Value>>;
  static inline std::vector<std::pair<std::string, ELayerType>> GuiList;
  static inline std::map<std::string, std::vector<QueuedCall>> GuiActionList;

  template <class T>
  static void Add(ELayerType layer) {
    AddKey(engine::type_name<T>(), layer);
  }
  template <class T>
  static void AddAction(std::string name, std::vector<engine::Value> param) {
    AddActionKey(engine::type_name<T>(), std::move(name), std::move(param));
  }
  static void AddKey(const std::string& key, ELayerType layer);
  static void AddActionKey(const std::string& key, std::string name,
                           std::vector<engine::Value> param);
  static void Remove(const std::string& name);
  static void RemoveAction(const std::string& guiName);
  static void ClearAll();
  void StartGUI(std::function<void()> emptyCallback);

  // The window of the key as the manager shows it; the typed Show is the usual call.
  GuiBase* ShowByKey(const std::string& key, ELayerType pLayer, bool pShow, Params pParams);

 protected:
  void AwakeInstance() override;
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;

 private:
  using Shower = std::function<GuiBase*(GuiManager&, ELayerType)>;
  static std::map<std::string, Shower>& Showers();

  engine::ui::Canvas* CanvasOf(ELayerType layer) const;
  bool InStack(const std::string& key) const;
  void RegisterShown(const std::string& key, GuiBase* gui);
  void UnregisterShown(const std::string& key);
  GuiBase* CreateWindow(const std::string& key, ELayerType pLayer);

  std::map<std::string, engine::Ref<GuiBase>> _showGuiEntityList;
  std::map<std::string, engine::Ref<GuiBase>> _hideGuiEntityList;
  std::vector<std::string> _showGuiStringList;
  // The loading indicator's showings not yet ended: it lifts at the last end (ShowLoading).
  int32_t m_loadingShowings = 0;
};
