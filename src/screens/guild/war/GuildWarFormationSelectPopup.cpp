/*
 * Fills, sorts and redraws a scrolling list of guild war tactics, and carries the row picked there
 * to the troop popup and the guild manager. Register installs the templates and an opening hook;
 * the hook shows the popup and then calls Init, which builds the id order, binds the row callback
 * and scrolls. A row tap ends in SetTMPFormationID, directly for an owned tactic or after a
 * purchase reply for a locked one. That pending id lives in the popup, and rows are redrawn
 * against it. Nothing is stored until OnClickUseFormation runs.
 */
#include "screens/guild/war/GuildWarFormationSelectPopup.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/color.h"
#include "engine/base/log.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "tables/registry/Config.h"
#include "tables/registry/Guild.h"
#include "tables/registry/Unit.h"
#include "tables/rows/GuildWarTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;

GuildManager& TacticGuild() { return *GuildManager::Instance(); }

// The deck's saved tactic: the defence tactic for the defence positions, the attack tactic for
// the attack positions, none for another position.
int32_t SavedTactic(D::GuildWarPosition position) {
  using P = D::GuildWarPosition;
  if (position == P::DefendCaptain || position == P::Defender)
    return TacticGuild().CurrentDefenseTactics;
  if (position == P::AttackCaptain || position == P::Attacker)
    return TacticGuild().CurrentAttackTactics;
  // Tactic ids in the list start at 1, so -1 is never found there and SetSelectIndex falls back to
  // the first row.
  return -1;
}

// The hero rows of some classes, the highest initial grade first.
std::vector<const TableData::TableData_Unitbase*> HeroesOfClasses(
    std::initializer_list<const char*> classes) {
  std::vector<const TableData::TableData_Unitbase*> rows;
  // A table that yields no rows gives an empty list, and null entries are skipped before their
  // class is read.
  if (const auto* heroes = TableManager::Unit::Base::FindMany()) {
    for (const auto& row : *heroes) {
      if (!row) continue;
      if (std::ranges::any_of(classes, [&](const char* c) { return row->Class == c; }))
        rows.push_back(row.get());
    }
  }
  // The stable sort keeps heroes of equal initial grade in table order, so the list looks the same
  // each time it is built.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto* a, const auto* b) { return a->INITGrade > b->INITGrade; });
  return rows;
}

}  // namespace

// ---- A dot ----

void GuildWarFormationDotEntity::InitializeEntity(int32_t nClassNumber) {
  engine::ui::Image* icon = m_icon.get();
  if (!icon) return;
  icon->object().set_active(nClassNumber > 0);
  const char* colour = nClassNumber == 1   ? "#DE3C37"
                       : nClassNumber == 2 ? "#81B256"
                       : nClassNumber == 3 ? "#33D3E9"
                                           : nullptr;
  // A colour that fails to parse leaves the icon's current colour in place.
  if (colour) icon->color = engine::parse_html_color(colour).value_or(icon->color);
}

// ---- A row ----

