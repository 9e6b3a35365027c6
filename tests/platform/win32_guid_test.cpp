/*
 * Checks how GUIDs are made and parsed. CoCreateGuid has a counting mode, switched on through
 * win32::set_deterministic_guids, and a random one. That switch outlives a single call, so the
 * random test needs it off when it starts.
 */
#include "win32_fixture.h"

#include <cstring>

namespace win32_guid_test {

// A GUID is 4 + 2 + 2 + 8 bytes with no padding, so comparing raw bytes compares the fields.
bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

TEST_F(Win32Test, DeterministicGuidsCountInTheLastBytes) {
    win32::set_deterministic_guids(true);
    for (BYTE n : {1, 2, 3}) {
        GUID guid{};
        ASSERT_EQ(CoCreateGuid(&guid), S_OK);
        EXPECT_EQ(guid.Data1, 0u);
        EXPECT_EQ(guid.Data2, 0u);
        EXPECT_EQ(guid.Data3, 0u);
        EXPECT_EQ(guid.Data4[7], n);
        EXPECT_EQ(std::memcmp(guid.Data4, "\0\0\0\0\0\0\0", 7), 0);
    }
    win32::set_deterministic_guids(true);  // restarts the count
    GUID first{}, parsed{};
    CoCreateGuid(&first);
    ASSERT_EQ(CLSIDFromString(L"{00000000-0000-0000-0000-000000000001}", &parsed), S_OK);
    EXPECT_TRUE(first == parsed);
    EXPECT_EQ(CoCreateGuid(nullptr), E_INVALIDARG);
}

TEST_F(Win32Test, RandomGuidsDifferAndAreVersionFour) {
    GUID a{}, b{};
    ASSERT_EQ(CoCreateGuid(&a), S_OK);
    ASSERT_EQ(CoCreateGuid(&b), S_OK);
    EXPECT_FALSE(a == b);
    // The version is the top four bits of Data3. The variant is the top two bits of Data4[0],
    // binary 10, so that byte lies between 0x80 and 0xBF.
    EXPECT_EQ(a.Data3 >> 12, 4);
    EXPECT_EQ(a.Data4[0] & 0xC0, 0x80);
}

TEST_F(Win32Test, ClsidFromStringTakesOnlyTheBracedForm) {
    // The first three groups are read as numbers, the last two as bytes in text order: "fedc"
    // gives Data4[0] = 0xFE and Data4[1] = 0xDC.
    const GUID expected{0x0123ABCDu, 0x4567, 0x89EF, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};
    for (const wchar_t* text : {L"{0123abcd-4567-89ef-fedc-ba9876543210}", L"{0123ABCD-4567-89EF-FEDC-BA9876543210}",
                                L"{0123AbCd-4567-89eF-FeDc-bA9876543210}"}) {
        GUID guid{};
        EXPECT_EQ(CLSIDFromString(text, &guid), S_OK) << text;
        EXPECT_TRUE(guid == expected) << text;
    }
    const GUID zero{};
    for (const wchar_t* text : {L"0123abcd-4567-89ef-fedc-ba9876543210", L"{0123abcd-4567-89ef-fedc-ba9876543210",
                                L"0123abcd-4567-89ef-fedc-ba9876543210}", L"{0123abcg-4567-89ef-fedc-ba9876543210}",
                                L"{0123abcd-4567-89ef-fedc-ba98765432100}", L"{0123abcd-4567-89ef-fedcba-9876543210}",
                                L"{0123abcd 4567 89ef fedc ba9876543210}", L"{ 123abcd-4567-89ef-fedc-ba9876543210}",
                                L"", static_cast<const wchar_t*>(nullptr)}) {
        // Starts out filled, so the zero check below proves that a failed parse clears the output.
        GUID guid = expected;
        EXPECT_EQ(CLSIDFromString(text, &guid), CO_E_CLASSSTRING) << (text ? text : L"(null)");
        EXPECT_TRUE(guid == zero) << (text ? text : L"(null)");
    }
}

}  // namespace win32_guid_test
