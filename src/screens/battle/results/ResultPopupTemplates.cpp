/*
 * Builds the layouts of the battle result popups in code and opens the right one when a battle
 * ends. Register ties popup names to builders and registers the window classes, and has to run
 * before Show opens anything. A builder adds its popup component, lets BuildFrame create the
 * shared parts, then hangs its own parts under the win group, the lose group or the frame; parts
 * on the frame are there for either outcome. Show picks the popup by name, finds its reward in the
 * finish reply and passes both on to Initialize, which opens the window and calls the method the
 * operation names. Guild war takes its own path, with a finish record from the stage manager.
 */
#include "screens/battle/results/ResultPopupTemplates.h"

#include <functional>
#include <map>
#include <memory>

#include "battle/InGameController.h"
#include "content/pveranking/PveRankingManager.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "net/protocol/DungeonRecords.h"
#include "net/protocol/MazeRecords.h"
#include "net/protocol/PveRankingRecords.h"
#include "screens/battle/results/ResultPopups.h"
#include "screens/battle/results/ResultPopups_Pvp.h"
#include "screens/guild/boss/ResultPopup_GuildBoss.h"
#include "screens/worldboss/ResultPopup_WorldBoss.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace ResultPopupTemplates {

namespace {

using PopupTemplates::Child;
using PopupTemplates::Stretched;
using FinishReply = BattleResultServices::FinishReply;
using RewardBag = ResultPopupBase::RewardBag;
namespace SP = ServerProtocol;

// The titles' skeleton: "in" plays once, "idle" loops.
std::shared_ptr<const engine::anim::SkeletonData> TitleSkeleton() {
  // Built once on first use and then shared by the titles and the win banner; it is const, so no
  // graphic can change it for the others.
  static const std::shared_ptr<const engine::anim::SkeletonData> data = [] {
    auto d = std::make_shared<engine::anim::SkeletonData>();
    d->name = "ResultTitle";
    d->bones.push_back({"root"});
    // The clip names must match the "in" and "idle" that ShowWinFrame and ShowLoseFrame pass. The
    // 0.5 is the duration CoAnimationUpdate waits for before it starts "idle".
    d->animations.push_back({"in", 0.5f, {}});
    d->animations.push_back({"idle", 1.0f, {}});
    (void)engine::anim::validate_skeleton(*d);
    return d;
  }();
  return data;
}

engine::anim::UiSkeleton* Title(engine::SceneObject& parent, const char* name) {
  auto* title =
      Child(parent, name, {0, 420}, {600, 200})->add_component<engine::anim::UiSkeleton>();
  title->data = TitleSkeleton();
  // The data is set before this call. ShowTitle gives up on a graphic without an animation state,
  // so the title has to be initialized before a result is shown.
  title->initialize(true);
  return title;
}

// W is deduced from both the window and the method, so the two must name the same class:
// BuildFrame passes a ResultPopupBase pointer with ResultPopupBase methods.
template <class W>
void Button(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
            const char* textKey, W* window, void (W::*onClick)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  // The label pointer is filled in by ButtonWithLabel, so the text can be set only after that
  // call.
  label->SetLocaleKey(textKey);
  button->on_click.add(window, onClick);
}

engine::ui::Text* Text(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  return Child(parent, name, pos, {300, 60})->add_component<engine::ui::Text>();
}

LocalizeString* Label(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  return PopupTemplates::Label(parent, name, pos, {360, 60});
}

AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  return Child(parent, name, pos, {60, 60})->add_component<AtlasImage>();
}

}  // namespace

