/*
 * Builds and runs the guild war formation editor: a hero grid with a column per faction, a card
 * for the side's captain, and a panel in which the master picks a captain. Other screens reach it
 * through GuildWarScreenHooks, and FindEditWindow creates it on first use. Choosing a side tab
 * leads to Initialize, which drops the old state, reads the side from GuildManager and refills the
 * window; the grid then requests its cells by index. A captain change runs from the card through
 * the member request, SetScroll, OnClick_Confirm and SetFixCapation back to Initialize.
 * eEditPosition ties all these steps to one side.
 */
#include "screens/guild/war/GuildWarEditWindow.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/RichText.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasType.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;

namespace {

GuildManager& EditGuild() { return *GuildManager::Instance(); }

bool EditIsMaster() {
  return EditGuild().GetLocalPlayerGuildPosition() == GuildDefine::GUILD_POSITION::MASTER;
}

// Gives 0 both for a member without a war role and when the player's own member data is absent.
int32_t EditLocalWarAuth() {
  const auto own = EditGuild().GetLocalPlayerMemberData();
  return own ? own->warauth : 0;
}

// Null when the guild war popup is not open or has no edit parent. The search uses the child name
// "EditWindow", which must match the name given in Build, or each call would build another window.
GuildWarEditWindow* FindEditWindow() {
  auto* popup = GuiManager::Instance()->Find<GuildWarPopup>();
  engine::SceneObject* edit = popup ? popup->m_editParent.get() : nullptr;
  if (!edit) return nullptr;
  if (engine::SceneObject* built = edit->find_child("EditWindow"))
    if (auto* window = built->get_component<GuildWarEditWindow>()) return window;
  return GuildWarEditWindow::Build(*edit);
}

}  // namespace

// ---- HeroGuildWarEditSlot ----

void HeroGuildWarEditSlot::InitializeEntity(D::GuildWarPosition ePosition, const Unitbase* unitInfo,
                                            Shared<D::SHero> data, bool bNonEffect) {
  // The fields are set first because SetActiveBadge and the click handlers read them. The cell has
  // two filled forms: with a hero it can be tapped to choose a copy; with only a table unit it is
  // shaded and a tap shows a toast.
  eEditPosition = ePosition;
  tableInfo = unitInfo;
  heroInfo = std::move(data);
  object().set_active(true);
  if (HeroSlotInventory* slot = m_Slot.get()) slot->object().set_active(true);
  if (LocalizeString* name = m_Nickname.get()) name->SetLocaleKey(unitInfo ? unitInfo->Name : "");
  SetActiveBadge();
  if (HeroSlotInventory* slot = m_Slot.get()) {
    const engine::Ref<HeroGuildWarEditSlot> self(this);
    // The hero takes precedence over the table unit, so a cell that has both leads to
    // CallbackSelectSlot.
    if (heroInfo) {
      slot->Init(heroInfo, [self](Shared<D::SHero> hero) {
        if (HeroGuildWarEditSlot* cell = self.get()) cell->CallbackSelectSlot(hero);
      });
    } else if (unitInfo) {
      slot->Init(unitInfo, [self](const Unitbase* unit) {
        if (HeroGuildWarEditSlot* cell = self.get()) cell->CallbackSelectDisableSlot(unit);
      });
    }
  }
  // Set after both Init calls, so that this handler is the one that remains.
  if (HeroSlotInventory* slot = m_Slot.get()) {
    // In place of the slot's own long press: the owner's copy, through the window.
    slot->SetLongPressEvent([self = engine::Ref<HeroGuildWarEditSlot>(this)] {
      if (HeroGuildWarEditSlot* cell = self.get()) cell->CustomLongPressEvent();
    });
  }
  SetActiveSlot(heroInfo != nullptr);
  // SetActiveBadge has already run, so the visible badges tell whether the hero is placed on this
  // side; the effect is shown for placed heroes only, unless bNonEffect turns it off.
  const bool badge = (m_arrPositionIcon[0] && m_arrPositionIcon[0]->active_self()) ||
                     (m_arrPositionIcon[1] && m_arrPositionIcon[1]->active_self());
  SetActiveEffect(!bNonEffect && badge);
}

void HeroGuildWarEditSlot::InitializeEntity() {
  // Empties a cell for a grid place without a unit. Cells are filled again and again with
  // different content, so the name, badges and effect of the previous unit have to be removed; the
  // cell object itself stays active.
  tableInfo = nullptr;
  heroInfo = nullptr;
  if (HeroSlotInventory* slot = m_Slot.get()) slot->object().set_active(false);
  if (LocalizeString* name = m_Nickname.get()) name->SetCustomText("");
  for (auto& badge : m_arrPositionIcon)
    if (engine::SceneObject* b = badge.get()) b->set_active(false);
  SetActiveEffect(false);
}

void HeroGuildWarEditSlot::SetActiveBadge() {
  // A unit without a member's hero never counts as placed. At most one badge shows, since each
  // also requires its own side; a captain position shows neither.
  const bool placed =
      heroInfo && tableInfo && EditGuild().IsCurrentUsingHero(eEditPosition, tableInfo->ID);
  if (engine::SceneObject* atk = m_arrPositionIcon[0].get())
    atk->set_active(placed && eEditPosition == D::GuildWarPosition::Attacker);
  if (engine::SceneObject* def = m_arrPositionIcon[1].get())
    def->set_active(placed && eEditPosition == D::GuildWarPosition::Defender);
}

void HeroGuildWarEditSlot::SetActiveSlot(bool enable) {
  if (HeroSlotInventory* slot = m_Slot.get()) slot->SetActiveShade(!enable);
}

void HeroGuildWarEditSlot::SetActiveEffect(bool enable) {
  if (engine::SceneObject* effect = m_selectEffect.get()) effect->set_active(enable);
  // An effect that is switched on starts its cycle at zero; the window's clock in on_update takes
  // over from the next frame.
  if (enable) tweenTime = 0.0f;
}

bool HeroGuildWarEditSlot::IsActiveEffect() const {
  const engine::SceneObject* effect = m_selectEffect.get();
  return effect && effect->active_self();
}

void HeroGuildWarEditSlot::SetTweenColorTime(float fTime) {
  if (IsActiveEffect()) tweenTime = fTime;
}

