/*
 * Lists other players in a scroll list whose rows are filled on demand. The two InitializePopup
 * overloads store campaign players or tower users in separate lists, and the list type decides
 * which one HandlerUpdateEntity reads. OnEnter connects the rows to that handler, while OnLeave
 * disconnects them and empties both lists, which the next opening relies on. Register also
 * installs the hooks through which the campaign map and the tower reach the popup: the map's hook
 * opens the window itself, the tower's fills one that is already shown.
 */
#include "screens/campaign/StageCurrentUserPopup.h"

#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/tower/StageTowerPopup.h"
#include "screens/tower/VictoryUserEntity.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

using ZKShare::Define::Relation;

// ---- ChapterUserEntity --------------------------------------------------------------------------

void ChapterUserEntity::SetRelation(Relation relation) {
  // Uses the tower entity's rule for the marks, so both kinds of row show relations alike.
  VictoryUserEntity::ShowRelationMarks(m_FriendIcon, m_GuildIcon, relation);
}

// Draws what campaign players and tower users have in common. The relation is a separate argument
// because only the tower record supplies one.
void ChapterUserEntity::InitCommon(const ZKShare::Define::SMiniPlayer& player, Relation relation) {
  Utils::SetSexIconSprite(m_SexIcon.get(), player.gender);
  // Another player's nickname is shown as it is, never read as a key.
  if (LocalizeString* label = m_Nickname.get())
    label->SetCustomText(RichText::Escape(player.nickname));
  SetRelation(relation);
  // The tap handler captures nothing and takes the player id from the slot's own info, so a row
  // reused for another player opens the right profile.
  if (PlayerProfileSlot* slot = m_PlayerSlot.get()) {
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::HIDESEX, player),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
}

// Rows are reused, so setting one kind of record clears the other and at most one of the two is
// ever held. A null player leaves both empty and skips InitCommon, which needs a record to read.
void ChapterUserEntity::InitializeUser(Shared<ZKShare::Define::SPlayer> player) {
  m_PlayerInfo = std::move(player);
  m_TowerUserInfo = nullptr;
  if (m_PlayerInfo) InitCommon(*m_PlayerInfo, Relation::FRIEND);
}

void ChapterUserEntity::InitializeUser(Shared<ZKShare::Define::STowerUser> user) {
  m_TowerUserInfo = std::move(user);
  m_PlayerInfo = nullptr;
  // The relation is cast from the record's own value to the enum, unlike the campaign overload,
  // which passes a fixed one.
  if (m_TowerUserInfo)
    InitCommon(*m_TowerUserInfo, static_cast<Relation>(m_TowerUserInfo->relation));
}

// ---- StageCurrentUserPopup ----------------------------------------------------------------------

const char* StageCurrentUserPopup::TitleKey(StageCurrentUserType type) {
  switch (type) {
    case StageCurrentUserType::TOWER:
      return "ui_localize_currentstagetowertitle";
    case StageCurrentUserType::CHAPTER:
      return "ui_localize_currentchaptertitle";
    case StageCurrentUserType::STAGE:
      return "ui_localize_currentstagetitle";
    // NONE and unknown values give an empty key, which SetTitle takes as a sign to leave the title
    // alone.
    default:
      return "";
  }
}

// The key is copied into a string so that it can be tested for being empty before it reaches the
// label.
void StageCurrentUserPopup::SetTitle() {
  const std::string key = TitleKey(m_eUserType);
  if (LocalizeString* title = m_TitleText.get(); title && !key.empty()) title->SetLocaleKey(key);
}

// Appends to the list instead of replacing it: two calls without a leave in between, with 3 and
// then 2 players, would show 5 rows. A null list adds nothing and still updates the row count.
void StageCurrentUserPopup::InitializePopup(
    StageCurrentUserType type, const SharedList<Shared<ZKShare::Define::SPlayer>>& players) {
  // The type is set before the list update, because the row handler uses it to choose between the
  // two lists.
  m_eUserType = type;
  if (players) m_liPlayerList.insert(m_liPlayerList.end(), players->begin(), players->end());
  if (auto* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_liPlayerList.size()));
  SetTitle();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Appends as well, but to the tower list; the row count comes from that list alone.
void StageCurrentUserPopup::InitializePopup(
    StageCurrentUserType type, const std::vector<Shared<ZKShare::Define::STowerUser>>& users) {
  m_eUserType = type;
  m_liTowerUserList.insert(m_liTowerUserList.end(), users.begin(), users.end());
  if (auto* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_liTowerUserList.size()));
  SetTitle();
}