// Creates what the result popups have in common and stores it in the popup's fields. The popup
// must already be a component of root. Builders may use m_WinGroup and m_LoseGroup only after this
// call, which sets them; the returned frame is the parent for parts that belong to both outcomes.
engine::SceneObject* BuildFrame(engine::SceneObject& root, ResultPopupBase* popup) {
  engine::ui::rect_of(root).stretch();
  engine::SceneObject* bg = Stretched(root, "Background");
  // Black at 60 percent opacity, so the battle stays dimly visible behind the popup.
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  popup->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1200});
  engine::SceneObject* win = Stretched(*frame, "WinGroup");
  popup->m_WinGroup = win;
  popup->m_WinTitle = Title(*win, "WinTitle");
  engine::SceneObject* celebration = Child(*win, "WinAnimation", {0, 300}, {800, 300});
  auto* animation = celebration->add_component<WinAnimation>();
  auto* banner =
      Child(*celebration, "Banner", {0, 0}, {800, 300})->add_component<engine::anim::UiSkeleton>();
  banner->data = TitleSkeleton();
  // The banner shares the titles' skeleton data and starts hidden; WinAnimation gets a reference
  // to it.
  banner->object().set_active(false);
  animation->m_WinAnimation = banner;
  popup->m_WinAnimation = animation;
  engine::SceneObject* lose = Stretched(*frame, "LoseGroup");
  popup->m_LoseGroup = lose;
  popup->m_LoseTitle = Title(*lose, "LoseTitle");
  // What a win brings: the reward list and the quest summary stand in the win group.
  popup->m_ItemRewardGroup =
      Child(*win, "Rewards", {0, 100}, {900, 200})->add_component<ItemRewardGroup>();
  engine::SceneObject* quests = Child(*win, "Quests", {0, -200}, {900, 300});
  auto* grid = quests->add_component<QuestGrid>();
  // Three rows from top to bottom at y 100, 0 and -100. They enter the grid's list in that order
  // and start hidden, so a row without a quest shows no blank line.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Quest" + std::to_string(i);
    engine::SceneObject* row = Child(*quests, name.c_str(), {0, 100.0f - 100.0f * i}, {900, 90});
    auto* line = row->add_component<QuestSummary>();
    line->m_Desc = PopupTemplates::Label(*row, "Desc", {-160, 0}, {560, 60});
    line->m_Amount = PopupTemplates::Label(*row, "Amount", {320, 0}, {200, 60});
    row->set_active(false);
    grid->m_liQuestSummary.push_back(line);
  }
  popup->m_QuestGrid = grid;
  // These methods are virtual, so a click runs the override of the popup actually built, and one
  // frame serves all modes. OnRetry and OnNext are pure in the base; OnShowGraph has a default
  // there.
  Button(*frame, "Retry", {-300, -520}, "ui_battle_retry", popup, &ResultPopupBase::OnRetry);
  Button(*frame, "Next", {0, -520}, "ui_battle_next", popup, &ResultPopupBase::OnNext);
  Button(*frame, "Statistics", {300, -520}, "ui_battle_statistics", popup,
         &ResultPopupBase::OnShowGraph);
  return frame;
}

