/*
 * Holds the logged-in account in memory: the login reply rebuilds the user data and the profile,
 * and the update methods then change single fields as later replies arrive. After a change a
 * method may raise OnChangeUserInfo for the screens, refresh the unlocks, do both or do neither,
 * so check which one a new caller needs. Other features are reached through the hooks of
 * AccountEnvironment, and popups through the installed AccountUi. The profile-frame methods
 * combine the owned list, the skin table and the server clock, so they depend on a login or
 * UpdateServerTime having set that clock.
 */
#include "account/AccountManager.h"

#include <utility>

#include "account/AccountEnvironment.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "core/Utils_Date.h"
#include "core/Utils_Text.h"
#include "engine/base/enum.h"
#include "engine/core/hook.h"
#include "model/CLanguageType.h"
#include "model/DataStorage/Option_Game.h"
#include "model/ProfileSkinType.h"
#include "model/StageDifficult.h"
#include "tables/registry/Arena.h"

namespace {

// Kept outside the manager, so ReleaseInstance resets the account but leaves the installed popups
// in place.
engine::HookSlot<AccountUi> g_InstalledUi{"AccountManager::Ui"};
engine::HookSlot<AccountUi>& InstalledUi() { return g_InstalledUi; }

// Searches only the rows of type PROFILE. An index without a row gives null, which the callers
// test for.
const TableData::TableData_Profileskin* FrameRow(int32_t index) {
  return TableManager::Profile::Find(ProfileSkinType::PROFILE, index);
}

}  // namespace

void AccountManager::SetUi(std::shared_ptr<AccountUi> ui) { InstalledUi() = std::move(ui); }
// The slot keeps the ownership. Callers fetch the pointer for each use and test it, because SetUi
// can replace or remove the object behind it.
AccountUi* AccountManager::Ui() { return InstalledUi().get(); }

// The signals are static and would carry their listeners over to the next instance, so they are
// emptied here. Replacing the user data also drops the login token.
void AccountManager::ReleaseInstance() {
  m_curUserData = UserData();
  OnChangeUserInfo.clear();
  OnCallbackTop.clear();
}

int32_t AccountManager::HeroSlot() const {
  namespace env = AccountEnvironment;
  // Summed on each call, so a changed VIP or housing bonus needs no update here: a base of 50 with
  // extras of 10 and 5 gives 65.
  return m_curUserData.heroslot + env::Value(env::GetAddHeroSlotCount, int32_t{0}) +
         env::Value(env::HousingHeroInvenEffect, int32_t{0});
}

// ---- Login ----

void AccountManager::SetUserDataInfo(const ServerProtocol::ResAccountLogin_Normal& reply) {
  using ZKShare::Define::LanguageCode;
  // 1. The user data, rebuilt from the reply; the name plate's fields come from its basic record.
  UserData data;
  data.token = engine::Secret(reply.token);
  data.chatip = reply.chatip;
  data.now = reply.now;
  data.exp = reply.exp;
  data.campaignchapter = reply.campaignchapter;
  data.hcampaignchapter = reply.hcampaignchapter;
  data.towerFloors = reply.towerfloors;
  data.admin = reply.admin;
  data.guildid = reply.guildid;
  data.guildname = reply.guildname;
  data.currency = reply.currency;
  data.lastidle = reply.lastidle;
  data.heroslot = reply.heroslot;
  data.language = reply.language;
  data.tutorial = reply.tutorial;
  data.vipPoint = reply.vippoint;
  data.olduser = reply.olduser;
  data.passs = reply.passs;
  data.basic = reply.basic;
  // Without a basic record these five fields keep the defaults of a fresh UserData; nothing of the
  // previous account is carried over.
  if (const auto& basic = reply.basic) {
    data.nickname = basic->nickname;
    data.level = basic->level;
    data.campaign = basic->campaign;
    data.hcampaign = basic->hcampaign;
    data.playerid = basic->playerid;
  }
  // The whole record is replaced, so fields that the login reply does not fill, such as
  // fastidleCount, newmail and nickfree, return to their defaults until later replies set them.
  m_curUserData = std::move(data);
  // 2. The banners and notices to show.
  if (AccountEnvironment::SetServiceNotices) {
    AccountEnvironment::SetServiceNotices(reply.ibanners, reply.notices);
  }
  // 3. The server clock counts from this reply.
  TimeManager::Instance()->SetBaseTime(reply.now);
  // 4. The profile; a language text that names no code reads as English.
  const LanguageCode* parsed = engine::enum_table<LanguageCode>().find(reply.language);
  const LanguageCode code = parsed ? *parsed : LanguageCode::EN;
  // Language and message come from the reply itself and survive a missing basic record; only the
  // ids and the gender fall back, to empty and NONE.
  m_curProfile =
      reply.basic
          ? SProfile(reply.basic->profileids, code,
                     static_cast<ZKShare::Define::Gender>(reply.basic->gender), reply.message)
          : SProfile(std::string(), code, ZKShare::Define::Gender::NONE, reply.message);
  // 5. The device's language setting, without switching the loaded texts.
  DataStorage::Option_Game::SaveLanguage(code, true);
  // 6. The login event of the attribution service.
  AccountEnvironment::Call(AccountEnvironment::EventLogin);
  if (m_curUserData.admin) AccountEnvironment::Call(AccountEnvironment::AdministratorLogin);
  // 7. The screens showing account data read the new account (an account switch of the console
  // logs in while they are shown).
  OnChangeUserInfo.raise();
}

