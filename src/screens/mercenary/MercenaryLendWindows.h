#pragma once
// The friends screens' hero-lending parts: the tab of the player's heroes lent out
// (LendGenericWindow), the tab of the requests for them with lend and refuse buttons
// (RequestLendWindow), and the offer row of the rent popup with its request and withdraw buttons
// (MercenaryRentEntity). Each row keeps only the record it shows; the tabs re-read the mercenary
// manager on every rebuild. A row raises its class's change event once a reply of its buttons
// has been applied, and the window listening rebuilds itself from the manager. Every row shows
// its hero's combat power: a lent hero's without a stat bonus, an asked-for or offered hero's
// with the player's own.

#include <cstdint>
#include <vector>

#include "content/mercenary/MercenaryManager.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "screens/heroes/ui/HeroInventoryPage.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

// ---- The lent heroes -------------------------------------------------------------------------

// One of the player's heroes lent out: the hero, its power and the borrower's name.
class MercenaryLendedEntity : public engine::Component {
 public:
  engine::Ref<HeroSlot> m_HeroSlot;
  engine::Ref<engine::ui::Text> m_NameText;  // a player's name: plain text
  engine::Ref<LocalizeString> m_PowerText;

  // The own hero of the record (none when the roster no longer holds it) and the borrower's
  // friend nickname, empty when the borrower is no longer a friend.
  void InitializeEntity(const Shared<ZKShare::Define::SMercenaryLended>& lended);

  Shared<ZKShare::Define::SMercenaryLended> m_Lended;
  Shared<ZKShare::Define::SFriend> m_FriendInfo;
  Shared<ZKShare::Define::SHero> m_HeroInfo;
};

class ScrollContent_MercenaryLendedEntity : public ScrollContent<MercenaryLendedEntity> {};

class LendGenericWindow : public engine::Component {
 public:
  engine::Ref<ScrollContent_MercenaryLendedEntity> m_ScrollContent;
  engine::Ref<engine::SceneObject> m_NothingText;

  // Sizes the list to the lent heroes; the empty text shows when there is none.
  void InitializeWindow();
  void HandlerScrollContent(int32_t index, MercenaryLendedEntity* row);

 protected:
  void on_enable() override;
  void on_disable() override;
};

// ---- The requests for the player's heroes ----------------------------------------------------

// One asking player and the own hero asked for, with lend and refuse.
class MercenaryLendRequestEntity : public engine::Component {
 public:
  // Raised after a lend or a refusal of a row has been applied.
  static inline engine::Signal<> OnChangeEvent;

  engine::Ref<HeroSlot> m_HeroSlot;
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  engine::Ref<engine::ui::Text> m_NameText;  // the asking player's name, empty while unknown
  engine::Ref<LocalizeString> m_PowerText;

  // The asking player is looked up among the friends, then among the guild's members: a known
  // one shows the name and the icon (a tap opens the profile), an unknown one an empty name and
  // the blank icon. The power is the hero's with `statBonus`. `heroID` is the hero asked for;
  // `hero` its record, none when the own roster lacks it (dismissed, or not loaded yet).
  void InitializeEntity(int64_t playerID, int32_t heroID,
                        const Shared<ZKShare::Define::SHero>& hero,
                        const Shared<ZKShare::Define::SStatBonus>& statBonus);
  // Lends the hero asked for to the asking player (Mercenary/Lend); no sound.
  void OnClickConfirm();
  // Refuses the request (Mercenary/LendDeny); no sound.
  void OnClickIgnore();

  int64_t m_PlayerID = 0;
  int32_t m_HeroID = 0;
  Shared<ZKShare::Define::SHero> m_Hero;
  Shared<ZKShare::Define::SStatBonus> m_StatBonus;
  Shared<ZKShare::Define::SPlayer> m_FriendInfo;  // the asking player's record, none when unknown
};

class ScrollContent_MercenaryLendRequestEntity : public ScrollContent<MercenaryLendRequestEntity> {
};

class RequestLendWindow : public engine::Component {
 public:
  engine::Ref<ScrollContent_MercenaryLendRequestEntity> m_ScrollContent;
  engine::Ref<engine::SceneObject> m_NothingText;
  engine::Ref<engine::ui::Button> m_FastLendButton;
  engine::Ref<engine::ui::Button> m_AllIgnoreButton;
  std::vector<MercenaryPlayerSet> m_liLendPlayer;

  // The request rows (one per asking player of each entry, in order); with none the empty text
  // shows and the lend-all and refuse-all buttons are disabled.
  void InitializeWindow();
  void HandlerScrollContent(int32_t index, MercenaryLendRequestEntity* row);
  // Lends every requested hero (Mercenary/LendFast), then rebuilds.
  void OnClickFastLend();
  // Refuses every request (Mercenary/LendDenyAll), then rebuilds.
  void OnClickAllIgnoreLend();
  void HandlerChangeEntity() { InitializeWindow(); }

 protected:
  void on_enable() override;
  void on_disable() override;
};

// ---- The offers of a hero kind ---------------------------------------------------------------

// One offer of another player's hero: the lender's name, how many asked for it, and request or
// withdraw by whether the player has asked; an offer already lent shows to whom instead.
class MercenaryRentEntity : public engine::Component {
 public:
  static constexpr const char* kMaxRentals = "ui_localize_notice max mercenary unit";
  static constexpr const char* kMaxRequests = "ui_localize_notice max request mercenary";
  static constexpr const char* kProcess = "ui_localize_mercenary process";

  // Raised after a rent request's or a withdrawal's reply has been applied.
  static inline engine::Signal<> OnChangeEvent;

  engine::Ref<HeroSlot> m_HeroSlot;
  engine::Ref<engine::ui::Text> m_NameText;  // the lender's name: plain text
  engine::Ref<LocalizeString> m_PowerText;
  engine::Ref<LocalizeString> m_ReqCountText;
  engine::Ref<engine::SceneObject> m_RequestPart;  // shown while the offer is not lent out
  engine::Ref<engine::SceneObject> m_RentedPart;   // shown once it is
  engine::Ref<LocalizeString> m_ProcessText;
  engine::Ref<engine::SceneObject> m_RequestButton;  // shown while not asked for
  engine::Ref<engine::SceneObject> m_CancelButton;   // shown while asked for

  void InitializeEntity(const Shared<ZKShare::Define::SMercenaryRent>& rent);
  // Within the limits asks for the offer (Mercenary/Rent), else the limit's toast.
  void OnClickRequest();
  // Withdraws the request (Mercenary/RentCancel).
  void OnClickCancel();
  // Fewer rentals than SupplyMercenaryCount and fewer open requests than RequestMercenaryCount;
  // else the toast of the first limit reached (the rentals first).
  static bool IsVaildCondition();

  Shared<ZKShare::Define::SMercenaryRent> m_Rent;
};

class ScrollContent_MercenaryRentEntity : public ScrollContent<MercenaryRentEntity> {};

namespace MercenaryTemplates {

inline constexpr const char* kLendedRow = "UI/Slot/MercenaryLendedEntity";
inline constexpr const char* kRequestRow = "UI/Slot/MercenaryLendRequestEntity";
inline constexpr const char* kRentRow = "UI/Slot/MercenaryRentEntity";

// A recycled list of rows of template `row` in a view of `size` under `parent`.
template <class List>
List* BuildList(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                engine::ui::Vec2 size, const char* row);
// The row templates of the three lists.
void RegisterRows();

template <class List>
List* BuildList(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                engine::ui::Vec2 size, const char* row) {
  return PopupTemplates::ScrollList<List>(parent, name, pos, size, row, 1);
}

}  // namespace MercenaryTemplates
