/*
 * Builds the guild house popup and runs its greeting, its buttons and the way back to the main
 * popup. The template builder only creates the parts and stores references to them; InitPopup
 * fills them, and must be called after each opening because showing the window does not do it. The
 * greeting takes one draw for whether to speak and a second for the line. Leaving looks at which
 * guild windows are open, so a button that leads elsewhere has to open its target before it closes
 * this popup.
 */
#include "screens/guild/home/GuildHousePopup.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "battle/presentation/AudioManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "screens/guild/home/GuildFieldCharacter.h"
#include "screens/guild/home/GuildFieldWindows.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/home/GuildMap.h"
#include "screens/guild/membership/GuildManagePopup.h"
#include "screens/lobby/DialogManager.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

// The order and number of lines matter to InitDialog, which draws an index from 0 to 4. A sixth
// line needs a larger array bound in the class and a larger upper bound in that draw.
const GuildHousePopup::Greeting GuildHousePopup::kGreetings[5] = {
    {"npc_dialog_guild_ill_01", 1, "GUILD_INFO_MEMBER_TALK_1"},
    {"npc_dialog_guild_ill_02", 0, "GUILD_INFO_MEMBER_TALK_2"},
    {"npc_dialog_guild_ill_03", 0, "GUILD_INFO_MEMBER_TALK_3"},
    {"npc_dialog_guild_ill_04", 2, "GUILD_INFO_MEMBER_TALK_4"},
    {"npc_dialog_guild_ill_05", 2, "GUILD_INFO_MEMBER_TALK_5"},
};

namespace {

void BuildGuildHousePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GuildHousePopup>(root);
  popup->m_guildMap = GuildMap::Build(root, GuildDefine::GUILD_MAP_TYPE::HOUSE);
  popup->m_guildTopWindow = GuildTopWindow::Build(root, {0, 880});
  popup->m_npcCharacter = GuildNpcCharacter::Build(root, {300, 350});
  struct HouseButton {
    const char* name;
    engine::ui::Vec2 pos;
    const char* key;
    void (GuildHousePopup::*click)();
  };
  const HouseButton buttons[] = {
      {"Help", {-450, 800}, "ui_localize_help", &GuildHousePopup::OnClickHelp},
      {"Exit", {450, 800}, "ui_localize_Close", &GuildHousePopup::OnExit},
      {"Members",
       {-200, -700},
       "ui_localize_guild_member",
       &GuildHousePopup::OnClickGuildMemberList},
      {"Shop", {200, -700}, "ui_localize_guild_shop", &GuildHousePopup::OnClickGuildShop},
  };
  for (const HouseButton& b : buttons) {
    LocalizeString* label = nullptr;
    // The handler looks the popup up again at each tap, so a tap that arrives after it is gone
    // does nothing.
    PopupTemplates::ButtonWithLabel(root, b.name, b.pos, &label)
        ->on_click.add([p = engine::Ref<GuildHousePopup>(popup), click = b.click] {
          if (GuildHousePopup* w = p.get()) (w->*click)();
        });
    label->SetLocaleKey(b.key);
  }
}

}  // namespace

void GuildHousePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GuildHousePopup", BuildGuildHousePopup);
  GuiManager::RegisterWindow<GuildHousePopup>().method("InitPopup", &GuildHousePopup::InitPopup);
}

void GuildHousePopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void GuildHousePopup::InitPopup() {
  InitDialog();
  if (GuildMap* map = m_guildMap.get()) map->InitGuildMap(GuildDefine::GUILD_MAP_TYPE::HOUSE);
  if (GuildTopWindow* top = m_guildTopWindow.get()) top->InitGuild();
  if (GuildNpcCharacter* npc = m_npcCharacter.get()) npc->InitNpc();
}

std::optional<int32_t> GuildHousePopup::EncounterPercent() {
  std::optional<std::string> value = TableManager::Config::Find("GuildHouse.NPCEncounter");
  if (!value) return std::nullopt;
  std::erase(*value, '%');
  int32_t percent = 0;
  const char* end = value->data() + value->size();
  auto [ptr, ec] = std::from_chars(value->data(), end, percent);
  // The whole text must be one integer: "30%" gives 30, while "30.5%" stops at the point and gives
  // none, as does a lone "%", which is empty once stripped. Leading spaces also fail, since
  // from_chars does not skip them.
  if (ec != std::errc() || ptr != end || value->empty()) return std::nullopt;
  return percent;
}

void GuildHousePopup::InitDialog() {
  if (const std::optional<int32_t> percent = EncounterPercent()) {
    // With 30, a draw of 30 still greets and a draw of 31 ends the method before any voice or
    // dialog. Without a percentage this draw is skipped, so the line's draw becomes the first one,
    // which matters when FixedDraw supplies a sequence.
    if (*percent < GuildHomeScreens::Draw(0, 100)) return;
  }
  const Greeting& line = kGreetings[GuildHomeScreens::Draw(0, 5)];
  std::string text = line.key;
  // Only lines with a parameter are localized here; the others hand their bare key to the dialog.
  if (line.param != 0) {
    AccountManager& account = *AccountManager::Instance();
    const std::vector<std::string> params{line.param == 1 ? account.GuildName()
                                                          : account.NickName()};
    text = Localize::TextOrKey(line.key, params);
  }
  AudioManager* audio = AudioManager::Instance();
  // Stopping the voice track first keeps the greeting from sounding over a voice that is still
  // playing.
  audio->Stop(TrackPlayType::VOICE);
  audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, line.voice, false, false,
              1.0f);
  DialogManager::Instance()->PlayDialog(DialogData(
      0.1f, true, DIALOG_TYPE::LEFT, "npc_01", std::move(text), DIALOG_PLAY_TYPE::NONE, nullptr));
}

void GuildHousePopup::OnClickHelp() {
  const TableData::TableData_Contenthelp* help =
      TableManager::FindContentHelp(ContentType::GuildWaste);
  if (!help) return;
  if (auto* story =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    story->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

void GuildHousePopup::OnClickGuildMemberList() {
  // The member screen is shown before this popup exits, because OnExit tests for it. In the
  // reverse order OnExit would find neither window and bring up the main popup as well.
  GuildHomeScreens::Wipe([self = engine::Ref<GuildHousePopup>(this)] {
    if (auto* manage =
            GuiManager::Instance()->Show<GuildManagePopup>(GuiManager::ELayerType::Front, true))
      manage->InitPopup(GuildDefine::GUILD_MAP_TYPE::HOUSE);
    if (GuildHousePopup* p = self.get()) p->OnExit();
  });
}

void GuildHousePopup::OnClickGuildShop() { GuildHomeScreens::OpenGuildShop(); }

void GuildHousePopup::OnExit() {
  GuiBase::OnExit();
  GuiManager* gui = GuiManager::Instance();
  // One of these is already open when the member list button led here, so nothing more is opened.
  // Otherwise the main popup is shown and filled anew, which also binds its events again.
  if (gui->IsShowExistGUI<GuildManagePopup>() || gui->IsShowExistGUI<GuildMainPopup>()) return;
  if (auto* main = gui->Show<GuildMainPopup>(GuiManager::ELayerType::Front, true))
    main->InitPopup();
}