void HeroGuildWarEditSlot::CallbackSelectSlot(const Shared<D::SHero>& hero) {
  if (!hero) return;
  const auto captain = EditGuild().GetGuildWarCaptain(eEditPosition);
  // Without a captain the id is -1, which stands for nobody and leaves the choice to the master.
  // Otherwise the side's captain and the master may change the formation, and anyone else gets the
  // toast.
  const int64_t captainID = captain ? captain->playerid : -1;
  if (captainID != AccountManager::Instance()->PlayerID() && !EditIsMaster()) {
    GuiManager::Instance()->ShowToastMessage("toast_guild_war_member_setting_impossible", 1.0f);
    return;
  }
  // Side and hero are copied for the reply, because scrolling or a tab change can give this cell
  // another unit before it arrives.
  const D::GuildWarPosition side = eEditPosition;
  // The request numbers the sides 0 for attack and 1 for everything else.
  const int32_t type = side == D::GuildWarPosition::Attacker ? 0 : 1;
  EditGuild().Send_FormDetailGuildWar(
      type, hero->tableid, [side, hero](SharedList<GuildManager::LegionHero> list) {
        // The member-copy choice is the selection popup's, opened by its window key.
        // The list is kept by the manager as the legion list, which the popup reads.
        (void)list;
        GuildHomeScreens::OpenByKey("GuildWarEditSelectPlayerPopup", "InitializePopup",
                                    {engine::Value(int64_t{engine::to_underlying(side)}),
                                     engine::Value(int64_t{hero->tableid})});
      });
}

void HeroGuildWarEditSlot::CallbackSelectDisableSlot(const Unitbase*) {
  GuiManager::Instance()->ShowToastMessage("ui_localize_guild_not_participation", 1.0f);
}

// ---- GuildWarLineBackground ----

void GuildWarLineBackground::InitializeEntity(int32_t faction) {
  const auto& titles = DefineSpriteAtlas::FACTION_GUILD_LINE_TOPTITLE;
  // A faction outside the title table, including a negative one, takes the first title. The icon
  // below still gets the faction number as it was passed.
  const size_t index = faction >= 0 && static_cast<size_t>(faction) < titles.size()
                           ? static_cast<size_t>(faction)
                           : 0;
  if (AtlasImage* background = m_Background.get())
    background->SetImage(AtlasType::UIBATTLE, titles[index]);
  Utils::SetPropertySprite(m_FactionIcon.get(), faction);
}

// ---- The captain card ----

void GuildWarCaptainStatusEntity::InitializeEntity(const std::string& iconName,
                                                   const std::string& tooltip,
                                                   const std::string& key,
                                                   std::vector<std::string> args) {
  if (AtlasImage* icon = m_Icon.get()) icon->SetImage(AtlasType::UIICON, iconName);
  // This form shows a localized key with arguments, while InitializeText shows a finished string.
  if (LocalizeString* text = m_Context.get()) text->SetLocaleKey(key, std::move(args));
  m_TooltipData = tooltip;
}

void GuildWarCaptainStatusEntity::InitializeText(const std::string& iconName,
                                                 const std::string& tooltip,
                                                 const std::string& text) {
  if (AtlasImage* icon = m_Icon.get()) icon->SetImage(AtlasType::UIICON, iconName);
  if (LocalizeString* label = m_Context.get()) label->SetCustomText(text);
  m_TooltipData = tooltip;
}

std::string GuildWarCaptainInfo::WinRate(int32_t win, int32_t lose) {
  // No battles give "0%" and avoid a division by zero. Otherwise the share is rounded to a whole
  // number: 2 wins and 1 loss are 66.67 and show as "67%".
  if (win + lose <= 0) return "0%";
  const double rate = static_cast<double>(win) / static_cast<double>(win + lose) * 100.0;
  return engine::format("{0:F0}", rate) + "%";
}

void GuildWarCaptainInfo::InitializeEntity(D::GuildWarPosition ePosition,
                                           std::function<void()> onClick) {
  // Takes the side's current captain from the manager; the overload below also accepts a null
  // player.
  InitializeEntity(ePosition, EditGuild().GetGuildWarCaptain(ePosition), std::move(onClick));
}

void GuildWarCaptainInfo::InitializeEntity(D::GuildWarPosition ePosition,
                                           Shared<D::SGuildWarPlayer> player,
                                           std::function<void()> onClick) {
  eEditPosition = ePosition;
  playerInfo = std::move(player);
  onClickCallback = std::move(onClick);
  // Exactly one of the two objects is shown: the placeholder without a captain, the card with one.
  // Without a captain nothing else is filled in.
  if (engine::SceneObject* none = m_DeActive.get()) none->set_active(!playerInfo);
  if (engine::SceneObject* card = m_Active.get()) card->set_active(playerInfo != nullptr);
  if (!playerInfo) return;
  if (PlayerProfileSlot* icon = m_playerSlot.get()) {
    const engine::Ref<GuildWarCaptainInfo> self(this);
    // A tap on the captain's picture does the same as a tap on the card, instead of opening the
    // player's profile.
    icon->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, *playerInfo),
        [self](const PlayerProfileInfo&) {
          if (GuildWarCaptainInfo* card = self.get()) card->OnClick_Captain();
        },
        false);
  }
  if (LocalizeString* name = m_playerName.get())
    name->SetCustomText(RichText::Escape(playerInfo->nickname));
  const D::SGuildWarPlayer& p = *playerInfo;
  GuildWarCaptainStatusEntity* score = Line(GuildWarCaptainStatus::MASTER_SCORE);
  // The defence card has no score line and shows its wins as a plain number with a word; the
  // attack card shows wins, losses and the rate.
  if (ePosition != D::GuildWarPosition::Attacker) {
    SetActiveDeckReddot(EditGuild().IsGuildWarDefDeckReddot());
    if (score) score->object().set_active(false);
    if (auto* record = Line(GuildWarCaptainStatus::RECORD))
      record->InitializeText("Icon_Guildwar_Save1", "ui_localize_battle_record",
                             engine::format("{0} {1}", p.defwin,
                                            LocalizeManager::Instance()->GetLocalizeStr(
                                                "ui_localize_guild_defend_captain_win")));
    if (auto* wins = Line(GuildWarCaptainStatus::MOST_WINS))
      wins->InitializeText("Icon_Guildwar_Victoriesl1", "ui_localize_maximum_sin",
                           std::to_string(p.defcmaxwin));
    return;
  }
  SetActiveDeckReddot(EditGuild().IsGuildWarAtkDeckReddot());
  // With 7 wins and 3 losses the arguments are "7", "3" and "70%".
  if (auto* record = Line(GuildWarCaptainStatus::RECORD))
    record->InitializeEntity(
        "Icon_Guildwar_Total1", "ui_localize_battle_record",
        "ui_localize_guild_attack_captain_win_rate",
        {std::to_string(p.atkwin), std::to_string(p.atklose), WinRate(p.atkwin, p.atklose)});
  if (auto* wins = Line(GuildWarCaptainStatus::MOST_WINS))
    wins->InitializeText("Icon_Guildwar_Victoriesl1", "ui_localize_maximum_sin",
                         std::to_string(p.atkcmaxwin));
  if (score) {
    // One card serves both tabs and the defence side hides this line, so it has to be shown again
    // for attack.
    score->object().set_active(true);
    score->InitializeText("Icon_Guildwar_Fame1", "ui_localize_master_score",
                          engine::format("{0:N0}", p.gcscore));
  }
}

