/*
 * Plays one campaign stage by tapping the client's own windows, then compares what the lobby shows
 * with what the outcome should give. Run holds the sequence: on a Road it waits for a window to be
 * visible and idle, records a step and taps, and it leaves through one closing lambda when a
 * required wait or tap fails. The helpers place heroes, raise the speed and read windows, while
 * FinalCheck judges the collected Result. Battle samples are process-wide state: UseBattleSamples
 * has to load them before Run, which applies them through RegisterBattleSamples.
 */
#include "boot/startup/CampaignRun.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <utility>

#include "account/AccountManager.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/startup/RoadFrames.h"
#include "content/campaign/StageManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Localize.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "engine/media/audio.h"
#include "engine/ui/driver.h"
#include "model/define/SProperty.h"
#include "net/NetworkManager.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "tables/registry/Unit.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/windows/GuiManager.h"

namespace CampaignRun {

namespace {

namespace driver = engine::ui::driver;
using RoadFrames::Controller;
using RoadFrames::Idle;
using RoadFrames::kHud;
using RoadFrames::kLobby;
using RoadFrames::ShownWindows;
using Road = RoadFrames::Road<Result, Options>;

constexpr const char* kBattleButton = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/Battle";
constexpr const char* kStageStart = "Front/StageInformationPopup/Frame/Start";
constexpr const char* kEditor = "Front/HeroTroopPopup_New";
constexpr const char* kEditorStart = "Front/HeroTroopPopup_New/Start";
constexpr const char* kSpeedButtons[] = {"Front/BattleMainWindow/BottomRight/FastX2",
                                         "Front/BattleMainWindow/BottomRight/FastX3",
                                         "Front/BattleMainWindow/BottomRight/FastX4"};
constexpr const char* kResult = "Front/ResultPopup_Campaign";
constexpr const char* kResultNext = "Front/ResultPopup_Campaign/Frame/Next";
// Frames the lobby may take, once shown, until its map marks the stage the progress is on.
constexpr int64_t kMarkerFrames = 600;

std::shared_ptr<const headless::BattleSamples>& Samples() {
  static std::shared_ptr<const headless::BattleSamples> samples;
  return samples;
}

// The gold of a stage row's rewards.
int64_t RewardGold(const TableData::TableData_Stage& row) {
  // A failed conversion of the rewards and a gain without currency both count as 0 gold, so a
  // stage that pays none goes through the same sum in FinalCheck.
  auto gain = ZKShare::Define::SProperty::FromRewards(row.Rewards, 1);
  return gain && (*gain)->currency ? (*gain)->currency->gold : 0;
}

// The number of the stage the lobby's campaign map marks with the player's position (2 for
// "1-2"), or 0.
int32_t MarkedStage() {
  if (GuiManager::IsQuitting()) return 0;
  const CampainMainWindow* map = GuiManager::Instance()->Find<CampainMainWindow>();
  if (map == nullptr) return 0;
  // Points that are hidden or carry no stage info are passed over, and a mark counts only while it
  // is itself shown. The first such point wins. The answer is the stage number without its
  // chapter, so 1-2 and 2-2 both give 2.
  for (const auto& ref : map->m_liStagePointList) {
    const StagePoint* p = ref.get();
    if (p == nullptr || !p->object().active_in_hierarchy() || !p->m_StageInfo) continue;
    const PlayerMapPosition* mark = p->m_MyPosition.get();
    if (mark != nullptr && mark->object().active_in_hierarchy()) return p->m_StageInfo->StageID;
  }
  return 0;
}

// Taps the player's heroes on the editor's picking list, in list order: all that fit, or one.
// Answers the placed line-up as "1;2;3;4;5" ("" when the list never filled).
// A unit's name in the player's language, its table id when the table does not know it.
std::string UnitName(int32_t unitID) {
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(unitID);
  return row ? Localize::TextOrKey(row->Name) : std::to_string(unitID);
}

std::string PlaceHeroes(Road& road, bool one) {
  HeroTroopPopup_New* editor = nullptr;
  // The window is looked up afresh on every check, because it may not exist yet. After a
  // successful wait, editor holds the one the last check found, and the code below relies on it
  // being non-null.
  const bool filled = road.Until([&] {
    editor =
        GuiManager::IsQuitting() ? nullptr : GuiManager::Instance()->Find<HeroTroopPopup_New>();
    const HeroInventoryPage_Composition_New* page =
        editor ? editor->m_HeroInventoryPage.get() : nullptr;
    return page != nullptr && !page->GetInventorySlotList().empty();
  });
  if (!filled) return std::string();
  // The list lays its rows out on the next frame.
  road.Frame();
  // A reference, not a copy: count and isPlaced have to see what each tap did to the line-up,
  // since both loops below stop on the current count. An id of 0 is an empty place.
  const std::vector<int32_t>& placed = editor->m_CurHeroIDList;
  auto count = [&] {
    return static_cast<int32_t>(
        std::count_if(placed.begin(), placed.end(), [](int32_t id) { return id != 0; }));
  };
  auto isPlaced = [&](int32_t id) {
    return std::find(placed.begin(), placed.end(), id) != placed.end();
  };
  const int32_t wanted = one ? 1 : 5;
  // The editor opens with the mode's last line-up: one hero wanted, the others are tapped off.
  for (HeroSlotInventory* row : editor->m_HeroInventoryPage->GetInventorySlotList()) {
    // With heroes 4, 7 and 9 placed and one wanted, row 4 is kept as the front hero, and the taps
    // on 7 and 9 bring the count from 3 to 1. With five wanted, a line-up of up to five ends the
    // loop at once.
    if (count() <= wanted) break;
    if (isPlaced(row->GetUnitHeroID()) && row->GetUnitHeroID() != placed.front())
      driver::click(&row->object());
  }
  for (HeroSlotInventory* row : editor->m_HeroInventoryPage->GetInventorySlotList()) {
    if (count() >= wanted) break;
    // Rows already placed must be skipped, as a tap on one would take the hero off again. If the
    // list has too few heroes it simply runs out and the line-up stays shorter.
    if (!isPlaced(row->GetUnitHeroID())) driver::click(&row->object());
  }
  // The places' hero ids ("1;2;;;"), then the heroes' names in the same order.
  std::string lineUp, names;
  for (size_t k = 0; k < editor->m_CurHeroIDList.size(); ++k) {
    const int32_t id = editor->m_CurHeroIDList[k];
    if (k > 0) lineUp += ";";
    if (id == 0) continue;
    lineUp += std::to_string(id);
    const Shared<ZKShare::Define::SHero> hero = HeroManager::Instance()->FindHerobyHeroID(id);
    names += (names.empty() ? "" : ", ") +
             (hero ? UnitName(hero->tableid) : "hero " + std::to_string(id));
  }
  return lineUp.empty() ? lineUp : lineUp + " (" + names + ")";
}

// The result popup's title and the amounts its reward row shows: "win, rewards 300" or "loss".
std::string ResultShown() {
  const std::string win = std::string(kResult) + "/Frame/WinGroup";
  if (!driver::visible(win)) return "loss";
  std::string amounts;
  const engine::SceneObject* row = driver::find(win + "/Rewards");
  if (const ItemRewardGroup* rewards = row ? row->get_component<ItemRewardGroup>() : nullptr) {
    for (const ItemReward& r : rewards->m_liRewardBoxList)
      amounts += (amounts.empty() ? "" : " ") + std::to_string(r.Amount);
  }
  return "win, rewards " + (amounts.empty() ? std::string("none") : amounts);
}

bool SpeedButtonShown() {
  for (const char* button : kSpeedButtons)
    if (driver::visible(button)) return true;
  return false;
}

// Taps the HUD's speed button until the next tier it offers would be the normal speed again.
// Answers the tier reached.
Battle::BattleSpeedType FastestSpeed(Road& road) {
  for (int taps = 0; taps < 4; ++taps) {
    const Battle::BattleSpeedType now = InGameController::GameSpeedType;
    const Battle::BattleSpeedType next = BattleMainWindow::NextSpeedTier(
        now, BattleMainWindow::IsUnlockSpeed3X(), BattleMainWindow::IsUnlockSpeed4X());
    // The tiers go round, so a further tap at the top would drop the battle to normal speed. An
    // unchanged tier means another tap has nothing to gain.
    if (next == now || next == Battle::BattleSpeedType::NORMAL) break;
    bool tapped = false;
    for (const char* button : kSpeedButtons) {
      if (!tapped && driver::visible(button)) tapped = driver::click(button);
    }
    if (!tapped) break;
    // The controller takes the new speed at the end of a step.
    road.Frame();
  }
  return InGameController::GameSpeedType;
}

}  // namespace

// Only loads and stores the samples; they take effect when RegisterBattleSamples runs. If loading
// fails, the error is passed on and samples stored earlier stay in place.
engine::Result<void> UseBattleSamples(const std::filesystem::path& folder) {
  auto loaded = headless::LoadBattleSamples(folder);
  if (!loaded) return loaded.error();
  Samples() = std::move(loaded).value();
  return {};
}

void RegisterBattleSamples() {
  // Does nothing without loaded samples. Each setting is replaced only when the sample set has it,
  // so a partial set leaves the others as they were.
  if (const auto& samples = Samples()) {
    samples->RegisterAssets();
    if (samples->constants) Battle::Constants::BattleConstants = samples->constants;
    if (samples->audios) Battle::Constants::Audios = samples->audios;
    if (samples->names) Battle::Constants::Names = samples->names;
  }
}

namespace {

// The battle's progress line of ProgressTeller.
std::string BattleProgress(const InGameController& c) {
  std::string heroes;
  for (const engine::Ref<CharacterBase>& ref : c.Units_Allies_Main) {
    const CharacterBase* u = ref.get();
    if (u == nullptr) continue;
    const std::string name = UnitName(u->UnitID);
    const float most = u->MaxHP();
    // Health below zero is shown as 0, and a maximum of zero is never divided by. 260 of 320 gives
    // 81.25, told as 81%; through rounding, a unit with a sliver of health can read 0% and still
    // stand.
    const long health = most > 0 ? std::lround(100.0 * std::max(0.0f, u->CurHP) / most) : 0;
    heroes += (heroes.empty() ? "" : ", ") + name + " " + std::to_string(health) + "%";
  }
  int32_t enemies = 0;
  for (const engine::Ref<CharacterBase>& ref : c.Units_Enemies_Current)
    enemies += ref.get() != nullptr && ref.get()->CurHP > 0;
  return std::to_string(c.CurPlayTimeSeconds()) + " s: " + heroes + "; enemies " +
         std::to_string(enemies) + " standing";
}

}  // namespace

void ProgressTeller::Frame(int64_t frame, double ms) {
  // Silent without a listener, outside play, and until three battle seconds after the last
  // telling. toldAt_ keeps the time actually told, so a line at 4 s puts the next at 7 s, not 6.
  // It is not reset, hence a new teller for each battle.
  const InGameController* c = Controller();
  if (!tell_ || c == nullptr || c->CurGameState != Battle::InGameStateType::PLAY ||
      c->CurPlayTimeSeconds() < toldAt_ + kProgressSeconds)
    return;
  toldAt_ = c->CurPlayTimeSeconds();
  tell_({"battle", BattleProgress(*c), frame, ms});
}

std::string FinalCheck(const Result& r, int32_t expectedStage) {
  std::string out;
  const auto differs = [&](const std::string& what, const std::string& expected,
                           const std::string& found) {
    out += (out.empty() ? "" : "; ") + what + ": expected " + expected + ", found " + found;
  };
  if (r.win && r.progress == r.progressBefore)
    differs("progress", "past " + r.progressBefore, r.progress);
  if (!r.win && r.progress != r.progressBefore) differs("progress", r.progressBefore, r.progress);
  if (expectedStage == 0)
    differs("stage", "one named by the progress",
            "\"" + (r.win ? r.progress : r.progressBefore) + "\"");
  else if (r.markedStage != expectedStage)
    differs("stage marked", std::to_string(expectedStage),
            r.markedStage == 0 ? "none" : std::to_string(r.markedStage));
  // From 10000 gold with 300 gained, 10300 passes, while 10600 gives "gold: expected 10300 (10000
  // + 300), found 10600". Run sets the gain to 0 after a loss, so the gold must then be unchanged.
  if (r.gold != r.goldBefore + r.goldGained)
    differs("gold",
            std::to_string(r.goldBefore + r.goldGained) + " (" + std::to_string(r.goldBefore) +
                " + " + std::to_string(r.goldGained) + ")",
            std::to_string(r.gold));
  return out;
}

Result Run(engine::World& world, const Options& options,
           std::function<void(const StepTime&)> onStep,
           std::function<void(const StepTime&)> onProgress) {
  Road road(world, options, std::move(onStep));
  Result& r = road.result;
  // Every way out goes through here, so that frames and time are filled in for an early stop too.
  // Result's lobby and expected flags stay false until the road's end, so a run cut short also
  // lists the windows shown.
  auto finish = [&] {
    r.frames = road.Frames();
    r.ms = road.Now();
    if (!r.ok()) r.shown = ShownWindows();
    return r;
  };
  RegisterBattleSamples();
  AccountManager* account = AccountManager::Instance();
  r.progressBefore = account->GetUserData().campaign;
  r.goldBefore = account->Gold();

  if (!road.Until([] { return driver::visible(kBattleButton) && Idle(); })) return finish();
  road.Step("battle button", r.progressBefore);
  if (!driver::click(kBattleButton)) return finish();

  if (!road.Until([] { return driver::visible(kStageStart) && Idle(); })) return finish();
  // Held by value, because the row is read again after the battle, for its gold and its chapter,
  // when the popup has long closed.
  const TableData::TableData_Stage stage = StageManager::Instance()->LastestPopupStageData;
  road.Step("stage popup", std::to_string(stage.ChapterID) + "-" + std::to_string(stage.StageID));
  if (!driver::click(kStageStart)) return finish();

  if (!road.Until([] { return driver::visible(kEditor) && Idle(); })) return finish();
  const std::string lineUp = PlaceHeroes(road, options.lose);
  if (lineUp.empty()) return finish();
  road.Step("formation", "heroes " + lineUp);
  // The step recorder and the start frame are both set up before the start tap, so that neither
  // the battle's first steps nor its first sounds are missed.
  RoadFrames::BattleSteps steps;
  const int64_t battleFrom = world.time().frame_count();
  if (!driver::click(kEditorStart)) return finish();

  if (!road.Until([] {
        const InGameController* c = Controller();
        return driver::visible(kHud) && c != nullptr &&
               c->CurGameState == Battle::InGameStateType::PLAY;
      }))
    return finish();
  // The HUD's bottom controls show once its status slots have slid in.
  road.Until([] {
    const InGameController* c = Controller();
    // Also ends when the battle stops playing before the controls show. The wait's outcome is not
    // needed: with no button visible, FastestSpeed just answers the current speed.
    return SpeedButtonShown() || c == nullptr || c->CurGameState != Battle::InGameStateType::PLAY;
  });
  const Battle::BattleSpeedType speed = FastestSpeed(road);
  road.Step("battle start", "speed " + engine::enum_name(speed));

  // The display is on: the damage markers the battle lists and the sounds it plays from the
  // HUD's showing on are kept (recorded, not drawn).
  bool gameOver = false;
  ProgressTeller progress(std::move(onProgress));
  if (!road.Until([&] {
        progress.Frame(road.Frames(), road.Now());
        const InGameController* c = Controller();
        if (c == nullptr) return false;
        r.damageMarkers = std::max(r.damageMarkers, static_cast<int32_t>(c->DamageMarkers.size()));
        // NONE counts as the end only once GAMEOVER has been seen, so the flag carries that over
        // from earlier frames. The marker peak is sampled in the same check, since the list's size
        // changes while the battle runs.
        gameOver = gameOver || c->CurGameState == Battle::InGameStateType::GAMEOVER;
        return gameOver && c->CurGameState == Battle::InGameStateType::NONE;
      }))
    return finish();
  r.decided = true;
  r.win = Controller()->IsBattleWin();
  r.battleSteps = steps.steps;
  r.digest = steps.digest;
  steps.Stop();
  // The log can reach back before the battle, so entries are filtered by the frame of the start
  // tap, and actions other than Play do not count.
  for (const engine::AudioLogEntry& e : engine::AudioLog::entries())
    r.battleSounds += e.frame >= battleFrom && e.action == engine::AudioAction::Play;
  road.Step("battle end", std::string(r.win ? "win" : "loss") + ", " +
                              std::to_string(r.battleSteps) + " steps, digest " +
                              RoadFrames::Hex(r.digest) + ", damage markers up to " +
                              std::to_string(r.damageMarkers) + " at once, " +
                              std::to_string(r.battleSounds) + " sounds");

  // The popup asks for the quest state when it opens: its next button waits for the reply.
  if (!road.Until([] { return driver::visible(kResultNext) && Idle(); })) return finish();
  road.Step("result popup", ResultShown());
  r.progress = account->GetUserData().campaign;
  r.gold = account->Gold();
  // Worked out from the stage row, not from the account's change, so that FinalCheck compares two
  // separate sources.
  r.goldGained = r.win ? RewardGold(stage) : 0;
  road.Step("rewards", (r.win ? std::string() : "none, ") + "progress " + r.progress + ", gold " +
                           std::to_string(r.gold) + " (+" + std::to_string(r.gold - r.goldBefore) +
                           ")");
  if (!driver::click(kResultNext)) return finish();

  // Back in the lobby, its map marks the stage the progress is on once the scene has settled.
  const std::string expectedProgress =
      r.win ? r.progress : r.progressBefore;  // the finish's progress, or unchanged after a loss
  // "1-2" splits into "1" and "2" and gives stage 2. A text without exactly two parts, or whose
  // second part does not parse as a number, gives 0, which FinalCheck reports as a difference.
  const std::vector<std::string> key = engine::split(expectedProgress, '-');
  const int32_t expectedStage = key.size() == 2 ? engine::parse_int32(key[1]).value_or(0) : 0;
  if (!road.Until([] { return driver::visible(kLobby) && !LoadTaskManager::IsLoading(); }))
    return finish();
  const int64_t shown = road.Frames();
  // A missing mark does not stop the road: with the lobby shown at frame 1000, the wait lapses at
  // frame 1601 and FinalCheck tells what was marked instead.
  road.Until(
      [&] { return MarkedStage() == expectedStage || road.Frames() - shown > kMarkerFrames; });
  r.markedStage = MarkedStage();
  r.lobby = driver::visible(kLobby);
  r.progress = account->GetUserData().campaign;
  r.gold = account->Gold();
  r.mismatch = FinalCheck(r, expectedStage);
  r.expected = r.decided && r.mismatch.empty();
  road.Step("lobby", "stage " + std::to_string(stage.ChapterID) + "-" +
                         std::to_string(r.markedStage) + " marked, gold " + std::to_string(r.gold) +
                         (road.rewardPopupsClosed > 0 ? ", reward popup closed" : ""));
  return finish();
}

}  // namespace CampaignRun
