/*
 * Checks the argument words that macro_call_writer produces, one member call at a time, against
 * the exact records the call leaves behind. A value goes from a table row or a literal through a
 * member pointer into the writer of one control kind, and the records come back as strings to
 * compare. Writer and record list are shared fixture state, so a restart comes before each write.
 * Kind 7 is compared with the okuma spellings, kind 5 with the haas letters where they differ, and
 * kind -1 has to stay silent. Work offsets leave three records instead of one, so they have their
 * own helper and tests.
 */
#include "renishaw_writer_fixture.h"

#include "renishaw_fixture.h"

namespace renishaw_argument_words_test {

using namespace renishaw_test;

using word_writer = void (macro_call_writer::*)(const variant&) const;

// One row holds what a member should write for every kind: a prefix for the common case, two
// overrides, and the number format that goes with each.
struct word_row {
    const char* name;
    // Only members taking a single variant fit this pointer; write_width_r has a second argument
    // and is therefore tested through a lambda further down.
    word_writer write;
    const char* letter;
    // Null means kind 5 uses the common letter. With "D" in the write_tool_radius_offset row, kind
    // 5 expects D1.235 where the other common kinds expect E1.235.
    const char* haas_letter;  // where haas differs
    const char* okuma;
    // An id from 1 to 4, used directly as an index into the list of formatted samples, so it must
    // stay within that list.
    int format;
    // Kept apart from format because the two can differ: write_width_t expects T1.235 in general
    // but PT=1 on kind 7.
    int okuma_format;
    // Wins over the letters: when set, kinds 5 and 8 must write no record at all.
    bool none_on_haas_and_doosan;
};

// Expands to two initializers, the member's name as text and its address, so the name shown in a
// failure can't drift from the member called.
#define WORD(member) #member, &macro_call_writer::member
// Members that share a letter still get a row each, since they may differ in format or in kinds:
// write_k is silent on kinds 5 and 8 while write_k_experience_value writes there with the same
// letter.
const word_row word_rows[] = {
    {WORD(write_x), "X", nullptr, "PX=", 2, 2, false},
    {WORD(write_y), "Y", nullptr, "PY=", 2, 2, false},
    {WORD(write_z), "Z", nullptr, "PZ=", 2, 2, false},
    {WORD(write_x_distance), "X", nullptr, "PX=", 4, 4, false},
    {WORD(write_y_distance), "Y", nullptr, "PY=", 4, 4, false},
    {WORD(write_x_span), "X", nullptr, "PX=", 2, 2, false},
    {WORD(write_y_span), "Y", nullptr, "PY=", 2, 2, false},
    {WORD(write_x_displacement), "X", nullptr, "PX=", 2, 2, false},
    {WORD(write_y_displacement), "Y", nullptr, "PY=", 2, 2, false},
    {WORD(write_z_displacement), "Z", nullptr, "PZ=", 2, 2, false},
    {WORD(write_a), "A", nullptr, "PA=", 3, 3, false},
    {WORD(write_a_measuring_face), "A", nullptr, "PA=", 3, 3, false},
    {WORD(write_b_angle), "B", nullptr, "PB=", 3, 3, false},
    {WORD(write_b_angle_tolerance), "B", nullptr, "PB=", 3, 3, false},
    {WORD(write_b_calibration), "B", nullptr, "PB=", 3, 3, false},
    {WORD(write_b_feature_count), "B", nullptr, "PB=", 4, 4, false},
    {WORD(write_b_tool_setter_options), "B", nullptr, "PB=", 4, 4, false},
    {WORD(write_c_angle), "C", nullptr, "PC=", 3, 3, false},
    {WORD(write_c_pitch_diameter), "C", nullptr, "PC=", 4, 4, false},
    {WORD(write_c_correction), "C", nullptr, "CK=", 4, 4, true},
    {WORD(write_d), "D", nullptr, "PD=", 4, 4, false},
    {WORD(write_d_width), "D", nullptr, "PD=", 4, 4, false},
    {WORD(write_e_height), "E", nullptr, "PE=", 4, 4, false},
    {WORD(write_e_experience_value), "E", nullptr, "PE=", 4, 4, false},
    {WORD(write_h_tolerance), "H", nullptr, "PH=", 4, 4, false},
    {WORD(write_h_position_p2_p4), "H", nullptr, "PH=", 4, 4, false},
    {WORD(write_i_spacing), "I", nullptr, "PI=", 4, 4, false},
    {WORD(write_i_size_adjustment), "I", nullptr, "PI=", 4, 4, false},
    {WORD(write_j_spacing), "J", nullptr, "PJ=", 4, 4, false},
    {WORD(write_j_experience_value), "J", nullptr, "PJ=", 4, 4, false},
    {WORD(write_k), "K", nullptr, "PK=", 4, 4, true},
    {WORD(write_k_experience_value), "K", nullptr, "PK=", 4, 4, false},
    {WORD(write_k_height), "K", nullptr, "PK=", 2, 2, false},
    {WORD(write_m_position_tolerance), "M", nullptr, "PM=", 4, 4, false},
    {WORD(write_m_spare_tool), "M", nullptr, "PM=", 4, 4, false},
    {WORD(write_m_out_of_tolerance), "M", nullptr, "PM=", 4, 4, false},
    {WORD(write_q_overtravel), "Q", nullptr, "PQ=", 4, 4, false},
    {WORD(write_r_radial_clearance), "R", nullptr, "PR=", 4, 4, false},
    {WORD(write_t_tool_offset), "T", nullptr, "PT=", 4, 4, false},
    {WORD(write_t_point_distance), "T", nullptr, "PT=", 4, 4, false},
    {WORD(write_u_upper_tolerance), "U", nullptr, "PU=", 4, 4, false},
    {WORD(write_u_radial_distance), "U", nullptr, "PU=", 4, 4, false},
    {WORD(write_v_tolerance_zone), "V", nullptr, "PV=", 4, 4, false},
    {WORD(write_v_position_p1_p3), "V", nullptr, "PV=", 4, 4, false},
    {WORD(write_w_print_data), "W", nullptr, "PW=", 4, 4, false},
    {WORD(write_w_spindle_clearance), "W", nullptr, "PW=", 4, 4, false},
    {WORD(write_tool_radius_offset), "E", "D", "PE=", 4, 4, false},
    {WORD(write_cutter_diameter), "D", "S", "PR=", 4, 4, false},
    {WORD(write_width_x), "X", nullptr, "PX=", 2, 2, false},
    {WORD(write_width_y), "Y", nullptr, "PY=", 2, 2, false},
    {WORD(write_width_z), "Z", nullptr, "PZ=", 2, 2, false},
    {WORD(write_width_h), "H", nullptr, "PH=", 4, 4, false},
    {WORD(write_width_m), "M", nullptr, "PM=", 2, 2, false},
    {WORD(write_width_q), "Q", nullptr, "PQ=", 4, 4, false},
    {WORD(write_width_t), "T", nullptr, "PT=", 4, 1, false},
    {WORD(write_width_w), "W", nullptr, "PW=", 4, 1, false},
    {WORD(write_width_u), "U", nullptr, "PU=", 4, 4, false},
    {WORD(write_width_v), "V", nullptr, "PV=", 4, 4, false},
};
#undef WORD

// The S word with its datum and work-offset records.
std::vector<std::string> s_word(const std::string& word, const std::string& datum, const std::string& number)
{
    // The datum is the number as written in the word, the last argument the plain offset number.
    // For offset 7 on kind 5 these are "154.01" and "7", so the two records can't be built from
    // one value.
    return {str(word), code(9500, "output_set_datum_updated", datum),
            code(9504, "output_set_work_offset_updated", number)};
}

class RenishawArgumentWords : public RenishawWriterFixture {
protected:
    // Gives back only what this one call wrote, which lets a test chain several checks without
    // clearing anything itself. An empty result means the member wrote nothing.
    std::vector<std::string> written(int kind, word_writer write, const variant& value)
    {
        // Has to come before the write, so that the records read afterwards belong to this call.
        restart();
        (at(kind).*write)(value);
        return records();
    }
};

// Runs the whole table against every kind the fixture lists, first with a number and then with an
// empty variant.
TEST_F(RenishawArgumentWords, EveryMemberByKind)
{
    // Formats that tell the four ids apart.
    const char* const formatted[] = {"", "1", "1.2", "1.23", "1.235"};
    // The samples start with an unused empty string so that format ids 1 to 4 index them without
    // an offset.
    for (const word_row& row : word_rows)
        for (const auto& [kind, name] : kinds()) {
            SCOPED_TRACE(std::string(row.name) + " on " + name);
            restart();
            // The four formats have zero to three decimals, so 1.23456 comes out as 1, 1.2, 1.23
            // or 1.235. A member using the wrong id is thus visible in its text. They are set
            // after the restart and before the write that needs them.
            writer().number_formats.parse(L"1 0", 1);
            writer().number_formats.parse(L"1.1", 2);
            writer().number_formats.parse(L"1.2", 3);
            writer().number_formats.parse(L"1.3", 4);
            (at(kind).*row.write)(variant(1.23456));
            // Starts empty and stays so for a negative kind, which makes silence the expected
            // outcome there.
            std::vector<std::string> expected;
            // The order of the branches matters: kind 7 and the haas override must be tested
            // before the general case, which would match both of them too.
            if (kind == 7)
                expected = {str(std::string(row.okuma) + formatted[row.okuma_format])};
            else if (kind == 5 && row.haas_letter)
                expected = {str(std::string(row.haas_letter) + formatted[row.format])};
            else if (kind >= 0)
                expected = {str(std::string(row.letter) + formatted[row.format])};
            // Applied after the prefix is chosen, so it overrides whatever the branches set.
            if (row.none_on_haas_and_doosan && (kind == 5 || kind == 8))
                expected.clear();
            EXPECT_EQ(records(), expected);
            // An empty value must suppress the word on all kinds, including those that wrote one
            // just above.
            EXPECT_TRUE(written(kind, row.write, variant()).empty());
        }
}

// For these three members zero means the choice is off, so the word is dropped instead of being
// written as W0. or M0.
TEST_F(RenishawArgumentWords, ZeroChoicesWriteNothing)
{
    // The 0.4 case shows that a fraction this small counts as zero too, not just an exact 0.
    for (word_writer write : {&macro_call_writer::write_w_print_data, &macro_call_writer::write_width_w,
                              &macro_call_writer::write_m_out_of_tolerance})
        for (const variant& zero : {variant(0), variant(0.0), variant(0.4)})
            EXPECT_TRUE(written(1, write, zero).empty());
    // The counterpart: a choice of 1 does write, so the silence above comes from the value and not
    // from the member.
    EXPECT_EQ(written(1, &macro_call_writer::write_m_out_of_tolerance, variant(1)), std::vector{str("M1.")});
}

// Both members write a W word but treat choices 3 and 4 differently. write_w_print_data turns them
// into 1.1 and 2.1, while write_width_w passes the number on, giving W3. and W4.
TEST_F(RenishawArgumentWords, PrintDataWritesTheReporterChoicesAsFixedWords)
{
    const struct {
        int kind;
        int choice;
        const char* print_data;
        const char* width_w;
    } rows[] = {{1, 1, "W1.", "W1."},         {1, 2, "W2.", "W2."},         {1, 3, "W1.1", "W3."},
                {1, 4, "W2.1", "W4."},        {7, 1, "PW=1.", "PW=1"},      {7, 3, "PW=1.1", "PW=3"},
                {7, 4, "PW=2.1", "PW=4"},     {5, 3, "W1.1", "W3."},        {9, 4, "W2.1", "W4."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.choice));
        // On kind 7 the print data keeps its point, as in PW=1., whereas write_width_w goes
        // through format 1 there and gives PW=1.
        EXPECT_EQ(written(row.kind, &macro_call_writer::write_w_print_data, variant(row.choice)),
                  std::vector{str(row.print_data)});
        EXPECT_EQ(written(row.kind, &macro_call_writer::write_width_w, variant(row.choice)),
                  std::vector{str(row.width_w)});
    }
    EXPECT_TRUE(written(-1, &macro_call_writer::write_w_print_data, variant(3)).empty());
}

