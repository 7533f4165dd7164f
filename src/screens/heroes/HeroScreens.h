#pragma once
// What the hero screens install when the client starts: the troop editor's services and its
// checks of the other contents, the promotion screens' hooks, the support-hero row, the skin
// thumbnails' ownership, the evolution event log, the heroes' total power and the login's
// resonance top five, the hero popups and windows (the skin room among them), the troop templates,
// and the tooltips' names of factions and hero states.

namespace HeroScreens {

void Install();

}  // namespace HeroScreens
