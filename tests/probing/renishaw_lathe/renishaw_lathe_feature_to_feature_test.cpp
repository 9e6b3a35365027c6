/*
 * Checks, record by record, what a lathe macro output writes when one measured feature is related
 * to the feature measured before it. Each test places two linked cycles, then runs the full or the
 * bare call on a fresh writer and compares the records with a list built by hand. The difference
 * between the two positions supplies the numbers, while the family, the machine type, the
 * direction flag and the mode decide which words carry them. Placing must come first, since both
 * helpers read the linked cycles from the fixture.
 */
#include "renishaw_lathe_fixture.h"

#include "doubles/definition_doubles.h"
#include "probing/lathe/results.h"
#include "probing/extensions/renishaw_lathe/parameters.h"

#include <gtest/gtest.h>

#include <optional>

namespace renishaw_lathe_feature_to_feature_test {

using namespace renishaw_lathe_test;
using record_list = std::vector<std::string>;
namespace rl = probing::third_party::renishaw_lathe;
using probing::cycle::parameter_ptr;

// A lathe cycle whose feature-to-feature answer and position the test sets.
class feature_cycle : public probing::testing::test_cycle {
public:
    feature_cycle(bool relative, utility::vector_3d position) : relative_(relative), position_(position) {}
    bool on_enabled_feature_to_feature(utility::vector_3d* position) override
    {
        // The pointer may be null when a caller wants the flag alone, so the position is copied
        // out on request.
        if (position)
            *position = position_;
        return relative_;
    }

private:
    // A call is written when this cycle answers true and its reference answers false; the last
    // test walks through the other combinations.
    bool relative_;
    utility::vector_3d position_;
};

// Changes the object passed in and hands back the same pointer, so a freshly made parameter can be
// set inside an argument list.
parameter_ptr set(parameter_ptr parameter, const variant& value, bool enabled = true)
{
    parameter->value = value;
    parameter->enabled = enabled;
    return parameter;
}

// The values of E, H, M, S, U and W; null leaves the parameter off (S and W: missing).
struct words {
    // The tests fill these with designated initializers, which must follow the declaration order,
    // so moving a field breaks their compilation.
    variant e = variant();
    variant h = variant();
    variant m = variant();
    variant s = variant();
    variant u = variant();
    variant w = variant();
};

class RenishawLatheFeatureToFeature : public RenishawLatheFixture {
protected:
    // This cycle at c, the one posted before it at p with feature-to-feature off.
    void place(utility::vector_3d c, utility::vector_3d p)
    {
        // The calls work from c minus p: (10, 5, 0) and (4, 1, 0) give the increments 6 and 4 used
        // in most tests.
        cycle = std::make_shared<feature_cycle>(true, c);
        previous = std::make_shared<feature_cycle>(false, p);
        cycle->reference_cycle = previous;
    }

    // Builds six parameters from the values, runs one full call and returns its records. Absence
    // is expressed in two ways: E, H, M and U arrive as disabled parameters, S and W as null
    // pointers, so the output has to cope with both.
    record_list full(int family, bool horizontal, int mode, const words& values = {},
                 const LatheMacroOutput::results& results = {})
    {
        const auto with = [](parameter_ptr p, const variant& value) {
            // A switched-off parameter still holds 0.0, so code that overlooked the enabled flag
            // would show up as an extra zero word.
            return value.is_null() ? set(p, 0.0, false) : set(p, value);
        };
        const auto e = with(rl::make_parameter_experience_value(L"", L"", false), values.e);
        const auto h = with(rl::make_parameter_dimension_tolerance(L"", L"", false), values.h);
        const auto m = with(rl::make_parameter_true_position_tolerance(L"", L"", false), values.m);
        // The value is passed twice, as the one entry of the choice list and as the last argument.
        const auto s = values.s.is_null() ? nullptr : rl::make_parameter_work_offset(L"", L"", {{values.s, L"", {}}}, values.s);
        const auto u = with(rl::make_parameter_upper_tolerance_limit(L"", L"", false), values.u);
        const auto w = values.w.is_null() ? nullptr : set(rl::make_parameter_print_data(L"", L""), values.w);
        // The writer is restarted for each call, so the returned records hold nothing from an
        // earlier one.
        return written(family, [&](LatheMacroOutput& o) {
            o.write_feature_to_feature_call(horizontal, mode, *cycle, e, h, m, s, u, w, results);
        });
    }

