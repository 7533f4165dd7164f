/*
 * Runs one square of the labyrinth: picks its sprites, moves it under the hero's step and plays
 * its appear effect. InitializedTile comes first, with the object already placed, because it
 * stores the current position as the rest that sinking, rising and clearing work from. The walk
 * sequences share m_mazeHeight: WalkIn drives it below zero and WalkOut brings it back to zero.
 * The object and particle holders may sit in other layers meanwhile, and setting the square's own
 * object as parent brings them home. ClearTile stops the sequences and undoes this before the next
 * InitializedTile.
 */
#include "screens/dungeon/labyrinth/MazeTileObject.h"

#include <string>
#include <vector>

#include "battle/skills/fx/ParticleBase.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/core/world.h"
#include "screens/dungeon/labyrinth/MazeViews.h"
#include "ui/popups/PopupTemplates.h"

namespace {

// One row of the table below. The atlas defaults to UIICON, so a row names one only when its icon
// lies elsewhere: GOLDREWARD takes "Coin_Big1" from UIICON, TIERSREWARD takes its icon from
// UIMAZE.
struct MazeTileLook {
  TILE_TYPE type;
  std::string_view tile;
  std::string_view icon;  // empty: no icon
  AtlasType iconAtlas = AtlasType::UIICON;
};

// The sprite and the reward icon of each kind; START and NULL keep their sprite.
constexpr MazeTileLook kMazeTileLooks[] = {
    {TILE_TYPE::NORMAL, DefineMaze::NORMAL_TILE_NAME, ""},
    {TILE_TYPE::BATTLE, DefineMaze::BATTLE_TILE_NAME, ""},
    {TILE_TYPE::REVIVAL, DefineMaze::REVIVAL_TILE_NAME, ""},
    {TILE_TYPE::HEAL, DefineMaze::HEAL_TILE_NAME, ""},
    {TILE_TYPE::MATE, DefineMaze::MATE_TILE_NAME, ""},
    {TILE_TYPE::GOLDREWARD, DefineMaze::GOLD_TILE_NAME, "Coin_Big1"},
    {TILE_TYPE::HEROEXPREWARD, DefineMaze::HEROEXP_TILE_NAME, "Material1_Big1"},
    {TILE_TYPE::JEWELREWARD, DefineMaze::JEWEL_TILE_NAME, "Material2_Big1"},
    {TILE_TYPE::TICKETREWARD, DefineMaze::TICKET_TILE_NAME, "Ticket1_Big1"},
    {TILE_TYPE::STARREWARD, DefineMaze::STAR_TILE_NAME, "Jewel_Big1"},
    {TILE_TYPE::TIERSREWARD, DefineMaze::TIERS_TILE_NAME, "MazeLadyrinthHeal1", AtlasType::UIMAZE},
    {TILE_TYPE::FINISH, DefineMaze::FINISH_TILE_NAME, ""},
};

// Null means the kind has no row, and UpdateTileType then leaves the sprite and icon as they are.
// The result points into the constant table, so it stays valid.
const MazeTileLook* MazeTileLookOf(TILE_TYPE type) {
  for (const MazeTileLook& look : kMazeTileLooks)
    if (look.type == type) return &look;
  return nullptr;
}

// Null while the manager is quitting. SetIcon then treats the square as not in the history and not
// behind the hero.
MazeManager* MazeTileManager() {
  return MazeManager::IsQuitting() ? nullptr : MazeManager::Instance();
}

// Index into the two particle name arrays. NULL_ would also give 0, the PASS names, so callers
// return on NULL_ before asking.
size_t MazeOutlineSlot(DefineMaze::TILE_OUTLINE_TYPE type) {
  return type == DefineMaze::TILE_OUTLINE_TYPE::DEST ? 1 : 0;
}

}  // namespace

void MazeTileObject::InitializedTile(int32_t mazeIndex, MOVE_TYPE moveType, TILE_TYPE tileType) {
  m_iconSequence.stop();
  if (AtlasImage* tile = m_tileImage.get()) tile->SetActive(true);
  if (engine::ui::CanvasGroup* holder = m_tileObjectParent.get()) holder->alpha = 1.0f;
  m_mazeIndex = mazeIndex;
  m_mazeMoveType = moveType;
  m_mazeTileType = tileType;
  m_tileOutLineType = TILE_OUTLINE_TYPE::NULL_;
  // SetIcon reads the index and the kind, so both must be stored before this call.
  SetIcon(true);
  m_originalLocalPosition = MazeViews::LocalPosition(object());
  m_mazeHeight = 0.0f;
  SetColorTile(engine::Color{});
  UpdateTileType();
  ReturnParticles();
  SetTileObjectParent(&object());
  SetParticleParent(&object());
  if (AtlasImage* shader = m_tileShaderImage.get()) shader->SetActive(false);
  UpdateIcon();
}

