#include "app/guid.h"
#include "cam/third_party_string.h"

#include <torvane/data_store.h>
#include <torvane/host_standin.h>

#include <gtest/gtest.h>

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

}  // namespace third_party_string_test
