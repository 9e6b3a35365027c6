// The frame kinds sweep: the kinds, the law, the switches and the posts (frame_kinds.h).
#include <gtest/gtest.h>

#include <json/value.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "document_edits.h"
#include "frame_kinds.h"
#include "frame_posts.h"
#include "host_run.h"
#include "probing/cnc_definition/base.h"
#include "probing/cycle/parameter.h"
#include "probing/cycle_json.h"
#include "probing/measurement_result.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "stored_operations.h"
#include "support/test_paths.h"
#include "tolerance_bands.h"

namespace frame_kinds {

namespace fs = std::filesystem;

using vector3 = std::array<double, 3>;

// The offset of the sweep, one size per axis, so that the size a number moves by names its axis.
constexpr vector3 offset = {3, 20, 100};

struct frame_kind {
    std::string name;
    frame_posts::frame state;
    int degrees = 0;
    vector3 factors = {1, 1, 1};
    // The words the reason of a refusal in this kind names it by.
    std::string named_by;
};

const std::vector<frame_kind> kinds = {
    {"offset", {}, 0, {1, 1, 1}, "shift"},
    {"turn 90", {"11005: 90"}, 90, {1, 1, 1}, "turn of 90 degrees"},
    {"turn 180", {"11005: 180"}, 180, {1, 1, 1}, "turn of 180 degrees"},
    {"turn -90", {"11005: -90"}, -90, {1, 1, 1}, "turn of -90 degrees"},
    {"mirror X", {"11010: -1"}, 0, {-1, 1, 1}, "axis factor X -1"},
    {"mirror Y", {"11011: -1"}, 0, {1, -1, 1}, "axis factor Y -1"},
    {"mirror Z", {"11012: -1"}, 0, {1, 1, -1}, "axis factor Z -1"},
    {"mirror X and Y", {"11010: -1", "11011: -1"}, 0, {-1, -1, 1}, "axis factors X -1 and Y -1"},
    {"scale 2", {"11010: 2", "11011: 2", "11012: 2"}, 0, {2, 2, 2}, "axis factors X 2, Y 2 and Z 2"},
};
constexpr std::size_t steps = 3;  // the offsets 0, o and 2o

// The kind's offset o: the plane's origin at -o, so the positions move by o (turned and scaled).
frame_posts::frame state_of(const frame_kind& kind, std::size_t step)
{
    frame_posts::frame state = kind.state;
    std::ostringstream origin;
    origin << "11003:";
    for (const double v : offset)
        origin << ' ' << -v * static_cast<double>(step);
    state.push_back(origin.str());
    if (kind.degrees == 0)
        state.push_back("11005: 0");
    return state;
}

// What the kind makes of the offset: turned, then times the factors (`scaled`), or times their
// signs alone, as a mill cycle takes the factors.
vector3 framed(const frame_kind& kind, bool scaled)
{
    const double a = kind.degrees * std::acos(-1.0) / 180.0;
    const double c = std::round(std::cos(a)), s = std::round(std::sin(a));
    const vector3 turned = {c * offset[0] - s * offset[1], s * offset[0] + c * offset[1], offset[2]};
    vector3 factors = kind.factors;
    if (!scaled)
        for (double& f : factors)
            f = f < 0 ? -1 : 1;
    return {turned[0] * factors[0], turned[1] * factors[1], turned[2] * factors[2]};
}

// A line cut at its numbers: the texts around them (blanks taken out: a number's width pads),
// and the numbers.
struct cut_line {
    std::vector<std::string> texts;
    std::vector<double> numbers;
    std::string shape() const
    {
        std::string joined;
        for (const std::string& t : texts)
            joined += t + '#';
        return joined;
    }
};

cut_line cut(const std::string& line)
{
    cut_line result;
    std::string text;
    const auto digit = [&](std::size_t at) {
        return at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]));
    };
    const auto unsigned_start = [&](std::size_t at) {
        return digit(at) || (at < line.size() && line[at] == '.' && digit(at + 1));
    };
    for (std::size_t i = 0; i < line.size();) {
        if (unsigned_start(i) || ((line[i] == '-' || line[i] == '+') && unsigned_start(i + 1))) {
            std::size_t end = i + 1;
            while (digit(end) || (end < line.size() && line[end] == '.'))
                ++end;
            result.texts.push_back(text);
            result.numbers.push_back(std::strtod(line.substr(i, end - i).c_str(), nullptr));
            text.clear();
            i = end;
            continue;
        }
        if (line[i] != ' ')
            text += line[i];
        ++i;
    }
    result.texts.push_back(text);
    return result;
}

