/*
 * Fills the guild map with walking figures of guild members and runs the keeper figure of the
 * guild house. The map builds a fixed pool of walkers once, chooses which members to show, places
 * each on a road tile and then starts their loops. A walker's loop picks a neighbouring tile once
 * per runTime, while on_update glides the figure there in that same time. The keeper runs two
 * independent sequences, one for its writing animation and one for the speech bubble opened by a
 * tap. Both kinds of figure stop their sequences and reset their flags when disabled, so the loops
 * have to be started again afterwards.
 */
#include "screens/guild/home/GuildFieldCharacter.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "account/AccountManager.h"
#include "account/Helper_Skin.h"
#include "battle/Utils_Skeleton.h"
#include "battle/presentation/AudioManager.h"
#include "content/guild/GuildManager.h"
#include "core/Utils.h"
#include "core/Utils_Text.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "screens/guild/home/GuildMap.h"
#include "screens/quest/dialog/DialogTalk.h"
#include "tables/registry/Guild.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace GuildFieldWalk {

// The upper bound is exclusive for the callers here: they index lists with WalkDraw(0, size) and
// take one of four directions from WalkDraw(0, 4). A FixedDraw, when set, replaces the world's
// random source and has to keep to that range.
int32_t WalkDraw(int32_t lo, int32_t hi) {
  if (FixedDraw) return FixedDraw(lo, hi);
  return GuiManager::Instance()->object().world().random().range(lo, hi);
}

Desire GetIgnoreDesire(Desire desire) {
  if (desire == Desire::NULL_) return Desire::NULL_;
  // Pairs the four directions as 0 with 3 and 1 with 2. NULL_ is no part of the pairing, hence the
  // early return above.
  return static_cast<Desire>(3 - static_cast<int32_t>(desire));
}

int32_t RestTick(const GuildCharacterData& data, const Draw& draw) {
  // A maximum of 0 turns resting off by giving a step count that is not used up in practice.
  // Otherwise the maximum itself is not drawn: 3 and 6 give 3 to 5 steps.
  if (data.maxRestMove == 0) return INT_MAX;
  return draw(data.minRestMove, data.maxRestMove);
}

// Returns the entries to show, drawing hero skins in from behind the cut. With limit 4 and
// skinCount 2 the cut is at 3 entries; for a shuffled plain, skin, plain, plain, skin, the skin at
// 1 uses one of the budget and the skin at 4 trades places with the plain entry at 0, so two skins
// and one plain entry remain.
std::vector<int32_t> ChooseWalkers(std::vector<int32_t> others, int32_t limit, int32_t skinCount,
                                   const std::function<bool(int32_t entry)>& isHeroSkin,
                                   const Draw& draw) {
  const auto size = static_cast<int32_t>(others.size());
  // Shuffles by swapping the first entry with a drawn one 200 times. An empty list is skipped
  // because there is no index to draw.
  if (size > 0) {
    for (int32_t i = 0; i < 200; ++i)
      std::swap(others[0], others[static_cast<size_t>(draw(0, size))]);
  }
  // One place of the limit is kept for the local player, who is not among the others. A limit of 0
  // would give -1 and is raised to 0.
  const int32_t count = std::max(0, std::min(size, limit - 1));
  int32_t budget = skinCount;
  std::deque<int32_t> plain;
  for (int32_t index = 0; index < size && budget >= 1; ++index) {
    if (isHeroSkin(others[static_cast<size_t>(index)])) {
      if (index >= count && !plain.empty()) {
        std::swap(others[static_cast<size_t>(plain.front())], others[static_cast<size_t>(index)]);
        plain.pop_front();
      }
      // Skins already in front of the cut use up the budget too, as do those behind it that find
      // no plain entry to replace. The budget ends the search but removes nothing, so skins that
      // the shuffle put in front stay even beyond skinCount.
      --budget;
    } else if (index < count) {
      plain.push_back(index);
    }
  }
  others.resize(static_cast<size_t>(count));
  return others;
}

}  // namespace GuildFieldWalk

namespace {

using GuildFieldWalk::WalkDraw;

const TableData::TableData_Unitbase* WalkerUnit(const ZKShare::Define::SGuildMember& member) {
  const std::vector<int32_t> ids = Utils::ParseProfileIDs(member.profileids);
  // The first profile id decides the figure. Null, for no ids or no matching unit, makes
  // SetCharacter hide the walker.
  return ids.empty() ? nullptr : TableManager::Unit::Base::Find(ids.front());
}

constexpr engine::Color kWalkerOtherName{0.5372f, 0.9058f, 0.9725f, 1.0f};

}  // namespace

