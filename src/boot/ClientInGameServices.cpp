#include "boot/ClientInGameServices.h"

#include "boot/GameManager.h"

bool ClientInGameServices::AllCameraDisabled() { return GameManager::ALL_CAMERA_DISENABLED; }
