/*
 * Drives one hero view in several modes: an owned hero, the book, a mercenary, maze and dungeon
 * heroes, and a preview. An opening takes or finds a record, sets the mode, shows that mode's
 * parts, subscribes to its events and fills the windows through a show method. The arrows page
 * through the mode's list or the roster, and handlers put the newer record in m_HeroInfo and
 * refresh the windows from it. Leaving unsubscribes by the mode remembered in m_eventMode. The
 * rest builds the object tree and registers the openings that can be called by name.
 */
#include "screens/heroes/ui/HeroManagePopup.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/data/AnimationTool.h"
#include "battle/presentation/AudioManager.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "content/heroes/SignatureItemManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/Localize.h"
#include "core/ObjectPoolManager.h"
#include "core/Utils_Transform.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/io/json.h"
#include "model/ContentType.h"
#include "model/DefineObjectPool.h"
#include "model/DefineSpriteAtlas.h"
#include "net/protocol/AccountRecords.h"
#include "screens/equipment/EquipInfomationPopup.h"
#include "screens/equipment/EquipPromotePopup.h"
#include "screens/equipment/EquipResetPopup.h"
#include "screens/equipment/EquipUpgradePopup.h"
#include "screens/heroes/growth/HeroPromotePopup.h"
#include "screens/heroes/growth/HeroPromoteRecmdPopup.h"
#include "screens/heroes/growth/HeroSkinPopup.h"
#include "screens/heroes/growth/SignatureItemScreens.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/ui/ArtifactEntities.h"
#include "screens/heroes/ui/ArtifactInfomationPopup.h"
#include "screens/heroes/ui/HeroArtifactPopup.h"
#include "screens/heroes/ui/HeroBookPage.h"
#include "screens/heroes/ui/HeroEquipmentWindow.h"
#include "screens/heroes/ui/HeroInfoWindows.h"
#include "screens/heroes/ui/HeroLevelPopups.h"
#include "screens/heroes/ui/HeroSkillSlot.h"
#include "screens/heroes/ui/MobileCamPopup.h"
#include "screens/lobby/LobbyBadges.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/MainButtonWindow.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/Hooks.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/StatusChangeUI.h"
#include "ui/windows/GuiManager.h"

void HeroScreens::OpenWindow(const std::string& key, std::string method,
                             std::vector<engine::Value> args) {
  // The queue is emptied first, so this window is the only entry when StartGUI runs it. The method
  // call is queued under the same key as the window, which is how the two are matched.
  GuiManager::ClearAll();
  GuiManager::AddKey(key, GuiManager::ELayerType::Front);
  GuiManager::AddActionKey(key, std::move(method), std::move(args));
  GuiManager::Instance()->StartGUI(nullptr);
}

// The window's key is its type name, and the method must be one of the names bound in Register
// with arguments that fit it.
void HeroManagePopup::Open(std::string method, std::vector<engine::Value> args) {
  HeroScreens::OpenWindow(engine::type_name<HeroManagePopup>(), std::move(method), std::move(args));
}

namespace {

// A request's arguments as the popup's named openings take them: "true" and "false" as flags,
// whole numbers as numbers, anything else as text.
std::vector<engine::Value> RequestArguments(const std::string& args) {
  std::vector<engine::Value> values;
  // An empty string means a call without arguments, not one empty text.
  if (args.empty()) return values;
  for (const std::string& part : engine::split(args, ',')) {
    // Trimming lets spaces follow the commas: "12, 0, true" becomes the numbers 12 and 0 and a
    // true flag.
    const std::string_view word = engine::trim(part);
    if (word == "true" || word == "false") {
      values.emplace_back(word == "true");
    } else if (const std::optional<int64_t> number = engine::parse_int64(word)) {
      values.emplace_back(*number);
    } else {
      values.emplace_back(std::string(word));
    }
  }
  return values;
}

// Searches the skin rows one by one for the index. Text that was no number arrives here as an
// empty optional and finds nothing, the same as an unknown index.
const TableData::TableData_Skinbasic* FindSkinRow(std::optional<int32_t> index) {
  if (!index) return nullptr;
  for (const auto& row : TableManager::Skin::FindSkinAll()) {
    if (row && row->Index == *index) return row.get();
  }
  return nullptr;
}

// A request by name: a skin's preview ("InitalizeInfo" with "skin <skin index>"), else the named
// opening with its arguments. The popup opens on the Front layer only for a skin row that exists
// or an opening the popup has, and closes again when the arguments do not fit the opening.
void OpenRequested(const std::string& init, const std::string& args) {
  if (GuiManager::IsQuitting()) return;
  constexpr std::string_view kSkin = "skin ";
  const TableData::TableData_Skinbasic* skin = nullptr;
  if (init == "InitalizeInfo" && args.starts_with(kSkin)) {
    // For "skin 12" the prefix is 5 characters long, so "12" is parsed and the skin row with Index
    // 12 is looked up. Without the prefix, "InitalizeInfo" goes on as an ordinary named opening.
    skin = FindSkinRow(engine::parse_int32(std::string_view(args).substr(kSkin.size())));
    if (!skin) return;
  } else if (!engine::TypeRegistry::has_method(engine::type_name<HeroManagePopup>(), init)) {
    return;
  }
  // Reached only after the skin row or the method name was found, so a request that names neither
  // leaves the screen as it was.
  auto* popup = GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return;
  if (skin) {
    popup->InitalizeInfo(*skin);
    return;
  }
  if (!engine::TypeRegistry::invoke(*popup, init, RequestArguments(args)))
    GuiManager::Instance()->Hide<HeroManagePopup>();
}

}  // namespace

void HeroManagePopup::Register() {
  // The slots, reward rows and shop rows ask for the hero view by name.
  InfoPopups::Handle("HeroManagePopup", OpenRequested);
  // The casts pick one overload each, since several openings share a name. Bound openings take
  // int64_t, bool or text because that is what queued and parsed arguments hold. An opening not
  // listed here is turned down by OpenRequested.
  GuiManager::RegisterWindow<HeroManagePopup>()
      .method("InitalizeHero", static_cast<void (HeroManagePopup::*)(int64_t, int64_t, bool, bool)>(
                                   &HeroManagePopup::InitalizeHero))
      .method("InitalizeBook", static_cast<void (HeroManagePopup::*)(int64_t, bool)>(
                                   &HeroManagePopup::InitalizeBook))
      .method("InitalizeInfo", static_cast<void (HeroManagePopup::*)(int64_t, int64_t)>(
                                   &HeroManagePopup::InitalizeInfo))
      .method("InitializeMercenary",
              static_cast<void (HeroManagePopup::*)(int64_t, int64_t, bool, bool)>(
                  &HeroManagePopup::InitializeMercenary))
      .method("InitializeMercenaryList", &HeroManagePopup::InitializeMercenaryList)
      .method("InitializeGuildWarTroop", &HeroManagePopup::InitializeGuildWarTroop)
      .method("InitalizeDungeon", &HeroManagePopup::InitalizeDungeon)
      .method("InitalizeMaze", static_cast<void (HeroManagePopup::*)(int64_t, bool)>(
                                   &HeroManagePopup::InitalizeMaze))
      .method("InitalizeHero_Dungeon", &HeroManagePopup::InitalizeHero_Dungeon);
}

namespace {

namespace D = ZKShare::Define;
using Menu = HeroManagePopup::HeroMenuType;
using Mode = HeroManageWindowType;

const char* Flag(bool b) { return b ? "true" : "false"; }

using HeroScreens::Gui;
using HeroScreens::SetShown;

// The highest grade the book shows a type at.
constexpr int32_t kBookGradeCap = 10;

// Whether the type has a skin: its unit rows of that origin are more than its own.
bool IsExistUnitSkin(int32_t originUnitID) {
  // The list holds the type's own row as well, so one row means no skin and two rows mean one
  // skin.
  const auto* rows = TableManager::Unit::Base::FindOriginalList(originUnitID);
  return rows && rows->size() > 1;
}

Shared<D::SStatBonus> CurrentBonus() {
  return BattleStageManager::Instance()->GetCurrentStatBonus(true);
}

// Only these three fields are set and the others keep SHero's defaults, so the record can be shown
// but stands for no entry of the roster.
Shared<D::SHero> NewRecord(int32_t tableid, int32_t level, int32_t grade) {
  auto hero = std::make_shared<D::SHero>();
  hero->tableid = tableid;
  hero->level = level;
  hero->grade = grade;
  return hero;
}

}  // namespace

const char* HeroManagePopup::MenuName(HeroMenuType menu) {
  // The order must follow HeroMenuType, whose value is the index. The names also tie the menu
  // buttons to SetActiveButton, which sends the chosen name to each of them.
  static constexpr const char* kNames[] = {"None", "Skill",  "Hero", "Story",
                                           "Demo", "Camera", "Skin", "End"};
  // A negative value turns into a very large size_t, so the one upper bound below also catches it.
  const auto i = static_cast<size_t>(menu);
  return i < std::size(kNames) ? kNames[i] : "";
}