// ---- Figure ----

void GuildFieldCharacter::InitCharacter(const Shared<Member>& member, GuildMap* parent,
                                        GuildDefine::GUILD_MAP_TYPE type) {
  m_guildMap = parent;
  m_member = member;
  m_guildMapType = type;
  m_leftRestTick = GuildFieldWalk::RestTick(m_guildCharacterData, WalkDraw);
  // This scales the root, while SetCharacter and MoveCharacter scale the figure below it, so the
  // two factors multiply on screen.
  object().transform().set_local_scale(type == GuildDefine::GUILD_MAP_TYPE::HOUSE
                                           ? GuildDefine::TMP_HOUSE_LEFT_LOOK
                                           : GuildDefine::TMP_LEFT_LOOK);
  SetCharacter();
}

void GuildFieldCharacter::SetMember(const Shared<Member>& member) {
  m_member = member;
  SetCharacter();
}

// Shows the member's unit and nickname, or hides figure, name and plate when there is no member or
// no unit. The walker's own object stays active in that case.
void GuildFieldCharacter::SetCharacter() {
  engine::anim::UiSkeleton* figure = m_baseCharacterSkel.get();
  LocalizeString* name = m_characterNameText.get();
  if (!figure || !name) return;
  AtlasImage* plate = m_characterNameBG.get();
  const TableData::TableData_Unitbase* unit = m_member ? WalkerUnit(*m_member) : nullptr;
  const bool shown = unit != nullptr;
  figure->object().set_active(shown);
  name->object().set_active(shown);
  if (plate) plate->object().set_active(shown);
  if (!shown) return;
  Utils::SetSkeletonGraphics(figure, unit, nullptr, false, "idle_unarmed", unit->SkeletonSkinName,
                             true, false, true);
  // Matches the animation just started, so a later request for idle is skipped instead of
  // restarting it.
  m_prevPlayAnim = "idle_unarmed";
  // Escaped so that markup characters in a nickname show as text.
  name->SetCustomText(RichText::Escape(m_member->nickname));
  name->SetColor(m_member->playerid == AccountManager::Instance()->PlayerID()
                     ? engine::Color{1, 1, 1, 1}
                     : kWalkerOtherName);
  const float scale = m_guildCharacterData.scale;
  figure->object().transform().set_local_scale(GuildDefine::TMP_LEFT_LOOK * scale);
  start(
      [](engine::Ref<AtlasImage> bg, engine::Ref<LocalizeString> label) -> engine::Sequence {
        // The plate takes its width from the label one frame later, plus 20 for the margin. Either
        // object may be gone by then, so both are held as references and checked again. They are
        // passed as parameters because those live in the coroutine's frame, while captures would
        // die with the temporary lambda.
        co_await engine::next_frame();
        AtlasImage* p = bg.get();
        LocalizeString* l = label.get();
        if (!p || !l) co_return;
        engine::ui::RectTransform& rect = engine::ui::rect_of(p->object());
        rect.size_delta.x = engine::ui::rect_of(l->object()).size_delta.x + 20.0f;
      }(engine::Ref<AtlasImage>(plate), engine::Ref<LocalizeString>(name)),
      "GuildFieldCharacter.Plate");
}

void GuildFieldCharacter::SetStandTile(GuildTile* tile) {
  m_standTile = tile;
  m_prevTile = nullptr;
  // Ends a running glide, which would otherwise pull the walker back to its old path on the next
  // update.
  m_gliding = false;
  if (tile) object().transform().set_position(tile->transform().position());
}

void GuildFieldCharacter::StartMove() {
  // Stopped first so that a second call restarts the loop and two loops do not move one walker.
  m_moveSequence.stop();
  m_moveSequence.start(*this, CoMove(), "GuildFieldCharacter.Move");
}

engine::Sequence GuildFieldCharacter::CoMove() {
  for (;;) {
    MoveCharacter();
    // The same runTime sets the length of a glide, so one step is about done when the next is
    // chosen.
    co_await engine::seconds(m_guildCharacterData.runTime);
  }
}

