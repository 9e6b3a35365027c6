// The document's add-in data store: one byte string per GUID, saved with the document.
#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Hvn::Db::Api {

class IThirdPartyDataHandler {
public:
    // The bytes stored under `id` into `bytes`; false (and `bytes` empty) when none are.
    bool ReadData(const GUID& id, std::vector<unsigned char>& bytes) const;
    // Stores `bytes` under `id`, replacing what was there; true.
    bool StoreData(const GUID& id, const std::vector<unsigned char>& bytes);
};

// A handler of the current document, owned by the caller and released after use; null while
// host::refuse_data_handler is on.
std::unique_ptr<IThirdPartyDataHandler> GetIThirdPartyDataHandler();

}  // namespace Hvn::Db::Api

namespace host {

// The store's content, keyed by the GUID's 16 bytes (Data1, Data2, Data3 little-endian, then
// Data4).
using guid_key = std::array<unsigned char, 16>;
guid_key key_of(const GUID& id);
GUID guid_of(const guid_key& key);
const std::map<guid_key, std::vector<unsigned char>>& data_store();
void set_data_store(std::map<guid_key, std::vector<unsigned char>> content);
void refuse_data_handler(bool on);

}  // namespace host
