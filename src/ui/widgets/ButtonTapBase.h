#pragma once
// A tab-style button with two looks, inactive and active: the sprite "Button5" or "Button2" of the
// default UI atlas, the label, outline and shadow colours and the rectangle's size of the look.
// SetButton fills it with a label key, a press callback and a red dot: the red-dot key is the
// class name of a red-dot kind, added to the red-dot image's object through the type registry
// unless a red-dot component is already there.

#include <array>
#include <functional>
#include <string>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/outline.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class ButtonTapBase : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> m_RectButton;
  engine::Ref<AtlasImage> m_ImageButton;
  engine::Ref<LocalizeString> m_Text;
  engine::Ref<engine::ui::Outline> m_TextOutline;
  // The label's shadow: an offset copy drawn like an outline.
  engine::Ref<engine::ui::Outline> m_TextShadow;
  engine::Ref<AtlasImage> m_RedDot;
  // Element 0: the inactive look, element 1: the active look.
  std::array<engine::Color, 2> m_ColorText{
      {{1.0f, 1.0f, 1.0f, 150.0f / 255.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
  std::array<engine::Color, 2> m_ColorOutline{
      {{189.0f / 255.0f, 125.0f / 255.0f, 50.0f / 255.0f, 150.0f / 255.0f},
       {189.0f / 255.0f, 125.0f / 255.0f, 50.0f / 255.0f, 1.0f}}};
  std::array<engine::Color, 2> m_ColorShadow{
      {{189.0f / 255.0f, 125.0f / 255.0f, 50.0f / 255.0f, 150.0f / 255.0f},
       {189.0f / 255.0f, 125.0f / 255.0f, 50.0f / 255.0f, 1.0f}}};
  std::array<engine::ui::Vec2, 2> m_ButtonSize{{{160.0f, 85.0f}, {160.0f, 100.0f}}};
  std::function<void()> OnPressAction;

  // The label's key (no parameters), the press callback, the look and the red dot.
  void SetButton(const std::string& textKey, std::function<void()> callback, bool active,
                 const std::string& redDotKey);
  // Applies the active or inactive look.
  void ActionButton(bool active);
  // Calls the press callback, then plays the tap sound.
  void SelectButton();
  void SetRedDot(bool show);
  engine::SceneObject* GetReddot();
  engine::ui::RectTransform* GetRectTransform() { return m_RectButton.get(); }

 private:
  void AddRedDot(const std::string& key);
};
