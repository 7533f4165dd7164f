#pragma once
// The logged-in player's state from the login reply until the restart: the user data, the
// profile, the stat bonus, the owned profile frames and the players of the current area. It is
// the one place where the login token lives. Every value is a copy of what a reply sent; the
// update operations are called by the feature managers after their replies.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountUi.h"
#include "account/UserData.h"
#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/core/signal.h"
#include "model/LocaleLanguageType.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/AccountRecords.h"

class AccountManager : public Singleton::Data::SingletonData<AccountManager> {
 public:
  // Account data changed (currencies, level, VIP points, idle time, nickname, profile, first data).
  static inline engine::Signal<> OnChangeUserInfo;
  // The first data after login has been applied.
  static inline engine::Signal<> OnCallbackTop;

  // The window manager's account popups; none until one is installed (nothing is shown then).
  static void SetUi(std::shared_ptr<AccountUi> ui);
  static AccountUi* Ui();

  // ---- Accessors ----
  const engine::Secret& UserToken() const { return m_curUserData.token; }
  int64_t PlayerID() const { return m_curUserData.playerid; }
  // A number no other account manager of this process had. A restart releases the manager and
  // the next one gets a new number, so work begun in one run can tell that the run it belongs
  // to has ended (a store's answer that arrives after a restart).
  uint64_t Run() const { return m_run; }
  std::string NickName() const { return m_curUserData.nickname; }
  std::string CurChatIP() const { return m_curUserData.chatip; }
  std::string GuildName() const { return m_curUserData.guildname; }
  int32_t PlayerServer() const { return m_curUserData.basic ? m_curUserData.basic->area : 0; }
  int32_t Level() const { return m_curUserData.level; }
  int64_t Exp() const { return m_curUserData.exp; }
  // The account's own currency record, not a copy; none before login.
  const Shared<ZKShare::Define::SCurrency>& GetCurrency() const { return m_curUserData.currency; }
  int64_t Gold() const { return Amount(&ZKShare::Define::SCurrency::gold); }
  int64_t Cash() const { return Amount(&ZKShare::Define::SCurrency::star); }
  int64_t HeroExp() const { return Amount(&ZKShare::Define::SCurrency::heroexp); }
  int64_t Crystal() const { return Amount(&ZKShare::Define::SCurrency::crystal); }
  int64_t FriendShip() const { return Amount(&ZKShare::Define::SCurrency::fship); }
  int64_t MazeCoin() const { return Amount(&ZKShare::Define::SCurrency::mazecoin); }
  int64_t DungeonCoin() const { return Amount(&ZKShare::Define::SCurrency::dungeoncoin); }
  int64_t PveCoin1() const { return Amount(&ZKShare::Define::SCurrency::pvecoin1); }
  int64_t PveCoin2() const { return Amount(&ZKShare::Define::SCurrency::pvecoin2); }
  // The base hero slots plus the VIP level's and the housing effect's extra slots.
  int32_t HeroSlot() const;
  std::string Message() const { return m_curProfile.message; }
  const ZKShare::Define::SStatBonus& StatBonus() const { return m_curStatBonus; }
  // The activated relation levels of the stat bonus, an empty list made when there is none: the
  // relation activation raises them in place.
  const SharedList<Shared<ZKShare::Define::SRelationMini>>& StatBonusRelations() {
    if (!m_curStatBonus.relations) {
      m_curStatBonus.relations = MakeSharedList<Shared<ZKShare::Define::SRelationMini>>();
    }
    return m_curStatBonus.relations;
  }
  const UserData& GetUserData() const { return m_curUserData; }
  int32_t GetVipPoint() const { return m_curUserData.vipPoint; }
  int32_t GetFastIdleCount() const { return m_curUserData.fastidleCount; }
  SProfile GetPlayer() const { return m_curProfile; }
  const std::vector<Shared<ZKShare::Define::SAreaPlayer>>& GetAreaPlayerList() const {
    return m_curAreaPlayers;
  }
  int32_t GetAreaMaxChannel() const { return m_curMaxChannel; }
  bool GetStatusRevertFree() const { return m_revertFree; }
  bool ToggleRevertFree() { return m_revertFree = !m_revertFree; }

  // ---- Login ----
  // Fills the state from the normal login reply; see the steps in the source.
  void SetUserDataInfo(const ServerProtocol::ResAccountLogin_Normal& reply);