// Writes the sprite to the shader copy too, so the dissolve shows the same arrow as the square.
// START has no row in the look table, so a later UpdateTileType on a start square keeps this
// sprite.
void MazeTileObject::SetStartTile(MOVE_TYPE nextMoveType) {
  AtlasImage* tile = m_tileImage.get();
  if (!tile) return;
  std::string_view name;
  switch (nextMoveType) {
    case MOVE_TYPE::UP:
      name = DefineMaze::START_UP_TILE_NAME;
      break;
    case MOVE_TYPE::DOWN:
      name = DefineMaze::START_DOWN_TILE_NAME;
      break;
    case MOVE_TYPE::RIGHT:
      name = DefineMaze::START_RIGHT_TILE_NAME;
      break;
    case MOVE_TYPE::LEFT:
      name = DefineMaze::START_LEFT_TILE_NAME;
      break;
    default:
      return;
  }
  tile->SetAtlas(AtlasType::UIICON, std::string(name));
  if (AtlasImage* shader = m_tileShaderImage.get())
    shader->SetAtlas(AtlasType::UIICON, std::string(name));
}

void MazeTileObject::SetTileType(TILE_TYPE tileType) {
  m_mazeTileType = tileType;
  UpdateTileType();
}

void MazeTileObject::UpdateTileType() {
  AtlasImage* tile = m_tileImage.get();
  if (const MazeTileLook* look = MazeTileLookOf(m_mazeTileType)) {
    if (tile) tile->SetAtlas(AtlasType::UIICON, std::string(look->tile));
    // A kind without an icon leaves the old image in place; SetIcon hides it through the icon
    // holder.
    if (AtlasImage* icon = m_iconImage.get(); icon && !look->icon.empty()) {
      icon->SetAtlas(look->iconAtlas, std::string(look->icon));
      icon->SetNativeSize();
    }
  }
  // Copied back from the tile instead of from the table, so kinds without a row also get a
  // matching shader copy.
  if (AtlasImage* shader = m_tileShaderImage.get(); shader && tile)
    shader->SetAtlas(tile->GetAtlasType(), tile->GetImageName());
}

void MazeTileObject::AddTileObject(engine::SceneObject* target) {
  engine::ui::CanvasGroup* holder = m_tileObjectParent.get();
  if (!target || !holder) return;
  target->set_parent(&holder->object(), false);
  MazeViews::SetLocalPosition(*target, {});
  target->transform().set_local_euler_angles({});
  target->transform().set_local_scale(engine::Vec3::one());
}

void MazeTileObject::SetTileObjectParent(engine::SceneObject* target) {
  engine::ui::CanvasGroup* holder = m_tileObjectParent.get();
  if (!holder || !target) return;
  holder->object().set_parent(target, true);
  // Back home, the holder goes last and the particle holder after it, but only if that one is home
  // too; otherwise SetParticleParent settles the order when it returns.
  if (target == &object()) {
    holder->object().set_last_sibling();
    if (engine::SceneObject* particles = m_particleParent.get();
        particles && particles->parent() == &object())
      particles->set_last_sibling();
  }
}

void MazeTileObject::SetParticleParent(engine::SceneObject* target) {
  engine::SceneObject* particles = m_particleParent.get();
  if (!particles || !target) return;
  particles->set_parent(target, true);
  particles->set_last_sibling();
  if (target == &object()) {
    if (engine::ui::CanvasGroup* holder = m_tileObjectParent.get();
        holder && holder->object().parent() == &object()) {
      // Moving both again ends in the order objects, particles, whichever of the two came home
      // last.
      holder->object().set_last_sibling();
      particles->set_last_sibling();
    }
  }
}

void MazeTileObject::FadeTileObject(float from, float to, float time) {
  engine::ui::CanvasGroup* holder = m_tileObjectParent.get();
  if (!holder) return;
  // TweenFloat takes no start value and reads it through the getter, so alpha must hold `from`
  // before the tween is made.
  holder->alpha = from;
  m_objectFade.kill();
  m_objectFade = MazeViews::TweenFloat(
      holder, [holder] { return holder->alpha; }, [holder](float a) { holder->alpha = a; }, to,
      time);
}

