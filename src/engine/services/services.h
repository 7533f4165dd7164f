#pragma once
// The phone's and the publisher's outside services, one interface per service: sign-in with its
// three account providers, push messaging, analytics, crash reports, the native bridge and the
// device's facts, attribution, rewarded ads, the native preferences, the store's in-app review and
// its in-app purchases, the runtime permissions, the cameras and the share sheet. Game code reaches
// them through the installed bundle (services::current()); LocalServices (local_services.h)
// implements every one of them for tests and local runs, and a phone build plugs its own
// implementations into the same interfaces.
//
// Every asynchronous answer is an Op<T> completed in a later frame's I/O phase, never inside the
// call. Tokens and credentials are engine::Secret: they never reach a log.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/secret.h"
#include "engine/core/signal.h"
#include "engine/services/async_op.h"

namespace engine::services {

// ---- Sign-in --------------------------------------------------------------------------------

// One linked provider account of a signed-in user.
struct ProviderRecord {
  std::string provider_id;  // the provider's id text ("google.com")
  std::string uid;          // the account's id at the provider
  std::string email;
};

// The signed-in user as the sign-in service knows it. An anonymous user has no records.
struct AuthUser {
  std::string user_id;
  bool anonymous = false;
  std::string email;
  std::vector<ProviderRecord> providers;
};

// What a provider hands over for a sign-in or a link.
struct Credential {
  std::string provider_id;
  Secret id_token;      // Google's ID token, Apple's identity token
  Secret access_token;  // Facebook's access token
  Secret auth_code;     // Google's auth code
  Secret raw_nonce;     // Apple: the nonce whose hash went with the request
};

class SignIn {
 public:
  virtual ~SignIn() = default;
  // The platform's readiness check (dependencies checked and fixed); fails when it is unusable.
  virtual Op<Done> check_dependencies() = 0;
  // The signed-in user now, if any.
  virtual std::optional<AuthUser> current_user() const = 0;
  virtual Op<AuthUser> sign_in_anonymously() = 0;
  virtual Op<AuthUser> sign_in_with_credential(Credential credential) = 0;
  // Links the credential to the current user; fails without a user or when refused.
  virtual Op<AuthUser> link_with_credential(Credential credential) = 0;
  // The current user's ID token; refresh forces a new one.
  virtual Op<Secret> id_token(bool refresh) = 0;
  // Reloads the current user's data from the service.
  virtual Op<Done> reload_user() = 0;
  // Sends a verification message to `email` before the user's address is changed to it.
  virtual Op<Done> send_verification_before_update_email(std::string email) = 0;
  virtual void sign_out() = 0;
};

// Google sign-in.
struct GoogleConfig {
  std::string web_client_id;
  bool request_auth_code = false;
  bool request_email = false;
  bool request_id_token = false;
  bool request_profile = false;
  bool use_game_signin = false;
  bool force_token_refresh = false;
  bool hide_popups = false;
  std::string account_name;
};
struct GoogleAccount {
  std::string email;
  Secret id_token;
  Secret auth_code;
};
class GoogleSignIn {
 public:
  virtual ~GoogleSignIn() = default;
  virtual void configure(GoogleConfig config) = 0;
  // Opens the dialog; fails when it fails or the player cancels it.
  virtual Op<GoogleAccount> sign_in() = 0;
  virtual void sign_out() = 0;
  virtual void disconnect() = 0;
};

// Facebook login.
struct FacebookLoginResult {
  std::string error;  // empty when none
  bool cancelled = false;
  Secret access_token;
};
class FacebookLogin {
 public:
  virtual ~FacebookLogin() = default;
  virtual bool initialized() const = 0;
  // Starts the SDK. `visibility` is called with false while the SDK's screens hide the game and
  // with true when the game shows again.
  virtual Op<Done> init(std::function<void(bool game_shown)> visibility) = 0;
  virtual void activate_app() = 0;
  virtual bool logged_in() const = 0;
  virtual Secret current_access_token() const = 0;
  virtual Op<FacebookLoginResult> login_with_read_permissions(
      std::vector<std::string> permissions) = 0;
  virtual void log_out() = 0;
};

// Sign in with Apple. The request carries the hash of a nonce that the caller keeps raw.
struct AppleAnswer {
  std::string error;  // empty when none
  Secret identity_token;
  std::string email;
};
class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;
  virtual Op<AppleAnswer> login(std::string hashed_nonce) = 0;
};

