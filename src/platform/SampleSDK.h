#pragma once
// A test screen for the publisher SDK layer: each operation, bound to a button of a test scene,
// calls one entry of the SDK processer, so that start-up, login, logout and linking can be tried
// on a device without the game. The callbacks do nothing; they are made once and reused.

#include "platform/DravSDKProcesser.h"

class SampleSDK : public engine::Component {
 public:
  using DravSDKProcesser = DRAVSDK::DravSDKProcesser;

  SampleSDK();

  void LoginGuest();
  void LoginGoogle();
  void LoginFacebook();
  void LogoutGuest();
  void LogoutGoogle();
  void LogoutFacebook();
  void Logout();
  void LinkGoogle();
  void LinkFacebook();

 protected:
  // Starts the SDK processer.
  void on_start() override;

 private:
  DravSDKProcesser::UserCallback onSuccess_;
  DravSDKProcesser::FailCallback onFail_;
  DravSDKProcesser::FinishCallback onFinish_;
};
