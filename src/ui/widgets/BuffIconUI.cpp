/*
 * Draws one buff from its kind, most level and level. Init stores the values first, since
 * GetImageObject and OpenBuffPage read them later, and then updates whichever of the picture,
 * frame and gauge are set.
 */
#include "ui/widgets/BuffIconUI.h"

using Battle::BuffIconType;

std::string_view BuffIconUI::ImageNameOf(BuffIconType type) {
  switch (type) {
    case BuffIconType::ATK:
      return ATK_BUFF_IMAGE_NAME;
    case BuffIconType::HP:
      return HP_BUFF_IMAGE_NAME;
    case BuffIconType::DEF:
      return DEF_BUFF_IMAGE_NAME;
    case BuffIconType::MPPAY:
      return SP_HIT_BUFF_IMAGE_NAME;
    case BuffIconType::CRI:
      return CRIT_BUFF_IMAGE_NAME;
    case BuffIconType::CDMG:
      return CRIT_DAMAGE_BUFF_IMAGE_NAME;
    case BuffIconType::HAST:
      return HAST_BUFF_IMAGE_NAME;
    default:
      return {};
  }
}

std::string_view BuffIconUI::FrameNameOf(int32_t maxLV) {
  switch (maxLV) {
    case 1:
      return FRAME_LV1_NAME;
    case 2:
    // Most levels 2 and 4 share a frame.
    case 4:
      return FRAME_LV2_LV4_NAME;
    case 3:
      return FRAME_LV3_NAME;
    default:
      return {};
  }
}

void BuffIconUI::Init(BuffIconType type, int32_t maxLV, int32_t lv,
                      Helper_FactionBuff::FactionBuffType factionBuffType) {
  m_eBuffType = type;
  m_nMaxLV = maxLV;
  m_nLV = lv;
  m_eFactionBuffType = factionBuffType;
  if (engine::SceneObject* image = m_ImageObject.get())
    image->set_active(type != BuffIconType::NONE);
  // NONE leaves the sprites and the gauge as they were; only the image object is hidden.
  if (type == BuffIconType::NONE) return;
  if (AtlasImage* image = m_BuffImage.get()) image->SetImageName(std::string(ImageNameOf(type)));
  const std::string_view frame = FrameNameOf(maxLV);
  // A most level outside 1 to 4 has no frame name and keeps the frame already drawn.
  if (AtlasImage* f = m_BuffFrame.get(); f != nullptr && !frame.empty())
    f->SetImageName(std::string(frame));
  if (engine::ui::Image* gage = m_BuffGage.get()) {
    // Level 1 of 4 fills 0.25; a most level of zero gives an empty gauge instead of a division by
    // zero.
    gage->fill_amount = maxLV > 0 ? static_cast<float>(lv) / static_cast<float>(maxLV) : 0.0f;
  }
}