// ---- Push messaging -------------------------------------------------------------------------

struct PushMessage {
  std::string from;
  std::string body;
};
class Push {
 public:
  virtual ~Push() = default;
  // Raised in the I/O phase when the service announces a token or a message arrives.
  Signal<Secret> token_received;
  Signal<PushMessage> message_received;
  // Lets the service register for a token at start-up.
  virtual void set_token_registration_on_init(bool enabled) = 0;
  // Asks the player for permission to show notifications; true when granted.
  virtual Op<bool> request_permission() = 0;
  virtual Op<Secret> get_token() = 0;
  virtual Op<Done> delete_token() = 0;
  virtual Op<Done> subscribe(std::string topic) = 0;
  virtual Op<Done> unsubscribe(std::string topic) = 0;
};

// ---- Analytics and crash reports ------------------------------------------------------------

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void set_user_id(std::string id) = 0;
  virtual void log_event(std::string name) = 0;
  virtual void log_event(std::string name, std::string parameter, int64_t value) = 0;
};

class CrashReports {
 public:
  virtual ~CrashReports() = default;
  virtual bool collection_enabled() const = 0;
  virtual void log(std::string line) = 0;
  virtual void set_custom_key(std::string key, std::string value) = 0;
  virtual void set_user_id(std::string id) = 0;
};

// ---- Native bridge and device ---------------------------------------------------------------

// A handle of a native class or object; 0 is none.
using NativeHandle = uint64_t;
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  // The class of that name; 0 when there is none.
  virtual NativeHandle find_class(std::string name) = 0;
  // The running activity; 0 when there is none.
  virtual NativeHandle current_activity() = 0;
  // Calls a static method of a class, or a method of an object; the returned handle (0 for
  // none), or the native side's failure.
  virtual Result<NativeHandle> call_static(NativeHandle cls, std::string method,
                                           std::vector<std::string> args) = 0;
  virtual Result<NativeHandle> call(NativeHandle object, std::string method,
                                    std::vector<std::string> args) = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual std::string unique_identifier() const = 0;
  virtual std::string package_identifier() const = 0;
  // The device's memory in MB.
  virtual int32_t memory_mb() const = 0;
  // The Android ID of the device (its advertising test id is derived from it).
  virtual std::string android_id() const = 0;
  // The installed application's version text ("1.4.2"), as the store shows it.
  virtual std::string application_version() const = 0;
  // The device's language by its English name ("Korean", "English", "ChineseTraditional");
  // empty when the device names none the platform knows.
  virtual std::string system_language() const = 0;
};

// The language name (as Device::system_language gives it) of a POSIX locale name
// ("ko_KR.UTF-8" gives "Korean", "zh_TW" "ChineseTraditional"); empty for "C", "POSIX", an empty
// name or a language not known.
std::string language_of_locale(std::string_view locale);
// The process's locale for messages: LC_ALL, else LC_MESSAGES, else LANG, the first set and not
// empty; empty when none is.
std::string process_locale();

// The application's native preferences (the consent platform writes its strings there).
class NativePreferences {
 public:
  virtual ~NativePreferences() = default;
  // The stored text of the key; empty when absent.
  virtual std::string get_string(std::string key) const = 0;
};

// ---- Attribution ----------------------------------------------------------------------------

enum class AttributionEnvironment : int32_t { Sandbox = 0, Production = 1 };
// Verbose 1 ... Suppress 7.
enum class AttributionLogLevel : int32_t {
  Verbose = 1,
  Debug = 2,
  Info = 3,
  Warn = 4,
  Error = 5,
  Assert = 6,
  Suppress = 7
};

