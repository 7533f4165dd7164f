#pragma once
// What the mini-games install below them when the client starts: the news reply's new-race flag.

namespace MiniGameServices {

void Install();

}  // namespace MiniGameServices
