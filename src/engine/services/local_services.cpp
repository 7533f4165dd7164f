/*
 * Answers sign-in, push, ads, store, camera and other service requests inside the process, out of
 * settings instead of real platforms. The nested implementations each hold a reference to the one
 * LocalServices and through it share its settings, call log, signed-in user and counters. Work
 * that happens later goes through later() into a queue stamped with a due frame, and run_due()
 * empties it from a hook in the world's I/O phase. The world is taken once, at construction;
 * without one no hook is added and frame_now() stays 0. install() publishes the bundle of
 * interface pointers, and the destructor withdraws both the bundle and the hook.
 */
#include "engine/services/local_services.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"

namespace engine::services {

namespace {

// Not owned: it points at the bundle inside whichever object installed itself, so that object has
// to clear it before it goes, as ~LocalServices does.
Services* g_current = nullptr;

std::string flag(bool b) { return b ? "true" : "false"; }

}  // namespace

Services* current() { return g_current; }
void install(Services* services) { g_current = services; }

namespace {
// One focus state for the whole process, true from the start. The permission dialog below switches
// it off and on again.
bool g_focused = true;
}  // namespace
bool has_focus() { return g_focused; }
void set_focus(bool focused) { g_focused = focused; }

// Turns a locale name into an English language name, or into an empty string when the language is
// not in the table. "zh_TW.UTF-8" loses its codeset, splits into "zh" and "tw" and gives
// ChineseTraditional; "de" gives German; "C.UTF-8" gives "".
std::string language_of_locale(std::string_view locale) {
  // "language[_TERRITORY][.codeset][@modifier]"; a script subtag ("zh-Hant") counts as a
  // territory does.
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  // Both separators are accepted, "_" as in POSIX names and "-" as in language tags. Only the
  // first one splits, so "zh-Hant-HK" has the region "hant-hk", which is why the script is tested
  // by prefix below.
  const size_t cut = name.find_first_of("_-");
  const std::string language = to_lower_ascii(name.substr(0, cut));
  // The npos case needs its own branch: npos + 1 wraps to 0, and substr(0) would make the whole
  // name its own region.
  const std::string region =
      cut == std::string_view::npos ? std::string() : to_lower_ascii(name.substr(cut + 1));
  // Chinese is the one language whose region matters. A bare "zh", or any region not listed here,
  // is Simplified.
  if (language == "zh") {
    const bool traditional =
        region == "tw" || region == "hk" || region == "mo" || region.starts_with("hant");
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  // "in" is the former ISO 639 code for Indonesian, still reported by some systems, so it maps to
  // the same name as "id".
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"ar", "Arabic"},     {"de", "German"},     {"en", "English"},    {"es", "Spanish"},
      {"fr", "French"},     {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
      {"ja", "Japanese"},   {"ko", "Korean"},     {"nl", "Dutch"},      {"pl", "Polish"},
      {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},
      {"tr", "Turkish"},    {"vi", "Vietnamese"},
  };
  for (const auto& [code, english] : kNames)
    if (language == code) return std::string(english);
  return std::string();
}

// Follows the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable set
// to nothing counts as unset, so LC_ALL="" with LANG="fr_FR.UTF-8" yields the latter.
std::string process_locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return std::string();
}

// An empty secret stays empty, so a log entry still tells whether a secret was passed without
// showing it.
std::string mask(const Secret& secret) { return secret.empty() ? "" : "***"; }

// ---- Log -----------------------------------------------------------------------------------

std::string ServicesLogEntry::text() const {
  // Gives texts such as "push.subscribe(news)" or "google.sign_in()". Arguments are joined as they
  // are, without quoting, and contains() compares against exactly this form.
  std::string out = service + "." + method + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += args[i];
  }
  return out + ")";
}

void ServicesLog::add(std::string service, std::string method, std::vector<std::string> args) {
  entries_.push_back({std::move(service), std::move(method), std::move(args)});
  // Entries arrive one at a time, so dropping a single oldest one is enough to keep the log within
  // kLimit.
  if (entries_.size() > kLimit) entries_.pop_front();
}

std::vector<std::string> ServicesLog::texts() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.text());
  return out;
}

// Reads and empties the log in one go, so successive calls each return only what was added since
// the last one.
std::vector<std::string> ServicesLog::take() {
  std::vector<std::string> out = texts();
  entries_.clear();
  return out;
}

// Compares service and method and ignores the arguments: "analytics.log_event" counts the calls of
// both overloads.
int ServicesLog::count(std::string_view call) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
    return call == e.service + "." + e.method;
  }));
}

// The whole text has to match, arguments and parentheses included. "google.sign_out()" can be
// found, "google.sign_out" cannot.
bool ServicesLog::contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e.text() == text; });
}

// ---- The services ----------------------------------------------------------------------------

class LocalServices::SignInImpl final : public SignIn {
 public:
  explicit SignInImpl(LocalServices& s) : s_(s) {}