// The app secret the SDK signs its requests with: a secret id and four info parts.
struct AttributionSecret {
  int64_t id = 0;
  int64_t info1 = 0, info2 = 0, info3 = 0, info4 = 0;
};

struct AttributionConfig {
  std::string app_token;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  // Lets the log level Suppress silence the SDK.
  bool allow_suppress_log_level = false;
  // None when the build's secret could not be read; the SDK then starts unsigned.
  std::optional<AttributionSecret> secret;
  AttributionLogLevel log_level = AttributionLogLevel::Info;
};

// One event; revenue with its currency and the store's transaction id when it carries them.
struct AttributionEvent {
  std::string token;
  std::optional<double> revenue;
  std::string currency;
  std::string transaction_id;
};

struct AdRevenue {
  std::string source;  // "admob_sdk"
  double amount = 0;   // in currency units
  std::string currency;
  std::string network;  // the ad network that served the ad
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void start(AttributionConfig config) = 0;
  virtual void set_offline_mode(bool offline) = 0;
  virtual bool enabled() const = 0;
  virtual void track_event(AttributionEvent event) = 0;
  virtual void track_ad_revenue(AdRevenue revenue) = 0;
};

// ---- Rewarded ads ---------------------------------------------------------------------------

// The consent information update: age tag and, in test builds, the debug geography and devices.
struct ConsentRequest {
  bool under_age_of_consent = false;
  bool debug = false;
  int32_t debug_geography = 0;  // 1: EEA
  std::vector<std::string> test_device_ids;
};

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

// A loaded ad; 0 is none.
using AdHandle = uint64_t;

struct AdValue {
  int64_t micros = 0;
  std::string currency;
};

// What the ad service reports as earned (the game decides the reward itself).
struct AdReward {
  std::string type;
  double amount = 0;
};

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  // Raised in the I/O phase for an ad being shown.
  Signal<AdHandle, AdValue> paid;
  Signal<AdHandle> opened;
  Signal<AdHandle> closed;
  Signal<AdHandle> failed_to_show;

  virtual Op<Done> update_consent(ConsentRequest request) = 0;
  // Shows the consent form when the consent platform requires one.
  virtual Op<Done> load_and_show_consent_form_if_required() = 0;
  // Starts the SDK; the states of its mediation adapters.
  virtual Op<std::vector<AdapterStatus>> initialize() = 0;
  virtual void set_test_device_ids(std::vector<std::string> ids) = 0;
  // Whether the SDK's events should reach the game on the frame thread (they always do here).
  virtual void set_main_thread_events(bool enabled) = 0;
  // Loads one rewarded ad of the unit; fails when nothing fills.
  virtual Op<AdHandle> load(std::string unit_id) = 0;
  // False once the ad has been shown or destroyed.
  virtual bool can_show(AdHandle ad) const = 0;
  virtual void set_verification_custom_data(AdHandle ad, std::string custom_data) = 0;
  // Shows the ad; on_reward runs when the player has earned the reward.
  virtual void show(AdHandle ad, std::function<void(AdReward)> on_reward) = 0;
  // The source name of the mediation adapter that served the ad.
  virtual std::string adapter_source_name(AdHandle ad) const = 0;
  virtual void destroy(AdHandle ad) = 0;
};

// ---- Store review ---------------------------------------------------------------------------

// A review flow the store offered, to be launched.
struct ReviewFlow {
  uint64_t id = 0;
};
class Review {
 public:
  virtual ~Review() = default;
  // Asks the store for an in-app review flow; fails when the store offers none.
  virtual Op<ReviewFlow> request_review_flow() = 0;
  // Shows the store's review dialogue of the flow; fails when it could not be shown.
  virtual Op<Done> launch_review_flow(ReviewFlow flow) = 0;
};

// ---- Store (in-app purchases) ---------------------------------------------------------------

