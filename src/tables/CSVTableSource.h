#pragma once
// Where the table reader takes a table from when the caller does not hand it the text itself:
// the resources built into the client, and the bank of tables unpacked from the downloaded
// archives. Start-up installs the source of the running build with CSVTableReader::SetSource;
// until then every table is missing.

#include <optional>
#include <string>
#include <vector>

namespace TableData {

class CSVTableSource {
 public:
  // The rows of one unpacked table: the header row first, then the data rows in file order (the
  // file's second line is not kept).
  using BankRows = std::vector<std::vector<std::string>>;

  virtual ~CSVTableSource() = default;

  // True when the build reads its balance tables from the built-in balance resources instead of
  // the downloaded archive.
  virtual bool IsBuiltinBalance() const = 0;

  // The text of the built-in text asset at a resource path ("BalanceData/LangUI.csv"); none when
  // there is no such asset.
  virtual std::optional<std::string> LoadResourceText(const std::string& path) = 0;
  // Releases the asset that LoadResourceText loaded from that path.
  virtual void UnloadResourceText(const std::string& path) = 0;

  // The text of the built-in balance table of that name, the file name without its extension
  // ("UnitBase"), from the built-in balance folder; none when there is none.
  virtual std::optional<std::string> LoadBalanceText(const std::string& name) = 0;

  // The rows of an unpacked file by its file name ("UnitBase.csv", case-sensitive), or nullptr
  // when the bank holds none. The rows stay valid until RemoveBankRows removes that file.
  virtual const BankRows* FindBankRows(const std::string& file) = 0;
  // Takes a file out of the bank once its table has been read.
  virtual void RemoveBankRows(const std::string& file) = 0;
};

}  // namespace TableData