// Covers the members that change the value or skip the letter: a percentage written as a fraction,
// a radial distance with its sign turned, and text passed through as it stands.
TEST_F(RenishawArgumentWords, FeedbackPercentRadialSignAndCustomValue)
{
    // The percentage is divided by 100, so 75 becomes F0.75, and an integer 50 gives 0.5 without
    // being cut to zero.
    EXPECT_EQ(written(1, &macro_call_writer::write_f_feedback_percent, variant(75.0)), std::vector{str("F0.75")});
    EXPECT_EQ(written(1, &macro_call_writer::write_f_feedback_percent, variant(50)), std::vector{str("F0.5")});
    EXPECT_EQ(written(7, &macro_call_writer::write_f_feedback_percent, variant(100.0)), std::vector{str("PF=1.")});
    EXPECT_TRUE(written(1, &macro_call_writer::write_f_feedback_percent, variant()).empty());

    // Does the work of written for a member with a second argument, including the restart.
    const auto width_r = [this](int kind, const variant& value, bool keep) {
        restart();
        at(kind).write_width_r(value, keep);
        return records();
    };
    // Without the keep flag the sign is reversed in both directions: 2.5 gives R-2.5 and -2.5
    // gives R2.5. With the flag the value stays as passed.
    EXPECT_EQ(width_r(1, variant(2.5), false), std::vector{str("R-2.5")});
    EXPECT_EQ(width_r(1, variant(2.5), true), std::vector{str("R2.5")});
    EXPECT_EQ(width_r(1, variant(-2.5), false), std::vector{str("R2.5")});
    // Zero must not turn into a negative zero such as R-0. when the sign is reversed.
    EXPECT_EQ(width_r(1, variant(0.0), false), std::vector{str("R0.")});
    EXPECT_EQ(width_r(7, variant(3), false), std::vector{str("PR=-3.")});
    EXPECT_TRUE(width_r(1, variant(), false).empty());

    // Custom text carries its own address, so no letter is added, not even the P and equals sign
    // that kind 7 puts before other words.
    for (int kind : {0, 5, 7, 9})
        EXPECT_EQ(written(kind, &macro_call_writer::write_custom_value, variant(L"T12")), std::vector{str("T12")});
    EXPECT_EQ(written(1, &macro_call_writer::write_custom_value, variant(L"#120")), std::vector{str("#120")});
    EXPECT_TRUE(written(-1, &macro_call_writer::write_custom_value, variant(L"T12")).empty());
    EXPECT_TRUE(written(1, &macro_call_writer::write_custom_value, variant()).empty());
}

