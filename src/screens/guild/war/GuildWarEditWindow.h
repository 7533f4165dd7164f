#pragma once
// The legion editor inside the guild war screen: a tab per legion (attack, defence), the grid of
// every hero kind by faction with the guild's copy of each kind and the placed ones marked, the
// captain and legion counts and the legion's total power. Only the side's captain or the guild
// master may open a kind's member copies; leaving with an unfinished legion asks first.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/guild/membership/GuildMemberEntity.h"
#include "tables/registry/Unit.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

class HeroSlotInventory;

// A cell of the legion grid: one hero kind with the side's copy of it, or an empty cell.
class HeroGuildWarEditSlot : public engine::Component {
 public:
  using Unitbase = TableData::TableData_Unitbase;

  engine::Ref<LocalizeString> m_Nickname;
  engine::Ref<HeroSlotInventory> m_Slot;
  std::array<engine::Ref<engine::SceneObject>, 2> m_arrPositionIcon;  // attack, defence badge
  engine::Ref<engine::SceneObject> m_selectEffect;

  const Unitbase* tableInfo = nullptr;
  Shared<ZKShare::Define::SHero> heroInfo;
  ZKShare::Define::GuildWarPosition eEditPosition = ZKShare::Define::GuildWarPosition::Attacker;
  // The colour pulse's time (0..1) last applied to the shown effect.
  float tweenTime = 0.0f;

  void InitializeEntity(ZKShare::Define::GuildWarPosition ePosition, const Unitbase* unitInfo,
                        Shared<ZKShare::Define::SHero> data, bool bNonEffect);
  void InitializeEntity();  // an empty cell
  // Badges by placement on the cell's side; none without a hero.
  void SetActiveBadge();
  void SetActiveSlot(bool enable);
  void SetActiveEffect(bool enable);
  void SetTweenColorTime(float fTime);
  bool IsActiveEffect() const;

  // Raised by a cell's long press with its hero; shared by all cells.
  static inline engine::Signal<const Shared<ZKShare::Define::SHero>&> onLongPressEvent;
  void CustomLongPressEvent() { onLongPressEvent.raise(heroInfo); }

  void CallbackSelectSlot(const Shared<ZKShare::Define::SHero>& hero);
  void CallbackSelectDisableSlot(const Unitbase* unit);
};

class ScrollContent_HeroGuildWarEditSlot : public ScrollContent<HeroGuildWarEditSlot> {};

// The head of a faction column.
class GuildWarLineBackground : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_Background, m_FactionIcon;
  void InitializeEntity(int32_t faction);
};

// A line of the captain card's record: its icon, text and tooltip key.
class GuildWarCaptainStatusEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<LocalizeString> m_Context;
  std::string m_TooltipData;
  void InitializeEntity(const std::string& iconName, const std::string& tooltip,
                        const std::string& key, std::vector<std::string> args);
  // A line of a fixed text (a number, or a number and a localized word).
  void InitializeText(const std::string& iconName, const std::string& tooltip,
                      const std::string& text);
};

// The captain card of a legion: the captain's name and battle record, or the card without one.
class GuildWarCaptainInfo : public engine::Component {
 public:
  enum class GuildWarCaptainStatus : int32_t {
    RECORD = 0,
    MOST_WINS = 1,
    MASTER_SCORE = 2,
    End = 3
  };

  engine::Ref<engine::SceneObject> m_Active, m_DeActive, m_deckReddt;
  engine::Ref<PlayerProfileSlot> m_playerSlot;
  engine::Ref<LocalizeString> m_playerName;
  std::array<engine::Ref<GuildWarCaptainStatusEntity>, 3> m_liStatusInfo;
  ZKShare::Define::GuildWarPosition eEditPosition = ZKShare::Define::GuildWarPosition::Attacker;
  Shared<ZKShare::Define::SGuildWarPlayer> playerInfo;
  std::function<void()> onClickCallback;

  // The side's captain from the guild manager.
  void InitializeEntity(ZKShare::Define::GuildWarPosition ePosition, std::function<void()> onClick);
  void InitializeEntity(ZKShare::Define::GuildWarPosition ePosition,
                        Shared<ZKShare::Define::SGuildWarPlayer> player,
                        std::function<void()> onClick);
  void SetActiveDeckReddot(bool enable);
  // The side's deck fetched, then the guild-war troop popup on it: at the captain position for
  // the master or the side's captain (who edit), else at the member position (who only look).
  void OnClick_Formation();
  void OnClick_Captain();
  // The attack record's rate: "0%" without battles, else the whole percentage of wins.
  static std::string WinRate(int32_t win, int32_t lose);

 private:
  GuildWarCaptainStatusEntity* Line(GuildWarCaptainStatus status) const {
    return m_liStatusInfo[static_cast<size_t>(status)].get();
  }
};