void HeroManagePopup::SetBaseInfo(const Unitbase* base) {
  // A null row clears the current type, but the last shown unit id below is kept.
  m_BaseInfo = base;
  // Kept for the return from a demo battle too, which reopens the book on this type.
  if (base) lastUnitID = Helper_GuiAction::lastUnitID = base->ID;
}

// ---- Openings ----

void HeroManagePopup::InitalizeHero(int64_t heroID, int64_t property, bool leave, bool arrow) {
  // The call is noted as text before the lookup, so one that finds no hero is noted too: hero 57
  // with filter 0 gives "InitalizeHero(57,0,true,false)".
  m_Requests.push_back("InitalizeHero(" + std::to_string(heroID) + "," + std::to_string(property) +
                       "," + Flag(leave) + "," + Flag(arrow) + ")");
  OpenOwnedHero(heroID, property, leave, arrow, CurrentBonus(), true);
}

// Shared by the two openings for owned heroes, which differ in the stat bonus and in whether the
// equipment red dots are updated. The order matters: the mode comes before SetActiveContents and
// ImportEvent, which both read it.
void HeroManagePopup::OpenOwnedHero(int64_t heroID, int64_t property, bool leave, bool arrow,
                                    const Shared<D::SStatBonus>& bonus, bool equipReddot) {
  const Shared<SHero> hero =
      HeroManager::Instance()->FindHerobyHeroID(static_cast<int32_t>(heroID));
  // Tested before anything is changed, so an unknown id leaves the popup showing what it did.
  if (!hero) return;
  m_eWindowType = Mode::MANAGE;
  m_nPropertyType = static_cast<int32_t>(property);
  m_bLeave = leave;
  SetActiveContents();
  // SetActiveContents turns the arrows on for this mode, so the caller's wish must be applied
  // after it.
  SetShown(m_ArrowParent.get(), arrow);
  // Set before ShowOwnedHero, which hands this flag to SetIllustView.
  m_bIllustView = true;
  ImportEvent();
  // The first flag marks a fresh opening: the tab contents are not refreshed inside, because
  // OnSelectEquipment chooses the tab and fills the slots right after.
  ShowOwnedHero(hero, bonus, true, true);
  OnSelectEquipment();
  if (HeroEquipmentWindow* equipment = m_cEquipmentGroup.get()) {
    equipment->SetActiveEquipmentButton(true);
    if (equipReddot) equipment->UpdateReddot();
  }
}

void HeroManagePopup::InitalizeBook(int64_t tableID, bool viewArrow) {
  m_Requests.push_back("InitalizeBook(" + std::to_string(tableID) + "," + Flag(viewArrow) + ")");
  const Unitbase* base = TableManager::Unit::Base::Find(static_cast<int32_t>(tableID));
  if (!base) return;
  m_eWindowType = Mode::BOOK;
  // The list is built at the first book opening and kept, so later openings only search it.
  if (m_liUnitBook.empty()) InitalizeUnitList();
  const auto at =
      std::ranges::find_if(m_liUnitBook, [&](const Unitbase* u) { return u->ID == base->ID; });
  // A type that is not in the list, for instance a disabled one, gets -1. It is still shown, and
  // the arrows then enter the list at its ends: right goes to 0, and left gives -2, which wraps to
  // the last entry.
  m_nCurIndex = at == m_liUnitBook.end() ? -1 : static_cast<int32_t>(at - m_liUnitBook.begin());
  SetActiveContents();
  SetShown(m_ArrowParent.get(), viewArrow);
  InitalizeBook(base);
  ImportEvent();
}

void HeroManagePopup::InitalizeInfo(int64_t tableID, int64_t grade) {
  m_Requests.push_back("InitalizeInfo(" + std::to_string(tableID) + "," + std::to_string(grade) +
                       ")");
  const Unitbase* base = TableManager::Unit::Base::Find(static_cast<int32_t>(tableID));
  if (!base) return;
  // A grade below 1 stands for the type's initial grade. The level 1 given here does not last: the
  // overload that takes a record raises it to the top level.
  InitalizeInfo(NewRecord(base->ID, 1, grade < 1 ? base->INITGrade : static_cast<int32_t>(grade)));
}

void HeroManagePopup::InitalizeInfo(const TableData::TableData_Skinbasic& skin) {
  m_Requests.push_back("InitalizeInfo(skin " + std::to_string(skin.Index) + ")");
  // The skin's UnitID names the row of the dressed unit. The record gets that row's OriginUnitID
  // as its type and the row itself as its skin: a dressed row 205 with origin 105 gives tableid
  // 105 and skinid 205.
  const Unitbase* dressed = TableManager::Unit::Base::Find(skin.UnitID);
  if (!dressed) return;
  auto hero = NewRecord(dressed->OriginUnitID, 1, dressed->INITGrade);
  hero->skinid = dressed->ID;
  InitalizeInfo(hero);
}

void HeroManagePopup::InitializeMercenary(int64_t playerID, int64_t heroID, bool ally,
                                          bool exceptionMercenary) {
  m_Requests.push_back("InitializeMercenary(" + std::to_string(playerID) + "," +
                       std::to_string(heroID) + "," + Flag(ally) + "," + Flag(exceptionMercenary) +
                       ")");
  const auto id = static_cast<int32_t>(heroID);
  // The other player's hero is looked up by both ids first. Only when that fails is the own roster
  // searched, by hero id alone.
  Shared<SHero> hero = HeroManager::Instance()->GetHeroData(id, playerID);
  if (!hero) hero = HeroManager::Instance()->FindHerobyHeroID(id);
  if (!hero) return;
  m_eWindowType = Mode::MERCENARY;
  m_mercenaryPlayerID = playerID;
  // This opening has no list to page through, so entries from an earlier one are dropped and the
  // arrows are hidden below.
  m_liMercenary.clear();
  m_statBonus = BattleStageManager::Instance()->GetCurrentStatBonus(ally);
  ImportEvent();
  SetActiveContents();
  SetShown(m_ArrowParent.get(), false);
  ShowOtherHero(hero, false);
  if (m_cMercenaryGroup) m_cMercenaryGroup->InitializeWindow(playerID, id, exceptionMercenary);
}

void HeroManagePopup::OpenMercenaryList(int64_t playerID, const SHero& hero,
                                        const std::vector<Shared<SHero>>& arrowList,
                                        const D::SStatBonus& bonus, bool exceptionMercenary) {
  // Queued arguments are plain values, so the records are written as JSON and read back in
  // InitializeMercenaryList. The popup thus works on copies taken now. Null entries are left out,
  // as a null pointer has no record to write.
  std::vector<SHero> heroes;
  for (const Shared<SHero>& entry : arrowList) {
    if (entry) heroes.push_back(*entry);
  }
  Open("InitializeMercenaryList",
       {playerID, engine::json::encode(hero), engine::json::encode(heroes),
        engine::json::encode(bonus), exceptionMercenary});
}

void HeroManagePopup::InitializeMercenaryList(int64_t playerID, std::string hero,
                                              std::string arrowList, std::string bonus,
                                              bool exceptionMercenary) {
  // Only the player and the flag are noted; the JSON texts are left out to keep the entry short.
  m_Requests.push_back("InitializeMercenaryList(" + std::to_string(playerID) + "," +
                       Flag(exceptionMercenary) + ")");
  auto shown = engine::json::decode<SHero>(hero);
  auto list = engine::json::decode<std::vector<SHero>>(arrowList);
  auto stats = engine::json::decode<D::SStatBonus>(bonus);
  // One text that cannot be read cancels the whole opening, before any field of the popup has
  // changed.
  if (!shown.ok() || !list.ok() || !stats.ok()) return;
  std::vector<Shared<SHero>> heroes;
  // Each record is moved into its own shared pointer, since paging hands out single heroes that
  // m_HeroInfo then keeps.
  for (SHero& entry : list.value()) heroes.push_back(std::make_shared<SHero>(std::move(entry)));
  InitializeMercenary(playerID, std::make_shared<SHero>(std::move(shown.value())), heroes,
                      std::make_shared<D::SStatBonus>(std::move(stats.value())),
                      exceptionMercenary);
}

void HeroManagePopup::InitializeMercenary(int64_t playerID, const Shared<SHero>& hero,
                                          const std::vector<Shared<SHero>>& arrowList,
                                          const Shared<D::SStatBonus>& bonus,
                                          bool exceptionMercenary) {
  if (!hero) return;
  m_eWindowType = Mode::MERCENARY;
  m_mercenaryPlayerID = playerID;
  // Empty slots of the list (table id 0) are not paged through.
  m_liMercenary.clear();
  std::ranges::copy_if(arrowList, std::back_inserter(m_liMercenary),
                       [](const Shared<SHero>& h) { return h && h->tableid != 0; });
  // The position is searched in the filtered list, by type and not by hero id. With table ids 11,
  // 0, 14, 12 the empty slot falls out, so hero 14 is at index 1. Of two entries with one type the
  // first is taken.
  const auto at = std::ranges::find_if(
      m_liMercenary, [&](const Shared<SHero>& h) { return h->tableid == hero->tableid; });
  m_nCurIndex = at == m_liMercenary.end() ? -1 : static_cast<int32_t>(at - m_liMercenary.begin());
  m_statBonus = bonus;
  ImportEvent();
  SetActiveContents();
  // The mode's default hides the arrows; this opening has a list, so they are turned on again.
  SetShown(m_ArrowParent.get(), true);
  ShowOtherHero(hero, false);
  if (m_cMercenaryGroup)
    m_cMercenaryGroup->InitializeWindow(playerID, hero->heroid, exceptionMercenary);
}

