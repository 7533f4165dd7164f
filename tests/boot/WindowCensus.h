#pragma once
// The census of the windows: every window name the sources open, by type or by key, read from the
// source tree, to hold against what one composition of the client registered.
//
// The openers it reads (comments left out):
// - by type: the window manager's `Show<T>(` and deferred `Add<T>(`, T a window class;
// - by key, a literal, a named constant ("kHeroSkinPopup") or a window class's
//   `engine::type_name<T>()`: the window manager's `ShowByKey(`, `AddKey(`, `AddActionKey(`,
//   `IsShowExistGUI(`, `Hide(` and the battle scene's `ShowWindow(`;
// - the wrappers of these: a function that passes its own parameter on as the key or the type
//   (the lobby's `LobbyShowOrLog(key, …)` and `LobbyShow<T>(…)`, the bounty's `ShowFront<T>()`);
// - the requests of the info popups, `InfoPopups::Request("<popup>"`, which the popup's screens
//   answer (`InfoPopups::Handle`);
// - the scene change's lines, `Open("<Class>::<call> …")` in `boot/scenes/`, whose class is a
//   window class (the others name managers and sounds);
// - any other literal that is a window class's name: a name the code chooses as data and hands
//   on (a tab's room, the battle statistics' popup, an event's page).
// A window class is one whose bases reach `GuiBase`.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "ui/helpers/MainMenuType.h"

namespace WindowCensus {

enum class Kind { Type, Key, Info, Scene, Lobby, Named };

struct Opener {
  std::string name;  // the window's key, or the info popup's name
  std::string file;  // the opener's file, from the source folder on
  Kind kind = Kind::Type;
  bool operator==(const Opener&) const = default;
};

struct Source {
  std::string file;  // from the source folder on ("screens/heroes/ui/HeroManagePopup.cpp")
  std::string text;  // without comments (WithoutComments)
};

inline bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with its comments blanked to spaces (line ends kept); string and character literals
// are kept as they stand.
inline std::string WithoutComments(std::string_view text) {
  std::string out(text);
  size_t i = 0;
  const size_t n = out.size();
  while (i < n) {
    const char c = out[i];
    if (c == '"' || c == '\'') {
      // A raw string is kept whole up to its closing delimiter.
      if (c == '"' && i > 0 && out[i - 1] == 'R') {
        const size_t open = out.find('(', i);
        if (open == std::string::npos) break;
        const std::string close = ")" + out.substr(i + 1, open - i - 1) + "\"";
        const size_t end = out.find(close, open);
        i = end == std::string::npos ? n : end + close.size();
        continue;
      }
      for (++i; i < n && out[i] != c && out[i] != '\n'; ++i)
        if (out[i] == '\\') ++i;
      ++i;
    } else if (c == '/' && i + 1 < n && out[i + 1] == '/') {
      for (; i < n && out[i] != '\n'; ++i) out[i] = ' ';
    } else if (c == '/' && i + 1 < n && out[i + 1] == '*') {
      const size_t end = out.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? n : end + 2;
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else {
      ++i;
    }
  }
  return out;
}

namespace detail {

inline size_t SkipSpaces(std::string_view t, size_t at) {
  while (at < t.size() && std::isspace(static_cast<unsigned char>(t[at]))) ++at;
  return at;
}

// A qualified name ("A::B::c") from `at`; empty when none stands there. `at` moves past it.
inline std::string QualifiedName(std::string_view t, size_t& at) {
  std::string name;
  size_t i = at;
  while (true) {
    const size_t start = i;
    while (i < t.size() && IsIdent(t[i])) ++i;
    if (i == start) break;
    name.append(t.substr(start, i - start));
    if (t.substr(i, 2) != "::") break;
    name += "::";
    i += 2;
  }
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || name.ends_with("::"))
    return {};
  at = i;
  return name;
}

inline std::string LastPart(const std::string& qualified) {
  const size_t at = qualified.rfind("::");
  return at == std::string::npos ? qualified : qualified.substr(at + 2);
}

// Calls the text makes of `name` (not a longer name ending in it, nor a definition's member
// access): the offsets just past the name.
inline std::vector<size_t> Uses(std::string_view t, std::string_view name) {
  std::vector<size_t> uses;
  for (size_t at = t.find(name); at != std::string_view::npos; at = t.find(name, at + 1)) {
    if (at > 0 && IsIdent(t[at - 1])) continue;
    const size_t end = at + name.size();
    if (end < t.size() && IsIdent(t[end])) continue;
    uses.push_back(end);
  }
  return uses;
}

// The literal at `at` ("…"; a window key holds no escapes) and the offset past it; false when no
// literal stands there.
inline bool Literal(std::string_view t, size_t at, std::string& value, size_t& end) {
  if (at >= t.size() || t[at] != '"') return false;
  const size_t close = t.find('"', at + 1);
  if (close == std::string_view::npos) return false;
  value = std::string(t.substr(at + 1, close - at - 1));
  end = close + 1;
  return true;
}

// Every plain string literal of a text without comments: its offset and its text as written
// (escapes kept; character and raw literals skipped).
inline std::vector<std::pair<size_t, std::string>> Literals(std::string_view t) {
  std::vector<std::pair<size_t, std::string>> literals;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c != '"' && c != '\'') continue;
    if (c == '"' && i > 0 && t[i - 1] == 'R') {
      const size_t open = t.find('(', i);
      if (open == std::string_view::npos) break;
      const std::string close = ")" + std::string(t.substr(i + 1, open - i - 1)) + "\"";
      const size_t end = t.find(close, open);
      if (end == std::string_view::npos) break;
      i = end + close.size() - 1;
      continue;
    }
    size_t j = i + 1;
    for (; j < t.size() && t[j] != c && t[j] != '\n'; ++j)
      if (t[j] == '\\') ++j;
    if (c == '"') literals.emplace_back(i, std::string(t.substr(i + 1, j - i - 1)));
    i = j;
  }
  return literals;
}

}  // namespace detail

