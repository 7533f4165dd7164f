#include "engine/io/zip.h"

#include <zip.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/base/log.h"

namespace engine::zip {
namespace {

constexpr uint32_t kLocalSig = 0x04034b50;
constexpr uint32_t kCentralSig = 0x02014b50;
constexpr uint32_t kEndSig = 0x06054b50;
constexpr uint32_t kDescriptorSig = 0x08074b50;
constexpr uint16_t kFlagDescriptor = 0x0008;  // sizes and checksum follow the data
constexpr uint16_t kZip64Extra = 0x0001;

uint16_t le16(std::string_view b, size_t p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[p]) | static_cast<uint8_t>(b[p + 1]) << 8);
}
uint32_t le32(std::string_view b, size_t p) {
  return static_cast<uint32_t>(le16(b, p)) | static_cast<uint32_t>(le16(b, p + 2)) << 16;
}
void put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xFFFF));
  put16(out, static_cast<uint16_t>(v >> 16));
}

// Replaces every occurrence of the password, so that no message can carry it whatever the
// library or an entry name put there.
std::string redact(std::string text, const Secret& password) {
  const std::string& pw = password.reveal();
  if (pw.empty()) return text;
  for (size_t p = text.find(pw); p != std::string::npos; p = text.find(pw, p + 3)) {
    text.replace(p, pw.size(), "***");
  }
  return text;
}

std::string bare_name_of(std::string_view name) {
  const size_t slash = name.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// ---- Recovery of an archive without a central directory ----------------------------------------

struct Walk {
  std::string rebuilt;  // the complete leading entries followed by a new central directory
  size_t entries = 0;
  size_t stopped_at = 0;
  std::string reason;
};

bool has_zip64_extra(std::string_view extra) {
  for (size_t p = 0; p + 4 <= extra.size();) {
    const uint16_t id = le16(extra, p);
    const uint16_t len = le16(extra, p + 2);
    if (id == kZip64Extra) return true;
    p += 4 + size_t{len};
  }
  return false;
}

// Whether an entry may end at q: at the end of the bytes, before the next header, or cut off
// inside the next header's signature.
bool entry_may_end_at(std::string_view b, size_t q) {
  if (q == b.size()) return true;
  if (q + 4 <= b.size()) {
    const uint32_t sig = le32(b, q);
    return sig == kLocalSig || sig == kCentralSig || sig == kEndSig;
  }
  return std::string_view("PK\x03\x04").substr(0, b.size() - q) == b.substr(q);
}

struct Descriptor {
  uint32_t crc = 0, compressed = 0, size = 0;
  size_t end = 0;
};

// Finds the data descriptor after an entry whose sizes were not known when its header was
// written: the first place where a descriptor (with or without its signature) gives the
// distance from the data start as the compressed size and the next header follows.
std::optional<Descriptor> find_descriptor(std::string_view b, size_t data) {
  for (size_t p = data; p + 12 <= b.size(); ++p) {
    const uint32_t len = static_cast<uint32_t>(p - data);
    if (p + 16 <= b.size() && le32(b, p) == kDescriptorSig && le32(b, p + 8) == len &&
        entry_may_end_at(b, p + 16)) {
      return Descriptor{le32(b, p + 4), len, le32(b, p + 12), p + 16};
    }
    if (le32(b, p + 4) == len && entry_may_end_at(b, p + 12)) {
      return Descriptor{le32(b, p), len, le32(b, p + 8), p + 12};
    }
  }
  return std::nullopt;
}

// Walks the local headers from the start, keeping each entry whose data is complete, and
// rebuilds an archive of those entries with a central directory that libzip can open.
Walk walk_local_headers(std::string_view b) {
  Walk w;
  std::string central;
  size_t pos = 0;
  size_t kept_end = 0;
  for (;;) {
    w.stopped_at = pos;
    if (pos == b.size()) {
      w.reason = "the data ends there";
      break;
    }
    if (pos + 4 > b.size()) {
      w.reason = "cut off in a header";
      break;
    }
    const uint32_t sig = le32(b, pos);
    if (sig == kCentralSig || sig == kEndSig) {
      w.reason = "the central directory there is unreadable";
      break;
    }
    if (sig != kLocalSig) {
      w.reason = "no entry header there";
      break;
    }
    const std::string entry_label = "entry " + std::to_string(w.entries);
    if (pos + 30 > b.size()) {
      w.reason = entry_label + " is cut off in its header";
      break;
    }
    const uint16_t version = le16(b, pos + 4);
    const uint16_t flags = le16(b, pos + 6);
    const uint16_t method = le16(b, pos + 8);
    const uint16_t time = le16(b, pos + 10);
    const uint16_t date = le16(b, pos + 12);
    uint32_t crc = le32(b, pos + 14);
    uint32_t compressed = le32(b, pos + 18);
    uint32_t size = le32(b, pos + 22);
    const uint16_t name_len = le16(b, pos + 26);
    const uint16_t extra_len = le16(b, pos + 28);
    const size_t data = pos + 30 + name_len + extra_len;
    if (data > b.size()) {
      w.reason = entry_label + " is cut off in its header";
      break;
    }
    const std::string_view name = b.substr(pos + 30, name_len);
    const std::string_view extra = b.substr(pos + 30 + name_len, extra_len);
    const std::string label = entry_label + " \"" + std::string(name) + "\"";
    if (compressed == 0xFFFFFFFF || size == 0xFFFFFFFF || has_zip64_extra(extra)) {
      w.reason = label + " is a Zip64 entry, which is not recovered";
      break;
    }
    size_t end = 0;
    if (flags & kFlagDescriptor) {
      auto d = find_descriptor(b, data);
      if (!d) {
        w.reason = label + " is cut off";
        break;
      }
      crc = d->crc;
      compressed = d->compressed;
      size = d->size;
      end = d->end;
    } else {
      end = data + compressed;
      if (end > b.size()) {
        w.reason = label + " is cut off";
        break;
      }
    }
    if (w.entries == 0xFFFF || end > 0xFFFFFFFFu) {
      w.reason = label + " is past what a plain archive can list";
      break;
    }

    put32(central, kCentralSig);
    put16(central, 20);  // made by: version 2.0, MS-DOS attributes
    put16(central, version);
    put16(central, flags);
    put16(central, method);
    put16(central, time);
    put16(central, date);
    put32(central, crc);
    put32(central, compressed);
    put32(central, size);
    put16(central, name_len);
    put16(central, extra_len);  // the local extra fields carry what decoding needs (AES)
    put16(central, 0);          // comment
    put16(central, 0);          // disk
    put16(central, 0);          // internal attributes
    put32(central, 0);          // external attributes
    put32(central, static_cast<uint32_t>(pos));
    central.append(name);
    central.append(extra);

    ++w.entries;
    kept_end = end;
    pos = end;
  }

  if (w.entries == 0) return w;
  w.rebuilt.reserve(kept_end + central.size() + 22);
  w.rebuilt.append(b.substr(0, kept_end));
  w.rebuilt.append(central);
  put32(w.rebuilt, kEndSig);
  put16(w.rebuilt, 0);
  put16(w.rebuilt, 0);
  put16(w.rebuilt, static_cast<uint16_t>(w.entries));
  put16(w.rebuilt, static_cast<uint16_t>(w.entries));
  put32(w.rebuilt, static_cast<uint32_t>(central.size()));
  put32(w.rebuilt, static_cast<uint32_t>(kept_end));
  put16(w.rebuilt, 0);
  return w;
}

}  // namespace

