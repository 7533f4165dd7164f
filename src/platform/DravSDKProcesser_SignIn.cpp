// The per-provider sign-in and link steps of the SDK processer, and the common steps they end
// in: sign-in with a credential, link with a credential, and the failure watcher.

#include <utility>

#include "engine/io/crypto.h"
#include "platform/DravSDKProcesser.h"

namespace DRAVSDK {

using DefineDravSDK::DravProcessError;
using engine::services::AppleAnswer;
using engine::services::AsyncOp;
using engine::services::AuthUser;
using engine::services::Credential;
using engine::services::Done;
using engine::services::FacebookLoginResult;
using engine::services::GoogleAccount;

namespace {

// Shared by LoginFacebook and LinkFacebook, so both ask for the same permissions.
const std::vector<std::string> kFacebookReadPermissions = {"public_profile", "email"};

}  // namespace

// Without a sign-in service nothing can be signed in.
bool DravSDKProcesser::HasSignIn(const FailCallback& onFail) const {
  // Covers both a missing services object and one without sign-in. On false, onFail has already
  // run, so callers just return; calling it again would report one failure twice.
  engine::services::Services* s = Svc();
  if (s && s->sign_in) return true;
  if (onFail) onFail(DravProcessError::ERROR_AUTH);
  return false;
}

// ---- Nonce ---------------------------------------------------------------------------------

const std::string& DravSDKProcesser::NonceAlphabet() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. MakeRawNonce shuffles a copy, never this string.
  static const std::string alphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  return alphabet;
}

// Shuffles only the first 32 places of a copy of the alphabet and returns them. A failure of the
// secure source is passed on as the error; there is no fallback to a weaker source.
engine::Result<std::string> DravSDKProcesser::MakeRawNonce() {
  constexpr size_t kLength = 32;
  std::string pool = NonceAlphabet();
  std::vector<uint8_t> bytes;
  size_t used = 0;
  // A partial shuffle: position i takes a character drawn uniformly from the ones not yet
  // taken. Bytes at or above the largest multiple of the choice count are drawn again, so no
  // character is favoured.
  for (size_t i = 0; i < kLength; ++i) {
    // Falls from 64 for the first character to 33 for the last, so it stays well under 256 and one
    // byte is enough for each draw.
    const size_t choices = pool.size() - i;
    // With 64 choices the limit is 256 and no byte is rejected. With 63 choices 256 % 63 is 4, so
    // the limit is 252 and bytes 252 to 255 are drawn again; otherwise the first four choices
    // would come up slightly more often.
    const size_t limit = 256 - 256 % choices;
    for (;;) {
      // Also true on the first pass, when both are 0, so the first block is fetched here. Rejected
      // bytes use up the block too, so a further block may be needed before the nonce is complete.
      if (used == bytes.size()) {
        auto more = engine::crypto::secure_random(64);
        if (!more.ok()) return more.error();
        bytes = std::move(more).value();
        used = 0;
      }
      const size_t b = bytes[used++];
      if (b >= limit) continue;
      // For i = 1 and b = 100, 100 % 63 is 37, so places 1 and 38 are swapped. Places before i are
      // never touched again, which keeps the characters distinct.
      std::swap(pool[i], pool[i + b % choices]);
      break;
    }
  }
  return pool.substr(0, kLength);
}

// The result is 64 characters long whatever the length of the text.
std::string DravSDKProcesser::GenerateNonce(const std::string& text) {
  return engine::crypto::sha256_hex(text);
}

// ---- Common steps --------------------------------------------------------------------------

bool DravSDKProcesser::TaskException(const engine::Result<void>& step, const FailCallback& onFail,
                                     DravProcessError error) {
  // Only reports: any undoing is left to the caller, which acts on the returned true.
  if (step.ok()) return false;
  if (onFail) onFail(error);
  return true;
}

// The provider id set here is also the one RequestLinkPlatform later looks for among the linked
// user's providers.
Credential DravSDKProcesser::GoogleCredential(const GoogleAccount& account) {
  Credential c;
  c.provider_id = DefineDravSDK::Google;
  c.id_token = account.id_token;
  c.auth_code = account.auth_code;
  return c;
}

Credential DravSDKProcesser::FacebookCredential(const engine::Secret& token) {
  Credential c;
  c.provider_id = DefineDravSDK::Facebook;
  c.access_token = token;
  return c;
}

