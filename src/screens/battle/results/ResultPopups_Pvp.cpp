/*
 * Fills the result popups of the arena, the world arena and the guild war. For the two arenas,
 * OnEnter sets up both player profiles and the rank or tier from the shared battle result, and the
 * win or lose step then adds frame, scores and rewards. Their reward lists are worked out here
 * from the tables and raised by housing effects, so the bag handed to a win is ignored. The guild
 * war popup takes scores from its finish record, and guild and MVP details from the battle stage
 * manager.
 */
#include "screens/battle/results/ResultPopups_Pvp.h"

#include <utility>

#include "account/AccountManager.h"
#include "battle/InGameController.h"
#include "battle/Utils_Skeleton.h"
#include "content/housing/HousingManager.h"
#include "engine/base/format.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/battle/hud/PausePopup.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/Utils_Atlas.h"

using Battle::GameModeType;
using ZKShare::Define::ContentEffectType;
using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

namespace {

// An unassigned label is skipped, so a layout may leave out labels; the other helpers here treat
// missing references the same way.
void SetText(const engine::Ref<LocalizeString>& label, const std::string& text) {
  if (LocalizeString* l = label.get()) l->SetCustomText(text);
}

// For components, whose scene object is switched. The overload below takes references to scene
// objects themselves and is preferred for them over this template.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool on) {
  if (T* t = ref.get()) t->object().set_active(on);
}

void SetShown(const engine::Ref<engine::SceneObject>& ref, bool on) {
  if (engine::SceneObject* o = ref.get()) o->set_active(on);
}

// The arrow's sprite: "Up1" or "Down1" of the common atlas.
void SetArrow(const engine::Ref<AtlasImage>& arrow, bool up) {
  if (AtlasImage* image = arrow.get())
    image->SetAtlas(AtlasType::UICOMMON, DefineSpriteAtlas::UPDOWNARROW[up ? 0 : 1]);
}

// Each reward of the list that an effect raises, raised in place by the housing's value.
struct Raise {
  // For ITEM rewards the currency is not read, so the GOLD in those entries of the callers' lists
  // has no effect.
  Wealth wealth;
  Currency currency;  // for CURRENCY rewards
  ContentEffectType effect;
};

// Does not stop at the first match: a reward that fits two entries would be raised twice, the
// second time from the already raised value. Keep the entries of a list distinct, as both callers
// do.
void ApplyRaises(RewardList& rewards, std::initializer_list<Raise> raises) {
  const HousingManager* housing = HousingManager::Instance();
  for (Rewards& reward : rewards) {
    for (const Raise& raise : raises) {
      if (reward.wealth != raise.wealth) continue;
      // Among items, the one with table index 1 is raised and all others stay as they are. An item
      // reward without its table row is passed over.
      const bool matches = raise.wealth == Wealth::ITEM
                               ? reward.Item.tItem != nullptr && reward.Item.tItem->Index == 1
                               : reward.Currency.CurrencyType == raise.currency;
      if (matches)
        reward = Helper_Reward::Impression(reward, housing->GetEffect_Value(raise.effect));
    }
  }
}

}  // namespace

// ---- Score texts --------------------------------------------------------------------------------

ArenaScoreTexts ArenaScoreTexts::Of(const ArenaTarget& r, bool win) {
  // The changes are signed, and the outcome picks colour and plus sign, not the number. Won, with
  // my score going from 1200 to 1215 and theirs from 1100 to 1090: mine reads 1215 with +15 and
  // theirs 1090 with -10, whose minus comes from the number itself. A loss swaps the two styles
  // and drops the bold.
  const int32_t mine = r.myscore_after - r.myscore_before;
  const int32_t theirs = r.targetscore_after - r.targetscore_before;
  if (win) {
    return {engine::format("{0}<b>(<color=#C2F442>+{1}</color>)</b>", r.myscore_after, mine),
            engine::format("{0}<b>(<color=#FF5429>{1}</color>)</b>", r.targetscore_after, theirs)};
  }
  return {engine::format("{0}(<color=#FF5429>{1}</color>)", r.myscore_after, mine),
          engine::format("{0}(<color=#C2F442>+{1}</color>)", r.targetscore_after, theirs)};
}

// ---- Both arena popups --------------------------------------------------------------------------

