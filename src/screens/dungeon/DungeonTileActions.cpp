// What each tile kind does when the party reaches or presses it: its box or window, its request,
// the tile's end and the moment the party's move may go on.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/presentation/AudioManager.h"
#include "content/dungeon/DungeonManager.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/define/ServerEnums.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/windows/GuiManager.h"

using DefineDungeon::TILETYPE;

namespace {

using Answer = std::function<void(bool)>;
using Layer = GuiManager::ELayerType;

// The answer of a tile box, given exactly once: a box closed by the back key or a tap outside
// that drops its answer without calling it answers false as it lets it go, so the party's move
// never waits on a box that is gone.
class DungeonTileAnswerOnce {
 public:
  explicit DungeonTileAnswerOnce(Answer answer) : answer_(std::move(answer)) {}
  // A copy would give its own answer when destroyed, so copying is barred.
  DungeonTileAnswerOnce(const DungeonTileAnswerOnce&) = delete;
  DungeonTileAnswerOnce& operator=(const DungeonTileAnswerOnce&) = delete;
  // Does nothing after a real answer, since answer_ is empty by then.
  ~DungeonTileAnswerOnce() { Give(false); }
  void Give(bool yes) {
    // The member is emptied before the call, so an answer that leads back here, or lets this
    // object go, cannot run twice.
    if (Answer answer = std::exchange(answer_, nullptr)) answer(yes);
  }

 private:
  Answer answer_;
};

// std::function needs a copyable target, so the one-time answer sits behind a shared pointer. The
// false answer goes out when the last copy of the returned function is dropped.
Answer DungeonTileOnce(Answer answer) {
  auto once = std::make_shared<DungeonTileAnswerOnce>(std::move(answer));
  return [once](bool yes) { once->Give(yes); };
}

// One generator, built at the first call and shared by the presses after it.
engine::Random& DungeonTileRandom() {
  static engine::Random random;
  return random;
}

// The key, which the box localizes, or with arguments the localized text filled with them (the
// key when it has no text).
std::string DungeonTileText(std::string_view key, const std::vector<std::string>& args = {}) {
  if (args.empty()) return std::string(key);
  std::string text = LocalizeManager::Instance()->GetLocalizeStr(key, args);
  return text.empty() ? std::string(key) : text;
}

// A box with the tile's picture: OK boxes close on a tap outside, Yes/No boxes do not.
void DungeonTileBox(const DungeonTileBase& tile, std::string_view title, std::string_view message,
                    const std::vector<std::string>& args, bool isYesNo, Answer answer) {
  // The answer is wrapped, so leaving the box without a choice arrives as false. Rows that ignore
  // the answer therefore carry on however the box is closed.
  GuiManager::Instance()->ShowImageMessageBox(
      Layer::Front, AtlasType::UITILE, tile.GetTileRepresentImage(),
      DungeonTileOnce(std::move(answer)), isYesNo, !isYesNo,
      {DungeonTileText(title), DungeonTileText(message, args)});
}

void DungeonTileToast(std::string key, std::vector<std::string> params = {}) {
  if (DungeonUi* ui = DungeonManager::Ui()) {
    ui->ShowToast(std::move(key), 1.0f, std::move(params), DefineDungeon::DUNGEON_TOAST_Y);
  }
}

// A dungeon clip of the UI sound bundle, once, at full volume.
void DungeonTileSound(std::string_view clip) {
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, std::string(clip),
                                 false, false, 1.0f);
}

void DungeonTileRefresh() {
  // Raised only when someone listens.
  if (!DungeonManager::OnRefreshUI.empty()) DungeonManager::OnRefreshUI.raise();
}

// What one press hands to its row, kept by the row's answers and reports.
struct DungeonTilePress {
  // The three pointers are not owned. The character and the map may be null and are tested before
  // use; the tile is never null, as PressTile returns early without one, and it has to outlive the
  // answers that keep a copy of this struct.
  DungeonFieldCharacter* character = nullptr;
  DungeonTileBase* tile = nullptr;
  DungeonMap* map = nullptr;
  DefineDungeon::GridPoint prevPoint;
  bool isFinish = false;
  DungeonFunction::Continue callBack;

