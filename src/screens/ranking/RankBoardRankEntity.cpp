/*
 * Fills one rank row, either from a server record or from the signed-in account. Each list
 * overload stores its record and passes through Bind to FillRow, which resets the row, copies the
 * record into the row's fields and then draws them. The own-row overloads write the same fields
 * from the account and take guild data from the managers that hold the last replies. SetProfile,
 * SetRank and SetGuildData read those fields, so the fields must be set before any of them runs.
 * While the row is enabled, account and arena events redraw parts of it.
 */
#include "screens/ranking/RankBoardRankEntity.h"

#include <utility>

#include "account/AccountManager.h"
#include "content/arena/ArenaManager.h"
#include "content/guild/GuildManager.h"
#include "content/minigames/RaceManager.h"
#include "content/ranking/RankBoardManager.h"
#include "engine/base/format.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/minigames/run/RunGameManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/FormationRows.h"

namespace D = ZKShare::Define;
using T = RankingBoardType;

namespace {

// ConvertFactionRank gives a positive number for faction boards. SetFaction relies on the same
// mapping and takes 0 as "no faction".
bool RankRowIsFaction(T type) { return RankBoardManager::ConvertFactionRank(type) > 0; }

// The boards whose rows come from the three guild-kind records and go through SetGuildData instead
// of the plain value text.
bool RankRowIsGuildKind(T type) {
  return type == T::GUILDBOSS || type == T::GUILDBOSS_PERSON || type == T::MINIGAME_RACE ||
         type == T::MINIGAME_RUN;
}

void RankRowShow(engine::SceneObject* obj, bool shown) {
  if (obj) obj->set_active(shown);
}

// Switches the widget's whole scene object, not just the component. An unset ref is skipped, so a
// row that lacks a widget can still be filled.
template <class C>
void RankRowShow(const engine::Ref<C>& ref, bool shown) {
  if (C* c = ref.get()) c->object().set_active(shown);
}

void RankRowText(const engine::Ref<LocalizeString>& ref, std::string text) {
  if (LocalizeString* label = ref.get()) label->SetCustomText(std::move(text));
}

// The score's text: "---" when negative, else grouped by thousands.
std::string RankRowScore(int64_t score) {
  // Zero is a real score and shows as "0"; only values below it, such as -1, give the dashes.
  // kNoGuild is reused here as that dash text.
  return score < 0 ? RankBoardRankEntity::kNoGuild : engine::format("{0:N0}", score);
}

int64_t MyPlayerId() { return AccountManager::Instance()->PlayerID(); }

}  // namespace

// ---- Rows of a list ----

void RankBoardRankEntity::InitializeEntity(int32_t _index,
                                           Shared<D::SBoardCampaignRanker> _campaign,
                                           std::string _strIcon) {
  // The record has to be stored before Bind, because FillRow reads the member and gets no record
  // of its own.
  m_CampaignInfo = std::move(_campaign);
  Bind(T::CAMPAIGN, _index, std::move(_strIcon));
}

void RankBoardRankEntity::InitializeEntity(int32_t _index, Shared<D::SBoardTowerRanker> _tower,
                                           std::string _strIcon) {
  m_TowerInfo = std::move(_tower);
  Bind(T::TOWER, _index, std::move(_strIcon));
}

// boardType must be one of the faction boards: FillRow picks its branch by type, and only the
// faction branch reads m_FactionInfo.
void RankBoardRankEntity::InitializeEntity(int32_t _index, Shared<D::SBoardFactionRanker> _faction,
                                           RankingBoardType boardType, std::string _strIcon) {
  m_FactionInfo = std::move(_faction);
  Bind(boardType, _index, std::move(_strIcon));
}

void RankBoardRankEntity::InitializeEntity(int32_t _index, D::ArenaSubType _eType,
                                           Shared<D::SArenaRanker> _arena, std::string _strIcon) {
  m_ArenaInfo = std::move(_arena);
  if (_eType == D::ArenaSubType::GENERAL) m_eBoardType = T::ARENA;
  if (_eType == D::ArenaSubType::WORLD) m_eBoardType = T::WORLDARENA;
  // For a sub type other than the two above, this binds the type the row already had, so the
  // result depends on the row's previous fill.
  Bind(m_eBoardType, _index, std::move(_strIcon));
}

