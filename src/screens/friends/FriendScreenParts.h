#pragma once
// What the friend screens share: the plain texts of what players write, the tab switches that
// act as one group, the count text of friends against the most allowed, and the builders of
// their templates' plain texts and tab switches.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

namespace FriendScreenParts {

// A text a player wrote (a nickname, a greeting, a guild name), shown as written: never markup.
inline void SetPlainText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) {
    t->rich_text = false;
    t->set_text(text);
  }
}

// A fixed text on a label that may be missing.
inline void SetLabel(const engine::Ref<LocalizeString>& label, std::string text) {
  if (LocalizeString* l = label.get()) l->SetCustomText(std::move(text));
}

// The tab switches of a window act as one group. Called when `changed` reports `on`: a switch
// turned on turns the others off without notice and answers true (its tab is to be shown); a
// switch tapped off while no other is on stays on and answers false, as does any other change.
inline bool SwitchInGroup(const std::vector<engine::ui::Toggle*>& group,
                          engine::ui::Toggle* changed, bool on) {
  if (!changed) return false;
  if (!on) {
    bool other = false;
    for (engine::ui::Toggle* t : group) other = other || (t && t != changed && t->is_on());
    if (!other) changed->set_is_on_without_notify(true);
    return false;
  }
  for (engine::ui::Toggle* t : group) {
    if (t && t != changed) t->set_is_on_without_notify(false);
  }
  return true;
}

// The friend count against the most allowed: "3<color=#d1d1d1>/30</color>".
inline std::string FriendCountText(int32_t count, int32_t max) {
  return std::to_string(count) + "<color=#d1d1d1>/" + std::to_string(max) + "</color>";
}

// A plain text "name" of `size` at `pos` under `parent`.
engine::ui::Text* PlainText(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                            engine::ui::Vec2 size);
// An atlas picture "name" of `size` at `pos` under `parent`, taking no touches.
AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size);
// A tab switch "name" at `pos` under `parent`, labelled with the key's text.
engine::ui::Toggle* TabSwitch(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                              const char* key);

}  // namespace FriendScreenParts