void ArenaResultPopupBase::ShowSides(PlayerProfileInfo ally, PlayerProfileInfo enemy) {
  // The player's own slot gets no tap handler, unlike the opponent's.
  if (PlayerProfileSlot* slot = m_AllySlot.get())
    slot->InitializeSlot(std::move(ally), nullptr, false);
  // A tap on the opponent opens its profile.
  if (PlayerProfileSlot* slot = m_EnemySlot.get()) {
    // The handler captures nothing and reads the player id from result() at the moment of the tap,
    // so the result must still be that of this battle while the popup is open.
    slot->InitializeSlot(
        std::move(enemy),
        [](const PlayerProfileInfo&) {
          Helper_Account::HandlerOpenProfile(result().target.playerid);
        },
        false);
  }
  SetText(m_AllyNickname, AccountManager::Instance()->NickName());
  SetText(m_EnemyNickname, result().target.nickname);
  // Hidden at entry for both arenas; a win in the normal arena may turn it on later, so OnEnter
  // has to run before InitializeWin.
  SetShown(m_LimitRewardText, false);
}

void ArenaResultPopupBase::ShowScores(bool win) {
  const ArenaScoreTexts texts = ArenaScoreTexts::Of(result(), win);
  SetText(m_AllyScore, texts.ally);
  SetText(m_EnemyScore, texts.enemy);
}

void ArenaResultPopupBase::ShowRewardList(RewardList rewards) {
  Helper_Reward::ShowReward(std::move(rewards), nullptr);
}

// Live wins pass true and replays false; the value goes straight to the quest grid as its refresh
// flag.
void ArenaResultPopupBase::ShowWinScores(bool refresh) {
  ShowWinFrame();
  InitializeQuestGrid(curMode(), refresh);
  ShowScores(true);
}

// Shows the scores and plays the sound like a live win, but builds no reward list.
void ArenaResultPopupBase::InitializeWinReplay() {
  ShowWinScores(false);
  PlaySound(ButtonSound::Effect_Battle_Win);
}

// A replay picked from a list belongs to no current mode, so the score labels are not written and
// no sound is played.
void ArenaResultPopupBase::InitializeWinSelectReplay() {
  ShowWinFrame();
  InitializeQuestGrid(GameModeType::NONE, false);
}

void ArenaResultPopupBase::InitializeLose() {
  ShowLoseFrame();
  ShowScores(false);
}

void ArenaResultPopupBase::OnExit() {
  if (!CloseUnlessLoading()) return;
  if (BattleSceneExits::GotoMainScene) BattleSceneExits::GotoMainScene();
}

// ---- Arena --------------------------------------------------------------------------------------