// ---- Updates after replies ----

void AccountManager::UpdateSAsset(Shared<ZKShare::Define::SCurrency> currency) {
  // A reply without a currency record keeps the known one and notifies nobody.
  if (!currency) return;
  m_curUserData.currency = std::move(currency);
  OnChangeUserInfo.raise();
  AccountEnvironment::RefreshUnlocks();
}

// Leaves the screens untold; SetUserLevel is the variant that also raises OnChangeUserInfo.
void AccountManager::UpdateLevel(int32_t level, int64_t exp) {
  m_curUserData.level = level;
  m_curUserData.exp = exp;
  AccountEnvironment::RefreshUnlocks();
}

void AccountManager::SetUserLevel(int32_t level, int64_t exp) {
  UpdateLevel(level, exp);
  OnChangeUserInfo.raise();
}

// A setter in spite of its name: it stores the time and tells the screens, without refreshing the
// unlocks.
void AccountManager::LastIdle(engine::DateTime time) {
  m_curUserData.lastidle = time;
  OnChangeUserInfo.raise();
}

void AccountManager::UpdateServerTime(engine::DateTime time) {
  m_curUserData.now = time;
  TimeManager::Instance()->SetBaseTime(time);
}

void AccountManager::UpdateVipPoint(int32_t points) {
  // The level must be read once before and once after the points are stored, since the difference
  // tells which levels were gained.
  const int32_t prev = AccountEnvironment::Value(AccountEnvironment::GetVipLevel, int32_t{0});
  m_curUserData.vipPoint = points;
  const int32_t now = AccountEnvironment::Value(AccountEnvironment::GetVipLevel, int32_t{0});
  // Going from level 2 to level 5 adds the rewards of 3, 4 and 5, one call each. An equal or lower
  // level adds none.
  for (int32_t level = prev + 1; level <= now; ++level) {
    if (AccountEnvironment::AddRewardVIP) AccountEnvironment::AddRewardVIP(level);
  }
  OnChangeUserInfo.raise();
  // Runs even when both levels are equal, so a receiver interested only in real changes has to
  // compare them.
  if (AccountEnvironment::ChangeVipLevel) AccountEnvironment::ChangeVipLevel(prev, now);
}

void AccountManager::UpdateCampaign(int32_t difficulty, std::string text) {
  if (difficulty == static_cast<int32_t>(StageDifficult::Hard)) {
    m_curUserData.hcampaign = std::move(text);
  } else if (difficulty == static_cast<int32_t>(StageDifficult::Normal)) {
    m_curUserData.campaign = std::move(text);
  }
  // Also reached when the difficulty matched neither branch and no text was stored.
  AccountEnvironment::RefreshUnlocks();
}

void AccountManager::UpdateChapter(int32_t difficulty, int32_t chapter) {
  if (difficulty == static_cast<int32_t>(StageDifficult::Hard)) {
    m_curUserData.hcampaignchapter = chapter;
  } else if (difficulty == static_cast<int32_t>(StageDifficult::Normal)) {
    m_curUserData.campaignchapter = chapter;
  }
  AccountEnvironment::RefreshUnlocks();
}

