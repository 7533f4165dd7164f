/*
 * Runs the voting screen as a loop around the race's time window. InitializePopup reads
 * RaceManager's state, shows either the open or the closed part and, when open, starts CoUpdate,
 * which counts down and ends in OnWindowOver. That either enters the race again, whose reply comes
 * back to InitializePopup, or moves on to the next race and offers the replay of the one just
 * voted on. A vote also returns to InitializePopup through the callback given to the rows. Replies
 * and message boxes hold the popup by Ref, because it may be gone when they answer.
 */
#include "screens/minigames/race/RaceSelectPopup.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "content/minigames/RaceManager.h"
#include "content/minigames/RaceRules.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetworkManager.h"
#include "screens/lobby/LobbyBadges.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "screens/minigames/race/RacePastPopup.h"
#include "screens/minigames/race/RaceTemplates.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

RaceManager& SelectRace() { return *RaceManager::Instance(); }

void SelectSound(ButtonSound sound) { PopupTemplates::PlayUiSound(sound); }

// "{0:F1}%": one decimal and a percent sign.
std::string SelectShareText(float percent) {
  char buf[32];
  // Rounded to one decimal, so 33.333 becomes 33.3%; snprintf cuts the text at the buffer's size.
  std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(percent));
  return buf;
}

void SelectShow(engine::SceneObject* o, bool active) {
  if (o) o->set_active(active);
}

// ---- Templates ----

using PopupTemplates::Child;
using PopupTemplates::Label;

RacePlayerSelectEntity* BuildSelectRunnerRow(engine::SceneObject& parent, int32_t index) {
  // Rows are 150 apart and 140 wide: index 0 sits at x -375 and index 5 at 375, which centres six
  // of them.
  engine::SceneObject* root = Child(parent, ("Runner" + std::to_string(index)).c_str(),
                                    {-375.0f + 150.0f * static_cast<float>(index), 0}, {140, 300});
  auto* row = root->add_component<RacePlayerSelectEntity>();
  row->m_Slot = PlayerProfileSlot::Build(*root, "Slot", {0, 60}, 130);
  row->m_CheckIcon = RaceTemplates::Picture(*root, "Check", {40, 110}, {50, 50});
  row->m_CheckIcon->object().set_active(false);
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(*root, "Select", {0, -90}, &label);
  label->SetLocaleKey("ui_localize_select");
  button->on_click.add(row, &RacePlayerSelectEntity::OnClick);
  row->m_SelectBtn = button;
  row->m_BtnNormalText = label;
  // The button carries two texts in the same spot, the select label and the vote share;
  // InitializeEntity shows one and hides the other.
  row->m_BtnDisableText = Label(button->object(), "Share", {0, 0}, {130, 60});
  row->m_BtnDisableText->object().set_active(false);
  return row;
}

void BuildRaceSelectPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<RaceSelectPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_Title = Label(*frame, "Title", {0, 620}, {700, 80});
  engine::SceneObject* open = Child(*frame, "Open", {0, 0}, {1000, 1100});
  popup->m_OpenParent = open;
  popup->m_TimeText = Label(*open, "Time", {0, 460}, {900, 120});
  engine::SceneObject* runners = Child(*open, "Runners", {0, 150}, {960, 300});
  // The position in this list is the track number that InitializePopup hands to the row and that a
  // vote sends.
  for (int32_t i = 0; i < RaceSelectPopup::kRunnerRows; ++i)
    popup->m_liPlayerSelectEntity.emplace_back(BuildSelectRunnerRow(*runners, i));
  engine::SceneObject* rewards = Child(*open, "Rewards", {0, -250}, {600, 240});
  for (int32_t place = 0; place < 3; ++place)
    popup->m_liRewardEntity.emplace_back(
        RaceRewardEntity::Build(*rewards, ("Place" + std::to_string(place)).c_str(),
                                {-200.0f + 200.0f * static_cast<float>(place), 0}));
  engine::SceneObject* closed = Child(*frame, "Closed", {0, 0}, {1000, 1100});
  popup->m_CloseParent = closed;
  Child(*closed, "Picture", {0, 0}, {800, 600})->add_component<engine::ui::Image>();
  engine::ui::Button* past = PopupTemplates::ButtonWithLabel(
      *frame, "Past", {0, -620}, popup, &RaceSelectPopup::OnClick_Past, "ui_localize_record");
  // The past races' badge: a race reward waits to be taken.
  LobbyBadges::AddKind<RedDotRaceReward>(past->object());
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 620}, popup, &RaceSelectPopup::OnExit);
}

}  // namespace

// ---- RacePlayerSelectEntity ----