// Pins how a work offset number maps to the number in the S word, with rows on both sides of each
// limit.
TEST_F(RenishawArgumentWords, WorkOffsetWordsAndTheirRecords)
{
    // On kind 5, 1 to 6 and 110 to 129 are written directly and the rest as 154 with the number
    // less 6: 7 gives 154.01, 109 gives 154.103. Kinds 0, 1 and 9 add 94 from 7 on, so 306 gives
    // 400. Kind 6 writes 7 directly and starts at 101 with 8. Kind 7 writes the number unchanged
    // and without a point.
    const struct {
        int kind;
        int work_offset;
        std::vector<std::string> records;
    } rows[] = {
        {5, 3, s_word("S3.", "3.", "3")},
        {5, 6, s_word("S6.", "6.", "6")},
        {5, 7, s_word("S154.01", "154.01", "7")},
        {5, 8, s_word("S154.02", "154.02", "8")},
        {5, 105, s_word("S154.99", "154.99", "105")},
        {5, 109, s_word("S154.103", "154.103", "109")},
        {5, 110, s_word("S110.", "110.", "110")},
        {5, 115, s_word("S115.", "115.", "115")},
        {5, 129, s_word("S129.", "129.", "129")},
        {5, 130, s_word("S154.124", "154.124", "130")},
        {1, 1, s_word("S1.", "1.", "1")},
        {1, 6, s_word("S6.", "6.", "6")},
        {1, 7, s_word("S101.", "101.", "7")},
        {0, 8, s_word("S102.", "102.", "8")},
        {9, 306, s_word("S400.", "400.", "306")},
        {6, 7, s_word("S7.", "7.", "7")},
        {6, 8, s_word("S101.", "101.", "8")},
        {7, 2, s_word("PS=2", "2", "2")},
        {7, 300, s_word("PS=300", "300", "300")},
        {1, 0, s_word("S0.", "0.", "0")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.work_offset));
        // Comparing the full list also fixes the order: the word first, then the datum, then the
        // offset number.
        EXPECT_EQ(written(row.kind, &macro_call_writer::write_s_work_offset, variant(row.work_offset)), row.records);
    }
    EXPECT_TRUE(written(1, &macro_call_writer::write_s_work_offset, variant()).empty());
    EXPECT_TRUE(written(-1, &macro_call_writer::write_s_work_offset, variant(1)).empty());
}

