/*
 * Forwards calls to Java through the native bridge, using two handles fetched once when the
 * manager awakes. The bridge itself is looked up for each call, and a call without a bridge or
 * without its handle does nothing.
 */
#include "platform/AndroidManager.h"

#include "engine/base/strings.h"

namespace {

engine::services::NativeBridge* Bridge() {
  engine::services::Services* s = engine::services::current();
  return s ? s->native_bridge : nullptr;
}

}  // namespace

// Without a bridge both handles stay 0. Without a device service only the activity is set, so
// CallJavaFuncASync can work while CallStaticJar and CallJar return early.
void AndroidManager::AwakeInstance() {
  engine::services::Services* s = engine::services::current();
  if (!s || !s->native_bridge) return;
  androidJavaObject = s->native_bridge->current_activity();
  if (s->device) androidJavaClass = s->native_bridge->find_class(s->device->package_identifier());
}

// The empty name is refused only here; the two class calls pass it on to the bridge.
void AndroidManager::CallJavaFuncASync(const std::string& name,
                                       const std::vector<std::string>& params) {
  engine::services::NativeBridge* bridge = Bridge();
  if (name.empty() || !androidJavaObject || !bridge) return;
  (void)bridge->call(androidJavaObject, name, params);  // a failure is dropped
}

void AndroidManager::CallStaticJar(const std::string& name,
                                   const std::vector<std::string>& params) {
  engine::services::NativeBridge* bridge = Bridge();
  if (!androidJavaClass || !bridge) return;
  (void)bridge->call_static(androidJavaClass, name, params);
}

// Uses the class handle as the target object, where CallStaticJar names it as the class.
void AndroidManager::CallJar(const std::string& name, const std::vector<std::string>& params) {
  engine::services::NativeBridge* bridge = Bridge();
  if (!androidJavaClass || !bridge) return;
  (void)bridge->call(androidJavaClass, name, params);
}

// The text is read as a boolean; neither the value nor a parse failure is kept.
void AndroidManager::LoginSuccess(const std::string& text) { (void)engine::parse_bool(text); }
void AndroidManager::Back_GetPGSSignedState(const std::string& text) {
  (void)engine::parse_bool(text);
}
