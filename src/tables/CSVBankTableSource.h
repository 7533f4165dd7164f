#pragma once
// The bank half of a table source: the tables unpacked from the downloaded archives come from
// CSVBank, and each leaves the bank once the reader has read it. Start-up completes it with the
// built-in resources of the build.

#include <string>

#include "tables/CSVBank.h"
#include "tables/CSVTableSource.h"

namespace TableData {

class CSVBankTableSource : public CSVTableSource {
 public:
  const BankRows* FindBankRows(const std::string& file) override { return CSVBank::Find(file); }
  void RemoveBankRows(const std::string& file) override { CSVBank::Remove(file); }
};

}  // namespace TableData
