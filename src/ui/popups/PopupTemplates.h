#pragma once
// The templates of the common popups, and the small builders window templates share.

#include "battle/presentation/ButtonSound.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "ui/widgets/LocalizeString.h"

namespace PopupTemplates {

// Registers the templates "UI/Popup/<class>" of the common popups and their window classes.
void RegisterCommonPopups();
// The part of the above for the picture box, the two-button and input boxes and the bubbles.
void RegisterAnswerPopups();

// Plays a sound on the UI sound-effect track (nothing while the sound manager shuts down).
void PlayUiSound(ButtonSound sound);

engine::SceneObject* Child(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size);
engine::SceneObject* Stretched(engine::SceneObject& parent, const char* name);
LocalizeString* Label(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                      engine::ui::Vec2 size);
engine::ui::Button* ButtonWithLabel(engine::SceneObject& parent, const char* name,
                                    engine::ui::Vec2 pos, LocalizeString** label);
// A labelled button calling `onClick` of `owner`, its label keyed `textKey` (none when empty).
template <class T>
engine::ui::Button* ButtonWithLabel(engine::SceneObject& parent, const char* name,
                                    engine::ui::Vec2 pos, T* owner, void (T::*onClick)(),
                                    const char* textKey = "") {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = ButtonWithLabel(parent, name, pos, &label);
  if (textKey[0] != '\0') label->SetLocaleKey(textKey);
  button->on_click.add(owner, onClick);
  return button;
}
// A window T on the root stretched over its canvas, with its dimming background "Background".
template <class T>
T* DimmedWindow(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* window = root.template add_component<T>();
  engine::SceneObject* bg = Stretched(root, "Background");
  bg->template add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  window->m_background = bg;
  return window;
}
// The dimming background "Background" of an existing window on the root stretched over its canvas,
// and a centred frame "Frame" of `size` in front of it; the frame.
template <class W>
engine::SceneObject* DimmedFrame(engine::SceneObject& root, W* window, engine::ui::Vec2 size) {
  engine::ui::rect_of(root).stretch();
  engine::SceneObject* bg = Stretched(root, "Background");
  bg->template add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  window->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, size);
  frame->template add_component<engine::ui::Image>();
  return frame;
}
// A text input "name" of `size` at `pos` on a picture, its text "Text" inside with a margin of 10
// on each side. The text shows what the player typed as it stands, never as markup.
engine::ui::InputField* InputBox(engine::SceneObject& parent, const char* name,
                                 engine::ui::Vec2 pos, engine::ui::Vec2 size);
// A scroll view of `size` at `pos` with its viewport and a content anchored at its top left.
engine::ui::ScrollRect* ScrollView(engine::SceneObject& parent, const char* name,
                                   engine::ui::Vec2 pos, engine::ui::Vec2 size);
// The recycled list L on a new scroll view, its rows made from the template `row`, `lines` rows
// side by side.
template <class L>
L* ScrollList(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
              engine::ui::Vec2 size, const char* row, int32_t lines) {
  engine::ui::ScrollRect* view = ScrollView(parent, name, pos, size);
  auto* list = view->object().template add_component<L>();
  list->scrollRect = view;
  list->itemTemplate = row;
  list->lineCount = lines;
  return list;
}

}  // namespace PopupTemplates
