/*
 * Drives three pieces of the guild field: the menu that opens on a camp tile, the bar with the
 * guild's level, name, points and emblem, and the trash pile that is swept for a reward. Each is
 * assembled in code by its Build and filled later by an Init call. The menu keeps the tile it was
 * opened for, and its buttons act on that tile, passing moves on to the map through GuildMap's
 * static events. A pile goes from tap to sweep to reward notice to destruction, and its flags tell
 * on_disable how far it got.
 */
#include "screens/guild/home/GuildFieldWindows.h"

#include <utility>

#include "account/AccountManager.h"
#include "battle/presentation/AudioManager.h"
#include "content/guild/GuildManager.h"
#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/home/GuildMap.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "tables/registry/Item.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

namespace {

// Dereferences the manager without a check, so the guild manager has to exist before any of these
// windows is initialised or clicked.
GuildManager& WindowsGuild() { return *GuildManager::Instance(); }

}  // namespace

// ---- Building window ----

bool GuildBuildingWindow::CanMoveCamp(int32_t viewerPosition, bool ownCamp, int32_t ownerPosition) {
  using P = GuildDefine::GUILD_POSITION;
  // The own camp and the master's rights are settled first, so the test below only has to judge an
  // elder looking at someone else's camp.
  if (ownCamp || viewerPosition == static_cast<int32_t>(P::MASTER)) return true;
  // An elder may move another elder's or a plain member's camp but not the master's; any other
  // rank gets false here.
  return viewerPosition == static_cast<int32_t>(P::ELDER) &&
         ownerPosition != static_cast<int32_t>(P::MASTER);
}

// Points the menu at a tile and decides which buttons the viewer gets. It does not activate the
// window's own object, which Build leaves hidden.
void GuildBuildingWindow::InitWindow(GuildTile* tile) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  m_selectTile = tile;
  if (tile) object().transform().set_position(tile->transform().position());
  const GuildManager& guild = WindowsGuild();
  if (!guild.IsHaveGuild()) return;
  engine::SceneObject* move = m_moveButton.get();
  engine::SceneObject* house = m_houseButton.get();
  // Both optional buttons are hidden before the owner is looked up, so a tile without a member
  // does not keep the buttons of the tile shown before.
  if (move) move->set_active(false);
  if (house) house->set_active(false);
  const Shared<GuildTile::Member> owner = tile ? tile->GetMember() : nullptr;
  if (!owner) return;
  const bool own = owner->playerid == AccountManager::Instance()->PlayerID();
  const auto viewer = static_cast<int32_t>(guild.GetLocalPlayerGuildPosition());
  if (move) move->set_active(CanMoveCamp(viewer, own, owner->position));
  // The house button is for visiting others, so it stays hidden on the viewer's own camp. The
  // unlock test uses the owner's campaign progress, not the viewer's, and while the
  // IsUnlockContentAt hook is unset the button stays hidden.
  if (house && !own)
    house->set_active(IsUnlockContentAt &&
                      IsUnlockContentAt(ContentType::Housing, owner->campaign));
}

void GuildBuildingWindow::OnClickHide() { object().set_active(false); }

void GuildBuildingWindow::OnClickProfile() {
  // The tile reference is resolved at click time; if it is empty the profile is skipped, but the
  // menu still closes.
  if (const GuildTile* tile = m_selectTile.get())
    Helper_Account::HandlerOpenProfile_Guild(tile->GetTileOwnerId());
  OnClickHide();
}

void GuildBuildingWindow::OnClickHouse() {
  const GuildTile* tile = m_selectTile.get();
  if (!tile) return;
  // The housing popup is opened from the callback handed to the visit request, not directly by the
  // click.
  HousingManager::Instance()->Send_Visit(
      tile->GetTileOwnerId(), 1, DefineHousing::VISIT_TYPE::ETC,
      [] { LobbyOpenLater(LobbySources::OpenHousingPopup, false); });
}

