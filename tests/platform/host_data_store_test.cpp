#include <torvane/data_store.h>
#include <torvane/host_standin.h>

#include <gtest/gtest.h>

namespace host_data_store_test {

class HostDataStore : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override { host::reset(); }
};

const GUID first{0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}};
const GUID second{0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 9}};

TEST_F(HostDataStore, BytesAreStoredAndReadByGuidThroughFreshHandlers)
{
    {
        auto handler = Hvn::Db::Api::GetIThirdPartyDataHandler();
        ASSERT_TRUE(handler);
        EXPECT_TRUE(handler->StoreData(first, {1, 0, 255}));
        EXPECT_TRUE(handler->StoreData(second, {}));
        EXPECT_TRUE(handler->StoreData(first, {7, 8}));  // replaces
    }
    auto handler = Hvn::Db::Api::GetIThirdPartyDataHandler();
    std::vector<unsigned char> bytes{9};
    EXPECT_TRUE(handler->ReadData(first, bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{7, 8}));
    EXPECT_TRUE(handler->ReadData(second, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(host::data_store().size(), 2u);
    const GUID other{1, 2, 3, {}};
    bytes = {9};
    EXPECT_FALSE(handler->ReadData(other, bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(HostDataStore, GuidKeysConvertBothWays)
{
    const host::guid_key key = host::key_of(first);
    EXPECT_EQ(key[0], 0x78);  // Data1 little-endian
    EXPECT_EQ(key[4], 0xbc);
    EXPECT_EQ(key[15], 8);
    const GUID back = host::guid_of(key);
    EXPECT_EQ(host::key_of(back), key);
}

TEST_F(HostDataStore, TheSwitchGivesNoHandlerAndResetClearsIt)
{
    host::refuse_data_handler(true);
    EXPECT_FALSE(Hvn::Db::Api::GetIThirdPartyDataHandler());
    host::reset();
    EXPECT_TRUE(Hvn::Db::Api::GetIThirdPartyDataHandler());
}

}  // namespace host_data_store_test
