// The look and sound of the hero popup: the faction background and slot picture, the frame by the
// starting grade, the switch between the illustration (dissolving in, in the hero's own faction
// colour even under a skin) and the animated character, the entry voice, and the entrance of the
// preview's character and skill icons.

#include <algorithm>
#include <set>
#include <string>

#include "account/Helper_Skin.h"
#include "battle/Utils_Skeleton.h"
#include "battle/data/AnimationTool.h"
#include "battle/presentation/AudioManager.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/anim/skeleton.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/widgets/InfoPopups.h"

namespace {

using Unitbase = TableData::TableData_Unitbase;

// In ratio units per second: at 2.0 the dissolve, which runs from 0 to 1, takes about half a
// second.
constexpr float kDissolveSpeed = 2.0f;
constexpr float kEnterWait = 0.5f;
constexpr float kEnterRun = 1.0f;
// Local x from which the character runs in; its resting place is x 0, where both the entrance and
// ResetPreview leave it.
constexpr float kEnterFromX = -400.0f;
// Just longer than kEnterWait + kEnterRun (0.5 + 1.0 = 1.5 s), so when both sequences start
// together the icons begin 0.05 s after the character falls back to idle. Change the three values
// together.
constexpr float kSkillIconsWait = 1.55f;
constexpr float kSkillIconScale = 4.0f;
// One icon's shrink outlasts kSkillIconStep, so neighbours overlap: starting at 0, 0.1 and 0.2 s,
// the first is still shrinking when the third appears.
constexpr float kSkillIconPop = 0.25f;
constexpr float kSkillIconStep = 0.1f;
constexpr const char* kIdle = "idle";
constexpr const char* kRun = "run";

// Shows a picture of the hero information textures on the image (nothing when it is absent).
void SetPicture(AtlasImage* image, const std::string& name) {
  // The atlas and the sprite inside it share one name. When either is not found, the image keeps
  // the sprite it had.
  if (!image) return;
  engine::Ref<engine::ui::SpriteAtlas> picture =
      ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
          AssetBundleType::Texture_HeroInfomation, name, {"png"});
  if (const engine::ui::SpriteAtlas* atlas = picture.get()) {
    if (engine::ui::Image* drawn = image->Parent()) {
      if (engine::ui::SpritePtr sprite = atlas->get_sprite(name)) drawn->sprite = std::move(sprite);
    }
  }
}

// Clears the tracks first so that nothing of the former animation plays on beside track 0, and
// puts the time scale back to 1 in case the skeleton was slowed or paused.
void PlayLooping(engine::anim::UiSkeleton& skeleton, const char* animation) {
  if (engine::anim::AnimationState* state = skeleton.state()) {
    state->clear_tracks();
    state->set_animation(0, animation, true);
  }
  skeleton.time_scale = 1.0f;
}

void SetLocalX(engine::SceneObject& o, float x) {
  engine::Vec3 p = o.transform().local_position();
  p.x = x;
  o.transform().set_local_position(p);
}

}  // namespace

// The index is the faction less one, so faction 1 takes entry 0 and faction 0 gives -1, which
// changes nothing. Each table is checked against its own length, as one may be shorter than the
// other.
void HeroManagePopup::SetBackground(int32_t index) {
  if (index < 0) return;
  const auto i = static_cast<size_t>(index);
  if (i < DefineTexture::HEROINFOBACKGROUND.size()) {
    m_BackgroundName = DefineTexture::HEROINFOBACKGROUND[i];
    SetPicture(m_Background.get(), m_BackgroundName);
  }
  if (i < DefineTexture::HEROINFOSLOT.size()) {
    m_SlotName = DefineTexture::HEROINFOSLOT[i];
    SetPicture(m_Slot.get(), m_SlotName);
  }
}

// Starting grades up to 3 take frame 0 and higher ones frame 1: grade 3 gives 0, grade 4 gives 1.
void HeroManagePopup::SetFrame(int32_t initGrade) {
  m_FrameName = DefineTexture::HEROINFOFRAME[initGrade > 3 ? 1 : 0];
  SetPicture(m_frame.get(), m_FrameName);
}

