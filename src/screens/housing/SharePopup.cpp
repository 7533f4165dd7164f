/*
 * Shows a picture scaled to fit the popup and hands its texture to the platform's share service as
 * a PNG. Open shows the window and passes the picture to InitPopup, which keeps the texture for
 * the share button and sizes the image and the frame behind it. Both buttons close the popup,
 * whether or not anything was shared.
 */
#include "screens/housing/SharePopup.h"

#include <utility>

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/services/services.h"
#include "screens/housing/LimitAtlasImage.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;

void BuildSharePopup(SceneObject& root) {
  auto* popup = root.add_component<SharePopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1300});
  popup->m_imageLimitSize = {900, 1000};
  SceneObject* parent = PopupTemplates::Child(*frame, "Parent", {0, 80}, {900, 1000});
  parent->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_parent = parent;
  SceneObject* image = PopupTemplates::Child(*parent, "Image", {0, 0}, {900, 1000});
  popup->m_shareImage = image->add_component<engine::ui::Image>();
  popup->m_shareImage->raycast_target = false;
  PopupTemplates::ButtonWithLabel(*frame, "Share", {-200, -560}, popup, &SharePopup::OnClickShare,
                                  "ui_localize_share");
  PopupTemplates::ButtonWithLabel(*frame, "Cancel", {200, -560}, popup, &SharePopup::OnClickCancel,
                                  "ui_localize_cancel");
}

}  // namespace

void SharePopup::InitPopup(std::shared_ptr<const engine::Texture2D> texture, engine::ui::Rect rect,
                           engine::ui::Vec2 pivot) {
  // Kept before the image is looked up, so sharing works even when there is no image widget to
  // fill.
  m_shareTexture = std::move(texture);
  engine::ui::Image* image = m_shareImage.get();
  if (!image) return;
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = "SharePicture";
  sprite->rect = rect;
  sprite->pivot = pivot;
  image->sprite = sprite;
  image->set_native_size();
  const engine::ui::Vec2 size{rect.width, rect.height};
  // An 1800 x 1500 rectangle in the 900 x 1000 limit gets 0.5 from the width and 0.67 from the
  // height, so 0.5 is used and the picture appears as 900 x 750.
  const float s = LimitAtlasImage::FitScale(size, m_imageLimitSize);
  image->object().transform().set_local_scale({s, s, s});
  // The scale is set on the image alone, so its parent has to be given the scaled size, enlarged
  // by kFrameMargin to leave a border around the picture.
  if (SceneObject* parent = m_parent.get())
    engine::ui::rect_of(*parent).size_delta = {size.x * s * kFrameMargin,
                                               size.y * s * kFrameMargin};
}

void SharePopup::OnClickShare() {
  // Without a texture, running services or a share service nothing is sent, and the popup just
  // closes.
  if (m_shareTexture) {
    if (engine::services::Services* s = engine::services::current(); s && s->share)
      s->share->share_file(kShareFileName, m_shareTexture->encode_png());
  }
  GuiBase::OnExit();
}

void SharePopup::OnClickCancel() { GuiBase::OnExit(); }

SharePopup* SharePopup::Open(std::shared_ptr<const engine::Texture2D> texture,
                             engine::ui::Rect rect, engine::ui::Vec2 pivot) {
  auto* popup = GuiManager::Instance()->Show<SharePopup>(GuiManager::ELayerType::Front, true);
  // If the window could not be shown, the picture is dropped and the caller gets null.
  if (popup) popup->InitPopup(std::move(texture), rect, pivot);
  return popup;
}

void SharePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/SharePopup", BuildSharePopup);
  GuiManager::RegisterWindow<SharePopup>();
}
