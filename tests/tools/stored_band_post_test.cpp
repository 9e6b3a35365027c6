// A tolerance band stored upside down, as a file saved before the operation panel refused one
// holds it: the bundled example's operation is given the reversed band through the add-in and
// saved, and torvane-host post refuses that cycle by name and fails.
#include "app/app_fixture.h"
#include "commands/exports.h"
#include "document_edits.h"
#include "host_run.h"
#include "operations/probing_operation.h"
#include "probing/cycle/tolerance_bands.h"
#include "support/test_paths.h"
#include "utility/text.h"

#include <torvane/addin_registry.h>
#include <torvane/document.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace stored_band_post_test {

namespace fs = std::filesystem;

// Works in two processes. save_with_band edits the document through the add-in inside the test
// process and writes it out; post then starts torvane-host on that file. The refusal is therefore
// judged from what was stored, and nothing the test process holds in memory can reach the posting.
class StoredBandPost : public AppFixture {
protected:
    // The example's first probing cycle with the band of `upper_key`, given the upper end
    // `upper` and the lower end `lower` with both in effect, saved as a document in the test's
    // folder; the cycle's name, empty when the example holds no such band.
    std::wstring save_with_band(const std::string& example, const std::wstring& upper_key, double upper,
                                double lower, const fs::path& saved)
    {
        const fs::path copy = folder / (example + ".json");
        document_edits::save(document_edits::scratch_example(example + ".json", folder), copy);
        host::load_document(copy);
        // The add-in is linked into the test, so the lookup hands over its m_regen directly; a
        // request for another entry name gets null. The registration is undone below, once the
        // application is destroyed.
        host::register_addin(L"TorvaneProbing.dll", [](const std::string& name) -> host::addin_entry {
            return name == "m_regen" ? m_regen : nullptr;
        });
        win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"Directory",
                                  (fs::path(torvane_test::bin_dir()) / "data").wstring() + L"/");
        if (!acquire_application(false)) {
            ADD_FAILURE() << "the add-in refused the machine group";
            return {};
        }
        ProbingApplication& app = *probing_app();
        app.operation_manager.refresh(true);
        std::wstring name;
        for (const int id : app.operation_manager.operation_ids()) {
            // The name doubles as the found flag: once a band has been changed, the remaining
            // operations are passed over, so one cycle of one operation differs from the example.
            if (!app.operation_manager.find_probing(id) || !name.empty())
                continue;
            probing::operation op(id);
            if (!op.Load())
                continue;
            for (const auto& [cut, cycle] : op.cycles) {
                for (const probing::cycle::tolerance_band& band : probing::cycle::tolerance_bands(*cycle)) {
                    // The band is picked by the key of its upper end, so cycles without that key
                    // are passed over. In heidenhain_rotation the Q275 band belongs to the second
                    // cycle, TCH PROBE 421, and the basic rotation ahead of it stays untouched.
                    // After a hit the name is set, and later bands and cycles fall through here.
                    if (!name.empty() || band.upper->key != upper_key)
                        continue;
                    // The band's ends are pointers to the cycle's own parameters, so these
                    // assignments change the operation that is saved below. Both ends are enabled
                    // because the example may hold them switched off, and the order of a band is
                    // only in question with both in effect.
                    for (const auto& [end, value] : {std::pair{band.upper, upper}, std::pair{band.lower, lower}}) {
                        end->enabled = true;
                        end->value = utility::variant(value);
                    }
                    name = cycle->display_name();
                }
            }
            if (!name.empty()) {
                // The values were assigned straight to the parameters, so the operation is marked
                // as modified by hand before it is saved.
                op.modified = true;
                // A failed save does not end the function: the add-in's debug output becomes the
                // failure message and the teardown below still runs.
                EXPECT_TRUE(op.Save()) << utility::to_utf8(win32::debug_output());
            }
        }
        // The order matters: the operation has been saved into the loaded document by now, the
        // application goes before the add-in it belongs to is unregistered, and the document is
        // written to `saved` last, so that the file holds the changed band.
        app.operation_manager.refresh(false);
        destroy_application();
        host::unregister_addin(L"TorvaneProbing.dll");
        host::save_document(saved);
        return name;
    }
    host_run::host_output post(const fs::path& document) const
    {
        // The assignment ahead of the command sets the shared directory for this one process,
        // keeping it inside the test's folder. The quotes let paths hold spaces; a path with a
        // single quote in it would break the command.
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "post_shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' post '" +
                                          document.string() + "'",
                                      folder);
    }
};

