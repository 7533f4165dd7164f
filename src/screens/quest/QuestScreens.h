#pragma once
// What the quest screens install when the client starts: the community button's visit report, the
// quest dot, the value names of the quest titles, the lobby's quest group titles, the all-clear
// event log, the unlock answers the contents and screens wait on, the trigger mission row, the
// "go" buttons' navigation and the quest popup.

namespace QuestScreens {

void Install();

}  // namespace QuestScreens
