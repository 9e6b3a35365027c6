// What every Heidenhain cycle class shares: its identity, the cut parameter list, the binding
// of its typed members, and the top-point rule of the datum cycles.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle_category.h"
#include "probing/measure_type.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

struct cycle_identity {
    int number;
    const wchar_t* title;
    CycleCategory (*category)();
    measure_type_entry strategy;
    int picture_id;
    const wchar_t* text_key;
};

// Number, key, names, category, picture key "IDB_TCH_PROBE_<n>_CYCLE", picture number, text
// key and strategy.
void apply_identity(probe_cycle& cycle, const cycle_identity& identity, bool iso_dialect);

using parameter_maker = cycle::parameter_ptr (*)(const std::wstring& image, const std::wstring& text);

// One entry of a full list; the picture key is "IDB_TCH_PROBE_<cycle>_Q<q>" unless `image`
// is given.
struct list_entry {
    int q;
    parameter_maker maker;
    const wchar_t* text;
    const wchar_t* image = nullptr;
};

std::wstring parameter_image(int cycle_number, int q);

// Makes and appends the first `count` entries of the full list (never more than it holds).
void append_cut_list(probe_cycle& cycle, std::uint64_t count, const std::vector<list_entry>& entries);

// The first parameter of the cycle's list with the id; empty when none.
cycle::parameter_ptr bind(const probe_cycle& cycle, int q);

// Adds component `axis` (0 x, 1 y, 2 z) of the output shift to each parameter, as a double;
// nothing while the shift has length 0.
void add_output_shift(const probe_cycle& cycle, std::initializer_list<std::pair<cycle::parameter_ptr, int>> targets);

// The members playing the roles Q381 to Q384.
struct top_point_members {
    cycle::parameter_ptr probe_in_tool_axis;
    cycle::parameter_ptr first;
    cycle::parameter_ptr second;
    cycle::parameter_ptr third;
};

// A picked top point sets the first role to 1; the point's x, y and z go to the other three.
// Nothing without a point top geometry or a first role.
void follow_top_point(probe_cycle& cycle, const top_point_members& members, bool picked);

}  // namespace probing::heidenhain_detail