void GuildBuildingWindow::OnClickMove() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The map is told which tile is to be moved before the move effect is switched on, and the menu
  // closes last.
  GuildMap::OnMoveRequestGuildTile.raise(m_selectTile.get());
  GuildMap::OnEnableMoveTileEffect.raise(true);
  OnClickHide();
}

GuildBuildingWindow* GuildBuildingWindow::Build(engine::SceneObject& parent) {
  engine::SceneObject* root =
      PopupTemplates::Child(parent, "GuildBuildingWindow", {0, 0}, {360, 200});
  auto* window = root->add_component<GuildBuildingWindow>();
  struct WindowButton {
    const char* name;
    engine::ui::Vec2 pos;
    const char* key;
    void (GuildBuildingWindow::*click)();
    // Where to store the built button's object, for buttons that InitWindow shows or hides; null
    // for Profile and Close, which stay visible whenever the menu is.
    engine::Ref<engine::SceneObject>* slot;
  };
  const WindowButton buttons[] = {
      {"Profile", {-120, 60}, "ui_localize_profile", &GuildBuildingWindow::OnClickProfile, nullptr},
      {"House",
       {0, 60},
       "ui_localize_guild_house",
       &GuildBuildingWindow::OnClickHouse,
       &window->m_houseButton},
      {"Move",
       {120, 60},
       "ui_localize_move",
       &GuildBuildingWindow::OnClickMove,
       &window->m_moveButton},
      {"Close", {160, 120}, "ui_localize_Close", &GuildBuildingWindow::OnClickHide, nullptr},
  };
  for (const WindowButton& b : buttons) {
    LocalizeString* label = nullptr;
    engine::ui::Button* button = PopupTemplates::ButtonWithLabel(*root, b.name, b.pos, &label);
    label->SetLocaleKey(b.key);
    // The handler outlives this loop and the local table, so it copies the method pointer and
    // holds a Ref to the window, which it checks on each click.
    button->on_click.add([w = engine::Ref<GuildBuildingWindow>(window), click = b.click] {
      if (GuildBuildingWindow* p = w.get()) (p->*click)();
    });
    if (b.slot) *b.slot = &button->object();
  }
  root->set_active(false);
  return window;
}

// ---- Top window ----

void GuildTopWindow::InitGuild() {
  // Without a guild the bar keeps whatever it showed before.
  const Shared<ZKShare::Define::SGuild>& guild = WindowsGuild().GetPlayerGuild();
  if (!guild) return;
  SetGuildLevelSlot(guild->level);
  SetGuildName(guild->name);
  SetGuildCrown(guild->point);
  SetGuildEmblem(guild->emblemid, guild->frameid);
}

void GuildTopWindow::SetGuildLevelSlot(int32_t level) {
  if (GuildLevelSlot* slot = m_guildLevelSlot.get()) slot->InitSlot(level);
}

void GuildTopWindow::SetGuildName(const std::string& name) {
  // The name is player data, so it is set as literal text and not as a locale key.
  if (LocalizeString* label = m_guildNameText.get()) label->SetCustomText(name);
}

void GuildTopWindow::SetGuildCrown(int32_t crown) {
  if (LocalizeString* label = m_guildCorwnText.get()) label->SetCustomText(std::to_string(crown));
}

void GuildTopWindow::SetGuildEmblem(int32_t emblemIndex, int32_t frameIndex) {
  if (GuildEmblemSlot* slot = m_guildEmblemSlot.get()) slot->InitEmblem(emblemIndex, frameIndex, 1);
}

GuildTopWindow* GuildTopWindow::Build(engine::SceneObject& parent, engine::ui::Vec2 pos) {
  engine::SceneObject* root = PopupTemplates::Child(parent, "GuildTopWindow", pos, {900, 140});
  auto* window = root->add_component<GuildTopWindow>();
  window->m_guildLevelSlot = GuildLevelSlot::Build(*root, "Level", {-380, 0});
  window->m_guildEmblemSlot = GuildEmblemSlot::Build(*root, "Emblem", {-250, 0}, 110);
  window->m_guildNameText = PopupTemplates::Label(*root, "Name", {0, 20}, {360, 50});
  window->m_guildCorwnText = PopupTemplates::Label(*root, "Crown", {300, 0}, {200, 50});
  return window;
}

