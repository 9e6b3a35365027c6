/*
 * Converts text between bytes and wide characters and checks the results for UTF-8 and the ANSI
 * code page, here Windows-1252. Two helpers do whole-string conversions by asking for the size
 * first and then filling a buffer of that size. The round trips and the malformed input go through
 * them, while the tests of the default character and of the length rules call the API directly,
 * because they depend on its exact arguments and return values.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The length is passed explicitly, so embedded nulls are converted like other characters and no
// terminator is counted.
std::wstring to_wide(UINT code_page, const std::string& bytes) {
    int size = MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), size);
    return out;
}

std::string to_bytes(UINT code_page, const std::wstring& text) {
    int size = WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                   nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

}  // namespace

TEST(Win32CodePage, Utf8RoundTripsEveryPlane) {
    // The explicit counts keep the text after the embedded null. Six wide characters, with the
    // emoji as a single one, become 1 + 2 + 3 + 4 + 1 + 1 = 12 bytes.
    const std::wstring text(L"A\u00E9\u20AC\U0001F600\0z", 6);
    const std::string utf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\0z", 12);
    EXPECT_EQ(to_bytes(CP_UTF8, text), utf8);
    EXPECT_EQ(to_wide(CP_UTF8, utf8), text);
}

TEST(Win32CodePage, MalformedUtf8BecomesReplacementCharacters) {
    // The literal is split because a hex escape would otherwise take in the "b" as another digit.
    EXPECT_EQ(to_wide(CP_UTF8, "a\xFF" "b"), L"a\uFFFDb");
    EXPECT_EQ(to_wide(CP_UTF8, "a\xC3"), L"a\uFFFD");          // cut short
    EXPECT_EQ(to_wide(CP_UTF8, "\xC0\xAF"), L"\uFFFD\uFFFD");  // overlong
    // Each byte of a rejected sequence gets its own replacement character, hence three here and
    // two for the overlong form.
    EXPECT_EQ(to_wide(CP_UTF8, "\xED\xA0\x80"), L"\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(to_bytes(CP_UTF8, std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

TEST(Win32CodePage, Windows1252BothWays) {
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
    std::wstring wide = to_wide(CP_ACP, high);
    ASSERT_EQ(wide.size(), 128u);
    EXPECT_EQ(wide[0x80 - 0x80], L'\u20AC');
    EXPECT_EQ(wide[0x8A - 0x80], L'\u0160');
    EXPECT_EQ(wide[0x9F - 0x80], L'\u0178');
    // Bytes without an assigned character map to the code point of the same number, which lets the
    // conversion back below restore all 128 bytes.
    for (int unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(wide[unassigned - 0x80], unassigned);
    EXPECT_EQ(wide[0xE9 - 0x80], L'\u00E9');
    EXPECT_EQ(to_bytes(CP_ACP, wide), high);
    EXPECT_EQ(to_bytes(CP_ACP, L"x\u0100\u4E2D"), "x??");
}

TEST(Win32CodePage, DefaultCharacterIsReported) {
    BOOL used = FALSE;
    char out[4] = {};
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"a\u0100", 2, out, 4, "#", &used), 2);
    EXPECT_EQ(std::string(out, 2), "a#");
    EXPECT_TRUE(used);
    // `used` is still TRUE from the call above, so this also shows that the flag is cleared when
    // nothing had to be replaced.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"ab", 2, out, 4, nullptr, &used), 2);
    EXPECT_FALSE(used);
}

TEST(Win32CodePage, LengthConventions) {
    // -1 reads through the terminator, which is counted and written.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, nullptr, 0), 4);
    wchar_t wide[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, wide, 4), 4);
    EXPECT_EQ(std::wstring(wide), L"abc");
    // Two bytes for the character and one for the terminator.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\u00E9", -1, nullptr, 0, nullptr, nullptr), 3);
    // Too small a buffer, a zero length, an unknown code page: 0.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, wide, 3), 0);
    char narrow[2];
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\u00E9", 1, narrow, 1, nullptr, nullptr), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 0, nullptr, 0), 0);
    EXPECT_EQ(MultiByteToWideChar(1250, 0, "abc", 3, nullptr, 0), 0);
    EXPECT_EQ(WideCharToMultiByte(437, 0, L"abc", 3, nullptr, 0, nullptr, nullptr), 0);
}
