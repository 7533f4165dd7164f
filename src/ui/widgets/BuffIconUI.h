#pragma once
// One faction-buff icon: the stat it raises and its level out of the most. NONE clears the icon
// and hides its image.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "model/battle/BattleEnums.h"
#include "ui/helpers/Helper_FactionBuff.h"

class BuffIconUI : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_ImageObject;  // the icon's picture
  Battle::BuffIconType m_eBuffType = Battle::BuffIconType::NONE;
  int32_t m_nMaxLV = 0;
  int32_t m_nLV = 0;
  Helper_FactionBuff::FactionBuffType m_eFactionBuffType =
      Helper_FactionBuff::FactionBuffType::Ally;

  void Init(Battle::BuffIconType type, int32_t maxLV, int32_t lv,
            Helper_FactionBuff::FactionBuffType factionBuffType) {
    m_eBuffType = type;
    m_nMaxLV = maxLV;
    m_nLV = lv;
    m_eFactionBuffType = factionBuffType;
    if (engine::SceneObject* image = m_ImageObject.get())
      image->set_active(type != Battle::BuffIconType::NONE);
  }
  // The picture's object while a kind is set, else nullptr.
  engine::SceneObject* GetImageObject() const {
    return m_eBuffType == Battle::BuffIconType::NONE ? nullptr : m_ImageObject.get();
  }
};
