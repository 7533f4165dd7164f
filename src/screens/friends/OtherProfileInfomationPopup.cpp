/*
 * Draws another player's profile from one account detail reply: an information tab with the
 * player's texts, main heroes and action buttons, and a formation tab with the heroes of the deck.
 * Both public entry points run Initialize, which keeps the reply and draws the information tab;
 * the formation tab is drawn when it is switched on. A friend or block change made on the
 * information tab fetches the details again and redraws that tab alone, so its details can be
 * newer than the popup's, while the formation keeps using the popup's deck. The second half builds
 * the template that fills the references used by the first, and Register has to run before the
 * popup can be shown.
 */
#include "screens/friends/OtherProfileInfomationPopup.h"

#include <utility>

#include "account/AccountManager.h"
#include "battle/presentation/ButtonSound.h"
#include "content/friends/FriendManager.h"
#include "content/friends/FriendRules.h"
#include "content/guild/GuildManager.h"
#include "content/housing/HousingManager.h"
#include "content/quest/UnlockManager.h"
#include "core/Utils_Object.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "screens/chat/ChatMainWindow.h"
#include "screens/friends/FriendScreenParts.h"
#include "screens/guild/membership/GuildManageWindow.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/FormationRows.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using FriendScreenParts::SetPlainText;
using ServerProtocol::ResAccountDetail;

using FriendScreenParts::SetLabel;

namespace {

GuiManager& Windows() { return *GuiManager::Instance(); }

// A yes/no box of the front layer, closed by a tap on the background, titled "ui_localize_alarm";
// `yes` runs on the yes answer only.
void Confirm(const char* textKey, std::function<void()> yes) {
  Windows().ShowMessageBox(GuiManager::ELayerType::Front,
                           [yes = std::move(yes)](bool answer) {
                             // An empty `yes` is accepted; a yes answer then does nothing further.
                             if (answer && yes) yes();
                           },
                           true, true, {"ui_localize_alarm", textKey});
}

}  // namespace

// ---- OtherInfomationSubWindow ----

int64_t OtherInfomationSubWindow::PlayerID() const {
  // Answers 0 when there are no details or they name no player. The friend and block handlers read
  // 0 as "nobody to act on" and send nothing.
  return m_DetailInfo && m_DetailInfo->basic ? m_DetailInfo->basic->playerid : 0;
}

bool OtherInfomationSubWindow::IsOwnProfile() const {
  // Details without a player give 0, which doesn't match a real account ID, so such a profile
  // counts as someone else's and keeps its buttons.
  return PlayerID() == AccountManager::Instance()->PlayerID();
}

bool OtherInfomationSubWindow::ShowsGuildSetting(bool isUsedGuild, const std::string& guildname,
                                                 int32_t position) {
  // The name and position are those of the player shown. The guild manager is asked only when the
  // profile was opened from the guild, as the flag is tested first.
  return isUsedGuild && GuildManager::Instance()->IsControlMember(guildname, position);
}

