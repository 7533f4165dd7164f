#pragma once
// The members walking the guild field's roads: each figure shows the hero of the member's profile
// icon with a name plate, steps from road cell to neighbouring road cell once per run time, never
// turning straight back unless nothing else is open, and rests a while after a few steps. The map
// chooses who walks (members whose icon is a hero skin preferred) and where each starts. Every
// draw of the walkers and the house keeper is the world's presentation random, never the
// battle's; a test fixes them apart from the screens' other draws (FixedDraw).

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "model/content/guild/GuildCharacterData.h"
#include "model/content/guild/GuildDefine.h"
#include "model/define/PlayerRecords.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class DialogTalk;
class GuildMap;
class GuildTile;

namespace GuildFieldWalk {

using Desire = GuildDefine::GUILD_CHARACTER_MOVE_DESIRE;
// A uniform draw in [lo, hi).
using Draw = std::function<int32_t(int32_t lo, int32_t hi)>;
// The walkers' draws when a test fixes them.
inline engine::Hook<int32_t(int32_t lo, int32_t hi)> FixedDraw{"GuildFieldWalk::FixedDraw"};
// A walker's or the keeper's draw in [lo, hi).
int32_t WalkDraw(int32_t lo, int32_t hi);

// The way straight back: 3 minus the direction; NULL_ stays NULL_.
Desire GetIgnoreDesire(Desire desire);
// Steps before the next rest: the largest integer with maxRestMove 0 (never rests), else a draw
// in [minRestMove, maxRestMove).
int32_t RestTick(const GuildCharacterData& data, const Draw& draw);

// The list entries of the other members who walk, in place order. `others` are the members' list
// positions without the local player; they are shuffled by 200 exchanges of entry 0 with a drawn
// entry; count = min(others, limit - 1). Then, with a budget of `skinCount`, each hero-skin
// member at or beyond count takes the place of the earliest plain member among the first count
// not yet replaced; every hero-skin member seen spends one of the budget.
std::vector<int32_t> ChooseWalkers(std::vector<int32_t> others, int32_t limit, int32_t skinCount,
                                   const std::function<bool(int32_t entry)>& isHeroSkin,
                                   const Draw& draw);

}  // namespace GuildFieldWalk

class GuildFieldCharacter : public engine::Component {
 public:
  using Member = ZKShare::Define::SGuildMember;

  engine::Ref<engine::anim::UiSkeleton> m_baseCharacterSkel;
  engine::Ref<AtlasImage> m_characterNameBG;
  engine::Ref<LocalizeString> m_characterNameText;
  GuildCharacterData m_guildCharacterData;
  // The figure's speech bubble: in the house a tap shows the voice row's text (Valuse) on it as
  // a left line of the unit that closes by itself and speaks the row's voice. The template has
  // one; a figure without it ignores taps.
  engine::Ref<DialogTalk> m_dialog;
  engine::Ref<GuildMap> m_guildMap;
  Shared<Member> m_member;
  engine::Ref<GuildTile> m_standTile, m_prevTile;
  GuildFieldWalk::Desire m_desire = GuildFieldWalk::Desire::NULL_;
  GuildDefine::GUILD_MAP_TYPE m_guildMapType = GuildDefine::GUILD_MAP_TYPE::MAIN;
  bool m_wantRest = false;
  std::string m_prevPlayAnim;
  int32_t m_leftRestTick = 0;

  void InitCharacter(const Shared<Member>& member, GuildMap* parent,
                     GuildDefine::GUILD_MAP_TYPE type);
  void SetMember(const Shared<Member>& member);
  const Shared<Member>& GetMember() const { return m_member; }
  void SetStandTile(GuildTile* tile);
  void StartMove();
  // One step decision: rest, stand or step onto a drawn open neighbour.
  void MoveCharacter();
  bool IsDontMove(GuildFieldWalk::Desire ignoreDesire) const;
  void UpdateCharacterAnim(const std::string& animName, bool isLoop);
  // A tap: one of the hero's voice lines, drawn among its get, ultimate, death, entry and
  // greeting lines; in the house as a speech line, on the main map as the voice alone (the
  // voice track stopped first, the effects lowered meanwhile). A drawn line the unit lacks, or a
  // figure without its speech bubble, does nothing.
  void OnClick();
  // Whether the glide to the last step's target is under way.
  bool IsGliding() const { return m_gliding; }

  // The figure template: the skeleton, the name plate and its label, the speech bubble; hidden.
  static GuildFieldCharacter* Build(engine::SceneObject& parent);

 protected:
  void on_update() override;
  void on_disable() override;

 private:
  void SetCharacter();
  engine::Sequence CoMove();
  engine::Sequence CoRest();

  engine::SequenceSlot m_moveSequence, m_restSequence;
  engine::Vec3 m_glideFrom, m_glideTo;
  float m_glideT = 0;
  bool m_gliding = false;
};

// The house keeper: idles, writes now and then (every 3 to 5 seconds), and says one of five lines
// with its voice and a speech bubble when tapped; taps while it speaks are ignored.
class GuildNpcCharacter : public engine::Component {
 public:
  // One line of the talk table, chosen by a draw of 0 to 9 (`upTo` the highest draw taking it).
  struct TalkLine {
    int32_t upTo;
    const char* key;
    const char* voice;
  };
  static const TalkLine kTalks[5];
  static const TalkLine& TalkFor(int32_t draw);

  engine::Ref<engine::anim::UiSkeleton> m_baseCharacterSkel;
  engine::Ref<engine::ui::CanvasGroup> m_dialogCanvas;
  engine::Ref<LocalizeString> m_dialogText;
  std::function<void()> m_action;
  bool m_isTalk = false;

  void InitNpc();
  // With `init` the skeleton restarts on the animation; else the tracks are cleared and it is
  // queued. A one-shot animation runs the callback when it completes.
  void UpdateCharacterAnim(const std::string& animName, bool isLoop, float timeScale, bool init,
                           std::function<void()> callBack);
  void OnClickCharacter();
  void AnimationState_Complete(engine::anim::TrackEntry* trackEntry);

  static GuildNpcCharacter* Build(engine::SceneObject& parent, engine::ui::Vec2 pos);

 protected:
  void on_disable() override;

 private:
  engine::Sequence CoWrite();
  engine::Sequence CoTalk();

  engine::SequenceSlot m_writeSequence, m_talkSequence;
};