namespace {

// For popups that need nothing beyond the common frame. W must derive from ResultPopupBase, as its
// pointer is passed to BuildFrame as one.
template <class W>
void BuildPlain(engine::SceneObject& root) {
  BuildFrame(root, root.add_component<W>());
}

// Creates the three idle-reward labels on a panel of their own. The panel is handed back only when
// panelOut is given: the campaign keeps it as m_autoReward, while ranked PvE needs just the
// labels.
IdleRewardLabels IdleLines(engine::SceneObject& parent, engine::SceneObject** panelOut = nullptr) {
  engine::SceneObject* panel = Child(parent, "AutoReward", {0, -40}, {900, 80});
  if (panelOut != nullptr) *panelOut = panel;
  // Filled by position, so the order must stay that of IdleRewardLabels: gold, heroExp, userExp.
  // The texts stay unset here; IdleRewardLabels::Show writes the rates.
  return {Label(*panel, "Gold", {-300, 0}), Label(*panel, "HeroExp", {0, 0}),
          Label(*panel, "UserExp", {300, 0})};
}

void BuildCampaign(engine::SceneObject& root) {
  auto* popup = root.add_component<ResultPopup_Campaign>();
  BuildFrame(root, popup);
  engine::SceneObject* panel = nullptr;
  // The labels hang under the win group, so a loss does not show them.
  popup->m_idleReward = IdleLines(*popup->m_WinGroup.get(), &panel);
  popup->m_autoReward = panel;
}

void BuildDungeon(engine::SceneObject& root) {
  auto* popup = root.add_component<ResultPopup_Dungeon>();
  BuildFrame(root, popup);
  popup->m_noGainText = Label(*popup->m_WinGroup.get(), "NoGain", {0, 0});
  // The text is fixed at build time and does not depend on the battle.
  popup->m_noGainText->SetLocaleKey("ui_dungeon_nogain");
}

void BuildWorldBoss(engine::SceneObject& root) {
  auto* popup = root.add_component<ResultPopup_WorldBoss>();
  BuildFrame(root, popup);
  engine::SceneObject* win = popup->m_WinGroup.get();
  // The basic reward for the tries left shows only for a cleared boss; a fight that does not
  // clear it leaves the list as it is, hidden.
  engine::SceneObject* exchange = Child(*win, "ExchangeRewards", {0, -100}, {900, 200});
  exchange->set_active(false);
  // The list component sits on the object that was just switched off, so switching that object on
  // reveals the whole list.
  popup->m_exchagneItemGroup = exchange->add_component<ItemRewardGroup>();
  popup->m_victory = Child(*win, "Victory", {0, 450}, {400, 120});
  popup->m_totalDamageText = Text(*win, "TotalDamage", {0, 250});
  popup->m_slider = Child(*win, "HpBar", {0, 200}, {800, 30})->add_component<engine::ui::Slider>();
  // Both menus stand in the win group, so the entry of m_loseObjects too can be seen only while
  // that group is on.
  popup->m_winObjects.push_back(Child(*win, "ClearMenu", {-300, 350}, {200, 60}));
  popup->m_loseObjects.push_back(Child(*win, "TryMenu", {300, 350}, {200, 60}));
}

void BuildPveRanking(engine::SceneObject& root) {
  auto* popup = root.add_component<ResultPopup_PveRanking>();
  BuildFrame(root, popup);
  engine::SceneObject* win = popup->m_WinGroup.get();
  engine::SceneObject* lose = popup->m_LoseGroup.get();
  popup->m_idleReward = IdleLines(*win);
  // Win and loss have separate texts because their groups are never shown together; a value
  // written to one does not appear in the other.
  popup->m_ClearTimeText = Text(*win, "ClearTime", {-300, 250});
  popup->m_ClearScoreText = Text(*win, "ClearScore", {0, 250});
  popup->m_ClearUserExpText = Text(*win, "ClearUserExp", {300, 250});
  popup->m_LoseTimeText = Text(*lose, "LoseTime", {-200, 250});
  popup->m_LoseScoreText = Text(*lose, "LoseScore", {200, 250});
  // The stars stand at x -100, 0 and 100, and the list keeps them from left to right, so index 0
  // is the leftmost.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Star" + std::to_string(i);
    popup->m_lisGradeStars.push_back(
        Child(*win, name.c_str(), {-100.0f + 100.0f * i, 330}, {80, 80}));
  }
  // One mark for each outcome group, both in the same list: switching the whole list shows just
  // the mark whose group is on.
  popup->m_newRecords.push_back(Child(*win, "NewRecord", {150, 250}, {120, 60}));
  popup->m_newRecords.push_back(Child(*lose, "NewRecord", {350, 250}, {120, 60}));
}

// The two players' halves, shared by the arena and world arena popups: ally at x -300, enemy at
// 300. They hang on the frame, so a win and a loss use the same slots, names and scores.
void BuildArenaSides(engine::SceneObject& frame, ArenaResultPopupBase* popup) {
  popup->m_AllySlot = PlayerProfileSlot::Build(frame, "AllySlot", {-300, 250}, 120);
  popup->m_EnemySlot = PlayerProfileSlot::Build(frame, "EnemySlot", {300, 250}, 120);
  popup->m_AllyNickname = Label(frame, "AllyNickname", {-300, 160});
  popup->m_EnemyNickname = Label(frame, "EnemyNickname", {300, 160});
  popup->m_AllyScore = Label(frame, "AllyScore", {-300, 100});
  popup->m_EnemyScore = Label(frame, "EnemyScore", {300, 100});
  popup->m_LimitRewardText = Label(frame, "LimitReward", {0, 0});
  popup->m_LimitRewardText->SetLocaleKey("ui_arena_reward_limit");
}

void BuildArena(engine::SceneObject& root) {
  auto* popup = root.add_component<ResultPopup_Arena>();
  // The frame is kept here because the rank, like the two sides, is shown outside the win and lose
  // groups.
  engine::SceneObject* frame = BuildFrame(root, popup);
  BuildArenaSides(*frame, popup);
  popup->m_MyRank = Label(*frame, "MyRank", {0, 330});
  popup->m_MyRankIncrease = Label(*frame, "MyRankIncrease", {120, 330});
  popup->m_RankArrow = Picture(*frame, "RankArrow", {60, 330});
}