void GuildWarCaptainInfo::SetActiveDeckReddot(bool enable) {
  if (engine::SceneObject* dot = m_deckReddt.get()) dot->set_active(enable);
}

void GuildWarCaptainInfo::OnClick_Formation() {
  const bool defence = eEditPosition != D::GuildWarPosition::Attacker;
  const engine::Ref<GuildWarCaptainInfo> self(this);
  // The formation opens only in the reply. The card is reached through a Ref because it may be
  // gone by then, while the manager's red dot flag is cleared in any case.
  EditGuild().Send_GuildWarDeck(defence ? 1 : 0, [self, defence] {
    if (GuildWarCaptainInfo* card = self.get()) card->SetActiveDeckReddot(false);
    GuildManager& guild = EditGuild();
    // The war role comes from guildWarInfomation here, not from the member data that
    // EditLocalWarAuth reads. Role 1 opens the defence deck as its captain and role 2 the attack
    // deck; the master is captain on both. A player with role 1 who opens the attack deck
    // therefore gets the plain Attacker position.
    const int32_t auth = guild.guildWarInfomation.myauth;
    D::GuildWarPosition position;
    if (defence) {
      guild.SetGuildWarDefDeckReddot(false);
      position = EditIsMaster() || auth == 1 ? D::GuildWarPosition::DefendCaptain
                                             : D::GuildWarPosition::Defender;
    } else {
      guild.SetGuildWarAtkDeckReddot(false);
      position = EditIsMaster() || auth == 2 ? D::GuildWarPosition::AttackCaptain
                                             : D::GuildWarPosition::Attacker;
    }
    // A reply can still arrive while the game shuts down, when no window may be opened any more.
    if (GuiManager::IsQuitting()) return;
    if (auto* troop =
            GuiManager::Instance()->Show<HeroTroopPopup_GuildWar>(ELayerType::Front, true))
      troop->InitializePopupForTroopMode_GuildWar(guild.CurrentDeckHeroes, position);
  });
}

void GuildWarCaptainInfo::OnClick_Captain() {
  if (onClickCallback) onClickCallback();
}

// ---- GuildWarMemberEntity ----

void GuildWarMemberEntity::InitEntity(int32_t nIndex, const Shared<D::SGuildWarPlayer>& member,
                                      bool selected, std::function<void(int32_t)> onClick) {
  // Index and callback are set before the null check, so a row without a member does not keep
  // those of the row it showed earlier.
  nEntityIndex = nIndex;
  onClickCallback = std::move(onClick);
  if (!member) return;
  GuildManager& guild = EditGuild();
  const auto record = guild.FindMemberData(member->playerid);
  // The base row needs the guild's member record. Without one the fault is logged and the base
  // part is left alone, while score, check mark and background are still filled.
  if (record) {
    GuildMemberEntity::InitEntity(record, false);
  } else {
    engine::log::warning("data fault: guild war member " + std::to_string(member->playerid) +
                         " is not in the guild");
  }
  // These rows serve to pick a captain, so the base row's battle button is hidden.
  if (engine::SceneObject* fight = m_battleButtonObject.get()) fight->set_active(false);
  if (LocalizeString* score = m_gcPoint.get())
    score->SetCustomText(engine::format("{0:N0}", member->gcscore));
  if (engine::SceneObject* check = m_checkIcon.get()) check->set_active(selected);
  if (AtlasImage* background = m_background.get())
    background->SetImage(AtlasType::UIRESDEFAULT, selected ? "Square2" : "Square1");
  // The master's row carries the captain badges of the sides he leads or nobody leads.
  if (record && record->position == engine::to_underlying(GuildDefine::GUILD_POSITION::MASTER)) {
    // Badge 3 belongs to attack and badge 4 to defence. If someone else leads the attack and
    // nobody the defence, the master's row hides badge 3 and shows badge 4.
    const struct {
      D::GuildWarPosition side;
      size_t badge;
    } sides[] = {{D::GuildWarPosition::Attacker, 3}, {D::GuildWarPosition::Defender, 4}};
    for (const auto& s : sides) {
      const auto captain = guild.GetGuildWarCaptain(s.side);
      if (AtlasImage* badge = m_guildBadges[s.badge].get())
        badge->object().set_active(!captain || captain->playerid == member->playerid);
    }
  }
}

// ---- GuildWarEditWindow ----

void GuildWarEditWindow::BuildUnitInfo() {
  // Groups the unit table by faction, one list for each grid column. The entries are plain
  // pointers to rows owned by the table, so the table has to outlive the window's use of them.
  dicUnitInfo.clear();
  if (const auto* heroes = TableManager::Unit::Base::FindMany()) {
    for (const auto& row : *heroes)
      if (row) dicUnitInfo[row->FactionID].push_back(row.get());
  }
  for (auto& [faction, list] : dicUnitInfo) {
    std::sort(list.begin(), list.end(), [](const Unitbase* a, const Unitbase* b) {
      // Higher starting grade comes first and the smaller ID decides a tie, which gives a fixed
      // order: grade 5 with ID 30, grade 5 with ID 12 and grade 3 with ID 1 become 12, 30, 1.
      return a->INITGrade != b->INITGrade ? a->INITGrade > b->INITGrade : a->ID < b->ID;
    });
  }
}

int32_t GuildWarEditWindow::GridCellCount() const {
  // The longest faction sets the number of lines, and every line has a cell for each faction. With
  // six factions, say, and a longest list of 20 the grid has 120 cells; shorter columns end in
  // empty ones.
  size_t longest = 0;
  for (const auto& entry : dicUnitInfo) longest = std::max(longest, entry.second.size());
  return kFactionCount * static_cast<int32_t>(longest);
}

void GuildWarEditWindow::InitializeWindow(D::GuildWarPosition ePosition) {
  InitializeToggle(ePosition);
}

void GuildWarEditWindow::RefrashWindow(bool bRefreshScroll) {
  // Loads the current side again. Passing false keeps the scroll position, which suits a refresh
  // after a single change.
  Initialize(eEditPosition, bRefreshScroll);
}

