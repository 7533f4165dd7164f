#pragma once
// The chat screens' templates and window classes, and what they install into the chat state and
// the lobby's red dots. The client's start-up calls Install, which does both.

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
// The chat state's word filter, grade names and colours and world notices, the two above, and
// the screens' reach of the connection: the lobby's start of the chat service, the troop editor's
// defence deck and the draw's lucky broadcast.
void Install();
// The whisper banner with its start marker, under `parent`.
void BuildWhisperBanner(engine::SceneObject& parent);

}  // namespace ChatScreens
