/*
 * Keeps blocks of bytes by GUID in one static map. The handlers use that shared map, so what one
 * stores another reads, and content outlives the handler that wrote it. Switching on refusal makes
 * GetIThirdPartyDataHandler return null until it is switched off or the store is reset; handlers
 * already given out keep working.
 */
#include "document_parts.h"

#include <torvane/data_store.h>
#include <torvane/record_fields.h>

namespace host {
namespace {

struct data_store_state {
    std::map<guid_key, std::vector<unsigned char>> content;
    bool refused = false;
};

data_store_state& state()
{
    static data_store_state instance;
    return instance;
}

}  // namespace

// Places Data1 at 0, Data2 at 4, Data3 at 6 and Data4 from 8. guid_of reads the same offsets, so
// the two must change together.
guid_key key_of(const GUID& id)
{
    guid_key key{};
    set_field<std::uint32_t>(key.data(), 0, id.Data1);
    set_field<std::uint16_t>(key.data(), 4, id.Data2);
    set_field<std::uint16_t>(key.data(), 6, id.Data3);
    for (int i = 0; i < 8; ++i)
        key[static_cast<std::size_t>(8 + i)] = id.Data4[i];
    return key;
}

GUID guid_of(const guid_key& key)
{
    GUID id{};
    id.Data1 = get_field<std::uint32_t>(key.data(), 0);
    id.Data2 = get_field<std::uint16_t>(key.data(), 4);
    id.Data3 = get_field<std::uint16_t>(key.data(), 6);
    for (int i = 0; i < 8; ++i)
        id.Data4[i] = key[static_cast<std::size_t>(8 + i)];
    return id;
}

const std::map<guid_key, std::vector<unsigned char>>& data_store() { return state().content; }

void set_data_store(std::map<guid_key, std::vector<unsigned char>> content) { state().content = std::move(content); }

void refuse_data_handler(bool on) { state().refused = on; }

void reset_data_store() { state() = data_store_state{}; }

}  // namespace host

namespace Hvn::Db::Api {

bool IThirdPartyDataHandler::ReadData(const GUID& id, std::vector<unsigned char>& bytes) const
{
    const auto& content = host::data_store();
    const auto found = content.find(host::key_of(id));
    // Stored empty content returns true with no bytes, so only the result tells it from a missing
    // id.
    if (found == content.end()) {
        bytes.clear();
        return false;
    }
    bytes = found->second;
    return true;
}

bool IThirdPartyDataHandler::StoreData(const GUID& id, const std::vector<unsigned char>& bytes)
{
    // Replaces whatever the id held before.
    host::state().content[host::key_of(id)] = bytes;
    return true;
}

std::unique_ptr<IThirdPartyDataHandler> GetIThirdPartyDataHandler()
{
    if (host::state().refused)
        return nullptr;
    return std::make_unique<IThirdPartyDataHandler>();
}

}  // namespace Hvn::Db::Api
