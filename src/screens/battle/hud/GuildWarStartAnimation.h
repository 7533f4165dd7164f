#pragma once
// The guild war's opening: both sides' units and the versus mark play "in", hold on "idle" while
// both guilds' emblem groups are faded in, then play "out" as the groups fade out; the finish
// callback then runs once and the object switches off. A touch ends the hold, after its first
// half second.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "model/define/PlayerRecords.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "ui/widgets/LocalizeString.h"

// One side of the opening: the unit whose skin it shows, the guild's name and emblem id (carried,
// not drawn: the emblems are set on their own).
struct GuildWarAnimInfo {
  int32_t unitID = 0;
  std::string guildName;
  int32_t emblemID = 0;

  GuildWarAnimInfo() = default;
  GuildWarAnimInfo(int32_t _unitID, std::string _guildName, int32_t _emblemID)
      : unitID(_unitID), guildName(std::move(_guildName)), emblemID(_emblemID) {}
  GuildWarAnimInfo(int32_t _unitID, const ZKShare::Define::SGuildMini& guild)
      : unitID(_unitID), guildName(guild.name), emblemID(guild.emblemid) {}
};

class GuildWarStartAnimation : public engine::Component {
 public:
  // The touch that ends the hold counts only once this much of it has passed.
  static constexpr float kTouchLockSeconds = 0.5f;
  // An "in" or "out" the ally unit's graphic cannot play (its skeleton has no data) counts as
  // played once this much has passed, so the opening still ends.
  static constexpr float kUnplayedSeconds = 1.5f;

  engine::Ref<engine::anim::UiSkeleton> m_AllyUnitGraphic, m_EnemyUnitGraphic, m_VSGraphic;
  engine::Ref<engine::ui::CanvasGroup> m_AllyEmblemCanvas, m_EnemyEmblemCanvas;
  engine::Ref<GuildEmblemSlot> m_AllyEmblem, m_EnemyEmblem;
  engine::Ref<GuildLevelSlot> m_AllyGuildLevel, m_EnemyGuildLevel;
  engine::Ref<LocalizeString> m_AllyGuildName, m_EnemyGuildName;
  float m_fWaitTime = 2.0f;
  GuildWarAnimInfo allyInfo, enemyInfo;
  engine::ui::Vec2 allyEmblemOriginPosition, enemyEmblemOriginPosition;
  std::function<void()> onFinishCallback;

  // The phase the opening is in; Done once the finish has run.
  enum class Phase : int32_t { None, In, Hold, Out, Done };
  Phase phase() const { return m_ePhase; }

  // That side's emblem (frame 0) and level badge.
  void InitializeGuildEmblem(int32_t emblemIndex, int32_t level, bool isAlly);
  // Keeps the records and the callback, writes both guild names and starts the opening.
  void InitAnimation(GuildWarAnimInfo ally, GuildWarAnimInfo enemy,
                     std::function<void()> finishCallback);
  // From the hold to "out" and the fade-out.
  void EndAnimation();

  // The ally unit's animation completed: "in" goes on to the hold, "out" to the finish. Taken on
  // at the component's next frame, so the skeleton is never re-initialized inside its own
  // callback.
  void HandleAllyAnimationComplete() { m_bAllyCompleted = true; }

 protected:
  void on_start() override;
  void on_update() override;

 private:
  void StartAnimation();
  void Release();
  // Every skeleton re-initialized with the animation; the unit skeletons with the side's skin.
  void PlayAll(const char* animation, bool loop);
  void SetEmblemAlpha(float alpha);
  void Finish();

  Phase m_ePhase = Phase::None;
  bool m_bAllyCompleted = false;
  // The emblem fade: +1 in, -1 out, 0 none; its value.
  int32_t m_nFadeDirection = 0;
  float m_fFade = 0.0f;
  float m_fHoldLeft = 0.0f;
  // The time left of an animation the ally graphic cannot play; none (below 0) while it plays.
  float m_fUnplayedLeft = -1.0f;
};
