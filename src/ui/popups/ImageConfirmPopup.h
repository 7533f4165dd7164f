#pragma once
// The message box with a picture: the texts, buttons, sounds and answers of the message box, a
// picture from an atlas scaled down to fit a limit, an optional frame around it, and the message
// in a scroll view that starts at its top.

#include <functional>
#include <string>

#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"

class ImageConfirmPopup : public ConfirmPopup {
 public:
  engine::Ref<AtlasImage> m_image;
  engine::ui::Vec2 m_imageLimitSize = {600, 400};
  engine::Ref<AtlasImage> m_frame;
  engine::Ref<engine::ui::ScrollRect> m_scrollRect;

  // The picture without a frame.
  void Init(AtlasType atlasType, std::string imagePath, std::function<void(bool)> _onAction,
            bool isYesNo, bool isBgExit);
  // The picture inside a frame.
  void Init(AtlasType imageAtlas, std::string imagePath, AtlasType frameAtlas,
            std::string framePath, std::function<void(bool)> _onAction, bool isYesNo,
            bool isBgExit);

  // The uniform factor that fits a picture of the given size into the limit (never above 1).
  static float FitScale(engine::ui::Vec2 size, engine::ui::Vec2 limit);

 private:
  void SetPicture(AtlasType atlasType, std::string imagePath);
  void Finish(std::function<void(bool)> _onAction, bool isYesNo, bool isBgExit);
  engine::Sequence CoScrollToTop();
  engine::SequenceSlot m_scrollToTop;
};
