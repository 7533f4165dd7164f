#pragma once
// The preview of a room picture: a rectangle of the captured screen shown fitted into the
// popup's box, framed 2.5 % larger; sharing hands the whole captured picture to the phone's
// share sheet as "Image.png" and closes the popup.

#include <memory>

#include "engine/core/object.h"
#include "engine/media/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/popups/PopupBase.h"

class SharePopup : public PopupBase {
 public:
  static constexpr const char* kShareFileName = "Image.png";
  // How much larger than the picture its frame is.
  static constexpr float kFrameMargin = 1.025f;

  // The frame's rectangle.
  engine::Ref<engine::SceneObject> m_parent;
  engine::ui::Vec2 m_imageLimitSize{0, 0};
  engine::Ref<engine::ui::Image> m_shareImage;
  std::shared_ptr<const engine::Texture2D> m_shareTexture;

  // `rect` is the part of the texture shown, in pixels, `pivot` the sprite's pivot.
  void InitPopup(std::shared_ptr<const engine::Texture2D> texture, engine::ui::Rect rect,
                 engine::ui::Vec2 pivot);
  void OnClickShare();
  void OnClickCancel();

  // Shows the popup on the front layer and initialises it.
  static SharePopup* Open(std::shared_ptr<const engine::Texture2D> texture, engine::ui::Rect rect,
                          engine::ui::Vec2 pivot);
  static void Register();
};
