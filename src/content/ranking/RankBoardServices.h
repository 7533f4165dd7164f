#pragma once
// Installs the ranking boards into the account's hooks: the new-flags reply's ranking-board
// flag is the boards' global reward flag.

namespace RankBoardServices {

void Install();

}  // namespace RankBoardServices
