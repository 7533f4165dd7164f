/*
 * Builds the guild's main popup, keeps its boss figure moving and leads on to the other guild
 * screens. InitPopup does the whole set-up and may run again on an open popup, since binding first
 * removes what an earlier run bound. From then on two static events drive it: a guild change can
 * close it, a member change refills the field. The boss sequence and the animation's complete
 * event hand the figure back and forth between "win" and "idle". Leaving unbinds all of this, and
 * exiting also recomputes the guild's red dot for the lobby.
 */
#include "screens/guild/home/GuildMainPopup.h"

#include <utility>

#include "battle/Utils_Skeleton.h"
#include "engine/assets/templates.h"
#include "screens/guild/home/GuildFieldWindows.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/home/GuildHousePopup.h"
#include "screens/guild/home/GuildMap.h"
#include "screens/guild/membership/GuildManagePopup.h"
#include "screens/lobby/LobbySources.h"
#include "tables/registry/Guild.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

GuildManager& MainGuild() { return *GuildManager::Instance(); }

// A button of the home screen with its red dot at the top right.
engine::ui::Button* MainHomeButton(engine::SceneObject& parent, const char* name,
                                   engine::ui::Vec2 pos, const char* labelKey,
                                   engine::Ref<engine::SceneObject>* reddot) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  label->SetLocaleKey(labelKey);
  if (reddot) {
    engine::SceneObject* dot =
        PopupTemplates::Child(button->object(), "Reddot", {90, 40}, {30, 30});
    // The dot lies over the button's corner; with raycasts off, a tap on it still reaches the
    // button.
    dot->add_component<engine::ui::Image>()->raycast_target = false;
    *reddot = dot;
  }
  return button;
}

// Nothing is filled here. The code that later uses the stored references checks them first, so a
// part left out of the template is skipped, except that SetReddot needs all four dots.
void BuildGuildMainPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GuildMainPopup>(root);
  popup->m_guildMap = GuildMap::Build(root, GuildDefine::GUILD_MAP_TYPE::MAIN);
  popup->m_guildTopWindow = GuildTopWindow::Build(root, {0, 880});
  engine::SceneObject* boss = PopupTemplates::Child(root, "Boss", {-300, 200}, {400, 400});
  popup->m_character = boss->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* bar = PopupTemplates::Child(root, "Buttons", {0, -700}, {1000, 160});
  MainHomeButton(*bar, "Members", {-400, 0}, "ui_localize_guild_member",
                 &popup->m_guildManageReddot)
      ->on_click.add(popup, &GuildMainPopup::OnClickGuildMemberList);
  MainHomeButton(*bar, "Hunting", {-200, 0}, "ui_localize_guild_boss", &popup->m_bossReddot)
      ->on_click.add(popup, &GuildMainPopup::OnClickHunting);
  MainHomeButton(*bar, "Shop", {0, 0}, "ui_localize_guild_shop", nullptr)
      ->on_click.add(popup, &GuildMainPopup::OnClickGuildShop);
  MainHomeButton(*bar, "House", {200, 0}, "ui_localize_guild_house", &popup->m_guildHouseReddt)
      ->on_click.add(popup, &GuildMainPopup::OnClickGuildHouse);
  MainHomeButton(*bar, "War", {400, 0}, "ui_localize_guild_war", &popup->m_guildWarReddt)
      ->on_click.add(popup, &GuildMainPopup::OnClickGuildWar);
  GuildHomeScreens::CloseButton(root, *popup, {450, 800});
}

}  // namespace

void GuildMainPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GuildMainPopup", BuildGuildMainPopup);
  GuiManager::RegisterWindow<GuildMainPopup>()
      .method("InitPopup", &GuildMainPopup::InitPopup)
      .method("RefreshReddot", &GuildMainPopup::RefreshReddot);
  // Gives the lobby a way to open this popup through a hook. InitPopup is called here because
  // showing the popup alone would leave it unfilled and unbound.
  LobbySources::OpenGuildMainPopup = [] {
    if (auto* main =
            GuiManager::Instance()->Show<GuildMainPopup>(GuiManager::ELayerType::Front, true))
      main->InitPopup();
  };
}

// ---- Opening ----

void GuildMainPopup::InitPopup() {
  // Binding starts the boss sequence before a boss is chosen; that works because the sequence
  // waits 45 seconds before it first touches the figure. The master notice comes last, once the
  // popup beneath it is filled.
  BindEvent();
  SetGuildBoss();
  SetReddot();
  InitField();
  CheckChangeMaster();
}