void GuildWarEditWindow::InitializeToggle(D::GuildWarPosition ePosition) {
  for (size_t i = 0; i < m_editTapToggle.size(); ++i) {
    engine::ui::Toggle* toggle = m_editTapToggle[i].get();
    if (!toggle) continue;
    // The window can be initialized repeatedly, so old listeners are cleared; otherwise one tap
    // would load the side several times.
    toggle->on_value_changed.clear();
    const engine::Ref<GuildWarEditWindow> self(this);
    const auto index = static_cast<int32_t>(i);
    toggle->on_value_changed.add([self, index](bool on) {
      if (GuildWarEditWindow* window = self.get()) window->OnToggle(index, on);
    });
  }
  // Only the two plain sides have a tab. Any other position gives -1, and the method returns with
  // the listeners bound but no side loaded.
  const int32_t chosen = ePosition == D::GuildWarPosition::Attacker   ? 0
                         : ePosition == D::GuildWarPosition::Defender ? 1
                                                                      : -1;
  if (chosen < 0) return;
  if (engine::ui::Toggle* toggle = m_editTapToggle[static_cast<size_t>(chosen)].get()) {
    // Set silently and then raised by hand, so that OnToggle runs once even when this tab was
    // already on; OnToggle is what loads the side.
    toggle->set_is_on_without_notify(true);
    toggle->on_value_changed.raise(true);
  }
}

void GuildWarEditWindow::OnToggle(int32_t index, bool on) {
  // Only the tab that goes on is handled. It then acts as a radio group: the other tab is switched
  // off without notice, so no second call follows.
  if (!on) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  for (size_t i = 0; i < m_editTapToggle.size(); ++i) {
    engine::ui::Toggle* toggle = m_editTapToggle[i].get();
    if (!toggle) continue;
    if (static_cast<int32_t>(i) != index) toggle->set_is_on_without_notify(false);
    auto& transform = toggle->object().transform();
    auto pos = transform.local_position();
    // The chosen tab stands 10 units higher than the other.
    pos.y = static_cast<int32_t>(i) == index ? 10.0f : 0.0f;
    transform.set_local_position(pos);
  }
  // The position is stored by Initialize, and the grid starts again at its first line.
  Initialize(index == 0 ? D::GuildWarPosition::Attacker : D::GuildWarPosition::Defender, true);
}

void GuildWarEditWindow::Release() {
  // Clears what belongs to the previous side: the picked captain, the heroes by table id and the
  // member list. It also closes the captain panel, so each call of Initialize leads back to the
  // formation.
  nSelectCaptainPlayer = -1;
  dicCurrentPlayer.clear();
  liCurrentPlayer.clear();
  SetActiveCaptain(false);
  // Column i is headed by faction i + 1, the same count that HandlerEditScrollContent uses for its
  // cells.
  for (size_t i = 0; i < m_arrGuildWarLineBackground.size(); ++i)
    if (GuildWarLineBackground* line = m_arrGuildWarLineBackground[i].get())
      line->InitializeEntity(static_cast<int32_t>(i) + 1);
}

void GuildWarEditWindow::SetActiveCaptain(bool enable) {
  // Closing also brings the formation back, but opening does not hide it;
  // OnClickCaptainInfoCallback does that itself.
  if (engine::SceneObject* captain = m_captainParent.get()) captain->set_active(enable);
  if (engine::SceneObject* cancel = m_cancelButton.get()) cancel->set_active(enable);
  if (!enable)
    if (engine::SceneObject* legion = m_legionParent.get()) legion->set_active(true);
}

bool GuildWarEditWindow::IsCaptainCategory() const {
  // The visibility of the panel is the state: there is no separate flag that could differ from
  // what is on screen.
  const engine::SceneObject* captain = m_captainParent.get();
  return captain && captain->active_self();
}

void GuildWarEditWindow::Initialize(D::GuildWarPosition ePosition, bool bRefreshScroll) {
  // Runs before anything is read, since it empties the map that is filled below.
  Release();
  eEditPosition = ePosition;
  GuildManager& guild = EditGuild();
  int64_t total = 0;
  if (const auto heroes = guild.GetCurrentMostHeroList(ePosition)) {
    for (const auto& hero : *heroes) {
      if (!hero) continue;
      // Keyed by table id, which is how HandlerEditScrollContent looks up the hero for a unit.
      dicCurrentPlayer[hero->tableid] = hero;
      // The total covers placed heroes only: with one placed hero of 5000 power and an unplaced
      // one of 3000 it is 5000.
      if (guild.IsCurrentUsingHero(ePosition, hero->tableid))
        total += Helper_Hero::GetTotalPowerHero(hero, hero->bonus, 0);
    }
  }
  const bool attack = ePosition == D::GuildWarPosition::Attacker;
  // Icons and titles exist for the two plain sides; with any other position they keep their
  // earlier content.
  if (attack || ePosition == D::GuildWarPosition::Defender) {
    if (AtlasImage* icon = m_captainIcon.get())
      icon->SetImage(AtlasType::UIICON,
                     attack ? "Icon_Guildwar_AttackCaptain1" : "Icon_Guildwar_DefenseCaptain1");
    if (AtlasImage* icon = m_legionIcon.get())
      icon->SetImage(AtlasType::UIICON,
                     attack ? "Icon_Guildwar_AttackMember1" : "Icon_Guildwar_DefenseMember1");
    if (LocalizeString* title = m_captainTitle.get())
      title->SetLocaleKey(attack ? "ui_localize_guild_attacker_captain"
                                 : "ui_localize_guild_defender_captain");
    if (LocalizeString* title = m_legionTitle.get())
      title->SetLocaleKey(attack ? "ui_localize_attack_unit" : "ui_localize_defence_unit");
    // A side has one captain or none, so the first number is 1 or 0.
    if (LocalizeString* count = m_captainCount.get())
      count->SetCustomText(engine::format("{0}<color=#d1d1d1>/{1}</color>",
                                          guild.GetGuildWarCaptain(ePosition) ? 1 : 0,
                                          GetCaptainCount()));
  }
  if (LocalizeString* count = m_legionCount.get()) {
    const auto placed = static_cast<int32_t>(guild.GetCurrentUsingHeroIds(ePosition).size());
    const int32_t max = GuildManager::GetLegionPlayerMaxCount();
    count->SetCustomText(engine::format("{0}/{1}", placed, max));
    // One colour marks a formation with free places, the other a full one; should the colour text
    // fail to parse, the default colour is used.
    count->SetColor(
        engine::parse_html_color(placed < max ? "#d34316" : "#8fca22").value_or(engine::Color{}));
  }
  if (LocalizeString* power = m_totalPower.get())
    power->SetCustomText(Helper_Currency::ChangeMeasureToNumber(total));
  if (GuildWarCaptainInfo* card = m_guildCaptainInfo.get()) {
    const engine::Ref<GuildWarEditWindow> self(this);
    // The card knows nothing about the captain panel; it calls back here, and the window decides
    // whether the tap opens it.
    card->InitializeEntity(ePosition, [self] {
      if (GuildWarEditWindow* window = self.get()) window->OnClickCaptainInfoCallback();
    });
  }
  if (auto* grid = m_guildEditSlotScroll.get()) {
    const engine::Ref<GuildWarEditWindow> self(this);
    // The cell handler is set before the size, so it is there when the grid starts filling its
    // cells.
    grid->eventItemUpdate = [self](int32_t index, HeroGuildWarEditSlot* cell) {
      if (GuildWarEditWindow* window = self.get()) window->HandlerEditScrollContent(index, cell);
    };
    grid->TryListUpdate(GridCellCount());
    if (bRefreshScroll) grid->SelectedItemIndex(0);  // back to the first line
  }
  // The test button is offered only while IsPossiableGuildWar is false.
  if (engine::SceneObject* test = m_GuildWarTestButton.get())
    test->set_active(!guild.IsPossiableGuildWar());
  // OnClick_GuildWarTest passes no side, so the side on screen is written to the battle manager at
  // each load.
  BattleStageManager::Instance()->GuildWarTest_IsAttackCaptain = attack;
  const auto position = guild.GetLocalPlayerGuildPosition();
  // Shows the help once to normal members and elders without a war role. The flag is stored before
  // the help opens, so another refresh does not open it again.
  if (!DataStorage::DATA_GUILD::IsShowGuildWarContentHelp() && EditLocalWarAuth() == 0 &&
      (position == GuildDefine::GUILD_POSITION::NORMAL ||
       position == GuildDefine::GUILD_POSITION::ELDER)) {
    DataStorage::DATA_GUILD::SetShowGuildWarContentHelp(true);
    if (auto* popup = GuiManager::Instance()->Find<GuildWarPopup>()) popup->OnClick_Help();
  }
}