void OtherInfomationSubWindow::InitializeWindow(Shared<ResAccountDetail> detail, bool isUsedGuild) {
  // Missing details become an empty record, so m_DetailInfo is not null after this call.
  // ShowMainHeroes and OnClickWispher rely on that and read it without a test.
  m_DetailInfo = detail ? std::move(detail) : std::make_shared<ResAccountDetail>();
  // Kept for Refresh, which draws the window again without knowing how it was opened.
  m_bIsUsedGuild = isUsedGuild;
  const ResAccountDetail& info = *m_DetailInfo;
  const D::SPlayer player = info.basic ? *info.basic : D::SPlayer{};
  // The two states come from different places: friendship from the relation in the reply, blocking
  // from the friend manager's own list. The button texts below and the click handlers both go by
  // these flags, so text and action agree until the next redraw.
  m_bIsFriend = FriendRules::IsFriendRelation(info.relation);
  m_bIsBlacklist = FriendManager::Instance()->IsMyBlacklistPlayer(player.playerid);

  Utils::SafeActive(m_guildMemberSettingButtonObject,
                    ShowsGuildSetting(isUsedGuild, info.guildname, info.position));
  // A guild menu left open from an earlier draw is closed, since it may belong to another player.
  Utils::SafeActive(m_guildManageWindow, false);

  if (PlayerProfileSlot* icon = m_ProfileSlot.get())
    icon->InitializeSlot(PlayerProfileInfo(PlayerProfileType::HIDESEX, player), nullptr, false);
  // The text names what a tap will do, not the present state: a blocked player's button offers to
  // unblock. The friend button below follows the same pattern.
  if (LocalizeString* block = m_BlackBtnText.get())
    block->SetLocaleKey(m_bIsBlacklist ? "ui_localize_remove_blacklist"
                                       : "ui_localize_add_blacklist");
  if (LocalizeString* invite = m_InviteBtnText.get())
    invite->SetLocaleKey(m_bIsFriend ? "ui_localize_remove_friend" : "ui_localize_add_friend");
  // Nickname, greeting and guild name are written by players, so they go through SetPlainText and
  // any tags in them appear as typed.
  SetPlainText(m_Nickname, player.nickname);
  SetPlainText(m_Description, info.message);
  SetLabel(m_Campaign, player.campaign);
  SetLabel(m_TotalPower, Helper_Currency::ChangeMeasureToNumber(player.cp));
  SetPlainText(m_GuildName, info.guildname.empty() ? std::string(kNoGuild) : info.guildname);
  SetLabel(m_AccountID, std::to_string(player.playerid));
  if (AtlasImage* sex = m_SexIcon.get()) {
    Utils::SetSexIconSprite(sex, player.gender);
    // The opacity is set in both cases because the window is reused: after a player with gender 0,
    // the next one would otherwise keep the other opacity.
    sex->SetOpecity(player.gender == 0 ? kNoGenderOpacity : 1.0f);
  }
  // On the player's own profile this hides the whole button group, including the guild setting
  // button, whatever was decided for it above.
  Utils::SafeActive(m_ButtonParent, !IsOwnProfile());
  ShowMainHeroes();
}

void OtherInfomationSubWindow::ShowMainHeroes() {
  const ResAccountDetail& info = *m_DetailInfo;
  std::vector<Shared<D::SHero>> heroes;
  if (info.mainforce) {
    // Null entries are copied too, so a hero's index here remains its slot index below.
    for (const auto& hero : *info.mainforce) heroes.push_back(hero);
  }
  const int64_t owner = PlayerID();
  const D::SStatBonus bonus = info.statbonus ? *info.statbonus : D::SStatBonus{};
  // The number of slots built decides how many heroes are drawn. With five slots and three heroes,
  // slots 0 to 2 are filled and slots 3 and 4 are emptied; heroes beyond the last slot aren't
  // drawn but stay in the list handed to the hero popup.
  for (size_t i = 0; i < m_liHeroSlot.size(); ++i) {
    HeroTroopSlot* slot = m_liHeroSlot[i].get();
    if (!slot) continue;
    if (i < heroes.size() && heroes[i]) {
      // The handler holds its own copies of the owner, list and bonus, so it doesn't depend on
      // m_DetailInfo, which a refresh replaces. The hero popup gets the full list along with the
      // hero tapped.
      slot->Init(heroes[i], [owner, heroes, bonus](Shared<D::SHero> hero) {
        if (hero) HeroManagePopup::OpenMercenaryList(owner, *hero, heroes, bonus, true);
      });
      continue;
    }
    // An unused slot is emptied step by step and gets no tap handler. Slots are reused by each
    // redraw, so one skipped here would go on showing the hero it held before.
    slot->Init(std::make_shared<D::SHero>(), nullptr);
    slot->SetActiveObject(false);
    slot->SetActivePlusIcon(false);
    slot->SetOriginalEpicIcon(false);
    slot->SetStar(0);
  }
}

void OtherInfomationSubWindow::Refresh(Shared<ResAccountDetail> detail) {
  // Passing the remembered flag back keeps the guild setting button available after a friend or
  // block change.
  InitializeWindow(std::move(detail), m_bIsUsedGuild);
}

