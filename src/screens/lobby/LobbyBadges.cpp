#include "screens/lobby/LobbyBadges.h"

#include <string>

#include "engine/ui/graphic.h"
#include "screens/lobby/RedDotKinds.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"

namespace LobbyBadges {

namespace {

template <class Kind>
void Plain(engine::SceneObject& dot) {
  dot.add_component<Kind>();
}

// The adventure hub's mini-game button stands for both games.
void BothGames(engine::SceneObject& dot) {
  auto* kind = dot.add_component<RedDotMinigame>();
  kind->m_isRace = kind->m_isRun = true;
}

// The ads button's badge reads the day's ad record: shown while nothing is collected today.
void FirstAd(engine::SceneObject& dot) { dot.add_component<RedDotAds>()->InitReddot(0); }

constexpr Badge kBadges[] = {
    // The bottom row's menus: what waits behind each hub.
    {kLobby, "ChatMainWindow", "RedDotChat", &Plain<RedDotChat>},
    {kLobby, "HeroMainWindow", "RedDotHeroMenu", &Plain<RedDotHeroMenu>},
    {kLobby, "CampMainWindow", "RedDotCamp", &Plain<RedDotCamp>},
    {kLobby, "AreaMainWindow", "RedDotArea", &Plain<RedDotArea>},
    // The campaign's fast idle button and the side buttons.
    {kLobby, "FastIdle", "RedDotFastIdle", &Plain<RedDotFastIdle>},
    {kLobby, "EventBoss", "RedDotEventBoss", &Plain<RedDotEventBoss>},
    {kLobby, "Roulette", "RedDotRoulette", &Plain<RedDotRoulette>},
    {kLobby, "Ads", "RedDotAds", &FirstAd},
    // The camp hub's buildings.
    {kCamp, "RankingBoard", "RedDotRankingBoard", &Plain<RedDotRankingBoard>},
    {kCamp, "Nobletavern", "RedDotGacha", &Plain<RedDotGacha>},
    {kCamp, "Resonating", "RedDotResonance", &Plain<RedDotResonance>},
    {kCamp, "Ascension", "RedDotAsend", &Plain<RedDotAsend>},
    {kCamp, "Library", "RedDotRelation", &Plain<RedDotRelation>},
    {kCamp, "Guild", "RedDotGuild", &Plain<RedDotGuild>},
    {kCamp, "House", "RedDotHousingLike", &Plain<RedDotHousingLike>},
    // The adventure hub's buttons.
    {kArea, "BountyBoard", "RedDotBounty", &Plain<RedDotBounty>},
    {kArea, "Minigame", "RedDotMinigame", &BothGames},
};

}  // namespace

std::span<const Badge> All() { return kBadges; }

engine::SceneObject* Image(engine::SceneObject& button, engine::ui::Vec2 at) {
  engine::SceneObject* dot = PopupTemplates::Child(button, "RedDot", at, {30, 30});
  dot->set_active(false);
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  dot->add_component<AtlasImage>();
  return dot;
}

void Add(std::string_view window, engine::SceneObject& button) {
  for (const Badge& badge : kBadges) {
    if (badge.window != window || badge.button != button.name()) continue;
    engine::SceneObject* dot = Image(button);
    badge.add(*dot);
    dot->set_active(true);
    return;
  }
}

}  // namespace LobbyBadges