  DefineDungeon::GridPoint Point() const { return tile->GetTilePoint(); }
  // The continuation may be empty, as in the repeated press of the coin reward.
  void Go() const {
    if (callBack) callBack();
  }
  void End() const { tile->EndTile(); }
  // The tile is ended before the move goes on, so the continuation finds it already ended.
  void EndAndGo() const {
    End();
    Go();
  }
  // Back to the point the dungeon holds for the party now.
  void StepBack() const {
    // The point is read when the step is made, not when the tile was pressed, so a reply that
    // changed it counts.
    if (character) character->PlayForceMove(DungeonManager::Instance()->GetPlayerPoint());
  }
  std::string Value() const { return std::to_string(tile->GetTileValue(DungeonTileRandom())); }
};

DungeonManager& DungeonTiles() { return *DungeonManager::Instance(); }

// ---- The rows ----

void DungeonTileBattle(const DungeonTilePress& p) {
  DungeonManager& dungeon = DungeonTiles();
  // When IsFightUnit holds, the information window receives the continuation and decides when the
  // move goes on; without that window it goes on at once.
  if (dungeon.IsFightUnit()) {
    const auto& windows = DungeonFunction::Windows();
    if (windows.battleInfo) {
      windows.battleInfo(p.tile->GetTileType(), [p] { p.Go(); });
    } else {
      p.Go();
    }
    return;
  }
  GuiManager::Instance()->ShowMessageBox(
      Layer::Front, DungeonTileOnce([p](bool yes) {
        // Yes cancels the exploration and leaves for the main scene without running the
        // continuation, as there is no move left to go on with.
        if (yes) {
          DungeonTiles().Send_DungeonExploreCancel([] {
            if (const auto& go = DungeonFunction::Windows().gotoMainScene) go();
          });
          return;
        }
        // No, or a closed box, lets the move go on first and then reports a move. The party steps
        // back on success and on failure alike.
        p.Go();
        DungeonTiles().Send_DungeonMove(
            "", [p] { p.StepBack(); }, [p](int32_t) { p.StepBack(); });
      }),
      true, false,
      {DungeonTileText("ui_localize_dungeon_stop"),
       DungeonTileText("ui_localize_dungeon_do_not_play")});
}

// HEAL and REVIVAL: the request on yes; the move goes on right after the answer.
void DungeonTileRecovery(const DungeonTilePress& p, bool isHeal) {
  // One prefix yields all the keys: heal gives "ui_localize_Dungeon_tile_heal", the same with
  // "_desc", and "Toast_Dungeon_tile_heal".
  const std::string prefix = isHeal ? "Dungeon_tile_heal" : "Dungeon_tile_revival";
  DungeonTileBox(*p.tile, "ui_localize_" + prefix, "ui_localize_" + prefix + "_desc", {p.Value()},
                 true, [p, prefix, isHeal](bool yes) {
                   if (yes) {
                     const std::string value = p.Value();
                     // The tile ends only in this report, so until the reply comes it stays as it
                     // was even though the move has gone on.
                     auto report = [p, prefix, value] {
                       p.End();
                       DungeonTileToast("Toast_" + prefix, {value});
                     };
                     const int32_t index = p.tile->m_tileID;
                     if (isHeal) {
                       DungeonTiles().Send_HealTile(p.Point(), index, report);
                     } else {
                       DungeonTiles().Send_ReviveTile(p.Point(), index, report);
                     }
                   }
                   p.Go();
                 });
}

struct DungeonBuffKeys {
  const char* title;
  const char* toast;
  bool isAtk;
};

DungeonBuffKeys DungeonTileBuffKeys(TILETYPE kind) {
  switch (kind) {
    case TILETYPE::BUFFATK:
      return {"ui_localize_Dungeon_tile_buff_atk", "Toast_Dungeon_tile_buff_atk", true};
    case TILETYPE::BUFFDEFENCE:
      return {"ui_localize_Dungeon_tile_buff_defance", "Toast_Dungeon_tile_buff_defance", false};
    case TILETYPE::DEBUFFATK:
      return {"ui_localize_Dungeon_tile_debuff_atk", "Toast_Dungeon_tile_debuff_atk", true};
    // Serves DEBUFFDEFENCE; PressTile sends only the four buff kinds here.
    default:
      return {"ui_localize_Dungeon_tile_debuff_defance", "Toast_Dungeon_tile_debuff_defance",
              false};
  }
}