// ---- Trash ----

void GuildTrash::InitTrash(int32_t x, int32_t y) {
  m_isClean = m_free = false;
  m_gain = nullptr;
  m_gainArrived = false;
  m_position = {x, y};
  if (AtlasImage* heap = m_trashImage.get()) {
    heap->object().set_active(true);
    heap->SetImage(AtlasType::UIGUILD,
                   "House_Trash" + std::to_string(GuildHomeScreens::Draw(1, 4)));
  }
  if (engine::SceneObject* notice = m_itemParent.get()) notice->set_active(false);
  if (engine::anim::UiSkeleton* sweep = m_cleanEffect.get()) sweep->object().set_active(false);
  if (engine::SceneObject* dust = m_cleanParticle.get()) dust->set_active(false);
}

void GuildTrash::OnClickTrash() {
  // Blocks further taps while a sweep runs, so one sweep sends one clean request.
  if (m_isClean) return;
  m_isClean = true;
  // A pile without a sweep skeleton has nothing to animate: it sends the request with no callback,
  // reports itself cleaned and goes at once. CoClean relies on this branch, since it uses the
  // skeleton unchecked.
  if (!m_cleanEffect.get()) {
    WindowsGuild().Send_Clean(nullptr);
    GuildMap::OnCleanTrash.raise(this);
    engine::destroy(&object());
    return;
  }
  m_cleanSequence.start(*this, CoClean(), "GuildTrash.Clean");
}

engine::Sequence GuildTrash::CoClean() {
  engine::anim::UiSkeleton* sweep = m_cleanEffect.get();
  sweep->object().set_active(true);
  if (engine::SceneObject* dust = m_cleanParticle.get()) dust->set_active(true);
  sweep->initialize(true);
  // Cleared before the request goes out, so that an answer cannot be wiped afterwards. The flag is
  // separate from m_gain because an answer may carry a null reward and must still end the wait
  // below.
  m_gainArrived = false;
  WindowsGuild().Send_Clean(
      [self = engine::Ref<GuildTrash>(this)](Shared<ZKShare::Define::SProperty> gain) {
        if (GuildTrash* t = self.get()) {
          t->m_gain = std::move(gain);
          t->m_gainArrived = true;
        }
      });
  AudioManager* audio = AudioManager::Instance();
  audio->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, "15_Swing", false, true, 1.0f);
  // The sweep is split in halves to place the second swing sound in its middle: with a sweep time
  // of 2 the swings start at 0 and 1 seconds, and the sweep ends at 2.
  co_await engine::seconds(m_sweepTime * 0.5f);
  audio->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, "15_Swing", false, true, 1.0f);
  co_await engine::seconds(m_sweepTime * 0.5f);
  while (!m_gainArrived) co_await engine::next_frame();
  // Reached only when both the sweep time has passed and the answer has arrived, whichever is
  // later.
  ShowReward();
  co_await engine::seconds(2.0f);
  if (engine::SceneObject* notice = m_itemParent.get()) notice->set_active(false);
  // Cleared before the pile destroys itself, so that an on_disable during the teardown does not
  // ask for the destruction a second time.
  m_free = false;
  engine::destroy(&object());
}

void GuildTrash::ShowReward() {
  // From here the cleaning is finished and only the notice remains, so disabling the pile now
  // destroys it.
  m_free = true;
  GuildMap::OnCleanTrash.raise(this);
  if (engine::SceneObject* dust = m_cleanParticle.get()) dust->set_active(false);
  if (engine::anim::UiSkeleton* sweep = m_cleanEffect.get()) sweep->object().set_active(false);
  if (AtlasImage* heap = m_trashImage.get()) heap->object().set_active(false);
  if (engine::SceneObject* notice = m_itemParent.get()) notice->set_active(true);
  // With a null reward the notice still appears, but its icon and amount are left as they were.
  if (m_gain) SetItemReward(*m_gain);
  if (TweenPosition* tween = m_itemTween.get()) tween->Init({0, 0, 0}, {0, 50, 0}, 1.0f, false);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Reward);
}

