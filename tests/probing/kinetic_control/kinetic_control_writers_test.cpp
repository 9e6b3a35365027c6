/*
 * Feeds values straight into the functions that write the control's lines and compares the exact
 * text, without building a cycle. A test passes a lambda to written, which runs it on the
 * fixture's writer under the current settings and returns what the record holds so far. Since the
 * record keeps growing, a fresh file separates the cases. Much of the checking concerns unset
 * variants, which some functions drop without a trace and others write as zeros to hold their
 * place in the argument list.
 */
#include "tests/probing/kinetic_control/kinetic_control_fixture.h"

#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/measurement_result.h"
#include "probing/milling_results.h"

#include <functional>

namespace kinetic_control_writers_test {

using namespace kinetic_control_test;
namespace kc = probing::cnc_definition::kinetic_control;
using probing::probe_nci_writer;

// Coordinates "1.3t", angles "1.2t", reals "1.4", so each argument shows its format.
class KineticControlWriters : public fixture {
protected:
    // The base setup runs first, so the two formats parsed here are the ones in force when a test
    // begins. Giving coordinates three fixed decimals and angles two makes a writer that uses the
    // wrong format visible in the text.
    void SetUp() override
    {
        fixture::SetUp();
        writer_.number_formats.parse(L"1.3t", 2);
        writer_.number_formats.parse(L"1.2t", 3);
    }