// How the store's payment of one product ended.
enum class PurchaseOutcome { Purchased, Pending, Cancelled, Failed };
struct StorePurchase {
  std::string product_id;
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  // The store's receipt of a purchased product; empty otherwise.
  Secret token;
  // What the player paid for a purchased product: the amount in the currency (its ISO 4217
  // code), none when the store did not say, and the store's transaction id.
  std::optional<double> price;
  std::string currency;
  std::string transaction_id;
};
class Store {
 public:
  virtual ~Store() = default;
  // Prepares the catalogue of the store's product ids; fails when the store is unreachable.
  virtual Op<Done> prepare(std::vector<std::string> product_ids) = 0;
  // The product's price as the store writes it for the player's country; empty when unknown.
  virtual std::string price_text(const std::string& product_id) const = 0;
  // The store's payment dialog for the product. A payment that ends Pending (to be paid at a
  // counter, or waiting for an approval) completes later, outside the dialog, possibly after the
  // application ended: the completion handler gets it then.
  virtual Op<StorePurchase> purchase(std::string product_id) = 0;
  // Takes the later completion of every pending payment, in the I/O phase of a frame: Purchased
  // with its token (and price), or Cancelled or Failed. Completions that come while no handler is
  // set wait for one, so a payment completed while the application was not running reaches the
  // handler set at its next start. Setting a handler replaces the one before; nullptr sets none.
  virtual void set_completion_handler(std::function<void(StorePurchase)> handler) = 0;
};

// ---- Permissions ---------------------------------------------------------------------------

// The operating system's runtime permissions ("android.permission.CAMERA"). A request shows the
// system's dialog: the application loses the focus while it is up (has_focus() false) and gets
// it back when it closes; the answer (granted or not) completes a frame or more later.
class Permissions {
 public:
  virtual ~Permissions() = default;
  virtual bool granted(const std::string& permission) const = 0;
  virtual Op<bool> request(std::string permission) = 0;
};

// ---- Cameras and the share sheet ------------------------------------------------------------

// One camera of the phone.
struct CameraDevice {
  std::string name;
  bool front_facing = false;
};

// The live picture of one camera, opened by its device name. It shows nothing until played and
// reports playing only once the camera delivers frames (a frame or more after play()).
class LiveCamera {
 public:
  virtual ~LiveCamera() = default;
  virtual const std::string& device() const = 0;
  virtual int32_t width() const = 0;
  virtual int32_t height() const = 0;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool playing() const = 0;
  // How the picture is turned (degrees clockwise) and whether it arrives upside down.
  virtual int32_t rotation_angle() const = 0;
  virtual bool vertically_mirrored() const = 0;
};

class Cameras {
 public:
  virtual ~Cameras() = default;
  // Every camera of the device, in the system's order.
  virtual std::vector<CameraDevice> devices() const = 0;
  // The named camera's picture at the requested size, trilinear filtered; null for an unknown
  // name. Freed (and stopped) when the last holder lets it go.
  virtual std::shared_ptr<LiveCamera> open(std::string device, int32_t width, int32_t height) = 0;
};

// The system's share sheet.
class Share {
 public:
  virtual ~Share() = default;
  // Offers one file (its name and its bytes) to the apps the player picks.
  virtual void share_file(std::string file_name, std::string bytes) = 0;
};

// Whether the application has the focus: false while a system dialog covers it.
bool has_focus();
void set_focus(bool focused);

// ---- The bundle -----------------------------------------------------------------------------

// The services in use. A provider the build does not offer is null (Apple sign-in on a phone
// without it).
struct Services {
  SignIn* sign_in = nullptr;
  GoogleSignIn* google = nullptr;
  FacebookLogin* facebook = nullptr;
  AppleSignIn* apple = nullptr;
  Push* push = nullptr;
  Analytics* analytics = nullptr;
  CrashReports* crash_reports = nullptr;
  NativeBridge* native_bridge = nullptr;
  Device* device = nullptr;
  Attribution* attribution = nullptr;
  RewardedAds* rewarded_ads = nullptr;
  NativePreferences* preferences = nullptr;
  Review* review = nullptr;
  Permissions* permissions = nullptr;
  Store* store = nullptr;
  Cameras* cameras = nullptr;
  Share* share = nullptr;
};

// The installed bundle; null before one is installed. Installing null removes it.
Services* current();
void install(Services* services);

}  // namespace engine::services
