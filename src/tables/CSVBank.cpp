/*
 * Unpacks a password-protected zip into parsed tables held in the static Map. Unzip reads the
 * whole file into memory, opens it as an archive and passes each entry's bytes through ReadRows
 * before storing the result; Find and Remove then work on that same Map.
 */
#include "tables/CSVBank.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/io/csv.h"
#include "engine/io/fs.h"
#include "engine/io/zip.h"

namespace {

// Logs the failure that ended an unpacking and hands it back. Archive errors never carry the
// password, and no other text here comes near it.
engine::Error Stop(engine::Error error) {
  engine::log::warning("Exception : " + error.message);
  return error;
}

}  // namespace

engine::Result<CSVBank::Rows> CSVBank::ReadRows(std::string_view text) {
  engine::csv::Reader reader(text);
  if (!reader.next()) return engine::Error("csv: the table has no header record");

  Rows rows;
  Row header;
  header.reserve(reader.size());
  // The index stays below reader.size(), so value() is taken without a check. Cells arrive as
  // views and are copied into strings, which lets the rows outlive the text.
  for (size_t i = 0; i < reader.size(); ++i) header.emplace_back(reader.cell(i).value());
  const size_t columns = header.size();
  rows.push_back(std::move(header));

  // The second line describes the columns and is never data.
  if (!reader.next()) return rows;

  while (reader.next()) {
    Row row;
    row.reserve(columns);
    // The header's width drives the loop, not the record's: under three columns, a record of five
    // cells keeps three, and one of two cells fails at cell(2), dropping the rows gathered so far.
    for (size_t i = 0; i < columns; ++i) {
      engine::Result<std::string_view> cell = reader.cell(i);
      if (!cell) return cell.error();
      row.emplace_back(*cell);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

engine::Result<void> CSVBank::Unzip(const std::filesystem::path& zipFilePath,
                                    const engine::Secret& password) {
  if (!engine::fs::exists(zipFilePath)) {
    engine::log::warning("Unknown File!");
    return engine::Error("Unknown File!");
  }
  engine::Result<std::string> bytes = engine::fs::read_all(zipFilePath);
  if (!bytes) return Stop(bytes.error());

  engine::Result<engine::zip::Archive> archive =
      engine::zip::Archive::open(std::move(bytes).value(), password);
  if (!archive) return Stop(archive.error());

  engine::zip::ReadAll all = archive->read_all();
  for (engine::zip::File& file : all.files) {
    if (file.bare_name.empty()) continue;  // a folder
    engine::Result<Rows> rows = ReadRows(file.bytes);
    if (!rows) {
      // The original error code is kept; only the message gains the table's name.
      return Stop(engine::Error(rows.error().code, file.bare_name + ": " + rows.error().message));
    }
    // The name is moved out only here, after the failure message above can no longer need it.
    Map.insert_or_assign(std::move(file.bare_name), std::move(rows).value());
  }
  // read_all can deliver files together with an error, so the error is examined only after those
  // files are stored. A malformed table among them returns earlier and is reported instead.
  if (all.error) return Stop(std::move(*all.error));
  return engine::ok();
}

const CSVBank::Rows* CSVBank::Find(std::string_view fileName) {
  return Map.find(std::string(fileName));
}

void CSVBank::Remove(std::string_view fileName) { Map.erase(std::string(fileName)); }