std::vector<cut_line> cut_block(const std::string& block)
{
    std::vector<cut_line> lines;
    std::istringstream in(frame_posts::numbered(block));
    for (std::string line; std::getline(in, line);)
        lines.push_back(cut(line));
    return lines;
}

// The pairs of lines of two blocks of the same shape, in order (their longest common run).
std::vector<std::pair<std::size_t, std::size_t>> aligned(const std::vector<cut_line>& a, const std::vector<cut_line>& b)
{
    std::vector<std::string> sa, sb;
    for (const cut_line& l : a)
        sa.push_back(l.shape());
    for (const cut_line& l : b)
        sb.push_back(l.shape());
    std::vector<std::vector<int>> longest(sa.size() + 1, std::vector<int>(sb.size() + 1, 0));
    for (std::size_t i = sa.size(); i-- > 0;)
        for (std::size_t j = sb.size(); j-- > 0;)
            longest[i][j] = sa[i] == sb[j] ? longest[i + 1][j + 1] + 1 : std::max(longest[i + 1][j], longest[i][j + 1]);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0, j = 0; i < sa.size() && j < sb.size();) {
        if (sa[i] == sb[j])
            pairs.emplace_back(i++, j++);
        else if (longest[i + 1][j] >= longest[i][j + 1])
            ++i;
        else
            ++j;
    }
    return pairs;
}

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

// What the program says of the example's cycles: each cycle made by its control from the post
// the example names and given its stored data.
std::shared_ptr<probing::cnc_definition::base> controller_of(const std::string& example)
{
    const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
    const std::string document = host_run::slurp(examples / example);
    const std::size_t end = document.find(".pst\"");
    const std::size_t start = end == std::string::npos ? end : document.rfind("\"posts/", end);
    if (start == std::string::npos)
        return nullptr;
    const std::string post = host_run::slurp(examples / document.substr(start + 1, end + 3 - start));
    const auto tag = [&post](const std::string& name) {
        const std::string open = "<" + name + ">";
        const std::size_t from = post.find(open);
        const std::size_t to = from == std::string::npos ? from : post.find("</" + name + ">", from);
        const std::string text = to == std::string::npos ? "" : post.substr(from + open.size(), to - from - open.size());
        return std::wstring(text.begin(), text.end());
    };
    ProbingAppSettings settings;
    settings.post.control_name = tag("controlname");
    settings.post.control_sub_name = tag("controlsubname");
    settings.post.control_version = tag("controlversion");
    std::shared_ptr<probing::cnc_definition::base> controller;
    if (settings.post.control_name.empty() || !probing::create_cnc_definition(settings, controller))
        return nullptr;
    return controller;
}

int app_type_of(const Json::Value& cycle)
{
    const std::string name = cycle.get("app_type", "").asString();
    return name == "surface_probing" ? 1 : name == "calibration_probing" ? 2 : name == "tool_setter_probing" ? 3 : 0;
}

// The actions the conditions take in turn: each writes its branch.
const char* const actions[] = {"Stop", "GotoEnd", "ManualEntry"};

