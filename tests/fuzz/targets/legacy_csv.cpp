// The older line-and-cell CSV utility the font list and two-column texts go through.
#include "fuzz/FuzzTarget.h"
#include "tables/CSVReader.h"

ZK_FUZZ_TARGET(legacy_csv) {
  const auto [selector, text] = fuzz::Pick(data, size);
  // Its splitting is regular-expression driven: long texts only slow the run down.
  if (text.size() > 4096) return 0;
  CSVReader::OnSplitFailure = [] {};
  switch (selector % 3) {
    case 0:
      (void)CSVReader::ReadString(text, (selector & 0x80) != 0);
      break;
    case 1:
      (void)CSVReader::ReadDic(text);
      break;
    default:
      for (const std::string& line : CSVReader::SplitLines(text)) (void)CSVReader::SplitCells(line);
  }
  return 0;
}
