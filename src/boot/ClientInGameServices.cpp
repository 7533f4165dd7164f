/*
 * Passes the battle's requests on to the cameras, the audio manager, the HUD windows and the
 * content managers. It keeps no state of its own: each call looks its target up afresh, so a HUD
 * or camera that came or went between two calls is noticed. Where a target is tested and found
 * absent, a query answers null, zero, false or an empty optional, and a command does nothing.
 * ClientInstallers::Battle puts the one static instance into InGameServices::Installed, so that
 * must run before the battle reaches these methods.
 */
#include "boot/ClientInGameServices.h"

#include "battle/BattleConstants.h"
#include "battle/CutIns.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "battle/presentation/AudioManager.h"
#include "battle/presentation/effects/MainCameraManager.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/battle/hud/BattleMainWindow_GuildWar.h"
#include "screens/battle/hud/BattleMainWindow_WorldBoss.h"
#include "ui/windows/GuiManager.h"

bool ClientInGameServices::AllCameraDisabled() { return GameManager::ALL_CAMERA_DISENABLED; }

bool ClientInGameServices::HasMainCamera() { return engine::ui::Camera::main() != nullptr; }

// Zero means that there is no main camera. Ask HasMainCamera first where zero would be harmful,
// for instance as a divisor.
float ClientInGameServices::GetMainCameraOrthographicSize() {
  engine::ui::Camera* camera = engine::ui::Camera::main();
  return camera != nullptr ? camera->ortho_size : 0.0f;
}

void ClientInGameServices::SetMainCameraOrthographicSize(float size) {
  if (engine::ui::Camera* camera = engine::ui::Camera::main()) camera->ortho_size = size;
}

engine::Vec3 ClientInGameServices::GetMainCameraPosition() {
  engine::ui::Camera* camera = engine::ui::Camera::main();
  return camera != nullptr ? camera->transform().position() : engine::Vec3{};
}

void ClientInGameServices::SetOriginalVolumeForIngame(bool refresh) {
  // The quitting test comes before Instance() here and in the other audio calls, so the manager is
  // not asked for during shutdown.
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->SetOriginalVolumeForIngame(refresh);
}

void ClientInGameServices::UpdateForIngameVoice(float lerpDeltaTime, float durationDeltaTime) {
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->UpdateForIngameVoice(lerpDeltaTime, durationDeltaTime);
}

float ClientInGameServices::PlayForIngameVoice(AssetBundleType type, const std::string& name,
                                               bool loop) {
  if (AudioManager::IsQuitting()) return 0.0f;
  // The track follows from the bundle type here, whereas PlaySound and StopSound take it from the
  // caller as a plain integer. Their cast checks no range, so those callers must pass a valid
  // TrackPlayType value.
  const auto track = static_cast<TrackPlayType>(InGameController::GetTrackPlayType(type));
  return AudioManager::Instance()->PlayForIngameVoice(type, track, name, true, loop);
}

void ClientInGameServices::PlaySound(AssetBundleType type, int32_t track, const std::string& name,
                                     bool loop, bool duplicate, float volume) {
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(type, static_cast<TrackPlayType>(track), name, loop, duplicate,
                                 volume);
}