void RankBoardRankEntity::InitializeEntity(int32_t _index, Shared<D::SRanker> _guildbossRank,
                                           RankingBoardType boardType, std::string _strIcon) {
  // Clearing comes first because FillRow prefers m_rankerGuildData, and rankData() prefers
  // m_rankData. On a recycled row an older record of a preferred kind would otherwise win over the
  // new one.
  ClearData();
  m_rankData = std::move(_guildbossRank);
  Bind(boardType, _index, std::move(_strIcon));
}

void RankBoardRankEntity::InitializeEntity(int32_t _index, Shared<D::SLongRanker> _guildbossRank,
                                           RankingBoardType boardType, std::string _strIcon) {
  ClearData();
  m_longRankData = std::move(_guildbossRank);
  Bind(boardType, _index, std::move(_strIcon));
}

void RankBoardRankEntity::InitializeEntity(int32_t _index, Shared<D::SRankerGuild> _guildbossRank,
                                           RankingBoardType boardType, std::string _strIcon) {
  ClearData();
  m_rankerGuildData = std::move(_guildbossRank);
  Bind(boardType, _index, std::move(_strIcon));
}

void RankBoardRankEntity::Bind(RankingBoardType type, int32_t place, std::string icon) {
  // Stored before the fill, since SetGuildParent, SetGuildData and SetProfile take the board from
  // m_eBoardType and not from a parameter.
  m_eBoardType = type;
  FillRow(type, place, std::move(icon));
}

// Brings a recycled row back to the plain look: guild, power and faction parts off, and the three
// parts a guild or faction fill may have turned off on again. It must run before the board's own
// branch, which only changes what differs from this.
void RankBoardRankEntity::Reset() {
  SetGuildParent(false);
  RankRowShow(m_PowerParent.get(), false);
  RankRowShow(m_FactionParent.get(), false);
  RankRowShow(m_PointParent.get(), true);
  RankRowShow(m_PowerIcon, true);
  RankRowShow(m_ProfileSlot, true);
}

// Copies the part shared by all player records. Callers that need another level, id or name write
// it afterwards, as this overwrites all five fields.
void RankBoardRankEntity::SetPlayer(const D::SMiniPlayer& player) {
  m_lPlayerid = player.playerid;
  m_strNickname = player.nickname;
  m_strDetail = player.profileids;
  m_nLevel = player.level;
  m_nGender = player.gender;
}

