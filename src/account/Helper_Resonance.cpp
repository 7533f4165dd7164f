/*
 * Works out what the next resonance slot costs in two currencies and opens the box that sells it.
 * Both prices take the same path: the reward text in the HeroLvSync row gives a base amount, and a
 * table formula scales that base by the counted slots. The popup tries the first currency and
 * falls back to the second when the player can't pay. Nothing is cached, so each call reads the
 * table row and the StatusEnvironment hooks again.
 */
#include "account/Helper_Resonance.h"

#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/StatusEnvironment.h"
#include "core/Localize.h"
#include "engine/base/numeric.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ResonanceVipTables.h"

namespace Helper_Resonance {

namespace {

using ZKShare::Define::Currency;
namespace env = StatusEnvironment;

// Null and empty lists both become a default reward, so callers can read Currency without a check.
Rewards FirstReward(const std::string& text) {
  const auto list = Helper_Reward::ReturnRewards(text, 0, 0);
  if (!list || list->empty()) return Rewards{};
  return list->front();
}

// The slots the price counts: the open ones, less the crystal heroes' extra slots when unlimited.
int32_t CountedSlots() {
  int32_t slots = env::Value(env::ResonanceSlot, int32_t{0});
  if (env::Value(env::ResonanceUnlimited, false)) {
    // With 12 open slots, 3 of them extra, the price counts 9.
    slots = engine::wrap_sub(slots, env::Value(env::CrystalHeroIncreaseSlotCount, int32_t{0}));
  }
  return slots;
}

}  // namespace

// The amount is the base that GetUnlockPrice scales, not the price charged.
Rewards GetUnlockPriceReward() {
  const auto* row = TableManager::HeroLvSync();
  return row ? FirstReward(row->SyncSlotUnlockPrice) : Rewards{};
}

Rewards GetCleaningReward() {
  const auto* row = TableManager::HeroLvSync();
  return row ? FirstReward(row->SlotCleanQuick) : Rewards{};
}

Rewards GetUnlockCurrencyReward() {
  const auto* row = TableManager::HeroLvSync();
  if (!row) return Rewards{};
  const int32_t discount = env::Value(env::HousingEffectValue, int32_t{0},
                                      ZKShare::Define::ContentEffectType::CrystalRoom);
  // The discount is taken before GetUnlockCurrency applies the slot formula, so the growth works
  // on the lowered base.
  return Helper_Reward::Discount(FirstReward(row->SyncSlotUnlockCurrency), discount);
}

int64_t GetUnlockCurrency() {
  const auto* row = TableManager::HeroLvSync();
  if (!row) return 0;
  const auto base = static_cast<int32_t>(GetUnlockCurrencyReward().Currency.Amount);
  return TableData::SyncSlotUnlockCurrencyAmount(*row, base, CountedSlots());
}

int64_t GetUnlockPrice() {
  const auto* row = TableManager::HeroLvSync();
  if (!row) return 0;
  const auto base = static_cast<int32_t>(GetUnlockPriceReward().Currency.Amount);
  return TableData::SyncSlotUnlockPriceAmount(*row, base, CountedSlots());
}

bool IsVaildCurrency() {
  return Helper_Currency::IsVaildCurrency(GetUnlockCurrencyReward().Currency.CurrencyType,
                                          GetUnlockCurrency());
}

void OpenBuyResonanceSlotPopup(std::function<void()> _currencyCallback,
                               std::function<void()> _priceCallback) {
  AccountUi* ui = AccountManager::Ui();
  const auto* row = TableManager::HeroLvSync();
  if (!ui || !row) return;
  // The limit looks at the open slots, not at CountedSlots(): at a maximum of 12, 12 open slots
  // bring the toast even if the price would count only 9.
  if (env::Value(env::ResonanceSlot, int32_t{0}) >= row->SyncSlotMax) {
    ui->ShowToastMessage("ui_localize_SyncSlot_Max", 1.0f, {});
    return;
  }
  // The returned closure owns the callback, so it can be answered after this function has
  // returned. A refusal or an empty callback does nothing.
  auto onConfirm = [](std::function<void()> callback) {
    return [callback = std::move(callback)](bool confirmed) {
      if (confirmed && callback) callback();
    };
  };
  const int64_t currencyAmount = GetUnlockCurrency();
  if (IsVaildCurrency()) {
    ui->ShowBuyMessageBox(
        GetUnlockCurrencyReward().Currency.CurrencyType, currencyAmount,
        "ui_Popup_LvSync_SlotOpen_Title",
        Localize::TextOrKey("ui_Popup_LvSync_SlotOpen_Desc", {std::to_string(currencyAmount)}),
        onConfirm(std::move(_currencyCallback)));
    return;
  }
  // The text names the shortfall, not the price: a cost of 300 with 120 crystals held shows 180.
  const int64_t shortBy = currencyAmount - Helper_Currency::GetCurrency(Currency::CRYSTAL);
  ui->ShowBuyMessageBox(
      GetUnlockPriceReward().Currency.CurrencyType, GetUnlockPrice(),
      "ui_Popup_LvSync_SlotOpen_Title",
      Localize::TextOrKey("ui_Popup_LvSync_SlotOpen_Cash_Desc", {std::to_string(shortBy)}),
      onConfirm(std::move(_priceCallback)));
}

}  // namespace Helper_Resonance