// A war member in the captain panel: the guild member row without its battle button, the
// member's master score, and the check and background of the chosen row.
class GuildWarMemberEntity : public GuildMemberEntity {
 public:
  static constexpr const char* kTemplate = "UI/Slot/GuildWarMemberEntity";
  engine::Ref<AtlasImage> m_background;
  engine::Ref<engine::SceneObject> m_checkIcon;
  engine::Ref<LocalizeString> m_gcPoint;
  int32_t nEntityIndex = -1;
  std::function<void(int32_t)> onClickCallback;

  void InitEntity(int32_t nIndex, const Shared<ZKShare::Define::SGuildWarPlayer>& member,
                  bool selected, std::function<void(int32_t)> onClick);
  void OnClick() {
    if (onClickCallback) onClickCallback(nEntityIndex);
  }
};
class ScrollContent_GuildWarMemberEntity : public ScrollContent<GuildWarMemberEntity> {};

class GuildWarEditWindow : public engine::Component {
 public:
  using Unitbase = TableData::TableData_Unitbase;
  static constexpr int32_t kFactionCount = 6;

  std::map<int32_t, std::vector<const Unitbase*>> dicUnitInfo;  // faction 1..6 → its heroes
  std::map<int32_t, Shared<ZKShare::Define::SHero>> dicCurrentPlayer;  // table id → side's copy
  ZKShare::Define::GuildWarPosition eEditPosition = ZKShare::Define::GuildWarPosition::Attacker;

  // The captain panel: the war members listed and the chosen row (-1 for none).
  std::vector<Shared<ZKShare::Define::SGuildWarPlayer>> liCurrentPlayer;
  int32_t nSelectCaptainPlayer = -1;

  std::array<engine::Ref<engine::ui::Toggle>, 2> m_editTapToggle;  // attack, defence
  engine::Ref<AtlasImage> m_captainIcon, m_legionIcon;
  engine::Ref<LocalizeString> m_captainTitle, m_legionTitle, m_captainCount, m_legionCount,
      m_totalPower;
  std::array<engine::Ref<GuildWarLineBackground>, kFactionCount> m_arrGuildWarLineBackground;
  engine::Ref<ScrollContent_HeroGuildWarEditSlot> m_guildEditSlotScroll;
  engine::Ref<engine::SceneObject> m_legionParent, m_captainParent, m_cancelButton;
  engine::Ref<engine::SceneObject> m_GuildWarTestButton;
  engine::Ref<GuildWarCaptainInfo> m_guildCaptainInfo;
  engine::Ref<LocalizeString> m_CaptainSelectDesc;
  engine::Ref<ScrollContent_GuildWarMemberEntity> m_guildWarMemberScroll;

  // The faction lists: the hero rows by faction, highest initial grade first, then by id.
  void BuildUnitInfo();
  void InitializeWindow(ZKShare::Define::GuildWarPosition ePosition);
  void RefrashWindow(bool bRefreshScroll);
  void Initialize(ZKShare::Define::GuildWarPosition ePosition, bool bRefreshScroll);
  void Release();
  void SetActiveCaptain(bool enable);
  bool IsCaptainCategory() const;
  static constexpr int32_t GetCaptainCount() { return 1; }
  // Six cells a row, as many rows as the longest faction list.
  int32_t GridCellCount() const;

  // The card's tap: the master's captain panel in the ready period, opened with the war members
  // or closed again.
  void OnClickCaptainInfoCallback();
  // A member row's tap: the row becomes the choice and the list is redrawn.
  void OnClickCaptainPlayerCallback(int32_t nIndex);
  void HandlerMemberScrollContent(int32_t nIndex, GuildWarMemberEntity* entity);
  // The guild refreshed first when a listed player is no member.
  void InitializeScroll_Captain();
  // The members by war right, guild position and rights (stable, -1 for non-members), the side's
  // captain preselected, else the master.
  void SetScroll();
  // The chosen player becomes the side's captain unless he already is.
  void SetFixCapation();
  // The battle period refuses captain changes with a toast naming the side.
  bool IsImpossiablePlayingGuildWarContent() const;

  void OnClick_Confirm();
  void OnClick_Cancel();
  void OnClick_GuildWarTest();
  void HandlerEditScrollContent(int32_t nIndex, HeroGuildWarEditSlot* entity);
  // The owner's copy of a long-pressed hero, shown view-only.
  void HeroGuildWarEditSlot_onLongPressEvent(const Shared<ZKShare::Define::SHero>& hero);
  // The colour pulse of every shown effect, in step, once a second.
  void on_update() override;
  void on_enable() override;
  void on_disable() override;

  // Builds the editor under the war screen's edit contents and installs the war screen's hooks.
  static GuildWarEditWindow* Build(engine::SceneObject& parent);
  static void Register();

 private:
  void InitializeToggle(ZKShare::Define::GuildWarPosition ePosition);
  void OnToggle(int32_t index, bool on);
  void ReopenGeneral();
  float effectTime_ = 0.0f;
  engine::ScopedConnection longPress_;
};