void GuildWarFormationSelectEntity::Init(GuildWarFormationSelectPopup* _FormationPopup,
                                         int32_t _nFormationIndex,
                                         int32_t _nCurrentFormationIndex) {
  // The list can hand the same row object another tactic, so the map and dots are rebuilt when the
  // id changes. A redraw for the same id, such as after a new choice, skips the table lookup. An
  // empty map forces another try, which also covers the first call. The comparison needs the old
  // id, so m_nFormationIndex must be assigned after this block.
  if (m_nFormationIndex != _nFormationIndex || dicCurrentTacticPosition.empty()) {
    dicCurrentTacticPosition.clear();
    if (const auto* row = TableManager::Guild::GuildTactic::Find(_nFormationIndex)) {
      // The two lists are parallel: positions {2, 5, 8} with classes {1, 2, 3} put class 1 at
      // position 2, class 2 at 5 and class 3 at 8. If a position is repeated, its last class wins.
      const std::vector<int32_t> positions = TableData::GuildWarTacticPositions(*row);
      const std::vector<int32_t> classes = TableData::GuildWarTacticClasses(*row);
      // Lists of different lengths pair up to the shorter one.
      for (size_t i = 0; i < std::min(positions.size(), classes.size()); ++i)
        dicCurrentTacticPosition[positions[i]] = classes[i];
    } else {
      engine::log::warning("data fault: no tactic row " + std::to_string(_nFormationIndex));
    }
    // Dots are indexed from 0 and positions from 1, so dot 4 looks up position 5. A position
    // missing from the map passes 0, which hides its dot; without that, a reused row would still
    // show dots of its previous tactic.
    for (size_t k = 0; k < m_liDotEntity.size(); ++k) {
      GuildWarFormationDotEntity* dot = m_liDotEntity[k].get();
      if (!dot) continue;
      const auto found = dicCurrentTacticPosition.find(static_cast<int32_t>(k) + 1);
      dot->InitializeEntity(found == dicCurrentTacticPosition.end() ? 0 : found->second);
    }
  }
  m_FormationSelectPopup = _FormationPopup;
  m_nFormationIndex = _nFormationIndex;
  const bool chosen = _nFormationIndex == _nCurrentFormationIndex;
  const bool locked = !TacticGuild().IsUseTactics(_nFormationIndex);
  // The shade is left off the chosen row even when its tactic is locked, while the lock mark below
  // depends on ownership alone.
  if (engine::SceneObject* o = m_goShade.get()) o->set_active(!chosen && locked);
  if (engine::SceneObject* o = m_goSelect.get()) o->set_active(chosen);
  if (AtlasImage* bg = m_Background.get()) {
    bg->SetImage(AtlasType::UIBATTLE,
                 DefineSpriteAtlas::GUILDWAR_FORMATION_BACKGROUND[chosen ? 1 : 0]);
  }
  if (engine::SceneObject* o = m_goLock.get()) o->set_active(locked);
  if (LocalizeString* title = m_Title.get())
    title->SetCustomText(Localize::TextOrKey("ui_localize_UnitSet") + " " +
                         std::to_string(_nFormationIndex));
}

// An owned tactic is handed to the popup at once. A locked one goes through the confirm box and
// the purchase request, and the choice changes in the reply, so answering no leaves the previous
// choice standing. bSelectScroll matters just on the owned path; a purchase always scrolls,
// because the bought tactic moves up among the owned ones.
void GuildWarFormationSelectEntity::OnClickFormation(bool bSelectScroll) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  GuildWarFormationSelectPopup* popup = m_FormationSelectPopup.get();
  if (!popup) return;
  if (TacticGuild().IsUseTactics(m_nFormationIndex)) {
    popup->SetTMPFormationID(m_nFormationIndex, bSelectScroll);
    return;
  }
  const int64_t price = GuildWarFormationSelectPopup::NextTacticPrice();
  // The answer and the reply arrive later, when the row may be gone or showing another tactic. The
  // callbacks therefore hold a reference that is tested for null, and their own copy of the id to
  // compare with the row's current one.
  const engine::Ref<GuildWarFormationSelectEntity> self(this);
  const int32_t tactic = m_nFormationIndex;
  BuyConfirmPopup_GuildPoint* box = BuyConfirmPopup_GuildPoint::ShowBuyMessageBox_GuildPoint(
      price,
      [self, tactic](bool yes) {
        if (!yes) return;
        TacticGuild().Send_BuyTactic(tactic, [self, tactic] {
          GuildWarFormationSelectEntity* row = self.get();
          // The list may have rebound the row meanwhile: the bought tactic is the choice either
          // way.
          if (row && row->m_nFormationIndex == tactic) {
            // This second pass takes the owned branch, provided the guild manager already counts
            // the tactic as owned when the reply callback runs.
            row->OnClickFormation(true);
          } else if (GuildWarFormationSelectPopup* p =
                         GuiManager::Instance()->Find<GuildWarFormationSelectPopup>()) {
            p->SetTMPFormationID(tactic, true);
          }
        });
      },
      {"ui_localize_UnitSet", "ui_localize_purchase_formation_desc"});
  // The description key was passed to the box without arguments, so it is set again here with the
  // price filled in.
  if (LocalizeString* desc = box ? box->m_Description.get() : nullptr)
    desc->SetLocaleKey("ui_localize_purchase_formation_desc", {std::to_string(price)});
}