void GuildWarEditWindow::HandlerEditScrollContent(int32_t nIndex, HeroGuildWarEditSlot* entity) {
  if (!entity || nIndex < 0) return;
  // Cells are counted line by line, with one column per faction. With six factions, index 13 gives
  // faction 13 % 6 + 1 = 2 and row 13 / 6 = 2, so the third unit of faction 2.
  const int32_t faction = nIndex % kFactionCount + 1;
  const auto row = static_cast<size_t>(nIndex / kFactionCount);
  const auto found = dicUnitInfo.find(faction);
  // A faction that is missing, or shorter than the longest one, gets an empty cell at this place.
  if (found == dicUnitInfo.end() || found->second.size() <= row) {
    entity->InitializeEntity();
    return;
  }
  const Unitbase* unit = found->second[row];
  const auto hero = dicCurrentPlayer.find(unit->ID);
  // A unit for which the side's list has no hero is passed with null and drawn shaded.
  entity->InitializeEntity(eEditPosition, unit,
                           hero == dicCurrentPlayer.end() ? nullptr : hero->second, false);
}

void GuildWarEditWindow::on_enable() {
  // The signal is static and shared by all cells, so the window listens only while it is enabled;
  // the scoped handle in longPress_ keeps the subscription.
  longPress_ = HeroGuildWarEditSlot::onLongPressEvent.add_scoped(
      [self = engine::Ref<GuildWarEditWindow>(this)](const Shared<D::SHero>& hero) {
        if (GuildWarEditWindow* window = self.get())
          window->HeroGuildWarEditSlot_onLongPressEvent(hero);
      });
  effectTime_ = 0.0f;
}

// Assigning an empty handle ends the subscription.
void GuildWarEditWindow::on_disable() { longPress_ = {}; }

void GuildWarEditWindow::HeroGuildWarEditSlot_onLongPressEvent(const Shared<D::SHero>& hero) {
  if (!hero) return;
  // The hero passed in serves only for its id. The entry now in the side's list is the one
  // displayed, with its owner and bonus; if it has left the list, nothing opens.
  const auto heroes = EditGuild().GetCurrentMostHeroList(eEditPosition);
  if (!heroes) return;
  const auto found = std::find_if(heroes->begin(), heroes->end(), [&hero](const auto& h) {
    return h && h->heroid == hero->heroid;
  });
  if (found == heroes->end()) return;
  if (auto* popup = GuiManager::Instance()->Show<HeroManagePopup>(ELayerType::Front, true))
    popup->InitializeMercenary((*found)->playerid, *found, {}, (*found)->bonus, true);
}

void GuildWarEditWindow::on_update() {
  // One clock drives the effect of all cells, so they pulse together even when cells are switched
  // on at different times. It is capped at 1: from 0.95, a step of 0.1 gives the cells 1.0, and
  // the clock restarts at 0 after the loop.
  effectTime_ = std::min(1.0f, effectTime_ + object().world().time().delta());
  if (auto* grid = m_guildEditSlotScroll.get()) {
    for (int32_t i = 0; i < grid->itemCount(); ++i) {
      engine::SceneObject* cellObject = grid->GetInstanceObject(i);
      HeroGuildWarEditSlot* cell =
          cellObject ? cellObject->get_component<HeroGuildWarEditSlot>() : nullptr;
      // Pooled cells that are not in use are skipped, and SetTweenColorTime ignores cells without
      // a visible effect.
      if (cell && cellObject->active_self()) cell->SetTweenColorTime(effectTime_);
    }
  }
  if (effectTime_ >= 1.0f) effectTime_ = 0.0f;
}

// ---- The captain panel ----

namespace {

const char* EditSideTitle(D::GuildWarPosition side) {
  // Any position other than Defender gets the attack title.
  return side == D::GuildWarPosition::Defender ? "ui_localize_guild_defender_captain"
                                               : "ui_localize_guild_attacker_captain";
}

}  // namespace

bool GuildWarEditWindow::IsImpossiablePlayingGuildWarContent() const {
  // Returns true when the captain may not be changed, which is while the guild war can be played.
  // It also shows the toast, so callers just return without a message of their own.
  if (!EditGuild().IsPossiableGuildWar()) return false;
  if (eEditPosition == D::GuildWarPosition::Attacker ||
      eEditPosition == D::GuildWarPosition::Defender)
    GuiManager::Instance()->ShowToastMessage(
        "Tooltip_guild_captain_change_impossible", 3.0f,
        {LocalizeManager::Instance()->GetLocalizeStr(EditSideTitle(eEditPosition))});
  return true;
}

