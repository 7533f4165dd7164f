#pragma once
// What the lobby's red dots and top-menu rows read of the cash shop, the events, the bag, the
// quests and the hero roster: start-up installs their sources here (TopMenuSources, the cash-shop
// and promotion entries of RedDotSources) and relays the cash shop's page, purchase and reset
// events to the cash-shop dots.

namespace LobbyMenuSources {

void Install();

}  // namespace LobbyMenuSources