void BuildWorldArena(engine::SceneObject& root) {
  auto* popup = root.add_component<ResultPopup_WorldArena>();
  engine::SceneObject* frame = BuildFrame(root, popup);
  BuildArenaSides(*frame, popup);
  // The world arena shows a tier icon in the place where the arena popup has its rank.
  popup->m_TierIcon = Picture(*frame, "TierIcon", {0, 330});
}

void BuildGuildWar(engine::SceneObject& root) {
  auto* popup = root.add_component<ResultPopup_GuildWar>();
  engine::SceneObject* frame = BuildFrame(root, popup);
  // Each outcome group has its own MVP graphic, while the flag with the player's name stands on
  // the frame and serves both.
  popup->m_MVPAnimGraphic_Win = Child(*popup->m_WinGroup.get(), "MVP", {0, 150}, {300, 300})
                                    ->add_component<engine::anim::UiSkeleton>();
  popup->m_MVPAnimGraphic_Lose = Child(*popup->m_LoseGroup.get(), "MVP", {0, 150}, {300, 300})
                                     ->add_component<engine::anim::UiSkeleton>();
  popup->m_goMVPFlag = Child(*frame, "MVPFlag", {0, 320}, {200, 60});
  popup->m_MVPPlayerNameText_Phase1 = Text(*popup->m_goMVPFlag.get(), "Name", {0, 0});
  const std::pair<const char*, float> sides[] = {{"Ally", -300}, {"Enemy", 300}};
  for (const auto& [side, x] : sides) {
    engine::SceneObject* guild = Child(*frame, side, {x, 250}, {300, 300});
    // The side is told by the first letter of its object name, "Ally" or "Enemy". Renaming either
    // entry of the table could send both sides' parts to the same fields and leave the other
    // fields unset.
    const bool ally = side[0] == 'A';
    (ally ? popup->m_EmblemSlot_Ally : popup->m_EmblemSlot_Enemy) =
        GuildEmblemSlot::Build(*guild, "Emblem", {0, 120}, 100);
    (ally ? popup->m_LevelSlot_Ally : popup->m_LevelSlot_Enemy) =
        GuildLevelSlot::Build(*guild, "Level", {0, 60});
    (ally ? popup->m_GuildName_Ally : popup->m_GuildName_Enemy) =
        Label(*guild, "GuildName", {0, 0});
    // The score gets a parent object that the popup also keeps, so score and holder can be
    // switched as one. Positions are relative to the side's object, so the two sides differ only
    // in x.
    engine::SceneObject* score = Child(*guild, "ScoreParent", {0, -60}, {300, 60});
    (ally ? popup->m_goScoreParet_Ally : popup->m_goScoreParet_Enemy) = score;
    (ally ? popup->m_Score_Ally : popup->m_Score_Enemy) = Label(*score, "Score", {0, 0});
  }
  engine::SceneObject* rank = Child(*frame, "RankParent", {0, 400}, {400, 60});
  // Rank, arrow and increase hang on this one object, so switching it covers the whole line.
  popup->m_goRankParent = rank;
  popup->m_Rank = Label(*rank, "Rank", {-60, 0});
  popup->m_RankArrow = Picture(*rank, "RankArrow", {40, 0});
  popup->m_RankIncrease = Label(*rank, "RankIncrease", {120, 0});
}

// W cannot be deduced from the arguments, so each call names it. It must be the class the builder
// adds, because Open asks the GUI manager for the window by that class.
template <class W>
void Add(const char* name, void (*build)(engine::SceneObject&)) {
  // The template's key is the prefix plus the name, for example "UI/Popup/ResultPopup_Arena".
  engine::TemplateRegistry::add(std::string("UI/Popup/") + name, build);
  GuiManager::RegisterWindow<W>();
}

// ---- Opening ------------------------------------------------------------------------------------

void DataFault(const std::string& popup) {
  // This only logs. The callers carry on without the record, so a player still gets a result after
  // a faulty reply.
  engine::log::error("battle result: the reply of " + popup + " holds no record of its kind");
}

// Opens the popup on the front layer. The result can be null, so callers test it before they use
// the window.
template <class W>
W* Open() {
  return GuiManager::Instance()->Show<W>(GuiManager::ELayerType::Front, true);
}