  Op<Done> check_dependencies() override {
    s_.log.add("signin", "check_dependencies");
    return s_.answer<Done>("signin.check_dependencies", [this]() -> Result<Done> {
      if (!s_.settings.dependencies_ok) return Error("dependencies unavailable");
      return Done{};
    });
  }
  // A plain look at the shared state: it returns a copy and, unlike the requests around it, leaves
  // no log entry.
  std::optional<AuthUser> current_user() const override { return s_.user_; }
  Op<AuthUser> sign_in_anonymously() override {
    s_.log.add("signin", "sign_in_anonymously");
    return s_.answer<AuthUser>("signin.sign_in_anonymously", [this]() -> Result<AuthUser> {
      // The empty id makes user_from number a new user, so signing in anonymously again replaces
      // the current user with a different one.
      s_.user_ = s_.user_from("", true, {});
      return *s_.user_;
    });
  }
  Op<AuthUser> sign_in_with_credential(Credential c) override {
    s_.log.add("signin", "sign_in_with_credential", Describe(c));
    // The log holds only the masked form, so the full credential is kept here. It is stored before
    // the answer is set up and is therefore there whatever the answer turns out to be.
    s_.credentials_.push_back(c);
    return s_.answer<AuthUser>("signin.sign_in_with_credential",
                               [this, id = c.provider_id]() -> Result<AuthUser> {
                                 // Signs in as a newly numbered user with this single provider,
                                 // replacing whoever was signed in. Only the provider id matters
                                 // here; the tokens of the credential are not examined.
                                 s_.user_ = s_.user_from("", false, {id});
                                 return *s_.user_;
                               });
  }
  Op<AuthUser> link_with_credential(Credential c) override {
    s_.log.add("signin", "link_with_credential", Describe(c));
    s_.credentials_.push_back(c);
    return s_.answer<AuthUser>(
        "signin.link_with_credential", [this, id = c.provider_id]() -> Result<AuthUser> {
          // Linking keeps the user id and turns a guest into a full account. User "local-user-1"
          // linking "google.com" gains a provider entry with the id "google.com-local-user-1".
          // Both checks come before any change, so a refused link leaves the user as it was.
          if (!s_.user_) return Error("no user signed in");
          for (const auto& p : s_.user_->providers) {
            if (p.provider_id == id) return Error("provider already linked");
          }
          s_.user_->anonymous = false;
          s_.user_->providers.push_back({id, id + "-" + s_.user_->user_id, s_.email_of(id)});
          return *s_.user_;
        });
  }
  Op<Secret> id_token(bool refresh) override {
    s_.log.add("signin", "id_token", {flag(refresh)});
    return s_.answer<Secret>("signin.id_token", [this]() -> Result<Secret> {
      if (!s_.user_) return Error("no user signed in");
      // The counter is shared with the Google, Facebook and Apple answers and moves on each time,
      // so two tokens for the same user differ. The refresh flag is only logged.
      return Secret("id-token-" + s_.user_->user_id + "-" + std::to_string(s_.next_token_++));
    });
  }
  Op<Done> reload_user() override {
    s_.log.add("signin", "reload_user");
    return s_.answer<Done>("signin.reload_user", [this]() -> Result<Done> {
      if (!s_.user_) return Error("no user signed in");
      return Done{};
    });
  }
  Op<Done> send_verification_before_update_email(std::string email) override {
    s_.log.add("signin", "send_verification_before_update_email", {email});
    return s_.answer<Done>("signin.send_verification_before_update_email",
                           []() -> Result<Done> { return Done{}; });
  }
  void sign_out() override {
    s_.log.add("signin", "sign_out");
    // Takes effect at once, without a request. A link, token or reload answer computed after this
    // finds no user and becomes an error.
    s_.user_.reset();
  }

 private:
  // Only the provider id is readable in the log; each of the four secrets shows merely whether it
  // was present.
  static std::vector<std::string> Describe(const Credential& c) {
    return {c.provider_id, mask(c.id_token), mask(c.access_token), mask(c.auth_code),
            mask(c.raw_nonce)};
  }
  LocalServices& s_;
};

class LocalServices::GoogleImpl final : public GoogleSignIn {
 public:
  explicit GoogleImpl(LocalServices& s) : s_(s) {}
  void configure(GoogleConfig c) override {
    // The configuration is logged and not kept, so none of these flags changes what sign_in()
    // answers.
    s_.log.add("google", "configure",
               {c.web_client_id, flag(c.request_auth_code), flag(c.request_email),
                flag(c.request_id_token), flag(c.request_profile), flag(c.use_game_signin),
                flag(c.force_token_refresh), flag(c.hide_popups), c.account_name});
  }
  Op<GoogleAccount> sign_in() override {
    s_.log.add("google", "sign_in");
    // Decided when the call is made and captured by value, so editing settings.cancels while the
    // request is open does not change its outcome.
    const bool cancelled = s_.cancels("google.sign_in");
    return s_.answer<GoogleAccount>("google.sign_in", [this, cancelled]() -> Result<GoogleAccount> {
      if (cancelled) return Error("cancelled");
      // One number serves both secrets, which lets a matching pair be recognised: "google-id-4"
      // belongs with "google-code-4".
      const int n = s_.next_token_++;
      return GoogleAccount{s_.settings.google_email, Secret("google-id-" + std::to_string(n)),
                           Secret("google-code-" + std::to_string(n))};
    });
  }
  void sign_out() override { s_.log.add("google", "sign_out"); }
  void disconnect() override { s_.log.add("google", "disconnect"); }

 private:
  LocalServices& s_;
};

class LocalServices::FacebookImpl final : public FacebookLogin {
 public:
  explicit FacebookImpl(LocalServices& s) : s_(s) {}
  bool initialized() const override { return s_.settings.facebook_initialized; }
  Op<Done> init(std::function<void(bool)> visibility) override {
    s_.log.add("facebook", "init");
    // Stored when init is called, not when it answers. facebook_visibility() invokes it later and
    // copes with an empty function.
    s_.facebook_visibility_ = std::move(visibility);
    return s_.answer<Done>("facebook.init", [this]() -> Result<Done> {
      // The flag lives in the settings, so a run can also start out initialized without any init
      // call.
      s_.settings.facebook_initialized = true;
      return Done{};
    });
  }
  void activate_app() override { s_.log.add("facebook", "activate_app"); }
  bool logged_in() const override { return s_.settings.facebook_logged_in; }
  Secret current_access_token() const override {
    if (!s_.settings.facebook_logged_in) return Secret();
    // The settings may say logged in before any login has run in this process; this fixed token
    // stands for that earlier session.
    return s_.facebook_token_.empty() ? Secret("facebook-token-0") : s_.facebook_token_;
  }
  Op<FacebookLoginResult> login_with_read_permissions(std::vector<std::string> p) override {
    s_.log.add("facebook", "login", p);
    // Outcomes are looked up as "facebook.login", while the request below is made as
    // "facebook.login_result". Keeping the two names apart is what lets a listed failure reach the
    // caller inside a FacebookLoginResult.
    const bool cancelled = s_.cancels("facebook.login");
    const bool failing = s_.fails("facebook.login");
    // A failed or cancelled dialog is a result of its own, not a failed request.
    return s_.answer<FacebookLoginResult>(
        "facebook.login_result", [this, cancelled, failing]() -> Result<FacebookLoginResult> {
          FacebookLoginResult r;
          // Cancelling wins when the call is listed both as cancelled and as failing. Neither
          // branch touches the login state, so an earlier login and its token survive an
          // unsuccessful dialog.
          if (cancelled) {
            r.cancelled = true;
          } else if (failing) {
            r.error = "login failed";
          } else {
            s_.settings.facebook_logged_in = true;
            s_.facebook_token_ = Secret("facebook-token-" + std::to_string(s_.next_token_++));
            r.access_token = s_.facebook_token_;
          }
          return r;
        });
  }
  void log_out() override {
    s_.log.add("facebook", "log_out");
    // The flag and the token are cleared together: with the flag alone, a flag set again later
    // would bring the old token back through current_access_token().
    s_.settings.facebook_logged_in = false;
    s_.facebook_token_ = Secret();
  }

