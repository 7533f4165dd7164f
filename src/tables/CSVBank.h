#pragma once
// The in-memory bank of the CSV tables unpacked from the downloaded balance and localization
// archives, by file name ("UnitBase.csv"). The table reader takes each table out of it once.
//
// Each entry holds the table's header row first, then its data rows in file order; the file's
// second line (never data) is not kept, and every data row has exactly as many cells as the
// header. Entries are named by the archive entry's file name without folders, so two entries of
// the same file name in different folders leave the later one. Nothing is ever written to disk
// under a name taken from an archive.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/result.h"
#include "engine/base/secret.h"

class CSVBank {
 public:
  using Row = std::vector<std::string>;
  using Rows = std::vector<Row>;

  // File name (compared case-sensitively) to rows. Lives for the whole process; entries are
  // added by Unzip and removed by the table reader once read.
  static inline engine::OrderedMap<std::string, Rows> Map;

  // Unpacks every entry of the archive file at the path into Map, replacing entries of the same
  // name. The first failure (no file, wrong password, damaged archive, a malformed table) ends the
  // unpacking: it is logged ("Unknown File!" for a missing file, else "Exception : " and the
  // failure), the entries unpacked before it stay in Map, and it is returned.
  static engine::Result<void> Unzip(const std::filesystem::path& zipFilePath,
                                    const engine::Secret& password);

  // The rows of one table text: the header, then the records from the third on, each cut to the
  // header's cell count. A text without a header, or a record with fewer cells than the header,
  // fails.
  static engine::Result<Rows> ReadRows(std::string_view text);

  // The rows of a table, or nullptr when the bank has none of that name. Valid until the entry
  // is removed or replaced.
  static const Rows* Find(std::string_view fileName);
  // Takes a table out of the bank once it has been read; nothing for an unknown name.
  static void Remove(std::string_view fileName);
};