void DungeonTileBuffApplied(const DungeonTilePress& p) {
  const DungeonBuffKeys keys = DungeonTileBuffKeys(p.tile->GetTileType());
  const DungeonManager& dungeon = DungeonTiles();
  // The toast names the step last applied, as the manager holds it, while the box shows the values
  // of the tile.
  const int32_t step = keys.isAtk ? dungeon.GetLastBuffValueAtk() : dungeon.GetLastBuffValueDef();
  DungeonTileToast(keys.toast, {std::to_string(step)});
  DungeonTileRefresh();
  p.EndAndGo();
}

// An explanation box shown once per device: on close its switch goes off and `then` runs;
// without the switch `then` runs at once.
void DungeonTileExplainOnce(const DungeonTilePress& p, std::string_view title,
                            std::string_view message, const std::vector<std::string>& args,
                            std::function<void()> then) {
  // Copied out, so the closing answer needs neither the tile nor the press.
  const TILETYPE kind = p.tile->GetTileType();
  if (!DataStorage::DATA_DUNGEON::IsShowTile(kind)) {
    then();
    return;
  }
  DungeonTileBox(*p.tile, title, message, args, false, [kind, then = std::move(then)](bool) {
    DataStorage::DATA_DUNGEON::DontShowPopup(kind);
    then();
  });
}

void DungeonTileBuff(const DungeonTilePress& p) {
  const DungeonBuffKeys keys = DungeonTileBuffKeys(p.tile->GetTileType());
  // The joined key is a temporary; that is enough because DungeonTileBox builds its own strings
  // before it returns.
  DungeonTileExplainOnce(p, keys.title, std::string(keys.title) + "_desc",
                         p.tile->GetTileValues('~'), [p] { DungeonTileBuffApplied(p); });
}

void DungeonTileJail(const DungeonTilePress& p) {
  DungeonTileBox(*p.tile, "ui_localize_Dungeon_tile_jail", "ui_localize_Dungeon_tile_jail_desc", {},
                 false, [p](bool) {
                   DungeonTileRefresh();
                   // The tile ends only if IsJailUnit holds for this point. Otherwise the move
                   // goes on and the tile can be pressed again.
                   if (DungeonTiles().IsJailUnit(p.Point())) p.End();
                   p.Go();
                 });
}

void DungeonTileEscape(const DungeonTilePress& p) {
  // This box only informs: its answer just turns the explanation off, and the tile ends and the
  // move goes on without waiting for it.
  DungeonTileBox(*p.tile, "ui_localize_dungeon_tile_jailkey",
                 "ui_localize_dungeon_tile_jailkey_desc", {}, false,
                 [](bool) { DataStorage::DATA_DUNGEON::DontShowPopup(TILETYPE::ESCAPE); });
  p.EndAndGo();
  DungeonTileRefresh();
}

void DungeonTileForceMove(const DungeonTilePress& p) {
  // The way arrives through a callback, so nothing happens until the manager calls it with the
  // number and the letter.
  DungeonTiles().GetForceMoveWay(p.Point(), p.tile->m_tileID, [p](int32_t n, char letter) {
    DungeonTileBox(*p.tile, "ui_localize_Dungeon_tile_move", "ui_localize_Dungeon_tile_move_desc",
                   {}, false, [n, letter](bool) {
                     if (const auto& dice = DungeonFunction::Windows().moveDice) dice(n, letter);
                   });
    p.EndAndGo();
  });
}