// One row per example. The reversed ends go with `box` and `refused_program`, which must match
// standard error and standard output in full; the ordered ends go with `ordered_lines`, which need
// only occur somewhere in the program.
struct band_case {
    const char* example;
    const wchar_t* upper_key;
    // The ends are in the unit of the key. Q275 and Q276 are whole sizes, such as 20.2 and 19.8,
    // while the tolerance keys hold deviations from the nominal, such as 0.2 and -0.1.
    double reversed_upper, reversed_lower;
    // For MillPlus 0.01 and 0.02 are in order although the second is larger, since the lower one
    // is subtracted: a nominal of 150 gives the limits 150.01 and 149.98. Its reversed pair, -0.1
    // and 0.05, puts the upper limit at -0.1 and the lower at -0.05.
    double ordered_upper, ordered_lower;
    std::string box;  // the refusal's box and the refused calls
    std::string refused_program;  // the program without the refused cycle
    const char* ordered_lines;  // the band's lines the ordered ends post
};

// GoogleTest appends this to the test's name, as in TheSameBandInOrderPosts/siemens_hole. The
// names must be unique within the suite, so a second row for the same example would need another
// way of naming.
std::string case_name(const ::testing::TestParamInfo<band_case>& info) { return info.param.example; }

class StoredBands : public StoredBandPost, public ::testing::WithParamInterface<band_case> {
protected:
    // The example with the case's band given these ends, saved and posted.
    host_run::host_output posted_with(double upper, double lower)
    {
        const band_case& c = GetParam();
        // The stem of this file is printed as the program name, so `(saved)` in each expected
        // program depends on it.
        const fs::path saved = folder / "saved.json";
        // An empty name means no band was changed. The failure is recorded without stopping, so
        // the posting still runs and the caller's expectations are checked as well.
        if (save_with_band(c.example, c.upper_key, upper, lower, saved).empty())
            ADD_FAILURE() << "the example holds no band of " << utility::to_utf8(c.upper_key);
        return post(saved);
    }
};

// One example of each family of bands: reversed, the cycle writes no NC (neither its call nor
// its band's jumps, its positioning, its result variables or the labels they need) and the post
// fails naming it (each end in the shortest form that reads back as it: 19.99994, not 20), the
// other cycles posted as they stand; in order (for MillPlus a lower tolerance taken below the
// nominal, so a positive one above the upper) it posts the band.
TEST_P(StoredBands, AReversedBandMakesItsCycleWriteNoNcAndIsNamed)
{
    // The exit code alone would not show that the other cycles survive, so the whole program is
    // compared. In siemens_hole the R30 declaration stays, because the first cycle still uses it,
    // and the numbering ends at N5; in blum_fanuc the third call is refused and the two before it
    // run from N1 to N14.
    const host_run::host_output refused = posted_with(GetParam().reversed_upper, GetParam().reversed_lower);
    EXPECT_EQ(refused.exit_code, 1) << refused.out;
    EXPECT_EQ(refused.err, GetParam().box);
    EXPECT_EQ(refused.out, GetParam().refused_program);
}

// The counterpart to the refusal: the same example, cycle and key with only the two values
// changed, so a refusal above can be put down to the order of the ends and not to the edit or the
// saving.
TEST_P(StoredBands, TheSameBandInOrderPosts)
{
    const host_run::host_output posted = posted_with(GetParam().ordered_upper, GetParam().ordered_lower);
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    // The expected lines carry their sequence numbers, so they also pin where the band's jumps
    // fall. For makino_bore_web the deviations 0.2 and -0.2 around the nominal 20 print as the
    // limits 20.2 and 19.8 in N14 and N15.
    EXPECT_NE(posted.out.find(GetParam().ordered_lines), std::string::npos) << posted.out;
}

// A std::string and not a literal, so that `box + "..."` in the rows below joins text; two
// literals cannot be added.
const std::string box = "Torvane Probing: The cycle '";

