#pragma once
// The base of every window and popup. It turns the object's hooks into the window hooks, holds
// the parameters of the last Show, carries the dimming background and gives the default close:
//   created      OnCreate
//   activated    finished flag cleared, OnEnter
//   first frame  finished flag cleared, OnStart
//   deactivated  OnLeave, parameters cleared
//   destroyed    OnDelete
// A window made from its template runs OnCreate and OnEnter before the window manager gives it
// its key and parameters; OnStart already sees them.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"

class GuiBase : public engine::Component {
 public:
  using Params = std::optional<std::vector<std::string>>;

  // Raised as any window is shown (enabled), with the window: what a run of the client that
  // walks its windows (the lobby tour) records of the windows a player saw. Whoever adds a
  // handler removes it when done.
  static inline engine::Signal<const GuiBase*> OnShown;

  // The window's dimming background; only the top window of the stack shows it.
  engine::Ref<engine::SceneObject> m_background;

  bool IsFinished() const { return _isFinished; }
  const Params& GetParams() const { return _params; }
  const std::string& TypeName() const { return m_typeName; }

  // The back key and the close buttons: hides the window.
  virtual void OnExit();
  // Stores the window key and the parameters (the window manager's call).
  void SetParameter(std::string typeName, Params pParams);
  void IsRender(bool pIsRender) { object().set_active(pIsRender); }
  void SetBackground(bool isActive);
  void Finish();

 protected:
  virtual void OnCreate() = 0;
  virtual void OnEnter() = 0;
  virtual void OnStart() = 0;
  virtual void OnFinish() = 0;
  virtual void OnLeave() = 0;
  virtual void OnDelete() = 0;

  void on_create() override { OnCreate(); }
  void on_enable() override;
  void on_start() override;
  void on_disable() override;
  void on_destroy() override { OnDelete(); }

  bool _isFinished = false;
  Params _params;
  std::string m_typeName;
};