// Runs once a friend or block request has succeeded. The new details arrive later, so the texts
// and flags of this window change with the reply, while OnChangeStateEvent is raised at once and
// its listeners don't wait for it.
void OtherInfomationSubWindow::AfterChange(const char* toastKey) {
  Windows().ShowToastMessage(toastKey, 1.0f);
  AccountManager::Instance()->Send_AccountDetail(
      [self = engine::Ref<OtherInfomationSubWindow>(this)](Shared<ResAccountDetail> res) {
        // The reply may come after the window is gone, so the callback holds a Ref and tests it
        // instead of using `this`.
        if (OtherInfomationSubWindow* window = self.get()) window->Refresh(std::move(res));
      },
      PlayerID(), "", 0, 0, 0);
  OnChangeStateEvent.raise();
}

// Wraps AfterChange as a callback for the friend manager, doing nothing if the window has gone by
// then. The key is captured as a bare pointer, so pass a string literal or other text that
// outlives the request.
std::function<void()> OtherInfomationSubWindow::After(const char* toastKey) {
  return [self = engine::Ref<OtherInfomationSubWindow>(this), toastKey] {
    if (OtherInfomationSubWindow* window = self.get()) window->AfterChange(toastKey);
  };
}

void OtherInfomationSubWindow::OnClickInviteFriend() {
  const int64_t id = PlayerID();
  if (id == 0) return;  // details without a player
  // Blocking is tested before friendship: a blocked player gets the toast whatever the relation
  // says, and has to be unblocked first.
  if (m_bIsBlacklist) {
    Windows().ShowToastMessage(kBlockedFriendToast, 1.0f);
    return;
  }
  if (m_bIsFriend) {
    // Removing a friend asks first, while an invitation further down is sent at once. The ID is
    // captured when the box opens, so the answer applies to the player it was asked about.
    Confirm("ui_localize_popup_friends_delete",
            [id, done = After("ui_localize_notice_delete friend")] {
              FriendManager::Instance()->Send_DeleteFriend(done, id);
            });
    return;
  }
  FriendManager::Instance()->Send_InviteFriend(After("ui_localize_notice_success add friend"), id);
}

void OtherInfomationSubWindow::OnClickBlacklist() {
  const int64_t id = PlayerID();
  if (id == 0) return;  // details without a player
  // Unblocking is sent straight away and blocking waits for a yes. Both end in AfterChange, which
  // fetches the new state for the button texts.
  if (m_bIsBlacklist) {
    FriendManager::Instance()->Send_RemoveBlacklist(After("ui_localize_notice_remove blacklist"),
                                                    id);
    return;
  }
  Confirm("ui_localize_popup_blacklist", [id, done = After("ui_localize_notice_add blacklist")] {
    FriendManager::Instance()->Send_AddBlacklist(done, id);
  });
}

void OtherInfomationSubWindow::OnClickWispher() {
  if (IsOwnProfile() || !m_DetailInfo->basic) return;
  // ID and nickname are copied before any window is hidden, because the code below hides this
  // popup and should not depend on its details afterwards.
  const int64_t id = PlayerID();
  const std::string nickname = m_DetailInfo->basic->nickname;
  GuiManager& gui = Windows();
  // With the chat already on screen, hiding this popup is enough to uncover it. Otherwise the open
  // windows are hidden and the lobby is brought up with its menu on the chat entry. Either way the
  // chat is then shown and given the whisper channel.
  if (gui.IsShowExistGUI<ChatMainWindow>()) {
    gui.Hide(Helper_Account::kProfilePopup);
  } else {
    gui.HideGuiBaseAll(false);
    if (auto* lobby = gui.Show<MainUserWindow>(GuiManager::ELayerType::Front, true))
      lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::ChatMainWindow), true);
  }
  if (auto* chat = gui.Show<ChatMainWindow>(GuiManager::ELayerType::Back, true))
    chat->AddWispherChannel(id, nickname, true);
}

void OtherInfomationSubWindow::OnClickGuildMemberSetting() {
  if (GuildManageWindow* menu = m_guildManageWindow.get()) menu->OpenMemberMenu(PlayerID());
}

void OtherInfomationSubWindow::OnClick_PlayerID() {
  // Copies the ID as bare digits, the same text the account label shows.
  object().world().application().clipboard().set_text(std::to_string(PlayerID()));
  Windows().ShowToastMessage("ui_toast_clipboard", 1.0f);
}

// ---- OtherFormationSubWindow ----