// Ignores a missing row, a negative index and an index past the end of the chosen list. The
// negative check has to come before the cast to an unsigned index. With type NONE no row is
// filled.
void StageCurrentUserPopup::HandlerUpdateEntity(int32_t index, ChapterUserEntity* row) {
  if (!row || index < 0) return;
  const auto i = static_cast<size_t>(index);
  if (m_eUserType == StageCurrentUserType::TOWER) {
    if (i < m_liTowerUserList.size()) row->InitializeUser(m_liTowerUserList[i]);
  } else if (m_eUserType == StageCurrentUserType::STAGE ||
             m_eUserType == StageCurrentUserType::CHAPTER) {
    if (i < m_liPlayerList.size()) row->InitializeUser(m_liPlayerList[i]);
  }
}

// The callback has to be in place before InitializePopup updates the list, as that update is what
// asks for rows. It captures a plain this pointer, so it must not stay on the list beyond OnLeave.
void StageCurrentUserPopup::OnEnter() {
  if (auto* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [this](int32_t index, ChapterUserEntity* row) {
      HandlerUpdateEntity(index, row);
    };
  }
}

// Undoes OnEnter first, so the list can no longer call into the popup once the players are gone.
void StageCurrentUserPopup::OnLeave() {
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  // Each opening starts from empty lists.
  m_liPlayerList.clear();
  m_liTowerUserList.clear();
}

// The qualified call is needed: OnExit is overridden to call this method, and a virtual call would
// loop back here.
void StageCurrentUserPopup::OnClickExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- The templates ------------------------------------------------------------------------------

namespace {

// 20 units narrower than the 880-wide list that BuildUsersPopup creates.
constexpr engine::ui::Vec2 kUserRowSize{860, 130};

AtlasImage* UserMark(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {50, 50});
  return o->add_component<AtlasImage>();
}

// Builds one row and wires the references that InitCommon fills. The friend and guild marks are 70
// apart and 50 wide, which leaves a gap of 20 between them.
void BuildUserRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = kUserRowSize;
  auto* row = root.add_component<ChapterUserEntity>();
  row->m_PlayerSlot = PlayerProfileSlot::Build(root, "Profile", {-350, 0}, 110);
  row->m_SexIcon = UserMark(root, "Sex", {-240, 0});
  row->m_Nickname = PopupTemplates::Label(root, "Nickname", {0, 0}, {400, 60});
  row->m_FriendIcon = UserMark(root, "Friend", {300, 0});
  row->m_GuildIcon = UserMark(root, "Guild", {370, 0});
}

// The popup component is added before the frame because DimmedFrame takes it as an argument.
void BuildUsersPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<StageCurrentUserPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1100});
  popup->m_TitleText = PopupTemplates::Label(*frame, "Title", {0, 490}, {700, 80});
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_ChapterUserEntity>(
      *frame, "Users", {0, -40}, {880, 900}, StageCurrentUserPopup::kRow, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 490}, &label)
      ->on_click.add(popup, &StageCurrentUserPopup::OnClickExit);
}

StageCurrentUserPopup* ShowUsersPopup() {
  return GuiManager::Instance()->Show<StageCurrentUserPopup>(GuiManager::ELayerType::Front, true);
}

}  // namespace

// The row template is registered under kRow, the same name BuildUsersPopup gives its scroll list,
// so the two must stay in step.
void StageCurrentUserPopup::Register() {
  engine::TemplateRegistry::add(kRow, BuildUserRow);
  engine::TemplateRegistry::add("UI/Popup/StageCurrentUserPopup", BuildUsersPopup);
  GuiManager::RegisterWindow<StageCurrentUserPopup>();
  using MapType = PlayerMapPosition::PlayerMapType;
  // Any marker kind other than CHAPTER opens the popup as a STAGE list.
  PlayerMapPosition::ShowPlayersPopup = [](MapType kind, PlayerMapPosition::PlayerList players) {
    const StageCurrentUserType type =
        kind == MapType::CHAPTER ? StageCurrentUserType::CHAPTER : StageCurrentUserType::STAGE;
    // Nothing is filled when the window could not be shown.
    if (StageCurrentUserPopup* popup = ShowUsersPopup()) popup->InitializePopup(type, players);
  };
  // Fills a window that the caller has already shown. The cast yields null for no window or for
  // one of another class, and the users are then dropped.
  TowerFloorHooks::LoadCurrentUsers = [](GuiBase* shown,
                                         std::vector<Shared<ZKShare::Define::STowerUser>> users) {
    if (auto* popup = dynamic_cast<StageCurrentUserPopup*>(shown))
      popup->InitializePopup(StageCurrentUserType::TOWER, users);
  };
}
