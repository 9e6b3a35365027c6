#include "cam/third_party_string.h"

#include <torvane/data_store.h>
#include <torvane/record_fields.h>

#include <vector>

namespace probing::cam {

bool load_third_party_string(const GUID& key, std::wstring& text)
{
    const auto handler = Hvn::Db::Api::GetIThirdPartyDataHandler();
    if (!handler)
        return false;
    std::vector<unsigned char> bytes;
    handler->ReadData(key, bytes);
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    text = host::from_utf16(units);
    return true;
}

bool store_third_party_string(const GUID& key, const std::wstring& text)
{
    const auto handler = Hvn::Db::Api::GetIThirdPartyDataHandler();
    if (!handler)
        return false;
    std::vector<unsigned char> bytes;
    for (const char16_t unit : host::to_utf16(text)) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xff));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    handler->StoreData(key, bytes);
    return true;
}

bool load_third_party_string_list(const GUID& key, std::vector<std::wstring>& items)
{
    std::wstring text;
    if (!load_third_party_string(key, text))
        return false;
    std::size_t start = 0;
    for (std::size_t bar = text.find(L'|'); bar != std::wstring::npos; bar = text.find(L'|', start)) {
        items.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return true;
}

bool store_third_party_string_list(const GUID& key, const std::vector<std::wstring>& items)
{
    std::wstring text;
    for (const std::wstring& item : items)
        text += item + L'|';
    return store_third_party_string(key, text);
}

}  // namespace probing::cam