// ---- The popup ----

int64_t GuildWarFormationSelectPopup::NextTacticPrice() {
  // With a default of 100, a step of 50 and two owned tactics, the next one costs 100 + 2 × 50 =
  // 200. A null list counts as none owned, giving the default price. The factors are widened to 64
  // bits before multiplying, so the product can't overflow 32 bits.
  const auto bought = TacticGuild().GetUseTacticsList();
  const int64_t count = bought ? static_cast<int64_t>(bought->size()) : 0;
  return static_cast<int64_t>(TableManager::Config::FindInt("GB.TacPriceDefault")) +
         count * static_cast<int64_t>(TableManager::Config::FindInt("GB.TacPriceAdd"));
}

// Five hero classes are folded into three groups here; the pairs must match the label texts joined
// in Init.
void GuildWarFormationSelectPopup::OnCreate() {
  if (TooltipData_UnitList* list = m_KnightList.get())
    list->SetData(HeroesOfClasses({"KNIGHT", "WARRIOR"}));
  if (TooltipData_UnitList* list = m_RangerList.get()) list->SetData(HeroesOfClasses({"RANGER"}));
  if (TooltipData_UnitList* list = m_MageList.get())
    list->SetData(HeroesOfClasses({"MAGE", "SUPPORTER"}));
}

void GuildWarFormationSelectPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GuildWarFormationSelectPopup::Init(D::GuildWarPosition ePosition) {
  eEditPosition = ePosition;
  // The chosen mark starts from the ally formation held by the battle stage, while the opening
  // scroll position below comes from the guild's saved tactic.
  m_nTMPSelectFormationID = BattleStageManager::Instance()->CurrentFormationID_Ally;
  ScrollContent_GuildWarFormationSelect* list = m_ScrollContentFormationSelect.get();
  // Init runs on each opening through the hook, so the flag keeps the binding to one time. It has
  // to precede the list update below, since the callback is what fills the rows.
  if (list && !m_bound) {
    m_bound = true;
    const engine::Ref<GuildWarFormationSelectPopup> self(this);
    list->eventItemUpdate = [self](int32_t index, GuildWarFormationSelectEntity* row) {
      if (GuildWarFormationSelectPopup* popup = self.get()) popup->HandleItemUpdate(index, row);
    };
  }
  // The order is built before the list is given its size, because HandleItemUpdate reads ids from
  // it by row index.
  InitializeList();
  if (list) list->TryListUpdate(static_cast<int32_t>(currentSortFormation.size()));
  SetSelectIndex(SavedTactic(ePosition));
  if (LocalizeString* label = m_KnightText.get())
    label->SetCustomText(Localize::TextOrKey("ui_localize_unitclass_knight") + "/" +
                         Localize::TextOrKey("ui_localize_unitclass_warrior"));
  if (LocalizeString* label = m_RangerText.get())
    label->SetCustomText(Localize::TextOrKey("ui_localize_unitclass_ranger"));
  if (LocalizeString* label = m_MageText.get())
    label->SetCustomText(Localize::TextOrKey("ui_localize_unitclass_mage") + "/" +
                         Localize::TextOrKey("ui_localize_unitclass_supporter"));
}