 private:
  LocalServices& s_;
};

class LocalServices::AppleImpl final : public AppleSignIn {
 public:
  explicit AppleImpl(LocalServices& s) : s_(s) {}
  Op<AppleAnswer> login(std::string hashed_nonce) override {
    s_.log.add("apple", "login", {hashed_nonce});
    // Cancelling and failing are merged, because this answer has just one way to report either:
    // the error text. As with Facebook, the request itself carries a different name,
    // "apple.login_result".
    const bool cancelled = s_.cancels("apple.login") || s_.fails("apple.login");
    return s_.answer<AppleAnswer>("apple.login_result", [this, cancelled]() -> Result<AppleAnswer> {
      AppleAnswer a;
      if (cancelled) {
        a.error = "authorization failed";
      } else {
        a.identity_token = Secret("apple-identity-" + std::to_string(s_.next_token_++));
        a.email = s_.settings.apple_email;
      }
      return a;
    });
  }

 private:
  LocalServices& s_;
};

// Keeps two pieces of state in LocalServices: whether token registration is on, and the list of
// subscribed topics. The token itself always comes from the settings or from
// announce_push_token().
class LocalServices::PushImpl final : public Push {
 public:
  explicit PushImpl(LocalServices& s) : s_(s) {}
  void set_token_registration_on_init(bool enabled) override {
    s_.log.add("push", "set_token_registration_on_init", {flag(enabled)});
    // A token is announced only on the change from off to on, and only if the settings hold one.
    // Enabling twice in a row announces once; switching off and on again announces again.
    if (enabled && !s_.token_registration_ && !s_.settings.push_token.empty()) {
      // The callback reads push_token when it runs, so it raises the value the setting has by
      // then. A negative delay means the token is never announced.
      s_.later(s_.settings.push_token_delay_frames,
               [this] { token_received.raise(Secret(s_.settings.push_token)); });
    }
    s_.token_registration_ = enabled;
  }
  Op<bool> request_permission() override {
    s_.log.add("push", "request_permission");
    return s_.answer<bool>("push.request_permission", [this]() -> Result<bool> {
      return s_.settings.notifications_permitted;
    });
  }
  Op<Secret> get_token() override {
    s_.log.add("push", "get_token");
    return s_.answer<Secret>("push.get_token", [this]() -> Result<Secret> {
      // Independent of the registration switch: with a token in the settings the request succeeds
      // even if registration was never enabled.
      if (s_.settings.push_token.empty()) return Error("no token");
      return Secret(s_.settings.push_token);
    });
  }
  Op<Done> delete_token() override {
    s_.log.add("push", "delete_token");
    return s_.answer<Done>("push.delete_token", []() -> Result<Done> { return Done{}; });
  }
  Op<Done> subscribe(std::string topic) override {
    s_.log.add("push", "subscribe", {topic});
    return s_.answer<Done>("push.subscribe", [this, topic]() -> Result<Done> {
      // The list behaves as a set in order of first subscription; without this check a second
      // subscribe would add the topic twice.
      if (std::find(s_.topics_.begin(), s_.topics_.end(), topic) == s_.topics_.end())
        s_.topics_.push_back(topic);
      return Done{};
    });
  }
  Op<Done> unsubscribe(std::string topic) override {
    s_.log.add("push", "unsubscribe", {topic});
    return s_.answer<Done>("push.unsubscribe", [this, topic]() -> Result<Done> {
      // Removing a topic that was never subscribed does nothing and still answers with success.
      std::erase(s_.topics_, topic);
      return Done{};
    });
  }

 private:
  LocalServices& s_;
};

class LocalServices::AnalyticsImpl final : public Analytics {
 public:
  explicit AnalyticsImpl(LocalServices& s) : s_(s) {}
  // The analytics user id is the device's identifier, which may be the guest account's only
  // credential: masked like a token.
  void set_user_id(std::string id) override {
    // The id is wrapped in a Secret only to go through mask(); the log shows "***", or nothing for
    // an empty id.
    s_.log.add("analytics", "set_user_id", {mask(Secret(std::move(id)))});
  }
  void log_event(std::string name) override { s_.log.add("analytics", "log_event", {name}); }
  void log_event(std::string name, std::string parameter, int64_t value) override {
    s_.log.add("analytics", "log_event", {name, parameter, std::to_string(value)});
  }

 private:
  LocalServices& s_;
};

class LocalServices::CrashImpl final : public CrashReports {
 public:
  explicit CrashImpl(LocalServices& s) : s_(s) {}
  bool collection_enabled() const override { return s_.settings.crash_collection_enabled; }
  void log(std::string line) override { s_.log.add("crash", "log", {line}); }
  void set_custom_key(std::string key, std::string value) override {
    s_.log.add("crash", "set_custom_key", {key, value});
  }
  void set_user_id(std::string id) override { s_.log.add("crash", "set_user_id", {id}); }

 private:
  LocalServices& s_;
};

// Handles: 1 is the activity; classes and returned objects count on from 100.
class LocalServices::NativeImpl final : public NativeBridge {
 public:
  explicit NativeImpl(LocalServices& s) : s_(s) {}
  NativeHandle find_class(std::string name) override {
    s_.log.add("native", "find_class", {name});
    // Handles are not remembered by name, so looking the same class up twice gives two different
    // numbers.
    return next_++;
  }
  NativeHandle current_activity() override {
    s_.log.add("native", "current_activity");
    // Below the starting value of next_, so the activity never shares a number with a class or a
    // returned object.
    return 1;
  }
  Result<NativeHandle> call_static(NativeHandle cls, std::string method,
                                   std::vector<std::string> args) override {
    return Call("call_static", cls, std::move(method), std::move(args));
  }
  Result<NativeHandle> call(NativeHandle object, std::string method,
                            std::vector<std::string> args) override {
    return Call("call", object, std::move(method), std::move(args));
  }