void DungeonTileExplore(const DungeonTilePress& p) {
  // Runs when the explanation closes, or at once if it is no longer shown. The spread further down
  // starts in both cases without waiting for the box.
  const auto light = [p] {
    if (p.map) p.map->SetView(true);
    p.EndAndGo();
  };
  // Taken once, so the box and the spread use the same number.
  const std::string value = p.Value();
  DungeonTileExplainOnce(p, "ui_localize_dungeon_tile_explore",
                         "ui_localize_dungeon_tile_explore_desc", {value}, light);
  const TableData::TableData_Dungeonsetting* config = TableManager::Dungeon::Config();
  const int32_t range = config ? config->DungeonViewRange : 0;
  if (p.map) {
    // The value never shrinks the view: with a view range of 2, a value of 5 spreads to 5 and a
    // value of 1 stays at 2. Without the settings row the range is 0.
    p.map->StartSpreadTile(p.Point(), range, std::max(range, std::stoi(value)),
                           DefineDungeon::SPREADTYPE::SUPER_LIGHT);
  }
}

void DungeonTileTrap(const DungeonTilePress& p) {
  DungeonTileExplainOnce(p, "ui_localize_Dungeon_tile_trap", "ui_localize_Dungeon_tile_trap_desc",
                         {p.Value()}, [p] {
                           // The toast comes with each press, also when the explanation is
                           // skipped.
                           DungeonTileToast("Toast_Dungeon_tile_trap", {p.Value()});
                           p.EndAndGo();
                         });
}

void DungeonTileCoinReward(const DungeonTilePress& p) {
  const DungeonManager& dungeon = DungeonTiles();
  const TableData::TableData_Dungeon* row = dungeon.GetCurrDungeonData();
  // Without a dungeon row the draw costs 0.
  const int32_t cost = row ? row->CoinRewardTileCost : 0;
  // Kept as a function because the balance is checked twice: for the state the window opens in,
  // and again at the answer, when it may have changed.
  const auto valid = [cost] {
    return Helper_Currency::IsVaildCurrency(ZKShare::Define::Currency::DUNGEONCOIN, cost);
  };
  const bool allReceived = dungeon.IsAllReceivedCoinReward(p.Point());
  const auto& open = DungeonFunction::Windows().coinReward;
  // Without a window there is nothing to draw, so the tile is left unended and the move goes on.
  if (!open) {
    p.Go();
    return;
  }
  open(*p.tile, cost, dungeon.GetTileRewardList(dungeon.GetDungeonID(), p.Point()),
       valid() && !allReceived, DungeonTileOnce([p, valid](bool yes) {
         if (!valid()) {
           DungeonTileToast("ERROR_NOT_ENOUGH_DUNGEONCOIN");
           p.Go();
           return;
         }
         // A decline also leaves the tile unended, so the reward can still be drawn later.
         if (!yes) {
           p.Go();
           return;
         }
         // Asked again, as the result taken before the window opened may be out of date. With
         // nothing left to receive, the tile ends without a request.
         if (DungeonTiles().IsAllReceivedCoinReward(p.Point())) {
           DungeonTileToast("ERROR_DUNGEON_COIN_REWARD_NOTHING");
           p.EndAndGo();
           return;
         }
         // A failed draw leaves the tile for another try: only a reply ends it.
         DungeonTiles().Send_CoinReward(
             p.Point(), [p] { p.EndAndGo(); },
             [p] {
               // Presses the same tile again, which opens the window anew with the cost, rewards
               // and balance of that moment. No continuation is passed, so closing the new window
               // does not move the party on.
               DungeonFunction::PressTile(p.character, p.tile, p.map, p.prevPoint, p.isFinish,
                                          nullptr);
             },
             [p](int32_t code) {
               // The code's enumerator name completes the text key of the toast.
               DungeonTileToast("ERROR_" +
                                engine::enum_name(static_cast<ZKShare::Define::ErrorCode>(code)));
               p.Go();
             });
       }));
}