// Every tolerance switched on (a band stored as 0 widened), then every validation condition the
// program's cycle offers given an action and every result it offers ticked (its variable left to
// the pool); or, `tolerances_alone`, the tolerances switched on and every validation and result
// off.
void switch_everything_on(Json::Value& document, const std::shared_ptr<probing::cnc_definition::base>& controller,
                          bool tick_results, switched_counts& counts, bool tolerances_alone = false)
{
    for (const auto& [id, text] : stored_operations::texts(document)) {
        // Old stored data (zipped) is converted when it is loaded: it stays as stored.
        if (!text.starts_with("{"))
            continue;
        tolerance_bands::switch_on(document, id);
        stored_operations::change(document, id, [&](Json::Value& data) {
            for (const std::string& cut : data.getMemberNames()) {
                Json::Value& cycle = data[cut];
                if (!cycle.isObject() || !cycle.isMember("id"))
                    continue;
                ++counts.cycles;
                if (tolerances_alone) {
                    for (const char* block : {"validation", "validation_detection", "validation_tool_breakage",
                                              "goto_option"})
                        if (cycle[block].isObject())
                            cycle[block]["expanded"] = false;
                    cycle["meas_result"]["variables"] = Json::Value(Json::objectValue);
                    continue;
                }
                if (!controller)
                    continue;
                const auto wide = [](const Json::Value& v) {
                    const std::string s = v.asString();
                    return std::wstring(s.begin(), s.end());
                };
                std::shared_ptr<probing::probe_cycle> made;
                probing::create_cycle(controller, made, wide(cycle.get("extension", "")), wide(cycle["id"]),
                                      app_type_of(cycle));
                if (!made)
                    continue;
                probing::read_cycle_json(cycle, made.get());
                ++counts.made;
                counts.shift_alone += made->takes_shift_alone ? 1 : 0;
                counts.axis_factors += made->takes_axis_factors ? 1 : 0;
                const std::pair<const char*, bool> blocks[] = {
                    {"validation", made->validation_shown},
                    {"validation_detection", made->detection_shown},
                    {"validation_tool_breakage", made->tool_breakage_shown},
                    {"goto_option", made->goto_option_shown}};
                std::size_t next = 0;
                for (const auto& [block, shown] : blocks) {
                    if (!shown)
                        continue;
                    Json::Value& stored = cycle[block];
                    stored["expanded"] = true;
                    for (const std::string& condition : stored.getMemberNames()) {
                        if (!stored[condition].isObject())
                            continue;
                        stored[condition]["action"] = actions[next++ % std::size(actions)];
                        stored[condition]["goto_id"] = -1;
                        ++counts.conditions;
                    }
                }
                if (made->results_shown && tick_results)
                    for (const auto& result : made->measurement_results) {
                        const std::string key(result->key.begin(), result->key.end());
                        cycle["meas_result"]["expanded"] = true;
                        if (!cycle["meas_result"]["variables"].isMember(key))
                            cycle["meas_result"]["variables"][key] = "";
                        ++counts.results;
                    }
            }
        });
    }
}

// A refusal of the run: the copy's frame and its operation's place, the cut, the reason.
struct refusal {
    std::size_t frame;
    std::size_t operation;
    int cut;
    std::string reason;
};

// The refusals the run's messages name; any other message fails.
std::vector<refusal> refusals_of(const frame_posts::framed_output& out)
{
    std::map<int, std::pair<std::size_t, std::size_t>> copies;
    for (std::size_t f = 0; f < out.copies.size(); ++f)
        for (std::size_t o = 0; o < out.copies[f].size(); ++o)
            copies[out.copies[f][o]] = {f, o};
    std::vector<refusal> found;
    std::istringstream lines(out.err);
    std::string reason;
    const std::string why = "writes no NC: ", call = "torvane-host: the call mode 1, OP_Id ";
    for (std::string line; std::getline(lines, line);) {
        if (const std::size_t at = line.find(why); line.starts_with("Torvane Probing: The cycle '") && at != std::string::npos) {
            reason = line.substr(at + why.size());
            continue;
        }
        int id = 0, cut = 0;
        if (line.starts_with(call) && std::sscanf(line.c_str() + call.size(), "%d, Misc %d", &id, &cut) == 2 &&
            copies.contains(id) && !reason.empty()) {
            found.push_back({copies[id].first, copies[id].second, cut, reason});
            reason.clear();
            continue;
        }
        ADD_FAILURE() << "a message of no refusal: " << line;
    }
    return found;
}

