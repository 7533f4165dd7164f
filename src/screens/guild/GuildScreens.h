#pragma once
// What the guild screens install when the client starts: the guild boss and guild war screens, the
// guild's home and membership windows with the guild manager's interface, and the camp's guild
// building, the lobby's guild entry and the guild-war side button's questions to the manager.

namespace GuildScreens {

void Install();

}  // namespace GuildScreens