void RacePlayerSelectEntity::InitializeEntity(int32_t nSelectTrack, int32_t nIndex, int32_t nUnitID,
                                              std::function<void()> callback) {
  onClickCallback = std::move(callback);
  nUnitIndex = nUnitID;
  nTrackIndex = nIndex;
  if (PlayerProfileSlot* slot = m_Slot.get())
    slot->InitializeSlot(PlayerProfileSlot::UnitIcon(nUnitID, false), nullptr, false);
  if (AtlasImage* check = m_CheckIcon.get()) check->object().set_active(nSelectTrack == nIndex);
  // A negative selected track means the player has not voted. That one test opens the button and
  // picks its text, so after a vote all the rows are locked and show their share.
  const bool open = nSelectTrack < 0;
  if (engine::ui::Button* button = m_SelectBtn.get()) button->interactable = open;
  if (LocalizeString* before = m_BtnNormalText.get()) before->object().set_active(open);
  if (LocalizeString* after = m_BtnDisableText.get()) {
    after->object().set_active(!open);
    // The share is read only once a vote exists, and uses nTrackIndex, which is therefore set
    // further up.
    if (!open) after->SetCustomText(SelectShareText(SelectRace().GetVotePercent(nTrackIndex)));
  }
}

void RacePlayerSelectEntity::OnClick() {
  // Asks the manager and not the row, so a vote made since the row was filled counts as well.
  if (SelectRace().nMySelectTrack >= 0) return;
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self = engine::Ref<RacePlayerSelectEntity>(this)](bool yes) {
        // The row may be gone by the time the box is answered; then no vote is sent.
        RacePlayerSelectEntity* row = self.get();
        if (!yes || !row) return;
        // The callback refills the popup after the vote, which locks the buttons and brings up the
        // shares.
        SelectRace().Send_RaceVote(row->nTrackIndex, row->onClickCallback);
      },
      true, true, {"ui_localize_race_title", "ui_localize_race_desc_select"});
}

// ---- RaceSelectPopup ----

void RaceSelectPopup::InitializePopup() {
  // Both parts are hidden first, so just one of them shows whichever way the test below goes, also
  // on a refill.
  SelectShow(m_OpenParent.get(), false);
  SelectShow(m_CloseParent.get(), false);
  RaceManager& race = SelectRace();
  // A zone without a schedule has no window to wait for: the race shows as closed.
  const std::optional<RaceRules::Window> window =
      race.bBreakTime ? std::nullopt : race.GetRaceWindow(race.nCurrentIndex);
  if (!window) {
    ShowClosed();
  } else {
    SelectShow(m_OpenParent.get(), true);
    const auto runners = race.liCurrentRunners ? race.liCurrentRunners->size() : size_t{0};
    // Shared by the rows as their callback after a vote; it does nothing once the popup is gone.
    const auto refill = [self = engine::Ref<RaceSelectPopup>(this)] {
      if (RaceSelectPopup* popup = self.get()) popup->InitializePopup();
    };
    for (size_t i = 0; i < m_liPlayerSelectEntity.size(); ++i) {
      RacePlayerSelectEntity* row = m_liPlayerSelectEntity[i].get();
      if (!row) continue;
      const auto& runner = i < runners ? (*race.liCurrentRunners)[i] : nullptr;
      // Rows beyond the field, or without a runner entry, are hidden rather than filled.
      row->object().set_active(runner != nullptr);
      if (runner)
        row->InitializeEntity(race.nMySelectTrack, static_cast<int32_t>(i), runner->tableid,
                              refill);
    }
    if (const std::optional<RaceManager::Podium> podium =
            RaceManager::GetPodiumRewards(race.nCurrentIndex)) {
      for (size_t n = 0; n < m_liRewardEntity.size() && n < podium->size(); ++n) {
        RaceRewardEntity* row = m_liRewardEntity[n].get();
        if (row && (*podium)[n]) row->InitializeEntity(static_cast<int32_t>(n), *(*podium)[n]);
      }
    }
    if (LocalizeString* title = m_Title.get())
      title->SetLocaleKey("ui_localize_race_forecastwinner", {std::to_string(race.nCurrentIndex)});
    // Each refill starts the countdown over with the window just read; the old one has to stop, or
    // both would reach OnWindowOver.
    ieUpdate.stop();
    ieUpdate.start(*this, CoUpdate(*window), "RaceSelectPopup::CoUpdate");
  }
  // What follows belongs to the first fill only: refills after a vote or a new entry must not
  // offer the replay again.
  if (bIsInitialized) return;
  bIsInitialized = true;
  if (const std::optional<RaceRules::ReplayOffer> offer = RaceRules::FirstFillOffer(
          race.bBreakTime, race.nCurrentIndex, DataStorage::DATA_RACE::GetLastedReplay()))
    ViewPastRace(offer->store, offer->view);
}

void RaceSelectPopup::ShowClosed() {
  if (LocalizeString* title = m_Title.get()) title->SetLocaleKey("ui_localize_race_title");
  SelectShow(m_CloseParent.get(), true);
  // A closed race ends the run of repeated entries, so the next window starts with its full number
  // of tries.
  nHandleCount = 0;
  // A countdown left running would reach OnWindowOver while the closed part shows.
  ieUpdate.stop();
}