// The numbers of the kind's three blocks, line by line, as a slope each: the same lines, the
// same texts, each number affine in the offset; the slopes by line.
std::vector<std::vector<double>> slopes(const std::vector<std::string>& blocks, std::size_t first, law_counts& counts)
{
    const std::vector<cut_line> at0 = cut_block(blocks[first]), at1 = cut_block(blocks[first + 1]),
                                at2 = cut_block(blocks[first + 2]);
    std::vector<std::vector<double>> result;
    if (at0.size() != at1.size() || at0.size() != at2.size()) {
        ADD_FAILURE() << "the offsets post other lines:\n" << blocks[first] << "\n" << blocks[first + 1];
        return result;
    }
    for (std::size_t i = 0; i < at0.size(); ++i) {
        std::vector<double>& line = result.emplace_back();
        ++counts.lines;
        if (at0[i].texts != at1[i].texts || at0[i].texts != at2[i].texts) {
            ADD_FAILURE() << "line " << i << " changes its words with the offset: " << at0[i].shape() << " / "
                          << at1[i].shape();
            continue;
        }
        for (std::size_t w = 0; w < at0[i].numbers.size(); ++w) {
            ++counts.numbers;
            const double d1 = at1[i].numbers[w] - at0[i].numbers[w], d2 = at2[i].numbers[w] - at1[i].numbers[w];
            EXPECT_TRUE(near(d1, d2)) << "number " << w << " of line " << i << " (" << at0[i].shape()
                                      << ") is not affine in the offset: " << at0[i].numbers[w] << ", "
                                      << at1[i].numbers[w] << ", " << at2[i].numbers[w];
            line.push_back(d1);
        }
    }
    return result;
}

// The axis a slope under the plain offsets names (its sign the word's), or -1 for none.
int axis_of(double slope, double& sign)
{
    for (int axis = 0; axis < 3; ++axis)
        if (near(std::fabs(slope), offset[static_cast<std::size_t>(axis)])) {
            sign = slope > 0 ? 1 : -1;
            return axis;
        }
    return -1;
}

// How the example's cycles take the factors, as the program says: scaled (the lathes'), their
// signs alone (the mills'), or some either way.
struct factors_taken {
    bool scaled = true;
    bool unscaled = false;
};

// Every number of the kind's blocks against the plain offsets': a position (its axis from its
// slope there) moves as the kind takes the offset along its axis, or, where `own_turn`, as under
// the plain offsets; every other number does not move.
void expect_kind(const std::vector<cut_line>& plain_lines, const std::vector<std::vector<double>>& plain,
                 const std::vector<cut_line>& kind_lines, const std::vector<std::vector<double>>& kind_slopes,
                 const frame_kind& kind, bool own_turn, factors_taken taken, law_counts& counts)
{
    const vector3 moved = framed(kind, taken.scaled), unscaled = framed(kind, !taken.unscaled);
    for (const auto& [i, j] : aligned(plain_lines, kind_lines)) {
        if (i >= plain.size() || j >= kind_slopes.size() || plain[i].size() != kind_slopes[j].size())
            continue;
        // A quarter turn may take a line's position along the plane onto another of its words (a
        // call whose axis the turn chooses): the line's two words that move along the plane, in
        // either frame, move as the pair turned.
        const bool quarter = kind.degrees == 90 || kind.degrees == -90;
        if (quarter) {
            std::vector<std::size_t> pair;
            for (std::size_t w = 0; w < plain[i].size(); ++w) {
                double sign = 1;
                const int axis = axis_of(plain[i][w], sign);
                const double moved_by = kind_slopes[j][w];
                if (axis == 0 || axis == 1 || (!near(moved_by, 0) && !near(std::fabs(moved_by), offset[2])))
                    pair.push_back(w);
            }
            if (pair.size() == 2) {
                const double s = kind.degrees == 90 ? 1 : -1;
                const double p1 = plain[i][pair[0]], p2 = plain[i][pair[1]];
                if (near(kind_slopes[j][pair[0]], -s * p2) && near(kind_slopes[j][pair[1]], s * p1)) {
                    counts.compared += static_cast<int>(plain[i].size());
                    bool rest = true;
                    for (std::size_t w = 0; w < plain[i].size(); ++w)
                        if (w != pair[0] && w != pair[1])
                            rest = rest && near(plain[i][w], kind_slopes[j][w]);
                    if (rest)
                        continue;
                }
            }
        }
        for (std::size_t w = 0; w < plain[i].size(); ++w) {
            ++counts.compared;
            double sign = 1;
            const int axis = axis_of(plain[i][w], sign);
            const double got = kind_slopes[j][w];
            if (axis < 0) {
                EXPECT_TRUE(near(got, 0)) << kind.name << ": number " << w << " of " << plain_lines[i].shape()
                                          << " stays under the offsets, moves by " << got;
                continue;
            }
            ++counts.moved[kind.name];
            const double want = sign * moved[static_cast<std::size_t>(axis)];
            // A quarter turn takes a position along X or Y (a measuring axis's) onto the other.
            const std::size_t other = axis == 0 ? 1 : 0;
            EXPECT_TRUE(near(got, want) || near(got, sign * unscaled[static_cast<std::size_t>(axis)]) ||
                        (quarter && axis < 2 && near(got, sign * moved[other])) ||
                        (own_turn && near(got, plain[i][w])))
                << kind.name << ": number " << w << " of " << plain_lines[i].shape() << " (on " << "XYZ"[axis]
                << ") moves by " << got << ", not " << want;
        }
    }
}