void RankBoardRankEntity::FillRow(RankingBoardType type, int32_t place, std::string icon) {
  Reset();
  m_nRank = place;
  m_strIconName = std::move(icon);
  m_factionValue = RankBoardManager::ConvertFactionRank(type);
  // A row without its record shows a blank player.
  static const D::SMiniPlayer kNobody;
  if (RankRowIsFaction(type)) {
    // With no record the row gets the blank player and the points text "0".
    SetPlayer(m_FactionInfo ? *m_FactionInfo : kNobody);
    m_strFloor.clear();
    if (LocalizeString* faction = m_Faction.get())
      faction->SetLocaleKey(std::to_string(m_FactionInfo ? m_FactionInfo->point : 0));
    SetFaction(type);
  } else if (type == T::CAMPAIGN) {
    SetPlayer(m_CampaignInfo ? *m_CampaignInfo : kNobody);
    m_strFloor = m_CampaignInfo ? m_CampaignInfo->campaign : std::string();
    SetBackground(false);
  } else if (type == T::TOWER) {
    SetPlayer(m_TowerInfo ? *m_TowerInfo : kNobody);
    // Floor 35 gives "35F"; without a record the text is empty, not "0F".
    m_strFloor = m_TowerInfo ? std::to_string(m_TowerInfo->floor) + "F" : std::string();
    SetBackground(false);
  } else if (type == T::ARENA || type == T::WORLDARENA) {
    SetPlayer(m_ArenaInfo ? *m_ArenaInfo : kNobody);
    // The tier replaces the level that SetPlayer has just written, so the order matters. It comes
    // from ArenaManager and not from the record, so it doesn't differ by the player on the row.
    if (type == T::WORLDARENA) m_nLevel = ArenaManager::Instance()->GetWorldArenaTier();
    m_strFloor = std::to_string(m_ArenaInfo ? m_ArenaInfo->arenapoint : 0);
    // A missing record gives power 0, which PowerText turns into "-". The power group has to be
    // shown here because Reset hid it.
    RankRowText(m_Power, PowerText(m_ArenaInfo ? m_ArenaInfo->cp : 0));
    RankRowShow(m_PowerParent.get(), true);
    // Only the account's own row on the world arena board gets the highlighted background.
    SetBackground(type == T::WORLDARENA && m_lPlayerid == MyPlayerId());
  } else if (RankRowIsGuildKind(type)) {
    if (m_rankerGuildData) {
      // The row stands for a guild here, so the blank player first clears the detail, level and
      // gender of an earlier fill. Then the guild's id and name go into the player fields.
      SetPlayer(kNobody);
      m_lPlayerid = m_rankerGuildData->guildid;
      m_strNickname = m_rankerGuildData->name;
      SetGuildData(m_rankerGuildData, m_rankerGuildData->score);
    } else {
      // With neither player record bound, the player is blank, the guild is null and the score is
      // 0.
      const D::SMiniPlayer* player = rankData();
      SetPlayer(player ? *player : kNobody);
      SetGuildData(Guild(), Score());
    }
  }
  // This writes the nickname label again from m_strNickname, after SetGuildData. A guild row keeps
  // its title only because the guild's name was put into that field above.
  SetProfile();
  SetRank();
  if (LocalizeString* rank = m_Rank.get()) rank->SetColor(RankColor(type));
  // Limited to campaign and tower rows of other players. The friend check is a settable hook, so
  // it is tested before it is called; while it is unset, no row gets the mark.
  const bool friendMark = (type == T::CAMPAIGN || type == T::TOWER) &&
                          m_lPlayerid != MyPlayerId() && GenericRankEntity::IsMyFriendPlayer &&
                          GenericRankEntity::IsMyFriendPlayer(m_lPlayerid);
  RankRowShow(m_Friend, friendMark);
  RankRowShow(m_Guild, false);
}

// ---- The player's own row ----

void RankBoardRankEntity::InitializeEntity(RankingBoardType _eType, int32_t _rank,
                                           std::string _floor, int32_t _gender,
                                           std::string _strIcon) {
  Reset();
  m_eBoardType = _eType;
  m_nRank = _rank;
  AccountManager& account = *AccountManager::Instance();
  m_lPlayerid = account.PlayerID();
  m_strDetail = account.GetPlayer().profileids;
  m_nLevel = account.Level();
  m_strNickname = account.NickName();
  m_strFloor = std::move(_floor);
  m_nGender = _gender;
  m_strIconName = std::move(_strIcon);
  m_factionValue = RankBoardManager::ConvertFactionRank(_eType);
  SetProfile();
  SetRank();
  // Runs for every board, unlike in FillRow, because on non-faction boards this call is what sets
  // the plain background.
  SetFaction(_eType);
  if (LocalizeString* rank = m_Rank.get()) rank->SetColor(RankColor(_eType));
  if (RankRowIsFaction(_eType)) {
    // On faction boards the value text holds the points. SetProfile also wrote it to m_Floor, but
    // SetFaction has hidden that group.
    if (LocalizeString* faction = m_Faction.get()) faction->SetLocaleKey(m_strFloor);
  }
  RankRowShow(m_Friend, false);
  RankRowShow(m_Guild, false);
  // The guild part comes after SetProfile, so that on GUILDBOSS the guild's name replaces the
  // account's nickname in the label. If the manager holds no reply, the row keeps its plain look.
  const GuildManager& guild = *GuildManager::Instance();
  if (_eType == T::GUILDBOSS) {
    if (const auto& data = guild.GetBossDamageGuildRankData())
      SetGuildData(data->myguild, data->myscore);
  } else if (_eType == T::GUILDBOSS_PERSON) {
    if (const auto& data = guild.GetBossDamagePersonRankData())
      SetGuildData(data->myguild, data->myscore);
  } else if (_eType == T::MINIGAME_RACE) {
    if (const auto& data = RaceManager::Instance()->m_rankData)
      SetGuildData(data->myguild, data->myscore);
  } else if (_eType == T::MINIGAME_RUN) {
    if (const auto& data = RunGameManager::Instance()->m_rankData)
      SetGuildData(data->myguild, data->myscore);
  }
}