void GuildWarEditWindow::OnClickCaptainInfoCallback() {
  // The war check comes first, so during a war other members see the toast as well; outside it a
  // tap by anyone but the master does nothing.
  if (IsImpossiablePlayingGuildWarContent() || !EditIsMaster()) return;
  const engine::SceneObject* legion = m_legionParent.get();
  // Read once before the panels are switched, because SetActiveCaptain can itself show the
  // formation again and change the answer.
  const bool legionShown = legion && legion->active_self();
  if (legionShown) {
    const engine::Ref<GuildWarEditWindow> self(this);
    EditGuild().Send_GuildWarMember([self](SharedList<Shared<D::SGuildWarPlayer>> members) {
      GuildWarEditWindow* window = self.get();
      if (!window) return;
      window->liCurrentPlayer.clear();
      // Copied into the window's own list, because SetScroll sorts it and the order of the reply's
      // list should stay as it is.
      if (members) window->liCurrentPlayer.assign(members->begin(), members->end());
      // The master may have closed the panel again while the request was running; the members are
      // then kept but not drawn.
      if (!window->IsCaptainCategory()) return;
      window->InitializeScroll_Captain();
      PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
    });
  }
  // A tap on the card switches between the views: with the formation shown it opens the captain
  // panel, otherwise it closes it. The next line then sets the formation to the opposite state.
  SetActiveCaptain(legionShown);
  if (engine::SceneObject* panel = m_legionParent.get()) panel->set_active(!legionShown);
}

void GuildWarEditWindow::InitializeScroll_Captain() {
  GuildManager& guild = EditGuild();
  // The list sorts and draws with guild member records. If a war player has none, the guild is
  // requested again first. The result is not tested a second time, so a player still without a
  // record is shown and logged by the row.
  const bool stranger =
      std::any_of(liCurrentPlayer.begin(), liCurrentPlayer.end(),
                  [&guild](const auto& p) { return p && !guild.FindMemberData(p->playerid); });
  if (!stranger) {
    SetScroll();
    return;
  }
  const engine::Ref<GuildWarEditWindow> self(this);
  guild.Send_GuildEnter([self] {
    if (GuildWarEditWindow* window = self.get()) window->SetScroll();
  });
}

void GuildWarEditWindow::SetScroll() {
  GuildManager& guild = EditGuild();
  // Sort key compared from left to right: war role, then guild position, then guild authority,
  // with -1 for what is absent. A key of (2, 1, 0) therefore stands before (1, 3, 5).
  const auto rank = [&guild](const Shared<D::SGuildWarPlayer>& p) {
    const auto member = p ? guild.FindMemberData(p->playerid) : nullptr;
    return std::tuple{p ? p->warauth : -1, member ? member->position : -1,
                      member ? member->auth : -1};
  };
  // Highest key first; the stable sort keeps players with equal keys in the order they arrived.
  std::stable_sort(liCurrentPlayer.begin(), liCurrentPlayer.end(),
                   [&rank](const auto& a, const auto& b) { return rank(a) > rank(b); });
  const auto indexOf = [this](auto&& match) {
    const auto found = std::find_if(liCurrentPlayer.begin(), liCurrentPlayer.end(),
                                    [&match](const auto& p) { return p && match(*p); });
    return found == liCurrentPlayer.end() ? -1
                                          : static_cast<int32_t>(found - liCurrentPlayer.begin());
  };
  // The selection is an index, so it can be found only after sorting. The side's captain is
  // preselected, then the guild master, and -1 remains when neither is in the list.
  nSelectCaptainPlayer = -1;
  if (const auto captain = guild.GetGuildWarCaptain(eEditPosition))
    nSelectCaptainPlayer =
        indexOf([id = captain->playerid](const D::SGuildWarPlayer& p) { return p.playerid == id; });
  if (nSelectCaptainPlayer < 0)
    nSelectCaptainPlayer = indexOf([&guild](const D::SGuildWarPlayer& p) {
      const auto member = guild.FindMemberData(p.playerid);
      return member &&
             member->position == engine::to_underlying(GuildDefine::GUILD_POSITION::MASTER);
    });
  if (LocalizeString* desc = m_CaptainSelectDesc.get())
    desc->SetLocaleKey("ui_localize_guild_attacker_captain_select",
                       {LocalizeManager::Instance()->GetLocalizeStr(EditSideTitle(eEditPosition))});
  if (ScrollContent_GuildWarMemberEntity* list = m_guildWarMemberScroll.get()) {
    // This handler refers only to the window, not to a side, so it is set once and serves both
    // tabs.
    if (!list->eventItemUpdate) {
      const engine::Ref<GuildWarEditWindow> self(this);
      list->eventItemUpdate = [self](int32_t index, GuildWarMemberEntity* row) {
        if (GuildWarEditWindow* window = self.get()) window->HandlerMemberScrollContent(index, row);
      };
    }
    list->TryListUpdate(static_cast<int32_t>(liCurrentPlayer.size()));
    list->SelectedItemIndex(0);
  }
}

void GuildWarEditWindow::OnClickCaptainPlayerCallback(int32_t nIndex) {
  // The list may have been replaced or emptied since the row was drawn, so an index outside it is
  // ignored.
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= liCurrentPlayer.size()) return;
  nSelectCaptainPlayer = nIndex;
  // Setting the same size again redraws the rows, which moves the check mark; the scroll position
  // is not reset as it is in SetScroll.
  if (ScrollContent_GuildWarMemberEntity* list = m_guildWarMemberScroll.get())
    list->TryListUpdate(static_cast<int32_t>(liCurrentPlayer.size()));
}

void GuildWarEditWindow::HandlerMemberScrollContent(int32_t nIndex, GuildWarMemberEntity* entity) {
  if (!entity || nIndex < 0 || static_cast<size_t>(nIndex) >= liCurrentPlayer.size()) return;
  const engine::Ref<GuildWarEditWindow> self(this);
  entity->InitEntity(nIndex, liCurrentPlayer[static_cast<size_t>(nIndex)],
                     nIndex == nSelectCaptainPlayer, [self](int32_t index) {
                       if (GuildWarEditWindow* window = self.get())
                         window->OnClickCaptainPlayerCallback(index);
                     });
}

void GuildWarEditWindow::SetFixCapation() {
  const auto& chosen = liCurrentPlayer[static_cast<size_t>(nSelectCaptainPlayer)];
  const auto captain = EditGuild().GetGuildWarCaptain(eEditPosition);
  // An empty entry, or a player who already leads this side, needs no request; the window just
  // returns to the formation.
  if (!chosen || (captain && captain->playerid == chosen->playerid)) {
    SetActiveCaptain(false);
    Initialize(eEditPosition, true);
    return;
  }
  // The role follows the side on screen: ATTACK for the attack tab, DEFEND for everything else.
  const D::GuildWarAuth auth = eEditPosition == D::GuildWarPosition::Attacker
                                   ? D::GuildWarAuth::ATTACK
                                   : D::GuildWarAuth::DEFEND;
  const engine::Ref<GuildWarEditWindow> self(this);
  EditGuild().Send_SetCaptain(chosen->playerid, auth, [self] {
    if (GuildWarEditWindow* window = self.get()) {
      // The window changes only after the request has succeeded, and then reloads the side it
      // shows at that moment.
      window->SetActiveCaptain(false);
      window->Initialize(window->eEditPosition, true);
    }
  });
}

