// The caches of the measurement display on the application object.
#include "app/app_fixture.h"

namespace result_set_cache_test {

using ResultSetCache = AppFixture;

TEST_F(ResultSetCache, TheKeyComesFromItsTextAndTheListsAreReplacedAppendedAndEmptied)
{
    ProbingApplication& app = install_application();
    const GUID key = app.result_sets_key();
    EXPECT_EQ(key.Data1, 0x3A6550C5u);
    EXPECT_EQ(key.Data2, 0x328D);
    EXPECT_EQ(key.Data3, 0x4DE7);
    // Data4 keeps the last eight bytes in the order of the text, so it is compared byte by byte,
    // the other fields as numbers.
    const unsigned char tail[8] = {0xBD, 0xBC, 0x8D, 0x61, 0xDD, 0x1A, 0x79, 0x20};
    EXPECT_TRUE(std::equal(std::begin(tail), std::end(tail), key.Data4));

    app.set_result_set_keys({L"{A}", L"{B}"});
    // The second call replaces the list; {A} and {B} are gone.
    app.set_result_set_keys({L"{C}"});
    EXPECT_EQ(app.result_set_keys, std::vector<std::wstring>{L"{C}"});

    app.add_result_set(L"{C}", L"first");
    // A repeated key adds a second pair behind the first and overwrites nothing, so both texts
    // stay in order.
    app.add_result_set(L"{C}", L"second");
    EXPECT_EQ(app.result_sets, (ProbingApplication::text_pairs{{L"{C}", L"first"}, {L"{C}", L"second"}}));
    app.clear_result_sets();
    EXPECT_TRUE(app.result_sets.empty());
    EXPECT_EQ(app.result_set_keys, std::vector<std::wstring>{L"{C}"}) << "the key list stays";
}

}  // namespace result_set_cache_test