// The string constants the sources name ("constexpr const char* kX = \"Y\";", "kX[] = \"Y\""):
// each name with every value it is given somewhere.
inline std::map<std::string, std::set<std::string>> Constants(const std::vector<Source>& sources) {
  std::map<std::string, std::set<std::string>> constants;
  for (const Source& s : sources) {
    const std::string_view t = s.text;
    for (size_t at = t.find("= \""); at != std::string_view::npos; at = t.find("= \"", at + 1)) {
      // The name before the "=", past an array's "[]".
      size_t end = at;
      while (end > 0 && t[end - 1] == ' ') --end;
      if (end >= 2 && t.substr(end - 2, 2) == "[]") end -= 2;
      size_t start = end;
      while (start > 0 && IsIdent(t[start - 1])) --start;
      if (start == end || t[start] != 'k' || end - start < 2 ||
          !std::isupper(static_cast<unsigned char>(t[start + 1])))
        continue;
      std::string value;
      size_t close = 0;
      if (!detail::Literal(t, at + 2, value, close)) continue;
      if (detail::SkipSpaces(t, close) >= t.size() || t[detail::SkipSpaces(t, close)] != ';')
        continue;
      constants[std::string(t.substr(start, end - start))].insert(value);
    }
  }
  return constants;
}

// The classes whose bases reach GuiBase, read from "class X : public Y, …" and "struct …".
inline std::set<std::string> WindowClasses(const std::vector<Source>& sources) {
  std::map<std::string, std::set<std::string>> bases;
  for (const Source& s : sources) {
    const std::string_view t = s.text;
    for (std::string_view word : {std::string_view("class"), std::string_view("struct")}) {
      for (size_t at : detail::Uses(t, word)) {
        size_t i = detail::SkipSpaces(t, at);
        std::string name = detail::QualifiedName(t, i);
        if (name.empty()) continue;
        i = detail::SkipSpaces(t, i);
        if (t.substr(i, 5) == "final") i = detail::SkipSpaces(t, i + 5);
        if (i >= t.size() || t[i] != ':' || t.substr(i, 2) == "::") continue;
        const size_t open = t.find_first_of("{;", i);
        if (open == std::string_view::npos) continue;
        std::string_view list = t.substr(i + 1, open - i - 1);
        // Each base: its last qualified name outside template arguments.
        int depth = 0;
        std::string plain;
        for (char c : list) {
          if (c == '<') ++depth;
          if (depth == 0) plain += c;
          if (c == '>') --depth;
        }
        for (size_t j = 0; j < plain.size();) {
          std::string base = detail::QualifiedName(plain, j);
          if (base.empty()) {
            ++j;
            continue;
          }
          base = detail::LastPart(base);
          if (base != "public" && base != "protected" && base != "private" && base != "virtual")
            bases[detail::LastPart(name)].insert(base);
        }
      }
    }
  }
  std::set<std::string> windows;
  bool grew = true;
  while (grew) {
    grew = false;
    for (const auto& [cls, of] : bases) {
      if (windows.contains(cls)) continue;
      for (const std::string& b : of)
        if (b == "GuiBase" || windows.contains(b)) {
          windows.insert(cls);
          grew = true;
          break;
        }
    }
  }
  return windows;
}

