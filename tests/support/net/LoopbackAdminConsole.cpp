#include "support/net/LoopbackAdminConsole.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/strings.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/ServerEnums.h"

namespace gametest {

namespace {

using engine::testing::LoopbackServer;
using ZKShare::Define::ErrorCode;

constexpr int32_t kMostHeroes = 100;
constexpr int64_t kMostGrant = 1'000'000'000;
constexpr int64_t kMostCurrency = 1'000'000'000'000'000;

// Where a value of a top-level member of a JSON record starts and ends (one past it).
struct Span {
  size_t begin = 0, end = 0;
};

// The end of the string that starts at `at` (one past its closing quote), or npos.
size_t StringEnd(std::string_view text, size_t at) {
  for (size_t k = at + 1; k < text.size(); ++k) {
    if (text[k] == '\\')
      ++k;
    else if (text[k] == '"')
      return k + 1;
  }
  return std::string_view::npos;
}

// The end of the record or list that opens at `at`, or npos.
size_t NestedEnd(std::string_view text, size_t at) {
  int depth = 0;
  for (size_t k = at; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '"') {
      k = StringEnd(text, k);
      if (k == std::string_view::npos) return k;
      --k;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return k + 1;
    }
  }
  return std::string_view::npos;
}

// The value of the top-level member `key` of the record `text`, when it opens with `open`.
std::optional<Span> MemberValue(std::string_view text, std::string_view key, char open) {
  int depth = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == '"') {
      const size_t end = StringEnd(text, k);
      if (end == std::string_view::npos) return std::nullopt;
      const bool named = depth == 1 && text.substr(k + 1, end - k - 2) == key;
      k = end - 1;
      if (!named) continue;
      size_t v = text.find_first_not_of(" \t\r\n", end);
      if (v == std::string_view::npos || text[v] != ':') continue;
      v = text.find_first_not_of(" \t\r\n", v + 1);
      if (v == std::string_view::npos || text[v] != open) return std::nullopt;
      const size_t close = NestedEnd(text, v);
      if (close == std::string_view::npos) return std::nullopt;
      return Span{v, close};
    }
  }
  return std::nullopt;
}

std::string Ok(const std::string& members) { return "{\"result\":0," + members + "}"; }
Reply Refused(ErrorCode code) {
  return Reply(200, "{\"result\":" + std::to_string(static_cast<int32_t>(code)) + "}");
}

// One login's first data as the server was given it: its body, where its currency record and
// hero list stand in it, and the currency it gives.
struct Turn {
  std::string body;
  std::optional<Span> currencySpan, heroesSpan;
  ZKShare::Define::SCurrency currency;

  explicit Turn(std::string text) : body(std::move(text)) {
    currencySpan = MemberValue(body, "currency", '{');
    heroesSpan = MemberValue(body, "herolist", '[');
    if (currencySpan) {
      if (auto read = engine::json::decode<ZKShare::Define::SCurrency>(Of(*currencySpan)))
        currency = *read;
    }
  }
  std::string_view Of(Span span) const {
    return std::string_view(body).substr(span.begin, span.end - span.begin);
  }
};

// The account the console changes: each login's first data in turn, the turn it stands at, and
// what the console granted since the server started (heroes, currency added), which every turn
// from then on gives too.
struct AdminAccount {
  std::mutex lock;
  std::vector<Turn> turns;
  size_t turn = 0;
  // Account/First requests the hero grants asked the client for and that have not come yet: each
  // gives the account again instead of moving it on.
  int32_t refetches = 0;
  bool served = false;  // an Account/First was answered
  ZKShare::Define::SCurrency granted;
  int32_t nextHeroId = 1;
  std::vector<std::string> heroes;  // granted, as JSON records

  explicit AdminAccount(std::vector<std::string> bodies) {
    if (bodies.empty()) bodies.emplace_back("{}");
    for (std::string& body : bodies) turns.emplace_back(std::move(body));
    // A granted hero's id is above every id of every turn, so that no later login holds it twice.
    for (const Turn& t : turns) {
      if (!t.heroesSpan) continue;
      if (auto read = engine::json::decode<std::vector<Shared<ZKShare::Define::SHero>>>(
              t.Of(*t.heroesSpan)))
        for (const auto& hero : *read)
          if (hero) nextHeroId = std::max(nextHeroId, hero->heroid + 1);
    }
  }

