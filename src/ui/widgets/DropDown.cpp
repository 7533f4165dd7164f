/*
 * Keeps the option texts and the chosen index, and shows them on a caption and a list of row
 * objects. Changes to the value or the options refresh the caption at once, but the rows are
 * brought up to date only in Show. A tap on a row goes through OnClickOption to SetValue, the one
 * place that raises onValueChanged. Build makes the scene objects the widget refers to, and
 * DropDownDriver taps them from outside.
 */
#include "ui/widgets/DropDown.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "engine/ui/graphic.h"
#include "ui/popups/PopupTemplates.h"

namespace {

constexpr const char* kDropDownOptionPrefix = "Option";

}  // namespace

int DropDown::Clamp(int index) const {
  // Without options the upper bound would be -1, below the lower one, which std::clamp doesn't
  // allow. With three options, 7 becomes 2 and -1 becomes 0.
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

// The value returns to 0 without raising onValueChanged.
void DropDown::ClearOptions() {
  options.clear();
  value = 0;
  Hide();
  RefreshShownValue();
}

void DropDown::AddOptions(const std::vector<std::string>& texts) {
  options.insert(options.end(), texts.begin(), texts.end());
  value = Clamp(value);
  RefreshShownValue();
}

void DropDown::SetValue(int index) {
  // Clamping comes before the comparison: with three options and value 2, SetValue(9) ends at 2
  // and raises nothing.
  index = Clamp(index);
  if (index == value) return;
  value = index;
  RefreshShownValue();
  // Raised last, so handlers already read the new value and caption.
  onValueChanged.raise(index);
}

void DropDown::SetValueWithoutNotify(int index) {
  value = Clamp(index);
  RefreshShownValue();
}

void DropDown::RefreshShownValue() {
  engine::ui::Text* caption = captionText.get();
  if (!caption) return;
  // A negative value turns into a huge size_t, so the single comparison below covers both ends.
  const auto at = static_cast<size_t>(value);
  caption->set_text(at < options.size() ? options[at] : std::string());
}

bool DropDown::IsExpanded() const {
  const engine::SceneObject* rows = list.get();
  return rows && rows->active_self();
}

// Rows are found by name and reused: a missing one is built once with its click handler, and each
// opening then refreshes position, text and colour. Adding the handler outside that branch would
// make one tap choose several times.
void DropDown::Show() {
  engine::SceneObject* rows = list.get();
  if (!rows || !is_interactable()) return;
  const float w = optionSize.x, h = optionSize.y;
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string name = kDropDownOptionPrefix + std::to_string(i);
    engine::SceneObject* row = rows->find_child(name);
    if (!row) {
      row = PopupTemplates::Child(*rows, name.c_str(), {0, 0}, {w, h});
      engine::ui::RectTransform& rt = engine::ui::rect_of(*row);
      rt.anchor_min = rt.anchor_max = {0.5f, 1};
      row->add_component<engine::ui::Image>();
      const int index = static_cast<int>(i);
      row->add_component<engine::ui::Button>()->on_click.add_for(
          this, [this, index] { OnClickOption(index); });
      PopupTemplates::Child(*row, "Label", {0, 0}, {w - 20, h - 10})
          ->add_component<engine::ui::Text>();
    }
    // Half a row down from the top anchor, then one row each: with h = 80, row 0 sits at -40 and
    // row 2 at -200.
    engine::ui::rect_of(*row).anchored_position = {0, -h / 2 - h * static_cast<float>(i)};
    engine::SceneObject* caption = row->find_child("Label");
    if (auto* label = caption ? caption->get_component<engine::ui::Text>() : nullptr)
      label->set_text(options[i]);
    if (auto* image = row->get_component<engine::ui::Image>())
      image->color =
          static_cast<int>(i) == value ? engine::Color{1, 1, 0.5f, 1} : engine::Color{1, 1, 1, 1};
    row->set_active(true);
  }
  // Rows of options removed since the last opening stay closed.
  for (engine::SceneObject* row : rows->children()) {
    const std::string& name = row->name();
    if (!name.starts_with(kDropDownOptionPrefix)) continue;
    // A row named otherwise than by its number is none of the options'.
    const std::string_view number =
        std::string_view(name).substr(std::string_view(kDropDownOptionPrefix).size());
    size_t i = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), i);
    // With three options this closes "Option3" (outside), "Option1x" (digits end early) and a bare
    // "Option" (no number).
    if (error != std::errc() || end != number.data() + number.size() || i >= options.size())
      row->set_active(false);
  }
  engine::ui::rect_of(*rows).size_delta = {w, h * static_cast<float>(options.size())};
  rows->set_active(true);
}

void DropDown::Hide() {
  if (engine::SceneObject* rows = list.get()) rows->set_active(false);
}

engine::SceneObject* DropDown::OptionObject(int index) const {
  const engine::SceneObject* rows = list.get();
  // Hide leaves the rows in place, so a closed list has to be ruled out here. IsExpanded is also
  // false without a list, which keeps rows from being null below.
  if (!IsExpanded() || index < 0 || static_cast<size_t>(index) >= options.size()) return nullptr;
  return rows->find_child(kDropDownOptionPrefix + std::to_string(index));
}

void DropDown::on_pointer_click(engine::ui::Vec2) {
  if (!is_interactable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void DropDown::OnClickOption(int index) {
  // The list closes first, so onValueChanged handlers find it closed.
  Hide();
  SetValue(index);
}

DropDown* DropDown::Build(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                          engine::ui::Vec2 size) {
  engine::SceneObject* root = PopupTemplates::Child(parent, name, pos, size);
  root->add_component<engine::ui::Image>();
  auto* dropDown = root->add_component<DropDown>();
  dropDown->optionSize = size;
  dropDown->captionText = PopupTemplates::Child(*root, "Label", {0, 0}, {size.x - 20, size.y - 10})
                              ->add_component<engine::ui::Text>();
  engine::SceneObject* rows = PopupTemplates::Child(*root, "List", {0, -size.y / 2}, {size.x, 0});
  engine::ui::RectTransform& rt = engine::ui::rect_of(*rows);
  // Anchored to the bottom centre with the pivot on its own top edge, the list grows downward when
  // Show sets its height.
  rt.anchor_min = rt.anchor_max = {0.5f, 0};
  rt.pivot = {0.5f, 1};
  rt.anchored_position = {0, 0};
  rows->set_active(false);
  dropDown->list = rows;
  return dropDown;
}

namespace DropDownDriver {

bool Pick(engine::SceneObject* dropDown, int index) {
  auto* widget = dropDown ? dropDown->get_component<DropDown>() : nullptr;
  if (!widget) return false;
  // A list that is already open gets no tap here, as that would close it. The row is looked up
  // only afterwards, because Show may have to create it.
  if (!widget->IsExpanded() && !engine::ui::driver::click(dropDown)) return false;
  engine::SceneObject* row = widget->OptionObject(index);
  return row != nullptr && engine::ui::driver::click(row);
}

bool Pick(std::string_view path, int index) { return Pick(engine::ui::driver::find(path), index); }

}  // namespace DropDownDriver