void AccountManager::UpdateNewMail(bool flag) { m_curUserData.newmail = flag; }

void AccountManager::UpdateHeroSlot(int32_t amount) {
  // Replaces the base count instead of adding to it; the extras that HeroSlot adds stay on top.
  m_curUserData.heroslot = amount;
  AccountEnvironment::RefreshUnlocks();
}

void AccountManager::UpdateTowerFloor(int32_t faction, int32_t floor) {
  // A tower the list does not hold yet grows it (the towers between at floor 1), so a reply's
  // floor is never lost.
  auto& floors = m_curUserData.towerFloors;
  // A negative faction changes no floor. The casts below rely on this test, because -1 as size_t
  // would be a huge index.
  if (faction >= 0) {
    if (!floors) floors = MakeSharedList<int32_t>({});
    // With floors {7, 4}, faction 4 and floor 3, the list first grows to {7, 4, 1, 1, 1} and then
    // becomes {7, 4, 1, 1, 3}.
    if (static_cast<size_t>(faction) >= floors->size())
      floors->resize(static_cast<size_t>(faction) + 1, 1);
    (*floors)[static_cast<size_t>(faction)] = floor;
  }
  AccountEnvironment::RefreshUnlocks();
}

void AccountManager::UpdateLanguage(LocaleLanguageType type) {
  const ZKShare::Define::LanguageCode code = CLanguageType::LanguageTypeToCountryCode(type);
  // The language is held twice, as a code in the profile and as text in the user data, and both
  // have to change together. The device's setting is not written here, unlike at login.
  m_curProfile.language = code;
  m_curUserData.language = engine::enum_name(code);
}

void AccountManager::UpdateTrainingLv(int32_t level, bool updateCp) {
  // The bonus hooks are called without arguments, so the removal has to run while the old level is
  // still stored and the addition after the new one is. Swapping them would remove a different
  // bonus than was added. With updateCp false only the level changes.
  if (updateCp) AccountEnvironment::Call(AccountEnvironment::RemoveBonusStat);
  m_curStatBonus.traininglv = level;
  if (updateCp) AccountEnvironment::Call(AccountEnvironment::AddBonusStat);
}

void AccountManager::UpdateHousingGroup(std::string text, bool updateCp) {
  // Same bracket as in UpdateTrainingLv: the old group must still be in place when its bonus is
  // removed.
  if (updateCp) AccountEnvironment::Call(AccountEnvironment::RemoveBonusStat);
  m_curStatBonus.housinggroup = std::move(text);
  if (updateCp) AccountEnvironment::Call(AccountEnvironment::AddBonusStat);
}

void AccountManager::UpdateRewardPopup(Shared<ZKShare::Define::SProperty> rewards) {
  // Without installed popups the rewards are not shown, but the unlocks are refreshed all the
  // same.
  if (AccountUi* ui = Ui()) ui->ShowReward(std::move(rewards));
  AccountEnvironment::RefreshUnlocks();
}

void AccountManager::UpdateRewardIdlePopup(engine::DateTime clearTime,
                                           Shared<ZKShare::Define::SProperty> rewards) {
  if (AccountUi* ui = Ui()) ui->ShowIdleReward(clearTime, std::move(rewards));
  AccountEnvironment::RefreshUnlocks();
}

void AccountManager::UpdateProfileDecorateFrame(
    const SharedList<Shared<ZKShare::Define::SFrame>>& frames) {
  if (!frames) return;
  for (const auto& frame : *frames) {
    // Empty entries and those of type "Guild" never enter the owned list.
    if (!frame || frame->type == "Guild") continue;
    const TableData::TableData_Profileskin* row = FrameRow(frame->index);
    if (!row) continue;
    const engine::DateTime now = TimeManager::Instance()->GetServerNow();
    // Looked up anew for each entry, so an index that comes twice extends the same record twice,
    // the second time from the first result.
    Shared<ZKShare::Define::SProfileDecorate> owned = GetProfileDecorate(frame->index);
    if (!owned) {
      // A frame that arrives before the owned list is set starts the list.
      if (!m_curFrameDecorate)
        m_curFrameDecorate = MakeSharedList<Shared<ZKShare::Define::SProfileDecorate>>();
      owned = std::make_shared<ZKShare::Define::SProfileDecorate>();
      owned->index = frame->index;
      // A new frame starts at the current time, which gives the extension below a real date to
      // work from.
      owned->expire = now;
      // The list and this pointer share one record, so the expiry set below reaches the entry just
      // added.
      m_curFrameDecorate->push_back(owned);
    }
    owned->expire = TableData::ExtendProfileSkinExpiry(*row, owned->expire, now);
  }
}

