#pragma once
// What the arena installs below it when the client starts: the decks, the flags, the training
// level and the day's win count of the first login data, the day's reset of the win count and
// the training bonus of the idle rewards.

namespace ArenaServices {

void Install();

}  // namespace ArenaServices