void ClientInGameServices::StopSound(int32_t track) {
  if (AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Stop(static_cast<TrackPlayType>(track));
}

// Replaces all three components. A caller that only pans must pass back the z it read from
// GetMainCameraPosition, or the camera's depth changes too.
void ClientInGameServices::SetMainCameraPosition(engine::Vec3 position) {
  if (engine::ui::Camera* camera = engine::ui::Camera::main())
    camera->transform().set_position(position);
}

engine::SceneObject* ClientInGameServices::MainCameraObject() {
  if (MainCameraManager::IsQuitting()) return nullptr;
  // Asks MainCameraManager for its camera, not Camera::main() as the size and position methods do.
  engine::ui::Camera* camera = MainCameraManager::Instance()->MainCamera();
  return camera != nullptr ? &camera->object() : nullptr;
}

engine::Signal<bool>* ClientInGameServices::CameraSetActiveEvent() {
  if (GameManager::IsQuitting()) return nullptr;
  // The signal is a member of the game manager, so the pointer is borrowed and must not be used
  // after that manager is gone.
  return &GameManager::Instance()->OnCemeraSetActive;
}

std::optional<engine::ui::Vec2> ClientInGameServices::ScreenToWorldPoint(engine::ui::Vec2 screen) {
  engine::ui::Camera* camera = engine::ui::Camera::main();
  if (camera == nullptr) return std::nullopt;
  const engine::Vec3 at = camera->transform().position();
  // World units for one pixel, taken from the height alone and used for both axes. With a size of
  // 5, a point at the top edge lies half a screen height above the centre, which gives 5 units;
  // for a camera at y = 2 the result is y = 7, and the bottom edge gives y = -3.
  const float unitsPerPixel = camera->ortho_size / (engine::ui::kScreenHeight * 0.5f);
  return engine::ui::Vec2{at.x + (screen.x - engine::ui::kScreenWidth * 0.5f) * unitsPerPixel,
                          at.y + (screen.y - engine::ui::kScreenHeight * 0.5f) * unitsPerPixel};
}

void ClientInGameServices::SetActiveAllCamerasForBattleSimulation(bool active, bool fasten,
                                                                  bool frontCanvas) {
  if (GameManager::IsQuitting()) return;
  GameManager::Instance()->SetActiveAllCamerasForBattleSimulation(active, fasten, frontCanvas);
}

bool ClientInGameServices::IsPveRankingBreakTime() {
  // The answer comes from the callback that ClientInstallers::PveRanking sets, so that installer
  // must have run first.
  return SceneChangeServices::Get().PveRankingIsBreakTime();
}

void ClientInGameServices::ShowPveRankingBreakBox() {
  if (GuiManager::IsQuitting()) return;
  // The callback ignores the box's answer, so either one leads to the main scene.
  GuiManager::Instance()->ShowMessageBox(GuiManagerDefine::ELayerType::Front,
                                         [](bool) { GameSceneManager::GotoMainScene(); }, false,
                                         true, {"ui_localize_alarm", "ERROR_SEASON_REST_TIME"});
}

bool ClientInGameServices::HasBattleHud() { return BattleMainWindow::IsShownAndInitialized(); }

void ClientInGameServices::ShowPausePopup() {
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->OpenPause();
}

void ClientInGameServices::RefreshUI_DPS() {
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->RefreshUI_DPS();
}

void ClientInGameServices::GuildHuntHud_SetTextBossDamage(double damage, int64_t nextStepDamage) {
  if (BattleMainWindow* hud = BattleMainWindow::Current()) {
    // A double holds whole numbers exactly only up to 2^53, so a larger step may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    hud->SetTextBossDamage(damage, static_cast<double>(nextStepDamage));
  }
}

void ClientInGameServices::GuildHuntHud_SetBossTreasureIcon(int32_t step) {
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->SetBossTreasureIcon(step);
}

void ClientInGameServices::GuildHuntHud_SetTextBossBuffCount(int32_t count) {
  if (BattleMainWindow* hud = BattleMainWindow::Current()) hud->SetTextBossBuffCount(count);
}

void ClientInGameServices::GuildWarHud_InitHeroSlotSpread(bool ally) {
  if (BattleMainWindow_GuildWar* hud = BattleMainWindow_GuildWar::Current())
    hud->InitHeroSlotSpread(ally);
}

void ClientInGameServices::GuildWarHud_SetUnitCountText(bool ally, int32_t count) {
  if (BattleMainWindow_GuildWar* hud = BattleMainWindow_GuildWar::Current())
    hud->SetUnitCountText(ally, count);
}

namespace {

// The pointer is borrowed from the controller. The methods below fetch it again on every call and
// do not store it.
SupportCutSceneBase* ShownSupportCutScene() {
  if (InGameController::IsQuitting()) return nullptr;
  return InGameController::Instance()->m_SupportCutScene.get();
}

}  // namespace

bool ClientInGameServices::HasSupportCutScene() { return ShownSupportCutScene() != nullptr; }

void ClientInGameServices::UpdateSupportCutScene() {
  if (SupportCutSceneBase* cut = ShownSupportCutScene()) cut->UpdateSupportCutScene();
}

void ClientInGameServices::SpawnSupportCutScene(int32_t skinID, bool ally) {
  if (!InGameController::IsQuitting())
    InGameController::Instance()->SpawnSupportCutScene(skinID, ally);
}

void ClientInGameServices::ReturnSupportCutScene() {
  SupportCutSceneBase* cut = ShownSupportCutScene();
  // Both the cut-in and the installed pools are needed; if either is missing, nothing is returned.
  if (InGamePools* pools = InGamePools::Installed; cut != nullptr && pools != nullptr)
    pools->ReturnItem(&cut->object(), Battle::Constants::WORLD_UI_POOL_NAME, false);
}

bool ClientInGameServices::HasWorldBossHud() {
  return BattleMainWindow_WorldBoss::Current() != nullptr;
}

void ClientInGameServices::WorldBossHud_SetHPSlider(double hp, double maxHP, float ratio) {
  if (BattleMainWindow_WorldBoss* hud = BattleMainWindow_WorldBoss::Current()) {
    // Narrowing to float rounds large values, so 16777217 becomes 16777216. The ratio is passed on
    // as the caller gave it and is not worked out from the two rounded numbers.
    hud->SetWorldBossHPSlider(static_cast<float>(hp), static_cast<float>(maxHP), ratio);
  }
}

void ClientInGameServices::WorldBossHud_StartUI() {
  if (BattleMainWindow_WorldBoss* hud = BattleMainWindow_WorldBoss::Current())
    hud->StartWorldBossUI();
}

const TableData::TableData_Eventbossreward* ClientInGameServices::GetEventBossHuntingRewardData(
    int64_t damage) {
  return EventManager::Instance()->GetEventBossHuntingRewardData(damage);
}

const TableData::TableData_Guildhuntingreward* ClientInGameServices::GetGuildHuntingRewardData(
    int64_t damage) {
  return GuildManager::Instance()->GetGuildHuntingRewardData(damage);
}

bool ClientInGameServices::IdleTouchBlocked() {
  // Tested before the window manager, so a playing tutorial blocks idle touch even while that
  // manager is quitting. No existing tutorial manager counts as no tutorial.
  if (const TutorialManager* tutorial = TutorialManager::ExistingInstance();
      tutorial && tutorial->IsPlaying())
    return true;
  if (GuiManager::IsQuitting()) return false;
  // One child on the Front layer does not block; the second does.
  return GuiManager::Instance()->GetCanvasChildCount(GuiManagerDefine::ELayerType::Front, false) >
         1;
}