 private:
  // The common path of call and call_static, which differ only in the log entry. It answers within
  // the call, with a Result and not a request. The handle is logged but not checked, so any number
  // is accepted.
  Result<NativeHandle> Call(const char* kind, NativeHandle h, std::string method,
                            std::vector<std::string> args) {
    // The handle and method come first, then the caller's arguments: calling "finish" on the
    // activity is logged as "native.call(1, finish)".
    std::vector<std::string> logged{std::to_string(h), method};
    logged.insert(logged.end(), args.begin(), args.end());
    s_.log.add("native", kind, logged);
    // Failures are listed by the method's name, for instance "native.ApplicationQuit", whichever
    // kind of call is used. The test comes before the quit below, so a quit listed as failing does
    // not end the application.
    if (s_.fails("native." + method)) return Error("native " + method + " failed");
    // Ending the application is the frame loop's quit request.
    if (method == "ApplicationQuit") {
      // Without a world there is nothing to quit, yet the call still succeeds. Handle 0 means no
      // object was returned, and no number is used up.
      if (s_.world_) s_.world_->application().quit();
      return NativeHandle{0};
    }
    return next_++;
  }
  LocalServices& s_;
  NativeHandle next_ = 100;
};

// Plain reads of the settings, none of them logged. Each call looks afresh, so a changed setting
// shows at once.
class LocalServices::DeviceImpl final : public Device {
 public:
  explicit DeviceImpl(LocalServices& s) : s_(s) {}
  std::string unique_identifier() const override { return s_.settings.device_id; }
  std::string package_identifier() const override { return s_.settings.package_id; }
  int32_t memory_mb() const override { return s_.settings.device_memory_mb; }
  std::string android_id() const override { return s_.settings.android_id; }
  std::string application_version() const override { return s_.settings.application_version; }
  // The set language, or without one the process locale's.
  std::string system_language() const override {
    // The setting is passed on exactly as written, while the locale goes through the table and can
    // come out empty, for example for "C".
    return s_.settings.system_language.empty() ? language_of_locale(process_locale())
                                               : s_.settings.system_language;
  }

 private:
  LocalServices& s_;
};

class LocalServices::ReviewImpl final : public Review {
 public:
  explicit ReviewImpl(LocalServices& s) : s_(s) {}
  Op<ReviewFlow> request_review_flow() override {
    s_.log.add("review", "request_flow");
    return s_.answer<ReviewFlow>("review.request_flow", [this]() -> Result<ReviewFlow> {
      return ReviewFlow{s_.next_review_flow_++};
    });
  }
  Op<Done> launch_review_flow(ReviewFlow flow) override {
    s_.log.add("review", "launch_flow", {std::to_string(flow.id)});
    return s_.answer<Done>("review.launch_flow", []() -> Result<Done> { return Done{}; });
  }

 private:
  LocalServices& s_;
};

// Each purchase takes its outcome from the settings by product id. A pending one is also entered
// in waiting_, which is mirrored to a file in the data folder. An entry goes from waiting to
// completed to handed over, and is erased from both only in that last step, so payments nobody has
// received survive a restart.
class LocalServices::StoreImpl final : public Store {
 public:
  explicit StoreImpl(LocalServices& s) : s_(s) {}
  Op<Done> prepare(std::vector<std::string> product_ids) override {
    std::string ids;
    // The ids become one comma-separated log argument: "a" and "b" are logged as
    // "store.prepare(a,b)".
    for (const std::string& id : product_ids) ids += (ids.empty() ? "" : ",") + id;
    s_.log.add("store", "prepare", {ids});
    return s_.answer<Done>("store.prepare", []() -> Result<Done> { return Done{}; });
  }
  std::string price_text(const std::string& product_id) const override {
    s_.log.add("store", "price_text", {product_id});
    const std::string* price = s_.settings.store_prices.find(product_id);
    return price ? *price : std::string();
  }
  Op<StorePurchase> purchase(std::string product_id) override {
    s_.log.add("store", "purchase", {product_id});
    return s_.answer<StorePurchase>(
        "store.purchase", [this, product_id]() -> Result<StorePurchase> {
          const std::string* named = s_.settings.store_outcomes.find(product_id);
          // A product without an entry is simply bought. A word other than the three tested below
          // changes nothing, and the purchase keeps the outcome it was constructed with.
          const std::string outcome = named ? *named : "purchased";
          StorePurchase p;
          p.product_id = product_id;
          if (outcome == "purchased") {
            const int n = s_.next_purchase_++;
            paid(p, "local-transaction-" + std::to_string(n),
                 "local-purchase-token-" + std::to_string(n));
          } else if (outcome == "pending") {
            // This answer carries no transaction id, token or price; those come with the completed
            // purchase that deliver() passes to the handler.
            p.outcome = PurchaseOutcome::Pending;
            wait_for_completion(product_id);
          } else if (outcome == "cancelled") {
            p.outcome = PurchaseOutcome::Cancelled;
          }
          // Logged when the answer is computed, so one purchase leaves two entries: "purchase" at
          // the call and "purchased", with the outcome, at the answer.
          s_.log.add("store", "purchased", {product_id, outcome, mask(p.token)});
          return p;
        });
  }
  void set_completion_handler(std::function<void(StorePurchase)> handler) override {
    s_.log.add("store", "set_completion_handler", {handler ? "set" : "none"});
    // An empty function removes the handler. Payments completing from then on stay in waiting_
    // until another one is set.
    handler_ = std::move(handler);
    // Picks up payments an earlier run left behind. They enter as not completed, so the loop below
    // passes over them and their own schedule delivers them.
    load_waiting();
    for (const Waiting& w : waiting_) {
      // Deferred by a frame so the handler is not called from inside its own registration. The
      // number is captured rather than a reference, because waiting_ may change before then; if
      // the payment has been handed over meanwhile, deliver() finds nothing and returns.
      if (w.completed) s_.later(1, [this, number = w.number] { deliver(number); });
    }
  }

 private:
  // A pending payment: its number, unique on the data folder (its token and transaction id are
  // made of it, so a completion handed over again after a restart is the same payment), and
  // whether it completed and waits for a handler.
  struct Waiting {
    int64_t number = 0;
    std::string product_id;
    bool completed = false;
  };

  static fs::Path file() { return paths().data / "local_store_pending.txt"; }

  void paid(StorePurchase& p, std::string transaction_id, std::string token) const {
    p.outcome = PurchaseOutcome::Purchased;
    p.transaction_id = std::move(transaction_id);
    p.token = Secret(std::move(token));
    // The price is set only if the settings give an amount that parses, and the currency only
    // along with a price, so a currency never appears alone. The display text of price_text()
    // plays no part here.
    if (const std::string* amount = s_.settings.store_amounts.find(p.product_id)) {
      p.price = parse_double(*amount);
      if (p.price) p.currency = s_.settings.store_currency;
    }
  }

