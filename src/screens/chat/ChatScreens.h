#pragma once
// The chat screens' templates and window classes, and what they install into the chat state and
// the lobby's red dots. The client's start-up calls both.

namespace engine {
class SceneObject;
}

namespace ChatScreens {

// The message rows' pool is named after this template (the built-in resource "UI/Popup/<name>"
// names the registered row template).
inline constexpr const char* kMessageRowPool = "ChatMessage";
inline constexpr const char* kMessageRowTemplate = "UI/Chat/ChatMessage";

// The chat window, its rows, the emote picker, the channel list and the language channel popup.
void Register();
// The chat state's window hooks (whether the chat menu is shown, the channel's re-initialization,
// the appending of arrived messages) and the chat badges' sources (the chat state, its channel
// keys and the lobby's menu).
void InstallHooks();
// The whisper banner with its start marker, under `parent`.
void BuildWhisperBanner(engine::SceneObject& parent);

}  // namespace ChatScreens