void DungeonTileConditionReward(const DungeonTilePress& p) {
  const DungeonManager& dungeon = DungeonTiles();
  const DefineDungeon::DungeonConditionRewardData& data = dungeon.GetConditionRewardData();
  if (data.isGoal) {
    const auto& open = DungeonFunction::Windows().conditionReward;
    // Shared by both ways: the window calls it when it is done, and without a window it runs at
    // once. The tile ends without waiting for the winning animation.
    const auto done = [p] {
      if (p.character) p.character->PlayWinningAnim(nullptr);
      p.EndAndGo();
    };
    if (open) {
      open(*p.tile, done);
    } else {
      done();
    }
    return;
  }
  // The goal is not reached: the box shows the condition and the progress, and the tile is not
  // ended, so a later press can still pay out.
  const std::string trigger = dungeon.GetOpenTrigger(dungeon.GetDungeonID(), p.Point());
  const std::string message =
      LocalizeManager::Instance()->GetLocalizeStr("ui_localize_dungeon_tile_conditionreward_desc") +
      "\n\n" + dungeon.GetDescDungeonRewardOpenCondition(trigger) + "\n\n" +
      DungeonFunction::ConditionProgressText(trigger, data.score, data.destScore);
  GuiManager::Instance()->ShowImageMessageBox(
      Layer::Front, AtlasType::UITILE, p.tile->GetTileRepresentImage(),
      DungeonTileOnce([p](bool) { p.Go(); }), false, true,
      {DungeonTileText("ui_localize_dungeon_tile_conditionreward"), message});
}

void DungeonTileWall(const DungeonTilePress& p) {
  const bool hasKey = DungeonTiles().GetKeyCount() > 0;
  DungeonTileBox(*p.tile, "ui_localize_dungeon_tile_wall", "ui_localize_dungeon_tile_wall_desc", {},
                 hasKey, [p, hasKey](bool yes) {
                   // Without a key the box has only OK, and that answer must not count as using
                   // one.
                   const bool use = hasKey && yes;
                   // A failed request goes on with the step back, as a decline does.
                   const auto back = [p, hasKey] {
                     p.Go();
                     p.StepBack();
                     if (!hasKey) DungeonTileToast("toast_dungeon_tile_wall_nokey");
                   };
                   // Sent for a decline too; the use flag tells the two apart, and the reply then
                   // chooses between opening the wall and stepping back.
                   DungeonTiles().Send_WallRequest(
                       p.Point(), use,
                       [p, use, back] {
                         if (!use) {
                           back();
                           return;
                         }
                         DungeonTileSound("Dungeon_Wall_Open");
                         DungeonTileRefresh();
                         DungeonTileToast("toast_dungeon_tile_wall_usedkey");
                         p.EndAndGo();
                       },
                       [back](int32_t) { back(); });
                 });
}

void DungeonTileMate(const DungeonTilePress& p) {
  // Cleared before the window opens, so nothing the window does can be overwritten here. The move
  // goes on without waiting for the window, and this row does not end the tile.
  DungeonTiles().m_isTileDone = false;
  if (const auto& open = DungeonFunction::Windows().mate) open(*p.tile);
  p.Go();
}

void DungeonTileBuffReset(const DungeonTilePress& p) {
  DungeonTileBox(*p.tile, "ui_localize_dungeon_tile_reset", "ui_localize_dungeon_tile_reset_desc",
                 {}, false, [p](bool) {
                   DataStorage::DATA_DUNGEON::DontShowPopup(TILETYPE::BUFFRESET);
                   DungeonTileRefresh();
                   p.EndAndGo();
                 });
}

void DungeonTileFrozen(const DungeonTilePress& p) {
  const std::optional<ConditionHeroData> jailed = DungeonTiles().GetJailHero(p.Point());
  // No jailed hero at this point, an entry without a hero, or a hero without a unit row all lead
  // to no box, and the move simply goes on.
  const TableData::TableData_Unitbase* unit =
      jailed && jailed->hero ? TableManager::Unit::Base::Find(jailed->hero->tableid) : nullptr;
  if (!unit) {
    p.Go();
    return;
  }
  // One hammer is enough. It selects the title and its "_desc" text, and turns the box from a
  // plain OK into a Yes/No that closes only by a choice.
  const bool hasHammer = DungeonTiles().GetHammerCount() >= 1;
  const char* title =
      hasHammer ? "ui_localize_dungeon_tile_jail_unlock" : "ui_localize_dungeon_tile_jail_frozen";
  // Called directly instead of through DungeonTileBox because the picture is the unit's own from
  // the unit atlas, with a second image added.
  GuiManager::Instance()->ShowImageMessageBox(
      Layer::Front, AtlasType::UIUNIT, unit->SkeletonDataName, AtlasType::UIUNIT, "Character_Ice2",
      DungeonTileOnce([p, hasHammer](bool yes) {
        // OK on the box without a hammer arrives here as well and must not send the request.
        if (!hasHammer || !yes) {
          p.Go();
          return;
        }
        DungeonTiles().Send_FreezeUnlock(
            p.Point(),
            [p] {
              DungeonTileSound("Dungeon_Jail_Release");
              DungeonTileToast("toast_dungeon_tile_jailkey");
              p.EndAndGo();
            },
            [p](int32_t) { p.Go(); });
      }),
      hasHammer, !hasHammer,
      {DungeonTileText(title), DungeonTileText(std::string(title) + "_desc")});
}

