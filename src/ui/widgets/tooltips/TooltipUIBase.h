#pragma once
// The base of the tooltip data components and of the pooled tooltip views. A control becomes a
// tooltip target by carrying a TooltipTargetUI and one data component (TooltipDataBase) that says
// what to show; the view of the data's kind is taken from the tooltip pool, filled from the data
// (SetData), sized to its content (Align) and given back hidden.
//
// A view is also a selectable press handler, so a press on the panel makes it the event system's
// selected object: the target's dismissal watcher keeps a tooltip open for a press on its own
// panel and closes it for any other.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/tooltips/TooltipTypes.h"

class TooltipDataBase : public engine::Component {
 public:
  virtual TooltipType GetTooltipType() const = 0;
};

class TooltipUIBase : public engine::ui::Selectable, public engine::ui::PointerDownHandler {
 public:
  static constexpr float BOTTOM_OFFSET = 20.0f;
  static constexpr float TEXT_LINE_OFFSET = 10.0f;

  engine::Ref<engine::ui::RectTransform> tooltipTransform;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::ui::Vec2 defaultSize;  // the panel's size when the view was made
  bool isValidData = false;      // the result of the last InitData

  virtual TooltipType GetTooltipType() const = 0;
  // Once, before the view's first use.
  virtual void Initialize() {}
  // Called with data of the view's own kind only.
  virtual void SetData(TooltipDataBase& _input) = 0;
  virtual void Clear() {}
  // Sizes the panel to its content.
  virtual void Align() = 0;
  virtual void OnHide() {}
  virtual void OnShow() {}

  // Valid when the data is present and of the view's kind; a valid datum is passed to SetData.
  bool InitData(TooltipDataBase* _input);
  bool IsValidData(const TooltipDataBase* _data) const {
    return _data && _data->GetTooltipType() == GetTooltipType();
  }
  // Activates the view's object, sizes it (Align), then OnShow.
  void Show(bool IsDefalut);
  // When the view's object is active: Clear, deactivate, OnHide.
  void Hide();
  void SetAlpha(float _alpha);
  // The label takes the font of its localized text's font symbol.
  static void SetFont(LocalizeString* _textTarget);

  void on_pointer_down(engine::ui::Vec2) override {}

  // The size of the panel's rectangle.
  engine::ui::Vec2 Size() const;
  void SetSize(engine::ui::Vec2 size);

 protected:
  void on_create() override;

 private:
  bool initialized_ = false;
};

// The pooled views by kind: the asset templates of the tooltip bundle type, taken from and given
// back to the object pool.
namespace TooltipPool {

// The template of a kind; empty for Unknown (no view).
std::string_view TemplateName(TooltipType type);
// A view of the kind from the pool; nullptr for a kind without template or when the pool has none.
TooltipUIBase* LoadTooltipUI(TooltipType type);
// Hides the view and gives its object back to the pool.
void UnloadTooltipUI(TooltipUIBase* view);

}  // namespace TooltipPool
