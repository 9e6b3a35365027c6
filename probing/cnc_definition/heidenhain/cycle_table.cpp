#include "probing/cnc_definition/heidenhain/cycle_table.h"

namespace probing::heidenhain_detail {

namespace {

constexpr int na = -1;  // the column's row has no entry for the cycle

//                  count columns A   B   C   D   E   F   G   H   I   J   K   L
constexpr cycle_counts count_table[] = {
    { 400, 12, {12, 12, 11, 11, 11, 12, 12, 12, 12, 12, 12, 12}},
    { 401, 10, {10, 10,  7,  9,  9,  8, 10, 10, 10, 10, 10, 10}},
    { 402, 15, {15, 15, 12, 12, 12, 13, 15, 15, 15, 15, 15, 15}},
    { 403, 15, {15, 15, 11, 11, 11, 15, 15, 15, 15, 15, 15, 15}},
    { 404,  2, { 1,  1,  1,  1,  1,  1,  1,  1,  2,  2,  2,  2}},
    { 405, 10, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
    { 408, 16, {16, 16,  0,  0,  0,  0, 16, 16, 16, 16, 16, 16}},
    { 409, 15, {15, 15,  0,  0,  0,  0, 15, 15, 15, 15, 15, 15}},
    { 410, 17, {17, 17, 11, 11, 11, 17, 17, 17, 17, 17, 17, 17}},
    { 411, 17, {17, 17, 11, 11, 11, 17, 17, 17, 17, 17, 17, 17}},
    { 412, 20, {19, 20, 12, 12, 12, 18, 18, 19, 20, 20, 20, 20}},
    { 413, 20, {19, 20, 12, 12, 12, 18, 18, 19, 20, 20, 20, 20}},
    { 414, 20, {20, 20, 14, 14, 14, 20, 20, 20, 20, 20, 20, 20}},
    { 415, 19, {20, 20, 13, 13, 13, 19, 19, 19, 20, 19, 19, 19}},
    { 416, 18, {17, 18, 11, 11, 11, 17, 17, 17, 18, 18, 18, 18}},
    { 417,  8, { 8,  8,  7,  7,  6,  8,  8,  8,  8,  8,  8,  8}},
    { 418, 19, {19, 19, 13, 13, 13, 19, 19, 19, 19, 19, 19, 19}},
    { 419, 10, {10, 10,  0,  0,  0, 10, 10, 10, 10, 10, 10, 10}},
    { 420, 11, {11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}},
    { 421, 20, {17, 18, 16, 16, 16, 16, 16, 16, 16, 18, 18, 20}},
    { 422, 20, {17, 18, 16, 16, 16, 16, 16, 17, 18, 18, 18, 20}},
    { 423, 17, {17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17}},
    { 424, 17, {17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17}},
    { 425, 14, {12, 14, 12, 12, 12, 12, 12, 12, 14, 14, 14, 14}},
    { 426, 14, {14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14}},
    { 427, 14, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 14}},
    { 430, 15, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
    { 431, 12, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
    { 444, 10, {na, na, na, na, na, na, na, na, na, na, 10, 10}},
    {1410, 14, {na, na, na, na, na, na, na, na, na, na, 14, 14}},
    {1411, 19, {na, na, na, na, na, na, na, na, na, na, 19, 19}},
    {1420, 17, {na, na, na, na, na, na, na, na, na, na, 17, 17}},
    { 461,  8, {na, na, na, na, na, na, na, na, na, na,  8,  8}},
    { 462,  9, {na, na, na, na, na, na, na, na, na, na,  9,  9}},
    { 463,  9, {na, na, na, na, na, na, na, na, na, na,  9,  9}},
};

struct version_column {
    const wchar_t* version;
    int column;  // 0 for A ... 11 for L
};

constexpr version_column versions_320[] = {{L"2008", 0}, {L"2009", 1}, {L"2011", 1}, {L"2013", 1}};
constexpr version_column versions_400[] = {{L"2003", 2}};
constexpr version_column versions_426[] = {{L"2003", 3}};
constexpr version_column versions_430[] = {{L"2003", 3}};
constexpr version_column versions_530[] = {{L"2002", 4},  {L"2005", 5},  {L"2006", 6},  {L"2007", 7},
                                           {L"2008", 8},  {L"2010", 9},  {L"2011", 9},  {L"2013", 9}};
constexpr version_column versions_640[] = {{L"2012", 10}, {L"2013", 10}, {L"2014", 10}, {L"2015", 11},
                                           {L"2018", 11}};

std::span<const version_column> versions_of(int model_number)
{
    switch (model_number) {
    case 320: return versions_320;
    case 400: return versions_400;
    case 426: return versions_426;
    case 430: return versions_430;
    case 530: return versions_530;
    case 640:
    case 1640: return versions_640;
    default: return {};
    }
}

}  // namespace

std::span<const cycle_counts> cycle_count_table()
{
    return count_table;
}

std::map<std::wstring, int> version_list(int model_number)
{
    std::map<std::wstring, int> list;
    for (const version_column& entry : versions_of(model_number))
        list.emplace(entry.version, std::stoi(entry.version));
    return list;
}

std::map<std::wstring, std::uint64_t> count_row(int model_number, const std::wstring& version)
{
    std::map<std::wstring, std::uint64_t> row;
    for (const version_column& entry : versions_of(model_number)) {
        if (version != entry.version)
            continue;
        for (const cycle_counts& cycle : count_table) {
            const int count = cycle.counts[static_cast<std::size_t>(entry.column)];
            if (count >= 0)
                row.emplace(L"TCH_PROBE_" + std::to_wstring(cycle.number), static_cast<std::uint64_t>(count));
        }
    }
    return row;
}

}  // namespace probing::heidenhain_detail
