#pragma once
// One faction-buff icon: the stat it raises and its level out of the most, drawn as the stat's
// picture, a frame by the most level and a gauge filled to the level. NONE clears the icon and
// hides its image. A tap opens the side's faction-buff information (the screens install it).

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "model/battle/BattleEnums.h"
#include "ui/helpers/Helper_FactionBuff.h"
#include "ui/widgets/AtlasImage.h"

class BuffIconUI : public engine::Component {
 public:
  static constexpr std::string_view ATK_BUFF_IMAGE_NAME = "PowerUp1_Buff";
  static constexpr std::string_view HP_BUFF_IMAGE_NAME = "HpUp1_Buff";
  static constexpr std::string_view DEF_BUFF_IMAGE_NAME = "GuardUp1_Buff";
  static constexpr std::string_view SP_HIT_BUFF_IMAGE_NAME = "MpUp1_Buff";
  static constexpr std::string_view CRIT_BUFF_IMAGE_NAME = "FatalBlowUp1_Buff";
  static constexpr std::string_view CRIT_DAMAGE_BUFF_IMAGE_NAME = "FatalBlowEffectUp1_Buff";
  static constexpr std::string_view HAST_BUFF_IMAGE_NAME = "FastUp1_Buff";
  static constexpr std::string_view FRAME_LV1_NAME = "Buff_Frame1";
  static constexpr std::string_view FRAME_LV2_LV4_NAME = "Buff_Frame3";
  static constexpr std::string_view FRAME_LV3_NAME = "Buff_Frame2";

  // Opens the faction-buff information of a side; installed by the screens (none: a tap does
  // nothing).
  static inline engine::Hook<void(Helper_FactionBuff::FactionBuffType)> OpenBuffPageHandler{
      "BuffIconUI::OpenBuffPageHandler"};

  engine::Ref<engine::SceneObject> m_ImageObject;  // the icon's picture
  engine::Ref<AtlasImage> m_BuffImage, m_BuffFrame;
  engine::Ref<engine::ui::Image> m_BuffGage;  // filled to level / most level
  Battle::BuffIconType m_eBuffType = Battle::BuffIconType::NONE;
  int32_t m_nMaxLV = 0;
  int32_t m_nLV = 0;
  Helper_FactionBuff::FactionBuffType m_eFactionBuffType =
      Helper_FactionBuff::FactionBuffType::Ally;

  void Init(Battle::BuffIconType type, int32_t maxLV, int32_t lv,
            Helper_FactionBuff::FactionBuffType factionBuffType);
  // The picture's object while a kind is set, else nullptr.
  engine::SceneObject* GetImageObject() const {
    return m_eBuffType == Battle::BuffIconType::NONE ? nullptr : m_ImageObject.get();
  }
  // The picture of a kind; empty for NONE.
  static std::string_view ImageNameOf(Battle::BuffIconType type);
  // The frame of a most level; empty for a level without its own frame.
  static std::string_view FrameNameOf(int32_t maxLV);
  void OpenBuffPage() {
    if (OpenBuffPageHandler) OpenBuffPageHandler(m_eFactionBuffType);
  }
};
