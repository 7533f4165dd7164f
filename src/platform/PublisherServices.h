#pragma once
// What the publisher layer installs below it when the client starts: the store's purchases, the
// attribution milestones and the day's ad record that follow the account's replies, the ads' red
// dot, the event logs of the level gained, the stages, the tower floors and the labyrinth floors,
// and the publisher's logout at the end of an account's deletion.

namespace PublisherServices {

void Install();

}  // namespace PublisherServices
