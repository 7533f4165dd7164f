/*
 * Builds the list of past races and fills its rows from RaceManager's liPastRace. InitializePopup
 * only hands the list a row count; the list then asks for rows through eventItemUpdate, which
 * OnEnter connects to HandlerScrollContent and OnLeave clears. HandlerScrollContent looks the race
 * up again by index and lets the row copy it. The copy is what the row's replay button later
 * sends, so a replay request does not depend on the shared list. Register has to run before the
 * popup is shown, since it supplies both the window's and the row's template.
 */
#include "screens/minigames/race/RacePastPopup.h"

#include <string>
#include <utility>

#include "content/minigames/RaceRules.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "screens/minigames/race/RaceTemplates.h"
#include "tables/registry/Config.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

void BuildRacePastPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<RacePastPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1600});
  frame->add_component<engine::ui::Image>();
  popup->m_Desc = Label(*frame, "Desc", {0, 700}, {900, 80});
  // The rows are not built here: the list creates them from RacePastEntity::kRowTemplate, which
  // Register binds to RacePastEntity::Build.
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_RacePastEntity>(
      *frame, "Races", {0, -40}, {960, 1340}, RacePastEntity::kRowTemplate, 1);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 760}, popup, &RacePastPopup::OnExit);
}

}  // namespace

// ---- RacePastEntity ----

void RacePastEntity::InitializeEntity(const ZKShare::Define::SRace& data) {
  raceData = data;
  // Emptied first because a row can be filled again for another race: without a podium for the new
  // number it would otherwise keep the previous race's rewards.
  liRewards = {};
  if (const std::optional<RaceManager::Podium> podium = RaceManager::GetPodiumRewards(data.seq))
    liRewards = *podium;
  if (LocalizeString* title = m_CurrentSeqTitle.get())
    title->SetLocaleKey("ui_localize_race_gamenumber", {std::to_string(data.seq)});
  if (engine::SceneObject* dot = m_RedDot.get())
    dot->set_active(RaceRules::PastRaceWaits(data.confirm, data.votetrack));
  // A record without an order counts as an empty one, so no track gets a place below.
  const std::vector<int32_t> rank = data.rank ? *data.rank : std::vector<int32_t>{};
  // Decides for the whole row whether places and rewards may show, so an unclaimed race does not
  // give its result away.
  const bool revealed = RaceRules::PastRaceRevealed(data.confirm, data.votetrack);
  const auto& marks = DefineSpriteAtlas::RANK;
  for (size_t i = 0; i < m_liRunners.size(); ++i) {
    const auto track = static_cast<int32_t>(i);
    // The units are keyed by track from 0. A missing map and a missing track both give null, which
    // hides the icon.
    const int32_t* unit = data.unit ? data.unit->find(track) : nullptr;
    if (PlayerProfileSlot* icon = m_liRunners[i].get()) {
      icon->object().set_active(unit != nullptr);
      if (unit) icon->InitializeSlot(PlayerProfileSlot::UnitIcon(*unit, false), nullptr, false);
    }
    // The vote counts tracks from 1 while i counts from 0: a vote of 3 marks track 2, and a vote
    // of 0 marks none.
    if (i < m_liRunnerSelects.size())
      if (AtlasImage* pick = m_liRunnerSelects[i].get())
        pick->object().set_active(data.votetrack == track + 1);
    const int32_t place = RaceRules::PlaceOf(rank, track);
    // Only places 0 to 2 pass, which also keeps the indexing of the marks and of liRewards below
    // in range. A runner in place 3 or later shows neither mark nor reward.
    const bool placed = revealed && place >= 0 && place < 3;
    if (i < m_liRunnerRanks.size())
      if (AtlasImage* mark = m_liRunnerRanks[i].get()) {
        mark->object().set_active(placed);
        if (placed) mark->SetImage(AtlasType::UIICON, marks[static_cast<size_t>(place)]);
      }
    if (i < m_liRewardSlot.size())
      if (ItemTableRewardSlot* slot = m_liRewardSlot[i].get()) {
        // The test of placed comes first: place may be negative, and must not index liRewards
        // then.
        const bool rewarded = placed && liRewards[static_cast<size_t>(place)].has_value();
        slot->object().set_active(rewarded);
        if (rewarded) slot->InitializeBox(*liRewards[static_cast<size_t>(place)]);
      }
  }
}