// The examples whose results stay as stored, with why.
const std::map<std::string, const char*> results_as_stored = {
    {"renishaw_lathe_siemens_hmi.json",
     "its control's variable range has no variable left for every result of its cycles in all the sweep's copies"},
};
std::vector<std::string> framed_kinds()
{
    std::vector<std::string> names;
    for (std::size_t k = 1; k < kinds.size(); ++k)
        names.push_back(kinds[k].name);
    return names;
}

// The kinds' blocks of a run, by kind and step.
std::size_t block_of(std::size_t kind, std::size_t step)
{
    return kind * steps + step;
}

std::vector<frame_posts::frame> all_frames()
{
    std::vector<frame_posts::frame> frames;
    for (const frame_kind& kind : kinds)
        for (std::size_t step = 0; step < steps; ++step)
            frames.push_back(state_of(kind, step));
    return frames;
}

// The document without the cycles (operation place, cut).
Json::Value without(Json::Value document, const std::set<std::pair<std::size_t, int>>& cycles)
{
    std::size_t place = 0;
    for (const auto& [id, text] : stored_operations::texts(document)) {
        bool left = false;
        stored_operations::change(document, id, [&](Json::Value& data) {
            for (const auto& [operation, cut] : cycles)
                if (operation == place)
                    data.removeMember(std::to_string(cut));
            for (const std::string& cut : data.getMemberNames())
                left = left || (data[cut].isObject() && data[cut].isMember("id"));
        });
        if (!left)
            document_edits::remove_operation(document, id);
        ++place;
    }
    return document;
}

