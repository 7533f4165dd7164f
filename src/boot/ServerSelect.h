#pragma once
// The developer server-select scene: a tester picks the server address and a guest id before
// the game starts. The server list is the built-in text "Config/ServerList": lines separated by
// "\r\n", each a label and an address separated by ",".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "ui/widgets/DropDown.h"

class ServerSelectWindow : public engine::Component {
 public:
  static constexpr const char* PLAYERPREFS_SELECTED_SERVER_INDEX = "SelectedServerIndex";
  // The device's identifier, the guest id of an emptied field; the publisher layer installs it.
  static inline engine::Hook<std::string()> DeviceUniqueIdentifier{
      "ServerSelectWindow::DeviceUniqueIdentifier"};

  engine::Ref<engine::ui::InputField> m_inputTextField;
  // The server list; not interactable outside the select-popup mode.
  engine::Ref<DropDown> m_DropDown;
  std::vector<std::string> m_Addresses;

  // Reads the server list and fills the drop-down: in the select-popup mode every line, the
  // stored entry selected; in any other mode, not interactable, only the lines of the current
  // base address. An empty list leaves the base address as it is; an index beyond the list uses
  // entry 0.
  void Setup();

 protected:
  void on_create() override { Setup(); }

 private:
  void OnChangedServer(int index);
  void OnChangedGuestId(const std::string& text);
};

// Opens the settings store and makes the scene's start button restart the game.
class ServerSelectSceneInitializer : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> m_StartButton;

 protected:
  void on_create() override;
};
