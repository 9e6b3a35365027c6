// torvane-host post on the bundled Roeders example, through the production add-in: the RMS6
// post pins the coordinate format "1.3t", so every coordinate of the cycles' own lines has
// three decimals, while the driver's positioning lines keep its own "%.4f" form.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace roeders_examples_test {

namespace fs = std::filesystem;

using host_run::host_output;

class RoedersExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::run_captured(std::string(torvane_test::bin_dir()) + "/torvane-host post '" +
                                          (fs::path(torvane_test::source_dir()) / "examples" / "roeders_rms6.json").string() +
                                          "' " + options,
                                      folder);
    }
};

// One operation with the probe of radius 3, each cycle with the clearance height 20 (level
// 23): SLINE on the back edge (10, 60, -5) to (90, 60, -5), picked along X so measured along
// Y, traverse Positive, set-up clearance 2 (s = 5); SCDRILL on the bore at (50, 30, -10);
// SPOINT (inspection) on the top point (70, 20, 0), axis Z, traverse Negative, s = 5. Each
// call's file starts off the line start, so its first "G0" gets a blank before it.
std::string program(bool numbered)
{
    const auto n = [&](int number) { return numbered ? "N" + std::to_string(number) + " " : std::string(); };
    return "%\n(roeders_rms6)\nT20 M6\n"
           "G0 X10. Y65. Z23.\n"
           " G0 X10.000 Y65.000 Z23.000\n" +
           n(1) + "SLINE -A=y -Y=60.000 -S1=x10.000;y65.000;z-5.000; -S2=x90.000;y65.000;z-5.000; // Touch line\n"
                  "G0 Z23.000\n"
                  "G0 X50. Y30. Z23.\n"
                  " G0 X50.000 Y30.000 Z23.000\n" +
           n(2) + "SCDRILL -A=z -S1=x50.000;y30.000;z-10.000; // SCDRILL\n"
                  "G0 Z23.000\n"
                  "G0 X70. Y20. Z23.\n"
                  " G0 X70.000 Y20.000 Z23.000\n" +
           n(3) + "SPOINT -A=-z -Z=0.000 -S1=x70.000;y20.000;z-5.000; -NZS // Touch point\n"
                  "G0 Z23.000\n"
                  "M30\n%\n";
}

TEST_F(RoedersExamples, ThePostedProgramIsTheSameOnEveryPosting)
{
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, program(true));
    EXPECT_EQ(post().out, first.out);
    EXPECT_EQ(post("--no-sequence-numbers").out, program(false));
}

TEST_F(RoedersExamples, TheCommandLineIsItsRecords)
{
    const host_output result = post("--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::size_t call = result.out.find("== mode 1, OP_Id 1, Misc 3 ==\n");
    ASSERT_NE(call, std::string::npos);
    // An argument's pieces after its first each after no blank: "-", then its words and ";".
    const auto joined = [](const std::string& piece) {
        return "9203 output_no_space\n\n9207 output_string\n" + piece + "\n";
    };
    EXPECT_NE(result.out.find("9207 output_string\nG0\n9207 output_string\nX70.000\n9207 output_string\nY20.000\n"
                              "9207 output_string\nZ23.000\n9204 output_end_line\n\n9200 output_sequence_number\n\n"
                              "9207 output_string\nSPOINT\n9207 output_string\n-A=-z\n9207 output_string\n-\n" +
                                  joined("Z=0.000") + "9207 output_string\n-\n" + joined("S1=x70.000") + joined(";") +
                                  joined("y20.000") + joined(";") + joined("z-5.000") + joined(";") +
                                  "9207 output_string\n-NZS\n"
                                  "9207 output_string\n// Touch point\n9204 output_end_line\n\n"
                                  "9207 output_string\nG0\n9207 output_string\nZ23.000\n9204 output_end_line\n",
                              call),
              std::string::npos)
        << result.out.substr(call);
}

}  // namespace roeders_examples_test