// Refusals call onFail at once, inside this call, while the service's answer comes in a later
// frame. Callers must be ready for both.
void DravSDKProcesser::RequestAnonymous(UserCallback onSuccess, FailCallback onFail) {
  if (IsLoggined()) {
    if (onFail) onFail(DravProcessError::ERROR_ALREADYLOGIN);
    return;
  }
  if (!HasSignIn(onFail)) return;
  // Raised after the checks, so a refused attempt does not raise it.
  OnRequestFirebaseAuthEvent.raise();
  Svc()->sign_in->sign_in_anonymously()->on_done([onSuccess, onFail](const AsyncOp<AuthUser>& op) {
    if (op.ok()) {
      if (onSuccess) onSuccess(op.value());
    } else if (onFail) {
      onFail(DravProcessError::ERROR_LOGIN);
    }
  });
}

// The common end of the Google, Facebook and Apple sign-ins, also used by RequestLinkPlatform when
// there is no user to link to. It refuses while a user is signed in.
void DravSDKProcesser::RequestPlatformLogin(Credential credential, UserCallback onSuccess,
                                            FailCallback onFail) {
  if (IsLoggined()) {
    if (onFail) onFail(DravProcessError::ERROR_ALREADYLOGIN);
    return;
  }
  if (!HasSignIn(onFail)) return;
  OnRequestFirebaseAuthEvent.raise();
  engine::Ref<DravSDKProcesser> self(this);
  Svc()
      ->sign_in->sign_in_with_credential(std::move(credential))
      ->on_done([self, onSuccess, onFail](const AsyncOp<AuthUser>& op) {
        if (op.ok()) {
          // Only the flag depends on this object still existing; the caller's callback runs either
          // way. Clearing the flag makes IsLastedLogin true.
          if (DravSDKProcesser* p = self.get()) p->isLastedLink = false;
          if (onSuccess) onSuccess(op.value());
        } else if (onFail) {
          onFail(DravProcessError::ERROR_LOGIN);
        }
      });
}

// Links in two requests: first the credential, then a verification mail to the address the
// provider reported. onSuccess waits for both. onException is the caller's undo step and runs only
// when the link was accepted but the answer holds no record of the provider.
void DravSDKProcesser::RequestLinkPlatform(Credential credential, UserCallback onSuccess,
                                           FailCallback onFail, FinishCallback onException) {
  if (!HasSignIn(onFail)) return;
  OnRequestFirebaseAuthEvent.raise();
  // With nobody signed in there is nothing to link to, so the request becomes a plain sign-in. It
  // then ends with isLastedLink false, and onException is not used.
  if (!FbUser()) {
    RequestPlatformLogin(std::move(credential), std::move(onSuccess), std::move(onFail));
    return;
  }
  engine::Ref<DravSDKProcesser> self(this);
  // Copied before the credential is moved into the request, because the answer's callback still
  // needs it.
  const std::string providerId = credential.provider_id;
  Svc()
      ->sign_in->link_with_credential(std::move(credential))
      ->on_done([self, providerId, onSuccess, onFail, onException](const AsyncOp<AuthUser>& op) {
        if (!op.ok()) {
          if (onFail) onFail(DravProcessError::ERROR_ALREADYLINKPLATFORM);
          return;
        }
        // A copy, because the inner callback hands it to onSuccess in a later frame. The record
        // pointer below points into this copy and is used only before this callback returns.
        const AuthUser linked = op.value();
        const engine::services::ProviderRecord* record = nullptr;
        for (const auto& p : linked.providers) {
          if (p.provider_id == providerId) {
            record = &p;
            break;
          }
        }
        // Turns a missing record into a failed step, so that TaskException reports it as
        // ERROR_LINKPLATFORM.
        const engine::Result<void> step =
            record ? engine::Result<void>()
                   : engine::Result<void>(engine::Error("no provider record"));
        if (TaskException(step, onFail, DravProcessError::ERROR_LINKPLATFORM)) {
          if (onException) onException();
          return;
        }
        engine::services::Services* s = engine::services::current();
        s->sign_in->send_verification_before_update_email(record->email)
            ->on_done([self, linked, onSuccess, onFail](const AsyncOp<Done>& sent) {
              if (sent.ok()) {
                // Set only once the mail request has succeeded, so a link that stops earlier
                // leaves the flag as it was.
                if (DravSDKProcesser* p = self.get()) p->isLastedLink = true;
                if (onSuccess) onSuccess(linked);
              } else if (onFail) {
                onFail(DravProcessError::ERROR_ALREADYLINKPLATFORM);
              }
            });
      });
}

// ---- Sign-in -------------------------------------------------------------------------------

void DravSDKProcesser::LoginGuest(UserCallback onSuccess, FailCallback onFail) {
  // A user with an empty id counts as no user here and goes on to RequestAnonymous, which makes
  // its own login check.
  std::optional<AuthUser> user = FbUser();
  if (!user || user->user_id.empty()) {
    RequestAnonymous(std::move(onSuccess), std::move(onFail));
  } else if (onFail) {
    onFail(DravProcessError::ERROR_ALREADYLOGIN);
  }
}