  // Whether the turn the account stands at and every later one hold the member.
  bool AllHold(std::optional<Span> Turn::*member) const {
    return std::all_of(turns.begin() + static_cast<std::ptrdiff_t>(turn), turns.end(),
                       [member](const Turn& t) { return (t.*member).has_value(); });
  }

  // The currency the account holds now: its turn's, with the grants.
  ZKShare::Define::SCurrency Currency() const { return turns[turn].currency + granted; }

  // The highest amount of that kind the account holds in its turn or a later one, with the grants.
  int64_t MostFromNow(int64_t ZKShare::Define::SCurrency::*amount) const {
    int64_t most = 0;
    for (size_t k = turn; k < turns.size(); ++k)
      most = std::max(most, turns[k].currency.*amount + granted.*amount);
    return most;
  }

  // The reply to an Account/First: the first data of the account's turn with the grants, the
  // currency now and the granted heroes after the turn's own. The first request takes the first
  // turn, a request a hero grant asked for the same turn again, any other the next one (the last
  // turn answering every later login).
  std::string First() {
    const std::lock_guard<std::mutex> hold(lock);
    if (refetches > 0)
      --refetches;
    else if (served && turn + 1 < turns.size())
      ++turn;
    served = true;
    const Turn& t = turns[turn];
    std::string body = t.body;
    // The later member first, so that the earlier one's place stays where it was found.
    std::vector<std::pair<Span, std::string>> edits;
    if (t.currencySpan) edits.push_back({*t.currencySpan, engine::json::encode(Currency())});
    if (t.heroesSpan && !heroes.empty()) {
      std::string list(t.Of(*t.heroesSpan).substr(0, t.heroesSpan->end - t.heroesSpan->begin - 1));
      const bool empty = list.find_first_not_of(" \t\r\n", 1) == std::string::npos;
      for (size_t k = 0; k < heroes.size(); ++k) list += (empty && k == 0 ? "" : ",") + heroes[k];
      edits.push_back({*t.heroesSpan, list + "]"});
    }
    std::sort(edits.begin(), edits.end(),
              [](const auto& a, const auto& b) { return a.first.begin > b.first.begin; });
    for (const auto& [span, text] : edits) body.replace(span.begin, span.end - span.begin, text);
    return body;
  }

  std::string Amounts() const {
    const ZKShare::Define::SCurrency c = Currency();
    const int64_t list[] = {c.gold,      c.star,        c.heroexp,  c.fship,     c.crystal,
                            c.dismiss,   c.herocard,    c.mazecoin, c.guildcoin, c.arenacoin,
                            c.worldcoin, c.dungeoncoin, c.pvecoin1, c.pvecoin2};
    std::string out;
    for (const int64_t v : list) out += (out.empty() ? "" : ";") + std::to_string(v);
    return out;
  }
};

// A field of the line as a number in [low, high]: none when it is missing, empty or no number;
// `inRange` tells a number outside the range.
std::optional<int64_t> Number(const std::vector<std::string>& fields, size_t k, bool& inRange,
                              int64_t low, int64_t high) {
  inRange = true;
  if (k >= fields.size()) return std::nullopt;
  const std::optional<int64_t> v = engine::parse_int64(fields[k]);
  if (!v) return std::nullopt;
  inRange = *v >= low && *v <= high;
  return v;
}

