#pragma once
// The content navigation behind every "go" button (quests, trigger missions, the artifact
// screen): QuestPackage::MoveContent's steps. A move closes the shown windows, puts the lobby on
// the destination's main menu and opens its popup. Destinations whose popup needs server data
// send their enter request first and hide nothing before the reply (a failed request ends the
// move there); the others play the page wipe first and run the rest on its event. A few are gated
// on the guild or a content unlock.
//
// A destination whose popup or request has not landed logs how it was asked for
// (MainUserWindow::OpenedLog); its request never replies, so the move stops there.

#include <functional>

#include "engine/core/hook.h"
#include "model/content/quest/DefineQuest.h"

namespace QuestMove {

// RaceManager::Send_RaceEnter: loads the race's state; the callback runs on success.
inline engine::Hook<void(std::function<void()>)> RaceEnter{"QuestMove::RaceEnter"};

void MoveContent(DefineQuest::MoveContentsType type);

// Installs the move as QuestPackage::MoveContent's, which the trigger missions' go-to also takes.
void Register();

}  // namespace QuestMove