namespace detail {

// The offset of the start of the line holding `at`.
inline size_t LineStart(std::string_view t, size_t at) {
  const size_t nl = t.rfind('\n', at);
  return nl == std::string_view::npos ? 0 : nl + 1;
}

// The function a call at `at` stands in, read from the nearest line above that starts at the
// left margin with a name and holds a parameter list: its name, and its parameters' text. Empty
// when none is found (a call in a class body or at file scope).
inline std::pair<std::string, std::string> EnclosingFunction(std::string_view t, size_t at) {
  for (size_t line = LineStart(t, at); line > 0;) {
    // The line above: from the start of the text before this line's own line end.
    line = line >= 2 ? LineStart(t, line - 2) : 0;
    const char first = t[line];
    if (!IsIdent(first)) continue;  // indented, a brace, a directive
    const size_t body = t.find('{', line);
    const size_t open = t.find('(', line);
    if (body == std::string_view::npos || open == std::string_view::npos || open > body ||
        body > at)
      return {};
    size_t nameEnd = open;
    while (nameEnd > line && t[nameEnd - 1] == ' ') --nameEnd;
    size_t nameStart = nameEnd;
    while (nameStart > line && (IsIdent(t[nameStart - 1]) || t[nameStart - 1] == ':')) --nameStart;
    int depth = 0;
    size_t close = open;
    for (; close < body; ++close) {
      if (t[close] == '(') ++depth;
      if (t[close] == ')' && --depth == 0) break;
    }
    return {LastPart(std::string(t.substr(nameStart, nameEnd - nameStart))),
            std::string(t.substr(open + 1, close - open - 1))};
  }
  return {};
}

// The name of a function template whose template parameters name `param`, as the nearest
// "template <…>" above `at` declares it: the name before its first parameter list.
inline std::string EnclosingTemplate(std::string_view t, size_t at, const std::string& param) {
  const size_t header = t.rfind("template <", at);
  if (header == std::string_view::npos) return {};
  const size_t close = t.find('>', header);
  if (close == std::string_view::npos || close > at) return {};
  const std::string_view params = t.substr(header, close - header);
  if (Uses(params, param).empty()) return {};
  const size_t open = t.find('(', close);
  if (open == std::string_view::npos || open > at) return {};
  size_t nameEnd = open;
  while (nameEnd > close && t[nameEnd - 1] == ' ') --nameEnd;
  size_t nameStart = nameEnd;
  while (nameStart > close && IsIdent(t[nameStart - 1])) --nameStart;
  return std::string(t.substr(nameStart, nameEnd - nameStart));
}

}  // namespace detail

