#pragma once
// A window whose life-cycle hooks do nothing: the common popups do their work in their
// initializers and answers, not in the hooks.

#include "ui/windows/GuiBase.h"

class PopupBase : public GuiBase {
 protected:
  void OnCreate() override {}
  void OnEnter() override {}
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};