  // The file: a first line "next <number>", then one line of number, a tab and product id per
  // payment not yet handed over. Read once per run, when pending payments complete at all; each
  // payment found completes the setting's frames from then.
  void load_waiting() {
    // A negative setting returns before loaded_ is set, so the file can still be read if the
    // setting later turns to zero or more.
    if (loaded_ || s_.settings.store_pending_frames < 0) return;
    // Set before the read, so a missing or unreadable file is not tried again in this run.
    loaded_ = true;
    Result<std::string> text = fs::read_all(file());
    if (!text.ok()) return;  // none left behind
    // With "next 3", then a line of 2, a tab and "gems", next_ becomes 3 and payment 2 for gems is
    // waiting again. Lines of any other form, including the empty piece after the last newline,
    // are skipped.
    for (const std::string& line : split(text.value(), '\n')) {
      const std::vector<std::string> parts = split(line, '\t');
      if (parts.size() == 1 && starts_with(line, "next ")) {
        // The maximum keeps the counter from going backwards, since a number used twice would make
        // two payments look like one. An unreadable number counts as 1.
        next_ = std::max(next_, parse_int64(line.substr(5)).value_or(1));
      } else if (parts.size() == 2) {
        if (std::optional<int64_t> number = parse_int64(parts[0])) {
          waiting_.push_back({*number, parts[1], false});
          schedule(*number);
        }
      }
    }
  }
  // Rewrites the whole file from memory. The completed flag is not written: a payment that
  // completed without a handler is loaded as merely waiting and completes again in the next run. A
  // failed write is logged, and this run carries on with what it has in memory.
  void save() const {
    std::string text = "next " + std::to_string(next_) + "\n";
    for (const Waiting& w : waiting_) text += std::to_string(w.number) + "\t" + w.product_id + "\n";
    if (auto ensured = fs::ensure_dir(paths().data); !ensured.ok()) {
      log::warning("local store: " + ensured.error().message);
      return;
    }
    if (auto written = fs::write_all(file(), text); !written.ok())
      log::warning("local store: the pending payments were not kept: " + written.error().message);
  }
  void wait_for_completion(const std::string& product_id) {
    if (s_.settings.store_pending_frames < 0) return;  // never completes
    // Has to come before a number is taken and the file is saved. Otherwise next_ could repeat a
    // number from the file, and save() would overwrite the payments still recorded there.
    load_waiting();
    const int64_t number = next_++;
    waiting_.push_back({number, product_id, false});
    // Written before the completion is scheduled, so the payment is on disk even if the process
    // ends while it waits.
    save();
    schedule(number);
  }
  void schedule(int64_t number) {
    s_.later(s_.settings.store_pending_frames, [this, number] {
      // Searches by number again when the frame comes, because the vector may have grown or shrunk
      // since and a kept reference could dangle.
      for (Waiting& w : waiting_) {
        if (w.number != number || w.completed) continue;
        w.completed = true;
        // Logged while w is still valid: deliver() may erase this entry, which is also why the
        // loop returns right after it.
        s_.log.add("store", "completed", {w.product_id, "purchased", "***"});
        deliver(number);
        return;
      }
    });
  }
  // Hands a completed payment to the handler, which takes it out of the file; without a handler
  // it waits for one.
  void deliver(int64_t number) {
    // The payment stays completed in waiting_; set_completion_handler() looks for such entries.
    if (!handler_) return;
    auto it = std::find_if(waiting_.begin(), waiting_.end(),
                           [&](const Waiting& w) { return w.number == number && w.completed; });
    if (it == waiting_.end()) return;
    StorePurchase p;
    p.product_id = it->product_id;
    paid(p, "local-pending-transaction-" + std::to_string(number),
         "local-pending-token-" + std::to_string(number));
    // Removed and saved before the handler runs. The handler may start another purchase and so
    // change waiting_, and if it throws, the payment is already off the list and is not delivered
    // again. Everything needed from the entry was copied into p beforehand.
    waiting_.erase(it);
    save();
    // A copy: the handler may replace itself.
    std::function<void(StorePurchase)> handler = handler_;
    handler(std::move(p));
  }

  LocalServices& s_;
  std::function<void(StorePurchase)> handler_;
  std::vector<Waiting> waiting_;
  // The number the next pending payment gets, saved with the payments so that numbering continues
  // across runs.
  int64_t next_ = 1;
  bool loaded_ = false;
};

class LocalServices::PreferencesImpl final : public NativePreferences {
 public:
  explicit PreferencesImpl(LocalServices& s) : s_(s) {}
  std::string get_string(std::string key) const override {
    s_.log.add("preferences", "get_string", {key});
    // One key has a configurable value; every other key reads as an empty string, the same as an
    // empty setting.
    return key == "IABTCF_PurposeConsents" ? s_.settings.consent_string : std::string();
  }

 private:
  LocalServices& s_;
};

class LocalServices::AttributionImpl final : public Attribution {
 public:
  explicit AttributionImpl(LocalServices& s) : s_(s) {}
  void start(AttributionConfig c) override {
    // The app secret never reaches the log: only whether one was set.
    s_.log.add(
        "attribution", "start",
        {c.app_token, c.environment == AttributionEnvironment::Sandbox ? "sandbox" : "production",
         flag(c.allow_suppress_log_level), c.secret ? "***" : "",
         std::to_string(static_cast<int32_t>(c.log_level))});
    // Comes after the log entry, which still reads the fields that this move takes away.
    s_.attribution_config_ = std::move(c);
  }
  void set_offline_mode(bool offline) override {
    s_.log.add("attribution", "set_offline_mode", {flag(offline)});
  }
  bool enabled() const override {
    // Logged although it only asks, so the log also shows when the state was checked.
    s_.log.add("attribution", "enabled");
    return s_.settings.attribution_enabled;
  }
  void track_event(AttributionEvent e) override {
    std::vector<std::string> args{e.token};
    // Without revenue the entry is just the event token; currency and transaction id are logged
    // only along with an amount.
    if (e.revenue) {
      args.push_back(format_double(*e.revenue));
      args.push_back(e.currency);
      args.push_back(e.transaction_id);
    }
    s_.log.add("attribution", "track_event", args);
    s_.attribution_events_.push_back(std::move(e));
  }
  void track_ad_revenue(AdRevenue r) override {
    s_.log.add("attribution", "track_ad_revenue",
               {r.source, format_double(r.amount), r.currency, r.network});
    s_.ad_revenues_.push_back(std::move(r));
  }

