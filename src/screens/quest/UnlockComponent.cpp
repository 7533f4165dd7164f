#include "screens/quest/UnlockComponent.h"

#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/Hooks.h"
#include "ui/windows/GuiManager.h"

bool UnlockComponent::IsUnlock() const {
  if (m_ContentType == ContentType::End) return true;
  return Hooks::Value(RedDotSources::IsUnlockContent, false, m_ContentType);
}

void UnlockComponent::Refresh() { SetLockIcon(!IsUnlock()); }

void UnlockComponent::SetLockIcon(bool shown) {
  if (engine::SceneObject* icon = m_LockIcon.get()) icon->set_active(shown);
}

void UnlockComponent::OnClick_UnLockContent() {
  GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, true,
                                         LobbySources::LockedContentTexts(m_ContentType));
}