Reply GrantHeroes(AdminAccount& account, const std::vector<std::string>& fields) {
  if (fields.size() > 3) return Refused(ErrorCode::WRONG_NUMBER);
  bool inRange = true;
  const std::optional<int64_t> unit = Number(fields, 1, inRange, 1, 9'999'999);
  if (!unit) return Refused(ErrorCode::WRONG_NUMBER);
  if (!inRange) return Refused(ErrorCode::WRONG_HERO_TABLEID);
  int64_t count = 1;
  if (fields.size() > 2) {
    const std::optional<int64_t> n = Number(fields, 2, inRange, 1, kMostHeroes);
    if (!n) return Refused(ErrorCode::WRONG_NUMBER);
    if (!inRange) return Refused(ErrorCode::WRONG_COUNT);
    count = *n;
  }
  const std::lock_guard<std::mutex> hold(account.lock);
  if (!account.AllHold(&Turn::heroesSpan)) return Refused(ErrorCode::SYSTEM_ERROR);
  if (account.heroes.size() + static_cast<size_t>(count) > 10 * kMostHeroes)
    return Refused(ErrorCode::WRONG_COUNT);
  const int32_t firstId = account.nextHeroId;
  for (int64_t k = 0; k < count; ++k) {
    account.heroes.push_back("{\"heroid\":" + std::to_string(account.nextHeroId++) +
                             ",\"tableid\":" + std::to_string(*unit) +
                             ",\"grade\":1,\"level\":1,\"signature\":-1}");
  }
  // The grant's reply makes the client fetch the account again.
  ++account.refetches;
  const std::string ids = count == 1 ? "hero " + std::to_string(firstId)
                                     : "heroes " + std::to_string(firstId) + " to " +
                                           std::to_string(account.nextHeroId - 1);
  return Reply(200, Ok("\"apply\":true,\"key\":\"GENHERO\",\"arg1\":\"\",\"arg2\":0,"
                       "\"output\":\"Granted " +
                       ids + " of unit " + std::to_string(*unit) + ".\""));
}

Reply GrantCurrency(AdminAccount& account, const std::vector<std::string>& fields,
                    const std::string& key, int64_t ZKShare::Define::SCurrency::*amount,
                    const char* name) {
  bool inRange = true;
  const std::optional<int64_t> grant = Number(fields, 1, inRange, 1, kMostGrant);
  if (fields.size() != 2 || !grant) return Refused(ErrorCode::WRONG_NUMBER);
  if (!inRange) return Refused(ErrorCode::WRONG_COUNT);
  const std::lock_guard<std::mutex> hold(account.lock);
  if (!account.AllHold(&Turn::currencySpan)) return Refused(ErrorCode::SYSTEM_ERROR);
  if (account.MostFromNow(amount) > kMostCurrency - *grant) return Refused(ErrorCode::WRONG_COUNT);
  account.granted.*amount += *grant;
  const int64_t now = account.Currency().*amount;
  return Reply(200,
               Ok("\"apply\":true,\"key\":\"" + key + "\",\"arg1\":\"" + account.Amounts() +
                  "\",\"arg2\":0,\"output\":\"" + name + " is now " + std::to_string(now) + ".\""));
}

// A text as a JSON string's contents: quotes, backslashes and control characters escaped.
std::string JsonText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

Reply ConsoleReply(AdminAccount& account, const std::string& input) {
  using ZKShare::Define::SCurrency;
  const std::vector<std::string> fields = engine::split(input, ';');
  const std::string command = fields.empty() ? std::string() : fields[0];
  if (input == "help")
    return Reply(200, Ok("\"apply\":false,\"key\":\"HELP\",\"arg1\":\"\",\"arg2\":0,"
                         "\"output\":\"The loopback game server runs genhero;<unit id>;<count>, "
                         "gold;<amount>, star;<amount> and crystal;<amount>.\""));
  if (command == "genhero") return GrantHeroes(account, fields);
  if (command == "gold") return GrantCurrency(account, fields, "GOLD", &SCurrency::gold, "Gold");
  if (command == "star") return GrantCurrency(account, fields, "STAR", &SCurrency::star, "Star");
  if (command == "crystal")
    return GrantCurrency(account, fields, "CRYSTAL", &SCurrency::crystal, "Crystal");
  return Reply(200, Ok("\"apply\":false,\"key\":\"UNKNOWN\",\"output\":\"The loopback game "
                       "server does not run " +
                       JsonText(input) + ".\""));
}

}  // namespace

void ServeAdminConsole(LoopbackGameServer& game, std::vector<std::string> firsts) {
  auto account = std::make_shared<AdminAccount>(std::move(firsts));
  game.http().route("GET", "/Admin/Console", [account](const LoopbackServer::Received& got) {
    std::string input;
    for (const auto& [name, value] : LoopbackGameServer::ParseQuery(got.query))
      if (name == "input") input = value;
    return ConsoleReply(*account, input);
  });
  game.http().route("GET", "/Account/First", [account](const LoopbackServer::Received&) {
    return Reply(200, account->First());
  });
}

}  // namespace gametest