void MazeTileObject::ShowTileObject(float time) { FadeTileObject(0.0f, 1.0f, time); }

void MazeTileObject::HideTileObject(float time) { FadeTileObject(1.0f, 0.0f, time); }

void MazeTileObject::SetIcon(bool isEnable) {
  engine::SceneObject* icons = m_iconParent.get();
  if (!icons) return;
  MazeManager* maze = MazeTileManager();
  if (!DefineMaze::IsRewardTile(m_mazeTileType) || (maze && maze->IsMoveHistory(m_mazeIndex))) {
    icons->set_active(false);
    return;
  }
  icons->set_active(isEnable);
  // Strictly before the hero: with the hero on 5, square 4 is grey and square 5 white. The colour
  // is set even when the icon is being hidden, since UpdateIcon later shows the holder without
  // choosing a colour.
  const bool behind = maze && m_mazeIndex < maze->GetHeroPositionIndex();
  if (AtlasImage* icon = m_iconImage.get()) icon->SetColor(behind ? kPassedColor : engine::Color{});
}

void MazeTileObject::UpdateIcon() {
  // Stopped before the kind is checked, so a square that is no longer a reward loses its old bob.
  m_iconSequence.stop();
  if (!DefineMaze::IsRewardTile(m_mazeTileType)) return;
  if (engine::SceneObject* icons = m_iconParent.get()) icons->set_active(true);
  m_iconSequence.start(*this, CoIconBob(), "CoIconBob");
}

// Endless; it runs until m_iconSequence or all sequences are stopped. One cycle takes 4 seconds: y
// from 40 to 45 while the shadow shrinks to 0.95, then both back. The tweens are kept in members
// so that a new run can kill those left by the last one.
engine::Sequence MazeTileObject::CoIconBob() {
  AtlasImage* icon = m_iconImage.get();
  AtlasImage* shadow = m_iconShadow.get();
  m_iconTween.kill();
  m_shadowTween.kill();
  if (icon) MazeViews::SetLocalPosition(icon->object(), {0, 40, 0});
  if (shadow) shadow->object().transform().set_local_scale(engine::Vec3::one());
  const auto bob = [this, icon, shadow](float y, float scale) {
    if (icon) {
      m_iconTween = MazeViews::TweenLocalY(&icon->object(), y, 2.0f);
    }
    if (shadow) {
      engine::SceneObject* o = &shadow->object();
      m_shadowTween = MazeViews::TweenFloat(
          o, [o] { return o->transform().local_scale().x; },
          [o](float v) {
            o->transform().set_local_scale({v, v, v});
          },
          scale, 2.0f);
    }
  };
  // Each wait equals the 2-second tween length in `bob`. A shorter wait would start the next move
  // while the last one still writes the same values.
  for (;;) {
    bob(45.0f, 0.95f);
    co_await engine::seconds(2.0f);
    bob(40.0f, 1.0f);
    co_await engine::seconds(2.0f);
  }
}

void MazeTileObject::SetColorTile(engine::Color color) {
  if (AtlasImage* tile = m_tileImage.get()) tile->SetColor(color);
}

void MazeTileObject::SetCloseRoute() {
  SetColorTile(kPassedColor);
  SetIcon(true);
}

// NULL_ changes nothing, so the previous outline stays recorded. The kind is stored even if the
// pool gave no particle, because WalkIn picks the landing flash from it.
void MazeTileObject::ShowOutLineTile(TILE_OUTLINE_TYPE outlineType, engine::SceneObject* target) {
  if (outlineType == TILE_OUTLINE_TYPE::NULL_) return;
  if (ParticleBase* particle = MazeViews::TakeParticle(
          OUTLINE_PARTICLE_NAME[MazeOutlineSlot(outlineType)], m_particleParent.get())) {
    particle->object().transform().set_local_scale({kOutlineScale, kOutlineScale, kOutlineScale});
    particle->PlayParticle();
  }
  SetParticleParent(target);
  m_tileOutLineType = outlineType;
}

void MazeTileObject::ReturnParticles() {
  engine::SceneObject* particles = m_particleParent.get();
  if (!particles) return;
  // Works on its own list, so returning a particle cannot disturb the loop. Children without a
  // ParticleBase stay under the holder.
  std::vector<engine::SceneObject*> children = particles->children();
  for (engine::SceneObject* child : children)
    if (child && child->get_component<ParticleBase>()) MazeViews::ReturnParticle(child);
}