// Two stages: Google sign-in yields an account, then its credential goes to the sign-in service.
// The outcome of the second stage is reported by RequestPlatformLogin.
void DravSDKProcesser::LoginGoogle(UserCallback onSuccess, FailCallback onFail) {
  if (googleUser) {
    if (onFail) onFail(DravProcessError::ERROR_ALREADYLOGIN);
    return;
  }
  engine::services::Services* s = Svc();
  if (!s || !s->google) {
    if (onFail) onFail(DravProcessError::ERROR_PLATFORMINITIALIZE);
    return;
  }
  engine::Ref<DravSDKProcesser> self(this);
  s->google->sign_in()->on_done([self, onSuccess, onFail](const AsyncOp<GoogleAccount>& op) {
    DravSDKProcesser* p = self.get();
    // If the object is gone by the time the answer arrives, the flow ends here and neither
    // callback is called.
    if (!p) return;
    if (op.ok()) {
      // Stored before the second stage starts. While it is set, LoginGoogle refuses and LinkGoogle
      // uses this account without asking again.
      p->googleUser = op.value();
      p->RequestPlatformLogin(GoogleCredential(op.value()), onSuccess, onFail);
    } else {
      if (onFail) onFail(DravProcessError::ERROR_LOGIN);
      p->GoogleSignOut();
    }
  });
}

void DravSDKProcesser::LoginFacebook(UserCallback onSuccess, FailCallback onFail) {
  if (!IsGuest()) {
    if (onFail) onFail(DravProcessError::ERROR_ALREADYLOGIN);
    return;
  }
  // Must come before the facebook pointer is fetched and used below.
  if (!IsFacebookInitialized()) {
    if (onFail) onFail(DravProcessError::ERROR_PLATFORMINITIALIZE);
    return;
  }
  engine::services::FacebookLogin* fb = Svc()->facebook;
  // An existing Facebook session is reused: its current token goes straight to the sign-in
  // service, with no new permission request.
  if (fb->logged_in()) {
    RequestPlatformLogin(FacebookCredential(fb->current_access_token()), std::move(onSuccess),
                         std::move(onFail));
    return;
  }
  engine::Ref<DravSDKProcesser> self(this);
  fb->login_with_read_permissions(kFacebookReadPermissions)
      ->on_done([self, onSuccess, onFail](const AsyncOp<FacebookLoginResult>& op) {
        DravSDKProcesser* p = self.get();
        if (!p) return;
        // A request that completed can still carry an error text or be cancelled by the user, so
        // all three are tested. A cancel reaches the caller as ERROR_LOGIN.
        if (op.ok() && op.value().error.empty() && !op.value().cancelled) {
          p->RequestPlatformLogin(FacebookCredential(op.value().access_token), onSuccess, onFail);
        } else if (onFail) {
          onFail(DravProcessError::ERROR_LOGIN);
        }
      });
}

void DravSDKProcesser::LoginApple(UserCallback onSuccess, FailCallback onFail) {
  if (!IsGuest()) {
    if (onFail) onFail(DravProcessError::ERROR_ALREADYLOGIN);
    return;
  }
  // Where Apple sign-in is not offered the answer is ERROR_LOGIN, not the ERROR_PLATFORMINITIALIZE
  // of the other providers. StartApple uses the pointer without testing it, so this check has to
  // stay ahead of it.
  if (!apple) {
    if (onFail) onFail(DravProcessError::ERROR_LOGIN);
    return;
  }
  StartApple(true, std::move(onSuccess), std::move(onFail));
}

// The raw nonce is made before the request, its hash goes with the request and the raw text
// with the credential, so the identity token is bound to this sign-in.
void DravSDKProcesser::StartApple(bool isLogin, UserCallback onSuccess, FailCallback onFail) {
  engine::Result<std::string> raw = MakeRawNonce();
  if (!raw.ok()) {
    if (onFail) onFail(DravProcessError::ERROR_LOGIN);
    return;
  }
  engine::Ref<DravSDKProcesser> self(this);
  // Only the hash is sent here. The raw text waits in the callback until OnAppleLoginCallback puts
  // it in the credential.
  apple->login(GenerateNonce(raw.value()))
      ->on_done([self, isLogin, rawNonce = raw.value(), onSuccess,
                 onFail](const AsyncOp<AppleAnswer>& op) {
        DravSDKProcesser* p = self.get();
        if (!p) return;
        AppleAnswer answer;
        if (op.ok())
          answer = op.value();
        else
          answer.error = op.error().message;
        p->OnAppleLoginCallback(isLogin, answer, rawNonce, onSuccess, onFail);
      });
}

