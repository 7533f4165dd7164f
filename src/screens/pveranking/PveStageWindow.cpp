/*
 * Fills and drives the ranked PvE stage screen from the ranking manager, the config table and the
 * stored difficulty. Build comes first: it creates the widgets and subscribes to the tab group.
 * InitializeWindow then draws every part and starts the timer. A later tab tap reaches
 * OnChangeDifficulty, which passes the choice to the manager before SetCards reads the stage list
 * back from it. Widget refs are tested before use, so a missing widget leaves just its own part
 * undrawn.
 */
#include "screens/pveranking/PveStageWindow.h"

#include <algorithm>
#include <string>

#include "content/items/ItemManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/registry/Config.h"
#include "tables/registry/Item.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupTemplates.h"

void PveStageWindow::InitializeWindow() {
  SetTryCount();
  SetFreeCount();
  if (TooltipData_Desc* tooltip = m_tooltipDesc.get()) {
    tooltip->SetData("toast_pverank_daily_free");
    tooltip->paramList = {TableManager::Config::Find("PveRank.TryCount.Max").value_or("")};
  }
  // The selected tab comes from the stored difficulty, while SetCards below reads the manager's
  // own, so the two have to agree when the window opens.
  if (TabGroup* tabs = m_tabGroup.get()) tabs->InitGroup(DataStorage::DATA_PVERANK::GetDifficult());
  SetCards();
  // Stopped first, so that a window initialised again waits for a newly read refresh time and not
  // the old one.
  m_timer.stop();
  m_timer.start(*this, CoUpdateTimer(), "PveStageWindow.Timer");
}

void PveStageWindow::SetTryCount() {
  const int32_t ticket = TableManager::Config::FindInt("PveRank.TicketID");
  if (AtlasImage* icon = m_tryItemIcon.get()) {
    // An unknown ticket id leaves the icon as it was. The native size is set after the image
    // because it follows from the new sprite.
    if (const TableData::TableData_Item* row = TableManager::Item::Find(ticket)) {
      icon->SetImage(AtlasType::UIICON, row->UISmallIcon);
      icon->SetNativeSize();
    }
  }
  if (LocalizeString* count = m_tryItemCount.get())
    count->SetCustomText(engine::format("{0}", ItemManager::Instance()->GetItemAmount(ticket)));
}

void PveStageWindow::SetFreeCount() {
  LocalizeString* text = m_freeText.get();
  if (!text) return;
  // A count below zero is shown as 0: a count of -1 with a maximum of 3 reads "0 / 3". The maximum
  // stays text, so a missing config entry leaves that place blank.
  text->SetCustomText(
      engine::format(kFreeFormat, Localize::TextOrKey("ui_localize_pverank_daily_free"),
                     std::max(0, PveRankingManager::Instance()->GetCurrentChallengeCount()),
                     TableManager::Config::Find("PveRank.TryCount.Max").value_or("")));
}

void PveStageWindow::SetCards() {
  // Every card is hidden first, because the loop below turns on just those that have a stage.
  // Otherwise a shorter list would leave cards of the previous difficulty visible.
  for (const auto& card : m_liStageEntity)
    if (PveStageEntity* c = card.get()) c->object().set_active(false);
  PveRankingManager& pve = *PveRankingManager::Instance();
  const auto stages = pve.GetCurrentStageList();
  // Bounded by both lists: five stages on three cards fill three, and two stages leave the third
  // card hidden.
  for (size_t i = 0; i < stages->size() && i < m_liStageEntity.size(); ++i) {
    PveStageEntity* card = m_liStageEntity[i].get();
    if (!card) continue;
    card->object().set_active(true);
    card->InitializeEntity((*stages)[i], static_cast<int32_t>(i),
                           static_cast<int32_t>(pve.m_difficulty));
  }
}

engine::Sequence PveStageWindow::CoUpdateTimer() {
  // The wait is read once and there is no loop, so the sequence ends after one refresh;
  // InitializeWindow starts it again.
  co_await engine::real_seconds(
      static_cast<float>(PveRankingManager::Instance()->GetTicketRefreshSecond()));
  SetFreeCount();
}

void PveStageWindow::OnChangeDifficulty(int32_t difficulty) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (TabGroup* tabs = m_tabGroup.get()) tabs->InitGroup(difficulty);
  DataStorage::DATA_PVERANK::SetDifficult(difficulty);
  // This has to come before SetCards, which takes both the stage list and m_difficulty from the
  // manager. Drawn earlier, the cards would show the previous choice.
  PveRankingManager::Instance()->SetDifficulty(
      static_cast<DefinePveRanking::DIFFICULTY>(difficulty));
  SetCards();
}

void PveStageWindow::on_destroy() {
  // The handler added in Build captures the window as a raw pointer, so it must be gone before the
  // window is.
  if (TabGroup* tabs = m_tabGroup.get()) tabs->RemoveEvent(m_tabs);
}

PveStageWindow* PveStageWindow::Build(engine::SceneObject& parent, int32_t cards) {
  using PopupTemplates::Child;
  auto* window = parent.add_component<PveStageWindow>();
  engine::SceneObject* tabs = Child(parent, "Difficulty", {0, 500}, {900, 100});
  auto* group = tabs->add_component<TabGroup>();
  const char* names[kDifficulties] = {"Easy", "Normal", "Hard", "Hell"};
  for (int32_t i = 0; i < kDifficulties; ++i) {
    // Four tabs are spread evenly around the centre, at x = -330, -110, 110 and 330.
    engine::SceneObject* tab =
        Child(*tabs, names[i], {-330.0f + 220.0f * static_cast<float>(i), 0}, {200, 90});
    tab->add_component<engine::ui::Image>();
    auto* button = tab->add_component<TabButton>();
    // InitGroup is handed a difficulty as its tab index, so the order of the names has to follow
    // the difficulty values.
    button->m_tabIndex = i;
    button->m_tabGroup = group;
    engine::SceneObject* on = Child(*tab, "On", {0, 0}, {200, 90});
    button->m_enableObjects.emplace_back(on);
    group->m_tabButtons.emplace_back(button);
  }
  window->m_tabGroup = group;
  window->m_tabs = group->AddEvent([window](int32_t d) { window->OnChangeDifficulty(d); });
  engine::SceneObject* ticket = Child(parent, "Ticket", {-350, 400}, {60, 60});
  ticket->add_component<engine::ui::Image>()->raycast_target = false;
  window->m_tryItemIcon = ticket->add_component<AtlasImage>();
  window->m_tryItemCount = PopupTemplates::Label(parent, "TicketCount", {-250, 400}, {120, 50});
  window->m_freeText = PopupTemplates::Label(parent, "Free", {150, 400}, {500, 50});
  window->m_tooltipDesc = window->m_freeText->object().add_component<TooltipData_Desc>();
  engine::SceneObject* row = Child(parent, "Cards", {0, -50}, {1000, 520});
  for (int32_t i = 0; i < cards; ++i) {
    engine::SceneObject* card = engine::instantiate("UI/Slot/PveStageEntity", row);
    // A card that could not be made is left out, so m_liStageEntity can be shorter than `cards`;
    // SetCards goes by the list's size.
    if (!card) continue;
    card->set_name("Card" + std::to_string(i));
    // The offsets centre a row of three: -320, 0 and 320.
    engine::ui::rect_of(*card).anchored_position = {-320.0f + 320.0f * static_cast<float>(i), 0};
    window->m_liStageEntity.emplace_back(card->get_component<PveStageEntity>());
  }
  return window;
}
