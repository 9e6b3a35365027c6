// The option lists of the Siemens parameter catalogue. Every value is an integer; the gaps
// and reversed orders are the controller's.
#include "probing/cnc_definition/siemens.h"

#include "utility/format.h"

#include <initializer_list>
#include <utility>

namespace probing::cnc_definition {

namespace {

using option_list = std::vector<cycle::parameter_option>;

// Keeps the entries in the order written; it does not sort, renumber or drop duplicates, so two
// entries with one value would both end up in the list. The third field of an option is left at
// its default.
option_list make_list(std::initializer_list<std::pair<int, const wchar_t*>> entries)
{
    option_list list;
    for (const auto& [value, text] : entries)
        list.push_back({utility::variant(value), text, {}});
    return list;
}

}  // namespace

// From 4 on the value equals the axis number in the text, so 4 is Axis - 4; 1 to 3 have no entry.
option_list siemens::options_correction_target()
{
    return make_list({{0, L"Coord. Rotation"},
                      {4, L"Axis - 4"},
                      {5, L"Axis - 5"},
                      {6, L"Axis - 6"},
                      {7, L"Axis - 7"},
                      {8, L"Axis - 8"},
                      {9, L"Axis - 9"}});
}

option_list siemens::options_positioning() { return make_list({{0, L"Axial"}, {1, L"Parallel"}}); }

option_list siemens::options_spindle_reversal()
{
    return make_list({{0, L"Without spindle reversal"}, {1, L"With spindle reversal"}});
}

// Extends options_spindle_reversal, so 0 and 1 mean the same in both lists and a change there
// shows up here. Version index 2 gives two entries, index 3 gives three.
option_list siemens::options_spindle_reversal_align(int version_index)
{
    option_list list = options_spindle_reversal();
    if (version_index > 2)
        list.push_back({utility::variant(2), L"Align probe in switching direction", {}});
    return list;
}

// The radius offset is appended from version index 3 on, so a 4 has no matching entry when the
// list is built for index 2.
option_list siemens::options_correction_tool_offset(int version_index)
{
    option_list list = make_list({{0, L"No offset selected"},
                                  {1, L"Offset of length L1"},
                                  {2, L"Offset of length L2"},
                                  {3, L"Offset of length L3"}});
    if (version_index > 2)
        list.push_back({utility::variant(4), L"Offset of radius", {}});
    return list;
}

option_list siemens::options_correction_tool_type()
{
    return make_list({{0, L"Offset tool radius wear"},
                      {1, L"Additive offset"},
                      {2, L"Setup offset"},
                      {3, L"Setup existing offset"},
                      {4, L"Offset geometry"}});
}

// The value is the point count itself, not a position in the list.
option_list siemens::options_number_of_measurements_points() { return make_list({{3, L"3"}, {4, L"4"}}); }

option_list siemens::options_correction_tool_inverted()
{
    return make_list({{0, L"Offset tool geometry normal"}, {1, L"Offset inverted"}});
}

option_list siemens::options_correction_type()
{
    return make_list({{0, L"Correction fine"}, {1, L"Correction coarse"}});
}

option_list siemens::options_probe_number(int version_index)
{
    // The bound is inclusive and counting starts at 0: up to version index 4 the list has 13
    // entries, 0 to 12, and from index 5 on it has 41, 0 to 40.
    const int last = version_index > 4 ? 40 : 12;
    option_list list;
    for (int number = 0; number <= last; ++number)
        list.push_back({utility::variant(number), utility::format(L"%d", number), {}});
    return list;
}

option_list siemens::options_adapt_probe_length() { return make_list({{0, L"No"}, {1, L"Yes"}}); }

option_list siemens::options_calibration_ring_start_at_center() { return make_list({{0, L"No"}, {1, L"Yes"}}); }

// Reversed against the other No/Yes lists here: 1 means No and 0 means Yes. Reading the value as a
// plain flag would invert the choice.
option_list siemens::options_calibration_determine_position_deviation() { return make_list({{1, L"No"}, {0, L"Yes"}}); }

// There is no 3 in this list; the last entry jumps from 2 to 4.
option_list siemens::options_calibration_ring_direction()
{
    return make_list({{1, L"One"}, {2, L"Opposite"}, {4, L"Opposite in plane"}});
}

option_list siemens::options_calibration_edge_direction() { return make_list({{1, L"One"}, {2, L"Opposite"}}); }

option_list siemens::options_calibration_positioning_type()
{
    return make_list({{0, L"Parallel to axes"}, {1, L"Circular path"}});
}

// Yes is 2, not 1, so a comparison with 1 would never match.
option_list siemens::options_calibration_infeed_type() { return make_list({{0, L"No"}, {2, L"Yes"}}); }

}  // namespace probing::cnc_definition
