#pragma once
// The hero popup and its neighbours, declared with the static events the hero slots, lists and
// windows subscribe to. The popup's screens come with their own code; so far the popup records
// the openings it was asked for (`m_Requests`), which the slots make through the window manager
// by its class name (`HeroManagePopup::Open`).

#include <cstdint>
#include <string>
#include <vector>

#include "content/heroes/HeroHooks.h"
#include "engine/core/signal.h"
#include "engine/core/type_registry.h"
#include "model/define/HeroRecords.h"
#include "ui/popups/PopupBase.h"

namespace HeroScreens {

// Opens the window class `key` on the front layer through the window manager's deferred calls
// and calls `method` on it with `args`: how the hero screens reach windows whose code comes
// later.
void OpenWindow(const std::string& key, std::string method, std::vector<engine::Value> args);

}  // namespace HeroScreens

class HeroManagePopup : public PopupBase {
 public:
  // A change of one hero (level, grade, skin) and of the whole roster.
  static inline engine::Signal<const ZKShare::Define::SHero&>& OnChangeSingleHeroEvent =
      HeroHooks::OnChangeSingleHeroEvent;
  static inline engine::Signal<>& OnChangeAllHeroEvent = HeroHooks::OnChangeAllHeroEvent;

  // Opens the popup on the front layer through the window manager's deferred calls and calls
  // `method` on it with `args`.
  static void Open(std::string method, std::vector<engine::Value> args);
  // Registers the window class and the methods Open calls.
  static void Register();

  // An owned hero by its id, with the faction its list browses, the leave flag and the arrows.
  void InitalizeHero(int64_t heroID, int64_t property, bool leave, bool arrow);
  // A rented or lent hero: its lender and hero id; `ally` for the ally stat bonus.
  void InitializeMercenary(int64_t playerID, int64_t heroID, bool ally);
  // A hero of the ally guild-war line-up, by its hero id and owner: the popup reads the record
  // from the battle set-up's ally guild-war heroes and its stat bonus by the hero's table id on
  // the ally side (BattleStageManager::FindGuildWarStatBonusWithUnitID).
  void InitializeGuildWarTroop(int64_t heroID, int64_t playerID);
  // A carried hero of the dungeon or the labyrinth, by its hero id: a companion (with the
  // dungeon's or the ally stat bonus, arrows shown) and an own hero in the dungeon (faction 0, the
  // leave flag, the arrows); the labyrinth's own hero opens as an owned hero (InitalizeHero).
  void InitalizeDungeon(int64_t heroID, bool arrow);
  void InitalizeMaze(int64_t heroID, bool arrow);
  void InitalizeHero_Dungeon(int64_t heroID, int64_t property, bool leave, bool arrow);

  // The openings asked for, as "Method(arg,...)", oldest first.
  std::vector<std::string> m_Requests;
};

// The hero promotion's result window as HeroPromoteManager reaches it (HeroHooks::
// OpenHeroRewardWindow). Until the promotion screens land it is asked for as the slots ask for
// information popups (InfoPopups::Request: "HeroPromoteResultPopup.InitHeroReward(tableid,grade,
// level)").
namespace HeroPromoteScreens {
void InstallHooks();
}  // namespace HeroPromoteScreens

// The hero screens' main window: its menu change.
class HeroMainWindow {
 public:
  static inline engine::Signal<int32_t> OnChagneCurrentMenu;
};

// The level-up button of the hero popup: its press and the hero its level-up reply changed.
class HeroLevelUpButton {
 public:
  static inline engine::Signal<> OnPressCallbackEvent;
  static inline engine::Signal<const ZKShare::Define::SHero&> OnOutputCallbackEvent;
};