void HeroManagePopup::InitializeGuildWarTroop(int64_t heroID, int64_t playerID) {
  m_Requests.push_back("InitializeGuildWarTroop(" + std::to_string(heroID) + "," +
                       std::to_string(playerID) + ")");
  // The ally line-up of the battle set-up, else the deck the guild-war captain is editing.
  auto find = [&](const auto& list) -> Shared<SHero> {
    if (!list) return nullptr;
    for (const auto& hero : *list) {
      // Both ids must match, because the line-up can hold heroes of several players. The popup
      // gets a clone, so it does not share the line-up's record.
      if (hero && hero->heroid == heroID && hero->playerid == playerID) return hero->Clone();
    }
    return nullptr;
  };
  Shared<SHero> hero = find(BattleStageManager::Instance()->CurrentSGuildWarHero_Ally);
  if (!hero) hero = find(GuildManager::Instance()->CurrentDeckHeroes);
  if (!hero) return;
  m_eWindowType = Mode::MERCENARY;
  // The bonus is looked up for this unit, unlike the other mercenary openings, which use the
  // side's current bonus or one that was passed in.
  m_statBonus =
      BattleStageManager::Instance()->FindGuildWarStatBonusWithUnitID(hero->tableid, true);
  ImportEvent();
  SetActiveContents();
  SetShown(m_ArrowParent.get(), false);
  ShowOtherHero(hero, false);
  // SetActiveContents shows the owner's window for this mode. It is hidden again because no owner
  // details are requested here.
  SetShown(m_cMercenaryGroup, false);
}

void HeroManagePopup::InitalizeDungeon(int64_t heroID, bool arrow) {
  m_Requests.push_back("InitalizeDungeon(" + std::to_string(heroID) + "," + Flag(arrow) + ")");
  // The dungeon's bonus is copied into a record of its own, which m_statBonus then holds for every
  // stat shown while paging.
  OpenCarriedHero(Mode::DUNGEON, DungeonManager::Instance()->GetDungeonHeroList(),
                  std::make_shared<D::SStatBonus>(DungeonManager::Instance()->GetStatBonus()),
                  heroID, arrow);
}

void HeroManagePopup::InitalizeMaze(int64_t heroID, bool arrow) {
  m_Requests.push_back("InitalizeMaze(" + std::to_string(heroID) + "," + Flag(arrow) + ")");
  // A maze hero uses the current battle bonus, where a dungeon hero uses the dungeon's.
  OpenCarriedHero(Mode::MAZE, MazeManager::Instance()->GetMazeHeroDataList(), CurrentBonus(),
                  heroID, arrow);
}

void HeroManagePopup::InitalizeMaze(const Shared<SHero>& hero, const Shared<D::SStatBonus>& bonus,
                                    bool arrow) {
  m_Requests.push_back("InitalizeMaze(unit " + std::to_string(hero ? hero->tableid : 0) + "," +
                       Flag(arrow) + ")");
  if (!hero) return;
  m_eWindowType = Mode::MAZE;
  // There is just the one hero here. With the list empty, OnClickArrow's step returns false and an
  // arrow press changes nothing.
  m_liConditionHero.clear();
  m_statBonus = bonus;
  ImportEvent();
  SetActiveContents();
  SetShown(m_ArrowParent.get(), arrow);
  ShowOtherHero(hero, false);
}

void HeroManagePopup::OpenCarriedHero(HeroManageWindowType mode,
                                      const std::vector<ConditionHeroData>& heroes,
                                      const Shared<D::SStatBonus>& bonus, int64_t heroID,
                                      bool arrow) {
  // Entries without a hero are skipped. When the id is not found the popup stays as it was, since
  // the mode is set only after the test.
  const auto at = std::ranges::find_if(
      heroes, [&](const ConditionHeroData& c) { return c.hero && c.hero->heroid == heroID; });
  if (at == heroes.end()) return;
  m_eWindowType = mode;
  // The popup keeps its own copy for paging. The iterator still points into the caller's list,
  // which is why the index is counted from that list's begin.
  m_liConditionHero = heroes;
  m_nCurIndex = static_cast<int32_t>(at - heroes.begin());
  m_statBonus = bonus;
  ImportEvent();
  SetActiveContents();
  SetShown(m_ArrowParent.get(), arrow);
  ShowOtherHero(at->hero, mode == Mode::DUNGEON);
}

void HeroManagePopup::InitalizeHero_Dungeon(int64_t heroID, int64_t property, bool leave,
                                            bool arrow) {
  m_Requests.push_back("InitalizeHero_Dungeon(" + std::to_string(heroID) + "," +
                       std::to_string(property) + "," + Flag(leave) + "," + Flag(arrow) + ")");
  // Opens in the same mode as InitalizeHero, with levelling and equipping, but with the dungeon's
  // stat bonus and without an update of the equipment red dots.
  OpenOwnedHero(heroID, property, leave, arrow,
                std::make_shared<D::SStatBonus>(DungeonManager::Instance()->GetStatBonus()), false);
}

// ---- Showing ----

void HeroManagePopup::InitalizeHero(const Shared<SHero>& hero, const Shared<D::SStatBonus>& bonus,
                                    bool initalize) {
  ShowOwnedHero(hero, bonus, initalize, true);
}

void HeroManagePopup::InitalizeHeroNoVoice(const Shared<SHero>& hero,
                                           const Shared<D::SStatBonus>& bonus, bool initalize) {
  // The same view without the voice, used when the hero already on screen changes through its
  // signature item.
  ShowOwnedHero(hero, bonus, initalize, false);
}

void HeroManagePopup::ShowOwnedHero(const Shared<SHero>& hero, const Shared<D::SStatBonus>& bonus,
                                    bool initalize, bool voice) {
  // Callers pass the result of a roster lookup straight in, so a hero that is no longer found
  // leaves the view unchanged.
  if (!hero) return;
  m_HeroInfo = hero;
  SetBaseInfo(TableManager::Unit::Base::Find(hero->tableid));
  m_statBonus = bonus;
  // The level the hero was entered with. RefreshSkillGroup hands it to the skill window beside the
  // record, so it must be set before the refreshes below.
  m_enterHeroLv = hero->level;
  ShowLook();
  SetLockIcon();
  if (m_cHeroNameWindow) m_cHeroNameWindow->InitHeroName(hero);
  if (m_cStatusGroup) m_cStatusGroup->InitalizeStatus(hero, bonus);
  if (m_cButtonGroup) m_cButtonGroup->InitalizeButton(hero);
  // When paging or refreshing, the open tab stays and only its content is renewed. Both calls can
  // be made blindly, since each tests m_eMenuType and at most one of them acts.
  if (!initalize) {
    RefreshEquipGroup(false);
    RefreshSkillGroup();
  }
  SetStoryRedDot();
  SetIllustView(m_bIllustView);
  SetShown(m_AbilityParent.get(), HeroManager::Instance()->CheckUseHero(hero->tableid));
  if (voice) PlayHeroVoice();
  SetSkinAndCameraMenus();
}

void HeroManagePopup::InitalizeBook(const Unitbase* base) {
  if (!base) return;
  SetBaseInfo(base);
  // The shown grade is the type's highest but at most 10: a MaxGrade of 12 is shown at 10, a
  // MaxGrade of 8 at 8.
  const int32_t grade = std::min(base->MaxGrade, kBookGradeCap);
  m_GradelvInfo = TableManager::Unit::GradeLevel::Find(grade);
  // The book shows the type fully grown: the level cap of that grade becomes the level of the
  // made-up record below.
  m_enterHeroLv = m_GradelvInfo->MaxLV;
  m_statBonus = CurrentBonus();
  m_HeroInfo = NewRecord(base->ID, m_enterHeroLv, grade);
  ShowLook();
  if (m_cHeroNameWindow) m_cHeroNameWindow->InitHeroName(m_HeroInfo);
  if (m_cStatusGroup) m_cStatusGroup->InitalizeStatus(m_HeroInfo, m_statBonus);
  // Fills the skill window from m_HeroInfo and m_enterHeroLv, so both must be set by now. The book
  // has no equipment tab to start on.
  OnSelectSkill();
  SetStoryRedDot();
  SetSkinAndCameraMenus();
  PlayHeroVoice();
}

