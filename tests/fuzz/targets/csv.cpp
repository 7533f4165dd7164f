// The RFC 4180 reader and the line splitter: any text reads to its end, every cell index below
// size() answers and the one at size() fails.
#include "engine/io/csv.h"

#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(csv) {
  const std::string_view text = fuzz::Text(data, size);
  engine::csv::Reader reader(text);
  size_t last_line = 0;
  while (reader.next()) {
    ZK_FUZZ_CHECK(reader.size() >= 1);
    ZK_FUZZ_CHECK(reader.line() > last_line);
    last_line = reader.line();
    for (size_t i = 0; i < reader.size(); ++i) ZK_FUZZ_CHECK(reader.cell(i).ok());
    ZK_FUZZ_CHECK(!reader.cell(reader.size()).ok());
  }
  size_t parts_length = 0;
  const auto parts = engine::csv::split_at_unquoted_commas(text);
  for (const auto& p : parts) parts_length += p.size();
  // The parts and the commas between them are the whole line.
  ZK_FUZZ_CHECK(parts.empty() ? text.empty() : parts_length + parts.size() - 1 == text.size());
  return 0;
}