engine::Sequence GuildFieldCharacter::CoRest() {
  m_wantRest = true;
  // The draw gives 0 to 999 thousandths of the span: a minimum of 2 and a maximum of 4 with a draw
  // of 500 wait 3 seconds. MoveCharacter keeps the walker idle while m_wantRest is set.
  co_await engine::seconds(
      static_cast<float>(m_guildCharacterData.minRestTime +
                         (m_guildCharacterData.maxRestTime - m_guildCharacterData.minRestTime) *
                             static_cast<float>(WalkDraw(0, 1000)) / 1000.0f));
  m_wantRest = false;
}

// Tells whether the walker is stuck once ignoreDesire is ruled out: true when none of the other
// directions has a tile to move to, and also without a map.
bool GuildFieldCharacter::IsDontMove(GuildFieldWalk::Desire ignoreDesire) const {
  const GuildMap* map = m_guildMap.get();
  if (!map) return true;
  for (int32_t d = 0; d < 4; ++d) {
    const auto desire = static_cast<GuildFieldWalk::Desire>(d);
    if (desire != ignoreDesire && map->FindNearMoveTile(m_standTile.get(), desire)) return false;
  }
  return true;
}

// One tick of the walk: begin a rest, stand, or take a step. Whatever leaves found empty ends in
// the idle branch, so a rest and a failed search look the same.
void GuildFieldCharacter::MoveCharacter() {
  using GuildFieldWalk::Desire;
  const GuildMap* map = m_guildMap.get();
  if (!map) return;
  GuildTile* found = nullptr;
  Desire chosen = Desire::NULL_;
  if (!m_wantRest && m_leftRestTick < 1) {
    // Without a rest time no rest sequence starts; the walker just stands for this tick and goes
    // on with the new step count.
    if (!m_restSequence.running() && m_guildCharacterData.maxRestTime > 1.17549435e-38f)
      m_restSequence.start(*this, CoRest(), "GuildFieldCharacter.Rest");
    m_leftRestTick = GuildFieldWalk::RestTick(m_guildCharacterData, WalkDraw);
  } else if (!m_wantRest) {
    Desire ignore = GuildFieldWalk::GetIgnoreDesire(m_desire);
    // In a dead end the barred direction is the only way out, so the bar is lifted.
    if (IsDontMove(ignore)) ignore = Desire::NULL_;
    for (int32_t i = 0; i < m_guildCharacterData.tileFindCount && !found; ++i) {
      const auto desire = static_cast<Desire>(WalkDraw(0, 4));
      // A draw of the barred direction uses up a try. The tries can therefore run out although a
      // free tile exists, and the walker stands until the next tick.
      if (desire == ignore) continue;
      found = map->FindNearMoveTile(m_standTile.get(), desire);
      chosen = desire;
    }
  }
  if (!found) {
    UpdateCharacterAnim("idle_unarmed", true);
    // After standing, no direction is barred for the next step.
    m_desire = Desire::NULL_;
    return;
  }
  const engine::SceneObject* row = found->object().parent();
  engine::Vec3 target = found->transform().local_position();
  // The tile's position is relative to its row, so the row's own offset is added to get the target
  // for the glide.
  if (row) target = target + row->transform().local_position();
  // A shift of -20 to 20 on each axis keeps walkers bound for the same tile from lining up
  // exactly.
  target.x += static_cast<float>(WalkDraw(-20, 21));
  target.y += static_cast<float>(WalkDraw(-20, 21));
  m_glideFrom = object().transform().local_position();
  m_glideTo = target;
  m_glideT = 0;
  m_gliding = true;
  m_prevTile = m_standTile;
  // The target counts as the standing tile from the start of the glide, so the next search begins
  // there.
  m_standTile = found;
  UpdateCharacterAnim("run_unarmed", true);
  const bool left = chosen == Desire::LT || chosen == Desire::LB;
  if (engine::anim::UiSkeleton* figure = m_baseCharacterSkel.get())
    figure->object().transform().set_local_scale(
        (left ? GuildDefine::TMP_LEFT_LOOK : GuildDefine::TMP_RIGHT_LOOK) *
        m_guildCharacterData.scale);
  m_desire = chosen;
  // Only steps taken count towards the next rest; ticks spent standing return earlier.
  --m_leftRestTick;
}

