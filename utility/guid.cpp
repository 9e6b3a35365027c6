#include "utility/guid.h"

namespace utility {

GUID guid_from_string(const std::wstring& text) {
    GUID guid{};
    if (text.empty()) {
        CoCreateGuid(&guid);
        return guid;
    }
    std::wstring braced = text.front() == L'{' ? text : L"{" + text + L"}";
    CLSIDFromString(braced.c_str(), &guid);
    return guid;
}

std::wstring guid_to_string(const GUID& guid) {
    wchar_t text[39] = {};
    StringFromGUID2(guid, text, 39);
    return text;
}

}  // namespace utility