 private:
  static std::string format_double(double v) {
    // std::to_string gives six decimals, and the surplus is trimmed: 4.99 goes from "4.990000" to
    // "4.99", and 5 from "5.000000" over "5." to "5". The point stops the trimming, so 100 keeps
    // its zeros.
    std::string t = std::to_string(v);
    while (t.size() > 1 && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
  }
  LocalServices& s_;
};

// Ads are entries in ads_, created by a filled load and afterwards only marked as shown or
// destroyed, never removed. An old handle can therefore still be looked up. What happens on screen
// is reported through events rather than through a request.
class LocalServices::AdsImpl final : public RewardedAds {
 public:
  explicit AdsImpl(LocalServices& s) : s_(s) {}

  Op<Done> update_consent(ConsentRequest r) override {
    std::vector<std::string> args{flag(r.under_age_of_consent), flag(r.debug),
                                  std::to_string(r.debug_geography)};
    args.insert(args.end(), r.test_device_ids.begin(), r.test_device_ids.end());
    s_.log.add("ads", "update_consent", args);
    return s_.answer<Done>("ads.update_consent", []() -> Result<Done> { return Done{}; });
  }
  Op<Done> load_and_show_consent_form_if_required() override {
    s_.log.add("ads", "consent_form");
    return s_.answer<Done>("ads.consent_form", []() -> Result<Done> { return Done{}; });
  }
  Op<std::vector<AdapterStatus>> initialize() override {
    s_.log.add("ads", "initialize");
    return s_.answer<std::vector<AdapterStatus>>(
        "ads.initialize", [this]() -> Result<std::vector<AdapterStatus>> {
          return std::vector<AdapterStatus>{{s_.settings.ad_adapter, s_.settings.ad_adapter_ready}};
        });
  }
  void set_test_device_ids(std::vector<std::string> ids) override {
    s_.log.add("ads", "set_test_device_ids", ids);
  }
  void set_main_thread_events(bool enabled) override {
    s_.log.add("ads", "set_main_thread_events", {flag(enabled)});
  }
  Op<AdHandle> load(std::string unit_id) override {
    s_.log.add("ads", "load", {unit_id});
    return s_.answer<AdHandle>("ads.load", [this]() -> Result<AdHandle> {
      // Tested before a handle is taken, so a load without fill leaves no entry and uses up no
      // number.
      if (!s_.settings.ad_fill) return Error("no fill");
      const AdHandle h = next_++;
      ads_.push_back({h, false, false});
      return h;
    });
  }
  bool can_show(AdHandle ad) const override {
    const State* st = find(ad);
    // An ad can be shown once. Unknown, used and destroyed handles all give false.
    return st && !st->shown && !st->destroyed;
  }
  void set_verification_custom_data(AdHandle ad, std::string custom_data) override {
    s_.log.add("ads", "set_verification_custom_data", {std::to_string(ad), custom_data});
  }
  void show(AdHandle ad, std::function<void(AdReward)> on_reward) override {
    s_.log.add("ads", "show", {std::to_string(ad)});
    State* st = find(ad);
    // Has to be worked out before the next line sets shown, or the first show would fail too. The
    // result is fixed at the call, so destroying the ad before the callback runs does not change
    // it.
    const bool failing = !st || st->shown || st->destroyed || s_.fails("ads.show");
    // Set even if the show is going to fail, so a failed attempt uses the ad up as well.
    if (st) st->shown = true;
    // Uses the queue directly, as there is no request to complete, only events to raise. A
    // negative delay for "ads.show" means no event comes at all.
    s_.later(s_.delay_of("ads.show"), [this, ad, failing, on_reward = std::move(on_reward)] {
      if (failing) {
        failed_to_show.raise(ad);
        return;
      }
      // A successful show reports in a fixed order: opened, paid, the reward, closed. A failed one
      // raises only failed_to_show and gives no reward. An exception from one of these listeners
      // ends the callback, so the steps after it do not happen.
      opened.raise(ad);
      paid.raise(ad, AdValue{s_.settings.ad_paid_micros, s_.settings.ad_paid_currency});
      if (on_reward) on_reward(AdReward{"coins", s_.settings.ad_reward_amount});
      closed.raise(ad);
    });
  }
  std::string adapter_source_name(AdHandle ad) const override {
    // Any handle that was ever loaded has a source name, including one already shown or destroyed.
    return find(ad) ? s_.settings.ad_source_name : std::string();
  }
  void destroy(AdHandle ad) override {
    s_.log.add("ads", "destroy", {std::to_string(ad)});
    if (State* st = find(ad)) st->destroyed = true;
  }
  // Shown ads still count until they are destroyed, so this lists the handles whose owner has not
  // yet let go of them.
  std::vector<AdHandle> live() const {
    std::vector<AdHandle> out;
    for (const State& st : ads_)
      if (!st.destroyed) out.push_back(st.handle);
    return out;
  }

 private:
  struct State {
    AdHandle handle;
    bool shown;
    bool destroyed;
  };
  const State* find(AdHandle ad) const {
    for (const State& st : ads_)
      if (st.handle == ad) return &st;
    return nullptr;
  }
  // std::as_const selects the const overload; without it this function would call itself forever.
  // Casting the const away is valid because the entries belong to an object that is not const
  // here.
  State* find(AdHandle ad) { return const_cast<State*>(std::as_const(*this).find(ad)); }
  LocalServices& s_;
  std::vector<State> ads_;
  AdHandle next_ = 1;
};

class LocalServices::PermissionsImpl final : public Permissions {
 public:
  explicit PermissionsImpl(LocalServices& s) : s_(s) {}
  bool granted(const std::string& permission) const override {
    s_.log.add("permissions", "granted", {permission});
    return std::ranges::find(s_.settings.permissions_granted, permission) !=
           s_.settings.permissions_granted.end();
  }
  // The dialog takes the focus until its answer: the settings' permission_request_grants.
  Op<bool> request(std::string permission) override {
    s_.log.add("permissions", "request", {permission});
    // Focus goes at once, within the call, and comes back in the answer below, so has_focus() is
    // false in between.
    set_focus(false);
    return s_.answer<bool>("permissions.request", [this, permission]() -> Result<bool> {
      const bool grants = s_.settings.permission_request_grants;
      // A grant is written into the settings, so granted() says yes from then on. A refusal is not
      // recorded, and the next request asks again.
      if (grants) s_.settings.permissions_granted.push_back(permission);
      set_focus(true);
      return grants;
    });
  }