void ResultPopup_Arena::OnEnter() {
  // The rank is compared with the one in the result below, so a move is found only if nMyRank
  // still holds the older rank when the popup enters.
  m_nPrevRank = ArenaManager::Instance()->nMyRank;
  AccountManager* account = AccountManager::Instance();
  const ArenaTarget r = result();
  ArenaTargetUser enemy = r.target;
  // The player's profile text comes from the account, while the opponent's is put together from
  // the hero id: hero 1001 gives "1001;0;0".
  ShowSides(
      PlayerProfileInfo(PlayerProfileType::GENERIC, account->PlayerID(),
                        account->GetPlayer().profileids, account->Level(),
                        static_cast<int32_t>(account->GetPlayer().gender)),
      PlayerProfileInfo(PlayerProfileType::GENERIC, enemy.playerid,
                        engine::format("{0};0;0", enemy.herotableid), enemy.level, enemy.gender));
  const bool moved = m_nPrevRank != r.myrank;
  SetShown(m_RankArrow, moved);
  SetShown(m_MyRankIncrease, moved);
  // Ranks count from zero, so rank 0 is shown as 1.
  SetText(m_MyRank, std::to_string(r.myrank + 1));
  // Without a move the arrow and its label are already hidden, so their sprite, text and colour
  // need no update.
  if (!moved) return;
  // A smaller rank is a better one: from 9 to 6 is a rise, with a green label and a shown rank of
  // 7.
  const bool up = m_nPrevRank > r.myrank;
  SetArrow(m_RankArrow, up);
  // The size of the move is taken from the result as it stands, not computed from the two ranks.
  SetText(m_MyRankIncrease, std::to_string(r.myrank_move));
  if (LocalizeString* label = m_MyRankIncrease.get())
    label->SetColor(up ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
}

// A missing arena table or an unresolved reward gives an empty list instead of failing, and
// raising an empty list does nothing.
RewardList ResultPopup_Arena::RaisedRewards() {
  const TableData::TableData_Arena* arena = TableManager::Arena();
  RewardList rewards =
      arena != nullptr
          ? Helper_Reward::ReturnRewards(arena->ArenaBattleReward, 0, 0).value_or(RewardList{})
          : RewardList{};
  ApplyRaises(rewards, {{Wealth::ITEM, Currency::GOLD, ContentEffectType::Arena_Reward_Jewel},
                        {Wealth::CURRENCY, Currency::GOLD, ContentEffectType::Arena_Reward_Gold}});
  return rewards;
}

void ResultPopup_Arena::InitializeWin(RewardBag) {
  ShowWinScores(true);
  // A limit setting below 1 turns the check off and the rewards are listed. With a setting of 5,
  // the list appears if bIsReward is set; otherwise the limit notice takes its place.
  if (TableManager::Config::FindInt("Arena_ShowRewardLimitCount") < 1 ||
      ArenaManager::Instance()->bIsReward) {
    ShowRewardList(RaisedRewards());
  } else {
    SetShown(m_LimitRewardText, true);
  }
  PlaySound(ButtonSound::Effect_Battle_Win);
}

// ---- World arena --------------------------------------------------------------------------------

void ResultPopup_WorldArena::OnEnter() {
  const ArenaManager* arena = ArenaManager::Instance();
  AccountManager* account = AccountManager::Instance();
  const ArenaTarget r = result();
  // This profile type gets the tier in the argument where the normal arena passes the level.
  const int32_t tier = arena->GetWorldArenaTier();
  ShowSides(PlayerProfileInfo(PlayerProfileType::HIDELEVELSHOWTIER, account->PlayerID(),
                              account->GetPlayer().profileids, tier,
                              static_cast<int32_t>(account->GetPlayer().gender)),
            PlayerProfileInfo(PlayerProfileType::HIDELEVELSHOWTIER, r.target,
                              arena->GetWorldArenaTargetTier(r.target.playerid)));
  if (AtlasImage* icon = m_TierIcon.get()) {
    // A negative tier has no icon to load, so the image keeps what it shows.
    if (tier >= 0) Utils::SetTierIcon(icon, tier, true);
  }
}

RewardList ResultPopup_WorldArena::RaisedRewards(int32_t tier) {
  // A tier without a win reward gives an empty list, which the raises below leave empty.
  RewardList rewards =
      TableManager::WorldArena::GetTierBattleWinReward(tier).value_or(RewardList{});
  // Beyond the item and gold raises of the normal arena, world coins are raised by an effect of
  // their own.
  ApplyRaises(
      rewards,
      {{Wealth::ITEM, Currency::GOLD, ContentEffectType::WorldArena_Reward_Jewel},
       {Wealth::CURRENCY, Currency::GOLD, ContentEffectType::WorldArena_Reward_Gold},
       {Wealth::CURRENCY, Currency::WORLDCOIN, ContentEffectType::WorldArena_Reward_trainning}});
  return rewards;
}

void ResultPopup_WorldArena::InitializeWin(RewardBag) {
  ShowWinScores(true);
  // The tier is read again at the win, not kept from OnEnter, so the rewards follow the manager's
  // value at this moment.
  ShowRewardList(RaisedRewards(ArenaManager::Instance()->GetWorldArenaTier()));
  PlaySound(ButtonSound::Effect_Battle_Win);
}

// ---- Guild war ----------------------------------------------------------------------------------

std::string ResultPopup_GuildWar::PointsText(int32_t before, int32_t after) {
  // The sign is written into the coloured part and the amount follows it uncoloured, so each
  // branch subtracts in the order that gives a positive number: 100 to 130 reads 130 (+30), and
  // 100 to 80 reads 80 (-20).
  if (before < after)
    return engine::format("{0}<b>(<color=#C2F442>+</color>{1})</b>", after, after - before);
  return engine::format("{0}<b>(<color=#FF5429>-</color>{1})</b>", after, before - after);
}

std::string ResultPopup_GuildWar::RankMoveText(int32_t move) {
  // A rise of 3 reads "3" in green without a plus, while a fall of 2 reads "-2" in red, the minus
  // coming from the number. No move gives an empty text, matching the hidden arrow.
  if (move >= 1) return engine::format("<color=#C2F442>{0}</color>", move);
  if (move < 0) return engine::format("<color=#FF5429>{0}</color>", move);
  return {};
}

void ResultPopup_GuildWar::InitScore(
    const Shared<const ServerProtocol::ResGuildWarFinish>& finish) {
  // A test battle hides the rank and both score groups and does not read the finish record, so
  // this check comes before the null check.
  if (InGameController::Instance()->IsGuildWarTest) {
    SetShown(m_goRankParent, false);
    SetShown(m_goScoreParet_Ally, false);
    SetShown(m_goScoreParet_Enemy, false);
    return;
  }
  // Without a record the labels keep their text; ShowOutcome still goes on to show the result, the
  // MVP and the guilds.
  if (finish == nullptr) return;
  SetText(m_Rank, std::to_string(finish->myrank));
  SetText(m_RankIncrease, RankMoveText(finish->myrankmove));
  // Visibility and direction are set separately: with a move of 0 the arrow gets the down sprite
  // but is hidden.
  SetShown(m_RankArrow, finish->myrankmove != 0);
  SetArrow(m_RankArrow, finish->myrankmove >= 1);
  SetText(m_Score_Ally, PointsText(finish->mypoint_before, finish->mypoint_after));
  SetText(m_Score_Enemy, PointsText(finish->vspoint_before, finish->vspoint_after));
}

void ResultPopup_GuildWar::InitGuildEmblem() {
  const BattleStageManager* stage = BattleStageManager::Instance();
  // Holds references, not copies, to the stage manager's guild data and to this popup's slots. It
  // is meant for use inside this function, where both outlive it.
  struct Side {
    const BattleStageManager::GuildWarGuildInfo& info;
    const engine::Ref<GuildEmblemSlot>& emblem;
    const engine::Ref<GuildLevelSlot>& level;
    const engine::Ref<LocalizeString>& name;
  };
  const Side sides[] = {
      {stage->CurrentGuildWarGuildInfo_Ally, m_EmblemSlot_Ally, m_LevelSlot_Ally, m_GuildName_Ally},
      {stage->CurrentGuildWarGuildInfo_Enemy, m_EmblemSlot_Enemy, m_LevelSlot_Enemy,
       m_GuildName_Enemy}};
  for (const Side& side : sides) {
    if (GuildEmblemSlot* emblem = side.emblem.get())
      emblem->InitEmblem(side.info.emblemID, 0, side.info.level);
    if (GuildLevelSlot* level = side.level.get()) level->InitSlot(side.info.level);
    SetText(side.name, side.info.guildName);
  }
}

// The shared path of win and loss. It switches the two groups itself instead of using the common
// win and lose frames, so whatever both outcomes need belongs here.
void ResultPopup_GuildWar::ShowOutcome(
    bool win, const Shared<const ServerProtocol::ResGuildWarFinish>& finish) {
  // The record, the outcome and the skin id are kept in members, so they remain available after
  // this call.
  m_Finish = finish;
  m_bWin = win;
  InitScore(finish);
  const BattleStageManager::GuildWarMVPInfo& mvp =
      BattleStageManager::Instance()->CurrentGuildWarMVPInfo;
  m_nSkinID = mvp.skinID;
  SetShown(m_WinGroup, win);
  SetShown(m_LoseGroup, !win);
  SetShown(m_goMVPFlag, true);
  // One MVP graphic is shown and the other hidden; the same choice is made again below, so the one
  // being set up is the one just switched on.
  SetShown(m_MVPAnimGraphic_Win, win);
  SetShown(m_MVPAnimGraphic_Lose, !win);
  if (engine::ui::Text* name = m_MVPPlayerNameText_Phase1.get()) name->set_text(mvp.nickname);
  if (engine::anim::UiSkeleton* graphic =
          (win ? m_MVPAnimGraphic_Win : m_MVPAnimGraphic_Lose).get()) {
    // The skin's skeleton where its unit row names one; then "in" once with the skin named by the
    // id, started over and mirrored for a win.
    const std::string skin = std::to_string(m_nSkinID);
    Utils::SetSkeletonGraphics(graphic, m_nSkinID, false, "in", skin, false, false, true);
    // The starting values are written before initialize, which starts the graphic over with them.
    // The mirroring comes last, on the skeleton present after that restart, and is set to false
    // for a loss, so an earlier win's mirroring does not remain.
    graphic->starting_animation = "in";
    graphic->initial_skin = skin;
    graphic->starting_loop = false;
    graphic->initialize(true);
    if (engine::anim::Skeleton* skeleton = graphic->skeleton()) skeleton->flip_x = win;
  }
  if (win) {
    ShowWinSkeleton("in", "idle", true);
  } else {
    ShowLoseSkeleton("in", "idle", true);
  }
  PlaySound(win ? ButtonSound::Effect_Battle_Win : ButtonSound::Effect_Battle_Lose);
  // The guild names, emblems and levels come from the stage manager, so they are filled in even
  // for a test battle or a missing finish record.
  InitGuildEmblem();
}

void ResultPopup_GuildWar::InitializeWin(Shared<const ServerProtocol::ResGuildWarFinish> finish) {
  ShowOutcome(true, finish);
}

void ResultPopup_GuildWar::InitializeLose(Shared<const ServerProtocol::ResGuildWarFinish> finish) {
  ShowOutcome(false, finish);
}