// ---- Profile frames ----

Shared<ZKShare::Define::SProfileDecorate> AccountManager::GetProfileDecorate(int32_t index) const {
  // Null means not owned, whether the list or the index is missing. A found record is the list's
  // own and not a copy, which UpdateProfileDecorateFrame needs to change the expiry in place.
  if (!m_curFrameDecorate) return nullptr;
  for (const auto& owned : *m_curFrameDecorate) {
    if (owned && owned->index == index) return owned;
  }
  return nullptr;
}

bool AccountManager::IsUseDecorateFrame(int32_t index) const {
  const TableData::TableData_Profileskin* row = FrameRow(index);
  if (!row) return false;
  const Shared<ZKShare::Define::SProfileDecorate> owned = GetProfileDecorate(index);
  // The default date is only a filler for a frame that is not owned; the separate flag tells that
  // case apart from a real expiry.
  return TableData::IsUsableProfileSkin(*row, owned != nullptr,
                                        owned ? owned->expire : engine::DateTime(),
                                        TimeManager::Instance()->GetServerNow());
}

std::string AccountManager::GetProfileDecorateExpireDate(int32_t index) const {
  const Shared<ZKShare::Define::SProfileDecorate> owned = GetProfileDecorate(index);
  // A frame that is not owned gives an empty text, so callers can use that as the sign to show no
  // date.
  if (!owned) return std::string();
  const engine::DateTime e = owned->expire;
  return Localize::TextOrKey("ui_localize_guild_border_expire",
                             {std::to_string(e.year()), Utils::D2(e.month()), Utils::D2(e.day()),
                              Utils::D2(e.hour()), Utils::D2(e.minute())});
}

// Changes only this profile object and sends nothing; Send_UpdateProfile runs it on a copy before
// building its request.
void SProfile::CheckProfileExpire() {
  std::vector<int32_t> ids = Utils::ParseProfileIDs(profileids);
  // Profile ids travel as icon;frame;background: without a frame there is nothing to check.
  if (ids.size() < 2) return;
  // A frame without a table row also counts as unusable and is replaced below.
  if (AccountManager::Instance()->IsUseDecorateFrame(ids[1])) return;
  // The toast names the frame that expired, in the player's language.
  const TableData::TableData_Profileskin* expired = FrameRow(ids[1]);
  // The row had to be fetched first, because this overwrites the old index. With an unusable frame
  // 7, "12;7;3" becomes "12;1;3".
  ids[1] = 1;
  std::string joined;
  for (size_t i = 0; i < ids.size(); ++i) joined += (i ? ";" : "") + std::to_string(ids[i]);
  profileids = std::move(joined);
  // The ids are already replaced at this point, with or without a popup to say so.
  if (AccountUi* ui = AccountManager::Ui()) {
    ui->ShowToastMessage("ui_toast_expire_user_profileframe", 3.0f,
                         {expired ? Localize::TextOrKey(expired->ProfileSkinName) : std::string()});
  }
}

void AccountManager::Send_AccountUpdateCP(std::function<void()> /*callback*/, int64_t cp,
                                          int64_t arenacp, int64_t worldarenacp) {
  namespace env = AccountEnvironment;
  // Without a chat connection the values are dropped; nothing here keeps them for later.
  if (!env::ChatConnected || !env::ChatConnected()) return;
  // Each value is judged on its own: 500, 0 and 20 push the first and the third.
  if (cp > 0 && env::UpdateAllCp) env::UpdateAllCp(cp);
  if (arenacp > 0 && env::UpdateArenaCp) env::UpdateArenaCp(arenacp);
  if (worldarenacp > 0 && env::UpdateWorldArenaCp) env::UpdateWorldArenaCp(worldarenacp);
}