 private:
  LocalServices& s_;
};

// A camera of the settings: plays once "camera.play" answers, until stopped or freed. An open
// camera may outlive the services (a window freed after them): it then only stops logging.
class LocalServices::CamerasImpl final : public Cameras {
 public:
  // alive_ is a token for cameras that outlive this object. They hold it weakly, so once this
  // object is gone lock() fails and they stop reaching for the services.
  explicit CamerasImpl(LocalServices& s) : s_(s), alive_(std::make_shared<LocalServices*>(&s)) {}
  std::vector<CameraDevice> devices() const override {
    std::vector<CameraDevice> out;
    // Rear cameras are listed before front ones, and the flag says whether a camera faces front.
    for (const std::string& name : s_.settings.rear_cameras) out.push_back({name, false});
    for (const std::string& name : s_.settings.front_cameras) out.push_back({name, true});
    return out;
  }
  std::shared_ptr<LiveCamera> open(std::string device, int32_t width, int32_t height) override {
    s_.log.add("camera", "open", {device, std::to_string(width), std::to_string(height)});
    const std::vector<CameraDevice> all = devices();
    // An unknown name gives null, but the attempt is already in the log. Rotation and mirroring
    // are copied from the settings below, so later changes do not affect an open camera.
    if (std::ranges::find(all, device, &CameraDevice::name) == all.end()) return nullptr;
    return std::make_shared<Live>(alive_, std::move(device), width, height,
                                  s_.settings.camera_rotation,
                                  s_.settings.camera_vertically_mirrored);
  }

 private:
  struct State {
    bool playing = false;
    uint64_t run = 0;  // the play() a pending answer belongs to; 0: stopped
  };
  // Playback state sits in a shared State apart from the camera, because a queued answer may run
  // after the camera is gone.
  class Live final : public LiveCamera {
   public:
    Live(std::weak_ptr<LocalServices*> services, std::string device, int32_t width, int32_t height,
         int32_t rotation, bool mirrored)
        : services_(std::move(services)),
          device_(std::move(device)),
          width_(width),
          height_(height),
          rotation_(rotation),
          mirrored_(mirrored),
          state_(std::make_shared<State>()) {}
    ~Live() override { log("free"); }
    const std::string& device() const override { return device_; }
    int32_t width() const override { return width_; }
    int32_t height() const override { return height_; }
    void play() override {
      log("play");
      // Numbers each play() from 1, so 0 can mean stopped. With play, stop, play before any
      // answer, run goes 1, 0, 2: the first answer carries 1, does not match and is ignored, and
      // the second starts playback.
      const uint64_t run = ++runs_;
      state_->run = run;
      if (LocalServices* s = services()) {
        // A weak pointer, so a waiting answer does not keep a freed camera's state alive and then
        // does nothing.
        s->later(s->delay_of("camera.play"), [weak = std::weak_ptr<State>(state_), run] {
          if (auto st = weak.lock(); st && st->run == run) st->playing = true;
        });
      }
    }
    void stop() override {
      log("stop");
      state_->playing = false;
      // Clearing run makes any answer still queued miss its match; resetting playing alone would
      // let it start the camera again.
      state_->run = 0;
    }
    bool playing() const override { return state_->playing; }
    int32_t rotation_angle() const override { return rotation_; }
    bool vertically_mirrored() const override { return mirrored_; }

   private:
    LocalServices* services() const {
      std::shared_ptr<LocalServices*> s = services_.lock();
      return s ? *s : nullptr;
    }
    void log(const char* method) const {
      if (LocalServices* s = services()) s->log.add("camera", method, {device_});
    }
    std::weak_ptr<LocalServices*> services_;
    std::string device_;
    int32_t width_, height_, rotation_;
    bool mirrored_;
    std::shared_ptr<State> state_;
    uint64_t runs_ = 0;
  };
  LocalServices& s_;
  std::shared_ptr<LocalServices*> alive_;
};

class LocalServices::ShareImpl final : public Share {
 public:
  explicit ShareImpl(LocalServices& s) : s_(s) {}
  void share_file(std::string file_name, std::string bytes) override {
    // The log gets only the size; the content goes to shared_files_. This line reads both
    // arguments and must stay ahead of the move below.
    s_.log.add("share", "share_file", {file_name, std::to_string(bytes.size())});
    s_.shared_files_.emplace_back(std::move(file_name), std::move(bytes));
  }

