/*
 * Fills a server drop-down and a guest id field and passes each edit on to GameServer. In the
 * select-popup mode the drop-down options and m_Addresses run in parallel, so one index serves the
 * option, the address and the stored setting. In other modes m_Addresses holds just the current
 * base address. The settings store has to be open before the stored index is read.
 */
#include "boot/ServerSelect.h"

#include "boot/GameSceneManager.h"
#include "core/ResourceManager.h"
#include "engine/base/strings.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"

namespace {

// Drops each "\r\n" pair and keeps a lone '\r' or '\n': "a\r\nb" becomes "ab". The extra ++i skips
// the '\n' of the pair.
std::string WithoutLineBreaks(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

void ServerSelectWindow::Setup() {
  std::vector<std::string> lines;
  if (engine::Ref<engine::TextAsset> list =
          ResourceManager::Instance()->LoadResource<engine::TextAsset>(ResourceType::Config,
                                                                       "ServerList")) {
    lines = engine::split(list->text(), "\r\n", true);
  }
  DropDown* dropDown = m_DropDown.get();
  if (dropDown) dropDown->ClearOptions();
  m_Addresses.clear();
  int index = 0;
  const bool select = DefineManager::ServerMode == DefineManager::SERVER_MODE::OPEN_SELECT_POPUP;
  const std::string base = GameServer::curBaseAddress();
  if (!select) m_Addresses.push_back(base);
  for (const std::string& line : lines) {
    std::vector<std::string> fields = engine::split(line, ',');
    // A line without a comma is skipped before either list grows, which keeps option and address
    // positions equal in the select-popup mode.
    if (fields.size() < 2) continue;
    if (!select && !engine::starts_with(fields[1], base)) continue;
    if (dropDown) dropDown->options.push_back(fields[0] + "\r\n" + fields[1]);
    if (select) m_Addresses.push_back(fields[1]);
  }
  if (select) index = DataStorage::PrefsManager::GetInt(PLAYERPREFS_SELECTED_SERVER_INDEX, 0);
  if (dropDown) dropDown->interactable = select;
  // An empty list has no entry 0: the base address stays as it is.
  if (!m_Addresses.empty()) {
    if (index < 0 || static_cast<size_t>(index) >= m_Addresses.size()) index = 0;
    GameServer::curBaseAddress(WithoutLineBreaks(m_Addresses[static_cast<size_t>(index)]));
    if (dropDown) dropDown->SetValueWithoutNotify(index);
  }
  if (dropDown) {
    dropDown->onValueChanged.clear();
    dropDown->onValueChanged.add(this, &ServerSelectWindow::OnChangedServer);
  }
  if (engine::ui::InputField* field = m_inputTextField.get()) {
    // Set without notification, so that showing the current id does not count as an edit and go
    // back through OnChangedGuestId.
    field->set_text_without_notify(GameServer::GuestID().reveal());
    field->on_value_changed.add(this, &ServerSelectWindow::OnChangedGuestId);
  }
}

void ServerSelectWindow::OnChangedServer(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_Addresses.size()) return;
  GameServer::curBaseAddress(WithoutLineBreaks(m_Addresses[static_cast<size_t>(index)]));
  // The position is stored, not the address, so reordering the server list changes which server a
  // stored choice means.
  DataStorage::PrefsManager::SetInt(PLAYERPREFS_SELECTED_SERVER_INDEX, index);
}

void ServerSelectWindow::OnChangedGuestId(const std::string& text) {
  std::string id = text;
  // If the hook is not installed, an emptied field sets an empty guest id.
  if (id.empty() && DeviceUniqueIdentifier) id = DeviceUniqueIdentifier();
  GameServer::GuestID(engine::Secret(id));
}

void ServerSelectSceneInitializer::on_create() {
  DataStorage::PrefsManager::Init();
  if (engine::ui::Button* button = m_StartButton.get()) {
    button->on_click.clear();
    button->on_click.add([] { GameSceneManager::GotoRestart(); });
  }
}