void GuildFieldCharacter::UpdateCharacterAnim(const std::string& animName, bool isLoop) {
  // Lets the run animation carry on over consecutive steps instead of starting anew at each tile.
  if (animName == m_prevPlayAnim) return;
  if (engine::anim::UiSkeleton* figure = m_baseCharacterSkel.get()) {
    if (engine::anim::AnimationState* state = figure->state())
      state->set_animation(0, animName, isLoop);
  }
  m_prevPlayAnim = animName;
}

void GuildFieldCharacter::on_update() {
  if (!m_gliding) return;
  // Reached one frame after the progress hits 1; it sets the exact target and ends the glide.
  if (m_glideT >= 1.0f) {
    object().transform().set_local_position(m_glideTo);
    m_gliding = false;
    return;
  }
  const float frameTime = object().world().time().delta();
  // The lower bound prevents a division by zero. With a runTime of 0.5 and frames of 0.1 seconds
  // the progress grows by 0.2, so a glide takes five frames.
  const float runTime = std::max(m_guildCharacterData.runTime, 1e-6f);
  m_glideT = std::clamp(m_glideT + frameTime / runTime, 0.0f, 1.0f);
  object().transform().set_local_position(m_glideFrom + (m_glideTo - m_glideFrom) * m_glideT);
}

void GuildFieldCharacter::on_disable() {
  m_moveSequence.stop();
  m_restSequence.stop();
  // A rest cut short does not get to clear this flag itself, and a walker with it set would stand
  // still for good.
  m_wantRest = false;
  m_gliding = false;
  // Forgetting the name makes the next animation request take effect after the walker is enabled
  // again.
  m_prevPlayAnim.clear();
}

// ---- The map's walkers ----

void GuildMap::SetGuildCharacterData() {
  engine::SceneObject* layer = m_middleLayerObject.get();
  // The pool is built once. Its order matters: index 0 is the local player's walker, the others
  // follow from 1.
  if (!m_characterList.empty() || !layer) return;
  for (int32_t i = 0; i < GuildDefine::GUILD_FIELD_CHARACTER_COUNT; ++i) {
    GuildFieldCharacter* walker = GuildFieldCharacter::Build(*layer);
    walker->InitCharacter(nullptr, this, m_guildMapType);
    m_characterList.emplace_back(walker);
  }
}

int32_t GuildMap::WalkerLimit() const {
  if (m_guildMapType == MapType::HOUSE) {
    const TableData::TableData_Guild* settings = TableManager::Guild::GuildConfig();
    // A limit of 0, here or below, leaves no other members on the map; the local player is still
    // placed.
    return settings ? settings->GuildRoomPeopleCount : 0;
  }
  const TableData::TableData_Guildlevel* row =
      TableManager::Guild::GuildLevel::Find(GuildManager::Instance()->GetGuildLevel());
  return row ? row->GuildMapMember : 0;
}

void GuildMap::InitCharacters() {
  // Clears the whole pool first, so walkers not chosen this time show nobody, even when there is
  // no member list.
  for (const engine::Ref<GuildFieldCharacter>& ref : m_characterList) {
    if (GuildFieldCharacter* walker = ref.get()) walker->SetMember(nullptr);
  }
  const auto& members = GuildManager::Instance()->GetMemberList();
  if (!members) return;
  const int64_t me = AccountManager::Instance()->PlayerID();
  std::vector<int32_t> others;
  Shared<GuildTile::Member> local;
  for (size_t i = 0; i < members->size(); ++i) {
    const auto& member = (*members)[i];
    if (!member) continue;
    if (member->playerid == me) {
      local = member;
    } else {
      // Indices into the member list are kept, not members, because ChooseWalkers works on plain
      // numbers.
      others.push_back(static_cast<int32_t>(i));
    }
  }
  // Has to be emptied before placing, or tiles from the last placement would still count as taken.
  m_characterSpawnList.clear();
  const std::vector<int32_t> shown = GuildFieldWalk::ChooseWalkers(
      std::move(others), WalkerLimit(), m_skinCount,
      [&members](int32_t entry) {
        const auto& member = (*members)[static_cast<size_t>(entry)];
        const TableData::TableData_Unitbase* unit = member ? WalkerUnit(*member) : nullptr;
        return unit && unit->UnitType == "HERO_SKIN";
      },
      WalkDraw);
  if (local) SetGuildCharacter(local, 0);
  // Others start at walker 1 even when the local player is not in the list.
  for (size_t i = 0; i < shown.size(); ++i)
    SetGuildCharacter((*members)[static_cast<size_t>(shown[i])], static_cast<int32_t>(i) + 1);
}