void HeroManagePopup::InitalizeInfo(const Shared<SHero>& hero) {
  if (!hero) return;
  m_eWindowType = Mode::GACHA;
  ImportEvent();
  SetActiveContents();
  SetShown(m_ArrowParent.get(), false);
  m_HeroInfo = hero;
  SetBaseInfo(TableManager::Unit::Base::Find(hero->tableid));
  const int32_t maxGrade = m_BaseInfo ? m_BaseInfo->MaxGrade : hero->grade;
  // Writes into the record that was passed in. The level is the cap of the type's highest grade,
  // while the record keeps its own grade. Without a table row for the type, the hero's own grade
  // gives the cap.
  hero->level = TableManager::Unit::GradeLevel::Find(maxGrade)->MaxLV;
  m_enterHeroLv = hero->level;
  m_statBonus = CurrentBonus();
  if (m_cHeroNameWindow) m_cHeroNameWindow->InitHeroName(hero);
  if (m_cSkillGroup) m_cSkillGroup->InitalizeSkillGroup(hero, hero->level);
  if (m_cStatusGroup) m_cStatusGroup->InitalizeStatus(hero, m_statBonus);
  OnSelectSkill();
  SetStoryRedDot();
  SetSkinAndCameraMenus();
  // The character appears through two sequences here, in place of the ShowLook call that the other
  // show methods make.
  start(CoCharacterEnter(), "HeroManagePopup.Enter");
  start(CoCharacterSkill(), "HeroManagePopup.Skills");
  PlayHeroVoice();
}

void HeroManagePopup::ShowOtherHero(const Shared<SHero>& hero, bool dungeon) {
  m_HeroInfo = hero;
  SetBaseInfo(TableManager::Unit::Base::Find(hero->tableid));
  m_enterHeroLv = hero->level;
  ShowLook();
  if (m_cHeroNameWindow) m_cHeroNameWindow->InitHeroName(hero);
  // Filled here by hand, because OnSelectEquipment below makes Hero the current menu and
  // RefreshSkillGroup does nothing outside the skill menu.
  if (m_cSkillGroup) m_cSkillGroup->InitalizeSkillGroup(hero, m_enterHeroLv);
  if (HeroStatusWindow* stats = m_cStatusGroup.get()) {
    // Dungeon heroes have their own stat display; maze heroes and mercenaries share the common
    // one.
    dungeon ? stats->InitalizeStatus_Dungeon(hero, m_statBonus)
            : stats->InitalizeStatus(hero, m_statBonus);
  }
  OnSelectEquipment();
  // These heroes are only looked at, so the equipment buttons are turned off, after the tab was
  // selected.
  if (m_cEquipmentGroup) m_cEquipmentGroup->SetActiveEquipmentButton(false);
  PlayHeroVoice();
}

void HeroManagePopup::ChangeMercenary(const Shared<SHero>& hero) {
  if (hero) ShowOtherHero(hero, false);
}

void HeroManagePopup::OnClickArrow(bool isLeft) {
  // The bubble describes the hero that is about to be replaced.
  if (m_Tooltip) m_Tooltip->Off();
  // Moves the index by one and wraps at both ends. With 3 entries, right from 2 gives 3 and then
  // 0, and left from 0 gives -1 and then 2. An empty list returns false and leaves the index
  // alone, so the caller reads no entry.
  auto step = [&](size_t size) {
    if (size == 0) return false;
    m_nCurIndex += isLeft ? -1 : 1;
    if (m_nCurIndex < 0) m_nCurIndex = static_cast<int32_t>(size) - 1;
    if (m_nCurIndex >= static_cast<int32_t>(size)) m_nCurIndex = 0;
    return true;
  };
  switch (m_eWindowType) {
    case Mode::MANAGE:
      // Owned heroes are not paged by index: HeroManager names the neighbour of the current hero
      // within the property filter given at opening. Without a neighbour the view stays.
      if (const Shared<SHero> hero = GetAnotherHero(isLeft)) {
        InitalizeHero(hero, CurrentBonus(), false);
        if (m_cEquipmentGroup) m_cEquipmentGroup->UpdateReddot();
      }
      break;
    case Mode::BOOK:
      if (step(m_liUnitBook.size())) InitalizeBook(m_liUnitBook[static_cast<size_t>(m_nCurIndex)]);
      break;
    case Mode::MERCENARY:
      if (step(m_liMercenary.size()))
        ChangeMercenary(m_liMercenary[static_cast<size_t>(m_nCurIndex)]);
      break;
    case Mode::MAZE:
    case Mode::DUNGEON:
      if (step(m_liConditionHero.size())) {
        // One list serves both modes, as it is filled by whichever opening ran last; the flag
        // picks the dungeon's stat display.
        ShowOtherHero(m_liConditionHero[static_cast<size_t>(m_nCurIndex)].hero,
                      m_eWindowType == Mode::DUNGEON);
      }
      break;
    default:
      break;
  }
}

Shared<HeroManagePopup::SHero> HeroManagePopup::GetAnotherHero(bool isPrevious) const {
  HeroManager& heroes = *HeroManager::Instance();
  return isPrevious ? heroes.GetPreviousHero(m_HeroInfo, m_nPropertyType)
                    : heroes.GetNextHero(m_HeroInfo, m_nPropertyType);
}

void HeroManagePopup::OnSelectEquipment() {
  SetShown(m_cEquipmentGroup, true);
  SetShown(m_cSkillGroup, false);
  SetActiveButton(Menu::Hero);
  // Called directly, without the equip effect, as choosing a tab changes no equipment.
  if (m_cEquipmentGroup) m_cEquipmentGroup->InitalizeEquipSlot(m_HeroInfo, false);
  SetIllustView(true);
  if (m_cButtonGroup) {
    // Equip-all and unequip-all belong to this tab alone; OnSelectSkill turns them off again.
    m_cButtonGroup->SetActiveEquipButton(true);
    m_cButtonGroup->SetActiveUnequipButton(true);
  }
}

void HeroManagePopup::OnSelectSkill() {
  SetShown(m_cEquipmentGroup, false);
  SetShown(m_cSkillGroup, true);
  // Must come before RefreshSkillGroup, which returns at once unless Skill is the current menu.
  SetActiveButton(Menu::Skill);
  RefreshSkillGroup();
  // Opening the tab re-checks the skill badge, which a confirmed skill level-up had lit.
  RedDotManager::Refresh(RedDotType::HERO_SKILL);
  if (m_cButtonGroup) {
    m_cButtonGroup->SetActiveEquipButton(false);
    m_cButtonGroup->SetActiveUnequipButton(false);
  }
  SetIllustView(false);
}

void HeroManagePopup::RefreshEquipGroup(bool isEquipEffect) {
  // Does nothing while another menu is current. OnSelectEquipment fills the slots anew anyway when
  // the player comes back to them.
  if (m_eMenuType == Menu::Hero && m_cEquipmentGroup) {
    m_cEquipmentGroup->InitalizeEquipSlot(m_HeroInfo, isEquipEffect);
  }
}

void HeroManagePopup::RefreshSkillGroup() {
  if (m_eMenuType != Menu::Skill || !m_HeroInfo) return;
  // The skill window gets the level of the last refresh together with the current record. A hero
  // entered at 40 and raised to 43 passes 40 here once; the next line then stores 43, so a second
  // refresh sees no difference.
  if (m_cSkillGroup) m_cSkillGroup->InitalizeSkillGroup(m_HeroInfo, m_enterHeroLv);
  m_enterHeroLv = m_HeroInfo->level;
}

void HeroManagePopup::ClearActiveContents() {
  // Both tab bodies are hidden too. An opening must therefore select a tab afterwards, or neither
  // body is shown.
  SetShown(m_cEquipmentGroup, false);
  SetShown(m_cSkillGroup, false);
  SetShown(m_cButtonGroup, false);
  SetShown(m_cMercenaryGroup, false);
  SetShown(m_ArrowParent.get(), false);
  SetShown(m_LockParent.get(), false);
  SetShown(m_AbilityParent.get(), false);
  for (const auto& menu : m_liBottomMenu) SetShown(menu, false);
}

void HeroManagePopup::SetActiveContents() {
  // Everything is hidden first, so parts of the previous mode do not stay when one popup is opened
  // again in another. m_eWindowType must be set already.
  ClearActiveContents();
  switch (m_eWindowType) {
    case Mode::MANAGE:
      SetShown(m_ArrowParent.get(), true);
      SetShown(m_LockParent.get(), true);
      SetShown(m_cButtonGroup, true);
      // Skin is only provisional here and in the book, as is Camera there: SetSkinAndCameraMenus
      // hides them again for types that do not qualify.
      SetActiveBottomMenu({Menu::Hero, Menu::Skill, Menu::Story, Menu::Skin});
      break;
    case Mode::BOOK:
      SetActiveBottomMenu({Menu::Demo, Menu::Story, Menu::Camera, Menu::Skin});
      break;
    case Mode::MERCENARY:
      SetShown(m_cMercenaryGroup, true);
      SetActiveBottomMenu({Menu::Hero, Menu::Skill});
      break;
    case Mode::MAZE:
    case Mode::DUNGEON:
      SetActiveBottomMenu({Menu::Hero, Menu::Skill});
      break;
    case Mode::GACHA:
      // A preview has neither equipment nor buttons to change the hero, so InitalizeInfo starts on
      // the skill tab.
      SetActiveBottomMenu({Menu::Skill, Menu::Story});
      break;
    default:
      break;
  }
}

