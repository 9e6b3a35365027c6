// The Renishaw macro-call writer on the record-mode writer of the Fanuc-style tests, with the
// post's number formats pinned to "1 0", "1.4", "1.4", "1.4" and "1.8".
#pragma once

#include "probing/iso/iso_fixture.h"
#include "probing/extensions/renishaw/macro_call_writer.h"

#include <string>
#include <vector>

namespace renishaw_test {

using iso_test::eol;
using iso_test::joined;
using iso_test::line;
using iso_test::seq;
using iso_test::str;
using probing::third_party::renishaw::macro_call_writer;
using utility::variant;

// The kinds -1 and 0 to 9 with the names of their controllers.
inline const std::vector<std::pair<int, const char*>>& kinds()
{
    static const std::vector<std::pair<int, const char*>> all = {
        {-1, "none"}, {0, "brother"}, {1, "fanuc"}, {2, "milltronics"}, {3, "giddingslewis"}, {4, "hurco"},
        {5, "haas"},  {6, "mazak"},   {7, "okuma"}, {8, "doosan"},      {9, "matsuura"}};
    return all;
}

inline std::string code(int number, const std::string& name, const std::string& value = "")
{
    return std::to_string(number) + " " + name + "|" + value;
}

class RenishawWriterFixture : public iso_test::IsoFixture {
protected:
    void SetUp() override
    {
        IsoFixture::SetUp();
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

    macro_call_writer at(int kind, int dialect = -1, int plane_id = 0)
    {
        return macro_call_writer(writer(), kind, dialect, 0, plane_id);
    }

    static ProbingAppSettings& settings() { return probing_app()->settings; }
};

}  // namespace renishaw_test
