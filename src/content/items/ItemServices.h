#pragma once
// What the item, equipment and artifact inventories install below them when the client starts:
// their step of the first data after login (the stacks, the unworn pieces and the owned
// artifacts), the item stacks of the other replies, the amounts and gains the reward helpers read
// and write (artifacts included), and the owned pieces the equipment helpers group.

namespace ItemServices {

void Install();

}  // namespace ItemServices
