#pragma once
// A drop-down: the chosen option's text on its caption; a tap on the caption of an interactable
// drop-down opens the list of its options below it (the rows "List/Option<i>", each a button with
// the option's text), a second tap closes it. A tap on a row chooses that option and closes the
// list. The value is the chosen option's index, always inside the options (0 without any);
// choosing another option raises onValueChanged, choosing the shown one raises nothing.
// A drop-down made without a caption or list (a component alone) keeps its options and value and
// opens nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

class DropDown : public engine::ui::Selectable, public engine::ui::PointerClickHandler {
 public:
  std::vector<std::string> options;
  int value = 0;
  engine::Signal<int> onValueChanged;
  // The caption's text and the parent of the option rows; none for a drop-down without a look.
  engine::Ref<engine::ui::Text> captionText;
  engine::Ref<engine::SceneObject> list;
  engine::ui::Vec2 optionSize{300, 80};

  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  // Chooses the option (held inside the options) and raises onValueChanged on a change.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // The caption shows the chosen option's text (empty without options).
  void RefreshShownValue();

  bool IsExpanded() const;
  // Opens the list with one row per option; nothing when not interactable or without a list.
  void Show();
  void Hide();
  // The shown row of an option; none when the list is closed or the index is outside.
  engine::SceneObject* OptionObject(int index) const;

  void on_pointer_click(engine::ui::Vec2) override;

  // A drop-down "name" of `size` at `pos`: its picture, the caption "Label" and the closed list
  // "List" under its bottom edge.
  static DropDown* Build(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                         engine::ui::Vec2 size);

 protected:
  void on_disable() override { Hide(); }

 private:
  int Clamp(int index) const;
  void OnClickOption(int index);
};

// The UI driver's part for drop-downs: picks an option as a player would, a tap on the caption
// to open the list and a tap on the option's row, through the raycast. False when the drop-down
// is missing or hidden, takes no tap, or has no such row.
namespace DropDownDriver {

bool Pick(engine::SceneObject* dropDown, int index);
bool Pick(std::string_view path, int index);

}  // namespace DropDownDriver