void GuildWarEditWindow::ReopenGeneral() {
  if (auto* popup = GuiManager::Instance()->Find<GuildWarPopup>()) popup->InitializePopup();
}

void GuildWarEditWindow::OnClick_Confirm() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
  // One handler confirms both views. In the captain panel it settles the chosen captain; in the
  // formation it leaves the editor, with a question if places are still free.
  if (IsCaptainCategory()) {
    if (IsImpossiablePlayingGuildWarContent()) return;
    // Nobody selected: the panel closes without a request.
    if (nSelectCaptainPlayer < 0 ||
        static_cast<size_t>(nSelectCaptainPlayer) >= liCurrentPlayer.size()) {
      SetActiveCaptain(false);
      Initialize(eEditPosition, true);
      return;
    }
    const auto& chosen = liCurrentPlayer[static_cast<size_t>(nSelectCaptainPlayer)];
    const auto member = chosen ? EditGuild().FindMemberData(chosen->playerid) : nullptr;
    const bool master =
        member && member->position == engine::to_underlying(GuildDefine::GUILD_POSITION::MASTER);
    const D::GuildWarPosition other = eEditPosition == D::GuildWarPosition::Defender
                                          ? D::GuildWarPosition::Attacker
                                          : D::GuildWarPosition::Defender;
    const auto otherCaptain = EditGuild().GetGuildWarCaptain(other);
    // A member who already leads the other side would have to change over, so the master is asked
    // first, with that side's title in the text. The guild master is exempt, as he may lead both
    // sides.
    if (chosen && !master && otherCaptain && otherCaptain->playerid == chosen->playerid) {
      const std::string title = LocalizeManager::Instance()->GetLocalizeStr(EditSideTitle(other));
      const engine::Ref<GuildWarEditWindow> self(this);
      GuiManager::Instance()->ShowMessageBox(
          ELayerType::Front,
          [self](bool yes) {
            if (GuildWarEditWindow* window = self.get(); window && yes) window->SetFixCapation();
          },
          true, true,
          {"ui_localize_camp_guildwar", LocalizeManager::Instance()->GetLocalizeStr(
                                            "ui_localize_guild_captain_change", {title, title})});
      return;
    }
    SetFixCapation();
    return;
  }
  const bool master = EditIsMaster();
  const int32_t auth = EditLocalWarAuth();
  bool unfinished = false;
  // Only those who can fill the formation are warned about free places; other members leave at
  // once.
  if (master || auth > 0) {
    const auto max = static_cast<size_t>(GuildManager::GetLegionPlayerMaxCount());
    GuildManager& guild = EditGuild();
    // A role counts only for its own side: role 1 ignores the attack and role 2 the defence, while
    // the master answers for both. With role 1, a full defence and a half empty attack, no warning
    // appears.
    const bool attack = guild.GetCurrentUsingHeroIds(D::GuildWarPosition::Attacker).size() < max &&
                        (master || auth != 1);
    const bool defence = guild.GetCurrentUsingHeroIds(D::GuildWarPosition::Defender).size() < max &&
                         (master || auth != 2);
    unfinished = attack || defence;
  }
  if (!unfinished) {
    ReopenGeneral();
    return;
  }
  const engine::Ref<GuildWarEditWindow> self(this);
  GuiManager::Instance()->ShowMessageBox(
      ELayerType::Front,
      [self](bool yes) {
        // Confirming accepts the incomplete formation; declining leaves the editor open as it is.
        if (GuildWarEditWindow* window = self.get(); window && yes) window->ReopenGeneral();
      },
      true, true, {"ui_localize_guild_user_pick_caution", "ui_localize_guild_user_pick_desc"});
}

void GuildWarEditWindow::OnClick_Cancel() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (auto* popup = GuiManager::Instance()->Find<GuildWarPopup>()) popup->OnExit();
}

void GuildWarEditWindow::OnClick_GuildWarTest() {
  BattleStageManager::Instance()->GoToBattleSceneForGuildWarTest();
}

// ---- The template ----

namespace {

using PopupTemplates::ButtonWithLabel;
using PopupTemplates::Child;
using PopupTemplates::Label;

void BuildEditCell(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {150, 200};
  auto* cell = root.add_component<HeroGuildWarEditSlot>();
  engine::SceneObject* slotRoot = Child(root, "Slot", {0, 20}, {150, 150});
  cell->m_Slot = HeroSlotTemplates::Build<HeroSlotInventory>(*slotRoot);

  cell->m_Nickname = Label(root, "Name", {0, -80}, {150, 30});
  // Both badges share one place, because SetActiveBadge shows at most one of them.
  cell->m_arrPositionIcon[0] = Child(root, "AttackBadge", {-60, 80}, {30, 30});
  cell->m_arrPositionIcon[1] = Child(root, "DefenceBadge", {-60, 80}, {30, 30});
  cell->m_selectEffect = Child(root, "Effect", {0, 20}, {160, 160});
  for (auto& badge : cell->m_arrPositionIcon) badge->set_active(false);
  cell->m_selectEffect->set_active(false);
}

void BuildWarMemberRow(engine::SceneObject& root) {
  auto* row = root.add_component<GuildWarMemberEntity>();
  // The guild's ordinary member row is built first; the parts below add what the captain choice
  // needs.
  GuildMemberEntity::BuildParts(root, *row);
  engine::SceneObject* background = PopupTemplates::Stretched(root, "Select");
  background->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_background = background->add_component<AtlasImage>();
  row->m_checkIcon = Child(root, "Check", {330, 40}, {40, 40});
  row->m_checkIcon->set_active(false);
  row->m_gcPoint = Label(root, "Score", {200, -35}, {200, 50});
  // The button sits on the root, so the whole row can be tapped.
  root.add_component<engine::ui::Button>()->on_click.add(row, &GuildWarMemberEntity::OnClick);
}

AtlasImage* EditImage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* icon = Child(parent, name, pos, {60, 60});
  icon->add_component<engine::ui::Image>();
  return icon->add_component<AtlasImage>();
}

}  // namespace