void RankBoardRankEntity::InitializeEntity(RankingBoardType _eType, int32_t _rank,
                                           std::string _floor, int64_t _power, int32_t _gender,
                                           std::string _strIcon) {
  InitializeEntity(_eType, _rank, std::move(_floor), _gender, std::move(_strIcon));
  // Must follow the call above, whose Reset hides the power group.
  RankRowShow(m_PowerParent.get(), true);
  RankRowText(m_Power, PowerText(_power));
}

// ---- Guild-kind records ----

const D::SMiniPlayer* RankBoardRankEntity::rankData() const {
  // The SRanker comes first; Score() and Guild() test in the same order, so that player, score and
  // guild come from one record.
  if (m_rankData) return m_rankData.get();
  return m_longRankData.get();
}

int64_t RankBoardRankEntity::Score() const {
  if (m_rankData) return m_rankData->score;
  return m_longRankData ? m_longRankData->score : 0;
}

Shared<D::SGuildMini> RankBoardRankEntity::Guild() const {
  if (m_rankData) return m_rankData->guild;
  return m_longRankData ? m_longRankData->guild : nullptr;
}

void RankBoardRankEntity::ClearData() {
  m_rankData = nullptr;
  m_longRankData = nullptr;
  m_rankerGuildData = nullptr;
}

// ---- Parts of a fill ----

void RankBoardRankEntity::SetGuildParent(bool enable) {
  RankRowShow(m_totalDamageParent.get(), enable);
  RankRowShow(m_guildEmblemSlot, enable);
  RankRowShow(m_guildEmblemProfileSlot, enable);
  RankRowShow(m_guildTotalDamage, enable);
  RankRowShow(m_guildLevelSlot, enable);
  // Hiding stops here and leaves the point group, power icon and player icon alone; Reset turns
  // those back on.
  if (!enable) return;
  SetBackground(false);
  RankRowShow(m_PointParent.get(), false);
  RankRowShow(m_PowerParent.get(), false);
  RankRowShow(m_PowerIcon, false);
  // All five guild parts are on at this point, and each board turns off what it doesn't use.
  // GUILDBOSS keeps the large emblem, the level and the damage; GUILDBOSS_PERSON keeps the small
  // emblem and the damage beside the player's icon.
  switch (m_eBoardType) {
    case T::GUILDBOSS:
      // The guild's emblem stands in the player icon's place.
      RankRowShow(m_guildEmblemSlot, false);
      RankRowShow(m_ProfileSlot, false);
      break;
    case T::GUILDBOSS_PERSON:
      RankRowShow(m_guildEmblemProfileSlot, false);
      RankRowShow(m_guildLevelSlot, false);
      RankRowShow(m_ProfileSlot, true);
      break;
    case T::MINIGAME_RACE:
    case T::MINIGAME_RUN:
      RankRowShow(m_guildEmblemProfileSlot, false);
      RankRowShow(m_guildLevelSlot, false);
      RankRowShow(m_totalDamageParent.get(), false);
      RankRowShow(m_ProfileSlot, true);
      // The mini games show their score in the power group, which was hidden above for all boards.
      // Its icon stays hidden.
      RankRowShow(m_PowerParent.get(), true);
      break;
    default:
      break;
  }
}

void RankBoardRankEntity::SetGuildData(const Shared<D::SGuildMini>& guild, int64_t score) {
  // All three widgets are needed. If one is missing, the row is left as it was, with no guild part
  // shown and no score written.
  if (!m_guildEmblemSlot.get() || !m_guildName.get() || !m_guildTotalDamage.get()) return;
  SetGuildParent(true);
  if (guild) {
    RankRowText(m_guildName, RichText::Escape(guild->name));
    for (GuildEmblemSlot* emblem : {m_guildEmblemSlot.get(), m_guildEmblemProfileSlot.get()}) {
      if (emblem) emblem->InitEmblem(guild->emblemid, guild->frameid, guild->level);
    }
    if (GuildLevelSlot* level = m_guildLevelSlot.get()) level->InitSlot(guild->level);
  } else {
    // Without a guild, the emblems and level that SetGuildParent may have shown go off again. The
    // score below is still written.
    RankRowText(m_guildName, "");
    RankRowShow(m_guildEmblemSlot, false);
    RankRowShow(m_guildEmblemProfileSlot, false);
    RankRowShow(m_guildLevelSlot, false);
  }
  // GUILDBOSS ranks guilds, so the row's title is the guild's name; the other boards rank players
  // and keep the nickname.
  if (m_eBoardType == T::GUILDBOSS) {
    RankRowText(m_Nickname, guild ? RichText::Escape(guild->name) : std::string(kNoGuild));
  } else {
    RankRowText(m_Nickname, RichText::Escape(m_strNickname));
  }
  // The score goes to both labels, because the board decides which group is visible: the damage
  // group on the boss boards, the power group for the mini games.
  RankRowText(m_guildTotalDamage, RankRowScore(score));
  RankRowText(m_Power, RankRowScore(score));
}