void DungeonTileBomb(const DungeonTilePress& p) {
  // While a bomb count is already running, another bomb tile neither restarts it nor ends; the
  // party just goes on.
  if (DungeonTiles().GetBombCount() > 0) {
    p.Go();
    return;
  }
  DungeonTileBox(*p.tile, "ui_localize_dungeon_tile_Bomb", "ui_localize_dungeon_tile_Bomb_desc",
                 p.tile->GetTileValues(','), false, [p](bool) {
                   DungeonManager& dungeon = DungeonTiles();
                   // Tested again at the close, so a count set while the box was open is not
                   // overwritten.
                   if (dungeon.GetBombCount() < 1) dungeon.SetBombCount(dungeon.GetTmpBombCount());
                   p.EndAndGo();
                 });
}

void DungeonTileBombClear(const DungeonTilePress& p) {
  DungeonTileBox(*p.tile, "ui_localize_dungeon_tile_BombClear",
                 "ui_localize_dungeon_tile_BombClear_desc", {}, false, [p](bool) {
                   DungeonManager& dungeon = DungeonTiles();
                   // With no count to clear the tile is not used up and stays for later.
                   if (dungeon.GetBombCount() <= 0) {
                     p.Go();
                     return;
                   }
                   dungeon.SetBombClear();
                   // This form of EndTile takes the continuation itself, so the move goes on when
                   // EndTile calls it rather than right here.
                   p.tile->EndTile(p.character, [p] { p.Go(); });
                 });
}

PropertyType DungeonTileWallFaction(TILETYPE kind) {
  switch (kind) {
    case TILETYPE::WALL_FIRE:
      return PropertyType::Fire;
    case TILETYPE::WALL_NATURAL:
      return PropertyType::Natrue;
    case TILETYPE::WALL_WATER:
      return PropertyType::Water;
    // Serves WALL_WIND, the one other kind that PressTile sends to this row.
    default:
      return PropertyType::Wind;
  }
}

void DungeonTileElementWall(const DungeonTilePress& p) {
  // A hero found for this wall opens it without a choice or a request, but only when isFinish is
  // false; otherwise the choice is offered again.
  if (!p.isFinish && DungeonTiles().FindPropertyWallHero(p.Point())) {
    p.EndAndGo();
    return;
  }
  const auto chosen = [p](const ConditionHeroData* hero) {
    // Reduced to a flag, so the reply does not depend on the hero pointer still being valid.
    const bool withHero = hero != nullptr;
    // A failed request goes on with the step back, as no hero does.
    const auto back = [p] {
      p.Go();
      p.StepBack();
    };
    // Sent without a hero too; the reply then shows the toast and steps the party back.
    DungeonTiles().Send_Assign(
        p.Point(), hero,
        [p, withHero, back] {
          if (!withHero) {
            DungeonTileToast("toast_dungeon_elementwall_nothing_hero");
            back();
            return;
          }
          DungeonTileSound("Dungeon_Wall_Open");
          DungeonTileRefresh();
          p.EndAndGo();
        },
        [back](int32_t) { back(); });
  };
  const auto& open = DungeonFunction::Windows().propertyWall;
  if (open) {
    open(p.Point(), DungeonTileWallFaction(p.tile->GetTileType()), chosen);
  } else {
    // Without a window the press counts as choosing no hero.
    chosen(nullptr);
  }
}

}  // namespace

// One table for the whole program, handed out by reference so that the screens can fill it in.
// Entries may be empty, and the rows above test them before calling.
DungeonFunction::TileWindows& DungeonFunction::Windows() {
  static TileWindows windows;
  return windows;
}

