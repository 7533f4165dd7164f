#pragma once
// Installs the account state and the server clock where the lower layers wait for them: the
// clock of the table finders and of the local settings, the player id, the device clock's facts,
// the gate reply's server time, the maintenance end in the device's terms, and the clock's own
// configuration and settings access. Installed once when the client starts.

namespace AccountServices {

void Install();

}  // namespace AccountServices