// Every opener of the sources, each once per file. A function that passes its own parameter on
// to an opener (a key, or a template's type) is an opener too: `LobbyShowOrLog(key, …)`, whose
// body shows `key`, and `ShowBubble<T>(…)`, whose body shows T, are read as the window manager's
// own calls are.
inline std::vector<Opener> Openers(const std::vector<Source>& sources,
                                   const std::set<std::string>& windows,
                                   const std::map<std::string, std::set<std::string>>& constants) {
  std::set<std::string> typeCalls = {"Show", "Add"};
  std::set<std::string> keyCalls = {"ShowByKey",      "AddKey", "AddActionKey",
                                    "IsShowExistGUI", "Hide",   "ShowWindow"};
  std::vector<Opener> openers;
  const auto add = [&](Opener o) {
    for (const Opener& seen : openers)
      if (seen == o) return;
    openers.push_back(std::move(o));
  };
  // The window manager's own templates are the calls themselves, not wrappers of them.
  const auto IsManager = [](const Source& s) {
    return s.file.starts_with("ui/windows/GuiManager.");
  };
  // A type argument: a window class opens, a template's parameter makes its template an opener.
  const auto typeArgument = [&](const Source& s, size_t at, const std::string& type) {
    if (windows.contains(type)) {
      add({type, s.file, Kind::Type});
    } else if (IsManager(s)) {
      return;
    } else if (std::string wrapper = detail::EnclosingTemplate(s.text, at, type);
               !wrapper.empty()) {
      typeCalls.insert(wrapper);
    }
  };
  // The first argument of a key call: a literal, a constant by its last name, a window class's
  // type name, or a parameter of the function it stands in.
  const auto keyArgument = [&](const Source& s, size_t at, Kind kind) {
    const std::string_view t = s.text;
    at = detail::SkipSpaces(t, at);
    std::string value;
    size_t end = 0;
    if (detail::Literal(t, at, value, end)) {
      end = detail::SkipSpaces(t, end);
      if (end < t.size() && (t[end] == ',' || t[end] == ')')) add({value, s.file, kind});
      return;
    }
    const size_t from = at;
    const std::string name = detail::QualifiedName(t, at);
    if (name.empty()) return;
    if (detail::LastPart(name) == "type_name" && t.substr(at, 1) == "<") {
      size_t i = detail::SkipSpaces(t, at + 1);
      const std::string type = detail::LastPart(detail::QualifiedName(t, i));
      if (!type.empty()) typeArgument(s, from, type);
      return;
    }
    at = detail::SkipSpaces(t, at);
    if (at >= t.size() || (t[at] != ',' && t[at] != ')')) return;
    if (auto c = constants.find(detail::LastPart(name)); c != constants.end()) {
      // A name given several values (one constant of each of two classes) names the window
      // classes among them, if any are.
      bool anyWindow = false;
      for (const std::string& v : c->second) anyWindow = anyWindow || windows.contains(v);
      for (const std::string& v : c->second)
        if (!anyWindow || windows.contains(v)) add({v, s.file, kind});
      return;
    }
    if (kind != Kind::Key || name.find("::") != std::string::npos || IsManager(s)) return;
    const auto [function, params] = detail::EnclosingFunction(t, from);
    if (!function.empty() && !detail::Uses(params, name).empty()) keyCalls.insert(function);
  };
  for (size_t known = 0; known != typeCalls.size() + keyCalls.size();) {
    known = typeCalls.size() + keyCalls.size();
    for (const Source& s : sources) {
      const std::string_view t = s.text;
      for (const std::string call : typeCalls) {
        for (size_t at : detail::Uses(t, call)) {
          size_t i = detail::SkipSpaces(t, at);
          if (i >= t.size() || t[i] != '<') continue;
          i = detail::SkipSpaces(t, i + 1);
          const std::string type = detail::LastPart(detail::QualifiedName(t, i));
          i = detail::SkipSpaces(t, i);
          if (type.empty() || i >= t.size() || t[i] != '>') continue;
          if (i = detail::SkipSpaces(t, i + 1); i >= t.size() || t[i] != '(') continue;
          typeArgument(s, at, type);
        }
      }
      for (const std::string call : keyCalls) {
        for (size_t at : detail::Uses(t, call)) {
          if (at < t.size() && t[at] == '(') keyArgument(s, at + 1, Kind::Key);
        }
      }
      for (size_t at : detail::Uses(t, "InfoPopups::Request")) {
        if (at < t.size() && t[at] == '(') keyArgument(s, at + 1, Kind::Info);
      }
      if (s.file.starts_with("boot/scenes/")) {
        for (size_t at : detail::Uses(t, "Open")) {
          std::string line;
          size_t end = 0;
          if (at >= t.size() || t[at] != '(' ||
              !detail::Literal(t, detail::SkipSpaces(t, at + 1), line, end))
            continue;
          const std::string word = line.substr(0, line.find(' '));
          const std::string cls = word.substr(0, word.find("::"));
          if (windows.contains(cls)) add({cls, s.file, Kind::Scene});
        }
      }
    }
  }
  // A window's name the code chooses as data ("AtticPopup" returned as a tab's room, a statistics
  // popup's name handed to the battle's result) reaches it by name; an info popup's own answer
  // (`InfoPopups::Handle("<popup>"`) is its registration, its own files name it as a key of
  // their own, and the tour only presses what others open.
  for (const Source& s : sources) {
    if (s.file.starts_with("boot/startup/Tour")) continue;
    const std::string_view t = s.text;
    for (const auto& [at, value] : detail::Literals(t)) {
      const size_t before = t.find_last_not_of(' ', at == 0 ? 0 : at - 1);
      const bool answer =
          before != std::string_view::npos && before >= 6 && t.substr(before - 6, 7) == "Handle(";
      // A window's own files naming it (its key constant) reach nothing.
      const size_t slash = s.file.rfind('/') + 1;
      const bool own = s.file.substr(slash, s.file.find('.', slash) - slash) == value;
      if (windows.contains(value) && !answer && !own) {
        bool named = false;
        for (const Opener& o : openers) named = named || (o.name == value && o.file == s.file);
        if (!named) add({value, s.file, Kind::Named});
      }
    }
  }
  return openers;
}

