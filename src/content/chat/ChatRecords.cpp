/*
 * Decodes the chat records from MessagePack into shared objects and writes the defence deck list.
 */
#include "content/chat/ChatRecords.h"

#include <memory>

#include "engine/io/msgpack.h"
#include "engine/io/msgpack_record.h"

namespace ChatApp::Shared::MessagePackObjects {
namespace {

template <class R>
::Shared<R> ReadShared(engine::mpack::Value v) {
  if (!v.is_array()) return nullptr;
  auto record = std::make_shared<R>();
  (void)engine::mpack::read_record(v, *record);  // what fits is kept
  // The record is returned even when only part of it could be read.
  return record;
}

}  // namespace

::Shared<SMessage> ReadSMessage(engine::mpack::Value v) { return ReadShared<SMessage>(v); }
::Shared<Room> ReadRoom(engine::mpack::Value v) { return ReadShared<Room>(v); }

::SharedList<::Shared<Room>> ReadRoomList(engine::mpack::Value v) {
  if (!v.is_array()) return nullptr;
  auto list = std::make_shared<std::vector<::Shared<Room>>>();
  list->reserve(v.size());
  // An element that is not an array stays in the list as null: [room, nil] gives two entries, so
  // callers must check each one.
  for (size_t i = 0; i < v.size(); ++i) list->push_back(ReadRoom(v[i]));
  return list;
}

void WriteWarJoinInfoList(engine::mpack::Writer& w, const std::vector<WarJoinInfo>& decks) {
  engine::mpack::write_field(w, decks);
}

}  // namespace ChatApp::Shared::MessagePackObjects
