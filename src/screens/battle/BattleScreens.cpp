#include "screens/battle/BattleScreens.h"

#include <string>

#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "core/Localize.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "screens/battle/world/BattleWorldObjects.h"
#include "screens/battle/world/GuildWarCutIns.h"
#include "screens/battle/world/UnitStatusBar.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace BattleScreens {

void Install() {
  // The battle set-up's toasts are the window manager's.
  BattleSetupServices::ShowToast = [](const std::string& key) {
    if (!GuiManager::IsQuitting())
      GuiManager::Instance()->ShowToastMessage(Localize::TextOrKey(key), 2.0f);
  };
  // The battle units' templates carry the status bars; the HUD's, the result popups' and the
  // statistics' templates are built in code.
  UnitStatusBar::InstallOnUnitTemplates();
  BattleHudTemplates::Register();
  ResultPopupTemplates::Register();
  BattleGraphTemplates::Register();
  // The shown damage numbers, buff icons, coins, reward boxes and guild-war cut-ins replace the
  // battle's stand-ins.
  BattleWorldObjects::Register();
  BattleWorldObjects::RegisterCutIns();
  // A unit's speech bubble shows its key's text in the shown language, and follows a change of
  // language while it shows.
  CharacterBase::SetDialogueLocalizeKey = [](CharacterBase& unit, const std::string& key) {
    engine::ui::Text* text = unit.m_DialogueText.get();
    if (text == nullptr) return;
    LocalizeString* label = text->object().get_component<LocalizeString>();
    if (label == nullptr) label = text->object().add_component<LocalizeString>();
    label->SetLocaleKey(key);
  };
}

}  // namespace BattleScreens
