/*
 * Turns a window's enable, start and disable hooks into OnEnter, OnStart and OnLeave, and routes
 * the default close through GuiManager.
 */
#include "ui/windows/GuiBase.h"

#include "ui/windows/GuiManager.h"

void GuiBase::OnExit() {
  if (!GuiManager::IsQuitting()) GuiManager::Instance()->Hide(m_typeName);
}

void GuiBase::SetParameter(std::string typeName, Params pParams) {
  m_typeName = std::move(typeName);
  _params = std::move(pParams);
}

void GuiBase::SetBackground(bool isActive) {
  if (engine::SceneObject* bg = m_background.get()) bg->set_active(isActive);
}

void GuiBase::Finish() {
  // Runs before the flag is set, so OnFinish can still see IsFinished() as false.
  OnFinish();
  _isFinished = true;
}

void GuiBase::on_enable() {
  _isFinished = false;
  OnEnter();
  if (!OnShown.empty()) OnShown.raise(this);
}

void GuiBase::on_start() {
  _isFinished = false;
  OnStart();
}

void GuiBase::on_disable() {
  OnLeave();
  _params.reset();
}