void GuildWarFormationSelectPopup::InitializeList() {
  // The ids are simply counted up to the largest, so a gap in the table still gets a row, one
  // without dots and with a logged warning. The clamp stops a negative maximum from becoming a
  // huge size.
  currentSortFormation.resize(
      static_cast<size_t>(std::max(0, TableManager::Guild::GuildTactic::MaxId())));
  std::iota(currentSortFormation.begin(), currentSortFormation.end(), 1);
  const GuildManager& guild = TacticGuild();
  // With five tactics of which 2 and 4 are owned, the order becomes 2, 4, 1, 3, 5. Buying 3
  // changes it to 2, 3, 4, 1, 5, which is why the list is rebuilt after a choice.
  std::ranges::stable_sort(currentSortFormation, [&guild](int32_t a, int32_t b) {
    const bool ownedA = guild.IsUseTactics(a), ownedB = guild.IsUseTactics(b);
    return ownedA != ownedB ? ownedA : a < b;
  });
}

void GuildWarFormationSelectPopup::SetSelectIndex(int32_t nFormationID) {
  ScrollContent_GuildWarFormationSelect* list = m_ScrollContentFormationSelect.get();
  if (!list) return;
  // The scroll takes a row index, not an id: in the order 2, 4, 1, 3, 5, tactic 4 is at index 1.
  const auto found = std::ranges::find(currentSortFormation, nFormationID);
  list->SelectedItemIndex(found == currentSortFormation.end()
                              ? 0
                              : static_cast<int32_t>(found - currentSortFormation.begin()));
}

void GuildWarFormationSelectPopup::HandleItemUpdate(
    int32_t _nIndex, GuildWarFormationSelectEntity* _formationEntity) {
  // An index outside the current order is ignored, leaving the row as it was.
  if (!_formationEntity || _nIndex < 0 ||
      static_cast<size_t>(_nIndex) >= currentSortFormation.size())
    return;
  _formationEntity->Init(this, currentSortFormation[static_cast<size_t>(_nIndex)],
                         m_nTMPSelectFormationID);
}

void GuildWarFormationSelectPopup::SetTMPFormationID(int32_t _nFormationID, bool _bScrollSort) {
  // The pending id is set before the list update because rows compare themselves with it when they
  // are redrawn.
  m_nTMPSelectFormationID = _nFormationID;
  InitializeList();
  if (ScrollContent_GuildWarFormationSelect* list = m_ScrollContentFormationSelect.get())
    list->TryListUpdate(static_cast<int32_t>(currentSortFormation.size()));
  if (_bScrollSort) {
    // A scroll still waiting from an earlier choice is dropped, so the latest id decides where the
    // list ends up.
    m_scroll.stop();
    m_scroll.start(*this, CoScrollTo(_nFormationID), "tactic scroll");
  }
}

engine::Sequence GuildWarFormationSelectPopup::CoScrollTo(int32_t id) {
  // The jump waits a frame after the list update, and the row index is looked up only then, from
  // the order current at that time.
  co_await engine::next_frame();
  SetSelectIndex(id);
}

void GuildWarFormationSelectPopup::OnClickUseFormation() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
  // The troop popup may be absent; the tactic is still stored for the deck position given to Init.
  if (HeroTroopPopup_GuildWar* troop =
          BattleStageManager::Instance()->CurrentTroopPopup_GuildBattle.get())
    troop->SetFormation(m_nTMPSelectFormationID, true);
  TacticGuild().SetCurrentTactics(eEditPosition, m_nTMPSelectFormationID);
  GuiBase::OnExit();
}

// ---- The templates ----