// The reply handler captures nothing of the row, so it still works if the row is gone by then. The
// vote is sent as the record holds it, counted from 1.
void RacePastEntity::OnClick_Replay() {
  RaceManager::Instance()->Send_RaceView(
      raceData.seq, raceData.votetrack, [](Shared<RunRaceResultData> record) {
        GuiManager& gui = *GuiManager::Instance();
        // Either popup may already be closed when the reply comes, so both are looked up at that
        // moment. They are closed before the replay is shown on the same layer.
        if (RaceSelectPopup* select = gui.Find<RaceSelectPopup>()) select->OnExit();
        if (RacePastPopup* past = gui.Find<RacePastPopup>()) past->OnExit();
        if (auto* replay = gui.Show<RaceGamePopup>(GuiManager::ELayerType::Front, true))
          replay->InitializeGame(std::move(record));
      });
}

void RacePastEntity::Build(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {940, 330};
  auto* row = root.add_component<RacePastEntity>();
  root.add_component<engine::ui::Image>()->raycast_target = false;
  row->m_CurrentSeqTitle = Label(root, "Title", {-250, 130}, {400, 50});
  engine::SceneObject* dot = Child(root, "RedDot", {440, 140}, {30, 30});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_RedDot = dot;
  for (int32_t i = 0; i < kTracks; ++i) {
    // Columns are 130 apart and 120 wide: track 0 sits at x -390 and track 5 at 260, which leaves
    // the right end of the row to the replay button.
    engine::SceneObject* track = Child(root, ("Track" + std::to_string(i)).c_str(),
                                       {-390.0f + 130.0f * static_cast<float>(i), 0}, {120, 250});
    row->m_liRunners.emplace_back(PlayerProfileSlot::Build(*track, "Runner", {0, 40}, 110));
    row->m_liRunnerSelects.emplace_back(RaceTemplates::Picture(*track, "Pick", {40, 90}, {40, 40}));
    row->m_liRunnerRanks.emplace_back(RaceTemplates::Picture(*track, "Rank", {-40, 90}, {50, 50}));
    auto* slot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*track, "Reward");
    engine::ui::rect_of(slot->object()).anchored_position = {0, -70};
    slot->object().transform().set_local_scale({0.7f, 0.7f, 1.0f});
    row->m_liRewardSlot.emplace_back(slot);
  }
  PopupTemplates::ButtonWithLabel(root, "Replay", {400, -110}, row,
                                  &RacePastEntity::OnClick_Replay);
}

// ---- RacePastPopup ----

void RacePastPopup::InitializePopup() {
  const auto& races = RaceManager::Instance()->liPastRace;
  // Before a list has been received liPastRace is null, and the popup shows no rows.
  if (ScrollContent_RacePastEntity* list = m_ScrollContent.get())
    list->TryListUpdate(races ? static_cast<int32_t>(races->size()) : 0);
  if (LocalizeString* desc = m_Desc.get())
    desc->SetLocaleKey("ui_localize_race_recent_record",
                       {TableManager::Config::Find("Race.MaxRecord").value_or("")});
}

void RacePastPopup::HandlerScrollContent(int32_t nIndex, RacePastEntity* entity) {
  const auto& races = RaceManager::Instance()->liPastRace;
  // The list is read anew for each row, so the index is checked against its present size and not
  // against the count given to TryListUpdate.
  if (!entity || !races || nIndex < 0 || static_cast<size_t>(nIndex) >= races->size()) return;
  if (const auto& race = (*races)[static_cast<size_t>(nIndex)]) entity->InitializeEntity(*race);
}

void RacePastPopup::OnEnter() {
  if (ScrollContent_RacePastEntity* list = m_ScrollContent.get()) {
    list->eventItemUpdate = nullptr;
    // The handler holds a bare this pointer, so it must not stay connected after the popup leaves;
    // OnLeave clears it.
    list->eventItemUpdate = [this](int32_t i, RacePastEntity* row) {
      HandlerScrollContent(i, row);
    };
  }
}

void RacePastPopup::OnLeave() {
  if (ScrollContent_RacePastEntity* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
}

void RacePastPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void RacePastPopup::Register() {
  engine::TemplateRegistry::add(RacePastEntity::kRowTemplate, RacePastEntity::Build);
  engine::TemplateRegistry::add("UI/Popup/RacePastPopup", BuildRacePastPopup);
  GuiManager::RegisterWindow<RacePastPopup>().method("InitializePopup",
                                                     &RacePastPopup::InitializePopup);
}
