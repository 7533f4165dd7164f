#pragma once
// What the reward and currency helpers ask of the parts above the balance tables: the player's
// wallet, level and inventories, the managers that receive a reward bag, the bonuses of the idle
// rewards, the level announcements and the window manager's popups. Each owner installs its
// operation when it starts (the account state installs its own when the client starts); until
// then a caller gets the neutral value written beside it: nothing held, nothing happens, 0.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "model/define/ServerEnums.h"
#include "tables/Hooks.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/StageTables.h"

// What the helpers show: a toast, the common reward popup in its forms, the level-up popup and
// the sounds that go with them. The window manager implements this (GuiRewardUi, installed at
// start-up); the tests of the layers below it use RecordingRewardUi.
class RewardUi {
 public:
  virtual ~RewardUi() = default;
  // A toast of a text already localized, on the front layer.
  virtual void ShowToastMessage(std::string text, float duration) = 0;
  // The reward popup of a bag, scroll limit on, with the slot kinds to hide.
  virtual void ShowRewardBag(Shared<ZKShare::Define::SProperty> property,
                             std::function<void()> exitCallback,
                             std::vector<int32_t> ignoreTypes) = 0;
  // The reward popup of a list; `combine` merges equal rewards into one slot.
  virtual void ShowRewardList(RewardList rewards, bool combine,
                              std::function<void()> exitCallback) = 0;
  // The reward popup of heroes.
  virtual void ShowActorReward(SharedList<Shared<ZKShare::Define::SHero>> heroes,
                               std::function<void()> exitCallback) = 0;
  // The level-up popup from `levelBefore` to the current level.
  virtual void ShowLevelup(int32_t levelBefore) = 0;
  // A sound of the UI effects: its name, whether duplicates may play at once, its volume.
  virtual void PlaySound(std::string name, bool allowDuplicates, float volume) = 0;
};

namespace RewardEnvironment {

// ---- The player ----
// AccountManager::GetCurrency: the account's own wallet; none before login.
inline std::function<Shared<ZKShare::Define::SCurrency>()> Wallet;
// AccountManager::UpdateSAsset: replaces the wallet.
inline std::function<void(Shared<ZKShare::Define::SCurrency>)> UpdateSAsset;
// AccountManager's Level and Exp, and UpdateLevel(level, exp).
inline std::function<int32_t()> Level;
inline std::function<int64_t()> Exp;
inline std::function<void(int32_t, int64_t)> UpdateLevel;
// AccountManager::UpdateProfileDecorateFrame.
inline std::function<void(const SharedList<Shared<ZKShare::Define::SFrame>>&)> UpdateProfileFrames;
// ItemManager::GetItemAmount and IsVaildItemAmount.
inline std::function<int64_t(int32_t itemId)> ItemAmount;
inline std::function<bool(int32_t itemId, int64_t amount)> IsVaildItemAmount;
// VIPManager::GetVipPoint.
inline std::function<int64_t()> VipPoint;
// LocalizeManager::GetCurrencyName; without it the currency's own name.
inline std::function<std::string(ZKShare::Define::Currency)> CurrencyName;

// ---- The receivers of a reward bag, in the order a bag is applied ----
inline std::function<void(const SharedList<Shared<ZKShare::Define::SLittleHero>>&)> IncreaseHero;
inline std::function<void(const SharedList<Shared<ZKShare::Define::SEquip>>&)> IncreaseEquipment;
inline std::function<void(const SharedList<Shared<ZKShare::Define::SItem>>&)> IncreaseItem;
inline std::function<void(const SharedList<Shared<ZKShare::Define::SPassPoint>>&)> IncreasePassPoint;
inline std::function<void(const SharedList<Shared<ZKShare::Define::SSkin>>&)> IncreaseSkin;
inline std::function<void(const SharedList<Shared<ZKShare::Define::SArtifact>>&)> IncreaseArtifact;
inline std::function<void(const SharedList<Shared<ZKShare::Define::SFrame>>&)> UpdateGuildFrame;
inline std::function<void(const SharedList<Shared<ZKShare::Define::SMiniHousingObj>>&)>
    IncreaseHousingObject;

// ---- Level announcements ----
// AdjustManager::Event_PlayerLevel and DravManager::Log_PlayerLevel.
inline std::function<void(int32_t)> EventPlayerLevel;
inline std::function<void(int32_t)> LogPlayerLevel;

// ---- Idle rewards ----
// StageManager::GetCurrentStageIdle: the idle row of the current normal stage; none without one.
inline std::function<const TableData::TableData_Stageidle*()> CurrentStageIdle;
// ArenaManager::GetTrainingStat(currency): a percentage.
inline std::function<float(ZKShare::Define::Currency)> TrainingStat;
// VIPManager::GetIdleGoldAddPercent and GetIdleHeroExpAddPercent: fractions.
inline std::function<float()> IdleGoldAddPercent;
inline std::function<float()> IdleHeroExpAddPercent;
// HousingManager::GetEffect_ValuePercent of the Gold and Hero_exp effects: fractions.
inline std::function<float()> HousingGoldPercent;
inline std::function<float()> HousingHeroExpPercent;
// HousingManager::GetEffect_ValuePercent of the labyrinth's Maze_gold and Maze_heroexp effects:
// fractions (0 until installed).
inline std::function<float()> HousingMazeGoldPercent;
inline std::function<float()> HousingMazeHeroExpPercent;

// The window manager's popups; none until one is installed (nothing is shown then).
void SetUi(std::shared_ptr<RewardUi> ui);
RewardUi* Ui();

using Hooks::Call;
using Hooks::Value;

}  // namespace RewardEnvironment
