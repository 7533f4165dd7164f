#pragma once
// What the item and equipment inventories install below them when the client starts: their step
// of the first data after login (the stacks and the unworn pieces), the item stacks of the other
// replies, the amounts and gains the reward helpers read and write, and the owned pieces the
// equipment helpers group.

namespace ItemServices {

void Install();

}  // namespace ItemServices