void HeroManagePopup::SetSkinAndCameraMenus() {
  if (!m_BaseInfo) return;
  // Types that start at grade 1 get neither the skin nor the camera menu, whatever else applies to
  // them.
  const bool graded = m_BaseInfo->INITGrade > 1;
  if (m_eWindowType == Mode::MANAGE || m_eWindowType == Mode::BOOK) {
    const bool skin = graded && IsExistUnitSkin(m_BaseInfo->OriginUnitID);
    skin ? SetActiveBottomMenu({Menu::Skin}) : SetDeActiveBottomMenu({Menu::Skin});
  }
  if (m_eWindowType == Mode::BOOK) {
    // The book entry found must carry this type's own id to count as owned; an entry with another
    // id, such as an empty one with 0, does not.
    const bool owned =
        HeroManager::Instance()->FindSBookUnitID(m_BaseInfo->ID)->tableid == m_BaseInfo->ID;
    owned&& graded ? SetActiveBottomMenu({Menu::Camera}) : SetDeActiveBottomMenu({Menu::Camera});
  }
}

void HeroManagePopup::SetActiveBottomMenu(std::initializer_list<HeroMenuType> menus) {
  for (HeroMenuType m : menus) {
    // The buttons are stored from Skill on, so a menu's slot is its value less one: Skill is slot
    // 0 and Skin slot 5. None would give -1, which as size_t is huge and fails the bound below.
    const auto i = static_cast<size_t>(m) - 1;
    if (i < m_liBottomMenu.size()) SetShown(m_liBottomMenu[i], true);
  }
}

void HeroManagePopup::SetDeActiveBottomMenu(std::initializer_list<HeroMenuType> menus) {
  for (HeroMenuType m : menus) {
    const auto i = static_cast<size_t>(m) - 1;
    if (i < m_liBottomMenu.size()) SetShown(m_liBottomMenu[i], false);
  }
}

bool HeroManagePopup::IsMenuShown(HeroMenuType menu) const {
  // Tells the button's own flag, not whether its parents are shown. A menu without a button counts
  // as hidden.
  const auto i = static_cast<size_t>(menu) - 1;
  return i < m_liBottomMenu.size() && m_liBottomMenu[i] &&
         m_liBottomMenu[i]->object().active_self();
}

void HeroManagePopup::SetActiveButton(HeroMenuType menu) {
  // Stored before the buttons are told, because the refresh methods decide by this field which tab
  // they may fill.
  m_eMenuType = menu;
  for (const auto& button : m_liBottomMenu) {
    if (button) button->ActiveButton(MenuName(menu));
  }
}

void HeroManagePopup::SetStoryRedDot() {
  if (!m_StoryRedDot || !m_BaseInfo) return;
  const auto book = HeroManager::Instance()->FindSBookUnitID(m_BaseInfo->ID);
  // Lit when the type is in the book, so that its tableid is not 0, and its reward has not been
  // received. Claiming the reward raises the event that runs this again.
  m_StoryRedDot->object().set_active(book->tableid != 0 && !book->recved);
}

void HeroManagePopup::SetLockIcon() {
  if (!m_LockIcon || !m_HeroInfo) return;
  // Entry 0 for a locked hero, 1 for an unlocked one.
  m_LockIcon->SetImageName(DefineSpriteAtlas::LOCKICON[m_HeroInfo->locking ? 0 : 1]);
  // Follows the image change, since the size is taken from the image now shown.
  m_LockIcon->SetNativeSize();
}

std::vector<const TableData::TableData_Unitbase*> HeroManagePopup::GetSortGradeUnit(int32_t grade) {
  std::vector<const Unitbase*> out;
  // A grade without units gives an empty list. The pointers lead into the table's rows, so no row
  // is copied.
  if (const auto* rows = TableManager::Unit::Base::FindMany(grade)) {
    for (const auto& r : *rows) out.push_back(&*r);
  }
  SortUnitList(out);
  return out;
}

void HeroManagePopup::SortUnitList(std::vector<const Unitbase*>& rows) {
  std::ranges::stable_sort(rows, [](const Unitbase* a, const Unitbase* b) {
    // Higher factions come first, and within a faction higher ids. Faction and id pairs (2, 5),
    // (1, 9), (2, 7) end up as (2, 7), (2, 5), (1, 9).
    if (a->FactionID != b->FactionID) return a->FactionID > b->FactionID;
    return a->ID > b->ID;
  });
}

void HeroManagePopup::InitalizeUnitList() {
  if (!m_liUnitBook.empty()) return;
  for (int32_t grade : m_arrBookListGrade) {
    std::vector<const Unitbase*> rows = GetSortGradeUnit(grade);
    // Each grade goes in front of those before it, so the book begins with the last grade of the
    // array. For grades 3, 4, 5 the fives lead, each grade keeping its own sorted order.
    m_liUnitBook.insert(m_liUnitBook.begin(), rows.begin(), rows.end());
  }
  // The book pages only through enabled rows of the kind "HERO". They are filtered once, as the
  // list is kept afterwards.
  std::erase_if(m_liUnitBook,
                [](const Unitbase* u) { return !u->Enable || u->UnitType != "HERO"; });
}

// ---- Buttons ----

void HeroManagePopup::OnClickLockButton() {
  if (!m_HeroInfo) return;
  // Asks for the opposite of the present state. Nothing is changed here: the icon and the toast
  // wait for the reply.
  HeroManager::Instance()->Send_LockHero(m_HeroInfo->heroid, !m_HeroInfo->locking,
                                         [this](Shared<SHero> hero) { CallbackLockEvent(hero); });
}

void HeroManagePopup::CallbackLockEvent(const Shared<SHero>& hero) {
  if (!hero) return;
  // Stored before SetLockIcon, which reads the lock state from m_HeroInfo.
  m_HeroInfo = hero;
  Gui().ShowToastMessage(Localize::TextOrKey(hero->locking ? kLockKey : kUnlockKey),
                         kLockToastSeconds);
  SetLockIcon();
}

void HeroManagePopup::OnClickDemo() {
  if (!m_HeroInfo) return;
  // The skin goes along, so the demo battle can show the hero as it is dressed here.
  BattleStageManager::Instance()->GoToBattleSceneForDemo(m_HeroInfo->tableid,
                                                         m_HeroInfo->GetSkinID());
}

void HeroManagePopup::OnClickCharacter() {
  AnimationTool::SetAnimation(AnimationTool::AnimationShowType::RANDOM, false, -1);
  // A second tap while the bubble is up starts its time over, because InitializeDesc stops the
  // running sequence first.
  if (m_Tooltip && m_BaseInfo) m_Tooltip->InitializeDesc(m_BaseInfo->UnitDESC);
}

void HeroManagePopup::OnClickStory() {
  if (!m_BaseInfo) return;
  // Without a hero record the type's own id stands for its undressed look.
  const int32_t skin = m_HeroInfo ? m_HeroInfo->GetSkinID() : m_BaseInfo->ID;
  if (auto* book = Gui().Show<OpenBookPopup>(GuiManager::ELayerType::Front, true))
    book->InitializePopup(m_BaseInfo->ID, skin);
}

void HeroManagePopup::OnClickSkin() {
  if (!m_BaseInfo) return;
  // The last flag tells the skin room that it was opened from the book.
  if (auto* room = Gui().Show<HeroSkinPopup>(GuiManager::ELayerType::Front, true))
    room->InitializeSkin(m_BaseInfo, true, m_eWindowType == Mode::BOOK);
}

void HeroManagePopup::OnClickAbility() {
  if (!m_HeroInfo || !Hooks::Value(RedDotSources::IsUnlockContent, false, ContentType::Ability)) {
    return;
  }
  // Copied out, so that the closure holds only a number and does not depend on the popup or its
  // current hero when it runs.
  const int32_t tableid = m_HeroInfo->tableid;
  LobbyWipe(
      [tableid] { InfoPopups::Request("AbilityPopup", "InitPopup", std::to_string(tableid)); });
}

// ---- Handlers ----

void HeroManagePopup::ShowEquipChangeStatEffect(const SHero& oldHero, const SHero& newHero) {
  // New less old, so a gain is positive and a loss negative; both sides use the same bonus. The
  // result is stored before the early return, so it is up to date even when there is no place to
  // show the mark.
  m_lastStatChange = Helper_Hero::GetTotalCharacterStat(newHero, m_statBonus, 0) -
                     Helper_Hero::GetTotalCharacterStat(oldHero, m_statBonus, 0);
  if (!m_CharacterPoint || ObjectPoolManager::IsQuitting()) return;
  auto* mark = ObjectPoolManager::Instance()->GetItem<StatusChangeUI>(
      StatusChangeUI::kTemplate, AssetBundleType::Prefab_UI_Common, &m_CharacterPoint->transform());
  if (!mark) return;
  // A pooled mark can still carry the place and scale of its last use, so they are reset under the
  // new parent.
  Utils::ResetLocalTransform(mark->transform());
  mark->InitializeUI(m_lastStatChange);
}