// The Heidenhain ends lie only 0.0001 apart, so at three decimals both would read 20.000 and the
// message would show no reversal. The other rows are reversed by 0.05 or more. Each message names
// the cycle by its display name and then the operation, and its second line gives the refused
// call, whose Misc number is the cycle's place in the operation: 3 for blum_fanuc, 1 for
// millplus_pattern.
INSTANTIATE_TEST_SUITE_P(
    Families, StoredBands,
    ::testing::Values(
        band_case{"heidenhain_rotation", L"Q275", 19.99994, 20.00004, 20.2, 19.8,
                  box + "TCH PROBE 421 MEASURE HOLE' of the operation 'TCH PROBE 400 BASIC ROTATION' writes no NC: "
                        "its tolerance band is reversed: the upper limit Q275 19.99994 lies below the lower limit "
                        "Q276 20.00004\n"
                        "torvane-host: the call mode 1, OP_Id 1, Misc 2 writes no NC\n",
                  "%\n(saved)\nT20 M6\nG0 X10. Y65. Z20.\n"
                  "N1 TCH PROBE 400 BASIC ROTATION ~\n"
                  " Q263  =       +10. ;1ST POINT 1ST AXIS ~\n"
                  " Q264  =       +60. ;1ST POINT 2ND AXIS ~\n"
                  " Q265  =       +90. ;2ND POINT 1ST AXIS ~\n"
                  " Q266  =       +60. ;2ND POINT 2ND AXIS ~\n"
                  " Q272  =        +2. ;MEASURING AXIS ~\n"
                  " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
                  " Q261  =        -5. ;MEASURING HEIGHT ~\n"
                  " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                  " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
                  " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
                  " Q307  =        +0. ;PRESET BASIC ROTATION ~\n"
                  " Q305  =          0 ;NO IN TABLE\n"
                  "M30\n%\n",
                  " Q275  =      +20.2 ;MAXIMUM DIMENSION ~\n Q276  =      +19.8 ;MINIMUM DIMENSION ~\n"},
        band_case{"blum_fanuc", L"validation_upper_tolerance", -0.1, 0.1, 0.2, -0.1,
                  box + "Point One Axis' of the operation 'Alignment: Angle measurement' writes no NC: its tolerance "
                        "band is reversed: the upper limit validation_upper_tolerance -0.1 lies below the lower limit "
                        "validation_lower_tolerance 0.1\n"
                        "torvane-host: the call mode 1, OP_Id 1, Misc 3 writes no NC\n",
                  "%\n(saved)\nT20 M6\nG0 X0. Y15. Z20.\n"
                  "N1 M19\nN2 G65 P9703 X0. Y15. Z20. M1.\nN3 G65 P9703 Z-8. M3.\nN4 G65 P9700 A1. Y10. M3.\n"
                  "N5 G65 P9703 X60. Y17. M3.\nN6 G65 P9700 A1. Y12. D-360. W54. M3.\nN7 G65 P9703 Z20. M2.\nN8 M20\n"
                  "G0 X70. Y20. Z20.\n"
                  "N9 M19\nN10 G65 P9703 X70. Y20. Z20. M1.\nN11 G65 P9703 Z2. M3.\nN12 G65 P9700 A1. Z0. W54. M3.\n"
                  "N13 G65 P9703 Z20. M2.\nN14 M20\n"
                  "M30\n%\n",
                  "N21 IF [#[#111+3]GT0.2] GOTO 1999000\nN22 IF [#[#111+3]LT-0.1] GOTO 1999001\n"},
        band_case{"dmg_mori_fanuc", L"validation_upper_tolerance", -0.1, 0.1, 0.2, -0.1,
                  box + "Diameter Inside 4-Points' of the operation 'Work offset: Width Outside' writes no NC: its "
                        "tolerance band is reversed: the upper limit validation_upper_tolerance -0.1 lies below the "
                        "lower limit validation_lower_tolerance 0.1\n"
                        "torvane-host: the call mode 1, OP_Id 1, Misc 2 writes no NC\n",
                  "%\n(saved)\nT20 M6\nG0 X120. Y30. Z20.\n"
                  "N1 M46\nN2 M144\nN3 G01 X120. Y30. Z20. F2000.\nN4 G320 U-20. Z-8. E5. W54.\nN5 G01 Z20. F2000.\n"
                  "N6 M145\n"
                  "G0 X65. Y20. Z20.\n"
                  "N7 M46\nN8 M144\nN9 G01 X65. Y20. Z20. F2000.\nN10 G01 Z-3. F2000.\nN11 G320 X5. A5. E5. W54. R1.\n"
                  "N12 G01 Z20. F2000.\nN13 M145\nN14 G91 G10 L2 P1 X5.\nN15 G90\n"
                  "M30\n%\n",
                  "N15 IF [[20.-#108] GT 0.2] GOTO 1999000\nN16 IF [[20.-#108] LT -0.1] GOTO 1999001\n"},
        band_case{"makino_bore_web", L"upper_tolerance", -0.1, 0.1, 0.2, -0.2,
                  box + "Width Outside' of the operation 'Work offset: Diameter Inside 4-Points' writes no NC: its "
                        "tolerance band is reversed: the upper limit upper_tolerance -0.1 lies below the lower limit "
                        "lower_tolerance 0.1\n"
                        "torvane-host: the call mode 1, OP_Id 1, Misc 2 writes no NC\n",
                  "%\n(saved)\nT20 M6\nG0 X50. Y30. Z20.\n"
                  "N1 G65 P9738\nN2 G0 X50. Y30. Z20.\nN3 G1 Z-13. F2000.\nN4 G65 P9712 I10. J1. Q1.\nN5 G0 Z20.\n"
                  "N6 G65 P9739\nN7 G90 G10 L2 P1 X[#124-[0.]] Y[#125-[0.]]\n"
                  "M30\n%\n",
                  "N14 IF [#122 LT 19.8] GOTO 1999000\nN15 IF [#122 GT 20.2] GOTO 1999001\n"},
        band_case{"siemens_hole", L"upper_tolerance", -0.05, 0.05, 0.1, -0.1,
                  box + "Hole' of the operation 'Work offset: Hole' writes no NC: its tolerance band is reversed: the "
                        "upper limit upper_tolerance -0.05 lies below the lower limit lower_tolerance 0.05\n"
                        "torvane-host: the call mode 1, OP_Id 1, Misc 2 writes no NC\n",
                  "%\n(saved)\n(VAR diameter_actual = R30 \"Actual: Diameter\")\nT20 M6\nG0 X70. Y80. Z20.\n"
                  "N1 G0 X70.000 Y80.000 Z20.000\nN2 G0 Z-15.000\n"
                  "N3 CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
                  "N4 G0 Z20.000\nN5 R30 = _OVR[4] ; Actual: Diameter\n"
                  "M30\n%\n",
                  "N10 IF (_OVR[16] > 0.1) GOTO PRB_SCRAP_1_2\nN11 IF (_OVR[16] < -0.1) GOTO PRB_REMACH_1_2\n"},
        band_case{"millplus_pattern", L"upper_tolerance", -0.1, 0.05, 0.01, 0.02,
                  box + "G626 Outside Rectangle' of the operation 'G626 Outside Rectangle' writes no NC: its tolerance "
                        "band is reversed: the upper limit upper_tolerance -0.1 lies below the lower limit, "
                        "lower_tolerance 0.05 below the nominal\n"
                        "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n",
                  "%\n(saved)\nT20 M6\nG0 X20. Y20. Z20.\n"
                  "N1 M27\nN2 X20.000 Y20.000 Z20.000\n"
                  "N3 G634 X20.000 Y20.000 Z-10.000 X1=80.000 Y1=20.000 Z1=-10.000 X2=80.000 Y2=60.000 Z2=-10.000 "
                  "X3=20.000 Y3=60.000 Z3=-10.000 C1=6.000 L2=30.000 I2=0 I5=1 X4=50.000 Y4=40.000 Z4=-10.000 O1=1.000 "
                  "O2=2.000 F2=1000.000000\n"
                  "N4 G0 Z20.000\nN5 M28\n"
                  "M30\n%\n",
                  "N11 If E11 > 150.01 || E12 > 40.01 Then\nN12     GoTo PRB_SCRAP_2_1999000\nN13 End If\n"
                  "N14 If E11 < 149.98 || E12 < 39.98 Then\n"}),
    case_name);

}  // namespace stored_band_post_test
