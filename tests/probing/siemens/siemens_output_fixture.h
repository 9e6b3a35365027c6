// A Siemens controller and an application object whose label pool has the default range, with
// a writer in record mode on a file of the test's own folder, English output texts and number
// formats of their own: integers "1 0", coordinates "+1.3", angles "1.2", reals "1.4z".
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "tests/probing/iso/iso_fixture.h"

#include <string>
#include <vector>

namespace siemens_test {

using probing::cnc_definition::siemens;
using strings = std::vector<std::string>;

class SiemensOutput : public iso_test::IsoFixture {
protected:
    void SetUp() override
    {
        IsoFixture::SetUp();
        pin_formats();
        controller_ = std::make_shared<siemens>();
    }

    void pin_formats()
    {
        const std::pair<const wchar_t*, int> formats[] = {
            {L"1 0", 1}, {L"+1.3", 2}, {L"1.2", 3}, {L"1.4z", 4}, {L"1.8", 5}};
        for (const auto& [text, id] : formats)
            writer().number_formats.parse(text, id);
    }

    // A fresh pool and writer with the pinned formats.
    void restart(std::uint64_t lower = 1999000, std::uint64_t upper = 1999999)
    {
        fresh(lower, upper);
        pin_formats();
    }

    siemens::cycle_writer at_version(int version_index) { return {version_index, writer()}; }
    static ProbingAppSettings& settings() { return probing_app()->settings; }

    // The records as NC lines ("N" for a sequence number; a string after a no-space record is
    // joined without a blank) and, on lines of their own, every other record as "#code value".
    strings stream()
    {
        strings out;
        std::string line;
        bool open = false;
        bool tight = false;
        for (const std::string& record : records()) {
            const std::string code = record.substr(0, 4);
            const std::string value = record.substr(record.find('|') + 1);
            if (code == "9200") {
                line += "N";
                open = true;
            } else if (code == "9203") {
                tight = true;
            } else if (code == "9207") {
                line += (!open || tight ? "" : " ") + value;
                open = true;
                tight = false;
            } else if (code == "9204") {
                out.push_back(line);
                line.clear();
                open = false;
            } else {
                out.push_back("#" + code + (value.empty() ? "" : " " + value));
            }
        }
        if (!line.empty())
            out.push_back(line + "<open>");
        return out;
    }

    std::shared_ptr<siemens> controller_;
};

}  // namespace siemens_test