void sweep(Json::Value document, const std::string& example, const fs::path& at, const fs::path& shared,
           law_counts& counts, switched_counts& switched)
{
    SCOPED_TRACE(example);
    const auto controller = controller_of(example);
    const int shift_alone_before = switched.shift_alone, made_before = switched.made,
              scaled_before = switched.axis_factors;
    const bool tick_results = !results_as_stored.contains(example);
    Json::Value tolerances_alone = document;
    switched_counts ignored;
    switch_everything_on(tolerances_alone, controller, tick_results, ignored, true);
    const int conditions_before = switched.conditions, results_before = switched.results;
    switch_everything_on(document, controller, tick_results, switched);
    // A control that takes the frame's shift alone leaves the turn and the factors to itself.
    const bool shift_alone = switched.made > made_before && switched.shift_alone - shift_alone_before ==
                                                               switched.made - made_before;
    const int scaling = switched.axis_factors - scaled_before;
    const factors_taken taken{scaling > 0, scaling < switched.made - made_before};
    const std::vector<frame_posts::frame> frames = all_frames();
    const frame_posts::framed_output out = frame_posts::post_in_frames(document, "kinds_" + example, frames, at, shared);
    ASSERT_EQ(out.blocks.size(), frames.size()) << out.err;
    const std::vector<refusal> refused = refusals_of(out);
    // Whether the validation and the results the sweep switches on reach the NC (the branches, the
    // updates, the result lines): frame 0's NC with the tolerances alone switched on, no validation
    // and no result, has fewer lines.
    if (switched.conditions > conditions_before || switched.results > results_before) {
        const frame_posts::framed_output alone =
            frame_posts::post_in_frames(tolerances_alone, "tolerances_alone.json", {state_of(kinds[0], 0)}, at, shared);
        ASSERT_EQ(alone.blocks.size(), 1u) << alone.err;
        ++switched.offering;
        if (cut_block(alone.blocks[0]).size() < cut_block(out.blocks[0]).size())
            ++switched.posting;
        else
            std::cout << example << ": the validation and results switched on post no line of their own:\n"
                      << out.blocks[0];
    }
    EXPECT_EQ(out.exit_code, refused.empty() ? 0 : 1) << out.err;
    // Each kind's refused cycles, the same at each step; at frame 0 none.
    std::vector<std::set<std::pair<std::size_t, int>>> by_kind(kinds.size());
    std::vector<std::set<std::pair<std::size_t, int>>> by_frame(frames.size());
    for (const refusal& r : refused) {
        by_frame[r.frame].emplace(r.operation, r.cut);
        const frame_kind& kind = kinds[r.frame / steps];
        EXPECT_TRUE(r.reason.find(kind.named_by) != std::string::npos || r.reason.starts_with("the plane's shift of"))
            << kind.name << ": a refusal that does not name the frame: " << r.reason;
        EXPECT_NE(r.frame, 0u) << "refused at frame 0: " << r.reason;
    }
    if (!by_frame[block_of(0, 1)].empty()) {
        // Refused under the plain offsets (its frame moves nothing it writes): every kind with an
        // offset refuses it by name, nothing to compare.
        counts.refused += static_cast<int>(by_frame[block_of(0, 1)].size());
        return;
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        by_kind[k] = by_frame[block_of(k, 1)];
        EXPECT_EQ(by_frame[block_of(k, 2)], by_kind[k]) << kinds[k].name << ": the offsets refuse other cycles";
        // The plain kind refuses no cycle at its offset 0 (frame 0); another kind the same cycles at each.
        if (k > 0) {
            EXPECT_EQ(by_frame[block_of(k, 0)], by_kind[k]) << kinds[k].name << ": the offsets refuse other cycles";
        }
    }
    // The plain offsets' slopes: every number moves by 0 or by one axis's offset.
    const std::vector<std::vector<double>> plain = slopes(out.blocks, 0, counts);
    const std::vector<cut_line> plain_lines = cut_block(out.blocks[0]);
    for (const auto& slope : plain)
        for (const double d : slope) {
            double sign = 1;
            EXPECT_TRUE(near(d, 0) || axis_of(d, sign) >= 0) << "a number moves by " << d << ", no axis's offset";
            counts.positions += near(d, 0) ? 0 : 1;
        }
    // The kinds whose cycles post, against the plain offsets; the others again without their
    // refused cycles, which must post the same NC as the kind did.
    std::map<std::set<std::pair<std::size_t, int>>, std::vector<std::size_t>> groups;
    for (std::size_t k = 1; k < kinds.size(); ++k)
        groups[by_kind[k]].push_back(k);
    for (const auto& [dropped, group] : groups) {
        frame_posts::framed_output again;
        const std::vector<std::string>* blocks = &out.blocks;
        std::vector<std::size_t> first(kinds.size());
        for (std::size_t k = 0; k < kinds.size(); ++k)
            first[k] = block_of(k, 0);
        std::vector<std::vector<double>> base = plain;
        std::vector<cut_line> base_lines = plain_lines;
        if (!dropped.empty()) {
            std::vector<frame_posts::frame> some;
            for (std::size_t step = 0; step < steps; ++step)
                some.push_back(state_of(kinds[0], step));
            for (std::size_t g = 0; g < group.size(); ++g)
                for (std::size_t step = 0; step < steps; ++step) {
                    some.push_back(state_of(kinds[group[g]], step));
                    first[group[g]] = (g + 1) * steps;
                }
            const Json::Value reduced = without(document, dropped);
            // Every cycle refused: the kind posts nothing but the host's moves.
            const bool none_left = stored_operations::texts(reduced).empty();
            if (none_left) {
                again.blocks.assign(some.size(), "");
            } else {
                again = frame_posts::post_in_frames(reduced, "without" + std::to_string(group.front()) + ".json", some, at, shared);
                ASSERT_EQ(again.blocks.size(), some.size()) << again.err;
                EXPECT_EQ(again.exit_code, 0) << again.err;
                EXPECT_EQ(again.err, "");
            }
            counts.refused += static_cast<int>(dropped.size() * group.size());
            for (const std::size_t k : group)
                counts.refusing.insert(kinds[k].name);
            // The kind's lines are the reduced document's, but for the host's own moves of the refused
            // cycles' operations: lines that post as at frame 0 under the plain offsets.
            std::multiset<std::string> host;
            for (const std::size_t b : {block_of(0, 0), block_of(0, 2)}) {
                std::istringstream in(frame_posts::numbered(out.blocks[b]));
                std::multiset<std::string>& into = host;
                std::multiset<std::string> these;
                for (std::string line; std::getline(in, line);)
                    these.insert(line);
                if (b == block_of(0, 0))
                    into = these;
                else
                    std::erase_if(into, [&](const std::string& line) { return !these.contains(line); });
            }
            for (const std::size_t k : group)
                for (std::size_t step = 0; step < steps; ++step) {
                    std::istringstream posted(frame_posts::numbered(out.blocks[block_of(k, step)]));
                    std::string kept;
                    const std::string reduced = frame_posts::numbered(again.blocks[first[k] + step]);
                    std::size_t at = 0;
                    for (std::string line; std::getline(posted, line);) {
                        if (reduced.compare(at, line.size() + 1, line + "\n") == 0) {
                            at += line.size() + 1;
                            continue;
                        }
                        EXPECT_TRUE(host.contains(line))
                            << kinds[k].name << ": a refused cycle posted the line " << line;
                    }
                    EXPECT_EQ(at, reduced.size()) << kinds[k].name << ": the kind posts less than without its "
                                                  << "refused cycles:\n" << reduced;
                }
            if (none_left)
                continue;
            blocks = &again.blocks;
            base = slopes(again.blocks, 0, counts);
            base_lines = cut_block(again.blocks[0]);
        }
        for (const std::size_t k : group) {
            SCOPED_TRACE(kinds[k].name);
            const std::vector<cut_line> kind_lines = cut_block((*blocks)[first[k]]);
            // The control's own rotation: lines more than the plain frame's (its rotation and its
            // rotation back).
            const bool own_turn = shift_alone || ((kinds[k].degrees != 0 || kinds[k].factors[0] < 0) &&
                                                      kind_lines.size() > base_lines.size());
            expect_kind(base_lines, base, kind_lines, slopes(*blocks, first[k], counts), kinds[k], own_turn, taken,
                        counts);
        }
    }
}

