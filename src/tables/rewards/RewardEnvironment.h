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
#include "engine/core/hook.h"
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
inline engine::Hook<Shared<ZKShare::Define::SCurrency>()> Wallet{"RewardEnvironment::Wallet"};
// AccountManager::UpdateSAsset: replaces the wallet.
inline engine::Hook<void(Shared<ZKShare::Define::SCurrency>)> UpdateSAsset{
    "RewardEnvironment::UpdateSAsset"};
// AccountManager's Level and Exp, and UpdateLevel(level, exp).
inline engine::Hook<int32_t()> Level{"RewardEnvironment::Level"};
inline engine::Hook<int64_t()> Exp{"RewardEnvironment::Exp"};
inline engine::Hook<void(int32_t, int64_t)> UpdateLevel{"RewardEnvironment::UpdateLevel"};
// AccountManager::UpdateProfileDecorateFrame.
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SFrame>>&)> UpdateProfileFrames{
    "RewardEnvironment::UpdateProfileFrames"};
// ItemManager::GetItemAmount and IsVaildItemAmount.
inline engine::Hook<int64_t(int32_t itemId)> ItemAmount{"RewardEnvironment::ItemAmount"};
inline engine::Hook<bool(int32_t itemId, int64_t amount)> IsVaildItemAmount{
    "RewardEnvironment::IsVaildItemAmount"};
// VIPManager::GetVipPoint.
inline engine::Hook<int64_t()> VipPoint{"RewardEnvironment::VipPoint"};
// LocalizeManager::GetCurrencyName; without it the currency's own name.
inline engine::Hook<std::string(ZKShare::Define::Currency)> CurrencyName{
    "RewardEnvironment::CurrencyName"};

// ---- The receivers of a reward bag, in the order a bag is applied ----
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SLittleHero>>&)> IncreaseHero{
    "RewardEnvironment::IncreaseHero"};
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SEquip>>&)> IncreaseEquipment{
    "RewardEnvironment::IncreaseEquipment"};
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SItem>>&)> IncreaseItem{
    "RewardEnvironment::IncreaseItem"};
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SPassPoint>>&)> IncreasePassPoint{
    "RewardEnvironment::IncreasePassPoint"};
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SSkin>>&)> IncreaseSkin{
    "RewardEnvironment::IncreaseSkin"};
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SArtifact>>&)> IncreaseArtifact{
    "RewardEnvironment::IncreaseArtifact"};
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SFrame>>&)> UpdateGuildFrame{
    "RewardEnvironment::UpdateGuildFrame"};
inline engine::Hook<void(const SharedList<Shared<ZKShare::Define::SMiniHousingObj>>&)>
    IncreaseHousingObject{"RewardEnvironment::IncreaseHousingObject"};

// ---- Level announcements ----
// AdjustManager::Event_PlayerLevel and DravManager::Log_PlayerLevel.
inline engine::Hook<void(int32_t)> EventPlayerLevel{"RewardEnvironment::EventPlayerLevel"};
inline engine::Hook<void(int32_t)> LogPlayerLevel{"RewardEnvironment::LogPlayerLevel"};

// ---- Idle rewards ----
// StageManager::GetCurrentStageIdle: the idle row of the current normal stage; none without one.
inline engine::Hook<const TableData::TableData_Stageidle*()> CurrentStageIdle{
    "RewardEnvironment::CurrentStageIdle"};
// ArenaManager::GetTrainingStat(currency): a percentage.
inline engine::Hook<float(ZKShare::Define::Currency)> TrainingStat{
    "RewardEnvironment::TrainingStat"};
// VIPManager::GetIdleGoldAddPercent and GetIdleHeroExpAddPercent: fractions.
inline engine::Hook<float()> IdleGoldAddPercent{"RewardEnvironment::IdleGoldAddPercent"};
inline engine::Hook<float()> IdleHeroExpAddPercent{"RewardEnvironment::IdleHeroExpAddPercent"};
// HousingManager::GetEffect_ValuePercent of the Gold and Hero_exp effects: fractions.
inline engine::Hook<float()> HousingGoldPercent{"RewardEnvironment::HousingGoldPercent"};
inline engine::Hook<float()> HousingHeroExpPercent{"RewardEnvironment::HousingHeroExpPercent"};
// HousingManager::GetEffect_ValuePercent of the labyrinth's Maze_gold and Maze_heroexp effects:
// fractions (0 until installed).
inline engine::Hook<float()> HousingMazeGoldPercent{"RewardEnvironment::HousingMazeGoldPercent"};
inline engine::Hook<float()> HousingMazeHeroExpPercent{
    "RewardEnvironment::HousingMazeHeroExpPercent"};

// The window manager's popups; none until one is installed (nothing is shown then).
void SetUi(std::shared_ptr<RewardUi> ui);
RewardUi* Ui();

using Hooks::Call;
using Hooks::Value;

}  // namespace RewardEnvironment