 private:
  LocalServices& s_;
};

// ---- LocalServices -------------------------------------------------------------------------

LocalServices::LocalServices(LocalServicesSettings s)
    : settings(std::move(s)),
      world_(World::current()),
      sign_in_(std::make_unique<SignInImpl>(*this)),
      google_(std::make_unique<GoogleImpl>(*this)),
      facebook_(std::make_unique<FacebookImpl>(*this)),
      apple_(std::make_unique<AppleImpl>(*this)),
      push_(std::make_unique<PushImpl>(*this)),
      analytics_(std::make_unique<AnalyticsImpl>(*this)),
      crash_(std::make_unique<CrashImpl>(*this)),
      native_(std::make_unique<NativeImpl>(*this)),
      device_(std::make_unique<DeviceImpl>(*this)),
      attribution_(std::make_unique<AttributionImpl>(*this)),
      ads_(std::make_unique<AdsImpl>(*this)),
      preferences_(std::make_unique<PreferencesImpl>(*this)),
      review_(std::make_unique<ReviewImpl>(*this)),
      permissions_(std::make_unique<PermissionsImpl>(*this)),
      store_(std::make_unique<StoreImpl>(*this)),
      cameras_(std::make_unique<CamerasImpl>(*this)),
      share_(std::make_unique<ShareImpl>(*this)) {
  // Starts the run with a user already signed in. With an empty name there is none until a sign-in
  // answers.
  if (!settings.signed_in_user.empty()) {
    user_ = user_from(settings.signed_in_user, settings.signed_in_anonymous,
                      settings.signed_in_providers);
  }
  // Raw pointers into objects owned by the members above, in the order of the fields of Services.
  // Apple sign-in is null where it is unavailable; that is decided here once, so changing the
  // setting later has no effect.
  bundle_ = Services{sign_in_.get(),  google_.get(),
                     facebook_.get(), settings.apple_available ? apple_.get() : nullptr,
                     push_.get(),     analytics_.get(),
                     crash_.get(),    native_.get(),
                     device_.get(),   attribution_.get(),
                     ads_.get(),      preferences_.get(),
                     review_.get(),   permissions_.get(),
                     store_.get(),    cameras_.get(),
                     share_.get()};
  if (world_) hook_ = world_->add_phase_hook(Phase::Io, [this] { run_due(); });
}

LocalServices::~LocalServices() {
  // Withdraws only its own bundle: if another set of services was installed since, that one stays
  // in place.
  if (current() == &bundle_) services::install(nullptr);
  // world_ is not owned and may have been destroyed or replaced, so it is used only while it is
  // still the current world.
  if (world_ && World::current() == world_ && hook_) world_->remove_phase_hook(hook_);
}

namespace {

// The first key of the document's top object that names no setting (matched as the decoder
// matches keys: exactly, else ignoring ASCII case), or an error when the document is no object.
bool FirstUnknownKey(void* ctx, const json::Value& root, json::Reader&) {
  auto* unknown = static_cast<std::optional<std::string>*>(ctx);
  // A false return is the signal that load_settings() sees as json::kMismatch and turns into a
  // message of its own.
  if (root.kind() != json::Kind::Object) return false;
  const LocalServicesSettings defaults;
  root.for_each_member([&](std::string_view key, const json::Value&) {
    // Once a key is noted the remaining ones are passed over, so the error names the first unknown
    // key in the document.
    if (unknown->has_value()) return;
    bool known = false;
    // The default object serves only to list the field names; its values are not looked at.
    json::for_each_field(defaults, [&](std::string_view name, const auto&) {
      known = known || iequals_ascii(name, key);
    });
    if (!known) *unknown = std::string(key);
  });
  return true;
}

}  // namespace

// Goes over the text twice, first for its keys and then to decode the values. A file holding
// {"delay_frame": 2} is refused with: unknown setting "delay_frame".
Result<LocalServicesSettings> LocalServices::load_settings(const fs::Path& file) {
  Result<std::string> text = fs::read_all(file);
  if (!text.ok()) return text.error();
  // A misspelt key would silently leave its setting at the default: refused, with its name.
  std::optional<std::string> unknown;
  if (Result<void> keys = json::parse_document(text.value(), &unknown, &FirstUnknownKey); !keys) {
    if (keys.error().code == json::kMismatch) return Error("the settings are not a JSON object");
    return keys.error();
  }
  if (unknown) return Error("unknown setting \"" + *unknown + "\"");
  return json::decode<LocalServicesSettings>(text.value());
}

std::vector<AdHandle> LocalServices::live_ads() const { return ads_->live(); }

void LocalServices::install() { services::install(&bundle_); }

void LocalServices::facebook_visibility(bool game_shown) {
  log.add("facebook", "visibility", {flag(game_shown)});
  // The callback is looked up when the frame comes, so one given to init() in the meantime is the
  // one called, and with none nothing happens.
  later(1, [this, game_shown] {
    if (facebook_visibility_) facebook_visibility_(game_shown);
  });
}

// Raises the event whether or not registration is on, and leaves settings.push_token alone, so
// get_token() keeps answering from the setting.
void LocalServices::announce_push_token(std::string token) {
  later(1, [this, token] { push_->token_received.raise(Secret(token)); });
}

// Names have to match completely, service and call together: "ads.show" does not cover other ads
// calls.
bool LocalServices::fails(std::string_view call) const {
  return std::find(settings.failures.begin(), settings.failures.end(), call) !=
         settings.failures.end();
}

bool LocalServices::cancels(std::string_view call) const {
  return std::find(settings.cancels.begin(), settings.cancels.end(), call) !=
         settings.cancels.end();
}

// A delay given for this call wins over the general delay_frames, even if it is 0 or negative.
int32_t LocalServices::delay_of(std::string_view call) const {
  if (const int32_t* d = settings.delays.find(std::string(call))) return *d;
  return settings.delay_frames;
}

int64_t LocalServices::frame_now() const { return world_ ? world_->time().frame_count() : 0; }

void LocalServices::later(int32_t frames, std::function<void()> fn) {
  if (frames < 0) return;  // never answers
  // At least one frame: asked in frame 10 with a delay of 0, the work is due in frame 11. Without
  // this minimum, work queued from a callback could be due in the frame that is already running.
  pending_.push_back({frame_now() + std::max<int32_t>(frames, 1), std::move(fn)});
}

void LocalServices::run_due() {
  const int64_t now = frame_now();
  // Due entries are moved out before any of them runs, because a callback may call later() and
  // grow pending_, which would invalidate the iterators. Entries due in the same pass run in the
  // order they were queued.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Not an equality test, so work whose exact frame was missed still runs at the next
    // opportunity.
    if (it->frame <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) {
    // Caught for each entry on its own, so a listener that throws does not keep the others of this
    // frame from running.
    try {
      p.fn();
    } catch (const std::exception& e) {
      log::error(std::string("local services: an answer's continuation failed: ") + e.what());
    }
  }
}

AuthUser LocalServices::user_from(const std::string& id, bool anonymous,
                                  const std::vector<std::string>& providers) {
  AuthUser u;
  // An empty id asks for a numbered one such as "local-user-1"; a given id is used unchanged and
  // leaves the counter alone.
  u.user_id = id.empty() ? "local-user-" + std::to_string(next_user_++) : id;
  u.anonymous = anonymous;
  for (const std::string& p : providers) {
    u.providers.push_back({p, p + "-" + u.user_id, email_of(p)});
    // The first provider with a known address decides the user's email; later ones only fill their
    // own entries.
    if (u.email.empty()) u.email = email_of(p);
  }
  return u;
}

// Matches on part of the id, so "google.com" and any longer id containing "google" get the Google
// address. A provider outside these three has an empty one.
std::string LocalServices::email_of(const std::string& provider_id) const {
  if (provider_id.find("google") != std::string::npos) return settings.google_email;
  if (provider_id.find("facebook") != std::string::npos) return settings.facebook_email;
  if (provider_id.find("apple") != std::string::npos) return settings.apple_email;
  return "";
}

}  // namespace engine::services