engine::Sequence MazeTileObject::CoPlayPushParticle(TILE_OUTLINE_TYPE type) {
  if (type == TILE_OUTLINE_TYPE::NULL_) co_return;
  ParticleBase* particle =
      MazeViews::TakeParticle(PUSH_PARTICLE_NAME[MazeOutlineSlot(type)], m_particleParent.get());
  if (!particle) co_return;
  particle->object().transform().set_local_scale({kPushScale, kPushScale, kPushScale});
  particle->PlayParticle();
  // Kept as a Ref over the wait instead of a raw pointer; ReturnParticle ignores null.
  const engine::Ref<engine::SceneObject> flash(&particle->object());
  co_await engine::seconds(particle->Duration);
  MazeViews::ReturnParticle(flash.get());
}

void MazeTileObject::SetLocalY(float y) {
  engine::Vec3 p = MazeViews::LocalPosition(object());
  p.y = y;
  MazeViews::SetLocalPosition(object(), p);
}

// Waits `inTime`, then sinks by HERO_WEIGHT per second until the first frame at or past
// `centerTime`. With frames of 0.1 and a centre time of 0.25 it takes three frames and ends at
// -0.3 * HERO_WEIGHT. At least one frame is always sunk. Depth is measured from the current y but
// WalkOut rises to the stored rest, so the two agree when the square starts at rest.
engine::Sequence MazeTileObject::WalkIn(float inTime, float centerTime) {
  co_await engine::seconds(inTime);
  const float baseY = MazeViews::LocalPosition(object()).y;
  m_mazeHeight = 0.0f;
  float elapsed = 0.0f;
  for (;;) {
    co_await engine::next_frame();
    const float dt = MazeViews::FrameTime();
    elapsed += dt;
    m_mazeHeight -= dt * DefineMaze::HERO_WEIGHT;
    SetLocalY(baseY + m_mazeHeight);
    if (elapsed >= centerTime) break;
  }
  // The outline goes back before the flash starts: both live under the same holder, and a later
  // sweep would take the flash as well.
  ReturnParticles();
  start(CoPlayPushParticle(m_tileOutLineType), "CoPlayPushParticle");
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Maze_Tile_Light);
  SetIcon(true);
}

engine::Sequence MazeTileObject::WalkOut(float outTime) {
  co_await engine::seconds(outTime);
  const float baseY = m_originalLocalPosition.y;
  for (;;) {
    if (m_mazeHeight >= 0.0f) break;
    co_await engine::next_frame();
    m_mazeHeight += MazeViews::FrameTime() * DefineMaze::TILE_ROLLBACK_POWER;
    // Checked before drawing, so the square never shows above its rest. From -10 in steps of 4 it
    // passes -6 and -2; the next value, 2, ends the loop and the exact rest is set below.
    if (m_mazeHeight >= 0.0f) break;
    SetLocalY(baseY + m_mazeHeight);
  }
  m_mazeHeight = 0.0f;
  MazeViews::SetLocalPosition(object(), m_originalLocalPosition);
  SetColorTile(kPassedColor);
  co_await engine::next_frame();
  SetParticleParent(&object());
}

// WalkIn runs beside this sequence, and WalkOut adds its own wait. With 0.2, 0.3 and 0.5 the
// square starts sinking at 0.2, WalkOut starts at 0.5 and the rise begins at about 1.0.
engine::Sequence MazeTileObject::WalkUpdate(float inTime, float centerTime, float outTime) {
  start(WalkIn(inTime, centerTime), "WalkIn");
  co_await engine::seconds(inTime + centerTime);
  start(WalkOut(outTime), "WalkOut");
}

engine::Sequence MazeTileObject::AwakeTileDown(float centerTime) {
  // Pressed at once by the depth the sinking reaches over the centre time: summing the frame
  // times inside one frame never ends at a frame time of 0.
  m_mazeHeight = -(centerTime * DefineMaze::HERO_WEIGHT);
  // The negative height is kept, so a later WalkOut can raise the square from here.
  SetLocalY(m_originalLocalPosition.y + m_mazeHeight);
  co_await engine::next_frame();
  SetIcon(false);
}

void MazeTileObject::RequestAwakeTileDown(float time) {
  start(AwakeTileDown(time), "AwakeTileDown");
}

void MazeTileObject::RequestWlalk(float inTime, float centerTime, float outTime) {
  start(WalkUpdate(inTime, centerTime, outTime), "WalkUpdate");
}

void MazeTileObject::RequestWlalkIn(float inTime, float centerTime) {
  start(WalkIn(inTime, centerTime), "WalkIn");
}