std::string DungeonFunction::ConditionProgressText(std::string_view trigger, int64_t score,
                                                   int64_t destScore) {
  // The kind is the part before the first semicolon, or the whole trigger when there is none.
  const std::string_view kind = trigger.substr(0, trigger.find(';'));
  // These scores are hundredths of a percent and the division drops the rest: 4250 of 10000 reads
  // 42% / 100%. Other kinds show their plain numbers.
  if (kind == "MAP_CLEAR") {
    return "<<color=red>" + std::to_string(score / 100) + "%</color> / " +
           std::to_string(destScore / 100) + "%>";
  }
  return "<<color=red>" + std::to_string(score) + "</color> / " + std::to_string(destScore) + ">";
}

void DungeonFunction::PressTile(DungeonFieldCharacter* character, DungeonTileBase* tile,
                                DungeonMap* dungeonMap, GridPoint prevPoint, bool isFinish,
                                Continue callBack) {
  // Without a tile the move must still go on, or the party would wait for good.
  if (!tile) {
    if (callBack) callBack();
    return;
  }
  // The continuation is moved into the press, so from here on it can only be run through p.
  const DungeonTilePress p{character, tile, dungeonMap, prevPoint, isFinish, std::move(callBack)};
  switch (tile->GetTileType()) {
    case TILETYPE::BATTLE:
    case TILETYPE::BATTLEBOSS:
      return DungeonTileBattle(p);
    case TILETYPE::REVIVAL:
      // With no one to revive, the tile is kept for later: a toast, and the move goes on without
      // ending it.
      if (!DungeonTiles().IsDeadUnit()) {
        DungeonTileToast("Toast_Maze_Tile_Revival_No_Hero");
        return p.Go();
      }
      return DungeonTileRecovery(p, false);
    case TILETYPE::HEAL:
      return DungeonTileRecovery(p, true);
    case TILETYPE::BUFFATK:
    case TILETYPE::BUFFDEFENCE:
    case TILETYPE::DEBUFFATK:
    case TILETYPE::DEBUFFDEFENCE:
      return DungeonTileBuff(p);
    case TILETYPE::RANDOMREWARD:
      // The reward needs no answer, so the tile ends right after it is shown.
      DungeonTiles().ShowSmallReward();
      return p.EndAndGo();
    case TILETYPE::JAIL:
      return DungeonTileJail(p);
    case TILETYPE::ESCAPE:
      return DungeonTileEscape(p);
    case TILETYPE::MOVEUP:
    case TILETYPE::MOVEDOWN:
    case TILETYPE::MOVELEFT:
    case TILETYPE::MOVERIGHT:
      return DungeonTileForceMove(p);
    case TILETYPE::EXPLORE:
      return DungeonTileExplore(p);
    case TILETYPE::TRAP:
      return DungeonTileTrap(p);
    case TILETYPE::COINREWARD:
      return DungeonTileCoinReward(p);
    case TILETYPE::CONDITIONREWARD:
      return DungeonTileConditionReward(p);
    case TILETYPE::WALL:
      return DungeonTileWall(p);
    case TILETYPE::MATE:
      return DungeonTileMate(p);
    case TILETYPE::BUFFRESET:
      return DungeonTileBuffReset(p);
    case TILETYPE::CLIENT_FREEZE:
      return DungeonTileFrozen(p);
    case TILETYPE::BROKEN:
      return DungeonTileExplainOnce(p, "ui_localize_dungeon_tile_Broken",
                                    "ui_localize_dungeon_tile_Broken_desc", {},
                                    [p] { p.EndAndGo(); });
    case TILETYPE::BOMB:
      return DungeonTileBomb(p);
    case TILETYPE::BOMBCLEAR:
      return DungeonTileBombClear(p);
    case TILETYPE::WALL_FIRE:
    case TILETYPE::WALL_NATURAL:
    case TILETYPE::WALL_WATER:
    case TILETYPE::WALL_WIND:
      return DungeonTileElementWall(p);
    default:
      // NORMAL, RANDOM, START, BLOCK, NULL and any later value.
      return p.EndAndGo();
  }
}