void RankBoardRankEntity::SetFaction(RankingBoardType type) {
  const int32_t faction = RankBoardManager::ConvertFactionRank(type);
  if (faction == 0) {
    SetBackground(false);
    return;
  }
  Utils::SetFactionRankBgSprite(m_Background.get(), faction);
  Utils::SetPropertySprite(m_FactionIcon.get(), faction);
  RankRowShow(m_FactionParent.get(), true);
  // The faction and point groups occupy the same spot in the template, so one has to go when the
  // other is shown.
  RankRowShow(m_PointParent.get(), false);
}

void RankBoardRankEntity::SetBackground(bool highlighted) {
  if (AtlasImage* bg = m_Background.get())
    bg->SetImage(AtlasType::UICOMMON,
                 std::string(DefineSpriteAtlas::DEFAULTSQUARE[highlighted ? 1 : 0]));
}

std::string RankBoardRankEntity::PowerText(int64_t power) {
  // Power 0 or less gives "-"; 1 is the first value that is shortened and shown.
  return power < 1 ? std::string("-") : Helper_Currency::ChangeMeasureToNumber(power);
}

engine::Color RankBoardRankEntity::RankColor(RankingBoardType type) {
  if (RankRowIsFaction(type)) return {1, 1, 1, 1};
  return {121.0f / 255.0f, 90.0f / 255.0f, 58.0f / 255.0f, 1};
}

// For example, ARENA with gender -1 gives HIDESEX, and WORLDARENA with gender 0 gives
// HIDELEVELSHOWTIER. The world arena needs kinds of its own because m_nLevel carries a tier there.
PlayerProfileType RankBoardRankEntity::ProfileKind(RankingBoardType type, int32_t gender) {
  if (type == T::WORLDARENA) {
    return gender < 0 ? PlayerProfileType::HIDELEVELWITHSEXSHOWTIER
                      : PlayerProfileType::HIDELEVELSHOWTIER;
  }
  return gender < 0 ? PlayerProfileType::HIDESEX : PlayerProfileType::GENERIC;
}

void RankBoardRankEntity::SetProfile() {
  // Names are stored raw and escaped only when drawn, so that markup characters in a name aren't
  // read as rich text.
  RankRowText(m_Nickname, RichText::Escape(m_strNickname));
  RankRowText(m_Floor, m_strFloor);
  PlayerProfileSlot* slot = m_ProfileSlot.get();
  if (!slot) return;
  // Copied for the click handler, which then doesn't touch the row and opens the profile for the
  // board this slot was filled for.
  const RankingBoardType type = m_eBoardType;
  slot->InitializeSlot(
      PlayerProfileInfo(ProfileKind(type, m_nGender), m_lPlayerid, m_strDetail, m_nLevel,
                        m_nGender),
      [type](const PlayerProfileInfo& info) {
        if (type == T::ARENA) {
          Helper_Account::HandlerOpenProfile_Arena(info.playerid);
        } else if (type == T::WORLDARENA) {
          Helper_Account::HandlerOpenProfile_WorldArena(info.playerid);
        } else {
          Helper_Account::HandlerOpenProfile(info.playerid);
        }
      },
      false);
}

void RankBoardRankEntity::SetRank() {
  if (AtlasImage* icon = m_Icon.get()) {
    icon->object().set_active(!m_strIconName.empty());
    if (!m_strIconName.empty()) {
      icon->SetImage(AtlasType::UIICON, m_strIconName);
      // Called after SetImage, because the native size is that of the sprite just set.
      icon->SetNativeSize();
    }
  }
  GenericRankEntity::ShowPlace(m_Rank.get(), m_RankIcon.get(), m_nRank);
}

