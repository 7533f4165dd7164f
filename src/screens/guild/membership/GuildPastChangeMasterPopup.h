#pragma once
// The notice that the mastership passed: the former master (the guild manager's reported one)
// and the new one (the first MASTER of the member list), each with a profile that opens on a
// tap. Shown once: the report is cleared.

#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"

class GuildPastChangeMasterPopup : public PopupBase {
 public:
  engine::Ref<PlayerProfileSlot> m_before, m_after;
  engine::Ref<LocalizeString> m_beforeNickname, m_afterNickname;

  // A missing member shows an empty name and opens profile 0.
  void InitializePopup();

  static void Register();
};