void HeroManagePopup::ClearStatusUI() {
  if (ObjectPoolManager::IsQuitting()) return;
  ObjectPoolManager& pools = *ObjectPoolManager::Instance();
  // Marks still on screen go back to the pool, the level-up ones and the stat changes alike, so
  // none is left under the popup after it closes.
  pools.ReturnPoolItemsWithSameName(AssetBundleType::Prefab_UI_Common,
                                    DefineObjectPool::LEVELUPSTATUSUI);
  pools.ReturnPoolItemsWithSameName(AssetBundleType::Prefab_UI_Common, StatusChangeUI::kTemplate);
}

void HeroManagePopup::HandlerLevelupHero(const SHero& hero) {
  // The roster's own record is preferred, so the view follows later changes to it. When it is not
  // there the event's hero is cloned, as a plain reference cannot be kept.
  Shared<SHero> record = HeroManager::Instance()->FindHerobyHeroID(hero.heroid);
  if (!record) record = hero.Clone();
  if (ParticleBase* particle = m_levelParticle.get()) {
    particle->object().set_active(true);
    particle->InitParticleForUI(nullptr, false, 1.0f);
  }
  // The record one level lower, in a kept copy so that a hold's steps allocate nothing.
  m_lowerHero = *record;
  // Only the copy is lowered. A hero now at 43 is compared with itself at 42, so the mark shows
  // the gain of one level, also when the event stands for several.
  --m_lowerHero.level;
  ShowEquipChangeStatEffect(m_lowerHero, *record);
  m_HeroInfo = record;
  if (m_cStatusGroup) m_cStatusGroup->InitalizeStatus(record, m_statBonus);
  // Prices the next level anew, since the button's cost belongs to the level before this event.
  if (m_cButtonGroup) m_cButtonGroup->InitalizeButton(record);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_Hero);
}

void HeroManagePopup::HandlerEquipmentHero(const SHero& hero) {
  Shared<SHero> record = HeroManager::Instance()->FindHerobyHeroID(hero.heroid);
  if (!record) record = hero.Clone();
  // Must run before the next line: m_HeroInfo still holds the record from before the event, which
  // is the old side of the comparison.
  if (m_HeroInfo) ShowEquipChangeStatEffect(*m_HeroInfo->Clone(), *record);
  m_HeroInfo = record;
  if (m_cStatusGroup) m_cStatusGroup->InitalizeStatus(record, CurrentBonus());
  if (m_cButtonGroup) m_cButtonGroup->InitalizeButton(record);
  // Passes true so that the slots play their equip effect; the unequip path passes false. Of this
  // call and the next only the one for the open tab acts.
  RefreshEquipGroup(true);
  RefreshSkillGroup();
}

void HeroManagePopup::HandlerUnEquipEvent(const D::SEquip& equip) {
  if (!m_HeroInfo) return;
  HeroManager::Instance()->Send_UnequipHero(
      m_HeroInfo->heroid, equip.equipid,
      [popup = engine::Ref<HeroManagePopup>(this)](Shared<SHero> hero) {
        // The reply can come after the popup is gone, so the Ref is tested as well as the hero.
        if (popup && hero) popup->CallbackUnequipHero(*hero);
      });
}

// The artifact popup reports a hero that is already changed, so no request is sent and the common
// unequip step runs at once.
void HeroManagePopup::HandlerUnEquipArtifactEvent(const SHero& hero) { CallbackUnequipHero(hero); }

void HeroManagePopup::CallbackUnequipHero(const SHero& hero) {
  Shared<SHero> record = HeroManager::Instance()->FindHerobyHeroID(hero.heroid);
  if (!record) record = hero.Clone();
  // Compared before m_HeroInfo is replaced, as in HandlerEquipmentHero; lost stats come out
  // negative.
  if (m_HeroInfo) ShowEquipChangeStatEffect(*m_HeroInfo->Clone(), *record);
  m_HeroInfo = record;
  RefreshEquipGroup(false);
  if (m_cStatusGroup) m_cStatusGroup->InitalizeStatus(record, m_statBonus);
  if (m_cButtonGroup) m_cButtonGroup->InitalizeButton(record);
}

void HeroManagePopup::HandlerChangeSignature(int32_t heroId) {
  // The lookup result may be null, in which case ShowOwnedHero returns without a change.
  InitalizeHeroNoVoice(HeroManager::Instance()->FindHerobyHeroID(heroId), CurrentBonus(), false);
}

void HeroManagePopup::HandlerChangeEquipment(const Shared<SHero>& hero, const Shared<D::SEquip>&) {
  if (!hero) return;
  // Only the id of the event's hero is used; the roster's current record is what gets shown. The
  // whole view is rebuilt, and this path also plays the hero's voice.
  InitalizeHero(HeroManager::Instance()->FindHerobyHeroID(hero->heroid), CurrentBonus(), false);
}

void HeroManagePopup::HandlerPromoteEquipment(const Shared<SHero>& hero,
                                              const Shared<D::SEquip>& equip) {
  HandlerChangeEquipment(hero, equip);
  // HandlerChangeEquipment has just started the hero's voice, so it is stopped here. Swapping the
  // two lines would let the voice play after a promotion.
  if (!AudioManager::IsQuitting()) AudioManager::Instance()->Stop(TrackPlayType::VOICE);
}

void HeroManagePopup::HandlerChangeSkin() {
  if (!m_HeroInfo) return;
  // Takes the roster's record when there is one, otherwise the present record stays.
  if (Shared<SHero> record = HeroManager::Instance()->FindHerobyHeroID(m_HeroInfo->heroid))
    m_HeroInfo = std::move(record);
  // Called with the value it already has, in order to draw the same view again with the new skin.
  SetIllustView(m_bIllustView);
}

// The mercenary no longer belongs to the player, so there is nothing left to show and the popup
// closes.
void HeroManagePopup::HandlerReturnMercenary() { OnExit(); }

namespace {

// The modes whose story red dot follows a claimed book reward.
bool ListensToBook(HeroManageWindowType mode) {
  // Asked by both ImportEvent and DeleteEvent, so the two agree on which modes are subscribed.
  return mode == HeroManageWindowType::MANAGE || mode == HeroManageWindowType::BOOK ||
         mode == HeroManageWindowType::GACHA;
}

}  // namespace

void HeroManagePopup::ImportEvent() {
  // Each opening calls this, also when the popup is already open. Removing first keeps one
  // subscription per event.
  DeleteEvent();
  // The subscribed mode is remembered apart from m_eWindowType, which the next opening overwrites
  // before it gets here. If an owned hero is followed by a mercenary, DeleteEvent still removes
  // the MANAGE handlers.
  m_eventMode = m_eWindowType;
  if (ListensToBook(m_eventMode))
    OpenBookPopup::OnChangeEvent.add(this, &HeroManagePopup::SetStoryRedDot);
  switch (m_eventMode) {
    case Mode::MANAGE:
      // A level step of a hold and the server's reply lead to the same handler, so the effect and
      // the sound run for both.
      HeroLevelUpButton::OnPressCallbackEvent.add(this, &HeroManagePopup::HandlerLevelupHero);
      HeroLevelUpButton::OnOutputCallbackEvent.add(this, &HeroManagePopup::HandlerLevelupHero);
      HeroFastLevelPopup::OnOutputCallbackEvent.add(this, &HeroManagePopup::HandlerLevelupHero);
      HeroButtonWindow::OnEquipmentButtonEvent.add(this, &HeroManagePopup::HandlerEquipmentHero);
      EquipChangeEntity::OnEquipEvent.add(this, &HeroManagePopup::HandlerEquipmentHero);
      ArtifactChangeEntity::OnEquipEvent.add(this, &HeroManagePopup::HandlerEquipmentHero);
      HeroArtifactPopup::OnUpgradeEvent.add(this, &HeroManagePopup::HandlerEquipmentHero);
      EquipUpgradePopup::OnUpgradeEquipEvent.add(this, &HeroManagePopup::HandlerChangeEquipment);
      EquipPromotePopup::OnPromoteEvent.add(this, &HeroManagePopup::HandlerPromoteEquipment);
      ArtifactInfomationPopup::OnUnEquipEvent.add(this,
                                                  &HeroManagePopup::HandlerUnEquipArtifactEvent);
      EquipInfomationPopup::OnUnEquipEvent.add(this, &HeroManagePopup::HandlerUnEquipEvent);
      EquipResetPopup::OnChangeFactionEvent.add(this, &HeroManagePopup::HandlerChangeEquipment);
      SignatureItemManager::OnChangeSignature.add(this, &HeroManagePopup::HandlerChangeSignature);
      HeroSkinManager::OnRefreshSkinEvent.add(this, &HeroManagePopup::HandlerChangeSkin);
      break;
    case Mode::MERCENARY:
      HeroMercenaryWindow::OnChangeEvent.add(this, &HeroManagePopup::HandlerReturnMercenary);
      break;
    default:
      break;
  }
}