// The battle reward of a dungeon or labyrinth victory reply (Base with its kind tag).
template <class Base, class Victory, auto VictoryKind>
RewardBag BattleReward(const FinishReply* reply) {
  auto res = reply != nullptr ? reply->RecordAs<Base>() : nullptr;
  // The kind tag is tested before the cast below, since the downcast is valid only for a record
  // that really is a Victory. No reply, a record of another type and another kind all give no
  // reward.
  if (res == nullptr || res->kind != VictoryKind) return nullptr;
  return static_cast<const Victory&>(*res).battlereward;
}

using RewardOf = std::function<RewardBag(const FinishReply*)>;

// The four initializations of a popup of the family; a live win without its record shows the
// frame and no rewards.
template <class W>
bool Initialize(const std::string& popup, const std::string& operation, const FinishReply* reply,
                const RewardOf& rewardOf) {
  // A true result means the operation was recognized, not that a window opened: when Open gives
  // null the call is skipped and the result is still true.
  if (operation == "InitializeWin") {
    RewardBag bag = rewardOf ? rewardOf(reply) : nullptr;
    // An empty rewardOf marks a popup that expects no record, such as the friend battle, so a null
    // bag is a fault only when there was a function to fetch it.
    if (rewardOf && bag == nullptr) DataFault(popup);
    if (W* w = Open<W>()) w->InitializeWin(bag);
    return true;
  }
  if (operation == "InitializeWinReplay") {
    if (W* w = Open<W>()) w->InitializeWinReplay();
    return true;
  }
  if (operation == "InitializeLose") {
    if (W* w = Open<W>()) w->InitializeLose();
    return true;
  }
  if (operation == "InitializeWinSelectReplay") {
    // The check is made at compile time. A popup class without this method still compiles, and the
    // operation then falls through to false as an unknown one.
    if constexpr (requires(W & w) { w.InitializeWinSelectReplay(); }) {
      if (W* w = Open<W>()) w->InitializeWinSelectReplay();
      return true;
    }
  }
  return false;
}

// The ranked PvE's scores, set before a win or a loss opens: the best before this battle and the
// reply's (none without its record).
std::shared_ptr<const SP::ResPveRankingFinish> SetPveScores(const std::string& operation,
                                                            const FinishReply* reply) {
  auto res = reply != nullptr ? reply->RecordAs<SP::ResPveRankingFinish>() : nullptr;
  // A null reply is not logged here, only a reply that lacks the ranked PvE record.
  if (reply != nullptr && res == nullptr) DataFault("ResultPopup_PveRanking");
  // The scores are static members of the popup class, so they can be set before a window exists.
  // With a best of 900 and a reply of 1200, PrevScore becomes 900 and ClearScore 1200; without the
  // record both become 0, so no score of an earlier battle remains. Other operations leave them as
  // they are.
  if (operation == "InitializeWin" || operation == "InitializeLose") {
    ResultPopup_PveRanking::PrevScore = res ? PveRankingManager::Instance()->m_nBestScore : 0;
    ResultPopup_PveRanking::ClearScore = res ? res->getscore : 0;
  }
  // Returned so that Show can take the gain from the same record without looking it up again.
  return res;
}

bool ShowGuildWar(const std::string& operation) {
  // The record comes from the stage manager rather than from the reply given to Show, and may be
  // null.
  auto finish = BattleStageManager::Instance()->CurrentResGuildWarFinish;
  // A test battle sends no finish: its result has no record, and says so by design.
  const bool test = !InGameController::IsQuitting() && InGameController::Instance()->IsGuildWarTest;
  if (finish == nullptr && !test) DataFault("ResultPopup_GuildWar");
  // Only a live win or loss is handled; for a replay operation the caller gets false and no window
  // opens.
  if (operation != "InitializeWin" && operation != "InitializeLose") return false;
  ResultPopup_GuildWar* w = Open<ResultPopup_GuildWar>();
  // As in Initialize, a window that did not open still counts as handled.
  if (w == nullptr) return true;
  if (operation == "InitializeWin") {
    // This popup's methods take the finish record itself instead of a reward bag, which is why the
    // common Initialize is not used.
    w->InitializeWin(finish);
  } else {
    w->InitializeLose(finish);
  }
  return true;
}

}  // namespace