void HeroManagePopup::ShowLook() {
  if (!m_BaseInfo) return;
  SetBackground(m_BaseInfo->FactionID - 1);
  SetFrame(m_BaseInfo->INITGrade);
}

// The skin's own unit row when the hero wears a skin and that row exists, otherwise the base row.
// The result is null only when m_BaseInfo is null as well, so callers that have checked m_BaseInfo
// may use it directly.
const Unitbase* HeroManagePopup::ShownUnit() const {
  if (m_HeroInfo && m_HeroInfo->skinid > 0) {
    if (const Unitbase* skin = TableManager::Unit::Base::Find(m_HeroInfo->GetSkinID())) return skin;
  }
  return m_BaseInfo;
}

// Both views show the unit from ShownUnit, so a skin changes the illustration as well as the
// character. The character view is set up at once and returns; the illustration is prepared fully
// hidden and then handed to CoIllustDissolve.
void HeroManagePopup::SetIllustView(bool enable) {
  if (!m_BaseInfo) return;
  m_bIllustView = enable;
  const Unitbase* unit = ShownUnit();
  HeroScreens::SetShown(m_Illust, enable);
  HeroScreens::SetShown(m_Character, !enable);
  if (m_IllustViewIcon)
    m_IllustViewIcon->SetImageName(DefineSpriteAtlas::INFOILLUSTVIEWICON[enable ? 1 : 0]);
  if (!enable) {
    InitalizeCharacter(unit);
    return;
  }
  // The dissolve keeps the hero's own faction colour, also under a skin.
  m_illustColor = Helper_Color::GetColors("HeroFactionOutlineColors", m_BaseInfo->FactionID);
  if (engine::anim::UiSkeleton* illust = m_Illust.get()) {
    // Looked up on first use and kept for later switches and for the sequence, which reads the
    // same reference every frame.
    if (!m_illustDissolve)
      m_illustDissolve = illust->object().get_component<ShaderChanger_Dissolve>();
    if (ShaderChanger_Dissolve* dissolve = m_illustDissolve.get()) {
      dissolve->SetColor(m_illustColor.r, m_illustColor.g, m_illustColor.b, m_illustColor.a);
      dissolve->Initialize();
      dissolve->SetShader();
      // The same value the sequence starts from (1 - t with t = 1), so the picture does not flash
      // up complete before the first step.
      dissolve->SetFloatProperty(0);
    }
    // The illustration's skin is named by the unit ID written as text. The skin and the loop flag
    // are set before initialize(true) so that the rebuilt skeleton starts with them.
    illust->initial_skin = std::to_string(unit->ID);
    illust->starting_loop = true;
    illust->initialize(true);
  }
  m_illustSkin = std::to_string(unit->ID);
  // Ends every sequence of the popup, not only an earlier dissolve. Two dissolves running at once
  // would write different values to the same shader property. A sequence meant to run beside the
  // dissolve has to be started after this call.
  stop_all_sequences();
  start(CoIllustDissolve(kDissolveSpeed), "HeroManagePopup.Dissolve");
}

// Counts t from 1 down past 0 and writes 1 - t to the shader after each frame. With speed 2 and
// frames of 0.1 s, t goes 0.8, 0.6 and so on, and the shader gets 0.2, 0.4. The last step may
// overshoot: only m_dissolveRatio is clamped to 1. The speed must be above 0 or the loop does not
// end.
engine::Sequence HeroManagePopup::CoIllustDissolve(float speed) {
  const engine::Time& time = object().world().time();
  float t = 1.0f;
  m_dissolveRatio = 0;
  while (t > 0) {
    co_await engine::next_frame();
    t -= time.delta() * speed;
    m_dissolveRatio = std::clamp(1.0f - t, 0.0f, 1.0f);
    if (ShaderChanger_Dissolve* dissolve = m_illustDissolve.get())
      dissolve->SetFloatProperty(1.0f - t);
  }
}

