#pragma once
// What the campaign's replies ask of parts above the content layer. Each owner installs its
// operation when it starts; until then a call does nothing.

#include <functional>
#include <string>

#include "engine/core/hook.h"
#include "tables/Hooks.h"

namespace CampaignHooks {

// AdjustManager::Event_StageClear with the normal progress before a finish reply moved it.
inline engine::Hook<void(const std::string& progress)> EventStageClear{
    "CampaignHooks::EventStageClear"};
// TutorialManager::BeginTutorial(TutorialStartType::InNextChapter), after a next-chapter reply.
inline engine::Hook<void()> BeginNextChapterTutorial{"CampaignHooks::BeginNextChapterTutorial"};

using Hooks::Call;

}  // namespace CampaignHooks
