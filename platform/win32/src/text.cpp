// UTF-8 conversion and case folding for the Win32 stand-in.
#include "internal.h"

namespace win32::detail {

// Takes each wchar_t as one whole code point, so surrogate halves are not joined but each becomes
// U+FFFD, as does a value above 0x10FFFF.
std::string to_utf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<std::uint32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC, for example, gives 0xE2, 0x82, 0xAC: its top 4 bits, then two groups of 6.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Never fails: a byte that starts no valid sequence becomes U+FFFD and decoding resumes at the
// very next byte.
std::wstring from_utf8(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The count of continuation bytes; 4 marks a byte that cannot lead, such as a stray 0x80.
        std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
        // The second test catches a sequence cut off by the end of the text, before its missing
        // bytes are read.
        if (extra == 4 || i + extra >= text.size()) {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra
        // bytes.
        std::uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // Smallest code point for each length, to refuse overlong forms: 0xC0 0x80 decodes to 0,
        // below 0x80, and so yields two U+FFFD.
        static constexpr std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += extra + 1;
    }
    return out;
}

// Folds a to z alone, whatever the locale; a letter such as é stays as it is.
std::wstring upper_ascii(std::wstring text) {
    for (auto& c : text)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return text;
}

}  // namespace win32::detail
