#include "cam/third_party_string.h"
#include "utility/guid.h"
#include "utility/text.h"

#include <torvane/data_store.h>
#include <torvane/host_standin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace third_party_string_test {

class ThirdPartyString : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override { host::reset(); }

    const GUID key = utility::guid_from_string(L"549aecc5-5e6e-4ece-844c-92b2bed7e938");

    std::vector<unsigned char> stored_bytes() const { return host::data_store().at(host::key_of(key)); }
};

TEST_F(ThirdPartyString, StoresUtf16LittleEndianUnitsWithoutTerminatorAndReadsThemBack)
{
    EXPECT_TRUE(probing::cam::store_third_party_string(key, L"m\u00e9\U0001F600"));
    EXPECT_EQ(stored_bytes(), (std::vector<unsigned char>{'m', 0, 0xe9, 0, 0x3d, 0xd8, 0x00, 0xde}));
    std::wstring text = L"old";
    EXPECT_TRUE(probing::cam::load_third_party_string(key, text));
    EXPECT_EQ(text, L"m\u00e9\U0001F600");
}

TEST_F(ThirdPartyString, NothingStoredGivesTheEmptyTextAndNoHandlerChangesNothing)
{
    std::wstring text = L"old";
    EXPECT_TRUE(probing::cam::load_third_party_string(key, text));
    EXPECT_EQ(text, L"");

    probing::cam::store_third_party_string(key, L"migrated");
    host::refuse_data_handler(true);
    text = L"old";
    EXPECT_FALSE(probing::cam::load_third_party_string(key, text));
    EXPECT_EQ(text, L"old");
    EXPECT_FALSE(probing::cam::store_third_party_string(key, L"other"));
    host::refuse_data_handler(false);
    EXPECT_TRUE(probing::cam::load_third_party_string(key, text));
    EXPECT_EQ(text, L"migrated");
}

TEST_F(ThirdPartyString, ALastOddByteIsIgnored)
{
    auto handler = Hvn::Db::Api::GetIThirdPartyDataHandler();
    handler->StoreData(key, {'o', 0, 'k', 0, 'x'});
    std::wstring text;
    probing::cam::load_third_party_string(key, text);
    EXPECT_EQ(text, L"ok");
}

// The UTF-8 forms give the bytes and texts the wide forms give, also for text that is no
// valid UTF-8 or UTF-16: each case is stored and read both ways.
TEST_F(ThirdPartyString, TheUtf8FormsAgreeWithTheWideFormsByteForByte)
{
    using namespace std::string_literals;
    const std::string texts[] = {
        "{\"a\": 1}\n",
        "Bohrung \xc3\xa4 \xe2\x82\xac \xf0\x9f\x98\x80 end",
        "\xc3\xa4\xc3\xb6",                      // nothing but other characters
        "lead \xc3 before ASCII",                 // a sequence cut short
        "three \xe2\x82",                         // cut short by the end
        "\x80\xbf lone continuations",
        "overlong \xc0\xaf and \xed\xa0\x80 a surrogate",
        "\xf8\x88\x80\x80\x80 five bytes",
        "ab\0cd"s,                                // stored up to the NUL
        "",
        std::string(9000, 'x'),                   // long texts, other characters near 4 KiB steps
        std::string(4095, 'a') + "\xc3\xa4" + std::string(5000, 'b'),
        std::string(4096, 'a') + "\xe2\x82\xac" + std::string(4103, 'c') + "\xf0\x9f\x98\x80z",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(probing::cam::store_third_party_string(key, utility::to_wstring(text, CP_UTF8)));
        const std::vector<unsigned char> wide = stored_bytes();
        ASSERT_TRUE(probing::cam::store_third_party_utf8(key, text));
        EXPECT_EQ(stored_bytes(), wide);
    }

    const std::vector<unsigned char> stored[] = {
        {'o', 0, 'k', 0},
        {0x00, 0xd8, 'a', 0},              // a lone high surrogate before ASCII
        {'a', 0, 0x3d, 0xd8},              // and at the end
        {0x00, 0xdc, 0x00, 0xd8, 0x3d, 0xd8, 0x00, 0xde},  // a lone low one, then a pair
        {0xe9, 0, 'x', 0, 0, 0, 'y', 0},   // a NUL unit is read as one
        {0xac, 0x20, 'k', 0, 'x'},         // a last odd byte
        {},
    };
    auto handler = Hvn::Db::Api::GetIThirdPartyDataHandler();
    for (const std::vector<unsigned char>& bytes : stored) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        handler->StoreData(key, bytes);
        std::wstring wide;
        ASSERT_TRUE(probing::cam::load_third_party_string(key, wide));
        std::string text = "old";
        ASSERT_TRUE(probing::cam::load_third_party_utf8(key, text));
        EXPECT_EQ(text, utility::to_utf8(wide));
    }

    host::refuse_data_handler(true);
    std::string text = "old";
    EXPECT_FALSE(probing::cam::load_third_party_utf8(key, text));
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(probing::cam::store_third_party_utf8(key, "other"));
    host::refuse_data_handler(false);
}

}  // namespace third_party_string_test