// Kept apart from InitPopup so that a member change refills the map and the bar without drawing
// another boss or restarting the cheer timer.
void GuildMainPopup::InitField() {
  if (GuildMap* map = m_guildMap.get()) map->InitGuildMap(GuildDefine::GUILD_MAP_TYPE::MAIN);
  if (GuildTopWindow* top = m_guildTopWindow.get()) top->InitGuild();
}

void GuildMainPopup::HandleChangeMemberData() { InitField(); }

void GuildMainPopup::BindEvent() {
  // Without this a second InitPopup would subscribe the handlers twice and each event would be
  // handled twice.
  RemoveEvent();
  GuildManager::OnChangeGuild.add(this, &GuildMainPopup::HandleChangeGuild);
  GuildManagePopup::OnChangeMemberData.add(this, &GuildMainPopup::HandleChangeMemberData);
  m_bossAnimSequence.start(*this, CoUpdateGuildBossAnim(), "GuildMainPopup.BossAnim");
}

void GuildMainPopup::RemoveEvent() {
  GuildManager::OnChangeGuild.remove(this, &GuildMainPopup::HandleChangeGuild);
  GuildManagePopup::OnChangeMemberData.remove(this, &GuildMainPopup::HandleChangeMemberData);
  m_bossAnimSequence.stop();
  // The popup may leave in the middle of a cheer, while the complete handler is still attached to
  // the figure, so it is taken off here too.
  if (engine::anim::UiSkeleton* figure = m_character.get()) {
    if (engine::anim::AnimationState* state = figure->state())
      state->on_complete.remove(this, &GuildMainPopup::HandleCharacterAnimComplete);
  }
}

void GuildMainPopup::CheckChangeMaster() {
  GuildManager& guild = MainGuild();
  // Zero or less means no change is waiting. The value is still set while the notice's
  // InitializePopup runs and is cleared afterwards, so the next opening stays quiet.
  if (guild.GuildBeforeMaster <= 0) return;
  GuildHomeScreens::OpenByKey("GuildPastChangeMasterPopup", "InitializePopup");
  guild.GuildBeforeMaster = 0;
}

void GuildMainPopup::HandleChangeGuild(const Shared<ZKShare::Define::SGuild>& guild) {
  // A null guild means there is nothing left to show; any other change leaves the popup as it is.
  if (!guild) OnExit();
}

void GuildMainPopup::OnExit() {
  GuiBase::OnExit();
  const GuildManager& guild = MainGuild();
  // The flag is written before the refresh so that the refresh can work from the new value. It
  // runs on every exit, also when a button replaces this popup with another screen.
  RedDotManager::Instance()->newGuildAccountTop =
      guild.IsNewRequester || guild.IsNewOffice || GetIsBossTryReddot();
  RedDotManager::Refresh(RedDotType::GUILD);
}

// ---- The boss figure ----

const TableData::TableData_Guildboss* GuildMainPopup::PickGuildBoss() {
  const auto& bosses = MainGuild().m_guildBossDataList;
  if (!bosses || bosses->empty()) return nullptr;
  const auto count = static_cast<int32_t>(bosses->size());
  const auto& rows = TableManager::Guild::GuildBoss::FindAll();
  // The draw is repeated for each row, so the choice leans towards early rows and the first boss.
  // With bosses 10 and 20, listed and tabled in that order, row 10 matches half the time, row 20
  // matches in half of the rest, and the last quarter falls back to row 10: three quarters against
  // one.
  for (const auto& row : rows) {
    const auto& drawn = (*bosses)[static_cast<size_t>(GuildHomeScreens::Draw(0, count))];
    if (drawn && row->index == drawn->index) return row.get();
  }
  const auto& first = bosses->front();
  for (const auto& row : rows) {
    if (first && row->index == first->index) return row.get();
  }
  return nullptr;
}

void GuildMainPopup::SetGuildBoss() {
  engine::anim::UiSkeleton* figure = m_character.get();
  if (!figure) return;
  // Hidden first and shown again only when both the boss row and its unit are found, so a failed
  // lookup leaves no stale figure from an earlier opening.
  figure->object().set_active(false);
  const TableData::TableData_Guildboss* row = PickGuildBoss();
  if (!row) return;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(row->BossID);
  if (!unit) return;
  figure->object().set_active(true);
  Utils::SetSkeletonGraphics(figure, unit, nullptr, false, "idle", "", true, false, true);
}

void GuildMainPopup::UpdateCharacterAnim(engine::anim::UiSkeleton* target,
                                         const std::string& animName, bool isLoop,
                                         float timeScale) {
  if (!target) return;
  engine::anim::AnimationState* state = target->state();
  if (!state) return;
  // add_animation queues behind what already plays on the track, so the track is cleared to let
  // the new animation start at once. The time scale belongs to the state and lasts until the next
  // call sets it.
  state->clear_tracks();
  state->add_animation(0, animName, isLoop, 0);
  state->time_scale = timeScale;
}