    // The settings scope is made anew on each call, so changes to settings_ between two calls take
    // effect. The returned lines include one that has not been ended yet, which lets tests of
    // single arguments skip end_line.
    lines written(const std::function<void(probe_nci_writer&)>& write)
    {
        const probing::cnc_definition::settings_scope scope(settings_);
        write(writer_);
        return record_lines();
    }
};

TEST_F(KineticControlWriters, ProbeOnAndOffBlocks)
{
    const auto both = [](probe_nci_writer& w) {
        kc::write_probe_on(w, true);
        kc::write_probe_off(w, true);
    };
    // A marker written after a finished line shows up at the head of the next one, which is why
    // <9751> shares a line with <9752>. The last marker has nothing after it and stands alone.
    EXPECT_EQ(written(both), (lines{"<9750> N o<probe-on> call", "<9751> <9752> N o<probe-off> call", "<9753>"}));
    fresh_file();
    EXPECT_TRUE(written([](probe_nci_writer& w) {
                    kc::write_probe_on(w, false);
                    kc::write_probe_off(w, false);
                }).empty());
    // Blocks from the settings replace the standard call. Probe-off is switched on here without
    // being given any blocks, so it writes nothing, not even its markers. The three probe-on
    // blocks become three lines, with the markers only around the whole group.
    settings_.has_probe_on = settings_.has_probe_off = true;
    settings_.probe_on = {L"M19", L"G65 P9832", L"M0"};
    EXPECT_TRUE(written([](probe_nci_writer& w) { kc::write_probe_off(w, true); }).empty());
    EXPECT_EQ(written([](probe_nci_writer& w) { kc::write_probe_on(w, true); }),
              (lines{"<9750> N M19", "N G65 P9832", "N M0", "<9751>"}));
}

TEST_F(KineticControlWriters, ProtectedMoveLeavesUnsetValuesOut)
{
    const variant none;
    // Unset values leave no placeholder, so a call with only a height gives one argument,
    // [-2.500], and a call with nothing set writes no line. The feed uses the real format,
    // [2000.], while the positions show three decimals.
    EXPECT_EQ(written([&](probe_nci_writer& w) {
                  kc::write_protected_move(w, 10, 5, none, none);
                  kc::write_protected_move(w, none, none, -2.5, none);
                  kc::write_protected_move(w, 1, 2, 3, 2000);
                  kc::write_protected_move(w, none, none, none, none);
              }),
              (lines{"N o<protected-move> call [10.000] [5.000]", "N o<protected-move> call [-2.500]",
                     "N o<protected-move> call [1.000] [2.000] [3.000] [2000.]"}));
}

TEST_F(KineticControlWriters, ArgumentsByFormat)
{
    using writer_fn = void (*)(probe_nci_writer&, const variant&);
    const struct {
        writer_fn write;
        const char* set;  // of 2.5
    } rows[] = {
        {kc::write_first_coordinate_argument, "[2.500]"}, {kc::write_second_coordinate_argument, "[2.500]"},
        {kc::write_z_argument, "[2.500]"},                {kc::write_x_spacing_argument, "[2.5]"},
        {kc::write_y_spacing_argument, "[2.5]"},          {kc::write_size_argument, "[2.5]"},
        {kc::write_angle_argument, "[2.50]"},             {kc::write_second_angle_argument, "[2.50]"},
        {kc::write_third_angle_argument, "[2.50]"},       {kc::write_overtravel_argument, "[2.5]"},
        {kc::write_safety_distance_argument, "[2.5]"},    {kc::write_remachining_offset_argument, "[2.5]"},
        {kc::write_optional_argument_1, "[2.5]"},         {kc::write_optional_argument_2, "[2.5]"},
        {kc::write_optional_argument_3, "[2.5]"},         {kc::write_print_data_argument, "[2.5]"},
        {kc::write_feed_argument, "[2.5]"},               {kc::write_wall_x_argument, "[2.500]"},
        {kc::write_wall_y_argument, "[2.500]"},           {kc::write_wall_depth_argument, "[2.500]"},
        {kc::write_real_argument, "[2.5]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        fresh_file();
        // The value is written once set and once unset, yet a single argument is expected: the
        // unset call must add neither brackets nor a second space. The leading string gives the
        // line a start, so the separating space can be checked as well.
        EXPECT_EQ(written([&](probe_nci_writer& w) {
                      w.write_string(L"a", false);
                      row.write(w, 2.5);
                      row.write(w, variant());
                      w.end_line();
                  }),
                  (lines{std::string("a ") + row.set}));
    }
}

TEST_F(KineticControlWriters, PairsInTheirSetAndUnsetForms)
{
    using writer_fn = void (*)(probe_nci_writer&, const variant&);
    // These pairs keep their place when unset by writing zeros, because the control reads
    // arguments by position. A tolerance flag is a real, [1.], but a switched flag is a plain [1].
    // Work offset 2 is written as it is, while 7 becomes 159.1 and 9 becomes 159.3, that is 159 +
    // (n - 6) / 10; the second marker keeps the plain number. An unset offset writes no markers.
    const struct {
        writer_fn write;
        variant value;
        const char* text;
    } rows[] = {
        {kc::write_tolerance_argument, 0.05, "[1.] [0.05]"},
        {kc::write_tolerance_argument, variant(), "[0.] [0.0]"},
        {kc::write_second_tolerance_argument, 0.1, "[1.] [0.1]"},
        {kc::write_second_tolerance_argument, variant(), "[0.] [0.0]"},
        {kc::write_switched_argument, 0.05, "[1] [0.05]"},
        {kc::write_switched_argument, variant(), "[0] [0.0]"},
        {kc::write_work_offset_argument, 2, "[1.] [2.] <9500|2.> <9504|2>"},
        {kc::write_work_offset_argument, 7, "[1.] [159.1] <9500|159.1> <9504|7>"},
        {kc::write_work_offset_argument, 9, "[1.] [159.3] <9500|159.3> <9504|9>"},
        {kc::write_work_offset_argument, variant(), "[0.] [0.]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        fresh_file();
        EXPECT_EQ(written([&](probe_nci_writer& w) { row.write(w, row.value); }), (lines{row.text}));
    }
    fresh_file();
    // The flag chooses the sign: true keeps 3, false turns it into -3. An unset value is dropped
    // whatever the flag says.
    EXPECT_EQ(written([](probe_nci_writer& w) {
                  kc::write_signed_argument(w, 3, true);
                  kc::write_signed_argument(w, 3, false);
                  kc::write_signed_argument(w, variant(), false);
              }),
              (lines{"[3.] [-3.]"}));
}

TEST_F(KineticControlWriters, WallLineNamesByAxisSideAndIsland)
{
    // The axis names the line only for kinds 1 and 2 at a multiple of 90 degrees, as with 0 and 90
    // here. At 45 or -30 degrees, or for kind 3 even at 0, the angled name is used: the angle then
    // comes first and the size changes from the coordinate format [50.000] to the real format
    // [50.].
    const struct {
        int axis;
        double angle;
        bool wall;
        bool island;
        const char* head;
    } rows[] = {
        {1, 0.0, true, false, "N o<probing-x-wall> call [50.000]"},
        {1, 0.0, false, false, "N o<probing-x-channel> call [50.000]"},
        {1, 0.0, false, true, "N o<probing-x-channel-with-island> call [50.000]"},
        {2, 0.0, true, false, "N o<probing-y-wall> call [50.000]"},
        {2, 0.0, false, false, "N o<probing-y-channel> call [50.000]"},
        {2, 0.0, false, true, "N o<probing-y-channel-with-island> call [50.000]"},
        {1, 90.0, true, false, "N o<probing-x-wall> call [50.000]"},
        {1, 45.0, true, false, "N o<probing-angled-wall> call [45.00] [50.]"},
        {2, -30.0, false, false, "N o<probing-angled-channel> call [-30.00] [50.]"},
        {3, 0.0, false, true, "N o<probing-angled-channel-with-island> call [0.00] [50.]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.head);
        fresh_file();
        kc::wall_call call;
        call.axis_kind = row.axis;
        call.angle = row.angle;
        call.size = 50.0;
        call.wall = row.wall;
        if (row.island)
            call.island = 3.0;
        // The island value is written as 3 for a wall and as -3 for a channel. The feed is set in
        // each row, but a plain channel leaves it out because only the other two forms use it.
        const std::string tail = row.wall ? " [3.] [0] [0.0] [0] [0.0] [0.] [0.] [2000.]"
                                 : row.island ? " [-3.] [0] [0.0] [0] [0.0] [0.] [0.] [2000.]"
                                              : " [0] [0.0] [0] [0.0] [0.] [0.]";
        // Wall rows have island false in the table because it does not affect their name, but the
        // wall line does carry the value, so it is filled in here. For channels the value set
        // above, or none, is kept.
        call.island = row.wall ? variant(3.0) : call.island;
        call.feed = 2000;
        EXPECT_EQ(written([&](probe_nci_writer& w) { kc::write_wall_call(w, call); }), (lines{row.head + tail}));
    }
}

TEST_F(KineticControlWriters, WallLineTailInOrder)
{
    // The example: a plain X channel, size 50, depth -5, overtravel 2, work offset 1, print data 0.
    kc::wall_call channel;
    channel.size = 50.0;
    channel.depth = -5.0;
    channel.overtravel = 2.0;
    channel.work_offset = 1;
    channel.print_data = 0;
    channel.feed = 2000;
    // The feed of 2000 was set and must not appear, since this channel has no island. Both
    // tolerances are unset and still take up two arguments each.
    EXPECT_EQ(written([&](probe_nci_writer& w) { kc::write_wall_call(w, channel); }),
              (lines{"N o<probing-x-channel> call [50.000] [-5.000] [2.] [0] [0.0] [0] [0.0] [1.] [1.] "
                     "<9500|1.> <9504|1> [0.]"}));
    fresh_file();
    // With all fields filled the full order shows: size, depth, overtravel, island, position
    // tolerance, size tolerance, work offset, T, optional argument, print data, U, V and feed. The
    // position tolerance 0.2 comes before the size tolerance 0.1, although the code sets them the
    // other way round. T, U and V are written as plain words without brackets, and work offset 8
    // becomes 159.2.
    kc::wall_call all;
    all.axis_kind = 2;
    all.size = 20.0;
    all.wall = true;
    all.island = 4.5;
    all.depth = -6.0;
    all.size_tolerance = 0.1;
    all.position_tolerance = 0.2;
    all.overtravel = 5.0;
    all.work_offset = 8;
    all.t = 12.5;
    all.optional = 1.25;
    all.print_data = 1;
    all.u = 0.3;
    all.v = 0.4;
    all.feed = 1500;
    EXPECT_EQ(written([&](probe_nci_writer& w) { kc::write_wall_call(w, all); }),
              (lines{"N o<probing-y-wall> call [20.000] [-6.000] [5.] [4.5] [1] [0.2] [1] [0.1] [1.] [159.2] "
                     "<9500|159.2> <9504|8> T12.5 [1.25] [1.] U0.3 V0.4 [1500.]"}));
}

TEST_F(KineticControlWriters, SetpointAndDeviationTexts)
{
    // A setpoint is worked out on the control as the measured value minus its deviation, so each
    // expression pairs a variable with the one five higher. With 120.1 in #135 and 0.1 in #140 the
    // result is 120.
    EXPECT_EQ(kc::x_setpoint_expression(), L"[#135-#140]");
    EXPECT_EQ(kc::y_setpoint_expression(), L"[#136-#141]");
    EXPECT_EQ(kc::z_setpoint_expression(), L"[#137-#142]");
    EXPECT_EQ(kc::size_setpoint_expression(), L"[#138-#143]");
    EXPECT_EQ(kc::angle_setpoint_expression(), L"[#139-#144]");
    EXPECT_EQ(kc::x_deviation_variable(), L"#140");
    EXPECT_EQ(kc::y_deviation_variable(), L"#141");
    EXPECT_EQ(kc::z_deviation_variable(), L"#142");
}

// The target variable is the digit 6 followed by the id, so id 22 writes to #622 and a line can be
// traced to its result. The output starts as "kept", which shows whether the writer replaced it.
std::shared_ptr<probing::measurement_result> result(int id, const std::wstring& label, bool ticked)
{
    auto made = probing::make_measurement_result(id, L"r" + std::to_wstring(id), label, true);
    made->enabled = ticked;
    made->value = L"#6" + std::to_wstring(id);
    made->output = L"kept";
    return made;
}

TEST_F(KineticControlWriters, ResultVariablesByIdAndAxis)
{
    // Ids 0 to 2 follow the measuring axis; with axis 4 or none they keep their former output, and
    // the line is still written with it. Ids 3 to 8 are tied to X or Y, so their rows pass the
    // other axis on purpose to show that it is ignored.
    const struct {
        int id;
        variant axis;
        const wchar_t* variable;
    } rows[] = {
        {0, 1, L"[#135-#140]"}, {0, 2, L"[#136-#141]"}, {0, 3, L"[#137-#142]"}, {0, 4, L"kept"},
        {1, 1, L"#135"},        {1, 2, L"#136"},        {1, 3, L"#137"},        {1, variant(), L"kept"},
        {2, 1, L"#140"},        {2, 2, L"#141"},        {2, 3, L"#142"},        {3, 2, L"[#135-#140]"},
        {4, 2, L"#135"},        {5, 2, L"#140"},        {6, 1, L"[#136-#141]"}, {7, 1, L"#136"},
        {8, 1, L"#141"},        {15, 1, L"[#138-#143]"}, {16, 1, L"#138"},      {17, 1, L"#143"},
        {18, 1, L"[#137-#142]"}, {19, 1, L"#137"},      {20, 1, L"#142"},       {21, 1, L"#147"},
        {22, 1, L"[#138-#143]"}, {23, 1, L"#138"},      {24, 1, L"#143"},       {25, 1, L"[#138-#143]"},
        {26, 1, L"#138"},       {27, 1, L"#143"},       {28, 1, L"[#139-#144]"}, {29, 1, L"#139"},
        {30, 1, L"#144"},       {32, 1, L"#143"},       {33, 1, L"#144"},       {34, 1, L"#143"},
        {35, 1, L"#145"},       {36, 1, L"#138"},       {37, 1, L"#146"},       {38, 1, L"#147"},
        {39, 1, L"#148"},       {40, 1, L"#149"},       {41, 1, L"#145"},       {42, 1, L"#146"},
        {43, 1, L"#148"},       {44, 1, L"#149"},       {45, 1, L"#145"},       {46, 1, L"#146"},
        {47, 1, L"#148"},       {48, 1, L"#149"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        fresh_file();
        const auto r = result(row.id, L"Actual: Width", true);
        EXPECT_EQ(written([&](probe_nci_writer& w) { kc::write_result_variables(w, {r}, row.axis, false); }),
                  (lines{"N #6" + std::to_string(row.id) + " = " + utility::to_utf8(row.variable) +
                         " (ACTUAL: WIDTH)"}));
        // The call also stores the chosen variable in the result itself, so the caller's object
        // changes and not just the text.
        EXPECT_EQ(r->output, row.variable);
    }
    // These ids are passed over even when ticked: no line is written and the stored output stays
    // untouched.
    for (const int passed_over : {9, 10, 13, 14, 31, 49, -1}) {
        SCOPED_TRACE(passed_over);
        fresh_file();
        const auto r = result(passed_over, L"x", true);
        EXPECT_TRUE(written([&](probe_nci_writer& w) { kc::write_result_variables(w, {r}, 1, false); }).empty());
        EXPECT_EQ(r->output, L"kept");
    }
}

TEST_F(KineticControlWriters, ResultLinesOfTickedResultsAndTheSkipFlag)
{
    std::vector<std::shared_ptr<probing::measurement_result>> results;
    for (const int id : {0, 1, 2, 22, 23, 24, 41, 42, 43, 44, 25, 26, 27, 45, 46, 47, 48})
        results.push_back(result(id, L"é label", true));
    const auto off = result(40, L"off", false);
    results.push_back(off);
    // With the last argument true, ids 0, 1, 2, 22 to 24 and 41 to 44 are left out, and the rest
    // keep their given order. Labels are put in capitals, but the accented letter stays as the
    // single byte E9. The space after \xE9 in the expected text also ends the escape, which would
    // otherwise take in any hex digit that follows.
    EXPECT_EQ(written([&](probe_nci_writer& w) { kc::write_result_variables(w, results, 2, true); }),
              (lines{"N #625 = [#138-#143] (\xE9 LABEL)", "N #626 = #138 (\xE9 LABEL)", "N #627 = #143 (\xE9 LABEL)",
                     "N #645 = #145 (\xE9 LABEL)", "N #646 = #146 (\xE9 LABEL)", "N #647 = #148 (\xE9 LABEL)",
                     "N #648 = #149 (\xE9 LABEL)"}));
    // Being skipped and being unticked differ: a result skipped by the flag keeps its old output,
    // while the unticked id 40 writes no line but still gets its variable, #149.
    EXPECT_EQ(results[0]->output, L"kept");
    EXPECT_EQ(off->output, L"#149");
}

}  // namespace kinetic_control_writers_test