void GuildMap::SetGuildCharacter(const Shared<GuildTile::Member>& member, int32_t index) {
  // Members beyond the pool are dropped here, and without road tiles nobody is placed.
  if (index >= GuildDefine::GUILD_FIELD_CHARACTER_COUNT ||
      index >= static_cast<int32_t>(m_characterList.size()) || m_moveTileList.empty())
    return;
  GuildFieldCharacter* walker = m_characterList[static_cast<size_t>(index)].get();
  if (!walker) return;
  const auto roads = static_cast<int32_t>(m_moveTileList.size());
  int32_t r = 0;
  // Looks for a road tile that is neither taken nor in trash. After 50 failed draws the last one
  // is used as it is, so with 3 roads a fourth walker shares a tile.
  for (int32_t draw = 0; draw < 50; ++draw) {
    r = WalkDraw(0, roads);
    const GuildTile* tile = m_moveTileList[static_cast<size_t>(r)].get();
    const bool taken = std::find(m_characterSpawnList.begin(), m_characterSpawnList.end(), r) !=
                       m_characterSpawnList.end();
    if (!taken && tile && !IsInTrash(tile->GetPosition().x, tile->GetPosition().y)) break;
  }
  walker->object().set_active(true);
  walker->SetMember(member);
  walker->SetStandTile(m_moveTileList[static_cast<size_t>(r)].get());
  m_characterSpawnList.push_back(r);
}

engine::Sequence GuildMap::CoUpdateCharacterMove() {
  UpdateSortObjects();
  co_await engine::seconds(0.1f);
  for (size_t i = 0; i < m_characterList.size(); ++i) {
    // Each start waits a further 0 to 250 milliseconds so that the walkers do not step in unison.
    // The wait also passes for pool entries that show nobody.
    co_await engine::seconds(static_cast<float>(WalkDraw(0, 251)) / 1000.0f);
    GuildFieldCharacter* walker = m_characterList[i].get();
    if (walker && walker->GetMember() && walker->object().active_in_hierarchy())
      walker->StartMove();
  }
  for (;;) {
    // Walkers change tiles once per runTime, so the drawing order is renewed at the same pace.
    UpdateSortObjects();
    co_await engine::seconds(m_guildCharacterData.runTime);
  }
}

void GuildMap::HideCharacters() {
  for (const engine::Ref<GuildFieldCharacter>& ref : m_characterList) {
    if (GuildFieldCharacter* walker = ref.get()) walker->object().set_active(false);
  }
}

GuildFieldCharacter* GuildFieldCharacter::Build(engine::SceneObject& parent) {
  engine::SceneObject* root = PopupTemplates::Child(parent, "Walker", {0, 0}, {80, 120});
  auto* walker = root->add_component<GuildFieldCharacter>();
  walker->m_baseCharacterSkel = PopupTemplates::Child(*root, "Figure", {0, 0}, {80, 120})
                                    ->add_component<engine::anim::UiSkeleton>();
  engine::SceneObject* plate = PopupTemplates::Child(*root, "NameBG", {0, 80}, {120, 36});
  // The plate and the bubble below must not catch taps, which are meant for the button on the
  // root.
  plate->add_component<engine::ui::Image>()->raycast_target = false;
  walker->m_characterNameBG = plate->add_component<AtlasImage>();
  walker->m_characterNameText = PopupTemplates::Label(*plate, "Name", {0, 0}, {100, 30});
  // The speech bubble above the plate, transparent until a line fades it in.
  engine::SceneObject* bubble = PopupTemplates::Child(*root, "Talk", {0, 150}, {300, 90});
  bubble->add_component<engine::ui::Image>()->raycast_target = false;
  auto* talk = bubble->add_component<DialogTalk>();
  talk->m_canvasGroup = bubble->add_component<engine::ui::CanvasGroup>();
  talk->m_dialogText = PopupTemplates::Label(*bubble, "Text", {0, 0}, {280, 80});
  walker->m_dialog = talk;
  // A tap anywhere on the figure reaches the walker.
  root->add_component<engine::ui::Button>()->on_click.add(
      [w = engine::Ref<GuildFieldCharacter>(walker)] {
        if (GuildFieldCharacter* p = w.get()) p->OnClick();
      });
  // Stays inactive until SetGuildCharacter puts a member on it.
  root->set_active(false);
  return walker;
}