void HeroManagePopup::DeleteEvent() {
  // Mirrors ImportEvent line by line. An event added there needs its removal here, or it would go
  // on calling the popup after it was left.
  if (ListensToBook(m_eventMode))
    OpenBookPopup::OnChangeEvent.remove(this, &HeroManagePopup::SetStoryRedDot);
  switch (m_eventMode) {
    case Mode::MANAGE:
      HeroLevelUpButton::OnPressCallbackEvent.remove(this, &HeroManagePopup::HandlerLevelupHero);
      HeroLevelUpButton::OnOutputCallbackEvent.remove(this, &HeroManagePopup::HandlerLevelupHero);
      HeroFastLevelPopup::OnOutputCallbackEvent.remove(this, &HeroManagePopup::HandlerLevelupHero);
      HeroButtonWindow::OnEquipmentButtonEvent.remove(this, &HeroManagePopup::HandlerEquipmentHero);
      EquipChangeEntity::OnEquipEvent.remove(this, &HeroManagePopup::HandlerEquipmentHero);
      ArtifactChangeEntity::OnEquipEvent.remove(this, &HeroManagePopup::HandlerEquipmentHero);
      HeroArtifactPopup::OnUpgradeEvent.remove(this, &HeroManagePopup::HandlerEquipmentHero);
      EquipUpgradePopup::OnUpgradeEquipEvent.remove(this, &HeroManagePopup::HandlerChangeEquipment);
      EquipPromotePopup::OnPromoteEvent.remove(this, &HeroManagePopup::HandlerPromoteEquipment);
      ArtifactInfomationPopup::OnUnEquipEvent.remove(this,
                                                     &HeroManagePopup::HandlerUnEquipArtifactEvent);
      EquipInfomationPopup::OnUnEquipEvent.remove(this, &HeroManagePopup::HandlerUnEquipEvent);
      EquipResetPopup::OnChangeFactionEvent.remove(this, &HeroManagePopup::HandlerChangeEquipment);
      SignatureItemManager::OnChangeSignature.remove(this,
                                                     &HeroManagePopup::HandlerChangeSignature);
      HeroSkinManager::OnRefreshSkinEvent.remove(this, &HeroManagePopup::HandlerChangeSkin);
      break;
    case Mode::MERCENARY:
      HeroMercenaryWindow::OnChangeEvent.remove(this, &HeroManagePopup::HandlerReturnMercenary);
      break;
    default:
      break;
  }
  // Makes a second call do nothing, as when OnDelete follows OnLeave.
  m_eventMode = Mode::NONE;
}

// ---- Life cycle ----

