#pragma once
// Stand-ins for every outside service, for tests and local runs: no network, no phone. Every call
// is written to the services log (service, method, arguments; tokens, credentials and the
// analytics user id masked), which keeps the most recent calls, and every answer comes from the
// settings, which tests set directly or load from a JSON file:
// signed-in user, tokens, failing and cancelled calls and per-call delays in frames. An answer
// completes in the I/O phase of a later frame (one frame later unless the settings say more),
// never inside the call; a delay of -1 never answers.
//
// Calls are named "<service>.<method>" in the settings' lists: "signin.link_with_credential",
// "google.sign_in", "facebook.login", "apple.login", "push.get_token", "push.subscribe",
// "ads.update_consent", "ads.consent_form", "ads.initialize", "ads.load", "ads.show", ...
// Attribution answers whether it is enabled from attribution_enabled; rewarded ads fill from
// ad_fill, start with one mediation adapter (ad_adapter, ad_adapter_ready), and a shown ad
// opens, is paid (ad_paid_micros in ad_paid_currency), earns and closes in one later frame. The
// native preference "IABTCF_PurposeConsents" is consent_string. No store is reachable: the review
// flow ("review.request_flow", "review.launch_flow") succeeds or fails as the failures list says.
// The permissions granted are permissions_granted; a permission request takes the application's
// focus until its answer, which grants it when permission_request_grants is set. The store's
// prices are store_prices (product id to its text) and a purchase ends as store_outcomes says for
// its product ("purchased", the default, with a new token and transaction id, and the amount of
// store_amounts (product id to its decimal amount; none without one) in store_currency;
// "pending", "cancelled" or "failed");
// "store.prepare" and "store.purchase" fail and wait as the failures and delays say. A pending
// payment completes, paid, store_pending_frames frames after its answer (-1, the default: never),
// with a token and transaction id of its own; it is kept in the data folder's
// local_store_pending.txt until the completion handler took it, so one that a run left behind
// completes that many frames after the store is used in the next run (its handler set or a
// payment asked for). The cameras are rear_cameras then front_cameras (by name); an opened camera
// plays after the delay of "camera.play" with camera_rotation and camera_vertically_mirrored. A
// shared file is kept (shared_files()); no share target is reached.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/result.h"
#include "engine/io/fs.h"
#include "engine/io/json.h"
#include "engine/services/services.h"

namespace engine {
class World;
}

namespace engine::services {

using DelayMap = OrderedMap<std::string, int32_t>;
using TextMap = OrderedMap<std::string, std::string>;

#define ENGINE_FIELDS_LocalServicesSettings(F, W)             \
  F(int32_t, delay_frames, 1)                                 \
  F(DelayMap, delays, {})                                     \
  F(std::vector<std::string>, failures, {})                   \
  F(std::vector<std::string>, cancels, {})                    \
  F(bool, dependencies_ok, true)                              \
  F(std::string, signed_in_user, "")                          \
  F(bool, signed_in_anonymous, false)                         \
  F(std::vector<std::string>, signed_in_providers, {})        \
  F(std::string, google_email, "player@google.local")         \
  F(std::string, facebook_email, "player@facebook.local")     \
  F(std::string, apple_email, "player@apple.local")           \
  F(bool, facebook_initialized, false)                        \
  F(bool, facebook_logged_in, false)                          \
  F(bool, apple_available, true)                              \
  F(std::string, push_token, "local-push-token")              \
  F(int32_t, push_token_delay_frames, 2)                      \
  F(bool, notifications_permitted, true)                      \
  F(bool, crash_collection_enabled, true)                     \
  F(std::string, device_id, "local-device")                   \
  F(std::string, package_id, "local.client")                  \
  F(int32_t, device_memory_mb, 4000)                          \
  F(std::string, android_id, "local-android-id")              \
  F(std::string, application_version, "1.0.0")                \
  F(std::string, system_language, "")                         \
  F(bool, attribution_enabled, true)                          \
  F(bool, ad_fill, true)                                      \
  F(std::string, consent_string, "")                          \
  F(std::string, ad_adapter, "local_mediation")               \
  F(bool, ad_adapter_ready, true)                             \
  F(std::string, ad_source_name, "local_ad_source")           \
  F(int64_t, ad_paid_micros, 1250000)                         \
  F(std::string, ad_paid_currency, "USD")                     \
  F(double, ad_reward_amount, 10)                             \
  F(std::vector<std::string>, permissions_granted, {})        \
  F(bool, permission_request_grants, false)                   \
  F(TextMap, store_prices, {})                                \
  F(TextMap, store_outcomes, {})                              \
  F(TextMap, store_amounts, {})                               \
  F(std::string, store_currency, "USD")                       \
  F(int32_t, store_pending_frames, -1)                        \
  F(std::vector<std::string>, rear_cameras, {"local-rear"})   \
  F(std::vector<std::string>, front_cameras, {"local-front"}) \
  F(int32_t, camera_rotation, 0)                              \
  F(bool, camera_vertically_mirrored, false)
struct LocalServicesSettings {
  ENGINE_FIELDS(LocalServicesSettings, ENGINE_FIELDS_LocalServicesSettings)
};

// The masked form of a secret in the log.
std::string mask(const Secret& secret);

struct ServicesLogEntry {
  std::string service;
  std::string method;
  std::vector<std::string> args;
  // "service.method(arg1, arg2)"
  std::string text() const;
};

// The most recent calls, oldest first: past kLimit entries the oldest is dropped, so that a long
// session on these services keeps a log of bounded size (as the engine's recent log does).
class ServicesLog {
 public:
  static constexpr size_t kLimit = 4096;