// An offset of -1 asks the writer to look up the plane by id and use its offset plus one, before
// the mapping for the kind applies.
TEST_F(RenishawArgumentWords, TheAutomaticWorkOffsetComesFromThePlane)
{
    // The pairs are plane id and stored offset, where -1 marks a plane that has none.
    set_planes_with_work_offsets({{3, 0}, {4, 7}, {5, -1}});
    const auto automatic = [this](int kind, int plane_id) {
        restart();
        at(kind, -1, plane_id).write_s_work_offset(variant(-1));
        return records();
    };
    EXPECT_EQ(automatic(1, 3), s_word("S1.", "1.", "1"));
    // Stored 7 becomes offset 8, which kind 1 then writes as 8 plus 94, or 102. Kind 7 writes the
    // same 8 directly.
    EXPECT_EQ(automatic(1, 4), s_word("S102.", "102.", "8"));
    EXPECT_EQ(automatic(7, 4), s_word("PS=8", "8", "8"));
    // A stored -1 plus one gives 0, so the word is S0. and not S-1.
    EXPECT_EQ(automatic(1, 5), s_word("S0.", "0.", "0"));
    // Plane 42 isn't among those set, so there is nothing to add one to and the -1 goes out
    // unchanged.
    EXPECT_EQ(automatic(1, 42), s_word("S-1.", "-1.", "-1"));
    EXPECT_EQ(automatic(7, 42), s_word("PS=-1", "-1", "-1"));
}

}  // namespace renishaw_argument_words_test
