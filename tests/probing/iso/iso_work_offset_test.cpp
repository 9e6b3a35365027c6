/*
 * Checks the G10 blocks that shift a work offset. The offset number is turned into L and P words
 * by a rule that depends on the controller, and for mazak also on the sub-control name in the
 * application's settings. The axis words follow in list order. The return value says whether
 * anything was written, and each refusal is checked to leave the output empty.
 */
#include "probing/iso/iso_fixture.h"

#include "probing/macro_argument.h"

#include <gtest/gtest.h>

namespace iso_work_offset_test {

using namespace iso_test;
using strings = std::vector<std::string>;

class IsoWorkOffset : public IsoFixture {
protected:
    probing::cycle::macro_arguments x2_y1() const
    {
        probing::cycle::macro_arguments axes;
        probing::cycle::add_macro_argument(axes, 'X', L"2");
        probing::cycle::add_macro_argument(axes, 'Y', L"-1");
        return axes;
    }
};

TEST_F(IsoWorkOffset, ExampleRecordForRecordOnEachController)
{
    // The incremental form takes two records, the second a G90 that puts the control back to
    // absolute positions after the shift.
    const strings expected =
        joined({line({"G91", "G10", "L2", "P2", "X+2.", "Y-1."}), line({"G90"})});
    for (const controller_kind& kind : iso_controllers()) {
        SCOPED_TRACE(kind.name);
        fresh();
        EXPECT_TRUE(kind.make()->output_work_offset_shift(writer(), true, 2, x2_y1()));
        EXPECT_EQ(records(), expected);
    }
}

// The L and P words by numbering; "-" where the number names no offset (nothing written, false).
TEST_F(IsoWorkOffset, WordsOfEachNumbering)
{
    // Numbers 1 to 6 give L2 with the number itself, and 0 gives P0 with no L word. From 7 the
    // fanuc family subtracts 6, so 18 is P12. Haas does the same except for 110 to 129, which
    // become P1 to P20. Mazak milling refuses 7 and subtracts 7 from 8 on. Its lathe form refuses
    // 7 and 8 and subtracts 100 from 101 to 400, so 105 is P5, while 401 is back to 394.
    const struct {
        int number;
        const char* nine;   // the fanuc family
        const char* haas;
        const char* mazak;  // milling
        const char* lathe;  // mazak with the sub-control name "Lathe"
    } rows[] = {
        {-1, "-", "-", "-", "-"},
        {-2, "L2 P-2", "L2 P-2", "L2 P-2", "L2 P-2"},
        {0, "P0", "P0", "P0", "P0"},
        {1, "L2 P1", "L2 P1", "L2 P1", "L2 P1"},
        {6, "L2 P6", "L2 P6", "L2 P6", "L2 P6"},
        {7, "L20 P1", "L20 P1", "-", "-"},
        {8, "L20 P2", "L20 P2", "L20 P1", "-"},
        {18, "L20 P12", "L20 P12", "L20 P11", "L20 P11"},
        {19, "L20 P13", "L20 P13", "L20 P12", "L20 P12"},
        {100, "L20 P94", "L20 P94", "L20 P93", "L20 P93"},
        {101, "L20 P95", "L20 P95", "L20 P94", "L20 P1"},
        {105, "L20 P99", "L20 P99", "L20 P98", "L20 P5"},
        {110, "L20 P104", "L20 P1", "L20 P103", "L20 P10"},
        {129, "L20 P123", "L20 P20", "L20 P122", "L20 P29"},
        {130, "L20 P124", "L20 P124", "L20 P123", "L20 P30"},
        {306, "L20 P300", "L20 P300", "L20 P299", "L20 P206"},
        {307, "L20 P301", "L20 P301", "L20 P300", "L20 P207"},
        {400, "L20 P394", "L20 P394", "L20 P393", "L20 P300"},
        {401, "L20 P395", "L20 P395", "L20 P394", "L20 P394"},
    };
    for (const auto& row : rows)
        for (const controller_kind& kind : iso_controllers())
            for (const bool lathe : {false, true}) {
                const std::string name = kind.name;
                // Only mazak has a lathe column, so the other kinds run once per row.
                if (lathe && name != "mazak")
                    continue;
                SCOPED_TRACE(name + (lathe ? " lathe " : " ") + std::to_string(row.number));
                fresh();
                // The two names differ only in the case of the first letter, so the milling column
                // also shows that "lathe" does not select the lathe numbering.
                probing_app()->settings.post.control_sub_name = lathe ? L"Lathe" : L"lathe";
                // The lathe flag is tested first because the name is "mazak" in that case too.
                const std::string words = lathe              ? row.lathe
                                          : name == "haas"   ? row.haas
                                          : name == "mazak"  ? row.mazak
                                                             : row.nine;
                const bool written = kind.make()->output_work_offset_shift(writer(), false, row.number, x2_y1());
                EXPECT_EQ(written, words != "-");
                EXPECT_EQ(record_lines(), words == "-" ? strings{} : strings{"N G10 " + words + " X+2. Y-1."});
            }
}

TEST_F(IsoWorkOffset, AxisWordsFollowTheListInTheCoordinateFormat)
{
    // The order Z, X, C, Y is neither alphabetical nor the usual axis order, so it shows that the
    // list decides. 0.12346 is rounded to four places and loses its leading zero, giving Z+.1235.
    // The spaces around 10 vanish, and #105 is written as it is.
    probing::cycle::macro_arguments axes;
    probing::cycle::add_macro_argument(axes, 'Z', L"0.12346");
    probing::cycle::add_macro_argument(axes, 'X', L" 10 ");
    axes.push_back({L'C', utility::variant(-1.5)});
    probing::cycle::add_macro_argument(axes, 'Y', L"#105");
    const controller_ptr controller = iso_controllers()[1].make();
    EXPECT_TRUE(controller->output_work_offset_shift(writer(), true, 0, axes));
    probing::cycle::macro_arguments one;
    probing::cycle::add_macro_argument(one, 'Z', L"-0.5");
    EXPECT_TRUE(controller->output_work_offset_shift(writer(), false, 3, one));
    EXPECT_EQ(record_lines(), (strings{"N G91 G10 P0 Z+.1235 X+10. C-1.5 Y#105", "N G90", "N G10 L2 P3 Z-.5"}));
}

TEST_F(IsoWorkOffset, AnEmptyAxisListWritesNothing)
{
    for (const controller_kind& kind : iso_controllers()) {
        SCOPED_TRACE(kind.name);
        fresh();
        // The incremental flag is set, so this also shows that no G91 or G90 is left behind when
        // there is no axis to shift.
        EXPECT_FALSE(kind.make()->output_work_offset_shift(writer(), true, 2, {}));
        EXPECT_TRUE(records().empty());
    }
}

}  // namespace iso_work_offset_test
