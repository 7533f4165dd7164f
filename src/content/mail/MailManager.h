#pragma once
// The player's mail box as the other screens follow it: the event raised after mail attachments
// were taken into the account. The mail list and its requests build on it.

#include "engine/core/signal.h"

class MailManager {
 public:
  // Raised after mail attachments were taken.
  static inline engine::Signal<> OnChangeAssetInfo;
};
