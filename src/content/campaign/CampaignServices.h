#pragma once
// What the campaign installs below it when the client starts: the restore of the chosen
// difficulty at the end of the first data after login, and the current idle stage the idle
// rewards read.

namespace CampaignServices {

void Install();

}  // namespace CampaignServices
