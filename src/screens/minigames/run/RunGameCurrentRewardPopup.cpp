/*
 * Builds the popup's controls in code and fills them with today's amounts. The builder stores each
 * row's entity, slider and amount text at the same position of three lists, so one index reaches
 * all controls of a kind. Init lets the rows fill themselves, then shows the remaining time taken
 * from RunGameManager.
 */
#include "screens/minigames/run/RunGameCurrentRewardPopup.h"

#include <string>

#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "screens/minigames/run/RunGameManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr const char* kRenewTimerKey = "ui_localize_run_renew_time";

void BuildRunGameCurrentRewardPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<RunGameCurrentRewardPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 800});
  // Kinds count from 1, list positions from 0: kind 3 lies at height 250 - 130 * 2 = -10 and at
  // position 2 of the lists.
  for (int32_t k = 1; k <= 4; ++k) {
    RunRewardLimitEntity* entity =
        RunRewardLimitEntity::Build(*frame, k, 250.0f - 130.0f * static_cast<float>(k - 1));
    popup->m_lisRewardEntity.emplace_back(entity);
    popup->m_lisSlider.push_back(entity->m_Slider);
    // A row without a value text still adds an empty reference, or the texts of later kinds would
    // move to a wrong index.
    popup->m_lisAmountText.emplace_back(
        entity->m_Value ? entity->m_Value->object().get_component<engine::ui::Text>() : nullptr);
  }
  popup->m_RenewTimerText = PopupTemplates::Label(*frame, "RenewTimer", {0, -320}, {800, 60});
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 340}, popup,
                                  &RunGameCurrentRewardPopup::OnExit);
}

}  // namespace

void RunGameCurrentRewardPopup::Init() {
  for (const auto& ref : m_lisRewardEntity)
    if (RunRewardLimitEntity* entity = ref.get()) entity->InitializeEntity();
  SetTimerUTC(RunGameManager::Instance()->GetRemainTimeSpan());
}

// The numbers go in without leading zeros: 5 hours and 7 minutes give "5" and "7".
void RunGameCurrentRewardPopup::SetTimerUTC(engine::TimeSpan span) {
  if (LocalizeString* text = m_RenewTimerText.get())
    text->SetLocaleKey(kRenewTimerKey,
                       {std::to_string(span.hours()), std::to_string(span.minutes())});
}

void RunGameCurrentRewardPopup::SetRewardSlider(int32_t index, float amount, float maximum) {
  // Refused before the cast, which would turn a negative index into a huge unsigned one.
  if (index < 0) return;
  const auto i = static_cast<size_t>(index);
  // An amount of 30 out of 120 sets 0.25. A maximum of 0 shows an empty bar instead of dividing by
  // zero.
  if (i < m_lisSlider.size())
    if (engine::ui::Slider* slider = m_lisSlider[i].get())
      slider->set_value(maximum > 0 ? amount / maximum : 0.0f);
  if (i < m_lisAmountText.size())
    if (engine::ui::Text* text = m_lisAmountText[i].get())
      text->set_text(engine::format("{0} / {1}", amount, maximum));
}

void RunGameCurrentRewardPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RunGameCurrentRewardPopup",
                                BuildRunGameCurrentRewardPopup);
  GuiManager::RegisterWindow<RunGameCurrentRewardPopup>();
}