// A registered window no opener reaches, kept on purpose, with the reason.
struct Unreached {
  std::string name;
  std::string why;
};

// The faults of a census: an opener's name the composition has not registered (a key or a type
// the window manager would not show, an info request no screen answers), a registered window no
// opener reaches and not listed, and a listed window that is reached or not registered. A name
// only chosen as data reaches its window but is not held to the window manager's registry: it
// may be a key of another (an event's page, a tutorial step's template).
template <class Answered>
std::vector<std::string> Check(const std::vector<Opener>& openers,
                               const std::set<std::string>& registered, Answered answered,
                               const std::vector<Unreached>& listed) {
  std::vector<std::string> faults;
  std::set<std::string> reached;
  for (const Opener& o : openers) {
    reached.insert(o.name);
    if (o.kind == Kind::Info) {
      if (!answered(o.name))
        faults.push_back("no screen answers the request of " + o.name + " (" + o.file + ")");
    } else if (o.kind != Kind::Named && !registered.contains(o.name)) {
      faults.push_back("not registered: " + o.name + " (opened in " + o.file + ")");
    }
  }
  std::set<std::string> onList;
  for (const Unreached& u : listed) {
    onList.insert(u.name);
    if (reached.contains(u.name)) faults.push_back("on the list, but opened: " + u.name);
    if (!registered.contains(u.name))
      faults.push_back("on the list, but not registered: " + u.name);
  }
  for (const std::string& name : registered)
    if (!reached.contains(name) && !onList.contains(name))
      faults.push_back("registered, but no opener reaches it: " + name);
  return faults;
}

// The faults of a tour against the census: a window a player can open that the tour did not show
// and is not listed, a listed window the tour showed, and a listed window no player opens.
inline std::vector<std::string> TourCheck(const std::set<std::string>& openable,
                                          const std::set<std::string>& toured,
                                          const std::vector<Unreached>& listed) {
  std::vector<std::string> faults;
  std::set<std::string> onList;
  for (const Unreached& u : listed) {
    onList.insert(u.name);
    if (toured.contains(u.name)) faults.push_back("on the list, but toured: " + u.name);
    if (!openable.contains(u.name))
      faults.push_back("on the list, but no player opens it: " + u.name);
  }
  for (const std::string& name : openable)
    if (!toured.contains(name) && !onList.contains(name))
      faults.push_back("a player opens it, but the tour does not: " + name);
  return faults;
}

// The client's sources under `root`, comments left out, each named from `root` on, in order.
inline std::vector<Source> ReadSources(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<Source> sources;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    const fs::path& p = e.path();
    if (!e.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    sources.push_back({fs::relative(p, root).generic_string(), WithoutComments(text.str())});
  }
  std::sort(sources.begin(), sources.end(),
            [](const Source& a, const Source& b) { return a.file < b.file; });
  return sources;
}

// The client's openers: those of its sources, and the lobby's menus, which open their windows by
// the menu's name (MainButtonWindow::HandlerChangeMenu).
inline std::vector<Opener> ClientOpeners(const std::vector<Source>& sources,
                                         const std::set<std::string>& windows) {
  std::vector<Opener> openers = Openers(sources, windows, Constants(sources));
  for (const auto& menu : engine::enum_table<MainMenuType>().members())
    if (menu.value != MainMenuType::None && menu.value != MainMenuType::End)
      openers.push_back(
          {std::string(menu.name), "screens/lobby/MainButtonWindow.cpp", Kind::Lobby});
  return openers;
}

}  // namespace WindowCensus
