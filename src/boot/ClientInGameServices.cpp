#include "boot/ClientInGameServices.h"

#include "boot/GameManager.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

bool ClientInGameServices::AllCameraDisabled() { return GameManager::ALL_CAMERA_DISENABLED; }

bool ClientInGameServices::HasMainCamera() { return engine::ui::Camera::main() != nullptr; }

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
