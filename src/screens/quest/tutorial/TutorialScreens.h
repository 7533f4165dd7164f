#pragma once
// What the tutorial screens install when the client starts: the tutorials of a campaign battle
// being loaded and the tutorial-battle fact, the lobby's tutorials, the unlock announcement, the
// story dialogue and the tutorial window with the manager's interface, and the tutorials the
// contents begin on their own occasions (the guild war, the ability screen, the next chapter, the
// tower, the draw's end, the world arena, the arena's defence deck saved).

namespace TutorialScreens {

void Install();

}  // namespace TutorialScreens
