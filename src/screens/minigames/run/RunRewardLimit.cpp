/*
 * Shows how much of each daily reward limit has been used. Build lays out a bar and ties it to its
 * two reward columns; either InitializeEntity then puts an amount from RunGameManager into
 * lCurrentValue and calls Refresh, which caps it and updates icon, slider, label and text. The
 * group passes one percentage on to its bars, so that they move together.
 */
#include "screens/minigames/run/RunRewardLimit.h"

#include <algorithm>
#include <limits>
#include <string>

#include "content/minigames/RunGameScreenRules.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "screens/minigames/run/RunGameManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

namespace {

using PopupTemplates::Child;
using ZKShare::Define::Wealth;

}  // namespace

void RunRewardLimitEntity::InitializeEntity() {
  lCurrentValue = RunGameManager::Instance()->GetCurrentReward(eRewardType);
  Refresh();
}

// Can be called again and again with a growing ratio: both amounts are read afresh and the value
// is worked out from them, not from the last one shown, so no error builds up.
void RunRewardLimitEntity::InitializeEntity(float ratio) {
  const RunGameManager& game = *RunGameManager::Instance();
  const int64_t before = game.GetPrevReward(eRewardType);
  const int64_t today = game.GetCurrentReward(eRewardType);
  // Uncapped here: the cap belongs to the kinds that show a bar.
  lCurrentValue =
      RunGameScreenRules::LimitBarValue(before, today, ratio, std::numeric_limits<int64_t>::max());
  Refresh();
}

void RunRewardLimitEntity::Refresh() {
  RunGameManager& game = *RunGameManager::Instance();
  // When the game has no reward for the column, the one from the last call stays and decides the
  // checks below.
  if (std::optional<Rewards> reward = game.GetRewards(eRewardType)) defaultReward = *reward;
  maxReward = game.GetMaxRewards(eRewardMaxType);
  const bool item = defaultReward.wealth == Wealth::ITEM;
  // The maximum is already updated at this point, but lCurrentValue is left uncapped for such a
  // reward.
  if (!item && defaultReward.wealth != Wealth::CURRENCY) return;
  if (AtlasImage* icon = m_CurrencyIcon.get()) {
    if (item && defaultReward.Item.tItem)
      icon->SetImage(AtlasType::UIICON, defaultReward.Item.tItem->UIIcon);
    else if (!item)
      Utils::SetCurrencySpritem(icon, defaultReward.Currency.CurrencyType, true);
    // The new sprite may differ in size from the last one, so the size is taken after the image is
    // set.
    icon->SetNativeSize();
  }
  // Capped before the fill and the text use it: 120 earned with a maximum of 100 shows as 100, a
  // full bar and the label. A maximum of 0 brings any positive amount down to 0.
  lCurrentValue = std::min(lCurrentValue, maxReward);
  // A kind without a daily maximum shows an empty bar rather than a division by zero.
  const float fill =
      maxReward > 0 ? static_cast<float>(lCurrentValue) / static_cast<float>(maxReward) : 0.0f;
  if (engine::ui::Slider* slider = m_Slider.get()) slider->set_value(fill);
  // An exact test works because equal amounts divide to exactly 1.
  if (engine::SceneObject* full = m_MaxText.get()) full->set_active(maxReward > 0 && fill >= 1.0f);
  if (LocalizeString* value = m_Value.get())
    value->SetCustomText(Helper_Currency::ChangeMeasureToNumber(lCurrentValue) + " / " +
                         Helper_Currency::ChangeMeasureToNumber(maxReward));
}

RunRewardLimitEntity* RunRewardLimitEntity::Build(engine::SceneObject& parent, int32_t kind,
                                                  float y) {
  engine::SceneObject* root =
      Child(parent, ("Limit" + std::to_string(kind)).c_str(), {0, y}, {800, 100});
  auto* entity = root->add_component<RunRewardLimitEntity>();
  // Relies on the four columns of each group following one another in the enum: kind 1 is
  // Reward1_One itself and kind 3 the column two after it. The maximum below is found in the same
  // way.
  entity->eRewardType =
      static_cast<RunRewardColumn>(static_cast<int32_t>(RunRewardColumn::Reward1_One) + kind - 1);
  entity->eRewardMaxType =
      static_cast<RunRewardColumn>(static_cast<int32_t>(RunRewardColumn::Reward1_Max) + kind - 1);
  engine::SceneObject* icon = Child(*root, "Icon", {-350, 0}, {80, 80});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  entity->m_CurrencyIcon = icon->add_component<AtlasImage>();
  entity->m_Slider =
      Child(*root, "Slider", {50, 0}, {600, 40})->add_component<engine::ui::Slider>();
  entity->m_Value = PopupTemplates::Label(*root, "Value", {50, 0}, {600, 40});
  engine::SceneObject* full = &PopupTemplates::Label(*root, "Max", {330, 0}, {120, 40})->object();
  // Hidden until Refresh finds the limit reached, since a bar is built before it has any amount.
  full->set_active(false);
  entity->m_MaxText = full;
  return entity;
}

// Turns percent into the fraction a bar expects, so 25 becomes 0.25; bars that no longer exist are
// skipped.
void RunRewardLimitGroup::InitializeEntity(int32_t ratio) {
  for (const auto& ref : m_liRewardLinitEntity)
    if (RunRewardLimitEntity* entity = ref.get())
      entity->InitializeEntity(static_cast<float>(ratio) * 0.01f);
}