void GuildFieldCharacter::OnClick() {
  if (!m_member || !m_dialog.get()) return;
  const std::vector<int32_t> ids = Utils::ParseProfileIDs(m_member->profileids);
  if (ids.empty()) return;
  const int32_t unitId = ids.front();
  // The upper bound is exclusive, so 1 is added to make GREETING one of the possible keys.
  const auto key = static_cast<SkinKeyType>(WalkDraw(
      static_cast<int32_t>(SkinKeyType::GET), static_cast<int32_t>(SkinKeyType::GREETING) + 1));
  const TableData::TableData_Voice* voice =
      TableManager::Skin::FindVoice(unitId, Helper_Skin::GetSkinKey(key));
  if (!voice) return;
  // In the house the line appears in the speech bubble with its voice; on other maps the voice
  // plays alone.
  if (m_guildMapType == GuildDefine::GUILD_MAP_TYPE::HOUSE) {
    m_dialog->PlayDialog(DialogData(0.0f, true, DIALOG_TYPE::LEFT, unitId, voice->Valuse,
                                    DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE, voice),
                         nullptr);
    return;
  }
  // Checked before Instance so that the audio manager is not asked for during shutdown.
  if (AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  // Ends the voice still playing, so quick taps do not pile up voices.
  audio->Stop(TrackPlayType::VOICE);
  audio->PlayForIngameVoice(
      Utils::ParseEnum<AssetBundleType>(voice->AssetbundleType, AssetBundleType::Voice_UnitGeneral),
      TrackPlayType::VOICE, voice->Valuse, true, false);
}

// ---- The house keeper ----

const GuildNpcCharacter::TalkLine GuildNpcCharacter::kTalks[5] = {
    {3, "npc_dialog_guild_cha_01", "GUILD_INFO_MEMBER_TALK_6"},
    {4, "npc_dialog_guild_cha_02", "GUILD_INFO_MEMBER_TALK_7"},
    {5, "npc_dialog_guild_cha_03", "GUILD_INFO_MEMBER_TALK_8"},
    {7, "npc_dialog_guild_cha_04", "GUILD_INFO_MEMBER_TALK_9"},
    {9, "npc_dialog_guild_cha_05", "GUILD_INFO_MEMBER_TALK_10"},
};

const GuildNpcCharacter::TalkLine& GuildNpcCharacter::TalkFor(int32_t draw) {
  // The first line whose upTo is not below the draw wins, so the table must stay in ascending
  // order. Of the draws 0 to 9, 0 to 3 give the first line, 4 the second, 5 the third, 6 and 7 the
  // fourth, 8 and 9 the last; anything higher falls back to the last.
  for (const TalkLine& line : kTalks) {
    if (draw <= line.upTo) return line;
  }
  return kTalks[4];
}

void GuildNpcCharacter::InitNpc() {
  m_writeSequence.stop();
  if (engine::ui::CanvasGroup* bubble = m_dialogCanvas.get()) bubble->object().set_active(false);
  UpdateCharacterAnim("idle", true, 1.0f, true, nullptr);
  m_writeSequence.start(*this, CoWrite(), "GuildNpcCharacter.Write");
  m_isTalk = false;
}

// Plays an animation either by setting the skeleton up anew (init) or by replacing the tracks of
// the running one. The time scale takes effect with init alone, and the callback is kept just for
// animations that do not loop.
void GuildNpcCharacter::UpdateCharacterAnim(const std::string& animName, bool isLoop,
                                            float timeScale, bool init,
                                            std::function<void()> callBack) {
  engine::anim::UiSkeleton* figure = m_baseCharacterSkel.get();
  if (!figure) return;
  if (init) {
    figure->starting_animation = animName;
    figure->starting_loop = isLoop;
    figure->time_scale = timeScale;
    figure->initialize(true);
  } else if (engine::anim::AnimationState* state = figure->state()) {
    state->clear_tracks();
    state->add_animation(0, animName, isLoop, 0);
  }
  // Dropped before the loop check, so a callback left from an interrupted animation cannot fire
  // during the new one.
  m_action = nullptr;
  if (isLoop) return;
  m_action = std::move(callBack);
  if (engine::anim::AnimationState* state = figure->state()) {
    // Removed before adding, so the handler is registered once however many animations are played.
    state->on_complete.remove(this, &GuildNpcCharacter::AnimationState_Complete);
    state->on_complete.add(this, &GuildNpcCharacter::AnimationState_Complete);
  }
}

void GuildNpcCharacter::AnimationState_Complete(engine::anim::TrackEntry*) {
  // Moved out before the call because the action itself calls UpdateCharacterAnim, which resets
  // m_action and would destroy the function while it runs.
  std::function<void()> action = std::move(m_action);
  m_action = nullptr;
  if (action) action();
}

engine::Sequence GuildNpcCharacter::CoWrite() {
  for (;;) {
    // Waits 3 to 5 seconds; a draw of 500 gives 3.5. The wait runs from the start of one writing
    // animation to the next, and the callback returns the keeper to idle in between.
    co_await engine::seconds(3.0f + static_cast<float>(WalkDraw(0, 2001)) / 1000.0f);
    UpdateCharacterAnim("idle_write", false, 1.0f, false,
                        [self = engine::Ref<GuildNpcCharacter>(this)] {
                          if (GuildNpcCharacter* npc = self.get())
                            npc->UpdateCharacterAnim("idle", true, 1.0f, false, nullptr);
                        });
  }
}

void GuildNpcCharacter::OnClickCharacter() {
  // Taps during a talk are ignored until the bubble has faded out again.
  if (m_isTalk) return;
  m_talkSequence.start(*this, CoTalk(), "GuildNpcCharacter.Talk");
}

engine::Sequence GuildNpcCharacter::CoTalk() {
  m_isTalk = true;
  engine::ui::CanvasGroup* bubble = m_dialogCanvas.get();
  if (bubble) bubble->object().set_active(true);
  const TalkLine& line = TalkFor(WalkDraw(0, 10));
  AudioManager* audio = AudioManager::Instance();
  audio->Stop(TrackPlayType::VOICE);
  audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, line.voice, false, false,
              1.0f);
  if (LocalizeString* text = m_dialogText.get()) text->SetLocaleKey(line.key);
  float alpha = 0;
  while (alpha < 1.0f) {
    // Fades at 4 per second, about a quarter second each way: frames of 0.1 seconds give 0.4, 0.8
    // and then 1.0. The bubble is fetched again each frame because it may disappear during a wait.
    alpha = std::min(1.0f, alpha + 4.0f * object().world().time().delta());
    if ((bubble = m_dialogCanvas.get())) bubble->alpha = alpha;
    co_await engine::next_frame();
  }
  co_await engine::seconds(3.0f);
  while (alpha > 0.0f) {
    alpha -= 4.0f * object().world().time().delta();
    // The local value may fall below 0 to end the loop, but the bubble gets at least 0.
    if ((bubble = m_dialogCanvas.get())) bubble->alpha = std::max(alpha, 0.0f);
    co_await engine::next_frame();
  }
  m_isTalk = false;
}

