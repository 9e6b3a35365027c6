// The Marposs macro writer over the lathe output context, family by family: call heads, probe
// blocks, protected moves, argument words, work-offset words, machine variables, result lines,
// the feature-to-feature line and the two cycle texts.
#include "marposs_fixture.h"

#include "probing/lathe/parameters.h"
#include "probing/extensions/marposs/macro_writer.h"

#include <gtest/gtest.h>

namespace marposs_writer_test {

using namespace marposs_test;
namespace marposs = probing::third_party::marposs;

// Cases share one pattern: restart() empties the records, at(family) builds a context, a writer
// runs, and records() or record_lines() is compared whole. Families are 0 fanuc, 1 haas, 2 mazak
// and 3 okuma; -1 stands for a control none of the writers knows.
class MarpossWriter : public MarpossFixture {
protected:
    // Formats that tell the four ids apart for the value 1.23456.
    void distinct_formats()
    {
        // Restarting here means a caller that loops over cases needs no restart() of its own, but
        // it must create its context after this call.
        restart();
        // With these formats 1.23456 comes out as 1, 1.2, 1.23 and 1.235 for ids 1 to 4, so a
        // writer that picks the wrong id shows up in the digits.
        const std::pair<const wchar_t*, int> formats[] = {{L"1 0", 1}, {L"1.1", 2}, {L"1.2", 3}, {L"1.3", 4}};
        for (const auto& [text, id] : formats)
            writer().number_formats.parse(text, id);
    }
};

TEST_F(MarpossWriter, DialectIsZeroOnlyForTheControlVersionNgc)
{
    // The comparison is exact: lower case or a trailing blank already gives -1. The two dialects
    // matter for the haas machine variables, which are shifted by 10050 for dialect 0 and by 50
    // for dialect -1.
    const std::pair<const wchar_t*, int> rows[] = {{L"NGC", 0}, {L"ngc", -1}, {L"NGC ", -1}, {L"", -1}, {L"2008", -1}};
    for (const auto& [version, dialect] : rows) {
        // The setting changes between calls without a restart, so the function has to read it on
        // each call and must not keep an earlier answer.
        settings().post.control_version = version;
        EXPECT_EQ(marposs::macro_variable_dialect(), dialect) << utility::to_utf8(version);
    }
}

// The head holds just the call word and the program number; argument words are added by separate
// writers afterwards.
TEST_F(MarpossWriter, CallHeadByFamily)
{
    // The number 9812 gets the prefix P after G65 and O after CALL. The unknown family writes no
    // record at all, not even a bare program number.
    const std::pair<int, std::vector<std::string>> rows[] = {{0, {str("G65"), str("P9812")}},
                                                             {1, {str("G65"), str("P9812")}},
                                                             {2, {str("G65"), str("P9812")}},
                                                             {3, {str("CALL"), str("O9812")}},
                                                             {-1, {}}};
    for (const auto& [family, expected] : rows) {
        restart();
        auto ctx = at(family);
        marposs::write_macro_call(ctx, 9812);
        EXPECT_EQ(records(), expected) << family;
    }
}

TEST_F(MarpossWriter, ProbeBlocksCallTheirProgramsOrWriteTheCustomLines)
{
    // These records frame the blocks: the first pair encloses the switch-on lines, the second pair
    // the switch-off lines. They are expected around custom lines as well as around a program
    // call.
    const std::string on = "9750 unknown|", on_end = "9751 unknown|", off = "9752 unknown|", off_end = "9753 unknown|";
    // Both blocks go through one context without a restart, which also checks that records are
    // appended in call order.
    auto ctx = at(0);
    marposs::write_probe_on(ctx, true);
    marposs::write_probe_off(ctx, true);
    EXPECT_EQ(records(), joined({{on}, line({"G65", "P9209"}), {on_end}, {off}, line({"G65", "P9210"}), {off_end}}));

    restart();
    auto okuma = at(3);
    marposs::write_probe_on(okuma, true);
    EXPECT_EQ(records(), joined({{on}, line({"CALL", "O9209"}), {on_end}}));

    // Not wanted, or no family that knows the programs: nothing.
    restart();
    // Neither case may leave the framing records behind, so the decision to write has to fall
    // before the first of them is sent.
    auto not_wanted = at(0);
    marposs::write_probe_on(not_wanted, false);
    marposs::write_probe_off(not_wanted, false);
    auto unknown = at(-1);
    marposs::write_probe_on(unknown, true);
    marposs::write_probe_off(unknown, true);
    EXPECT_EQ(records(), std::vector<std::string>{});

    // The settings' own lines replace the call; switched on without lines, nothing at all.
    settings().has_probe_on = true;
    // Each custom line is passed on as a single piece of text: "G4 P500" is expected as one word
    // of its line, not split at the blank. Family 1 is used although it has its own call, to show
    // that the custom lines win.
    settings().probe_on = {L"M45", L"G4 P500"};
    settings().has_probe_off = true;
    // An empty list with the switch on suppresses the whole off block, including its two framing
    // records, and does not fall back to the program call.
    settings().probe_off = {};
    // The restart drops the records but leaves the settings in force, so they can be assigned
    // before it.
    restart();
    auto custom = at(1);
    marposs::write_probe_on(custom, true);
    marposs::write_probe_off(custom, true);
    EXPECT_EQ(records(), joined({{on}, line({"M45"}), line({"G4 P500"}), {on_end}}));
}

TEST_F(MarpossWriter, ProtectedMoveByFamily)
{
    // Runs one move on fresh records and returns what it wrote. An empty variant stands for a
    // value that is not given and must produce no word, whereas a given value is written in the
    // fixed order X, Y, Z, F.
    const auto move = [&](int family, const variant& x, const variant& y, const variant& z, const variant& f) {
        restart();
        auto ctx = at(family);
        marposs::write_protected_move(ctx, CycleCategory::lathe_datum(1), x, y, z, f);
        return records();
    };
    EXPECT_EQ(move(0, variant(12.5), variant(), variant(-3.0), variant()), line({"G65", "P9011", "X12.5", "Z-3."}));
    // Haas calls program 9211 where the other known families call 9011; the argument words are the
    // same as on fanuc.
    EXPECT_EQ(move(1, variant(12.5), variant(), variant(-3.0), variant()), line({"G65", "P9211", "X12.5", "Z-3."}));
    // Y alone is enough to start the move, and the feed then follows as the last word.
    EXPECT_EQ(move(2, variant(), variant(4.0), variant(), variant(2000.0)), line({"G65", "P9011", "Y4.", "F2000."}));
    // Okuma puts the prefix REN and an equals sign on the axis words and the feed, so 12.5 on X
    // becomes RENX=12.5.
    EXPECT_EQ(move(3, variant(12.5), variant(4.0), variant(-3.0), variant(2000.0)),
              line({"CALL", "O9011", "RENX=12.5", "RENY=4.", "RENZ=-3.", "RENF=2000."}));
    // The feed alone starts no move.
    EXPECT_EQ(move(0, variant(), variant(), variant(), variant(2000.0)), std::vector<std::string>{});
}

using argument_writer = void (*)(LatheMacroOutput&, const variant&);

// One argument writer with the text expected from it. A null mazak_letter means mazak uses the
// same letter as fanuc and haas. The formatted text also pins the number format: 1 is id 1, 1.2 is
// id 2, 1.23 is id 3 and 1.235 is id 4.
struct word_row {
    argument_writer write;
    const char* name;
    const char* letter;        // fanuc and haas
    const char* mazak_letter;  // where it differs
    const char* okuma;
    const char* formatted;     // 1.23456 in the writer's format
};

TEST_F(MarpossWriter, ArgumentWordsByFamilyAndFormat)
{
    // Several writers share a letter, for example pd and rend both give D, and only the okuma
    // names PD= and REND= keep them apart. The pi row is the one with a different mazak letter, K
    // in place of I.
    const word_row rows[] = {
        {marposs::write_argument_px, "px", "X", nullptr, "PX=", "1.2"},
        {marposs::write_argument_py, "py", "Y", nullptr, "PY=", "1.2"},
        {marposs::write_argument_pz, "pz", "Z", nullptr, "PZ=", "1.2"},
        {marposs::write_size_px, "size px", "X", nullptr, "PX=", "1.2"},
        {marposs::write_size_py, "size py", "Y", nullptr, "PY=", "1.2"},
        {marposs::write_size_pz, "size pz", "Z", nullptr, "PZ=", "1.2"},
        {marposs::write_argument_pi, "pi", "I", "K", "PI=", "1.2"},
        {marposs::write_argument_pd, "pd", "D", nullptr, "PD=", "1.235"},
        {marposs::write_argument_rend, "rend", "D", nullptr, "REND=", "1.235"},
        {marposs::write_argument_rena, "rena", "A", nullptr, "RENA=", "1.23"},
        {marposs::write_argument_pu, "pu", "U", nullptr, "PU=", "1.235"},
        {marposs::write_argument_renm, "renm", "M", nullptr, "RENM=", "1.235"},
        {marposs::write_argument_renu, "renu", "U", nullptr, "RENU=", "1.235"},
        {marposs::write_argument_pr, "pr", "R", nullptr, "PR=", "1.235"},
        {marposs::write_argument_ps, "ps", "S", nullptr, "PS=", "1.235"},
        {marposs::write_argument_pt, "pt", "T", nullptr, "PT=", "1.235"},
        {marposs::write_argument_renv, "renv", "V", nullptr, "RENV=", "1.235"},
        {marposs::write_argument_pq, "pq", "Q", nullptr, "PQ=", "1.235"},
        {marposs::write_argument_rene, "rene", "E", nullptr, "RENE=", "1.235"},
        {marposs::write_argument_pm, "pm", "M", nullptr, "PM=", "1.235"},
        {marposs::write_argument_pc, "pc", "C", nullptr, "PC=", "1"},
    };
    for (const word_row& row : rows)
        for (const int family : {0, 1, 2, 3, -1}) {
            // Has to run for each case, because it is also what clears the records of the case
            // before.
            distinct_formats();
            auto ctx = at(family);
            row.write(ctx, variant(1.23456));
            // The second call passes no value and must add nothing, so the expected list still
            // holds a single record.
            row.write(ctx, variant());
            // For the pi row this gives I1.2 on families 0 and 1, K1.2 on 2 and PI=1.2 on 3. The
            // prefix picked for family -1 is not used, since the expected list is empty there.
            const std::string prefix = family == 3 ? row.okuma
                                       : family == 2 && row.mazak_letter ? row.mazak_letter
                                                                          : row.letter;
            const std::vector<std::string> expected =
                family == -1 ? std::vector<std::string>{} : std::vector<std::string>{str(prefix + row.formatted)};
            EXPECT_EQ(records(), expected) << row.name << " family " << family;
        }
}

TEST_F(MarpossWriter, FeedbackIsWrittenAsAFractionAndPrintDataNoIsLeftOut)
{
    // The percentage is divided by 100, so 50 becomes F0.5. The value is passed as an integer on
    // purpose of the check: an integer division would give 0.
    auto ctx = at(0);
    marposs::write_argument_renf(ctx, variant(50));
    // Zero is left out like a missing value, while 1 and 2 are written. A caller therefore cannot
    // force a Q0 word through this writer.
    marposs::write_argument_pq(ctx, variant(0));
    marposs::write_argument_pq(ctx, variant(1));
    marposs::write_argument_pq(ctx, variant(2));
    EXPECT_EQ(records(), (std::vector<std::string>{str("F0.5"), str("Q1."), str("Q2.")}));

    restart();
    auto okuma = at(3);
    // The okuma word carries the same fraction, 25 becoming 0.25, and the empty second value adds
    // no record.
    marposs::write_argument_renf(okuma, variant(25.0));
    marposs::write_argument_renf(okuma, variant());
    EXPECT_EQ(records(), std::vector<std::string>{str("RENF=0.25")});
}

// Both tolerances give two U words on the letter families, PU= and RENU= on okuma.
TEST_F(MarpossWriter, TheTwoToleranceWritersShareTheLetterU)
{
    // Both calls go to one context without a restart, so the two U words must stay side by side in
    // call order; the second does not replace the first.
    auto fanuc = at(0);
    marposs::write_argument_pu(fanuc, variant(0.05));
    marposs::write_argument_renu(fanuc, variant(0.1));
    EXPECT_EQ(records(), (std::vector<std::string>{str("U0.05"), str("U0.1")}));
    restart();
    auto okuma = at(3);
    marposs::write_argument_pu(okuma, variant(0.05));
    marposs::write_argument_renu(okuma, variant(0.1));
    EXPECT_EQ(records(), (std::vector<std::string>{str("PU=0.05"), str("RENU=0.1")}));
}

TEST_F(MarpossWriter, WorkOffsetWordByFamilyWithItsRecords)
{
    // The word field is the full argument text. The datum field is the same number without its
    // letter or PW=, as it is expected again in the records that follow the word.
    struct row {
        int family;
        int offset;
        std::string word;
        std::string datum;
    };
    // Offsets up to 6 keep their number; from 7 on the families part. Fanuc adds 94, so 7 gives
    // 101 and 18 gives 112. Haas writes 154 with the offset less 6 as two decimals, so 7 gives
    // 154.01 and 18 gives 154.12. Mazak keeps 7, 8 and 9, and okuma writes plain integers without
    // a decimal point.
    const row rows[] = {
        {0, 1, "W1.", "1."},     {0, 6, "W6.", "6."},         {0, 7, "W101.", "101."},     {0, 18, "W112.", "112."},
        {1, 3, "W3.", "3."},     {1, 7, "W154.01", "154.01"}, {1, 18, "W154.12", "154.12"}, {2, 7, "W7.", "7."},
        {2, 8, "W8.", "8."},     {2, 9, "W9.", "9."},         {3, 3, "PW=3", "3"},          {3, 7, "PW=7", "7"},
    };
    for (const row& r : rows) {
        restart();
        auto ctx = at(r.family);
        marposs::write_argument_pw(ctx, variant(r.offset));
        // The word comes first, then the offset records, which hold both the converted datum and
        // the offset as it was passed in.
        EXPECT_EQ(records(), joined({{str(r.word)}, offset_records(r.datum, std::to_string(r.offset))}))
            << r.family << " " << r.offset;
    }
    // A missing offset on a known family and a given offset on the unknown family must both write
    // nothing, which covers the offset records as well as the word.
    for (const int family : {0, -1}) {
        restart();
        auto ctx = at(family);
        marposs::write_argument_pw(ctx, family == -1 ? variant(3) : variant());
        EXPECT_EQ(records(), std::vector<std::string>{}) << family;
    }
}

TEST_F(MarpossWriter, MachineVariablesByFamilyDialectAndOrientation)
{
    // The texts are compared by position, so their order has to match the list of calls in the
    // loop below.
    struct row {
        int family;
        int dialect;
        int orientation;
        std::vector<std::wstring> texts;  // x, y, z actual, deviation, nominal; size nominal; direction
    };
    // Orientation swaps X and Z but not Y: orientation 1 reads X from base 137 and Z from 135,
    // orientation 0 the other way round. A deviation lies 5 above its actual value, and a nominal
    // is built as [actual-deviation], for example [#137-#142].
    const row rows[] = {
        {0, -1, 1, {L"#137", L"#142", L"[#137-#142]", L"#136", L"#141", L"[#136-#141]", L"#135", L"#140",
                    L"[#135-#140]", L"[#138-#143]", L"#147"}},
        {0, -1, 0, {L"#135", L"#140", L"[#135-#140]", L"#136", L"#141", L"[#136-#141]", L"#137", L"#142",
                    L"[#137-#142]", L"[#138-#143]", L"#147"}},
        {2, -1, 1, {L"#137", L"#142", L"[#137-#142]", L"#136", L"#141", L"[#136-#141]", L"#135", L"#140",
                    L"[#135-#140]", L"[#138-#143]", L"#147"}},
        {1, 0, 0, {L"#10185", L"#10190", L"[#10185-#10190]", L"#10186", L"#10191", L"[#10186-#10191]", L"#10187",
                   L"#10192", L"[#10187-#10192]", L"[#10188-#10193]", L"#10197"}},
        {1, -1, 1, {L"#187", L"#192", L"[#187-#192]", L"#186", L"#191", L"[#186-#191]", L"#185", L"#190",
                    L"[#185-#190]", L"[#188-#193]", L"#197"}},
        {3, -1, 1, {L"VS77", L"VS82", L"[VS77-VS82]", L"VS76", L"VS81", L"[VS76-VS81]", L"VS75", L"VS80",
                    L"[VS75-VS80]", L"[VS78-VS83]", L"VS87"}},
        // Without an orientation X and Z have no variables; Y keeps its own.
        {0, -1, 2, {L"ERROR", L"ERROR", L"[ERROR-ERROR]", L"#136", L"#141", L"[#136-#141]", L"ERROR", L"ERROR",
                    L"[ERROR-ERROR]", L"[#138-#143]", L"#147"}},
        {-1, -1, 1, {L"ERROR", L"ERROR", L"[ERROR-ERROR]", L"ERROR", L"ERROR", L"[ERROR-ERROR]", L"ERROR",
                     L"ERROR", L"[ERROR-ERROR]", L"[ERROR-ERROR]", L"ERROR"}},
    };
    for (const row& r : rows) {
        // These functions return text and write no records, so a const context is enough and no
        // restart is needed between rows.
        const auto ctx = at(r.family, r.dialect, r.orientation);
        const std::vector<std::wstring> texts = {
            marposs::x_actual_variable(ctx),   marposs::x_deviation_variable(ctx), marposs::x_nominal_variable(ctx),
            marposs::y_actual_variable(ctx),   marposs::y_deviation_variable(ctx), marposs::y_nominal_variable(ctx),
            marposs::z_actual_variable(ctx),   marposs::z_deviation_variable(ctx), marposs::z_nominal_variable(ctx),
            marposs::size_nominal_variable(ctx), marposs::direction_indicator_variable(ctx)};
        EXPECT_EQ(texts, r.texts) << r.family << " " << r.dialect << " " << r.orientation;
    }
    // Every base number of the table.
    const auto haas = at(1, -1), ngc = at(1, 0), okuma = at(3), fanuc = at(0);
    // One base number is shifted per control: 135 becomes #135 on fanuc, #185 on haas, #10185 on
    // haas with dialect 0 and VS75 on okuma. At the upper end 149 becomes VS89 on okuma.
    for (int base = 135; base <= 149; ++base) {
        EXPECT_EQ(marposs::machine_variable(fanuc, base), L"#" + std::to_wstring(base));
        EXPECT_EQ(marposs::machine_variable(haas, base), L"#" + std::to_wstring(base + 50));
        EXPECT_EQ(marposs::machine_variable(ngc, base), L"#" + std::to_wstring(base + 10050));
        EXPECT_EQ(marposs::machine_variable(okuma, base), L"VS" + std::to_wstring(base - 60));
    }
}

// Builds a result as the writers receive it. The value is the left side of the assignment line,
// #500 unless given; the output is the right side and is filled in by the writer under test.
std::shared_ptr<probing::measurement_result> result(int id, const std::wstring& label, bool enabled,
                                                    const variant& value = variant(L"#500"))
{
    auto made = probing::make_measurement_result(id, L"key" + std::to_wstring(id), label, true);
    made->enabled = enabled;
    made->value = value;
    return made;
}

TEST_F(MarpossWriter, ResultAssignmentsSetEveryKnownOutputAndWriteTheEnabledOnes)
{
    // Maps result ids to outputs for fanuc in orientation 1. Ids 22 to 24 repeat the outputs of 15
    // to 17, because both groups read the size variables. The coordinate ids 0 to 2 are absent, as
    // they depend on the axis and are checked further down.
    const std::vector<std::pair<int, std::wstring>> table = {
        {3, L"[#137-#142]"}, {4, L"#137"}, {5, L"#142"}, {6, L"[#136-#141]"}, {7, L"#136"}, {8, L"#141"},
        {15, L"[#138-#143]"}, {16, L"#138"}, {17, L"#143"}, {22, L"[#138-#143]"}, {23, L"#138"}, {24, L"#143"},
        {34, L"#143"}, {35, L"#145"}, {36, L"#138"}, {37, L"#146"}, {38, L"#147"}, {39, L"#148"}, {40, L"#149"}};
    marposs::result_list results;
    for (const auto& [id, text] : table)
        results.push_back(result(id, L"R", false));
    // All results are disabled here, so the outputs must be set while no line is written: enabling
    // controls the line, not the output.
    auto ctx = at(0, -1, 1);
    marposs::write_result_assignments(ctx, results, variant(1));
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(results[i]->output, table[i].second) << table[i].first;
    EXPECT_EQ(records(), std::vector<std::string>{});

    // The coordinate results follow the measuring axis; an enabled one writes its line with the
    // label translated and upper-cased; a feature-to-feature result is not touched.
    const struct {
        // Axis values 1, 2 and 3 select X, Y and Z. The variables are those of orientation 1,
        // which is why X reads #137 and Z reads #135.
        variant axis;
        std::wstring setpoint, actual, deviation;
    } axes[] = {{variant(1), L"[#137-#142]", L"#137", L"#142"},
                {variant(2), L"[#136-#141]", L"#136", L"#141"},
                {variant(3), L"[#135-#140]", L"#135", L"#140"}};
    for (const auto& a : axes) {
        restart();
        // Id 1 stays disabled and must get its output without a line. Id 49 is enabled but belongs
        // to write_ftf_result_assignments, so it must get neither.
        marposs::result_list coordinate = {result(0, L"Nominal: Measured coordinate", true),
                                           result(1, L"Actual: Measured coordinate", false),
                                           result(2, L"Deviation: Measured coordinate", false, variant(L"#502")),
                                           result(49, L"FTF", true)};
        coordinate[2]->enabled = true;
        auto vertical = at(0, -1, 1);
        marposs::write_result_assignments(vertical, coordinate, a.axis);
        EXPECT_EQ(coordinate[0]->output, a.setpoint);
        EXPECT_EQ(coordinate[1]->output, a.actual);
        EXPECT_EQ(coordinate[2]->output, a.deviation);
        EXPECT_EQ(coordinate[3]->output, L"");
        EXPECT_EQ(record_lines(),
                  (lines{"N #500 = " + utility::to_utf8(a.setpoint) + " (NOMINAL: MEASURED COORDINATE)",
                         "N #502 = " + utility::to_utf8(a.deviation) + " (DEVIATION: MEASURED COORDINATE)"}));
    }

    // Another axis value keeps the coordinate output as it was.
    restart();
    // Axis 4 matches no coordinate, so the preset #999 survives and the enabled line is still
    // written with it. Id 23 does not depend on the axis and gets its output as usual.
    marposs::result_list kept = {result(1, L"Actual", true), result(23, L"Actual: Width", false)};
    kept[0]->set_output(L"#999");
    auto ctx_kept = at(0, -1, 1);
    marposs::write_result_assignments(ctx_kept, kept, variant(4));
    EXPECT_EQ(kept[0]->output, L"#999");
    EXPECT_EQ(kept[1]->output, L"#138");
    EXPECT_EQ(record_lines(), lines{"N #500 = #999 (ACTUAL)"});
}

TEST_F(MarpossWriter, FeatureToFeatureResultsByOrientation)
{
    // Ids 49 to 62 are the feature-to-feature range. Id 23 is added as an enabled outsider: it
    // must keep an empty output and write no line, the counterpart of id 49 in the test before.
    marposs::result_list results;
    for (int id = 49; id <= 62; ++id)
        results.push_back(result(id, L"R", false));
    results.push_back(result(23, L"Actual: Width", true));
    auto vertical = at(0, -1, 1);
    marposs::write_ftf_result_assignments(vertical, results);
    // The first three entries are the X, Y and Z actual values and entries 5 to 7, counted from 0,
    // their deviations, here with X on base 137 as in orientation 1.
    const std::vector<std::wstring> expected_vertical = {L"#137", L"#136", L"#135", L"#138", L"#139", L"#142",
                                                         L"#141", L"#140", L"#143", L"#144", L"#145", L"#146",
                                                         L"#148", L"#149", L""};
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i]->output, expected_vertical[i]) << results[i]->result_id;
    EXPECT_EQ(records(), std::vector<std::string>{});

    // The same result objects are used again, so their earlier outputs must be overwritten. In
    // orientation 0 id 49 moves from base 137 to 135, which okuma writes as VS75, and id 51 moves
    // to 137, written as VS77.
    auto horizontal = at(3, -1, 0);
    results[0]->enabled = true;
    marposs::write_ftf_result_assignments(horizontal, results);
    EXPECT_EQ(results[0]->output, L"VS75");
    EXPECT_EQ(results[2]->output, L"VS77");
    EXPECT_EQ(results[5]->output, L"VS80");
    EXPECT_EQ(results[7]->output, L"VS82");
    EXPECT_EQ(record_lines(), lines{"N #500 = VS75 (R)"});
}