// ---- Archive -----------------------------------------------------------------------------------

struct Archive::Impl {
  std::string bytes;  // libzip reads from this buffer; Impl never moves, so neither does it
  Secret password;
  zip_t* za = nullptr;
  std::vector<Entry> entries;
  std::vector<zip_uint64_t> indexes;  // libzip's index of each entry
  std::optional<Error> damage;

  ~Impl() {
    if (za) zip_discard(za);
  }

  // Opens bytes with libzip; on failure returns the libzip error code and message.
  std::optional<std::pair<int, std::string>> open_bytes() {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    if (src) {
      za = zip_open_from_source(src, ZIP_RDONLY, &err);
      if (!za) zip_source_free(src);
    }
    std::optional<std::pair<int, std::string>> failure;
    if (!za) failure.emplace(zip_error_code_zip(&err), zip_error_strerror(&err));
    zip_error_fini(&err);
    return failure;
  }

  Error error(int code, std::string message) const {
    return Error(code, redact(std::move(message), password));
  }
};

Archive::Archive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

Result<Archive> Archive::open(std::string bytes, const Secret& password) {
  auto impl = std::make_unique<Impl>();
  impl->password = password;
  if (bytes.empty()) return impl->error(ZIP_ER_NOZIP, "zip: cannot open archive: no bytes");
  impl->bytes = std::move(bytes);

  if (auto failure = impl->open_bytes()) {
    const auto [code, text] = *failure;
    if (code != ZIP_ER_NOZIP && code != ZIP_ER_INCONS) {
      return impl->error(code, "zip: cannot open archive: " + text);
    }
    Walk walk = walk_local_headers(impl->bytes);
    if (walk.entries == 0) return impl->error(code, "zip: cannot open archive: " + text);
    impl->damage = impl->error(code, "zip: archive has no readable central directory; " +
                                         std::to_string(walk.entries) +
                                         " leading entries recovered, the walk stopped at offset " +
                                         std::to_string(walk.stopped_at) + ": " + walk.reason);
    impl->bytes = std::move(walk.rebuilt);
    if (auto again = impl->open_bytes()) {
      return impl->error(code, "zip: cannot open archive: " + text);
    }
    log::warning(impl->damage->message);
  }

  if (!password.empty() && zip_set_default_password(impl->za, password.reveal().c_str()) != 0) {
    return impl->error(ZIP_ER_MEMORY, "zip: cannot set the password");
  }

  const zip_int64_t count = zip_get_num_entries(impl->za, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(impl->za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      return impl->error(
          zip_error_code_zip(zip_get_error(impl->za)),
          "zip: cannot list entry " + std::to_string(i) + ": " + zip_strerror(impl->za));
    }
    std::string name = st.name;
    if (!name.empty() && name.back() == '/') continue;  // a folder
    Entry e;
    e.bare_name = bare_name_of(name);
    e.name = std::move(name);
    e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    impl->entries.push_back(std::move(e));
    impl->indexes.push_back(index);
  }
  return Archive(std::move(impl));
}

