#pragma once
// What the quest manager and its packages need of the layers above them: the names of game values
// in quest titles (the localization manager's), the quest red dot's refresh (the red-dot
// manager's) and the all-clear analytics event (the event log's). Each is installed when the
// client starts; until then a name is empty and the others do nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/hook.h"
#include "model/QuestGroupType.h"
#include "model/content/quest/DefineQuest.h"

namespace QuestHooks {

// LocalizeManager::GetPropertyName, GetUnitGradeName and GetEquipGradeName.
inline engine::Hook<std::string(int32_t faction)> PropertyName{"QuestHooks::PropertyName"};
inline engine::Hook<std::string(int32_t grade)> UnitGradeName{"QuestHooks::UnitGradeName"};
inline engine::Hook<std::string(int32_t grade)> EquipGradeName{"QuestHooks::EquipGradeName"};

// RedDotManager::Refresh of the QUEST dots.
inline engine::Hook<void()> RefreshQuestRedDot{"QuestHooks::RefreshQuestRedDot"};

// DravManager::Log_QuestAllClear of the group.
inline engine::Hook<void(QuestGroupType)> LogQuestAllClear{"QuestHooks::LogQuestAllClear"};

// The content navigation's move (QuestPackage::MoveContent), installed by the quest screens.
inline engine::Hook<void(DefineQuest::MoveContentsType)> MoveContent{"QuestHooks::MoveContent"};

}  // namespace QuestHooks