// ---- Account and arena changes ----

void RankBoardRankEntity::on_enable() {
  // The events are static and outlive the row, so on_disable must remove the same two handlers.
  // Changes that happen while the row is disabled are not caught up on enabling; the next fill
  // brings them in.
  AccountManager::OnChangeUserInfo.add(this, &RankBoardRankEntity::HandleUserInfo);
  ArenaManager::OnChangeEvent.add(this, &RankBoardRankEntity::HandleArenaChange);
}

void RankBoardRankEntity::on_disable() {
  AccountManager::OnChangeUserInfo.remove(this, &RankBoardRankEntity::HandleUserInfo);
  ArenaManager::OnChangeEvent.remove(this, &RankBoardRankEntity::HandleArenaChange);
}

void RankBoardRankEntity::HandleUserInfo() {
  // m_lPlayerid starts at 0, so a row not yet filled is skipped even if the account's id is still
  // 0.
  if (m_lPlayerid == 0 || m_lPlayerid != MyPlayerId()) return;
  m_strNickname = AccountManager::Instance()->NickName();
  SetProfile();
}

void RankBoardRankEntity::HandleArenaChange() {
  // Own world arena row only. The power is read from ArenaManager, because the bound record still
  // holds the value from when the list was loaded.
  if (m_eBoardType != T::WORLDARENA || m_lPlayerid != MyPlayerId()) return;
  RankRowText(m_Power, PowerText(ArenaManager::Instance()->nWorldArenaDeckTotalPower));
}

// ---- The template ----

AtlasImage* RankBoardImage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>();
  return o->add_component<AtlasImage>();
}

void RankBoardRankEntity::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 120};
  auto* row = root.add_component<RankBoardRankEntity>();
  const auto image = RankBoardImage;
  row->m_Background = image(root, "Background", {0, 0}, {900, 120});
  row->m_RankIcon = image(root, "RankIcon", {-400, 0}, {80, 80});
  row->m_Rank = Label(root, "Rank", {-400, 0}, {100, 60});
  // The player icon and the large guild emblem share one position and size; SetGuildParent decides
  // which of them shows on guild-kind boards.
  row->m_ProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-290, 0}, 100);
  row->m_guildEmblemProfileSlot =
      GuildEmblemSlot::Build(root, "GuildEmblemProfile", {-290, 0}, 100);
  row->m_guildEmblemSlot = GuildEmblemSlot::Build(root, "GuildEmblem", {-190, 20}, 40);
  row->m_guildLevelSlot = GuildLevelSlot::Build(root, "GuildLevel", {-190, -25});
  row->m_Nickname = Label(root, "Nickname", {-60, 20}, {240, 50});
  row->m_guildName = Label(root, "GuildName", {-60, -25}, {240, 40});
  row->m_Friend = image(root, "Friend", {80, 20}, {40, 40});
  row->m_Guild = image(root, "Guild", {120, 20}, {40, 40});
  // Point, Faction and TotalDamage below have the same position and size. The fill must therefore
  // leave no more than one of them active, or their texts overlap.
  engine::SceneObject* point = Child(root, "Point", {300, 0}, {260, 80});
  row->m_PointParent = point;
  row->m_Icon = image(*point, "Icon", {-100, 0}, {50, 50});
  row->m_Floor = Label(*point, "Floor", {30, 0}, {200, 60});
  engine::SceneObject* power = Child(root, "Power", {160, -25}, {220, 50});
  row->m_PowerParent = power;
  row->m_PowerIcon = image(*power, "Icon", {-80, 0}, {40, 40});
  row->m_Power = Label(*power, "Value", {20, 0}, {160, 50});
  engine::SceneObject* faction = Child(root, "Faction", {300, 0}, {260, 80});
  row->m_FactionParent = faction;
  row->m_FactionIcon = image(*faction, "Icon", {-100, 0}, {50, 50});
  row->m_Faction = Label(*faction, "Points", {30, 0}, {200, 60});
  engine::SceneObject* damage = Child(root, "TotalDamage", {300, 0}, {260, 80});
  row->m_totalDamageParent = damage;
  row->m_guildTotalDamage = Label(*damage, "Value", {0, 0}, {240, 60});
}