// The machines whose new operations' validation and results post no line, with why.
const std::map<std::string, const char*> validation_posts_nothing = {
    {"roeders_rms6.json", "its cycles call no controller writer: a validation set in the box writes no branch, and "
                          "they offer no result"},
};

void sweep_new_operations(const Json::Value& document, const std::string& example,
                          const std::vector<std::string>& machines, const fs::path& folder, const fs::path& shared)
{
    // A few operations a post, so that their copies in every kind stay within the post's label
    // range.
    constexpr std::size_t at_once = 2;
    std::vector<int> operations;
    for (const auto& [id, text] : stored_operations::texts(document))
        operations.push_back(id);
    const std::size_t posts = (operations.size() + at_once - 1) / at_once;
    // Under the sanitizers, where a host run costs five times as much, one post of one machine in
    // `stride`, a post further on for each next machine.
#ifdef TORVANE_ADDRESS_SANITIZER
    const auto machine = static_cast<std::size_t>(
        std::distance(machines.begin(), std::find(machines.begin(), machines.end(), example)));
    constexpr std::size_t stride = 9;
    if (machine % stride != 0)
        return;
    const std::size_t only = machine / stride % std::max<std::size_t>(posts, 1);
#else
    static_cast<void>(machines);
    constexpr std::size_t only = std::string::npos;
#endif
    law_counts counts;
    switched_counts switched;
    for (std::size_t post = 0, first = 0; post < posts; ++post, first += at_once) {
        if (only != std::string::npos && post != only)
            continue;
        SCOPED_TRACE("the new operations from " + std::to_string(first));
        Json::Value some = document;
        for (std::size_t i = 0; i < operations.size(); ++i)
            if (i < first || i >= first + at_once)
                document_edits::remove_operation(some, operations[i]);
        sweep(some, example, folder, shared, counts, switched);
    }
    std::cout << example << ": new operations in every kind: cycles " << switched.cycles << ", made "
              << switched.made << ", conditions " << switched.conditions << ", results " << switched.results
              << "; lines " << counts.lines << ", numbers " << counts.numbers << ", positions " << counts.positions
              << ", compared " << counts.compared << ", refused " << counts.refused << "; posting validation or results "
              << switched.posting << " of " << switched.offering << "\n";
    EXPECT_GT(counts.compared, 0) << example << ": no number of the new operations compared across kinds";
    if (switched.offering > 0 && !validation_posts_nothing.contains(example)) {
        EXPECT_GT(switched.posting, 0) << example << ": the validation and results switched on post no line";
    }
}

}  // namespace frame_kinds