// Serves both login and link. An error from Apple is reported as ERROR_LOGIN in either case.
void DravSDKProcesser::OnAppleLoginCallback(bool isLogin, const AppleAnswer& answer,
                                            const std::string& rawNonce, UserCallback onSuccess,
                                            FailCallback onFail) {
  if (!answer.error.empty()) {
    if (onFail) onFail(DravProcessError::ERROR_LOGIN);
    return;
  }
  Credential c;
  c.provider_id = DefineDravSDK::Apple;
  c.id_token = answer.identity_token;
  c.raw_nonce = engine::Secret(rawNonce);
  // The link path passes an empty undo step, where Google and Facebook pass their sign-out.
  if (isLogin)
    RequestPlatformLogin(std::move(c), std::move(onSuccess), std::move(onFail));
  else
    RequestLinkPlatform(std::move(c), std::move(onSuccess), std::move(onFail), [] {});
}

// ---- Link ----------------------------------------------------------------------------------

void DravSDKProcesser::LinkGoogle(UserCallback onSuccess, FailCallback onFail) {
  if (IsLinkPlatform(DefineDravSDK::Google)) {
    if (onFail) onFail(DravProcessError::ERROR_ALREADYLINKPLATFORM);
    return;
  }
  engine::Ref<DravSDKProcesser> self(this);
  // Handed to RequestLinkPlatform as its undo step. It looks the object up when it runs, so it
  // does nothing if the object is gone by then.
  auto signOut = [self] {
    if (DravSDKProcesser* p = self.get()) p->GoogleSignOut();
  };
  // An account kept from an earlier Google sign-in is linked directly, without a second sign-in.
  if (googleUser) {
    RequestLinkPlatform(GoogleCredential(*googleUser), std::move(onSuccess), std::move(onFail),
                        signOut);
    return;
  }
  engine::services::Services* s = Svc();
  if (!s || !s->google) {
    if (onFail) onFail(DravProcessError::ERROR_PLATFORMINITIALIZE);
    return;
  }
  s->google->sign_in()->on_done(
      [self, signOut, onSuccess, onFail](const AsyncOp<GoogleAccount>& op) {
        DravSDKProcesser* p = self.get();
        if (!p) return;
        if (op.ok()) {
          p->googleUser = op.value();
          p->RequestLinkPlatform(GoogleCredential(op.value()), onSuccess, onFail, signOut);
        } else {
          // The caller hears of the failure first, then the Google side is signed out.
          if (onFail) onFail(DravProcessError::ERROR_LINKPLATFORM);
          p->GoogleSignOut();
        }
      });
}

void DravSDKProcesser::LinkFacebook(UserCallback onSuccess, FailCallback onFail) {
  if (IsLinkPlatform(DefineDravSDK::Facebook)) {
    if (onFail) onFail(DravProcessError::ERROR_ALREADYLINKPLATFORM);
    return;
  }
  if (!IsFacebookInitialized()) {
    if (onFail) onFail(DravProcessError::ERROR_PLATFORMINITIALIZE);
    return;
  }
  engine::Ref<DravSDKProcesser> self(this);
  // The undo step for Facebook. The null callback means that nobody is told when the logout
  // finishes.
  auto logOut = [self] {
    if (DravSDKProcesser* p = self.get()) p->LogoutFacebook(nullptr);
  };
  engine::services::FacebookLogin* fb = Svc()->facebook;
  if (fb->logged_in()) {
    RequestLinkPlatform(FacebookCredential(fb->current_access_token()), std::move(onSuccess),
                        std::move(onFail), logOut);
    return;
  }
  fb->login_with_read_permissions(kFacebookReadPermissions)
      ->on_done([self, logOut, onSuccess, onFail](const AsyncOp<FacebookLoginResult>& op) {
        DravSDKProcesser* p = self.get();
        if (!p) return;
        // The same three-part test as in LoginFacebook, but failure or cancel gives
        // ERROR_LINKPLATFORM and is followed by a Facebook logout.
        if (op.ok() && op.value().error.empty() && !op.value().cancelled) {
          p->RequestLinkPlatform(FacebookCredential(op.value().access_token), onSuccess, onFail,
                                 logOut);
        } else {
          if (onFail) onFail(DravProcessError::ERROR_LINKPLATFORM);
          p->LogoutFacebook(nullptr);
        }
      });
}

void DravSDKProcesser::LinkApple(UserCallback onSuccess, FailCallback onFail) {
  if (IsLinkPlatform(DefineDravSDK::Apple)) {
    if (onFail) onFail(DravProcessError::ERROR_ALREADYLINKPLATFORM);
    return;
  }
  if (!apple) {
    if (onFail) onFail(DravProcessError::ERROR_LOGIN);
    return;
  }
  // False selects the link branch in OnAppleLoginCallback; the nonce and the request to Apple are
  // the same as for a login.
  StartApple(false, std::move(onSuccess), std::move(onFail));
}

}  // namespace DRAVSDK
