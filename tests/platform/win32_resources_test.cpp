/*
 * Checks resource lookup, string loading and the life of modules made by win32::create_module. A
 * resource is registered for one module, found by name or number together with its type, then
 * loaded, sized and locked through its handle. The fixture sets up two modules with different
 * contents, so a lookup that strays into the wrong one is noticed.
 */
#include "win32_fixture.h"

#include <cstring>

namespace win32_resources_test {

const char ribbon_bytes[] = "<ribbon/>";
const unsigned char picture_bytes[] = {1, 2, 3};
const wchar_t caption[] = L"Cycle Probing";
const wchar_t other_caption[] = L"Other";

// A blob has either a name or, where that is null, a number. The sizes leave out the terminators:
// the ribbon text is 9 bytes and the caption is 13 characters, so LoadStringW has to add the
// terminator itself.
const win32::resource_blob own_resources[] = {
    {L"XML", L"Ribbon", 0, ribbon_bytes, sizeof ribbon_bytes - 1},
    {L"PNG", nullptr, 101, picture_bytes, sizeof picture_bytes},
    {L"#6", nullptr, 20001, caption, sizeof caption - sizeof(wchar_t)},
};
// The string number differs from the one above, so each module must fail to find the other's
// string.
const win32::resource_blob other_resources[] = {
    {L"XML", L"Other", 0, ribbon_bytes, sizeof ribbon_bytes - 1},
    {L"#6", nullptr, 20002, other_caption, sizeof other_caption - sizeof(wchar_t)},
};

class Win32Resources : public Win32Test {
protected:
    void SetUp() override {
        Win32Test::SetUp();
        own = win32::create_module(L"own");
        other = win32::create_module(L"other");
        win32::register_resources(own, own_resources, std::size(own_resources));
        win32::register_resources(other, other_resources, std::size(other_resources));
    }
    // Also runs after a test that has already released a module, so win32::release_module has to
    // accept a handle that is no longer live.
    void TearDown() override {
        win32::release_module(own);
        win32::release_module(other);
        Win32Test::TearDown();
    }
    HMODULE own = nullptr;
    HMODULE other = nullptr;
};

TEST_F(Win32Resources, NamedResourcesAreFoundWithoutCaseInTheirOwnModuleOnly) {
    for (const wchar_t* name : {L"Ribbon", L"RIBBON", L"ribbon"}) {
        HRSRC found = FindResourceW(own, name, L"xml");
        ASSERT_NE(found, nullptr) << name;
        HGLOBAL loaded = LoadResource(own, found);
        ASSERT_EQ(SizeofResource(own, found), 9u);
        EXPECT_EQ(std::memcmp(LockResource(loaded), "<ribbon/>", 9), 0);
    }
    EXPECT_EQ(FindResourceW(other, L"Ribbon", L"XML"), nullptr);
    EXPECT_EQ(FindResourceW(own, L"Other", L"XML"), nullptr);
    EXPECT_NE(FindResourceW(other, L"Other", L"XML"), nullptr);
    EXPECT_EQ(FindResourceW(own, L"Ribbon", L"JSON"), nullptr);
    EXPECT_EQ(FindResourceW(nullptr, L"Ribbon", L"XML"), nullptr);
}

TEST_F(Win32Resources, NumericIdsMatchAsIntegersOrHashTexts) {
    // MAKEINTRESOURCEW puts the number into the pointer itself, so such a name must not be read as
    // text; "#101" is real text that stands for the same number.
    for (LPCWSTR name : {static_cast<LPCWSTR>(MAKEINTRESOURCEW(101)), static_cast<LPCWSTR>(L"#101")}) {
        HRSRC found = FindResourceW(own, name, L"PNG");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(SizeofResource(own, found), 3u);
        EXPECT_EQ(static_cast<const unsigned char*>(LockResource(LoadResource(own, found)))[2], 3);
    }
    EXPECT_EQ(FindResourceW(own, MAKEINTRESOURCEW(102), L"PNG"), nullptr);
    EXPECT_NE(FindResourceW(own, MAKEINTRESOURCEW(20001), RT_STRING), nullptr);  // "#6" is RT_STRING
    EXPECT_NE(FindResourceW(own, L"#20001", L"#6"), nullptr);
}

TEST_F(Win32Resources, LoadStringTruncatesAndTerminates) {
    struct row {
        HMODULE* module;
        UINT id;
        int size;
        std::wstring text;
    };
    // The size counts characters with the terminator: 14 just holds all 13 of "Cycle Probing", 6
    // cuts it to "Cycle" and 1 leaves room for the terminator alone. A number the module lacks
    // gives length 0 and an empty string.
    for (const row& r : {row{&own, 20001, 64, L"Cycle Probing"}, row{&own, 20001, 14, L"Cycle Probing"},
                         row{&own, 20001, 6, L"Cycle"}, row{&own, 20001, 1, L""}, row{&own, 20002, 64, L""},
                         row{&other, 20001, 64, L""}, row{&other, 20002, 64, L"Other"}}) {
        SCOPED_TRACE(::testing::Message() << r.id << " size " << r.size);
        wchar_t buffer[64];
        // The marker shows that the terminator was written by the call, even for a string that
        // wasn't found.
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        EXPECT_EQ(LoadStringW(*r.module, r.id, buffer, r.size), static_cast<int>(r.text.size()));
        EXPECT_EQ(std::wstring(buffer), r.text);
    }
}

TEST_F(Win32Resources, ReleasingAModuleDropsItsResources) {
    win32::release_module(own);
    EXPECT_EQ(FindResourceW(own, L"Ribbon", L"XML"), nullptr);
    // Releasing one module leaves the resources of the other in place.
    EXPECT_NE(FindResourceW(other, L"Other", L"XML"), nullptr);
}

TEST_F(Win32Test, CreatedModulesHaveDistinctHandlesAndTheirNames) {
    HMODULE first = win32::create_module(L"TorvaneProbing");
    win32::release_module(first);
    HMODULE second = win32::create_module(L"TorvaneProbing");
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, second);  // never reused

    wchar_t buffer[MAX_PATH];
    EXPECT_EQ(GetModuleFileNameW(second, buffer, MAX_PATH), 14u);
    EXPECT_EQ(std::wstring(buffer), L"TorvaneProbing");
    // A name that doesn't fit is cut to 5 characters and a terminator, and the call returns the
    // buffer size, 6, not the length written. That is how a caller notices the cut.
    EXPECT_EQ(GetModuleFileNameW(second, buffer, 6), 6u);
    EXPECT_EQ(std::wstring(buffer), L"Torva");
    // A released module has no name any more, and the length 0 reports the failure.
    EXPECT_EQ(GetModuleFileNameW(first, buffer, MAX_PATH), 0u);
    EXPECT_GT(GetModuleFileNameW(nullptr, buffer, MAX_PATH), 0u);  // the executable

    EXPECT_EQ(GetProcAddress(second, "m_version"), nullptr);
    EXPECT_EQ(FreeLibrary(second), FALSE);  // created modules are released, not freed
    win32::release_module(second);
}

}  // namespace win32_resources_test
