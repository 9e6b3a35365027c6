/*
 * Checks the text block that describes a probing cycle in the NCI file, down to the exact bytes.
 * The helpers build a cycle with known fields and parameters, the writer is opened and given the
 * cycle, and the file is then read back. The cycle block comes first and carries the parameter
 * count, and the parameter block follows with five records for each parameter. The last two
 * arguments of open() choose text mode and file output, and the block appears only with file
 * output on.
 */
#include "nci_writer_fixture.h"
#include "probing/probe_cycle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace write_cycle_info_test {

using probing::probe_cycle;
using probing::probe_nci_writer;
using probing::cycle::parameter;

// The override adds no parameters, so a cycle holds exactly those that a test gives it.
class described_cycle : public probe_cycle {
public:
    bool build_parameters(const probing::cnc_definition_ptr&, const probing::extension_ptr&, int) override
    {
        return true;
    }
};

// The kind is a plain number and is not checked against the named kinds, which lets a test store
// one without a name. The limits are passed for text and vectors too, as this constructor needs
// them.
void add(probe_cycle& c, int id, const wchar_t* key, const wchar_t* label, const utility::variant& value, int kind)
{
    c.add_parameter(std::make_shared<parameter>(id, key, label, value, probing::cycle::limits::unbounded(), kind,
                                                probing::cycle::state_default, L"", L"", false));
}

// A calibration cycle with one parameter of each kind the block names, and one it does not.
std::unique_ptr<described_cycle> test_cycle()
{
    auto cycle = std::make_unique<described_cycle>();
    described_cycle& c = *cycle;
    c.app_type = 2;
    c.id = L"bore_x";
    // U+00D8 fits in one byte and must arrive in the file as D8.
    c.display_name_ = L"Bore \u00d8 X";
    c.number = 12;
    c.category.key = L"bore";
    c.strategy_ = {probing::measure_type::undefined, L"bore_strategy"};
    add(c, 10, L"axis", L"Axis", 1, 1);
    add(c, 11, L"depth", L"Depth", -2.5, 2);
    utility::variant direction;
    direction = utility::vector_3d(0, 0, 1);
    add(c, 12, L"direction", L"Direction", direction, 5);
    // The line break would split the record in the file, so each of its two characters is expected
    // as a space: "probe", two spaces, "bore".
    add(c, 13, L"comment", L"Comment", L"probe\r\nbore", 6);
    // Kind 9 has no name and must come out as "9 Unknown" with its value still written.
    add(c, 14, L"odd", L"Odd", 0, 9);
    return cycle;
}

// Builds the expected text for one parameter: five numbered headings, 7001 to 7005, each followed
// by its value on a line of its own. The kind is given as number and name together, such as "2
// Coordinate".
std::string parameter_records(const char* id, const char* key, const char* kind, const char* value,
                              const char* label)
{
    return std::string("7001 Cycle parameter number\r\n") + id + "\r\n" + "7002 Cycle parameter name\r\n" + key +
           "\r\n" + "7003 Cycle parameter value format\r\n" + kind + "\r\n" + "7004 Cycle parameter value\r\n" +
           value + "\r\n" + "7005 Cycle parameter comment\r\n" + label + "\r\n";
}

using WriteCycleInfo = NciWriterFixture;

