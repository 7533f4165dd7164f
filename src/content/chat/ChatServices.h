#pragma once
// What the chat client installs into the layers below it: the channel options set once at the
// application's start, the account's combat-power pushes, and the guild manager's chat hub
// (logging in again, dropping the guild channel, the guild war's defence entries and power).
// Each goes to the live chat service's connection and does nothing without one.

namespace ChatServices {
void Install();
}
