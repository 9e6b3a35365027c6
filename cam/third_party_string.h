// Texts in the document's add-in data store: UTF-16 little-endian code units under a GUID,
// without terminator or byte-order mark.
#pragma once

#include <windows.h>

#include <string>

namespace probing::cam {

// Replaces `text` with the text stored under `key`: empty when nothing is stored or the
// document gives no data handler; a last odd byte is ignored.
void load_third_party_string(const GUID& key, std::wstring& text);
// Stores the code units of `text` under `key`; nothing without a data handler.
void store_third_party_string(const GUID& key, const std::wstring& text);

}  // namespace probing::cam
