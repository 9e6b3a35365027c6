// GUIDs: creation (random or a counted sequence) and parsing of the braced form.
#include <win32_standin.h>

#include <cwchar>
#include <mutex>
#include <random>

namespace {

std::mutex mutex;
bool deterministic = false;
std::uint64_t last_number = 0;

int hex_value(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Reads `digits` hex digits at `text`; false on any other character.
bool read_hex(const wchar_t* text, int digits, std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < digits; ++i) {
        int digit = hex_value(text[i]);
        if (digit < 0) return false;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return true;
}

bool parse(const wchar_t* text, GUID& guid) {
    // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"
    std::wstring_view view(text);
    if (view.size() != 38 || view[0] != L'{' || view[37] != L'}' || view[9] != L'-' || view[14] != L'-' ||
        view[19] != L'-' || view[24] != L'-')
        return false;
    std::uint64_t data1, data2, data3, clock, node;
    if (!read_hex(text + 1, 8, data1) || !read_hex(text + 10, 4, data2) || !read_hex(text + 15, 4, data3) ||
        !read_hex(text + 20, 4, clock) || !read_hex(text + 25, 12, node))
        return false;
    guid.Data1 = static_cast<DWORD>(data1);
    guid.Data2 = static_cast<WORD>(data2);
    guid.Data3 = static_cast<WORD>(data3);
    guid.Data4[0] = static_cast<BYTE>(clock >> 8);
    guid.Data4[1] = static_cast<BYTE>(clock);
    for (int i = 0; i < 6; ++i) guid.Data4[2 + i] = static_cast<BYTE>(node >> (8 * (5 - i)));
    return true;
}

}  // namespace

namespace win32 {

void set_deterministic_guids(bool on) {
    std::lock_guard lock(mutex);
    deterministic = on;
    last_number = 0;
}

}  // namespace win32

HRESULT CoCreateGuid(GUID* guid) {
    if (!guid) return E_INVALIDARG;
    std::lock_guard lock(mutex);
    *guid = {};
    if (deterministic) {
        std::uint64_t number = ++last_number;
        for (int i = 0; i < 8; ++i) guid->Data4[i] = static_cast<BYTE>(number >> (8 * (7 - i)));
        return S_OK;
    }
    std::random_device random;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    guid->Data1 = random();
    guid->Data2 = static_cast<WORD>(random());
    guid->Data3 = static_cast<WORD>((random() & 0x0FFF) | 0x4000);  // version 4
    for (auto& b : guid->Data4) b = static_cast<BYTE>(byte(random));
    guid->Data4[0] = static_cast<BYTE>((guid->Data4[0] & 0x3F) | 0x80);  // RFC 4122 variant
    return S_OK;
}

HRESULT CLSIDFromString(LPCWSTR text, LPCLSID guid) {
    if (!guid) return E_INVALIDARG;
    *guid = {};
    if (text && parse(text, *guid)) return S_OK;
    *guid = {};
    return CO_E_CLASSSTRING;
}

int StringFromGUID2(const GUID& guid, LPWSTR text, int size) {
    if (!text || size < 39) return 0;
    swprintf(text, 39, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned>(guid.Data1),
             static_cast<unsigned>(guid.Data2), static_cast<unsigned>(guid.Data3), guid.Data4[0], guid.Data4[1],
             guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return 39;
}