    record_list bare(int family, bool horizontal)
    {
        return written(family, [&](LatheMacroOutput& o) { o.write_bare_feature_to_feature_call(*cycle, horizontal); });
    }

    std::shared_ptr<feature_cycle> cycle;
    std::shared_ptr<feature_cycle> previous;
};

TEST_F(RenishawLatheFeatureToFeature, ModeOneWritesTheIncrementsByTheFlag)
{
    // X or Z is 10 - 4 = 6 and Y is 5 - 1 = 4. The flag picks the axis letter and the program, not
    // the number: both directions write 6, although the two z values are equal.
    place({10, 5, 0}, {4, 1, 0});
    EXPECT_EQ(full(0, true, 1, {.h = 0.05}), line({"G65", "P9834", "X6.", "Y4.", "H0.05"}));
    EXPECT_EQ(full(0, false, 1, {.h = 0.05}), line({"G65", "P9634", "Z6.", "Y4.", "H0.05"}));
    // Family 4 uses one program number for both directions, so there the axis letter alone tells
    // them apart.
    EXPECT_EQ(full(4, true, 1), line({"G65", "P9318", "X6.", "Y4."}));
    EXPECT_EQ(full(4, false, 1), line({"G65", "P9318", "Z6.", "Y4."}));
    EXPECT_EQ(full(6, true, 1), line({"CALL", "O9834", "RENX=6.", "RENY=4."}));
    // Writing S also records two updates, and they fall between S and U. The order of the whole
    // list is pinned, so the expected records are spelled out one by one.
    const std::string datum = "9500 output_set_datum_updated|2.";
    const std::string offset = "9504 output_set_work_offset_updated|2";
    EXPECT_EQ(full(0, true, 1, {.e = 3.0, .h = 0.1, .m = 0.2, .s = 2, .u = 0.3, .w = 1}),
              (record_list{seq, str("G65"), str("P9834"), str("X6."), str("Y4."), str("E3."), str("H0.1"), str("M0.2"),
                       str("S2."), datum, offset, str("U0.3"), str("W1."), eol}));
}

TEST_F(RenishawLatheFeatureToFeature, ModesTwoToFourWriteAnglesAndDistances)
{
    // The difference is (0, -2), which gives the angle -90 and the distance 2. Swapping the two
    // positions below turns the angle to 90 and leaves the distance alone.
    place({0, 0, 0}, {0, 2, 0});
    EXPECT_EQ(full(0, true, 2, {.h = 0.1, .w = 2}), line({"G65", "P9834", "A-90.", "D2.", "H0.1", "W2."}));
    place({0, 2, 0}, {0, 0, 0});
    EXPECT_EQ(full(0, true, 2), line({"G65", "P9834", "A90.", "D2."}));

    // The differences 3 and 4 give the angle atan(4 / 3) = 53.1301 degrees and the distance 5. H
    // is passed in modes 3 and 4 too but does not appear there, unlike in mode 2; W does.
    place({3, 0, 4}, {0, 0, 0});
    EXPECT_EQ(full(0, false, 3, {.h = 0.1, .w = 1}), line({"G65", "P9634", "A53.1301", "X4.", "W1."}));
    EXPECT_EQ(full(0, true, 3), line({"G65", "P9834", "A53.1301", "X4.", "Z4."}));
    EXPECT_EQ(full(0, true, 4, {.h = 0.1, .w = 1}), line({"G65", "P9834", "D5.", "X4.", "Z4.", "W1."}));
    EXPECT_EQ(full(0, false, 4), line({"G65", "P9634", "D5.", "X4."}));

    // Coinciding features and other modes: the call head alone.
    place({1, 1, 1}, {1, 1, 1});
    for (const int mode : {2, 3, 4, 0, 5})
        EXPECT_EQ(full(0, true, mode, {.h = 0.1, .w = 1}), line({"G65", "P9834"})) << mode;
    place({1, 1, 5}, {1, 1, 1});
    EXPECT_EQ(full(0, true, 2, {.w = 1}), line({"G65", "P9834"}));  // no planar distance
    // An unsupported family still opens and closes its block, so a sequence number and a line end
    // remain.
    EXPECT_EQ(full(-1, true, 1), (record_list{seq, eol}));
}

TEST_F(RenishawLatheFeatureToFeature, SiemensStandardWritesTheCallLast)
{
    settings().post.machine_type = L"Y-Axis - Standard";
    place({10, 5, 0}, {4, 1, 0});
    // Here the values are assigned to R parameters first and the L call closes the block. S is
    // written as 2 without a decimal point, where family 0 writes S2. with one.
    EXPECT_EQ(full(7, true, 1, {.e = 3.0, .h = 0.1, .m = 0.2, .s = 2, .u = 0.3, .w = 1}),
              (record_list{seq, str("R24=6."), str("R25=4."), str("R8=3."), str("R11=0.1"), str("R13=0.2"), str("R19=2"),
                       "9500 output_set_datum_updated|2", "9504 output_set_work_offset_updated|2", str("R21=0.3"),
                       str("R23=1."), str("L9834"), eol}));
    place({0, 0, 0}, {0, 2, 0});
    EXPECT_EQ(full(7, false, 2), line({"R1=-90.", "R7=2.", "L9634"}));
    settings().post.machine_type = L"";
    EXPECT_EQ(full(7, true, 1), record_list{});
}

TEST_F(RenishawLatheFeatureToFeature, SiemensHmiWritesSeventeenPositions)
{
    settings().post.machine_type = L"Y-Axis - HMI";
    place({10, 5, 0}, {4, 1, 0});
    // The expected list is put together piece by piece because each piece is written without a
    // space and so takes two records, the flag and the text.
    record_list expected = {seq, str("RSP_9834")};
    const auto add = [&](const std::string& piece) {
        for (const auto& r : tight(piece))
            expected.push_back(r);
    };
    add("(");
    add(",");
    add(",");
    add("6.");
    add(",");
    add("4.");
    add(",");
    // Each turn closes one empty position. With the four commas before it that makes sixteen, so
    // the 1. of W lands in position seventeen.
    for (int position = 5; position <= 16; ++position)
        add(",");
    add("1.");
    add(")");
    expected.push_back(eol);
    EXPECT_EQ(full(7, true, 1, {.w = 1}), expected);

    restart();
    text_only();
    // Unlike the helper in full(), this enables whatever it is given, so the zero for W is written
    // as 0. in the last position.
    const auto all = [](parameter_ptr p, const variant& value) { return set(p, value); };
    LatheMacroOutput out = output(7);
    out.write_feature_to_feature_call(false, 1, *cycle, all(rl::make_parameter_experience_value(L"", L"", false), 3),
                                      all(rl::make_parameter_dimension_tolerance(L"", L"", false), 0.1),
                                      all(rl::make_parameter_true_position_tolerance(L"", L"", false), 0.2),
                                      rl::make_parameter_work_offset(L"", L"", {{2, L"", {}}}, 2),
                                      all(rl::make_parameter_upper_tolerance_limit(L"", L"", false), 0.3),
                                      all(rl::make_parameter_print_data(L"", L""), 0), {});
    ASSERT_EQ(text_lines().size(), 1u);
    // With the flag off, the 6. moves from the third position to the fifth while 4. stays in the
    // fourth. E, H, M, S, U and W take positions 8, 9, 11, 12, 15 and 17. The start of the line is
    // left open because it holds the block number.
    EXPECT_TRUE(text_lines()[0].ends_with(L" RSP_9634(,,,4.,6.,,,3.,0.1,,0.2,2,,,0.3,,0.)")) << text_lines()[0];

    // Mode 2 writes its first five positions after a blank.
    place({0, 0, 0}, {0, 2, 0});
    restart();
    text_only();
    // Null is accepted for each of the six parameters and leaves its position empty.
    output(7).write_feature_to_feature_call(true, 2, *cycle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {});
    EXPECT_TRUE(text_lines()[0].ends_with(L" RSP_9834( -90., 2., , , ,,,,,,,,,,,,)")) << text_lines()[0];
    place({3, 0, 4}, {0, 0, 0});
    restart();
    text_only();
    output(7).write_feature_to_feature_call(true, 3, *cycle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {});
    // In mode 3 the blank stands before the angle alone; in mode 4 below it stands before the
    // distance, which takes the second position.
    EXPECT_TRUE(text_lines()[0].ends_with(L" RSP_9834( 53.1301,,,,4.,,,,,,,,,,,,)")) << text_lines()[0];
    restart();
    text_only();
    output(7).write_feature_to_feature_call(false, 4, *cycle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {});
    EXPECT_TRUE(text_lines()[0].ends_with(L" RSP_9634(, 5.,4.,,,,,,,,,,,,,,)")) << text_lines()[0];

    place({1, 1, 1}, {1, 1, 1});
    // With coinciding features the brackets stay but the commas go, and W is dropped even though
    // it is on.
    EXPECT_EQ(full(7, true, 3, {.w = 1}), joined({{seq, str("RSP_9834")}, tight("("), tight(")"), {eol}}));
}

TEST_F(RenishawLatheFeatureToFeature, BareCallsByFamilyAndMachineType)
{
    place({10, 5, 0}, {4, 1, 0});
    EXPECT_EQ(bare(0, true), line({"G65", "P9834"}));
    EXPECT_EQ(bare(5, false), line({"G65", "P9634"}));
    EXPECT_EQ(bare(4, true), line({"G65", "P9318"}));
    EXPECT_EQ(bare(6, false), line({"CALL", "O9634"}));
    EXPECT_EQ(bare(-1, true), (record_list{seq, eol}));
    settings().post.machine_type = L"Y-Axis - Standard";
    EXPECT_EQ(bare(7, true), line({"L9834"}));
    settings().post.machine_type = L"Y-Axis - HMI";
    // The empty argument list is written as one piece, unlike the full call, which writes its
    // brackets and commas separately.
    EXPECT_EQ(bare(7, true), joined({{seq, str("RSP_9834")}, tight("(,,,,,,,,,,,,,,,,)"), {eol}}));
    settings().post.machine_type = L"Lathe";
    EXPECT_EQ(bare(7, true), (record_list{seq, eol}));
}

TEST_F(RenishawLatheFeatureToFeature, ResultsFollowTheCallAndNothingIsWrittenWithoutAReference)
{
    place({10, 5, 0}, {4, 1, 0});
    const auto x = probing::lathe::make_result_ftf_x_incremental();
    x->enabled = true;
    x->value = L"#700";
    // This result is enabled as well but is no feature-to-feature result, so it must not show up
    // after the call.
    const auto plain = probing::lathe::make_result_center_x_actual();
    plain->enabled = true;
    plain->value = L"#701";
    EXPECT_EQ(full(0, false, 1, {}, {x, plain}),
              joined({line({"G65", "P9634", "Z6.", "Y4."}),
                      line({"#700", "=", "#137", "(FEATURE TO FEATURE ACTUAL: INCREMENTAL X)"})}));
    settings().post.machine_type = L"Lathe";
    // With this machine type the call itself writes nothing, yet the result line still follows.
    EXPECT_EQ(full(7, true, 1, {}, {x}), line({"#700", "=", "_RENC[35]", "(FEATURE TO FEATURE ACTUAL: INCREMENTAL X)"}));

    // Family 0 is supported and the result is enabled, so the empty list comes from the state of
    // the two cycles. Not even a block number is written, unlike for an unsupported family.
    const auto nothing = [&] {
        EXPECT_EQ(full(0, true, 1, {}, {x}), record_list{});
        EXPECT_EQ(bare(0, true), record_list{});
    };
    previous = std::make_shared<feature_cycle>(true, utility::vector_3d(4, 1, 0));  // itself relative
    cycle->reference_cycle = previous;
    nothing();
    cycle->reference_cycle.reset();
    nothing();
    cycle = std::make_shared<feature_cycle>(false, utility::vector_3d(10, 5, 0));
    previous = std::make_shared<feature_cycle>(false, utility::vector_3d());
    cycle->reference_cycle = previous;
    nothing();
}

}  // namespace renishaw_lathe_feature_to_feature_test