GuildWarEditWindow* GuildWarEditWindow::Build(engine::SceneObject& parent) {
  engine::SceneObject* root = Child(parent, "EditWindow", {0, 0}, {1000, 1500});
  auto* window = root->add_component<GuildWarEditWindow>();
  // The faction lists are made once per window, before any side is loaded, since GridCellCount and
  // the cell handler depend on them.
  window->BuildUnitInfo();
  const char* tabs[] = {"AttackTab", "DefenceTab"};
  for (size_t i = 0; i < 2; ++i) {
    engine::SceneObject* tab = Child(*root, tabs[i], {i == 0 ? -200.0f : 200.0f, 0}, {300, 80});
    // The tabs get no listeners here; InitializeToggle binds them each time the window is
    // initialized.
    window->m_editTapToggle[i] = tab->add_component<engine::ui::Toggle>();
  }
  engine::SceneObject* legion = Child(*root, "Legion", {0, -100}, {1000, 1300});
  window->m_legionParent = legion;
  // Lies in the same place as the formation and starts hidden, as only one of the two is meant to
  // be seen.
  window->m_captainParent = Child(*root, "Captain", {0, -100}, {1000, 1300});
  window->m_captainParent->set_active(false);
  window->m_CaptainSelectDesc = Label(*window->m_captainParent, "Desc", {0, 600}, {800, 60});
  window->m_guildWarMemberScroll = PopupTemplates::ScrollList<ScrollContent_GuildWarMemberEntity>(
      *window->m_captainParent, "Members", {0, -40}, {920, 1100}, GuildWarMemberEntity::kTemplate,
      1);
  window->m_guildWarMemberScroll->PreInit();
  window->m_captainIcon = EditImage(*legion, "CaptainIcon", {-400, 600});
  window->m_legionIcon = EditImage(*legion, "LegionIcon", {100, 600});
  window->m_captainTitle = Label(*legion, "CaptainTitle", {-250, 600}, {200, 40});
  window->m_legionTitle = Label(*legion, "LegionTitle", {250, 600}, {200, 40});
  window->m_captainCount = Label(*legion, "CaptainCount", {-250, 560}, {200, 40});
  window->m_legionCount = Label(*legion, "LegionCount", {250, 560}, {200, 40});
  window->m_totalPower = Label(*legion, "TotalPower", {0, 520}, {300, 40});
  for (size_t i = 0; i < window->m_arrGuildWarLineBackground.size(); ++i) {
    engine::SceneObject* line =
        Child(*legion, "Line", {-375.0f + 150.0f * static_cast<float>(i), 460}, {150, 60});
    auto* head = line->add_component<GuildWarLineBackground>();
    line->add_component<engine::ui::Image>();
    head->m_Background = line->add_component<AtlasImage>();
    head->m_FactionIcon = EditImage(*line, "Faction", {0, 0});
    window->m_arrGuildWarLineBackground[i] = head;
  }
  engine::SceneObject* cardRoot = Child(*legion, "CaptainCard", {-250, 360}, {400, 200});
  auto* card = cardRoot->add_component<GuildWarCaptainInfo>();
  card->m_Active = Child(*cardRoot, "Active", {0, 0}, {400, 200});
  card->m_DeActive = Child(*cardRoot, "DeActive", {0, 0}, {400, 200});
  card->m_deckReddt = Child(*cardRoot, "DeckRedDot", {180, 80}, {30, 30});
  card->m_playerSlot = PlayerProfileSlot::Build(*card->m_Active, "Profile", {-150, 60}, 80);
  card->m_playerName = Label(*card->m_Active, "Name", {0, 70}, {300, 40});
  for (size_t i = 0; i < card->m_liStatusInfo.size(); ++i) {
    // Status lines go downwards in steps of 45: 20, -25, -70.
    engine::SceneObject* line =
        Child(*card->m_Active, "Status", {0, 20.0f - 45.0f * static_cast<float>(i)}, {380, 40});
    auto* status = line->add_component<GuildWarCaptainStatusEntity>();
    status->m_Icon = EditImage(*line, "Icon", {-160, 0});
    status->m_Context = Label(*line, "Text", {40, 0}, {300, 40});
    card->m_liStatusInfo[i] = status;
  }
  // Over the lowest status line, which it overlaps: made after the lines, it is what a tap
  // there reaches (under them, the tap went to the card's own captain choice).
  ButtonWithLabel(*cardRoot, "Formation", {150, -80}, card, &GuildWarCaptainInfo::OnClick_Formation,
                  "ui_localize_guild_war_formation");
  // The card as a whole is a button for choosing the captain, beside the separate formation
  // button.
  cardRoot->add_component<engine::ui::Button>()->on_click.add(
      card, &GuildWarCaptainInfo::OnClick_Captain);
  window->m_guildCaptainInfo = card;
  window->m_guildEditSlotScroll = PopupTemplates::ScrollList<ScrollContent_HeroGuildWarEditSlot>(
      *legion, "Grid", {0, -100}, {900, 1000}, "UI/Slot/HeroGuildWarEditSlot", kFactionCount);
  // Built outside a template's instantiation, the list was created before its view and row were
  // set: it reads them now.
  window->m_guildEditSlotScroll->PreInit();
  // The grid's top reaches under the captain's card: the card lies over it, so that a tap on the
  // card's formation button reaches the button, not the grid's view.
  cardRoot->set_last_sibling();
  window->m_GuildWarTestButton = &ButtonWithLabel(*legion, "Test", {-300, -640}, window,
                                                  &GuildWarEditWindow::OnClick_GuildWarTest)
                                      ->object();
  ButtonWithLabel(*legion, "Confirm", {300, -640}, window, &GuildWarEditWindow::OnClick_Confirm);
  // Attached to the root and not to the formation, so it stays visible while the formation is
  // hidden behind the captain panel.
  window->m_cancelButton =
      &ButtonWithLabel(*root, "Cancel", {0, -740}, window, &GuildWarEditWindow::OnClick_Cancel)
           ->object();
  window->m_cancelButton->set_active(false);
  return window;
}

void GuildWarEditWindow::Register() {
  engine::TemplateRegistry::add("UI/Slot/HeroGuildWarEditSlot", BuildEditCell);
  engine::TemplateRegistry::add(GuildWarMemberEntity::kTemplate, BuildWarMemberRow);
  // Each hook looks the window up when it is called and keeps no pointer, so it does nothing when
  // the guild war popup is closed.
  GuildWarScreenHooks::InitializeEditWindow = [](D::GuildWarPosition ePosition) {
    if (GuildWarEditWindow* window = FindEditWindow()) window->InitializeWindow(ePosition);
  };
  GuildWarScreenHooks::RefreshEditWindow = [] {
    // A refresh from outside keeps the scroll position of the grid.
    if (GuildWarEditWindow* window = FindEditWindow()) window->RefrashWindow(false);
  };
  GuildWarScreenHooks::CloseEditCaptainPanel = [] {
    GuildWarEditWindow* window = FindEditWindow();
    // The result tells the caller whether a captain panel was open and has been closed; false
    // means there was nothing to close.
    if (!window || !window->IsCaptainCategory()) return false;
    window->SetActiveCaptain(false);
    return true;
  };
}
