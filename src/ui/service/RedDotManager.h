#pragma once
// The registry of the red dots: the shown badges of each type, which a feature re-checks by type
// after a change (Refresh) and the lobby all at once (AllRefresh). A refresh of a hub's feature
// cascades to the hub's own badge (GACHA, RANKINGBOARD and ASEND to CAMP_MENU; MINIGAME and
// BOUNTY to AREA_MENU), and every refresh ends by asking the top menu bars to re-compute their
// summary dots (TopMenuBase::OnRefreshReddot).
//
// It is a data singleton because the post-login load starts it with the other lobby managers
// (LoadTask_LoginProcess::InitializeManagers); the hero equipment checks and the account's news
// flags are the instance's. The registry and OnRedDotEvent are class-wide: badges register while
// shown, also before the load starts the manager, and only the release at a restart empties them.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

// clang-format off
#define ZK_ENUM_RedDotType(X)                                                             \
  X(NONE, -1)                                                                             \
  X(CHAT, 0) X(MAIL, 1) X(INVENTORY, 2) X(IDLEREWARD, 3) X(RANKINGBOARD, 4) X(QUEST, 5)   \
      X(FRIEND, 6) X(CASH_SHOP, 7) X(BOOK_TAB, 8) X(HERO_MENU, 9) X(HERO_TAB, 10)         \
          X(HERO_SKILL, 11) X(ASEND, 12) X(CAMP_MENU, 13) X(GACHA, 14) X(CHAT_TAB, 15)    \
              X(NOTICE, 16) X(EVENT, 17) X(RESONANCE, 18) X(GUILD, 19) X(MINIGAME, 20)    \
                  X(BOUNTY, 21) X(RACE_REWARD, 22) X(AREA_MENU, 23) X(RELATION, 24)       \
                      X(WORLDBOSS, 25) X(HOUSINGLIKE, 26) X(ABILITY, 27) X(EVENTBOSS, 28) \
                          X(EVENTROULETTE, 29) X(ADS, 30) X(End, 31)
// clang-format on
ENGINE_ENUM(RedDotType, int32_t, ZK_ENUM_RedDotType)

class RedDotBase;

class RedDotManager : public Singleton::Data::SingletonData<RedDotManager> {
 public:
  // How many roster positions the equipment check covers, and the draw count whose price the
  // gacha badges test (a ten-draw).
  static constexpr int REDDOT_HERO_CHECK_COUNT = 5;
  static constexpr int REDDOT_GACHA_CHECK_COUNT = 10;

  // The shown badges of each type, in the order they were shown. Held as handles: a badge whose
  // world ended without hiding it first (a restart, a test's world) is skipped, never called.
  static inline std::map<int32_t, std::vector<engine::Ref<RedDotBase>>> m_dicRedDot;
  // Every shown badge's re-check; raising it re-checks all shown badges.
  static inline engine::Signal<> OnRedDotEvent;
  // Raised with each type a Refresh re-checks (the cascade's parent too), before its badges.
  static inline engine::Signal<RedDotType> OnRefresh;

  // Re-checks the shown badges of the type, cascades to its hub's type, then raises the top menu
  // bars' refresh; a type without badges still cascades and raises it.
  static void Refresh(RedDotType type);
  // Every shown badge re-checks, then the hero equipment checks are recomputed.
  static void AllRefresh();
  // The hub type a refresh of the type cascades to; NONE when it has none.
  static RedDotType ParentType(RedDotType type);

  // Appends the badge to the type's list (no duplicate check).
  static void AddDics(RedDotType type, RedDotBase* dot);
  // Removes the badge from the type's list; an unknown type or badge is ignored.
  static void DelDics(RedDotType type, RedDotBase* dot);
  // Empties and removes the type's list.
  static void DelDicsAll(RedDotType type);

  // Recomputes, per roster position 0..4, whether the hero could put on better equipment, then
  // refreshes HERO_MENU and HERO_TAB. Positions beyond the roster are set false: a hero who left
  // the roster must not keep a dot.
  void UpdateReddotHeroList();
  // Whether any checked position (or the one position) has better equipment waiting; computes the
  // checks first when they were never computed.
  bool IsOnHeroReddot();
  bool IsOnHeroReddot(int index);
  // The hero screen's equipment button reported a hero: the checks are recomputed (the hero
  // itself is not needed).
  void HandleRedDotEventSmartEquip() { UpdateReddotHeroList(); }
  // HeroButtonWindow::OnEquipmentButtonEvent: the hero screen's button window raises it when its
  // equipment button reports a hero; the manager listens from its start to its release.
  static inline engine::Signal<> OnEquipmentButtonEvent;

  // The game server's news flags of the account news reply.
  bool newFriendAccountTop = false;
  bool newCashShopAccountTop = false;
  bool newGuildAccountTop = false;
  bool newBountyAccountTop = false;

 protected:
  // Installs the account's and the hero managers' red-dot hooks.
  bool InitInstance() override;
  // Clears OnRedDotEvent, the registry and the hooks it installed.
  void ReleaseInstance() override;

 private:
  std::optional<std::array<bool, REDDOT_HERO_CHECK_COUNT>> m_reddotHeroChecks;
};