TEST_F(MarpossWriter, FeatureToFeatureLineByMode)
{
    // The reference position that the differences are taken from. The flag false marks it as
    // absolute, which the writer requires of a previous cycle.
    const auto previous = std::make_shared<positioned_cycle>(utility::vector_3d(10.0, 20.0, 5.0), false);
    auto print = probing::lathe::make_parameter_print_data(L"", L"");
    print->set_value(variant(1));
    auto tolerance = probing::lathe::make_parameter_dimension_tolerance(L"", L"", false);
    tolerance->set_value(variant(0.05));
    tolerance->enabled = true;
    // Offset 7 is chosen so that the fanuc conversion shows in the line: it must appear as W101.,
    // not W7.
    auto offset = probing::lathe::make_parameter_work_offset(L"", L"", {{variant(7), L"G54.1 P1", {}}}, variant(7));
    // The null entries are parameters the cycle does not have; they must be skipped without a
    // word.
    const marposs::ftf_parameters parameters{nullptr, tolerance, nullptr, offset, nullptr, print};

    struct row {
        int mode;
        int orientation;
        utility::vector_3d position;
        lines expected;
    };
    // The position (13, 24, 5) differs from the reference by 3 in X and 4 in Y. Mode 1 writes
    // these differences, with the 3 under Z in orientation 1 and under X in orientation 0. Mode 2
    // writes them as an angle and the distance 5. Modes 3 and 4 use the Z difference, 9 - 5 = 4,
    // and carry neither tolerance nor work offset.
    const row rows[] = {
        {1, 1, {13.0, 24.0, 5.0}, {"N G65 P9634 Z3. Y4. U0.05 W101. Q1."}},
        {1, 0, {13.0, 24.0, 5.0}, {"N G65 P9834 X3. Y4. U0.05 W101. Q1."}},
        // Angle acos(3 / 5) = 53.1301 degrees, negative when the previous feature lies above.
        {2, 1, {13.0, 24.0, 5.0}, {"N G65 P9634 A53.1301 D5. U0.05 W101. Q1."}},
        {2, 1, {13.0, 16.0, 5.0}, {"N G65 P9634 A-53.1301 D5. U0.05 W101. Q1."}},
        {3, 1, {13.0, 20.0, 9.0}, {"N G65 P9634 A53.1301 X4. Q1."}},
        {4, 0, {13.0, 20.0, 9.0}, {"N G65 P9834 D5. Z4. Q1."}},
        // Without a distance no word follows the call; the result lines come all the same.
        {2, 1, {10.0, 20.0, 9.0}, {"N G65 P9634"}},
        {7, 1, {13.0, 24.0, 5.0}, {"N G65 P9634"}},
    };
    for (const row& r : rows) {
        restart();
        positioned_cycle cycle(r.position, true);
        cycle.reference_cycle = previous;
        marposs::result_list results = {result(49, L"X incremental", true)};
        auto ctx = at(0, -1, r.orientation);
        marposs::write_feature_to_feature(ctx, CycleCategory::lathe_inspection(r.orientation), r.mode, cycle,
                                          parameters, results);
        lines expected = r.expected;
        // The result line follows the call in each row, even where the call has no arguments. Id
        // 49 reads #137 in orientation 1 and #135 in orientation 0.
        expected.push_back(r.orientation == 1 ? "N #500 = #137 (X INCREMENTAL)" : "N #500 = #135 (X INCREMENTAL)");
        EXPECT_EQ(record_lines(), expected) << r.mode << " " << r.orientation;
    }

    // Haas calls 9318 in both orientations; nothing without a previous cycle or when it is
    // relative itself.
    restart();
    positioned_cycle cycle({13.0, 24.0, 5.0}, true);
    cycle.reference_cycle = previous;
    auto haas = at(1, -1, 0);
    marposs::write_ftf_macro_call(haas, cycle, CycleCategory::lathe_inspection(0));
    EXPECT_EQ(record_lines(), lines{"N G65 P9318"});

    restart();
    auto relative = std::make_shared<positioned_cycle>(utility::vector_3d(0.0, 0.0, 0.0), true);
    positioned_cycle after_relative({13.0, 24.0, 5.0}, true);
    after_relative.reference_cycle = relative;
    positioned_cycle first({13.0, 24.0, 5.0}, true);
    positioned_cycle absolute({13.0, 24.0, 5.0}, false);
    absolute.reference_cycle = previous;
    // Three ways to fail the precondition: a previous cycle that is relative, no previous cycle,
    // and a current cycle that is not relative. Both writers must then stay silent, including the
    // line of the enabled result.
    for (positioned_cycle* c : {&after_relative, &first, &absolute}) {
        auto ctx = at(0);
        marposs::write_ftf_macro_call(ctx, *c, CycleCategory::lathe_inspection(1));
        marposs::write_feature_to_feature(ctx, CycleCategory::lathe_inspection(1), 1, *c, parameters,
                                          {result(49, L"X", true)});
    }
    EXPECT_EQ(records(), std::vector<std::string>{});
}

