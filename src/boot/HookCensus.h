#pragma once
// The census of the hooks: every hook of the registry (engine/core/hook.h) after the client's
// start-up installed what it installs, whether it is set, by layer; and the check of the census
// against the list of hooks that wait for a content not built yet.
//
// The waiting list is a text file, one hook a line: "name | what it waits for | why" (the reason
// may hold '|' itself). Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace HookCensus {

struct Row {
  std::string name;
  // The declaring file from the source folder on, and its layer ("battle/presentation").
  std::string file;
  std::string layer;
  bool installed = false;
  // The start-up installer that set it (empty when something else did, or nothing), and the one
  // that set it a second time (empty when none did).
  std::string installer;
  std::string installedAgainBy;
};

// Every hook alive now, in the layer order of the architecture, by name within a layer.
std::vector<Row> Take();

// The layer a source path belongs to ("screens/lobby/LobbySources.h" gives "screens"), the
// longest layer folder the path starts with; empty for none.
std::string LayerOf(std::string_view file);

struct Waiting {
  std::string name;
  std::string waitsFor;
  std::string why;
};

// The waiting list from its text. Fails on a line without three non-empty fields, or a hook
// named twice, naming the line.
[[nodiscard]] engine::Result<std::vector<Waiting>> ReadWaiting(std::string_view text);

// What the census does not allow, one line each: a hook that is not set and not waiting, a
// waiting hook that is set (its entry is stale), a waiting hook the registry does not hold, and a
// hook that start-up set twice (naming both installers).
std::vector<std::string> Check(const std::vector<Row>& census, const std::vector<Waiting>& waiting);

// The census as text: per layer, the count of set and unset hooks, then each unset hook with its
// file, then the set ones with the installer that set them.
std::string Print(const std::vector<Row>& census);

}  // namespace HookCensus
