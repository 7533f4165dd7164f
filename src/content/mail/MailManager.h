#pragma once
// The player's mailbox: the mails of the last Mail/Inbox reply and the five Mail requests that
// fetch it, take one mail's or every mail's attachments and remove taken mails. Taking applies
// the attachments to the account through Helper_Reward::UpdateReward, so currencies, items,
// heroes and the rest change on the road of every reward, and announces them in the reward
// popup. Whether new mail waits is the account's flag (AccountManager::UpdateNewMail), which a
// fetch with a list clears. The mail screens read the list and send the requests through here;
// the lobby's top status listens to OnChangeAssetInfo.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/define/ContentRecords.h"
#include "model/define/SProperty.h"

class MailManager : public Singleton::Data::SingletonData<MailManager> {
 public:
  using SMail = ZKShare::Define::SMail;
  using MailList = SharedList<Shared<SMail>>;
  using Callback = std::function<void()>;
  // Called with what was taken; none for a mail without attachment.
  using GainCallback = std::function<void(Shared<ZKShare::Define::SProperty>)>;

  // From this many days left a mail shows as unlimited.
  static constexpr int64_t kUnlimitedDays = 3650;

  // Raised after a take or take-all reply has been applied.
  static inline engine::Signal<> OnChangeAssetInfo;

  const engine::Secret& UserToken() const;

  // ---- Requests (a failed reply changes nothing and calls nobody) ----
  // The reply's list becomes the mailbox, sorted, and clears the new-mail flag; a reply without
  // one empties the mailbox and keeps the flag. Then the callback.
  void Send_SearchMail(Callback callback);
  // Marks the mail taken where it stands; its attachments are applied and announced before the
  // callback gets them, and OnChangeAssetInfo is raised last.
  void Send_TakeMail(int32_t _mailid, GainCallback callback);
  // Marks the reply's mails taken, applies the gain, calls back, raises OnChangeAssetInfo and
  // then announces the gain.
  void Send_TakeMailAll(GainCallback callback);
  // Removes the mail of the id given here (not the reply's), then calls back.
  void Send_RemoveMail(int32_t _mailid, Callback callback);
  // Removes the mails the reply names, then calls back.
  void Send_RemoveMailAll(Callback callback);

  // ---- Queries ----
  const MailList& GetMailList() const { return m_liMailList; }
  // Some mail is not taken yet.
  bool GetEnableUseMail() const;
  // Some mail is not taken yet and has an attachment.
  bool FindPossiableReceiveMail() const;
  // Some mail has been taken.
  bool FindPossiableDeleteMail() const;
  // Untaken mails first, then the newer post first; equal mails keep their order.
  void SortMail();
  // The index of the first mail with the id; -1 without one.
  int32_t GetMailidSearchIndex(int32_t _mailid) const;
  void ModifyRecvMail(int32_t _mailid, bool _recv);
  void UpdateNewMail(bool _flag);

  // The whole days from `now` to `expire`, cut toward zero; 0 for an expiry already past.
  static int64_t ExpireDays(engine::DateTime expire, engine::DateTime now);

 protected:
  bool InitInstance() override { return true; }
  // Empties the mailbox and drops every subscriber of OnChangeAssetInfo.
  void ReleaseInstance() override;

 private:
  void RemoveMail(int32_t _mailid);

  MailList m_liMailList = MakeSharedList<Shared<SMail>>();
};
