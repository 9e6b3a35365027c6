// The Renishaw lathe tests: the record-mode writer of the Fanuc-style tests with the post's
// number formats pinned to "1 0", "1.4", "1.4", "1.4" and "1.8", the built-in English texts
// as the global translator's, the recorders cleared, and lathe macro outputs on that writer.
#pragma once

#include "probing/iso/iso_fixture.h"

#include "app/application.h"
#include "app/settings.h"
#include "app/translator.h"
#include "probing/lathe/macro_output.h"

#include <win32_standin.h>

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

class RenishawLatheFixture : public iso_test::IsoFixture {
protected:
    void SetUp() override
    {
        IsoFixture::SetUp();
        AfxSetResourceHandle(module_handle());
        probing::ensure_global_translator().builtin_table = probing::load_builtin_translations();
        AfxSetResourceHandle(nullptr);
        win32::clear_message_boxes();
        win32::clear_debug_output();
        pin_formats();
    }

    void pin_formats()
    {
        const std::pair<const wchar_t*, int> formats[] = {
            {L"1 0", 1}, {L"1.4", 2}, {L"1.4", 3}, {L"1.4", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer().number_formats.parse(text, id);
    }

    // A fresh writer with the pinned formats.
    void restart()
    {
        fresh();
        pin_formats();
    }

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

    static ProbingAppSettings& settings() { return probing_app()->settings; }
    static void set_mill_turn(bool on) { probing_app()->mill_turn = on; }
};

}  // namespace renishaw_lathe_test