  void add(std::string service, std::string method, std::vector<std::string> args = {});
  const std::deque<ServicesLogEntry>& entries() const { return entries_; }
  // Every entry as text, in order.
  std::vector<std::string> texts() const;
  // The texts so far, leaving the log empty.
  std::vector<std::string> take();
  // Entries of "service.method".
  int count(std::string_view call) const;
  bool contains(std::string_view text) const;
  void clear() { entries_.clear(); }

 private:
  std::deque<ServicesLogEntry> entries_;
};

class LocalServices {
 public:
  // Completes its answers in the I/O phase of the current world.
  explicit LocalServices(LocalServicesSettings settings = {});
  ~LocalServices();
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  static Result<LocalServicesSettings> load_settings(const fs::Path& file);

  // Makes these the services in use (services::current()); the destructor removes them again.
  void install();
  Services& bundle() { return bundle_; }

  LocalServicesSettings settings;
  ServicesLog log;

  // ---- What tests do on the service side ----
  // The signed-in user; none when signed out.
  const std::optional<AuthUser>& user() const { return user_; }
  void set_user(std::optional<AuthUser> user) { user_ = std::move(user); }
  // The Facebook SDK's screens hide the game (false) or it shows again (true).
  void facebook_visibility(bool game_shown);
  // The messaging service announces a token now (in the next I/O phase).
  void announce_push_token(std::string token);
  // Topics the device follows now, in subscription order.
  const std::vector<std::string>& topics() const { return topics_; }
  // Every credential the sign-in service was handed, in order (what the log masks).
  const std::vector<Credential>& credentials() const { return credentials_; }
  // Every attribution event and ad revenue handed over, in order.
  const std::vector<AttributionEvent>& attribution_events() const { return attribution_events_; }
  const std::vector<AdRevenue>& ad_revenues() const { return ad_revenues_; }
  // The configuration of the last attribution start (what the log masks), if any.
  const std::optional<AttributionConfig>& attribution_config() const { return attribution_config_; }
  // Ads loaded and not destroyed, in load order.
  std::vector<AdHandle> live_ads() const;
  // Every file handed to the share sheet, in order: (name, bytes).
  const std::vector<std::pair<std::string, std::string>>& shared_files() const {
    return shared_files_;
  }
  // Answers waiting for their frame.
  size_t pending() const { return pending_.size(); }

  // Whether the settings make the call fail, or cancel its dialog.
  bool fails(std::string_view call) const;
  bool cancels(std::string_view call) const;
  // The delay of the call in frames; -1 never answers.
  int32_t delay_of(std::string_view call) const;

  // Schedules `fn` for the I/O phase `frames` frames from now (at least one); -1: never.
  void later(int32_t frames, std::function<void()> fn);
  // Schedules the answer of `call`: the error when the settings fail it, else the value `make`
  // gives at answer time.
  template <class T>
  Op<T> answer(std::string_view call, std::function<Result<T>()> make) {
    Op<T> op = make_op<T>();
    const bool failing = fails(call);
    std::string name(call);
    later(delay_of(call), [op, failing, name, make = std::move(make)] {
      if (failing) {
        op->fail(Error(name + " failed"));
        return;
      }
      Result<T> r = make();
      if (r.ok())
        op->succeed(std::move(r).value());
      else
        op->fail(r.error());
    });
    return op;
  }

 private:
  class ReviewImpl;
  class SignInImpl;
  class GoogleImpl;
  class FacebookImpl;
  class AppleImpl;
  class PushImpl;
  class AnalyticsImpl;
  class CrashImpl;
  class NativeImpl;
  class DeviceImpl;
  class AttributionImpl;
  class AdsImpl;
  class PreferencesImpl;
  class PermissionsImpl;
  class StoreImpl;
  class CamerasImpl;
  class ShareImpl;

  // Kept in scheduling order: answers due in the same frame run in the order they were made.
  struct Pending {
    int64_t frame;
    std::function<void()> fn;
  };
  void run_due();
  int64_t frame_now() const;
  AuthUser user_from(const std::string& id, bool anonymous,
                     const std::vector<std::string>& providers);
  std::string email_of(const std::string& provider_id) const;

  World* world_ = nullptr;
  uint64_t hook_ = 0;
  std::vector<Pending> pending_;
  std::optional<AuthUser> user_;
  std::vector<std::string> topics_;
  std::vector<Credential> credentials_;
  int next_user_ = 1;
  int next_token_ = 1;
  std::function<void(bool)> facebook_visibility_;
  bool token_registration_ = false;
  Secret facebook_token_;

  std::unique_ptr<SignInImpl> sign_in_;
  std::unique_ptr<GoogleImpl> google_;
  std::unique_ptr<FacebookImpl> facebook_;
  std::unique_ptr<AppleImpl> apple_;
  std::unique_ptr<PushImpl> push_;
  std::unique_ptr<AnalyticsImpl> analytics_;
  std::unique_ptr<CrashImpl> crash_;
  std::unique_ptr<NativeImpl> native_;
  std::unique_ptr<DeviceImpl> device_;
  std::unique_ptr<AttributionImpl> attribution_;
  std::unique_ptr<AdsImpl> ads_;
  std::unique_ptr<PreferencesImpl> preferences_;
  std::unique_ptr<ReviewImpl> review_;
  uint64_t next_review_flow_ = 1;
  std::unique_ptr<PermissionsImpl> permissions_;
  std::unique_ptr<StoreImpl> store_;
  std::unique_ptr<CamerasImpl> cameras_;
  std::unique_ptr<ShareImpl> share_;
  std::vector<std::pair<std::string, std::string>> shared_files_;
  int next_purchase_ = 1;
  std::vector<AttributionEvent> attribution_events_;
  std::vector<AdRevenue> ad_revenues_;
  std::optional<AttributionConfig> attribution_config_;
  Services bundle_;
};

}  // namespace engine::services
