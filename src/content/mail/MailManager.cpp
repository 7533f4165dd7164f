// The Mail requests and what their replies change. A null mail of a reply's list is dropped when
// the list becomes the mailbox, and ids the mailbox does not hold are skipped.

#include "content/mail/MailManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentRequests.h"
#include "net/protocol/MailRecords.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

const engine::Secret& MailManager::UserToken() const { return Account().UserToken(); }

// The callback is moved into the reply handler, so the caller's function object need not outlive
// this call.
void MailManager::Send_SearchMail(Callback callback) {
  Net().Send_SearchMail(true, Proto::ReqMailInbox(UserToken()),
                        [this, callback = std::move(callback)](Shared<Proto::ResMailInbox> res) {
                          if (res->mails) {
                            // The reply's list is taken over by move, which leaves the reply
                            // without it. From here on the reply's mails are the mailbox itself.
                            m_liMailList = std::move(res->mails);
                            // Null entries have to go before SortMail, because its comparison
                            // reads both mails without a check; the queries below rely on the same
                            // rule.
                            std::erase(*m_liMailList, nullptr);
                            SortMail();
                            UpdateNewMail(false);
                          } else {
                            // A new empty list is stored instead of null, since the queries, the
                            // sort and the index search dereference m_liMailList unchecked.
                            m_liMailList = MakeSharedList<Shared<SMail>>();
                          }
                          Call(callback);
                        });
}

void MailManager::Send_TakeMail(int32_t _mailid, GainCallback callback) {
  Net().Send_TakeMail(true, Proto::ReqMailTake(UserToken(), _mailid),
                      [this, callback = std::move(callback)](Shared<Proto::ResMailTake> res) {
                        // A reply that names neither kind carries nothing to apply: it is taken as
                        // a failure.
                        if (!res || res->kind == Proto::ResMailTakeKind::ResMailTake) return;
                        // The id comes from the reply, not from the argument. The mail is marked
                        // before the callback runs, so a screen that redraws there already sees it
                        // as taken.
                        ModifyRecvMail(res->mailid, true);
                        if (res->kind == Proto::ResMailTakeKind::ResMailTake_Attached) {
                          // The cast rests on the kind tested just above: only
                          // ResMailTake_Attached carries the currency and gain read here.
                          const auto& attached =
                              static_cast<const Proto::ResMailTake_Attached&>(*res);
                          Helper_Reward::UpdateReward(attached.currency, attached.gain);
                          Helper_Reward::ShowReward(attached.gain, nullptr);
                          Call(callback, attached.gain);
                        } else {
                          // An empty pointer tells the callback that the mail was taken but held
                          // no attachment.
                          Call(callback, Shared<ZKShare::Define::SProperty>());
                        }
                        OnChangeAssetInfo.raise();
                      });
}

void MailManager::Send_TakeMailAll(GainCallback callback) {
  Net().Send_TakeAllMail(
      true, Proto::ReqMailTakeAll(UserToken()),
      [this, callback = std::move(callback)](Shared<Proto::ResMailTakeAll> res) {
        if (res->mailids) {
          // The pass runs over the mailbox and looks each mail up in the reply's ids, so an id
          // without a mail has no effect. The cost is mails times ids.
          for (const auto& mail : *m_liMailList) {
            if (std::ranges::find(*res->mailids, mail->mailid) != res->mailids->end())
              mail->recved = true;
          }
        }
        Helper_Reward::UpdateReward(res->currency, res->gain);
        // Unlike Send_TakeMail, the callback and the signal run here before the popup is asked
        // for.
        Call(callback, res->gain);
        OnChangeAssetInfo.raise();
        Helper_Reward::ShowReward(res->gain, nullptr);
      });
}

void MailManager::Send_RemoveMail(int32_t _mailid, Callback callback) {
  Net().Send_RemoveMail(
      true, Proto::ReqMailRemove(UserToken(), _mailid),
      [this, _mailid, callback = std::move(callback)](Shared<Proto::ResMailRemove>) {
        // The reply is not read, so the id has to be captured when the request is sent.
        RemoveMail(_mailid);
        Call(callback);
      });
}

void MailManager::Send_RemoveMailAll(Callback callback) {
  Net().Send_RemoveAllMail(
      true, Proto::ReqMailRemoveAll(UserToken()),
      [this, callback = std::move(callback)](Shared<Proto::ResMailRemoveAll> res) {
        if (res->mailids) {
          // Each id is searched afresh, because an erase shifts the index of every later mail.
          for (int32_t id : *res->mailids) RemoveMail(id);
        }
        Call(callback);
      });
}

bool MailManager::GetEnableUseMail() const {
  return std::ranges::any_of(*m_liMailList, [](const auto& mail) { return !mail->recved; });
}

// Stricter than GetEnableUseMail: an untaken mail that carries only text counts there but not
// here. An empty mailbox gives false in both.
bool MailManager::FindPossiableReceiveMail() const {
  return std::ranges::any_of(*m_liMailList,
                             [](const auto& mail) { return !mail->recved && mail->attached; });
}

bool MailManager::FindPossiableDeleteMail() const {
  return std::ranges::any_of(*m_liMailList, [](const auto& mail) { return mail->recved; });
}

// Untaken mails posted at 10 and 20 and a taken one posted at 30 end up as 20, 10, 30: the taken
// flag outweighs the date.
void MailManager::SortMail() {
  std::ranges::stable_sort(*m_liMailList, [](const Shared<SMail>& x, const Shared<SMail>& y) {
    if (x->recved != y->recved) return !x->recved;
    return x->post > y->post;
  });
}

// A linear search in the current order. The index goes stale as soon as the list is sorted, erased
// from or replaced, so use it at once.
int32_t MailManager::GetMailidSearchIndex(int32_t _mailid) const {
  const auto it = std::ranges::find_if(*m_liMailList,
                                       [&](const auto& mail) { return mail->mailid == _mailid; });
  return it == m_liMailList->end() ? -1 : static_cast<int32_t>(it - m_liMailList->begin());
}

void MailManager::ModifyRecvMail(int32_t _mailid, bool _recv) {
  const int32_t index = GetMailidSearchIndex(_mailid);
  // The sign is tested before the cast, as -1 would turn into a huge size_t.
  if (index >= 0) (*m_liMailList)[static_cast<size_t>(index)]->recved = _recv;
}

void MailManager::UpdateNewMail(bool _flag) { Account().UpdateNewMail(_flag); }

int64_t MailManager::ExpireDays(engine::DateTime expire, engine::DateTime now) {
  // Integer division drops the part day: 36 hours left give 1 and 12 hours give 0. An expiry 36
  // hours past gives -1, which the maximum lifts to 0.
  return std::max<int64_t>(0, (expire - now).ticks() / engine::TimeSpan::kTicksPerDay);
}

void MailManager::RemoveMail(int32_t _mailid) {
  const int32_t index = GetMailidSearchIndex(_mailid);
  if (index >= 0) m_liMailList->erase(m_liMailList->begin() + index);
}

// The signal is static and outlives the instance, so without the clear its old subscribers would
// still be called after a new instance is made.
void MailManager::ReleaseInstance() {
  m_liMailList = MakeSharedList<Shared<SMail>>();
  OnChangeAssetInfo.clear();
}