void GuildNpcCharacter::on_disable() {
  m_writeSequence.stop();
  m_talkSequence.stop();
  // A talk stopped midway does not reach its own reset, and the keeper would then refuse every
  // later tap.
  m_isTalk = false;
}

GuildNpcCharacter* GuildNpcCharacter::Build(engine::SceneObject& parent, engine::ui::Vec2 pos) {
  engine::SceneObject* root = PopupTemplates::Child(parent, "HouseNpc", pos, {200, 260});
  auto* npc = root->add_component<GuildNpcCharacter>();
  npc->m_baseCharacterSkel = root->add_component<engine::anim::UiSkeleton>();
  root->add_component<engine::ui::Button>()->on_click.add(
      [n = engine::Ref<GuildNpcCharacter>(npc)] {
        if (GuildNpcCharacter* p = n.get()) p->OnClickCharacter();
      });
  engine::SceneObject* bubble = PopupTemplates::Child(*root, "Bubble", {0, 180}, {360, 100});
  bubble->add_component<engine::ui::Image>()->raycast_target = false;
  npc->m_dialogCanvas = bubble->add_component<engine::ui::CanvasGroup>();
  npc->m_dialogText = PopupTemplates::Label(*bubble, "Text", {0, 0}, {340, 90});
  // Hidden until CoTalk activates it; InitNpc hides it again.
  bubble->set_active(false);
  return npc;
}