void HeroManagePopup::OnEnter() {
  // The level-up effect stays hidden until HandlerLevelupHero turns it on.
  SetShown(m_levelParticle, false);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void HeroManagePopup::OnLeave() {
  SetShown(m_levelParticle, false);
  ClearStatusUI();
  // Done before the events below are raised, so the popup no longer reacts to its own sources
  // while the other screens refresh.
  DeleteEvent();
  if (m_Tooltip) m_Tooltip->Off();
  m_bIllustView = false;
  if (m_eWindowType == Mode::GACHA) ResetPreview();
  if (m_eWindowType == Mode::MANAGE) {
    // Owned heroes can be changed only in this mode, so only then are the other screens told,
    // first for the whole roster and then for the hero last shown, which may differ from the one
    // opened.
    OnChangeAllHeroEvent.raise();
    if (m_HeroInfo) OnChangeSingleHeroEvent.raise(*m_HeroInfo);
  }
}

void HeroManagePopup::OnExit() {
  GuiBase::OnExit();
  if (HeroTroopPopup_New::IsOpened) {
    // The troop editor may lie below this popup and show the same heroes. Levels gained here are
    // carried over to its preview after this window has closed.
    if (auto* editor = Gui().Find<HeroTroopPopup_New>()) editor->RenewPreviewUnitLevel();
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HeroManagePopup::OnDelete() {
  // Clearing drops the subscribers of every screen, not only those of this popup.
  OnChangeAllHeroEvent.clear();
  OnChangeSingleHeroEvent.clear();
  DeleteEvent();
}

// ---- The tooltip and the mercenary window ----

void HeroManageTooltip::InitializeDesc(const std::string& desckey) {
  SetShown(m_ParentTransform.get(), true);
  if (m_Desc) m_Desc->SetLocaleKey(desckey);
  // Stops the earlier showing, whose remaining time would otherwise hide the new text too soon.
  ieSequence.stop();
  ieSequence.start(*this, CoShow(), "HeroManageTooltip.Show");
}

void HeroManageTooltip::Off() {
  // The sequence is stopped too, so it cannot hide a bubble that is shown again later.
  ieSequence.stop();
  SetShown(m_ParentTransform.get(), false);
}

HeroManageTooltip* HeroManageTooltip::Build(engine::SceneObject& frame, engine::ui::Vec2 position,
                                            engine::ui::Vec2 size) {
  engine::SceneObject* bubble = PopupTemplates::Child(frame, "Tooltip", position, size);
  bubble->add_component<engine::ui::Image>();
  // The component sits on the frame and not on the bubble: the bubble is switched off between
  // showings, while the sequence has to run on an active object.
  auto* tooltip = frame.add_component<HeroManageTooltip>();
  tooltip->m_ParentTransform = bubble;
  tooltip->m_Desc =
      PopupTemplates::Label(*bubble, "Desc", {0, 0}, {size.x - 20.0f, size.y - 20.0f});
  tooltip->m_TextTransform = &tooltip->m_Desc->object();
  bubble->set_active(false);
  return tooltip;
}

engine::Sequence HeroManageTooltip::CoShow() {
  const engine::Time& time = object().world().time();
  float elapsed = 0;
  while (elapsed < m_fHideTime) {
    // Repeated every frame, so the bubble follows the label when its size changes after the new
    // text has been laid out.
    if (m_ParentTransform && m_TextTransform) {
      const engine::ui::Vec2 text = engine::ui::rect_of(*m_TextTransform).size_delta;
      engine::ui::rect_of(*m_ParentTransform).size_delta = {text.x + kPadding, text.y + kPadding};
    }
    co_await engine::next_frame();
    // Added after the wait, so each pass counts the frame that has just gone by; the loop ends at
    // the first frame that reaches m_fHideTime.
    elapsed += time.delta();
  }
  SetShown(m_ParentTransform.get(), false);
}

void HeroMercenaryWindow::InitializeWindow(int64_t playerid, int32_t heroid,
                                           bool exceptionMercenary) {
  // The fields are emptied before the request, so the owner of the hero shown before is not seen
  // while the reply is on its way.
  if (m_Nickname) m_Nickname->SetCustomText("");
  SetShown(m_ReturnButton, false);
  SetShown(m_ProfileSlot, false);
  AccountManager::Instance()->Send_AccountDetail(
      [this, heroid, exceptionMercenary](Shared<ServerProtocol::ResAccountDetail> detail) {
        m_DetailInfo = std::move(detail);
        // The hero id is stored together with the details, so a return request always pairs a
        // player and a hero of the same reply.
        m_nHeroid = heroid;
        m_bIsExceptionMercenary = exceptionMercenary;
        SetStatusView(exceptionMercenary);
      },
      playerid, "", 0, 0, 0);
}

void HeroMercenaryWindow::SetStatusView(bool exceptionMercenary) {
  // Without the player's basic record the slot, name and return button stay hidden or empty, as
  // InitializeWindow left them.
  if (!m_DetailInfo || !m_DetailInfo->basic) return;
  const D::SPlayer& basic = *m_DetailInfo->basic;
  if (PlayerProfileSlot* slot = m_ProfileSlot.get()) {
    slot->object().set_active(true);
    slot->InitializeSlot(PlayerProfileInfo(PlayerProfileType::GENERIC, basic), nullptr, false);
  }
  // The nickname is the player's own text: shown as it is, never as markup.
  if (m_Nickname) {
    if (engine::ui::Text* text = m_Nickname->localizeTarget.get()) text->rich_text = false;
    m_Nickname->SetCustomText(basic.nickname);
  }
  // Offered only while MercenaryManager confirms that this hero is rented from this player, and
  // never for an excepted mercenary.
  SetShown(m_ReturnButton,
           MercenaryManager::Instance()->IsVaildRentedMercenary(basic.playerid, m_nHeroid) &&
               !exceptionMercenary);
}

void HeroMercenaryWindow::OnClickReturnMercenary() {
  if (!m_DetailInfo || !m_DetailInfo->basic) return;
  // Closing is left to the reply: the callback raises OnChangeEvent, which the popup answers with
  // OnExit.
  MercenaryManager::Instance()->Send_ReturnRent([this] { CallbackProtocolReturnMercenary(); },
                                                m_DetailInfo->basic->playerid, m_nHeroid);
}

void HeroMercenaryWindow::CallbackProtocolReturnMercenary() { OnChangeEvent.raise(); }

// ---- The template ----

namespace {

engine::ui::Button* Button(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           std::function<void()> onClick) {
  // ButtonWithLabel hands back the label through this pointer; the popup's buttons never change
  // their text, so it is not kept.
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  button->on_click.add(std::move(onClick));
  return button;
}

void BuildHeroManagePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<HeroManagePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1080, 1920});
  auto picture = [](engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size) {
    engine::SceneObject* o = Child(parent, name, pos, size);
    o->add_component<engine::ui::Image>();
    return o->add_component<AtlasImage>();
  };
  popup->m_Background = picture(*frame, "Background", {0, 0}, {1080, 1920});
  popup->m_Slot = picture(*frame, "Slot", {0, 300}, {900, 900});
  popup->m_frame = picture(*frame, "FrameImage", {0, 300}, {960, 960});
  popup->m_Illust =
      Child(*frame, "Illust", {0, 300}, {900, 900})->add_component<engine::anim::UiSkeleton>();
  popup->m_Illust->object().add_component<ShaderChanger_Dissolve>();
  popup->m_Character =
      Child(*frame, "Character", {0, 200}, {500, 500})->add_component<engine::anim::UiSkeleton>();
  // The tap area over the character, which stays when the character has no skeleton to show.
  engine::SceneObject* tap = Child(*frame, "CharacterTap", {0, 200}, {500, 500});
  // With alpha 0 the image is not seen but still gives the button an area to tap.
  tap->add_component<engine::ui::Image>()->color = {1, 1, 1, 0};
  // The click closures hold the plain popup pointer. The buttons are children of the root that
  // carries the popup, so they do not outlive it.
  tap->add_component<engine::ui::Button>()->on_click.add([popup] { popup->OnClickCharacter(); });
  engine::ui::Button* viewer =
      Button(*frame, "IllustViewer", {430, 500}, [popup] { popup->OnClickIllustViewer(); });
  popup->m_IllustViewIcon = picture(viewer->object(), "Icon", {0, 0}, {60, 60});
  engine::SceneObject* icons = Child(*frame, "SkillIcons", {0, 0}, {600, 100});
  for (const char* name : {"Icon1", "Icon2", "Icon3"}) {
    engine::SceneObject* icon = Child(*icons, name, {0, 0}, {80, 80});
    icon->add_component<engine::ui::Image>();
    popup->m_skillIcons.push_back(icon);
  }
  // The parent under which ShowEquipChangeStatEffect places its marks; without it no mark is
  // shown.
  popup->m_CharacterPoint = Child(*frame, "CharacterPoint", {0, 300}, {10, 10});

  engine::SceneObject* arrows = Child(*frame, "Arrows", {0, 300}, {1000, 150});
  // True stands for left, that is, the previous entry.
  Button(*arrows, "Left", {-430, 0}, [popup] { popup->OnClickArrow(true); });
  Button(*arrows, "Right", {430, 0}, [popup] { popup->OnClickArrow(false); });
  popup->m_ArrowParent = arrows;

  engine::SceneObject* lock = Child(*frame, "Lock", {-430, 700}, {100, 100});
  engine::ui::Button* lockButton =
      Button(*lock, "Button", {0, 0}, [popup] { popup->OnClickLockButton(); });
  engine::SceneObject* icon = Child(lockButton->object(), "Icon", {0, 0}, {60, 60});
  icon->add_component<engine::ui::Image>();
  popup->m_LockIcon = icon->add_component<AtlasImage>();
  popup->m_LockParent = lock;

  engine::SceneObject* ability = Child(*frame, "Ability", {430, 700}, {100, 100});
  Button(*ability, "Button", {0, 0}, [popup] { popup->OnClickAbility(); });
  popup->m_AbilityParent = ability;

  engine::SceneObject* name = Child(*frame, "Name", {0, 820}, {700, 120});
  auto* plate = name->add_component<HeroNameWindow>();
  plate->m_UnitName = PopupTemplates::Label(*name, "UnitName", {0, 20}, {600, 60});
  plate->m_NickName = PopupTemplates::Label(*name, "NickName", {0, -40}, {600, 40});
  popup->m_cHeroNameWindow = plate;
  engine::SceneObject* status = Child(*frame, "Status", {0, -60}, {900, 160});
  auto* stats = status->add_component<HeroStatusWindow>();
  stats->m_TotalPower = PopupTemplates::Label(*status, "TotalPower", {0, 50}, {400, 50});
  stats->m_LevelText = PopupTemplates::Label(*status, "Level", {-330, -30}, {200, 50});
  stats->m_AttackText = PopupTemplates::Label(*status, "Attack", {-110, -30}, {200, 50});
  stats->m_DefenseText = PopupTemplates::Label(*status, "Defense", {110, -30}, {200, 50});
  stats->m_HealthText = PopupTemplates::Label(*status, "Health", {330, -30}, {200, 50});
  // The status viewer: every stat of the hero, with its bonuses.
  Button(*status, "Detail", {400, 50}, [stats] { stats->OnClickStatusViewer(); });
  popup->m_cStatusGroup = stats;

  engine::SceneObject* equipment = Child(*frame, "Equipment", {0, -200}, {900, 400});
  popup->m_cEquipmentGroup = HeroEquipmentWindow::Build(*equipment);
  engine::SceneObject* skills = Child(*frame, "Skills", {0, -200}, {900, 400});
  popup->m_cSkillGroup = skills->add_component<HeroSkillWindow>();
  popup->m_cButtonGroup = HeroManageTemplates::BuildButtonWindow(*frame);

  engine::SceneObject* mercenary = Child(*frame, "Mercenary", {0, -560}, {900, 200});
  auto* owner = mercenary->add_component<HeroMercenaryWindow>();
  owner->m_Nickname = PopupTemplates::Label(*mercenary, "Nickname", {0, 40}, {600, 60});
  owner->m_ReturnButton =
      Button(*mercenary, "Return", {0, -50}, [owner] { owner->OnClickReturnMercenary(); });
  popup->m_cMercenaryGroup = owner;

  // The menu bar, in menu order from Skill to Skin.
  using Menu = HeroManagePopup::HeroMenuType;
  engine::SceneObject* menus = Child(*frame, "Menu", {0, -820}, {1080, 140});
  // The order is a rule: SetActiveBottomMenu and IsMenuShown find a button at the menu's value
  // less one. A menu put in elsewhere would make them switch the wrong button.
  const std::pair<Menu, std::function<void()>> kMenus[] = {
      {Menu::Skill, [popup] { popup->OnSelectSkill(); }},
      {Menu::Hero, [popup] { popup->OnSelectEquipment(); }},
      {Menu::Story, [popup] { popup->OnClickStory(); }},
      {Menu::Demo, [popup] { popup->OnClickDemo(); }},
      {Menu::Camera, [popup] { popup->OnClickCamera(); }},
      {Menu::Skin, [popup] { popup->OnClickSkin(); }},
  };
  // Six buttons 180 apart, centred on the bar: -450, -270, -90, 90, 270 and 450.
  float x = -450;
  for (const auto& [menu, click] : kMenus) {
    engine::ui::Button* button = Button(*menus, HeroManagePopup::MenuName(menu), {x, 0}, click);
    auto* item = button->object().add_component<BottomMenuBase>();
    // The same name that SetActiveButton sends out, so the button can tell whether it is the
    // chosen one.
    item->m_strMenuName = HeroManagePopup::MenuName(menu);
    popup->m_liBottomMenu.push_back(item);
    x += 180;
    if (menu == Menu::Story) {
      engine::SceneObject* dot = Child(button->object(), "RedDot", {60, 40}, {30, 30});
      dot->add_component<engine::ui::Image>();
      popup->m_StoryRedDot = dot->add_component<AtlasImage>();
    }
    // The skill menu's badge: lit by a confirmed skill level-up until the next re-check.
    if (menu == Menu::Skill) LobbyBadges::AddKind<RedDotSkill>(button->object());
  }

  popup->m_Tooltip = HeroManageTooltip::Build(*frame, {0, 500}, {400, 100});
  // Leaves through OnExit like the other ways out, so the troop editor is refreshed and the
  // closing sound is played.
  Button(*frame, "Close", {450, 880}, [popup] { popup->OnExit(); });
}

}  // namespace

void HeroManagePopup::RegisterTemplate() {
  // The popup's own template is followed by those of screens opened from it. The order among them
  // does not matter as long as all are added before the first one is shown.
  engine::TemplateRegistry::add("UI/Popup/HeroManagePopup", BuildHeroManagePopup);
  // The camera button opens the hero photo camera.
  MobileCamPopup::Register();
  StatusChangeUI::RegisterTemplate();
  HeroSkillupPopup::Register();
  HeroFastLevelPopup::Register();
  HeroLevelResultPopup::Register();
  ArtifactScreens::Register();
  // The equipment tab's signature slot opens these.
  SignatureActivePopup::Register();
  SignatureItemPopup::Register();
  // Its gear slots open the equipment information, which opens the change list, the upgrade,
  // the promotion with its result, and the faction-bonus reroll.
  EquipInfomationPopup::Register();
  EquipChangePopup::Register();
  EquipUpgradePopup::Register();
  EquipPromotePopup::Register();
  EquipUpgradeResultPopup::Register();
  EquipResetPopup::Register();
  // The promotion screens, opened by the level button's request and by the camp menu, and the
  // signature item's level-up screens, opened from the item popup.
  HeroPromotePopup::Register();
  HeroPromoteInfoPopup::Register();
  HeroPromoteRecmdPopup::Register();
  HeroPromoteResultPopup::Register();
  SignatureItemPromotePopup::Register();
  SignatureItemPromoteResultPopup::Register();
}
