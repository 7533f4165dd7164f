#pragma once
// What the quests install below them when the client starts: the account's request for new
// quests and its new-quest flag, the unlock event the account's state changes raise, and the
// quest titles the trigger missions' unlock texts name.

namespace QuestServices {

void Install();

}  // namespace QuestServices
