#pragma once
// What the tower installs below it when the client starts: the login's daily counts of the
// faction towers and the daily reset of the counts.

namespace TowerServices {

void Install();

}  // namespace TowerServices
