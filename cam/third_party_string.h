// Texts in the document's add-in data store: UTF-16 little-endian code units under a GUID,
// without terminator or byte-order mark. Each operation asks the host for the data handler
// and releases it before returning; it answers whether the host gave one, whatever the
// handler then did, and without one reads or writes nothing.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace probing::cam {

// Replaces `text` with the text stored under `key` (empty when nothing is stored; a last
// odd byte is ignored). Without a data handler `text` is left as it was.
bool load_third_party_string(const GUID& key, std::wstring& text);
// Stores the code units of `text` under `key`.
bool store_third_party_string(const GUID& key, const std::wstring& text);
// The stored text as UTF-8 and UTF-8 text stored, the same bytes as the wide forms above
// give (`text` read up to its first NUL when stored), without a wide copy of the whole text.
bool load_third_party_utf8(const GUID& key, std::string& text);
bool store_third_party_utf8(const GUID& key, const std::string& text);
// The stored bytes themselves (empty when nothing is stored), and such bytes as the UTF-8
// text load_third_party_utf8 gives.
bool load_third_party_bytes(const GUID& key, std::vector<unsigned char>& bytes);
void utf8_from_stored(const std::vector<unsigned char>& bytes, std::string& text);
// The bytes store_third_party_utf8 stores for `text`, replacing what `bytes` held (its room
// kept), and such bytes stored.
void stored_from_utf8(const std::string& text, std::vector<unsigned char>& bytes);
bool store_third_party_bytes(const GUID& key, const std::vector<unsigned char>& bytes);
// Appends to `items` every item of the list stored under `key`: the text up to each "|" (an
// empty item between two bars; nothing after the last bar, no item without a bar).
bool load_third_party_string_list(const GUID& key, std::vector<std::wstring>& items);
// Stores every item followed by "|".
bool store_third_party_string_list(const GUID& key, const std::vector<std::wstring>& items);

}  // namespace probing::cam