// Show compares against these same popup names, so a new popup needs an entry here and a branch
// there.
void Register() {
  Add<ResultPopup_Campaign>("ResultPopup_Campaign", BuildCampaign);
  Add<ResultPopup_Tower>("ResultPopup_Tower", BuildPlain<ResultPopup_Tower>);
  Add<ResultPopup_Dungeon>("ResultPopup_Dungeon", BuildDungeon);
  Add<ResultPopup_FriendBattle>("ResultPopup_FriendBattle", BuildPlain<ResultPopup_FriendBattle>);
  Add<ResultPopup_Maze>("ResultPopup_Maze", BuildPlain<ResultPopup_Maze>);
  Add<ResultPopup_PveRanking>("ResultPopup_PveRanking", BuildPveRanking);
  Add<ResultPopup_Arena>("ResultPopup_Arena", BuildArena);
  Add<ResultPopup_WorldArena>("ResultPopup_WorldArena", BuildWorldArena);
  Add<ResultPopup_GuildWar>("ResultPopup_GuildWar", BuildGuildWar);
  // The guild boss popup brings its own Build function, so its layout is not found among the
  // builders above.
  Add<ResultPopup_GuildBoss>("ResultPopup_GuildBoss", &ResultPopup_GuildBoss::Build);
  Add<ResultPopup_WorldBoss>("ResultPopup_WorldBoss", BuildWorldBoss);
}

// Opens the result popup of that name and runs the operation on it. The chain of comparisons turns
// the name into a class, which the templates need at compile time. False means that the popup or
// the operation is unknown and nothing was opened.
bool Show(const std::string& popup, const std::string& operation, const FinishReply* reply) {
  using Dungeon = SP::ResDungeonFinishKind;
  using Maze = SP::ResMazeFinishKind;
  // The campaign and tower managers applied their finish replies; the record is the gain.
  const auto managerGain = [](const FinishReply* r) {
    // No reply and a reply with another record both give null, which Initialize logs as a fault
    // for a live win.
    return r != nullptr ? r->RecordAs<ZKShare::Define::SProperty>() : nullptr;
  };
  if (popup == "ResultPopup_Campaign")
    return Initialize<ResultPopup_Campaign>(popup, operation, reply, managerGain);
  if (popup == "ResultPopup_Tower")
    return Initialize<ResultPopup_Tower>(popup, operation, reply, managerGain);
  if (popup == "ResultPopup_WorldBoss")
    return Initialize<ResultPopup_WorldBoss>(popup, operation, reply, managerGain);
  if (popup == "ResultPopup_Dungeon")
    return Initialize<ResultPopup_Dungeon>(
        popup, operation, reply,
        BattleReward<SP::ResDungeonFinish, SP::ResDungeonFinish_Victory,
                     Dungeon::ResDungeonFinish_Victory>);
  if (popup == "ResultPopup_Maze")
    return Initialize<ResultPopup_Maze>(
        popup, operation, reply,
        BattleReward<SP::ResMazeFinish, SP::ResMazeFinish_Victory, Maze::ResMazeFinish_Victory>);
  // The null function tells Initialize that a friend battle has no reward, so a win shows the
  // frame without logging a fault.
  if (popup == "ResultPopup_FriendBattle")
    return Initialize<ResultPopup_FriendBattle>(popup, operation, reply, nullptr);
  if (popup == "ResultPopup_PveRanking") {
    // This must precede Initialize, as the popup's methods run inside that call and the scores
    // have to be in place by then. The lambda below captures the record, which keeps it alive
    // until the gain is read, and ignores the reply it is given.
    auto res = SetPveScores(operation, reply);
    return Initialize<ResultPopup_PveRanking>(
        popup, operation, reply, [res](const FinishReply*) { return res ? res->gain : nullptr; });
  }
  // The arena popups compute their own rewards from the arena manager's outcome.
  if (popup == "ResultPopup_Arena")
    return Initialize<ResultPopup_Arena>(popup, operation, reply, nullptr);
  if (popup == "ResultPopup_WorldArena")
    return Initialize<ResultPopup_WorldArena>(popup, operation, reply, nullptr);
  // The reply is not passed on, because ShowGuildWar reads its record from the stage manager.
  if (popup == "ResultPopup_GuildWar") return ShowGuildWar(operation);
  // The guild manager applied the finish reply; the record is the gain.
  if (popup == "ResultPopup_GuildBoss")
    return Initialize<ResultPopup_GuildBoss>(popup, operation, reply, managerGain);
  // A name that matched no branch opens nothing and logs nothing; the caller learns of it only
  // through this result.
  return false;
}

}  // namespace ResultPopupTemplates