const std::vector<Entry>& Archive::entries() const { return impl_->entries; }

const std::optional<Error>& Archive::damage() const { return impl_->damage; }

Result<std::string> Archive::read(size_t i) {
  Impl& d = *impl_;
  if (i >= d.entries.size()) {
    return d.error(ZIP_ER_INVAL, "zip: entry " + std::to_string(i) + " is past the end (" +
                                     std::to_string(d.entries.size()) + " entries)");
  }
  const std::string what =
      "zip: cannot read entry " + std::to_string(i) + " \"" + d.entries[i].name + "\": ";
  // An entry whose encryption or compression method libzip cannot read is refused here, before
  // zip_fopen_index: libzip's own refusal of it leaks the layers it had already made.
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(d.za, d.indexes[i], 0, &st) == 0) {
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE &&
        !zip_encryption_method_supported(st.encryption_method, 0)) {
      return d.error(ZIP_ER_ENCRNOTSUPP, what + "Encryption method not supported");
    }
    if ((st.valid & ZIP_STAT_COMP_METHOD) &&
        !zip_compression_method_supported(static_cast<zip_int32_t>(st.comp_method), 0)) {
      return d.error(ZIP_ER_COMPNOTSUPP, what + "Compression method not supported");
    }
  }
  zip_file_t* zf = zip_fopen_index(d.za, d.indexes[i], 0);
  if (!zf) {
    zip_error_t* err = zip_get_error(d.za);
    Error e = d.error(zip_error_code_zip(err), what + zip_error_strerror(err));
    zip_error_clear(d.za);
    return e;
  }
  std::string out;
  // The listed size is outside data: reserve no more than a sane amount up front.
  out.reserve(static_cast<size_t>(std::min<uint64_t>(d.entries[i].size, uint64_t{64} << 20)));
  char buf[64 * 1024];
  for (;;) {
    const zip_int64_t n = zip_fread(zf, buf, sizeof buf);
    if (n < 0) {
      zip_error_t* err = zip_file_get_error(zf);
      Error e = d.error(zip_error_code_zip(err), what + zip_error_strerror(err));
      zip_fclose(zf);
      return e;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  const int closed = zip_fclose(zf);
  if (closed != 0) {
    zip_error_t err;
    zip_error_init_with_code(&err, closed);
    Error e = d.error(closed, what + zip_error_strerror(&err));
    zip_error_fini(&err);
    return e;
  }
  return out;
}

ReadAll Archive::read_all() {
  ReadAll all;
  for (size_t i = 0; i < impl_->entries.size(); ++i) {
    auto bytes = read(i);
    if (!bytes) {
      all.error = bytes.error();
      return all;
    }
    const Entry& e = impl_->entries[i];
    all.files.push_back({e.name, e.bare_name, std::move(bytes).value()});
  }
  if (impl_->damage) all.error = impl_->damage;
  return all;
}

}  // namespace engine::zip