namespace {

void BuildFormationRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {860, 140};
  auto* row = root.add_component<GuildWarFormationSelectEntity>();
  root.add_component<engine::ui::Image>();
  row->m_Background = root.add_component<AtlasImage>();
  // The row tap passes false for scrolling, so picking an owned tactic leaves the list where the
  // player had it.
  root.add_component<engine::ui::Button>()->on_click.add(
      row, &GuildWarFormationSelectEntity::OnClickRow);
  row->m_Title = PopupTemplates::Label(root, "Title", {-300, 0}, {220, 60});
  for (size_t k = 0; k < row->m_liDotEntity.size(); ++k) {
    const std::string name = "Dot" + std::to_string(k + 1);
    engine::SceneObject* cell = PopupTemplates::Child(
        root, name.c_str(), {-80.0f + 60.0f * static_cast<float>(k % 3 + (k / 3) * 3), 0},
        {40, 40});
    auto* dot = cell->add_component<GuildWarFormationDotEntity>();
    engine::SceneObject* icon = PopupTemplates::Stretched(*cell, "Icon");
    auto* image = icon->add_component<engine::ui::Image>();
    image->raycast_target = false;
    dot->m_icon = image;
    row->m_liDotEntity[k] = dot;
  }
  for (auto [name, mark] : {std::pair{"Select", &GuildWarFormationSelectEntity::m_goSelect},
                            std::pair{"Shade", &GuildWarFormationSelectEntity::m_goShade},
                            std::pair{"Lock", &GuildWarFormationSelectEntity::m_goLock}}) {
    engine::SceneObject* o = PopupTemplates::Stretched(root, name);
    // The marks stretch over the whole row, so they must not catch pointer hits or they would
    // cover the row's button.
    o->add_component<engine::ui::Image>()->raycast_target = false;
    row->*mark = o;
  }
}

void BuildFormationPopup(engine::SceneObject& root) {
  using PopupTemplates::Label;
  auto* popup = root.add_component<GuildWarFormationSelectPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1500});
  Label(*frame, "Title", {0, 680}, {600, 80})->SetLocaleKey("ui_localize_UnitSet");
  popup->m_ScrollContentFormationSelect =
      PopupTemplates::ScrollList<ScrollContent_GuildWarFormationSelect>(
          *frame, "Formations", {0, 60}, {880, 1000}, GuildWarFormationSelectPopup::kRowTemplate,
          1);
  // Member pointers let one loop create each label and store it in its own popup field. The
  // tooltip component sits on the label's object, and OnCreate later gives it its heroes.
  const struct {
    const char* name;
    float x;
    engine::Ref<LocalizeString> GuildWarFormationSelectPopup::*label;
    engine::Ref<TooltipData_UnitList> GuildWarFormationSelectPopup::*tooltip;
  } groups[] = {
      {"Knight", -300, &GuildWarFormationSelectPopup::m_KnightText,
       &GuildWarFormationSelectPopup::m_KnightList},
      {"Ranger", 0, &GuildWarFormationSelectPopup::m_RangerText,
       &GuildWarFormationSelectPopup::m_RangerList},
      {"Mage", 300, &GuildWarFormationSelectPopup::m_MageText,
       &GuildWarFormationSelectPopup::m_MageList},
  };
  for (const auto& g : groups) {
    LocalizeString* label = Label(*frame, g.name, {g.x, -540}, {280, 60});
    popup->*g.label = label;
    popup->*g.tooltip = label->object().add_component<TooltipData_UnitList>();
  }
  PopupTemplates::ButtonWithLabel(*frame, "Use", {0, -660}, popup,
                                  &GuildWarFormationSelectPopup::OnClickUseFormation,
                                  "ui_localize_use");
  LocalizeString* close = nullptr;
  // Closing goes straight to OnExit, so the pending choice is dropped without reaching the troop
  // popup or the guild manager.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 680}, &close)
      ->on_click.add(static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

}  // namespace

void GuildWarFormationSelectPopup::Register() {
  // The row template is registered under the same constant the popup's list is built with; the two
  // names must stay equal.
  engine::TemplateRegistry::add(kRowTemplate, BuildFormationRow);
  engine::TemplateRegistry::add("UI/Popup/GuildWarFormationSelectPopup", BuildFormationPopup);
  GuiManager::RegisterWindow<GuildWarFormationSelectPopup>();
  // The guild-war troop popup of a captain opens the choice for its deck position.
  TroopEditorServices::OpenGuildWarFormationSelect = [](D::GuildWarPosition position) {
    // The quitting check comes first so that the window manager is not asked for its instance
    // during shutdown.
    if (GuiManager::IsQuitting()) return;
    if (auto* popup = GuiManager::Instance()->Show<GuildWarFormationSelectPopup>(
            GuiManager::ELayerType::Front, true))
      popup->Init(position);
  };
}