// The window is taken by value: the sequence lives on across frames, long after the caller's local
// copy is gone.
engine::Sequence RaceSelectPopup::CoUpdate(RaceRules::Window window) {
  for (;;) {
    const engine::DateTime now = TimeManager::Instance()->GetServerNow();
    // A window not begun yet (the server is a moment ahead of this clock) counts down to its
    // start; only a window that is over moves on.
    const bool waiting = now < window.start;
    if (!waiting && !window.Contains(now)) break;
    if (LocalizeString* label = m_TimeText.get()) {
      // For a window from 10:00 to 12:00, 09:59 shows one minute to the start and 11:00 shows one
      // hour to the end.
      const RaceRules::KeyText remain =
          RaceRules::RemainText(waiting ? window.start - now : window.end - now);
      label->SetCustomText(Localize::TextOrKey("ui_localize_race_forecastdesc") + "\n<size=20>" +
                           Localize::TextOrKey(remain.key, remain.params) + "</size>");
    }
    co_await engine::next_frame();
  }
  // The first entry after a window goes out at once; repeats are spaced, so a server still
  // answering with the old window is not asked in a tight loop.
  if (nHandleCount > 0) co_await engine::seconds(RaceRules::kReentrySpacingSeconds);
  OnWindowOver();
}

void RaceSelectPopup::OnWindowOver() {
  GuiManager& gui = *GuiManager::Instance();
  // Both are closed before the branches below, since the replay offer opens a message box of its
  // own. A vote question still open would concern a race that is over.
  if (RacePastPopup* past = gui.Find<RacePastPopup>()) past->OnExit();
  if (ConfirmPopup* box = gui.Find<ConfirmPopup>()) box->OnExit();
  RaceManager& race = SelectRace();
  if (race.nMySelectTrack < 0) {
    // Counted before the comparison, so the try that reaches kMaxReentries is still sent and only
    // the one after it reports the error instead.
    if (++nHandleCount > RaceRules::kMaxReentries) {
      NetworkManager::ToFiliterOutErrorCode(RaceRules::kOutOfWindowError);
      return;
    }
    // The reply refills the popup, which starts a new countdown; if that window is over too, the
    // sequence comes back here with the count kept.
    race.Send_RaceEnter([self = engine::Ref<RaceSelectPopup>(this)] {
      if (RaceSelectPopup* popup = self.get()) popup->InitializePopup();
    });
    return;
  }
  // The pick has to be saved first, because ViewPastRace tests and sends nMyPastSelectTrack. If
  // race 41 just ended, the current number becomes 42 and race 41 is the one offered.
  race.nMyPastSelectTrack = race.nMySelectTrack;
  race.nCurrentIndex += 1;
  ViewPastRace(race.nCurrentIndex, race.nCurrentIndex - 1);
}

void RaceSelectPopup::ViewPastRace(int32_t currentSeq, int32_t viewSeq) {
  // Stored before the question and even when there is no pick to show, so declining also counts as
  // having been offered this replay.
  DataStorage::DATA_RACE::SetLastedReplay(currentSeq);
  if (SelectRace().nMyPastSelectTrack < 0) return;
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self = engine::Ref<RaceSelectPopup>(this), viewSeq](bool yes) {
        // A no leaves the race selection open as it is.
        if (!yes) return;
        SelectSound(ButtonSound::Btn_Normal);
        // The manager counts the pick from 0 and the request from 1: a pick of track 0 is sent as
        // 1.
        SelectRace().Send_RaceView(viewSeq, SelectRace().nMyPastSelectTrack + 1,
                                   [](Shared<RunRaceResultData> record) {
                                     if (auto* replay = GuiManager::Instance()->Show<RaceGamePopup>(
                                             GuiManager::ELayerType::Front, true))
                                       replay->InitializeGame(std::move(record));
                                   });
        // Closes right after the request goes out; the reply handler does not use this popup and
        // opens the replay by itself.
        if (RaceSelectPopup* popup = self.get()) popup->OnExit();
      },
      true, false, {"ui_localize_race_title", "ui_localize_race_desc_past"});
}

void RaceSelectPopup::OnClick_Past() {
  // The list popup opens only from the reply, because its InitializePopup reads the races that
  // reply brought. The race selection stays open beneath it.
  SelectRace().Send_RaceList([] {
    if (auto* past =
            GuiManager::Instance()->Show<RacePastPopup>(GuiManager::ELayerType::Front, true))
      past->InitializePopup();
  });
}

void RaceSelectPopup::OnExit() {
  GuiBase::OnExit();
  SelectSound(ButtonSound::Effect_Back);
}

void RaceSelectPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RaceSelectPopup", BuildRaceSelectPopup);
  // InitializePopup is also registered under its name, besides the direct calls made in this
  // class.
  GuiManager::RegisterWindow<RaceSelectPopup>().method("InitializePopup",
                                                       &RaceSelectPopup::InitializePopup);
}
