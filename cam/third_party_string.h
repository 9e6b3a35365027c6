// Texts in the document's add-in data store: UTF-16 little-endian code units under a GUID,
// without terminator or byte-order mark. Each operation asks the host for the data handler
// and releases it before returning; it answers whether the host gave one, whatever the
// handler then did, and without one reads or writes nothing.
#pragma once

#include <windows.h>

#include <string>

namespace probing::cam {

// Replaces `text` with the text stored under `key` (empty when nothing is stored; a last
// odd byte is ignored). Without a data handler `text` is left as it was.
bool load_third_party_string(const GUID& key, std::wstring& text);
// Stores the code units of `text` under `key`.
bool store_third_party_string(const GUID& key, const std::wstring& text);

}  // namespace probing::cam