TEST_F(MarpossWriter, ProgramTitleAndDisplayName)
{
    // The program name goes in brackets after the title. Display names put the category and, for
    // lathe categories, the orientation before the colon; the alignment category has no
    // orientation.
    EXPECT_EQ(marposs::make_program_title(L"Width Outside", L"O9812"), L"Width Outside (O9812)");
    EXPECT_EQ(marposs::make_display_name(L"Width Outside", CycleCategory::lathe_datum(1)),
              L"Work offset Vertical: Width Outside");
    EXPECT_EQ(marposs::make_display_name(L"Width Inside", CycleCategory::lathe_inspection(0)),
              L"Measurement Horizontal: Width Inside");
    EXPECT_EQ(marposs::make_display_name(L"X", CycleCategory::alignment()), L"Alignment: X");
    EXPECT_EQ(marposs::make_display_name(L"Calibrating the Z axis", CycleCategory::lathe_calibration(0)),
              L"Probe Calibration Horizontal: Calibrating the Z axis");
    // Without a global translator every translated part is empty.
    probing::delete_global_translator();
    // The program name and the word Horizontal remain, so they do not pass through the translator.
    // These checks come last because the ones above need it.
    EXPECT_EQ(marposs::make_program_title(L"Width Outside", L"O9812"), L" (O9812)");
    EXPECT_EQ(marposs::make_display_name(L"Width Outside", CycleCategory::lathe_datum(0)), L" Horizontal: ");
}

}  // namespace marposs_writer_test
