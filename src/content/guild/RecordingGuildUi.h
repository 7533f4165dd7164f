#pragma once
// Stand-ins for the guild screens and the chat hub: each writes what it is asked into a shared
// trace, in order, so a test sees the screens', the hub's and its own steps interleaved. The
// popups listed in `showing` count as open; closing one removes it.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/guild/GuildUi.h"

class RecordingGuildUi final : public GuildUi {
 public:
  explicit RecordingGuildUi(std::vector<std::string>& trace) : trace_(trace) {}

  // "toast key[p1,p2] 3.0"
  void ShowToast(std::string key, float duration, std::vector<std::string> params) override {
    std::string text = "toast " + key + "[";
    for (size_t i = 0; i < params.size(); ++i) text += (i ? "," : "") + params[i];
    text += "] " + std::to_string(duration).substr(0, 3);
    trace_.push_back(text);
  }
  bool IsShowing(Popup popup) override {
    return std::find(showing.begin(), showing.end(), popup) != showing.end();
  }
  void Close(Popup popup) override {
    if (!IsShowing(popup)) return;
    showing.erase(std::find(showing.begin(), showing.end(), popup));
    trace_.push_back(popup == Popup::Main     ? "close main"
                     : popup == Popup::Manage ? "close manage"
                                              : "close other");
  }
  void OpenSearchPopup() override { trace_.push_back("search popup"); }
  void PlayPopupOpenSound() override { trace_.push_back("popup sound"); }
  void BeginJoinGuildTutorial() override { trace_.push_back("tutorial JoinGuild"); }
  // "war unset popup Defender 101 2": the position, the hero's table id, the placed heroes; the
  // pick is kept in `warReplace`.
  void OpenWarUnsetHeroPopup(ZKShare::Define::GuildWarPosition position,
                             Shared<ZKShare::Define::SLegionHero> hero,
                             SharedList<Shared<ZKShare::Define::SLegionHero>> placed,
                             std::function<void(std::string)> replace) override {
    trace_.push_back("war unset popup " + std::string(engine::enum_name(position)) + " " +
                     std::to_string(hero ? hero->tableid : 0) + " " +
                     std::to_string(placed ? placed->size() : 0));
    warReplace = std::move(replace);
  }
  void OnWarLineupReplaced() override { trace_.push_back("war line-up replaced"); }
  std::function<void(std::string)> warReplace;

  std::vector<Popup> showing;

 private:
  std::vector<std::string>& trace_;
};

class RecordingGuildChatHub final : public GuildChatHub {
 public:
  explicit RecordingGuildChatHub(std::vector<std::string>& trace) : trace_(trace) {}

  void Login(const engine::Secret&) override { trace_.push_back("chat login"); }
  void DeleteChannelKeyword(const std::string& keyword) override {
    trace_.push_back("chat drop " + keyword);
  }
  void UpdateGuildWarDefenseDeck(int64_t playerId, int32_t heroId, int64_t cp) override {
    trace_.push_back("chat defence " + std::to_string(playerId) + " " + std::to_string(heroId) +
                     " " + std::to_string(cp));
  }
  void UpdateGuildWarCp(int64_t cp) override { trace_.push_back("chat cp " + std::to_string(cp)); }

 private:
  std::vector<std::string>& trace_;
};
