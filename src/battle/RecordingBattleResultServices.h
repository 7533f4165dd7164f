#pragma once
// The stand-in for the managers the battle's end asks: fixed answers a test sets, every request
// kept in order as a short text, and the finish requests and replies kept whole.

#include <string>
#include <vector>

#include "battle/BattleResultServices.h"

class RecordingBattleResultServices final : public BattleResultServices {
 public:
  // Answers.
  int32_t difficulty = 0;
  bool breakTime = false;
  std::string guildName;
  // A finish request is answered at once with this reply unless holdReplies is set; held
  // replies wait in pending until Reply is called.
  FinishReply reply;
  bool holdReplies = false;
  // Sends the requests through the network client instead (its replies reach the battle).
  bool throughNetwork = false;
  std::vector<std::function<void(const FinishReply&)>> pending;

  std::vector<std::string> asked;
  std::vector<FinishRequest> requests;
  std::vector<GraphPopup> graphs;
  // The message box's answer, to run as the player's tap; onBox runs as the box opens (a test
  // looks there at what other recorders were asked before it).
  std::function<void()> boxAnswer;
  std::function<void()> onBox;

  void SendFinish(const FinishRequest& request,
                  std::function<void(const FinishReply&)> onReply) override {
    asked.push_back("SendFinish " + request.operation);
    requests.push_back(request);
    if (throughNetwork) {
      BattleResultServices::SendFinish(request, std::move(onReply));
    } else if (holdReplies) {
      pending.push_back(std::move(onReply));
    } else if (onReply) {
      onReply(reply);
    }
  }
  void Reply(const FinishReply& r) {
    auto waiting = std::move(pending);
    pending.clear();
    for (auto& f : waiting) f(r);
  }
  // Given, each result popup asked for is also passed on here (a test shows the real popup).
  std::function<void(const std::string&, const std::string&, const FinishReply*)> onResultPopup;
  void ShowResultPopup(const std::string& popup, const std::string& operation,
                       const FinishReply* r) override {
    asked.push_back(popup + "." + operation + (r != nullptr ? " reply" : ""));
    if (onResultPopup) onResultPopup(popup, operation, r);
  }
  void ShowBattleGraph(const GraphPopup& popup) override {
    asked.push_back("ShowBattleGraph " + popup.name + (popup.win ? " win" : " loss"));
    graphs.push_back(popup);
  }
  void ShowFrontMessageBox(const std::string& titleKey, const std::string& textKey,
                           std::function<void()> onAnswer) override {
    asked.push_back("MessageBox " + titleKey + " " + textKey);
    boxAnswer = std::move(onAnswer);
    if (onBox) onBox();
  }
  void GotoMainScene() override { asked.push_back("GotoMainScene"); }
  int32_t CampaignDifficulty() override { return difficulty; }
  bool IsPveRankingBreakTime() override { return breakTime; }
  std::string PlayerGuildName() override { return guildName; }
  void PlayResultBgm(AssetBundleType, const std::string& name) override {
    asked.push_back("PlayResultBgm " + name);
  }
  void HideBattleHudBottomControls() override { asked.push_back("HideBattleHudBottomControls"); }
  void TutorialBattleEnd() override { asked.push_back("TutorialBattleEnd"); }
  void BeginDefeatTutorial() override { asked.push_back("BeginDefeatTutorial"); }
  void BeginOpeningBattle() override { asked.push_back("BeginOpeningBattle"); }
  void OnCampaignCleared() override { asked.push_back("OnCampaignCleared"); }
  void SelectGuildWarMVP(bool, const std::vector<Shared<Battle::BattleGraphValue>>& slots,
                         bool won) override {
    asked.push_back("SelectGuildWarMVP " + std::to_string(slots.size()) + (won ? " won" : " lost"));
  }
  void StartShownFight(bool guildWar) override {
    asked.push_back(guildWar ? "StartShownFight guildwar" : "StartShownFight arena");
  }
};
