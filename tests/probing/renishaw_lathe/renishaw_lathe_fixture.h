// The Renishaw lathe tests: lathe macro outputs on the pinned-format writer of the Fanuc-style
// tests.
#pragma once

#include "probing/iso/pinned_iso_fixture.h"

#include "app/application.h"
#include "probing/lathe/macro_output.h"

#include <functional>
#include <string>
#include <vector>

namespace renishaw_lathe_test {

using iso_test::eol;
using iso_test::joined;
using iso_test::line;
using iso_test::seq;
using iso_test::str;
using probing::lathe::LatheMacroOutput;
using utility::variant;

// A record with a code and no value.
inline std::string code(int number)
{
    return std::to_string(number) + " unknown|";
}
// The record of a word written with the no-space flag.
inline const std::string no_space = "9203 output_no_space|";
inline std::vector<std::string> tight(const std::string& word)
{
    return {no_space, str(word)};
}

// The six families with their controller ids, and the unsupported codes.
struct family_row {
    int family;
    const char* name;
};
inline const std::vector<family_row>& families()
{
    static const std::vector<family_row> all = {{0, "fanuc"}, {3, "doosan"}, {4, "haas"},
                                                {5, "mazak"}, {6, "okuma"},  {7, "siemens"}};
    return all;
}

class RenishawLatheFixture : public iso_test::PinnedIsoFixture {
protected:
    // An output on the writer for the family, dialect and category orientation.
    LatheMacroOutput output(int family, int dialect = 255, int orientation = 1)
    {
        return LatheMacroOutput(&writer(), family, dialect, CycleCategory::lathe_datum(orientation));
    }

    // The records one use of an output writes on a fresh writer.
    template <class Use>
    std::vector<std::string> written(int family, Use use, int dialect = 255, int orientation = 1)
    {
        restart();
        LatheMacroOutput out = output(family, dialect, orientation);
        use(out);
        return records();
    }

    static void set_mill_turn(bool on) { probing_app()->mill_turn = on; }
};

}  // namespace renishaw_lathe_test