void MazeTileObject::RequestWlalkOut(float outTime) { start(WalkOut(outTime), "WalkOut"); }

// Three sequences run side by side without waiting for each other. With `time` 1 the rise runs
// from 0.5 to 1.5, the brightening from 1.0 to 2.4, and the dissolve takes about one second
// whatever `time` is. The icon stays hidden until CoAwakeDarkness calls UpdateIcon.
void MazeTileObject::RequestAwake(float time) {
  SetIcon(false);
  start(CoAwakeRise(time), "CoAwakeRise");
  start(CoAwakeDissolve(), "CoAwakeDissolve");
  start(CoAwakeDarkness(time), "CoAwakeDarkness");
}

engine::Sequence MazeTileObject::CoAwakeRise(float time) {
  const engine::Vec3 rest = m_originalLocalPosition;
  SetLocalY(rest.y - kAwakeDrop);
  co_await engine::seconds(time * 0.5f);
  m_riseTween.kill();
  m_riseTween = MazeViews::TweenLocalY(&object(), rest.y, time).ease(engine::tween::Ease::OutBack);
  co_await engine::seconds(time);
  // OutBack swings past its target before settling, so the tween is ended and the exact rest
  // written. What stands on the square fades in only after that.
  m_riseTween.kill();
  MazeViews::SetLocalPosition(object(), rest);
  ShowTileObject(1.0f);
}

engine::Sequence MazeTileObject::CoAwakeDissolve() {
  ShaderChanger* changer = m_shaderChanger.get();
  AtlasImage* shader = m_tileShaderImage.get();
  // Leaves before the tile is hidden, so a square without the effect's parts stays visible.
  if (!changer || !shader) co_return;
  if (AtlasImage* tile = m_tileImage.get()) tile->SetActive(false);
  shader->SetActive(true);
  changer->Initialize();
  changer->SetShader();
  changer->SetFloatProperty(0.0f);
  // The property runs from 0 towards 1 over one second of frame time; 1 itself is not written.
  // Frames of 0.25 give 0, 0.25, 0.5 and 0.75.
  for (float t = 0.0f; t < 1.0f;) {
    changer->SetFloatProperty(t);
    t += MazeViews::FrameTime();
    co_await engine::next_frame();
  }
  // The references are read again because the parts may have gone during the waits.
  if (ShaderChanger* still = m_shaderChanger.get()) still->ExitShader();
  if (AtlasImage* image = m_tileShaderImage.get()) {
    if (auto* drawn = image->Parent()) drawn->material = nullptr;
    image->SetActive(false);
  }
  if (AtlasImage* tile = m_tileImage.get()) tile->SetActive(true);
}

engine::Sequence MazeTileObject::CoAwakeDarkness(float time) {
  AtlasImage* shader = m_tileShaderImage.get();
  engine::ui::Image* drawn = shader ? shader->Parent() : nullptr;
  if (drawn) drawn->color = engine::Color{0, 0, 0, 1};
  co_await engine::seconds(time);
  if (drawn) {
    m_darkTween.kill();
    // Red alone serves as the getter because the three channels are kept equal from black to
    // white.
    m_darkTween = MazeViews::TweenFloat(
        drawn, [drawn] { return drawn->color.r; },
        [drawn](float v) {
          drawn->color = engine::Color{v, v, v, 1};
        },
        1.0f, time * 1.4f);
  }
  UpdateIcon();
}

// Particles still under their holder are not returned here; InitializedTile does that on reuse.
void MazeTileObject::ClearTile() {
  MazeViews::SetLocalPosition(object(), m_originalLocalPosition);
  m_mazeHeight = 0.0f;
  m_iconSequence.stop();
  stop_all_sequences();
  if (object().dying()) {
    // A square being destroyed (with its board shown) takes with it the flags and particles it
    // moved into the board's layers: they cannot go back under a square that is going.
    engine::ui::CanvasGroup* holder = m_tileObjectParent.get();
    for (engine::SceneObject* part :
         {holder ? &holder->object() : nullptr, m_particleParent.get()}) {
      if (part && !part->dying()) engine::destroy(part);
    }
    return;
  }
  // Both holders come home before the flags are destroyed, so no holder stays behind in a board
  // layer.
  SetTileObjectParent(&object());
  SetParticleParent(&object());
  if (engine::ui::CanvasGroup* holder = m_tileObjectParent.get()) {
    std::vector<engine::SceneObject*> flags = holder->object().children();
    for (engine::SceneObject* flag : flags)
      if (flag) engine::destroy(flag);
  }
}