engine::Sequence GuildMainPopup::CoUpdateGuildBossAnim() {
  for (;;) {
    // The wait comes first, so the opening "idle" plays undisturbed. The figure is fetched again
    // after each wait because it may have gone in the meantime; the loop itself ends only when the
    // slot is stopped.
    co_await engine::seconds(kBossCheerSeconds);
    engine::anim::UiSkeleton* figure = m_character.get();
    UpdateCharacterAnim(figure, "win", false, 1.0f);
    if (figure) {
      if (engine::anim::AnimationState* state = figure->state())
        state->on_complete.add(this, &GuildMainPopup::HandleCharacterAnimComplete);
    }
  }
}

void GuildMainPopup::HandleCharacterAnimComplete(engine::anim::TrackEntry*) {
  engine::anim::UiSkeleton* figure = m_character.get();
  if (!figure) return;
  // The handler serves one cheer. It takes itself off before "idle" starts, so completes of the
  // looping "idle" do not come back here and restart it; the next cheer adds it again.
  if (engine::anim::AnimationState* state = figure->state())
    state->on_complete.remove(this, &GuildMainPopup::HandleCharacterAnimComplete);
  UpdateCharacterAnim(figure, "idle", true, 1.0f);
}

// ---- Red dots ----

bool GuildMainPopup::GetIsBossTryReddot() {
  const GuildManager& guild = MainGuild();
  const int32_t max = guild.GetGuildBossTryMaxCount();
  if (!guild.m_guildBossDataList) return true;
  for (const auto& boss : *guild.m_guildBossDataList) {
    // With a maximum of 3, counts of 3 and 3 give true, 3 and 2 give false. Null entries are
    // passed over, and a list that is not there at all gives true above.
    if (boss && boss->count != max) return false;
  }
  return true;
}

void GuildMainPopup::SetReddot() {
  engine::SceneObject* boss = m_bossReddot.get();
  engine::SceneObject* manage = m_guildManageReddot.get();
  engine::SceneObject* house = m_guildHouseReddt.get();
  engine::SceneObject* war = m_guildWarReddt.get();
  // All or nothing: if one dot is missing, none of the four changes.
  if (!boss || !manage || !house || !war) return;
  const GuildManager& guild = MainGuild();
  boss->set_active(GetIsBossTryReddot());
  manage->set_active(guild.IsNewRequester);
  house->set_active(guild.IsNewOffice);
  war->set_active(guild.IsNewGuildWar);
}

// ---- Buttons ----

void GuildMainPopup::OnClickGuildMemberList() {
  // The wipe's event comes later, when this popup may already be closed, so the callback holds a
  // Ref and checks it. The member screen opens either way.
  GuildHomeScreens::Wipe([self = engine::Ref<GuildMainPopup>(this)] {
    if (auto* manage =
            GuiManager::Instance()->Show<GuildManagePopup>(GuiManager::ELayerType::Front, true))
      manage->InitPopup(GuildDefine::GUILD_MAP_TYPE::MAIN);
    if (GuildMainPopup* p = self.get()) p->OnExit();
  });
}

void GuildMainPopup::OnClickHunting() {
  GuildHomeScreens::Wipe([self = engine::Ref<GuildMainPopup>(this)] {
    GuildHomeScreens::OpenByKey("GuildGeneralBossPopup", "InitPopup", {engine::Value(int64_t{0})});
    if (GuildMainPopup* p = self.get()) p->OnExit();
  });
}

void GuildMainPopup::OnClickGuildShop() { GuildHomeScreens::OpenGuildShop(); }

void GuildMainPopup::OnClickGuildHouse() {
  // There are two waits here, the server's reply and the wipe, and the popup can go during either.
  // The Ref is therefore passed on into the inner callback and checked only at the end.
  MainGuild().Send_HouseEnter([self = engine::Ref<GuildMainPopup>(this)] {
    GuildHomeScreens::Wipe([self] {
      if (auto* house =
              GuiManager::Instance()->Show<GuildHousePopup>(GuiManager::ELayerType::Front, true))
        house->InitPopup();
      if (GuildMainPopup* p = self.get()) p->OnExit();
    });
  });
}

void GuildMainPopup::OnClickGuildWar() {
  GuildHomeScreens::Wipe([self = engine::Ref<GuildMainPopup>(this)] {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
    GuildHomeScreens::OpenByKey("GuildWarPopup", "InitializePopup");
    if (GuildMainPopup* p = self.get()) p->OnExit();
  });
}