  // ---- Updates after replies ----
  void UpdateSAsset(Shared<ZKShare::Define::SCurrency> currency);
  void UpdateLevel(int32_t level, int64_t exp);
  void SetUserLevel(int32_t level, int64_t exp);
  void LastIdle(engine::DateTime time);
  void UpdateServerTime(engine::DateTime time);
  void UpdateVipPoint(int32_t points);
  // difficulty is a StageDifficult value; any other sets nothing.
  void UpdateCampaign(int32_t difficulty, std::string text);
  void UpdateChapter(int32_t difficulty, int32_t chapter);
  void UpdateNewMail(bool flag);
  void UpdateHeroSlot(int32_t amount);
  void UpdateTowerFloor(int32_t faction, int32_t floor);
  void UpdateLanguage(LocaleLanguageType type);
  void UpdateTrainingLv(int32_t level, bool updateCp);
  void UpdateHousingGroup(std::string text, bool updateCp);
  // The resonance crystals of the stat bonus; the caller moves the bonus power around it.
  void UpdateResonanceCount(int32_t count) { m_curStatBonus.resonancecount = count; }
  void UpdateGuildId(int32_t id) { m_curUserData.guildid = id; }
  void UpdateGuildName(std::string name) { m_curUserData.guildname = std::move(name); }
  void UpdateFastIdleCount(int32_t count) { m_curUserData.fastidleCount = count; }
  void UpdateRewardPopup(Shared<ZKShare::Define::SProperty> rewards);
  void UpdateRewardIdlePopup(engine::DateTime clearTime,
                             Shared<ZKShare::Define::SProperty> rewards);
  void UpdateProfileDecorateFrame(const SharedList<Shared<ZKShare::Define::SFrame>>& frames);

  // ---- Profile frames ----
  Shared<ZKShare::Define::SProfileDecorate> GetProfileDecorate(int32_t index) const;
  bool IsUseDecorateFrame(int32_t index) const;
  std::string GetProfileDecorateExpireDate(int32_t index) const;
  // The owned frames (the first data after login sets them).
  void SetProfileDecorate(SharedList<Shared<ZKShare::Define::SProfileDecorate>> frames) {
    m_curFrameDecorate = std::move(frames);
  }

  // Pushes each value above 0 to the chat connection, when there is one; no game-server request.
  void Send_AccountUpdateCP(std::function<void()> callback, int64_t cp, int64_t arenacp,
                            int64_t worldarenacp);

  // ---- Account requests ----
  // Each sends its call without a failure handler: a failure goes to the network client's error
  // filter and leaves the state as it was. A missing callback is skipped. The first data, its
  // attendance and the refresh take a `failed` handler as well, for the loads that wait for them:
  // given one, a failure (the code; HTTPERROR when no answer came, FAILED for a reply that could
  // not be read) goes there instead of the error filter.
  using FailCallback = std::function<void(int32_t code)>;
  void Send_UpdateNickName(std::string nickname);
  // Sends the current profile with its language.
  void Send_UpdateProfile(std::function<void()> callback);
  // Sends a copy of the profile (its expired frame replaced first), without language; the copy
  // becomes the profile on reply.
  void Send_UpdateProfile(SProfile profile);
  void Send_AccountNew(std::function<void()> callback, FailCallback failed = nullptr);
  // The first data after login; the callback runs after the attendance reply that follows it,
  // and `failed` on the failure of either call.
  void Send_AccountFirst(std::function<void()> callback, FailCallback failed = nullptr);
  // Keeps the callback as OnCallBackIdle, which the reply calls with the gain.
  void Send_AccountIdle(bool isFast,
                        std::function<void(Shared<ZKShare::Define::SProperty>)> callback);
  void Send_AccountPreviewIdle(std::function<void(Shared<ZKShare::Define::SProperty>)> callback);
  void Send_AccountDetail(std::function<void(Shared<ServerProtocol::ResAccountDetail>)> callback,
                          int64_t targetid, std::string campaign, int32_t faction, int32_t floor,
                          int32_t arena);
  void Send_AccountQuit();
  // Without the login token: the guest id and the login provider's token.
  void Send_AccountCancelQuit(std::string guestid, std::string authtoken,
                              std::function<void()> callback);
  void Send_GetAreaPlayers(std::function<void()> callback);
  // Restarts the game on reply, so that the next login enters the new area.
  void Send_MoveArea(int32_t nAreaID);
  void Send_AccountLanguage(std::function<void(int32_t channel, int32_t maxchannel)> callback);
  void Send_AccountUpdateAttend(std::function<void()> callback, FailCallback failed = nullptr);

  // The handler of the first-data reply: feeds every manager in the fixed order, then asks for
  // the attendance.
  void OnCallbackAccountFirst(const ServerProtocol::ResAccountFirst& reply,
                              std::function<void()> callback, FailCallback failed = nullptr);

  std::function<void(Shared<ZKShare::Define::SProperty>)> OnCallBackIdle;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;

 private:
  int64_t Amount(int64_t ZKShare::Define::SCurrency::*field) const {
    return m_curUserData.currency ? (*m_curUserData.currency).*field : 0;
  }

  static inline uint64_t s_runs = 0;
  const uint64_t m_run = ++s_runs;
  UserData m_curUserData;
  SProfile m_curProfile;
  ZKShare::Define::SStatBonus m_curStatBonus;
  int32_t m_curMaxChannel = 0;
  std::vector<Shared<ZKShare::Define::SAreaPlayer>> m_curAreaPlayers;
  SharedList<Shared<ZKShare::Define::SProfileDecorate>> m_curFrameDecorate;
  bool m_revertFree = false;
};
