/*
 * Drives the SDK processer by hand: starting the component initialises it, and each operation then
 * passes on a login type, or none for the general logout, with the shared callbacks.
 */
#include "platform/SampleSDK.h"

namespace {
using DravLoginType = DRAVSDK::DefineDravSDK::DravLoginType;
// Dereferenced without a test, so the processer must exist before an operation is called.
DRAVSDK::DravSDKProcesser& Sdk() { return *DRAVSDK::DravSDKProcesser::Instance(); }
}  // namespace

// Empty lambdas instead of unset callbacks, so the processer can call them.
SampleSDK::SampleSDK()
    : onSuccess_([](const DravSDKProcesser::FirebaseUser&) {}),
      onFail_([](DravSDKProcesser::DravProcessError) {}),
      onFinish_([] {}) {}

// Goes through the class, not Sdk(), so it needs no instance beforehand.
void SampleSDK::on_start() { DravSDKProcesser::Initialize(onFinish_, onFail_); }

void SampleSDK::LoginGuest() { Sdk().Login(DravLoginType::Guest, onSuccess_, onFail_); }
void SampleSDK::LoginGoogle() { Sdk().Login(DravLoginType::Google, onSuccess_, onFail_); }
void SampleSDK::LoginFacebook() { Sdk().Login(DravLoginType::Facebook, onSuccess_, onFail_); }
void SampleSDK::LogoutGuest() { Sdk().Logout(DravLoginType::Guest, onFinish_); }
void SampleSDK::LogoutGoogle() { Sdk().Logout(DravLoginType::Google, onFinish_); }
void SampleSDK::LogoutFacebook() { Sdk().Logout(DravLoginType::Facebook, onFinish_); }
void SampleSDK::Logout() { Sdk().Logout(onFinish_); }
void SampleSDK::LinkGoogle() { Sdk().LinkPlatform(DravLoginType::Google, onSuccess_, onFail_); }
void SampleSDK::LinkFacebook() { Sdk().LinkPlatform(DravLoginType::Facebook, onSuccess_, onFail_); }
