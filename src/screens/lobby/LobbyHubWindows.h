#pragma once
// The lobby's hub windows, each the window of a main menu on the Back layer: the camp hub
// (CampMainWindow) and the adventure hub (AreaMainWindow). Closing one with the back key raises
// its class's OnExitEvent, on which the lobby returns to the campaign.

#include "engine/core/signal.h"
#include "ui/windows/GuiBase.h"

template <class Self>
class LobbyMenuWindow : public GuiBase {
 public:
  static inline engine::Signal<> OnExitEvent;
  void OnExit() override {
    GuiBase::OnExit();
    OnExitEvent.raise();
  }

 protected:
  void OnCreate() override {}
  void OnEnter() override {}
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};

class CampMainWindow : public LobbyMenuWindow<CampMainWindow> {
 public:
  static void Register();
};

class AreaMainWindow : public LobbyMenuWindow<AreaMainWindow> {
 public:
  static void Register();
};