// Shows a single reward: the first item if there is one, otherwise the first currency that is not
// zero. Further items or currencies in the same answer are not displayed.
void GuildTrash::SetItemReward(const ZKShare::Define::SProperty& gain) {
  using ZKShare::Define::Currency;
  AtlasImage* icon = m_itemIcon.get();
  LocalizeString* amount = m_itemAmountText.get();
  if (gain.items && !gain.items->empty() && gain.items->front()) {
    const ZKShare::Define::SItem& item = *gain.items->front();
    // An item missing from the table keeps the old icon, yet its count is still written.
    if (const TableData::TableData_Item* row = TableManager::Item::Find(item.tableid); row && icon)
      icon->SetImage(AtlasType::UIICON, row->UISmallIcon);
    if (amount) amount->SetCustomText(std::to_string(item.count));
  } else if (const ZKShare::Define::SCurrency* wallet = gain.currency.get()) {
    // The order sets the priority. With 500 gold and 20 guild coins, star is skipped as zero, gold
    // is shown as "500" and the loop stops. If all four are zero, nothing changes.
    const std::pair<int64_t, Currency> kinds[] = {{wallet->star, Currency::STAR},
                                                  {wallet->gold, Currency::GOLD},
                                                  {wallet->heroexp, Currency::HERO_EXP},
                                                  {wallet->guildcoin, Currency::GUILDCOIN}};
    for (const auto& kind : kinds) {
      if (kind.first == 0) continue;
      if (icon) Utils::SetCurrencySpritem(icon, kind.second, false);
      if (amount) amount->SetCustomText(std::to_string(kind.first));
      break;
    }
  }
  // Done last, because the native size follows from the sprite chosen above.
  if (icon) icon->SetNativeSize();
}

void GuildTrash::on_disable() {
  m_cleanSequence.stop();
  if (engine::anim::UiSkeleton* sweep = m_cleanEffect.get()) sweep->object().set_active(false);
  if (engine::SceneObject* dust = m_cleanParticle.get()) dust->set_active(false);
  m_isClean = false;
  // Stopping the sequence during the notice also cancels the destruction at its end, so a finished
  // pile is destroyed here instead. A pile disabled before its reward was shown is kept.
  if (m_free) engine::destroy(&object());
}

GuildTrash* GuildTrash::Build(engine::SceneObject& parent) {
  engine::SceneObject* root = PopupTemplates::Child(parent, "Trash", {0, 0}, {100, 80});
  auto* trash = root->add_component<GuildTrash>();
  engine::SceneObject* heap = PopupTemplates::Child(*root, "Heap", {0, 0}, {100, 80});
  heap->add_component<engine::ui::Image>();
  trash->m_trashImage = heap->add_component<AtlasImage>();
  heap->add_component<engine::ui::Button>()->on_click.add([t = engine::Ref<GuildTrash>(trash)] {
    if (GuildTrash* p = t.get()) p->OnClickTrash();
  });
  trash->m_cleanParticle = PopupTemplates::Child(*root, "Dust", {0, 0}, {100, 80});
  // Giving the pile this skeleton is what makes OnClickTrash take the animated path.
  trash->m_cleanEffect = PopupTemplates::Child(*root, "Sweep", {0, 0}, {120, 120})
                             ->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* notice = PopupTemplates::Child(*root, "Reward", {0, 0}, {160, 60});
  trash->m_itemParent = notice;
  trash->m_itemTween = notice->add_component<TweenPosition>();
  engine::SceneObject* icon = PopupTemplates::Child(*notice, "Icon", {-40, 0}, {50, 50});
  icon->add_component<engine::ui::Image>();
  trash->m_itemIcon = icon->add_component<AtlasImage>();
  trash->m_itemAmountText = PopupTemplates::Label(*notice, "Amount", {30, 0}, {100, 50});
  return trash;
}
