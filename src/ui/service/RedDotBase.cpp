#include "ui/service/RedDotBase.h"

#include "engine/core/scene_object.h"
#include "ui/widgets/AtlasImage.h"

void RedDotBase::OnAwake() { m_cDotImage = object().get_component<AtlasImage>(); }

void RedDotBase::OnEnableMethod() {
  RedDotManager::OnRedDotEvent.add<&RedDotBase::HandleRedDotEvent>(this);
  RedDotManager::AddDics(m_RedDotType, this);
}

void RedDotBase::OnDisableMethod() {
  RedDotManager::OnRedDotEvent.remove(this, &RedDotBase::HandleRedDotEvent);
  RedDotManager::DelDics(m_RedDotType, this);
}

void RedDotBase::EnableDot(bool enable) {
  if (m_cDotImage) m_cDotImage->SetColor(enable ? kShown : kHidden);
}

bool RedDotBase::IsDotShown() const {
  if (!m_cDotImage) return false;
  engine::ui::Image* image = m_cDotImage->Parent();
  return image && image->color.a > 0;
}
