#pragma once
// The pinned results of the client's own runs (tests/boot/client_runs_pinned.txt, checked against
// the optimized build's runs by scripts/check_runs.py), read by the road tests of the sanitized
// build so that both builds are held to the same battles:
//
//   EXPECT_TRUE(testsupport::MatchesPinnedStep("main", "battle end", Detail(r, "battle end")));
//
// Header only; the file's path is the compile definition ZK_PINNED_RUNS.

#include <fstream>
#include <regex>
#include <string>

namespace testsupport {

// The detail pinned for a step of a run (the line "step STEP = DETAIL" of the section [RUN], a
// regular expression), or an empty text when the file or the line is missing.
inline std::string PinnedStep(const std::string& run, const std::string& step) {
  std::ifstream in(ZK_PINNED_RUNS);
  std::string line;
  std::string section;
  const std::string prefix = "step " + step + " = ";
  while (std::getline(in, line)) {
    // As the runs' checker reads it: blanks around a line (a CR of a CR LF line among them) aside.
    const size_t first = line.find_first_not_of(" \t\r");
    line = first == std::string::npos
               ? std::string()
               : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
    } else if (section == run && line.rfind(prefix, 0) == 0) {
      return line.substr(prefix.size());
    }
  }
  return std::string();
}

// Whether a step's detail begins with a match of its pinned detail (false when none is pinned).
inline bool MatchesPinnedStep(const std::string& run, const std::string& step,
                              const std::string& detail) {
  const std::string pinned = PinnedStep(run, step);
  return !pinned.empty() &&
         std::regex_search(detail, std::regex(pinned), std::regex_constants::match_continuous);
}

}  // namespace testsupport