Shared<D::SHero> OtherFormationSubWindow::HeroAt(int32_t slot) const {
  // Looks heroes up by their stored slot number, not by their place in the list, as the deck may
  // leave gaps or come in another order. With entries for slots 0 and 3, HeroAt(3) finds the
  // second entry and HeroAt(1) gives null. If two entries share a slot, the first one counts.
  for (const SHeroSlot& entry : m_liHeroInfo) {
    if (entry.slot == slot) return entry.hero;
  }
  return nullptr;
}

void OtherFormationSubWindow::InitializeWindow(int64_t playerid, Shared<D::SDeck> deck) {
  m_ClearInfo = deck ? std::move(deck) : std::make_shared<D::SDeck>();
  m_lPlayerID = playerid;
  // The window is drawn anew each time its tab is switched on; without the clear, old entries
  // would stay in front and HeroAt would find them first.
  m_liHeroInfo.clear();
  if (m_ClearInfo->myheroes) {
    for (const auto& battle : *m_ClearInfo->myheroes) {
      if (!battle) continue;
      // The deck stores its heroes in another record than the SHero that slots and figures take,
      // so the needed fields are copied over. Fields not listed here keep their defaults.
      auto hero = std::make_shared<D::SHero>();
      hero->tableid = battle->tableid;
      hero->grade = battle->grade;
      hero->level = battle->level;
      hero->skinid = battle->skinid;
      hero->equips = battle->equips;
      hero->artifact = battle->artifact;
      m_liHeroInfo.push_back({battle->slot, std::move(hero)});
    }
  }
  // This is the power stored with the deck, not the player's total shown on the information tab.
  SetLabel(m_TotalPower, Helper_Currency::ChangeMeasureToNumber(m_ClearInfo->cp));
  for (size_t i = 0; i < m_liTroopSlot.size(); ++i) {
    HeroTroopSlot* slot = m_liTroopSlot[i].get();
    if (!slot) continue;
    Shared<D::SHero> hero = HeroAt(static_cast<int32_t>(i));
    // A place counts as taken only if its hero has a table ID above 0; an entry without one is
    // drawn as an empty slot, like a missing entry.
    if (hero && hero->tableid > 0) {
      // A tap opens the hero on its own, with a list of one, unlike the main heroes, which open
      // with the whole list.
      slot->Init(hero, [playerid](Shared<D::SHero> h) {
        if (!h) return;
        const D::SStatBonus& own = AccountManager::Instance()->StatBonus();
        HeroManagePopup::OpenMercenaryList(playerid, *h, {h}, own, true);
      });
      continue;
    }
    slot->Init(std::make_shared<D::SHero>(), nullptr);
    slot->SetActiveObject(false);
    slot->SetActivePlusIcon(false);
  }
  for (size_t i = 0; i < m_liCharacterEntity.size(); ++i) {
    // Figures are filled by the same slot number as the slots above. An empty place passes null,
    // so a figure left from an earlier draw is updated too.
    if (FormationCharacterEntity* figure = m_liCharacterEntity[i].get())
      figure->InitializeEntity(playerid, HeroAt(static_cast<int32_t>(i)));
  }
}

// ---- OtherProfileInfomationPopup ----

bool OtherProfileInfomationPopup::ShowsHouse(int64_t playerid, int64_t localPlayerID,
                                             const std::string& campaign) {
  // The player's own house is not offered. For others, the campaign given here decides whether
  // housing is unlocked, and Initialize passes the campaign of the player shown, not that of the
  // local one.
  return playerid != localPlayerID &&
         UnlockManager::Instance()->IsUnlockContent(campaign, ContentType::Housing);
}

void OtherProfileInfomationPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void OtherProfileInfomationPopup::OnExit() {
  // The base class handles the exit; this override adds the back sound after it.
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void OtherProfileInfomationPopup::InitializeWindow(Shared<ResAccountDetail> res) {
  Initialize(std::move(res), false);
}

void OtherProfileInfomationPopup::InitializeWindowGuild(Shared<ResAccountDetail> res) {
  Initialize(std::move(res), true);
}

void OtherProfileInfomationPopup::InitializeToggle() {
  engine::ui::Toggle* info = m_InfoToggle.get();
  engine::ui::Toggle* formation = m_FormaToggle.get();
  // The switches are wired as a pair: with either one missing, neither is touched.
  if (!info || !formation) return;
  // Initialize runs this for each set of details, so old handlers are removed first. Otherwise a
  // reused popup would call OnSwitchTab several times for one tap.
  info->on_value_changed.clear();
  formation->on_value_changed.clear();
  info->on_value_changed.add([this](bool on) { OnSwitchTab(true, on); });
  formation->on_value_changed.add([this](bool on) { OnSwitchTab(false, on); });
  // Set without notice so that OnSwitchTab doesn't run: Initialize draws the information tab
  // itself, with the right guild flag, and a notice would draw it a second time without it.
  info->set_is_on_without_notify(true);
  formation->set_is_on_without_notify(false);
}

void OtherProfileInfomationPopup::Initialize(Shared<ResAccountDetail> res, bool guild) {
  m_DetailInfo = res ? std::move(res) : std::make_shared<ResAccountDetail>();
  InitializeToggle();
  // Without a deck there is nothing to show on the formation tab, so both switches disappear and
  // the popup stays on the information tab.
  Utils::SafeActive(m_ToggleParent, m_DetailInfo->deck != nullptr);
  Utils::SafeActive(m_InfomationSubWindow, true);
  Utils::SafeActive(m_FormationSubWindow, false);
  if (OtherInfomationSubWindow* info = m_InfomationSubWindow.get())
    info->InitializeWindow(m_DetailInfo, guild);
  const D::SPlayer player = m_DetailInfo->basic ? *m_DetailInfo->basic : D::SPlayer{};
  Utils::SafeActive(
      m_HouseParent,
      ShowsHouse(player.playerid, AccountManager::Instance()->PlayerID(), player.campaign));
  // The likes are written from the popup's reply when it opens; a refresh of the information tab
  // leaves them as they are.
  SetLabel(m_totalLike, std::to_string(m_DetailInfo->acclikerecv));
}

void OtherProfileInfomationPopup::OnSwitchTab(bool info, bool on) {
  // Goes on only for a switch that was turned on. Tapping the tab already open reports `on` as
  // false; the group turns that switch back on and nothing is redrawn. Tapping the other tab turns
  // the first off without notice, so this handler runs once per change.
  if (!FriendScreenParts::SwitchInGroup({m_InfoToggle.get(), m_FormaToggle.get()},
                                        (info ? m_InfoToggle : m_FormaToggle).get(), on))
    return;
  Utils::SafeActive(m_InfomationSubWindow, info);
  Utils::SafeActive(m_FormationSubWindow, !info);
  const int64_t playerid = m_DetailInfo && m_DetailInfo->basic ? m_DetailInfo->basic->playerid : 0;
  if (info) {
    // The information tab drawn again from here never offers the guild member setting. It is
    // drawn from the details it holds: a friend or block change made on it fetched them anew,
    // and the popup's own are those it opened with.
    if (OtherInfomationSubWindow* window = m_InfomationSubWindow.get())
      window->InitializeWindow(window->m_DetailInfo ? window->m_DetailInfo : m_DetailInfo, false);
  } else if (OtherFormationSubWindow* window = m_FormationSubWindow.get()) {
    // The deck comes from the popup's details. A null deck is allowed and gives an empty
    // formation.
    window->InitializeWindow(playerid, m_DetailInfo ? m_DetailInfo->deck : nullptr);
  }
}

void OtherProfileInfomationPopup::OnClickHouse() {
  if (!m_DetailInfo || !m_DetailInfo->basic) return;
  // The housing screen opens from the callback, once the visit has gone through. The callback
  // captures nothing, so it works even if this popup has been closed by then.
  HousingManager::Instance()->Send_Visit(
      m_DetailInfo->basic->playerid, 1, DefineHousing::VISIT_TYPE::ETC,
      [] { LobbyOpenLater(LobbySources::OpenHousingPopup, false); });
}

// ---- The code-built template ----

namespace {

using engine::ui::Vec2;
using PopupTemplates::Child;
// Slots stand 160 apart in both rows, so this size leaves 20 between neighbours. A larger slot
// needs a wider step in the two loops below.
constexpr float kHeroSlotSize = 140.0f;
constexpr int32_t kMainHeroes = 5;
// The index of a formation slot is also the slot number HeroAt looks for, so these five cover deck
// slots 0 to 4; a hero with a higher number would not be drawn.
constexpr int32_t kFormationSlots = 5;

using FriendScreenParts::Picture;
using FriendScreenParts::PlainText;
using FriendScreenParts::TabSwitch;

HeroTroopSlot* TroopSlot(engine::SceneObject& parent, const std::string& name, Vec2 pos) {
  engine::SceneObject* o = Child(parent, name.c_str(), pos, {kHeroSlotSize, kHeroSlotSize});
  auto* slot = HeroSlotTemplates::Build<HeroTroopSlot>(*o, kHeroSlotSize);
  // The plus picture is added on top of the common slot, because both tabs switch it off through
  // SetActivePlusIcon for empty slots.
  slot->m_PlusIcon = Picture(*o, "Plus", {0, 0}, {40, 40});
  return slot;
}

void BuildInformation(engine::SceneObject& frame, OtherProfileInfomationPopup& popup) {
  engine::SceneObject* root = PopupTemplates::Stretched(frame, "Information");
  auto* info = root->add_component<OtherInfomationSubWindow>();
  info->m_ProfileSlot = PlayerProfileSlot::Build(*root, "Profile", {-330, 430}, 180);
  info->m_Nickname = PlainText(*root, "Nickname", {40, 480}, {480, 60});
  info->m_SexIcon = Picture(*root, "Sex", {320, 480}, {50, 50});
  info->m_Description = PlainText(*root, "Description", {40, 400}, {560, 80});
  info->m_Campaign = PopupTemplates::Label(*root, "Campaign", {-200, 300}, {360, 50});
  info->m_TotalPower = PopupTemplates::Label(*root, "Power", {200, 300}, {360, 50});
  info->m_GuildName = PlainText(*root, "Guild", {-200, 240}, {360, 50});
  info->m_AccountID = PopupTemplates::Label(*root, "AccountID", {200, 240}, {360, 50});
  engine::SceneObject* copy = Child(*root, "CopyID", {380, 240}, {60, 60});
  copy->add_component<engine::ui::Image>();
  copy->add_component<engine::ui::Button>()->on_click.add(
      info, &OtherInfomationSubWindow::OnClick_PlayerID);

  engine::SceneObject* heroes = Child(*root, "MainHeroes", {0, 90}, {800, 160});
  for (int32_t i = 0; i < kMainHeroes; ++i) {
    // Centres the row on 0: for i from 0 to 4 this gives -320, -160, 0, 160 and 320. Changing the
    // number of slots means changing the start value too.
    const float x = -320.0f + 160.0f * static_cast<float>(i);
    info->m_liHeroSlot.push_back(TroopSlot(*heroes, "Hero" + std::to_string(i), {x, 0}));
  }

  engine::SceneObject* buttons = Child(*root, "Buttons", {0, -200}, {900, 300});
  info->m_ButtonParent = buttons;
  // One pointer serves two buttons: each call overwrites it, so the label has to be stored in the
  // window before the next button is made. These two get no key because InitializeWindow chooses
  // their texts.
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*buttons, "Invite", {-220, 80}, &label)
      ->on_click.add(info, &OtherInfomationSubWindow::OnClickInviteFriend);
  info->m_InviteBtnText = label;
  PopupTemplates::ButtonWithLabel(*buttons, "Blacklist", {220, 80}, &label)
      ->on_click.add(info, &OtherInfomationSubWindow::OnClickBlacklist);
  info->m_BlackBtnText = label;
  PopupTemplates::ButtonWithLabel(*buttons, "Whisper", {-220, -60}, info,
                                  &OtherInfomationSubWindow::OnClickWispher, "ui_localize_wispher");
  info->m_guildMemberSettingButtonObject =
      &PopupTemplates::ButtonWithLabel(*buttons, "GuildSetting", {220, -60}, info,
                                       &OtherInfomationSubWindow::OnClickGuildMemberSetting,
                                       "ui_localize_guild_member_setting")
           ->object();
  // The guild menu hangs under the tab and not under the button group, and comes last so that it
  // lies over the other parts when opened. It stays hidden until OnClickGuildMemberSetting opens
  // it.
  info->m_guildManageWindow = GuildManageWindow::Build(*root, "GuildManage", {220, -420});
  popup.m_InfomationSubWindow = info;
}

void BuildFormation(engine::SceneObject& frame, OtherProfileInfomationPopup& popup) {
  engine::SceneObject* root = PopupTemplates::Stretched(frame, "Formation");
  auto* formation = root->add_component<OtherFormationSubWindow>();
  formation->m_TotalPower = PopupTemplates::Label(*root, "Power", {0, 480}, {400, 60});
  engine::SceneObject* figures = Child(*root, "Characters", {0, 200}, {900, 360});
  engine::SceneObject* slots = Child(*root, "Slots", {0, -160}, {900, 160});
  // Each pass makes the slot and the figure for the same index and x, so the figure stands above
  // its slot and both lists can be read with one slot number.
  for (int32_t i = 0; i < kFormationSlots; ++i) {
    const float x = -320.0f + 160.0f * static_cast<float>(i);
    formation->m_liTroopSlot.push_back(TroopSlot(*slots, "Slot" + std::to_string(i), {x, 0}));
    engine::SceneObject* o =
        Child(*figures, ("Character" + std::to_string(i)).c_str(), {x, 0}, {150, 300});
    auto* figure = o->add_component<FormationCharacterEntity>();
    figure->m_Character =
        Child(*o, "Skeleton", {0, 0}, {150, 260})->add_component<engine::anim::UiSkeleton>();
    figure->m_Foothold = Picture(*o, "Foothold", {0, -130}, {140, 40});
    // Faction and level share a parent, so the figure can hide or show them together.
    engine::SceneObject* status = Child(*o, "Status", {0, 150}, {150, 40});
    figure->m_StatusParent = status;
    figure->m_FactionIcon = Picture(*status, "Faction", {-50, 0}, {36, 36});
    figure->m_LevelText = PopupTemplates::Label(*status, "Level", {20, 0}, {100, 36});
    formation->m_liCharacterEntity.push_back(figure);
  }
  // Hidden once it is complete, since the popup opens on the information tab; OnSwitchTab
  // activates it later.
  root->set_active(false);
  popup.m_FormationSubWindow = formation;
}

void BuildProfilePopup(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<OtherProfileInfomationPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1400});
  engine::SceneObject* close = Child(*frame, "Close", {440, 640}, {90, 90});
  close->add_component<engine::ui::Image>();
  close->add_component<engine::ui::Button>()->on_click.add(popup,
                                                           &OtherProfileInfomationPopup::OnExit);
  // The parent of both switches is kept so that Initialize can hide the pair with one call when
  // there is no deck.
  engine::SceneObject* tabs = Child(*frame, "Tabs", {0, 620}, {700, 100});
  popup->m_ToggleParent = tabs;
  popup->m_InfoToggle = TabSwitch(*tabs, "InfoTab", {-160, 0}, "ui_localize_information");
  popup->m_FormaToggle = TabSwitch(*tabs, "FormationTab", {160, 0}, "ui_localize_formation");
  BuildInformation(*frame, *popup);
  BuildFormation(*frame, *popup);
  popup->m_totalLike = PopupTemplates::Label(*frame, "TotalLike", {-300, -640}, {300, 60});
  // The visit button sits in an object of its own, which Initialize switches by the answer of
  // ShowsHouse.
  engine::SceneObject* house = Child(*frame, "House", {300, -640}, {300, 100});
  popup->m_HouseParent = house;
  PopupTemplates::ButtonWithLabel(*house, "Visit", {0, 0}, popup,
                                  &OtherProfileInfomationPopup::OnClickHouse,
                                  "ui_localize_house_visit");
}

}  // namespace

void OtherProfileInfomationPopup::Register() {
  // The template name is built from the same constant that OnClickWispher uses to hide the popup,
  // so the two can't drift apart.
  engine::TemplateRegistry::add(std::string("UI/Popup/") + Helper_Account::kProfilePopup,
                                BuildProfilePopup);
  GuiManager::RegisterWindow<OtherProfileInfomationPopup>();
}
