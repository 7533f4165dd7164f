#pragma once
// The choice of which member's copy of a hero kind fights in a legion: the selection popup lists
// every member's copy with its state, and lets the side's captain (or the master) place a copy or
// take one out; the confirmation popup asks before a copy replaces the hero the server names as
// placed; the removal popup lets the editor pick the placed hero that leaves a full legion. The
// own-heroes popup shows the local player's heroes placed in the two legions.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class HeroGuildWarEditSlot;
class HeroSlotInventory;
class PlayerProfileSlot;

using LegionHeroRecord = Shared<ZKShare::Define::SLegionHero>;
using LegionHeroList = SharedList<LegionHeroRecord>;

// A member's copy in the selection list: its owner, placement badges, in-use warning, the effect
// on the copy placed on this side, and the shade of a copy this side cannot take.
class HeroGuildWarSelectHeroSlot : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Nickname;
  engine::Ref<HeroSlotInventory> m_Slot;
  std::array<engine::Ref<engine::SceneObject>, 2> m_arrPositionIcon;  // attack, defence badge
  engine::Ref<engine::SceneObject> m_warningIcon, m_selectEffect;
  LegionHeroRecord heroInfo;
  std::function<void()> onChangeCallback;
  std::function<void(int32_t code, std::string text)> onFailCallback;
  ZKShare::Define::GuildWarPosition eEditPosition = ZKShare::Define::GuildWarPosition::Attacker;
  // Raised by a row's long press with its copy; shared by all rows.
  static inline engine::Signal<const Shared<ZKShare::Define::SHero>&> onLongPressEvent;

  void InitializeEntity(ZKShare::Define::GuildWarPosition ePosition, LegionHeroRecord data,
                        std::function<void()> onChange,
                        std::function<void(int32_t, std::string)> onFail);
  void SetActiveBadge();
  void SetActiveShade(bool enable);
  // A free or in-use copy is placed; a placed one is taken out from its own side only.
  void CallbackSelectSlot(const Shared<ZKShare::Define::SHero>& hero);
  void SetFormGuildWar();
  void CustomLongPressEvent() { onLongPressEvent.raise(heroInfo); }
};
class ScrollContent_HeroGuildWarSelectHeroSlot : public ScrollContent<HeroGuildWarSelectHeroSlot> {
};

class GuildWarEditSelectPlayerPopup : public PopupBase {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/HeroGuildWarSelectHeroSlot";
  engine::Ref<LocalizeString> m_Desc;
  engine::Ref<ScrollContent_HeroGuildWarSelectHeroSlot> m_ScrollContent;
  ZKShare::Define::GuildWarPosition eEditPosition = ZKShare::Define::GuildWarPosition::Attacker;
  LegionHeroList liLegionHero = MakeSharedList<LegionHeroRecord>();
  Shared<ZKShare::Define::SHero> heroInfo;

  // The copies strongest first; the list stays the manager's, redrawn after each change.
  void InitializePopup(ZKShare::Define::GuildWarPosition ePosition,
                       Shared<ZKShare::Define::SHero> data, LegionHeroList list);
  // The editor's cell opens the popup by its window key with the side and the kind's table id;
  // the copies are the manager's legion list of that kind.
  void InitializeFromCell(ZKShare::Define::GuildWarPosition ePosition, int32_t tableid);
  void OnChangeCallback();
  // The error code's name as a toast, the line-up fetched again, then the popup closes.
  void OnFailCallback(int32_t code, const std::string& result);
  void HandlerScrollContent(int32_t nIndex, HeroGuildWarSelectHeroSlot* slot);
  void HeroGuildWarSelectHeroSlot_onLongPressEvent(const Shared<ZKShare::Define::SHero>& _hero);

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override { m_longPress = {}; }
  void OnDelete() override { m_longPress = {}; }
  void OnExit() override;

 private:
  engine::ScopedConnection m_longPress;
};

class GuildWarEditSelectPlayerConfirmPopup : public PopupBase {
 public:
  engine::Ref<HeroSlotInventory> m_BeforeSlot, m_AfterSlot;
  engine::Ref<LocalizeString> m_Nickname;
  std::function<void()> onConfirmCallback;

  void InitializePopup(Shared<ZKShare::Define::SHero> beforeData, LegionHeroRecord afterData,
                       std::function<void()> onConfirm);
  void OnClick_Confirm();

 protected:
  void OnEnter() override;
};

// A placed hero in the removal list.
class HeroGuildWarUnSelectHeroSlot : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Nickname;
  engine::Ref<HeroSlotInventory> m_Slot;
  std::array<engine::Ref<engine::SceneObject>, 2> m_arrPositionIcon;
  engine::Ref<engine::SceneObject> m_selectEffect;
  LegionHeroRecord heroInfo;
  std::function<void(const Shared<ZKShare::Define::SHero>&)> onChangeCallback;
  ZKShare::Define::GuildWarPosition eEditPosition = ZKShare::Define::GuildWarPosition::Attacker;
  static inline engine::Signal<const Shared<ZKShare::Define::SHero>&> onLongPressEvent;

  void InitializeEntity(ZKShare::Define::GuildWarPosition ePosition, LegionHeroRecord data,
                        bool bIsSelected,
                        std::function<void(const Shared<ZKShare::Define::SHero>&)> onChange);
  void CustomLongPressEvent() { onLongPressEvent.raise(heroInfo); }
};
class ScrollContent_HeroGuildWarUnSelectHeroSlot
    : public ScrollContent<HeroGuildWarUnSelectHeroSlot> {};

class GuildWarUnsetHeroPopup : public PopupBase {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/HeroGuildWarUnSelectHeroSlot";
  engine::Ref<LocalizeString> m_desc;
  engine::Ref<HeroSlotInventory> m_beforeSlot, m_afterSlot;
  engine::Ref<ScrollContent_HeroGuildWarUnSelectHeroSlot> m_scrollContent;
  engine::Ref<engine::ui::Button> m_confirmBtn;
  std::function<void(const LegionHeroRecord&)> onConfirmCallback;
  LegionHeroList listHero = MakeSharedList<LegionHeroRecord>();
  LegionHeroRecord selectHero;
  ZKShare::Define::GuildWarPosition eEditPosition = ZKShare::Define::GuildWarPosition::Attacker;

  void InitializePopup(ZKShare::Define::GuildWarPosition ePosition, LegionHeroRecord hero,
                       LegionHeroList list, std::function<void(const LegionHeroRecord&)> onResult);
  void OnSelectCallback(const Shared<ZKShare::Define::SHero>& _hero);
  // Without a choice nothing happens; the popup stays open until the manager closes it.
  void OnClick_Confirm();

 protected:
  void OnEnter() override;
  void OnLeave() override { m_longPress = {}; }
  void OnDelete() override { m_longPress = {}; }

 private:
  void OnLongPress(const Shared<ZKShare::Define::SHero>& hero);
  engine::ScopedConnection m_longPress;
};

class GuildWarMyHeroPopup : public PopupBase {
 public:
  engine::Ref<PlayerProfileSlot> m_profileSlot;
  engine::Ref<LocalizeString> m_nickName, m_power, m_NoHeroDesc;
  engine::Ref<HeroGuildWarEditSlot> m_attackSlot, m_defenseSlot;

  // The player's own heroes of those ids, each shown only when found; the power of both.
  void InitializePopup(int32_t atkHeroid, int32_t defHeroid);

 protected:
  void OnEnter() override;
};

namespace GuildWarSelectPopups {
// Registers the five popups' templates and windows.
void Register();
}  // namespace GuildWarSelectPopups