TEST_F(WriteCycleInfo, WritesTheCycleBlockAndEveryParameterInOrder)
{
    const auto cycle = test_cycle();
    probe_nci_writer writer;
    ASSERT_TRUE(writer.open(-1, -1, -1, false, true, true));
    writer.write_cycle_info(3, *cycle);
    // Text mode is on as well, but the cycle block goes to the file and leaves nc_text empty.
    EXPECT_EQ(writer.nc_text, L"");
    // The count under 6008 must match the five parameters added. Real numbers are written with six
    // decimals, so -2.5 becomes -2.500000, while the integer 1 stays as it is. The \xD8 escape
    // ends at the space after it; a hex digit there would be read as part of it.
    EXPECT_EQ(written(writer, nci_file()),
              "6000 cycle_info_start\r\n\r\n"
              "6001 cycle_cut_number\r\n3\r\n"
              "6002 cycle_app_type\r\n2 Calibration Probing\r\n"
              "6003 cycle_id\r\nbore_x\r\n"
              "6004 cycle_name\r\nBore \xD8 X\r\n"
              "6005 cycle_number\r\n12\r\n"
              "6006 cycle_category\r\nbore\r\n"
              "6007 cycle_strategy\r\nbore_strategy\r\n"
              "6008 cycle_number_of_parameters\r\n5\r\n"
              "6999 cycle_info_end\r\n\r\n"
              "7000 cycle_parameter_info_start\r\n\r\n" +
                  parameter_records("10", "axis", "1 Integer", "1", "Axis") +
                  parameter_records("11", "depth", "2 Coordinate", "-2.500000", "Depth") +
                  parameter_records("12", "direction", "5 Vector", "(0.000000, 0.000000, 1.000000)", "Direction") +
                  parameter_records("13", "comment", "6 String", "probe  bore", "Comment") +
                  parameter_records("14", "odd", "9 Unknown", "0", "Odd") + "7999 cycle_parameter_end\r\n\r\n");
}

TEST_F(WriteCycleInfo, ApplicationTypeChoosesTheTypeText)
{
    // Types outside 0 to 3 fall back to type 0, number included: 4 is written as "0 Cycle Probing"
    // and not as "4".
    const std::pair<int, const char*> cases[] = {
        {0, "0 Cycle Probing"},       {1, "1 Surface Probing"}, {2, "2 Calibration Probing"},
        {3, "3 Tool Setter Probing"}, {4, "0 Cycle Probing"},   {-1, "0 Cycle Probing"},
    };
    for (const auto& [type, text] : cases) {
        described_cycle cycle;
        cycle.app_type = type;
        probe_nci_writer writer;
        ASSERT_TRUE(writer.open(-1, -1, -1, false, false, true));
        writer.write_cycle_info(1, cycle);
        const std::string bytes = written(writer, nci_file());
        // The heading of the next record is part of the search, so extra text after the type would
        // make it fail.
        EXPECT_NE(bytes.find(std::string("6002 cycle_app_type\r\n") + text + "\r\n6003 cycle_id\r\n"),
                  std::string::npos)
            << type;
    }
}

// U+2300 has no place in the file's character set and empties the whole name, leaving a blank line
// under 6004. A parameter label is treated differently: only the arrow is replaced, which gives
// "Achse ?".
TEST_F(WriteCycleInfo, ANameTheFileCannotHoldIsWrittenEmpty)
{
    const auto cycle = test_cycle();
    cycle->display_name_ = L"Bohrung \u2300 X";
    // With one parameter left, its comment record is the last one, so the end marker 7999 can be
    // checked directly after it.
    cycle->parameters.resize(1);
    cycle->parameters[0]->label = L"Achse \u2192";
    probe_nci_writer writer;
    ASSERT_TRUE(writer.open(-1, -1, -1, false, false, true));
    writer.write_cycle_info(3, *cycle);
    const std::string bytes = written(writer, nci_file());
    EXPECT_NE(bytes.find("6004 cycle_name\r\n\r\n6005 cycle_number\r\n12\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("7005 Cycle parameter comment\r\nAchse ?\r\n7999 cycle_parameter_end\r\n\r\n"),
              std::string::npos);
}

TEST_F(WriteCycleInfo, TextModeAloneWritesNothing)
{
    const auto cycle = test_cycle();
    probe_nci_writer writer;
    writer.open(-1, -1, -1, false, true, false);
    writer.write_cycle_info(3, *cycle);
    EXPECT_EQ(writer.nc_text, L"");
    EXPECT_FALSE(std::filesystem::exists(nci_file()));
}

}  // namespace write_cycle_info_test
