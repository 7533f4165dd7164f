#pragma once
// A general bridge to the phone's side of the app: calls of methods on the current activity and
// on the class named by the application's package identifier, and the messages the phone sends
// back by name. No game code creates it; the phone's side reaches it by name. Failed native
// calls are dropped.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/services/services.h"

class AndroidManager : public Singleton::Component::SingletonComponent<AndroidManager> {
 public:
  engine::services::NativeHandle androidJavaObject = 0;
  engine::services::NativeHandle androidJavaClass = 0;

  // Calls the method on the current activity with the texts as one argument list.
  void CallJavaFuncASync(const std::string& name, const std::vector<std::string>& params);
  // Calls a static method of the package-named class, or a method of its class object.
  void CallStaticJar(const std::string& name, const std::vector<std::string>& params);
  void CallJar(const std::string& name, const std::vector<std::string>& params);

  // Messages from the phone; none of them keeps anything.
  void AndroidComponet(const std::string&) {}
  void LoginSuccess(const std::string& text);
  void Back_GetPGSSignedState(const std::string& text);
  void Back_CancelPreSignPGS(const std::string&) {}

 protected:
  void AwakeInstance() override;
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