void HeroManagePopup::OnClickIllustViewer() { SetIllustView(!m_bIllustView); }

void HeroManagePopup::InitalizeCharacter(const Unitbase* unit) {
  engine::anim::UiSkeleton* character = m_Character.get();
  if (!character || !unit) return;
  Utils::SetSkeletonGraphics(character, unit, m_HeroInfo.get(), false, kIdle,
                             unit->SkeletonSkinName, true, false, true);
  // A unit that names an origin is linked under the origin's ID: ID 900 with OriginUnitID 12 links
  // as 12, with OriginUnitID 0 as 900.
  AnimationTool::LinkCharacter(character, unit->OriginUnitID >= 1 ? unit->OriginUnitID : unit->ID);
}

// An owned hero speaks with the voice of its skin ID, a mere table entry with its own ID. The
// previous voice is stopped before the lookup, so a unit without an entry voice leaves silence and
// an empty m_lastVoice.
void HeroManagePopup::PlayHeroVoice() {
  int32_t unitId = 0;
  if (m_HeroInfo) {
    unitId = m_HeroInfo->GetSkinID();
  } else if (m_BaseInfo) {
    unitId = m_BaseInfo->ID;
  }
  if (unitId == 0 || AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  audio->Stop(TrackPlayType::VOICE);
  m_lastVoice.clear();
  if (const TableData::TableData_Voice* row =
          TableManager::Skin::FindVoice(unitId, Helper_Skin::GetSkinKey(SkinKeyType::ENTRY))) {
    // The table names the bundle as text; a name that does not parse falls back to the general
    // unit voices.
    const AssetBundleType bundle =
        Utils::ParseEnum<AssetBundleType>(row->AssetbundleType, AssetBundleType::Voice_UnitGeneral);
    m_lastVoice = row->Valuse;
    audio->Play(bundle, TrackPlayType::VOICE, row->Valuse, false, false, 1.0f);
  }
}

engine::Sequence HeroManagePopup::CoCharacterEnter() {
  engine::anim::UiSkeleton* character = m_Character.get();
  if (!character) co_return;
  character->object().set_active(false);
  co_await engine::seconds(kEnterWait);
  // Read again after the wait, because the character may have been destroyed in the meantime.
  character = m_Character.get();
  if (!character) co_return;
  character->object().set_active(true);
  PlayLooping(*character, kRun);
  // Must come before the tween, which takes its starting point from the getter below.
  SetLocalX(character->object(), kEnterFromX);
  // The tween's functions hold this reference and not the popup, and test it on each call, so they
  // do nothing once the character is gone.
  engine::Ref<engine::anim::UiSkeleton> moved = m_Character;
  engine::tween::to(
      [moved] { return moved ? moved->object().transform().local_position().x : 0.0f; },
      [moved](float x) {
        if (moved) SetLocalX(moved->object(), std::round(x));
      },
      0.0f, kEnterRun);
  co_await engine::seconds(kEnterRun);
  if ((character = m_Character.get())) PlayLooping(*character, kIdle);
}

// Hides the icons, waits for the character's entrance, then pops in one icon for each distinct
// skill slot.
engine::Sequence HeroManagePopup::CoCharacterSkill() {
  HeroScreens::SetShown(m_IllustViewIcon, false);
  for (const auto& icon : m_skillIcons) HeroScreens::SetShown(icon.get(), false);
  co_await engine::seconds(kSkillIconsWait);
  std::set<int32_t> slots;
  if (m_HeroInfo) {
    if (const auto* skills =
            GameDataManager::Instance()->FindSkillList(m_HeroInfo->tableid, true)) {
      // The set counts slots, not skills: skills in slots 1, 1, 2 and 3 make three icons. The
      // count is capped by the icons available, and without a hero or a skill list none appears.
      for (const auto& s : *skills) slots.insert(s->SkillSlot);
    }
  }
  const size_t n = std::min(slots.size(), m_skillIcons.size());
  for (size_t i = 0; i < n; ++i) {
    engine::SceneObject* icon = m_skillIcons[i].get();
    if (!icon) continue;
    icon->set_active(true);
    icon->transform().set_local_scale({kSkillIconScale, kSkillIconScale, kSkillIconScale});
    engine::Ref<engine::SceneObject> popped = m_skillIcons[i];
    engine::tween::to([popped] { return popped ? popped->transform().local_scale().x : 1.0f; },
                      [popped](float s) {
                        if (popped) popped->transform().set_local_scale({s, s, s});
                      },
                      1.0f, kSkillIconPop);
    co_await engine::seconds(kSkillIconStep);
  }
}

// Stops the sequences first so that none can hide or move things again, then undoes what they may
// have left half done: the character's offset and the hidden or enlarged icons.
void HeroManagePopup::ResetPreview() {
  stop_all_sequences();
  if (engine::anim::UiSkeleton* character = m_Character.get()) SetLocalX(character->object(), 0);
  for (const auto& icon : m_skillIcons) {
    if (engine::SceneObject* o = icon.get()) {
      o->set_active(true);
      o->transform().set_local_scale({1, 1, 1});
    }
  }
}

// ---- The camera ----

namespace {

void OpenCamera(int32_t tableid) {
  InfoPopups::Request("MobileCamPopup", "InitializeCam", std::to_string(tableid));
}

// The application's page of the system settings: an intent of the details-settings action for
// the package, in the default category, started in a new task by the current activity. A failure
// on the native side is dropped.
void OpenApplicationSettings() {
  engine::services::Services* services = engine::services::current();
  if (!services || !services->native_bridge) return;
  engine::services::NativeBridge& bridge = *services->native_bridge;
  const std::string package = services->device ? services->device->package_identifier() : "";
  (void)bridge.call(bridge.current_activity(), "startActivity",
                    {HeroManagePopup::kSettingsAction, "package:" + package,
                     HeroManagePopup::kSettingsCategory, HeroManagePopup::kNewTaskFlag});
}

// Missing services or a missing permission service count as not granted.
bool CameraGranted() {
  engine::services::Services* services = engine::services::current();
  return services && services->permissions &&
         services->permissions->granted(HeroManagePopup::kCameraPermission);
}

}  // namespace

void HeroManagePopup::OnClickCamera() {
  if (!m_HeroInfo) return;
  if (CameraGranted()) {
    OpenCamera(m_HeroInfo->tableid);
    return;
  }
  engine::services::Services* services = engine::services::current();
  if (!services || !services->permissions) return;
  (void)services->permissions->request(kCameraPermission);
  // The request's return value is not used; the sequence reads the permission itself once the
  // player is back.
  start(CoPermission(), "HeroManagePopup.Permission");
}

engine::Sequence HeroManagePopup::CoPermission() {
  HeroScreens::Gui().ShowLoading(true, false);
  // Real time, so the game's time scale does not matter. The pause lets the system's dialog take
  // the focus; without it the check below could pass before the dialog is up.
  co_await engine::real_seconds(kPermissionWait);
  co_await engine::until([] { return engine::services::has_focus(); });
  HeroScreens::Gui().ShowLoading(false, false);
  if (CameraGranted()) {
    // The hero is checked again because it may have been cleared during the wait.
    if (m_HeroInfo) OpenCamera(m_HeroInfo->tableid);
    co_return;
  }
  // Read before it is set below, so it tells whether an earlier refusal was recorded. On the first
  // refusal the box only informs; from the second on, a yes opens the application settings.
  const bool asked = DataStorage::Option_Game::LoadUserCameraPermission();
  HeroScreens::Gui().ShowMessageBox(GuiManager::ELayerType::Front,
                                    [asked](bool yes) {
                                      if (asked && yes) OpenApplicationSettings();
                                    },
                                    asked, false,
                                    {kAlarmKey, asked ? kRefusedAgainKey : kRefusedKey});
  DataStorage::Option_Game::SaveUserCameraPermission(true);
}
