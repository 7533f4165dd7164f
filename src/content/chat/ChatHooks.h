#pragma once
// What the chat state needs of the layers above it: the word filter and the grade names (the
// localization manager's), the grade colours and the scrolling world notices (the UI's), and the
// chat window (the screens'): whether it is the lobby's shown menu, and its channel's
// re-initialization. The client's start-up installs each; until then the filter leaves a text as
// it is, a name is empty, a colour white, and the others do nothing.

#include <cstdint>
#include <string>

#include "engine/base/color.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"

namespace ChatHooks {

// LocalizeManager::GetLocalizeExceptStr: the text with every word of the word filter masked.
inline engine::Hook<std::string(const std::string& text)> MaskFilteredWords{
    "ChatHooks::MaskFilteredWords"};
// LocalizeManager::GetUnitGradeName: a hero grade's localized name.
inline engine::Hook<std::string(int32_t grade)> UnitGradeName{"ChatHooks::UnitGradeName"};
// Helper_Color::GetColors("HeroGradeColors", grade).
inline engine::Hook<engine::Color(int32_t grade)> HeroGradeColor{"ChatHooks::HeroGradeColor"};
// WorldNoticeWindow::InitLuckyDrawNotice and InitAdminNotice.
inline engine::Hook<void(const std::string& nickname, const std::string& gradeColorHex,
                         const std::string& gradeName, const std::string& heroName)>
    LuckyNotice{"ChatHooks::LuckyNotice"};
inline engine::Hook<void(const std::string& notice)> AdminNotice{"ChatHooks::AdminNotice"};

// The lobby's main user window is shown and its current menu is the chat window.
inline engine::Hook<bool()> IsOpenChatWindow{"ChatHooks::IsOpenChatWindow"};
// ChatMainWindow::ChannelInitalize of the shown chat window (nothing while none is shown).
inline engine::Hook<void()> ChannelInitalize{"ChatHooks::ChannelInitalize"};

// Raised after a whisper sender's nickname was queued for the whisper banner
// (ChatWhisperNotify::OnWhisper).
inline engine::Signal<> OnWhisper;

}  // namespace ChatHooks
