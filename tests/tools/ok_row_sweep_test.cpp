// torvane-host run DOC m_param --operation ID on scratch copies of the bundled examples: every
// cycle their probing operations store, and every number row its Cycle page shows, read off the
// panel itself, typed -30. A row whose limit refuses the value keeps its text, with the box that
// gives the limit. Any other row is typed alone and OK: the OK is refused with one box that names
// the row as the panel shows it, the document left as it was, or it stores what the post posts as
// it posted the example, every cycle included. A value refused there, stored as it was typed, is
// refused by its row again when only the Misc Values page changes before OK. The same law holds
// for rows typed inside their own limits, for the Tool and Misc Values pages, for cycles loaded
// with what a load refuses, and for new cycles from each machine's cycle menu, the mill-turn
// machines' included; where rows were typed, the NC a stored OK posts writes what was typed.
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"

#include "document_edits.h"
#include "legacy_documents.h"
#include "new_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ok_row_sweep_test {

namespace fs = std::filesystem;
using script_steps::on_control;
using window_run::save_refused;

// A row of the Cycle page as the panel shows it: its edit (or drop-down list), its label, its
// text (a list's items).
struct shown_row {
    int control;
    std::string label;
    std::string text;
    int bottom;  // on the screen, at the page's scroll position 0
    int thumb;   // a scroll position that shows it whole
    Json::Value items = Json::Value();
};

constexpr int first_row = 11000;     // a row's edit or list; its label is 1000 below it
constexpr int first_switch = 12000;  // a row's switch, 1000 above its edit
constexpr unsigned read_only = 0x0800;

// The rows of `window_class` a user can type into, choose from or switch, in the panel's order:
// edits (not read only), lists or switches of the Cycle page shown within every window above
// them, enabled.
void shown_rows(const Json::Value& window, const Json::Value& labels, std::vector<shown_row>& rows,
                const char* window_class)
{
    if (!window["visible"].asBool() || !window["enabled"].asBool())
        return;
    const int id = window["id"].asInt();
    const int first = window["class"] == "Button" ? first_switch : first_row;
    if (window["class"] == window_class && id >= first && id < first + 1000 &&
        (window["class"] != "Edit" || !(std::stoul(window["style"].asString(), nullptr, 16) & read_only)))
        rows.push_back({id, labels.get(std::to_string(id - 1000 - (first - first_row)), "").asString(),
                        window["text"].asString(), window["screen"][3].asInt(), 0, window["items"]});
    for (const Json::Value& child : window["children"])
        shown_rows(child, labels, rows, window_class);
}

// `visit` on the window and on every window inside it, shown or not.
template <typename Visit>
void each_window(const Json::Value& window, const Visit& visit)
{
    visit(window);
    for (const Json::Value& child : window["children"])
        each_window(child, visit);
}

// The texts of the windows the panel shows: each shown within every window above it.
void shown_texts(const Json::Value& window, std::set<std::string>& found)
{
    if (!window["visible"].asBool())
        return;
    if (!window["text"].asString().empty())
        found.insert(window["text"].asString());
    for (const Json::Value& child : window["children"])
        shown_texts(child, found);
}

// The text of every window of the class by its id.
Json::Value texts(const Json::Value& panel, const char* window_class)
{
    Json::Value found(Json::objectValue);
    each_window(panel, [&](const Json::Value& window) {
        if (window["class"] == window_class)
            found[std::to_string(window["id"].asInt())] = window["text"];
    });
    return found;
}

// The panel's bar (1273) scrolls the page: a row below the part a user sees gets the position
// that brings its bottom into view.
void scroll_positions(const Json::Value& panel, std::vector<shown_row>& rows)
{
    each_window(panel, [&](const Json::Value& window) {
        if (window["id"] != 1273 || !window["visible"].asBool())
            return;
        const Json::Value& bar = window["scroll"];
        const int last = bar["max"].asInt() - bar["page"].asInt() + 1;
        const int seen = window["screen"][3].asInt() - 10;
        for (shown_row& row : rows)
            row.thumb = std::clamp(row.bottom - seen, 0, last);
    });
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// The page scrolled to show the row, from its first position.
void append_scrolled_to(Json::Value& steps, const shown_row& row)
{
    if (row.thumb == 0)
        return;
    Json::Value scroll = on_control("scroll", 1273);
    scroll["thumb"] = row.thumb;
    steps.append(scroll);
}

// Each row typed its text in turn (an empty one left alone), scrolled into view first.
void append_typed_each(Json::Value& steps, const std::vector<shown_row>& rows, const std::vector<std::string>& typed)
{
    int thumb = 0;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (typed[at].empty())
            continue;
        if (rows[at].thumb != thumb) {
            thumb = rows[at].thumb;
            Json::Value scroll = on_control("scroll", 1273);
            scroll["thumb"] = thumb;
            steps.append(scroll);
        }
        steps.append(on_control("type", rows[at].control, typed[at].c_str()));
    }
}

// The rows `from` to `to` typed `text` in turn, each scrolled into view first.
void append_typed(Json::Value& steps, const std::vector<shown_row>& rows, std::size_t from, std::size_t to,
                  const std::string& text)
{
    std::vector<std::string> typed(rows.size());
    std::fill(typed.begin() + static_cast<std::ptrdiff_t>(from), typed.begin() + static_cast<std::ptrdiff_t>(to), text);
    append_typed_each(steps, rows, typed);
}

bool has_control(const Json::Value& panel, int id)
{
    bool found = false;
    each_window(panel, [&](const Json::Value& window) { found = found || window["id"] == id; });
    return found;
}

// A number as a user types it.
std::string number_text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The shown number one more, as a user types it.
std::string one_more(const std::string& shown) { return number_text(std::stod(shown) + 1); }

// A row's own limits as its edit's box gives them ("Please enter a number between 0 and
// 99999.9999.", "Please enter an integer between 1 and 3."); none for a box without bounds.
struct row_limits {
    bool limited = false;
    std::string lowest, highest;
};

// The limits each box of `err` gives that refused a typed value, in their order.
std::vector<row_limits> refused_limits(const std::string& err)
{
    std::vector<row_limits> found;
    const std::string box = "Torvane: Please enter ";
    for (std::size_t at = err.find(box); at != std::string::npos; at = err.find(box, at + box.size())) {
        const std::size_t start = at + box.size();
        const std::string line = err.substr(start, err.find('\n', start) - start);
        row_limits limits;
        const std::size_t between = line.find(" between "), and_at = line.find(" and ");
        if (between != std::string::npos && and_at != std::string::npos && line.back() == '.') {
            limits.limited = true;
            limits.lowest = line.substr(between + 9, and_at - between - 9);
            limits.highest = line.substr(and_at + 5, line.size() - and_at - 6);
        }
        found.push_back(limits);
    }
    return found;
}

// What a row is typed inside its own limits, by kind: its lowest, its highest, 0, one step (1)
// above its lowest, one below its highest. Empty where the limits leave no such value or the
// row has none (a row without limits is typed 0 alone).
constexpr int inside_kinds = 5;
std::string inside(const row_limits& limits, int kind)
{
    if (!limits.limited)
        return kind == 2 ? "0" : "";
    const double lowest = std::stod(limits.lowest), highest = std::stod(limits.highest);
    switch (kind) {
    case 0: return limits.lowest;
    case 1: return limits.highest;
    case 2: return lowest <= 0 && 0 <= highest ? "0" : "";
    case 3: return lowest + 1 <= highest ? number_text(lowest + 1) : "";
    default: return highest - 1 >= lowest ? number_text(highest - 1) : "";
    }
}

// Every row typed at once inside its limits by `kind`.
std::vector<std::string> typed_at(const std::vector<row_limits>& limits, int kind)
{
    std::vector<std::string> typed(limits.size());
    for (std::size_t row = 0; row < limits.size(); ++row)
        typed[row] = inside(limits[row], kind);
    return typed;
}

bool all_empty(const std::vector<std::string>& typed)
{
    return std::all_of(typed.begin(), typed.end(), [](const std::string& text) { return text.empty(); });
}

// The number rows of the panel's Cycle page in their order, with their labels and scroll positions.
std::vector<shown_row> shown_rows(const Json::Value& panel, const char* window_class = "Edit")
{
    std::vector<shown_row> rows;
    shown_rows(panel, texts(panel, "Static"), rows, window_class);
    scroll_positions(panel, rows);
    std::sort(rows.begin(), rows.end(), [](const shown_row& a, const shown_row& b) { return a.control < b.control; });
    return rows;
}

class OkRowSweep : public host_run::folder_test, public ::testing::WithParamInterface<int> {
protected:
    // The panel of operation `operation`, or, with 0, of a new operation from the cycle menu.
    host_run::host_output edit(const Json::Value& document, const Json::Value& steps, int operation,
                               const std::string& settings = "") const
    {
        if (operation == 0)
            return window_run::run(folder, "edit.json", document, steps, "m_main", folder / "shared", "", settings);
        return window_run::run(folder, "edit.json", document, steps, "m_param", folder / "shared",
                               "--operation " + std::to_string(operation), settings);
    }
    // The example `name` in a fresh folder unless it is the one taken last: its document without
    // its script, its sections as stored, its post.
    void take_example(const std::string& name)
    {
        if (name == example)
            return;
        example = name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        document = document_edits::scratch_example(example, folder);
        document.removeMember("script");
        document_edits::save(document, folder / "stored.json");
        as_stored = window_run::stored_sections(host_run::read_json(folder / "stored.json"), folder);
        posted = host_run::post_document(folder / "stored.json", "", folder, folder / "shared");
    }
    // The swept cycle's example taken and its panel opened on the cycle's tree item: `prefix`
    // holds the click, the panel is as it leaves it, the run's error output in `err`.
    Json::Value opened(const struct swept_cycle& swept, Json::Value& prefix, std::string& err);
    // The panel as `steps` leave it: its picture, which the driver writes when a step is
    // refused (here a last step that types into the tab control). The run's error output is in
    // `err`.
    Json::Value panel_after(const Json::Value& document, Json::Value steps, int operation, std::string& err) const
    {
        const fs::path shots = folder / "shots";
        fs::remove_all(shots);
        steps.append(on_control("type", 1272, "x"));
        const host_run::host_output ran =
            edit(document, steps, operation, "TORVANE_UI_SNAPSHOTS='" + shots.string() + "' ");
        err = ran.err;
        const std::string refused = "(type \"x\" into control 1272): tab controls cannot be typed into";
        EXPECT_NE(ran.err.find("torvane-host: step " + std::to_string(steps.size()) + " " + refused), std::string::npos)
            << ran.err;
        Json::Value panel;
        if (fs::exists(shots))
            for (const auto& entry : fs::directory_iterator(shots))
                if (entry.path().extension() == ".json")
                    panel = host_run::read_json(entry.path());
        fs::remove_all(shots);
        return panel;
    }

    // The limits of `rows` after `prefix` on `on` (operation `operation`): a value far below them
    // typed into every row, each row that keeps its text refused by its box, in the rows' order.
    std::vector<row_limits> limits_of(const Json::Value& on, const Json::Value& prefix,
                                      const std::vector<shown_row>& rows, int operation) const
    {
        const std::string far_below = "-99999999";
        Json::Value probe = prefix;
        append_typed(probe, rows, 0, rows.size(), far_below);
        std::string err;
        const Json::Value after = texts(panel_after(on, probe, operation, err), "Edit");
        const std::vector<row_limits> boxes = refused_limits(err);
        std::vector<row_limits> limits(rows.size());
        std::size_t box = 0;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (after[std::to_string(rows[row].control)] != far_below && box < boxes.size())
                limits[row] = boxes[box++];
        EXPECT_EQ(box, boxes.size()) << err;
        return limits;
    }

    std::string example;
    Json::Value document, as_stored;
    host_run::host_output posted;
};

// A cycle of an example's probing operation, as its panel's geometry tree lists it.
struct swept_cycle {
    std::string example;
    int operation;
    int item;
    std::string cut;  // its member of the stored data; none for an operation stored in the old form
};

Json::Value OkRowSweep::opened(const swept_cycle& swept, Json::Value& prefix, std::string& err)
{
    take_example(swept.example);
    prefix = Json::Value(Json::arrayValue);
    script_steps::append_tree_click(prefix, swept.item);
    return panel_after(document, prefix, swept.operation, err);
}

// The post files of a document's machines, a line each.
std::string posts_of(const Json::Value& document)
{
    std::string posts;
    for (const Json::Value& group : document["groups"])
        posts += group["machine"].get("post_file", "").asString() + "\n";
    return posts;
}

// Every cycle the bundled examples store, each once: the members of a probing operation's stored
// data that hold parameters, in cut order, or an old-form operation's data files; a cycle stored
// alike under the same posts (an example that holds another's document) is swept where it is
// first found.
std::vector<swept_cycle> cycles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(torvane_test::source_dir()) / "examples"))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::set<std::string> seen;
    std::vector<swept_cycle> found;
    for (const fs::path& file : files) {
        const Json::Value document = host_run::read_json(file);
        const std::string posts = posts_of(document);
        for (const auto& [operation, text] : stored_operations::texts(document)) {
            const Json::Value data = stored_operations::parsed(text);
            std::vector<std::string> stored, cuts;
            if (data.isObject()) {
                for (const std::string& cut : data.getMemberNames())
                    if (data[cut].isObject() && data[cut].isMember("parameters"))
                        cuts.push_back(cut);
                std::sort(cuts.begin(), cuts.end(),
                          [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
                for (const std::string& cut : cuts)
                    stored.push_back(stored_operations::written(data[cut]));
            } else {
                for (const std::string& old : legacy_documents::read_old(file).texts) {
                    stored.push_back(old);
                    cuts.emplace_back();
                }
            }
            for (std::size_t item = 0; item < stored.size(); ++item)
                if (seen.insert(posts + stored[item]).second)
                    found.push_back({file.filename().string(), operation, static_cast<int>(item), cuts[item]});
        }
    }
    return found;
}

// The key of the one parameter of the swept cycle whose value `saved` changed.
std::string changed_key(const Json::Value& document, const Json::Value& saved, const swept_cycle& swept)
{
    const Json::Value before = stored_operations::parsed(stored_operations::texts(document).at(swept.operation));
    const Json::Value after = stored_operations::parsed(stored_operations::texts(saved).at(swept.operation));
    const Json::Value& parameters = after[swept.cut]["parameters"];
    std::vector<std::string> changed;
    for (const std::string& key : parameters.getMemberNames())
        if (parameters[key]["value"] != before[swept.cut]["parameters"][key]["value"])
            changed.push_back(key);
    EXPECT_EQ(changed.size(), 1u) << testing::PrintToString(changed);
    return changed.empty() ? "" : changed.front();
}

// Tests of a part of the cycles each, so that the suite's shards share them; under the
// sanitizers, where a host run costs five times as much, each takes every eighth of its part.
constexpr int slices = 16;
#ifdef TORVANE_ADDRESS_SANITIZER
constexpr std::size_t stride = 8;
#else
constexpr std::size_t stride = 1;
#endif

// The cycles of part `slice` of all, every `step`th counted from the part's first (`from_part`)
// or from the first of all.
struct swept_part {
    std::size_t begin, end, of;
    std::vector<swept_cycle> taken;
};
swept_part part_of(int slice, std::size_t step, bool from_part)
{
    static const std::vector<swept_cycle> all = cycles();
    EXPECT_GT(all.size(), 50u) << "the examples' cycles";
    swept_part part{all.size() * slice / slices, all.size() * (slice + 1) / slices, all.size(), {}};
    for (std::size_t at = from_part ? part.begin : (part.begin + step - 1) / step * step; at < part.end; at += step)
        part.taken.push_back(all[at]);
    return part;
}

std::string trace_of(const swept_cycle& swept)
{
    return swept.example + " operation " + std::to_string(swept.operation) + " tree item " + std::to_string(swept.item);
}

TEST_P(OkRowSweep, ANumberRowTypedAloneIsRefusedByItsRowOrStoresWhatPostsWhole)
{
    const swept_part part = part_of(GetParam(), stride, true);
    const std::string bad = "-30";
    int rows = 0, limited = 0, saved = 0, stored_refused = 0, unkeyed = 0;
    for (const swept_cycle& swept : part.taken) {
        SCOPED_TRACE(trace_of(swept));
        Json::Value prefix;
        std::string err;
        const Json::Value panel = opened(swept, prefix, err);
        std::vector<shown_row> shown = shown_rows(panel);
        ASSERT_FALSE(shown.empty());
        for (const shown_row& row : shown)
            EXPECT_FALSE(row.label.empty()) << "row " << row.control;
        // Every row typed -30: a row whose limit refuses it keeps its text, with the box that
        // gives the limit; the others go on to OK.
        Json::Value typed = prefix;
        append_typed(typed, shown, 0, shown.size(), bad);
        const Json::Value after = texts(panel_after(document, typed, swept.operation, err), "Edit");
        std::vector<shown_row> taken;
        for (const shown_row& row : shown)
            if (after[std::to_string(row.control)] == bad)
                taken.push_back(row);
        EXPECT_EQ(count(err, "Torvane: Please enter a"), shown.size() - taken.size()) << err;
        // Each row that took it typed alone and OK: a box that names the row, the document as it
        // was; or the OK stores what the post posts whole. The operations those OKs stored are
        // posted together, each a copy of its own in the example.
        Json::Value together = document;
        std::vector<std::string> stored_rows;
        std::vector<std::size_t> refused_rows;
        for (std::size_t row = 0; row < taken.size(); ++row) {
            const std::string& label = taken[row].label;
            SCOPED_TRACE("row " + std::to_string(taken[row].control) + " \"" + label + "\" typed " + bad);
            Json::Value steps = prefix;
            append_typed(steps, taken, row, row + 1, bad);
            steps.append(on_control("click", 4));
            const host_run::host_output ran = edit(document, steps, swept.operation);
            ASSERT_EQ(ran.exit_code, 0) << ran.err;
            EXPECT_TRUE(ran.err.empty() || ran.err.find("\"" + label + "\"") != std::string::npos) << ran.err;
            const Json::Value out = host_run::read_json(folder / "OUT.json");
            if (ran.err.find(save_refused) != std::string::npos) {
                EXPECT_EQ(count(ran.err, save_refused), 1u) << ran.err;
                EXPECT_EQ(window_run::stored_sections(out, folder), as_stored);
                refused_rows.push_back(row);
                continue;
            }
            new_operations::adopt_operation(together, out, swept.operation);
            stored_rows.push_back(std::to_string(taken[row].control) + " \"" + label + "\"");
        }
        if (!stored_rows.empty()) {
            document_edits::save(together, folder / "together.json");
            const host_run::host_output reposted =
                host_run::post_document(folder / "together.json", "", folder, folder / "shared");
            EXPECT_EQ(reposted.err, posted.err) << "the operation as stored by the OK after each of the rows "
                                                << testing::PrintToString(stored_rows);
            EXPECT_EQ(reposted.exit_code, posted.exit_code);
            EXPECT_GT(reposted.out.size(), posted.out.size()) << "the copies posted";
        }
        // A refused row's value stored as the OK refused it, then only the Misc Values page
        // changed: that OK is refused by the row too, and stores nothing. The row's stored key is
        // found by typing it one more and storing that.
        if (!swept.cut.empty() && has_control(panel, 1310))
            for (const std::size_t row : refused_rows) {
                const shown_row& refused = taken[row];
                SCOPED_TRACE("row " + std::to_string(refused.control) + " \"" + refused.label + "\" stored " + bad);
                Json::Value steps = prefix;
                append_typed(steps, taken, row, row + 1, one_more(refused.text));
                steps.append(on_control("click", 4));
                if (const host_run::host_output ran = edit(document, steps, swept.operation); !ran.err.empty()) {
                    ++unkeyed;
                    continue;
                }
                const std::string key = changed_key(document, host_run::read_json(folder / "OUT.json"), swept);
                ASSERT_FALSE(key.empty());
                Json::Value stored = document;
                stored_operations::change(stored, swept.operation, [&](Json::Value& data) {
                    data[swept.cut]["parameters"][key]["value"] = std::stod(bad);
                });
                steps = Json::Value(Json::arrayValue);
                steps.append(on_control("tab", 1272, "MiscValues"));
                steps.append(on_control("click", 1310));
                steps.append(on_control("click", 4));
                const host_run::host_output ran = edit(stored, steps, swept.operation);
                ASSERT_EQ(ran.exit_code, 0) << ran.err;
                EXPECT_EQ(ran.err.rfind(save_refused, 0), 0u) << ran.err;
                EXPECT_NE(ran.err.find("\"" + refused.label + "\""), std::string::npos) << ran.err;
                document_edits::save(stored, folder / "refused.json");
                EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                          window_run::stored_sections(host_run::read_json(folder / "refused.json"), folder));
                ++stored_refused;
            }
        rows += static_cast<int>(shown.size());
        limited += static_cast<int>(shown.size() - taken.size());
        saved += static_cast<int>(stored_rows.size());
    }
    std::printf("cycles %zu to %zu of %zu: %d rows, %d at their limit, %d saved, %d stored refused (%d not)\n",
                part.begin, part.end, part.of, rows, limited, saved, stored_refused, unkeyed);
    EXPECT_GT(stored_refused, 0) << "a refused value stored";
}

// A row typed for an OK: its label, the text it showed, the text typed.
struct typed_row {
    std::string label, shown, typed;
};

// The rows typed for an OK, the NC posted before they were typed (none: the example's), and the
// count of typed values that moved no word of the NC.
struct typed_case {
    std::vector<typed_row> rows;
    std::string before;
    fs::path before_document;  // the document `before` was posted from, its operation
    int operation = 0;
    int wordless = 0;
    void take(const std::vector<shown_row>& shown, const std::vector<std::string>& typed)
    {
        rows.clear();
        for (std::size_t row = 0; row < shown.size() && row < typed.size(); ++row)
            if (!typed[row].empty())
                rows.push_back({shown[row].label, shown[row].text, typed[row]});
    }
};

// The numbers a line of NC writes, each with the places it is written to; a sequence number
// left out.
struct nc_line {
    std::vector<std::pair<double, int>> numbers;
};

nc_line read_nc_line(const std::string& text)
{
    nc_line line;
    std::size_t at = text.find_first_not_of(' ');
    if (at != std::string::npos && text[at] == 'N' && at + 1 < text.size() &&
        std::isdigit(static_cast<unsigned char>(text[at + 1])))
        at = text.find_first_not_of(' ', text.find_first_not_of("0123456789", at + 1));
    for (; at != std::string::npos && at < text.size(); ++at) {
        const char* start = text.c_str() + at;
        const bool sign = (*start == '-' || *start == '+') && at + 1 < text.size();
        const char next = sign ? start[1] : *start;
        if (!std::isdigit(static_cast<unsigned char>(next)) &&
            !(next == '.' && std::isdigit(static_cast<unsigned char>(start[sign ? 2 : 1]))))
            continue;
        char* end = nullptr;
        const double value = std::strtod(start, &end);
        const std::string written(start, static_cast<std::size_t>(end - start));
        const std::size_t point = written.find('.');
        line.numbers.emplace_back(value, point == std::string::npos ? 0 : static_cast<int>(written.size() - point - 1));
        at += written.size() - 1;
    }
    return line;
}

// The lines of `after` that `before` does not hold (as many times), and those of `before` that
// `after` does not; the program's title (the file's name) left out.
using nc_lines = std::vector<std::pair<std::string, nc_line>>;
std::pair<nc_lines, nc_lines> changed_lines(const std::string& before, const std::string& after)
{
    const auto lines = [](const std::string& nc) {
        std::vector<std::string> found;
        for (std::size_t at = 0; at < nc.size();) {
            const std::size_t end = std::min(nc.find('\n', at), nc.size());
            if (!(found.size() == 1 && nc[at] == '('))
                found.push_back(nc.substr(at, end - at));
            at = end + 1;
        }
        return found;
    };
    std::multiset<std::string> removed_set;
    for (const std::string& line : lines(before))
        removed_set.insert(line);
    std::vector<std::string> added_text;
    for (const std::string& line : lines(after))
        if (const auto at = removed_set.find(line); at != removed_set.end())
            removed_set.erase(at);
        else
            added_text.push_back(line);
    std::pair<nc_lines, nc_lines> changed;
    for (const std::string& line : added_text)
        changed.first.emplace_back(line, read_nc_line(line));
    for (const std::string& line : removed_set)
        changed.second.emplace_back(line, read_nc_line(line));
    return changed;
}

// Whether a number written to `places` places is `value` so written.
bool written_as(double written, int places, double value)
{
    return std::abs(written - value) <= 0.5 * std::pow(10.0, -places) + 1e-9;
}

// The law of a stored OK's NC, for each row typed to a value other than it showed. A row whose
// label names the word the cycle writes it under ("Q320 ;SET-UP CLEARANCE") is written there as
// typed, at the places the word writes: a line the post adds starts with the word and carries
// the label's comment and that value. Any other row moves the NC or, where the NC stays as it
// was, the toolpath (`toolpath_moved`); a value that moves neither is counted in `wordless`.
// Where the OK's boxes name the row (a band it put back) or the post spoke of the cycle (a value
// it fitted), the row is theirs.
void writes_what_was_typed(const std::string& before, const std::string& after, const std::vector<typed_row>& typed,
                           const std::string& ok_output, bool post_spoke, int& wordless,
                           const std::function<bool()>& toolpath_moved)
{
    if (post_spoke)
        return;
    const auto [added, removed] = changed_lines(before, after);
    for (const typed_row& row : typed) {
        char* end = nullptr;
        const double shown = std::strtod(row.shown.c_str(), &end);
        const double value = std::stod(row.typed);
        if ((!row.shown.empty() && *end == '\0' && std::abs(shown - value) < 5e-5) ||
            ok_output.find("\"" + row.label + "\"") != std::string::npos)
            continue;
        if (const std::size_t comment = row.label.find(" ;"); comment != std::string::npos) {
            const std::string word = row.label.substr(0, comment), note = row.label.substr(comment + 1);
            bool written = false;
            for (const auto& [text, line] : added) {
                const std::size_t at = text.find_first_not_of(' ');
                if (at != std::string::npos && text.compare(at, word.size(), word) == 0 &&
                    text.find(note) != std::string::npos && line.numbers.size() > 1)
                    written = written || written_as(line.numbers[1].first, line.numbers[1].second, value);
            }
            EXPECT_TRUE(written) << "\"" << row.label << "\" showed " << row.shown << ", typed " << row.typed
                                 << "; the NC after it:\n"
                                 << after;
            continue;
        }
        if (added.empty() && removed.empty() && !toolpath_moved()) {
            std::printf("moves neither the NC nor the toolpath: \"%s\" showed %s, typed %s\n", row.label.c_str(),
                        row.shown.c_str(), row.typed.c_str());
            ++wordless;
        }
    }
}

// The OK after `steps` on `document`: refused once, by a box that names a row the panel shows
// (one of `shown`, its texts), or says `mend` where no row holds the refusal, the document as
// `as_stored`; or it stores what the post posts as `posted`, without a word more. True when it
// was refused.
bool refused_by_a_shown_row_or_posted(const host_run::host_output& ran, const fs::path& folder,
                                      const std::set<std::string>& shown, const Json::Value& as_stored,
                                      const host_run::host_output& posted, const std::string& mend = "\n\n",
                                      typed_case* typed = nullptr)
{
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    const Json::Value out = host_run::read_json(folder / "OUT.json");
    if (const std::size_t box = ran.err.find(save_refused); box != std::string::npos) {
        EXPECT_EQ(count(ran.err, save_refused), 1u) << ran.err;
        const std::string lines = ran.err.substr(box);
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& text) {
            return lines.find("\"" + text + "\"") != std::string::npos;
        }) || lines.find(mend) != std::string::npos) << ran.err;
        EXPECT_EQ(window_run::stored_sections(out, folder), as_stored);
        return true;
    }
    document_edits::save(out, folder / "stored_ok.json");
    const host_run::host_output reposted = host_run::post_document(folder / "stored_ok.json", "", folder, folder / "shared");
    // A 412 whose set-up clearance reaches past its circle's radius posts it reduced, with a note.
    const auto without_note = [](std::string err) {
        const std::string note =
            "Torvane Probing: Safety distance value has been adjusted to be consistent with the circle radius\n";
        for (std::size_t at = err.find(note); at != std::string::npos; at = err.find(note))
            err.erase(at, note.size());
        return err;
    };
    EXPECT_EQ(without_note(reposted.err), without_note(posted.err));
    EXPECT_EQ(reposted.exit_code, posted.exit_code);
    if (typed != nullptr) {
        // The operation's toolpath as the host regenerates it, before the OK and after.
        const auto toolpath_moved = [&] {
            const auto regen = [&](const fs::path& document, int operation) {
                return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                                  torvane_test::bin_dir() + "/torvane-host' regen '" + document.string() +
                                                  "' " + std::to_string(operation),
                                              folder)
                    .out;
            };
            return regen(typed->before_document, typed->operation) != regen(folder / "stored_ok.json", typed->operation);
        };
        writes_what_was_typed(typed->before.empty() ? posted.out : typed->before, reposted.out, typed->rows, ran.err,
                              reposted.err != posted.err, typed->wordless, toolpath_moved);
    }
    return false;
}

// Under the sanitizers the parts take one cycle in this many of all.
#ifdef TORVANE_ADDRESS_SANITIZER
constexpr std::size_t loaded_stride = 40;
#else
constexpr std::size_t loaded_stride = 1;
#endif

// What a load refuses in a stored cycle, and the mend its box gives where it names no row.
struct load_refused {
    enum kind_of { plane, wcs, left_out_default, not_a_number, word_as_stored, band_reversed } kind;
    const char* what;
    const char* mend;
};
const load_refused load_refusals[] = {
    {load_refused::plane, "stored in the tool plane 99", "; pick its feature or its tool plane."},
    {load_refused::wcs, "stored in the work coordinate system 99", "; pick its WCS."},
    {load_refused::left_out_default, "its first number left out, the user's default a text", "\n\n"},
    {load_refused::not_a_number, "its first number stored as the text \"abc\"", "\n\n"},
    {load_refused::word_as_stored, "its first text stored with a blank, a line break and a \")\"", "\n\n"},
    {load_refused::band_reversed, "its first tolerance band stored reversed", "\n\n"},
};
// The keys of a tolerance band's upper and lower ends, as the cycles store them.
constexpr const char* band_keys[][2] = {{"Q275", "Q276"},
                                        {"Q277", "Q278"},
                                        {"Q284", "Q285"},
                                        {"Q286", "Q287"},
                                        {"Q288", "Q289"},
                                        {"upper_tolerance", "lower_tolerance"},
                                        {"validation_upper_tolerance", "validation_lower_tolerance"}};

// Every shown number row of each cycle typed at once inside its own limits (as its edit's box
// gives them to a value far below): its lowest, its highest, 0, a step inside either end; every
// item of every shown list chosen alone; every shown switch clicked alone. The edits take them
// all; the OK is refused
// by a box that names a shown row, nothing stored, or it stores what the post posts as it posted
// the example. The cycle stored again with each thing a load refuses (`load_refusals`: a tool
// plane or a work offset not in the document, its first number left out with the user's defaults
// giving it a text, or stored as a text, its first text stored with marks its word does not
// take, its first band reversed): an OK after one row typed is refused by name, or stores what
// posts.
TEST_P(OkRowSweep, RowsInsideTheirLimitsAndCyclesLoadedRefusedAreRefusedByNameOrStoreWhatPosts)
{
    const swept_part part = part_of(GetParam(), loaded_stride, false);
    int oks = 0, alone = 0, choices = 0, switched = 0, refused = 0, limited = 0, loaded = 0, loaded_refused = 0;
    std::set<std::string> swept_lists;
    typed_case typed_values;
    for (const swept_cycle& swept : part.taken) {
        SCOPED_TRACE(trace_of(swept));
        Json::Value prefix;
        std::string err;
        const Json::Value panel = opened(swept, prefix, err);
        const std::vector<shown_row> shown = shown_rows(panel);
        ASSERT_FALSE(shown.empty());
        std::set<std::string> labels;
        shown_texts(panel, labels);
        const std::vector<row_limits> limits = limits_of(document, prefix, shown, swept.operation);
        // The rows typed, then OK: the edits take them, the law holds.
        const auto typed_ok = [&](const std::vector<std::string>& typed) {
            Json::Value steps = prefix;
            append_typed_each(steps, shown, typed);
            steps.append(on_control("click", 4));
            const host_run::host_output ran = edit(document, steps, swept.operation);
            EXPECT_EQ(count(ran.err, "Torvane: Please enter"), 0u) << ran.err;
            typed_values.take(shown, typed);
            typed_values.before_document = folder / "stored.json";
            typed_values.operation = swept.operation;
            refused += refused_by_a_shown_row_or_posted(ran, folder, labels, as_stored, posted, "\n\n", &typed_values)
                           ? 1
                           : 0;
        };
        for (int kind = 0; kind < inside_kinds; ++kind) {
            const std::vector<std::string> typed = typed_at(limits, kind);
            if (all_empty(typed))
                continue;
            SCOPED_TRACE("inside kind " + std::to_string(kind) + ": " + testing::PrintToString(typed));
            typed_ok(typed);
            ++oks;
        }
        limited += static_cast<int>(std::count_if(limits.begin(), limits.end(),
                                                  [](const row_limits& row) { return row.limited; }));
        // Outside the sanitizers each limited row alone at its lowest and at its highest, the
        // others as shown.
        for (std::size_t row = 0; row < shown.size() && loaded_stride == 1; ++row)
            for (const int kind : {0, 1}) {
                std::vector<std::string> typed(shown.size());
                typed[row] = inside(limits[row], kind);
                if (typed[row].empty() || typed[row] == shown[row].text)
                    continue;
                SCOPED_TRACE("row " + std::to_string(shown[row].control) + " \"" + shown[row].label + "\" alone typed " +
                             typed[row]);
                typed_ok(typed);
                ++alone;
            }
        // Every item of every shown list, each chosen alone where it is not the shown one, then OK;
        // a list the part has swept whole under the same posts (a work offset list of hundreds),
        // and every list under the sanitizers, at its first two and its last item only.
        for (const shown_row& list : shown_rows(panel, "ComboBox")) {
            const bool whole = loaded_stride == 1 &&
                               swept_lists.insert(posts_of(document) + list.label + list.items.toStyledString()).second;
            for (Json::Value::ArrayIndex at = 0; at < list.items.size(); ++at) {
                if (list.items[at].asString() == list.text || (!whole && at > 1 && at + 1 < list.items.size()))
                    continue;
                const Json::Value& item = list.items[at];
                SCOPED_TRACE("list " + std::to_string(list.control) + " \"" + list.label + "\" chosen \"" +
                             item.asString() + "\"");
                Json::Value steps = prefix;
                append_scrolled_to(steps, list);
                steps.append(on_control("choose", list.control, item.asString().c_str()));
                steps.append(on_control("click", 4));
                const host_run::host_output ran = edit(document, steps, swept.operation);
                refused += refused_by_a_shown_row_or_posted(ran, folder, labels, as_stored, posted) ? 1 : 0;
                ++choices;
            }
        }
        // Each shown switch clicked alone (a row switched on or off), then OK.
        for (const shown_row& row : shown_rows(panel, "Button")) {
            SCOPED_TRACE("switch " + std::to_string(row.control) + " \"" + row.label + "\" clicked");
            Json::Value steps = prefix;
            append_scrolled_to(steps, row);
            steps.append(on_control("click", row.control));
            steps.append(on_control("click", 4));
            const host_run::host_output ran = edit(document, steps, swept.operation);
            refused += refused_by_a_shown_row_or_posted(ran, folder, labels, as_stored, posted) ? 1 : 0;
            ++switched;
        }
        if (swept.cut.empty())
            continue;
        // The cycle as a load refuses it, its first row typed one more.
        const Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(swept.operation));
        const Json::Value& parameters = data[swept.cut]["parameters"];
        std::string left_out, text_key;
        for (const std::string& key : parameters.getMemberNames()) {
            if (left_out.empty() && parameters[key]["value"].isDouble())
                left_out = key;
            if (text_key.empty() && parameters[key]["value"].isString())
                text_key = key;
        }
        std::pair<std::string, std::string> band;
        for (const auto& [upper, lower] : band_keys)
            if (band.first.empty() && parameters[upper]["value"].isNumeric() && parameters[lower]["value"].isNumeric())
                band = {upper, lower};
        const fs::path defaults =
            folder / "shared" / "defaults" / (data[swept.cut]["cnc_definition"].asString() + ".json");
        for (const load_refused& variant : load_refusals) {
            if ((variant.kind == load_refused::left_out_default || variant.kind == load_refused::not_a_number) &&
                left_out.empty())
                continue;
            if ((variant.kind == load_refused::band_reversed && band.first.empty()) ||
                (variant.kind == load_refused::word_as_stored && text_key.empty()))
                continue;
            SCOPED_TRACE(variant.what);
            Json::Value refused_document = document;
            stored_operations::change(refused_document, swept.operation, [&](Json::Value& stored) {
                Json::Value& cycle = stored[swept.cut];
                switch (variant.kind) {
                case load_refused::plane: cycle["plane_id"] = 99; break;
                case load_refused::wcs: cycle["wcs_id"] = 99; break;
                case load_refused::left_out_default: cycle["parameters"].removeMember(left_out); break;
                case load_refused::not_a_number: cycle["parameters"][left_out]["value"] = "abc"; break;
                case load_refused::word_as_stored: cycle["parameters"][text_key]["value"] = "a b;\n)"; break;
                case load_refused::band_reversed:
                    cycle["parameters"][band.first]["value"] =
                        -std::abs(cycle["parameters"][band.second]["value"].asDouble()) - 1;
                    break;
                }
            });
            if (variant.kind == load_refused::left_out_default) {
                Json::Value given;
                given["cycles"][data[swept.cut]["id"].asString()]["parameters"][left_out]["value"] = "abc";
                given["cycles"][data[swept.cut]["id"].asString()]["parameters"][left_out]["saved_as_default"] = true;
                fs::create_directories(defaults.parent_path());
                document_edits::save(given, defaults);
            }
            document_edits::save(refused_document, folder / "refused.json");
            const Json::Value refused_stored =
                window_run::stored_sections(host_run::read_json(folder / "refused.json"), folder);
            Json::Value steps = prefix;
            append_typed(steps, shown, 0, 1, one_more(shown.front().text));
            steps.append(on_control("click", 4));
            host_run::host_output ran = edit(refused_document, steps, swept.operation);
            // The defaults' or the band's own box stands before the OK's.
            ran.err = ran.err.substr(std::min(ran.err.find(save_refused), ran.err.size()));
            loaded_refused +=
                refused_by_a_shown_row_or_posted(ran, folder, labels, refused_stored, posted, variant.mend) ? 1 : 0;
            fs::remove(defaults);
            ++loaded;
        }
    }
    std::printf("cycles %zu to %zu of %zu: %d OKs inside the rows' limits (%d rows limited, %d OKs of one alone at an "
                "end; %d typed values move no word of the NC), %d of a list's item, %d of a switch, %d refused; %d OKs of "
                "cycles loaded refused, %d refused\n",
                part.begin, part.end, part.of, oks, limited, alone, typed_values.wordless, choices, switched, refused, loaded,
                loaded_refused);
    if (!part.taken.empty()) {
        EXPECT_GT(loaded_refused, 0) << "a cycle loaded refused";
    }
}

// The window `id` of the panel, a null value when it has none.
Json::Value window_of(const Json::Value& panel, int id)
{
    Json::Value found;
    each_window(panel, [&](const Json::Value& window) {
        if (found.isNull() && window["id"] == id)
            found = window;
    });
    return found;
}

// The switches (check boxes) the page shows enabled, not the panel's own.
std::vector<int> shown_switches(const Json::Value& panel, int first, int last)
{
    std::vector<int> found;
    const std::function<void(const Json::Value&)> visit = [&](const Json::Value& window) {
        if (!window["visible"].asBool() || !window["enabled"].asBool())
            return;
        const int id = window["id"].asInt();
        if (window["class"] == "Button" && window.isMember("check") && id >= first && id <= last)
            found.push_back(id);
        for (const Json::Value& child : window["children"])
            visit(child);
    };
    visit(panel);
    return found;
}

// The Misc Values page's number rows: its edits, shown enabled once 1310 is off.
constexpr int first_misc_row = 1313, last_misc_row = 1399;

// The Tool and Misc Values pages of each probing operation, opened on its first cycle: the
// Tool page's comment typed plain and with marks, each of its switches clicked, every probe of its
// list chosen (under the sanitizers the first two and the last); the Misc Values page's rows typed inside their own limits (as
// their boxes give them to a value far below), with 1310 off, at once and (outside the sanitizers)
// each alone. Each edit alone, then OK:
// refused once by a box that names a text the page shows, nothing stored, or it stores what the
// post posts as it posted the example. The comment typed while the first cycle is stored in a tool
// plane the document lacks: refused by its plane, or (a cycle that takes no plane) stores what posts.
TEST_P(OkRowSweep, ToolAndMiscValuesPagesAreRefusedByNameOrStoreWhatPosts)
{
    const swept_part part = part_of(GetParam(), loaded_stride, false);
    int oks = 0, refused = 0, misc_rows = 0;
    for (const swept_cycle& swept : part.taken) {
        if (swept.item != 0)
            continue;
        SCOPED_TRACE(trace_of(swept));
        Json::Value prefix;
        std::string err;
        opened(swept, prefix, err);
        const auto checked = [&](const Json::Value& steps, const std::set<std::string>& shown,
                                 const std::string& what) {
            SCOPED_TRACE(what);
            Json::Value ok = steps;
            ok.append(on_control("click", 4));
            const host_run::host_output ran = edit(document, ok, swept.operation);
            EXPECT_EQ(count(ran.err, "Torvane: Please enter"), 0u) << ran.err;
            refused += refused_by_a_shown_row_or_posted(ran, folder, shown, as_stored, posted) ? 1 : 0;
            ++oks;
        };
        // The Tool page.
        Json::Value tool = prefix;
        tool.append(on_control("tab", 1272, "Tool"));
        const Json::Value tool_panel = panel_after(document, tool, swept.operation, err);
        std::set<std::string> tool_texts;
        shown_texts(tool_panel, tool_texts);
        for (const char* comment : {"EDGE 1", "A (B) \"C\" ;D ~E 'F' [G]"}) {
            Json::Value steps = tool;
            steps.append(on_control("type", 1237, comment));
            checked(steps, tool_texts, std::string("comment \"") + comment + "\"");
        }
        for (const int id : shown_switches(tool_panel, 1200, 1999)) {
            Json::Value steps = tool;
            steps.append(on_control("click", id));
            checked(steps, tool_texts, "switch " + std::to_string(id) + " clicked");
        }
        // Every probe of the list outside the sanitizers, under them the first two and the last.
        const Json::Value probes = window_of(tool_panel, 1076)["rows"];
        for (Json::ArrayIndex at = 0; at < probes.size(); ++at) {
            if (probes[at]["selected"].asBool() || (loaded_stride != 1 && at > 1 && at + 1 < probes.size()))
                continue;
            Json::Value steps = tool;
            Json::Value choose = on_control("click_cell", 1076);
            choose["row"] = at;
            choose["column"] = 0;
            steps.append(choose);
            checked(steps, tool_texts, "probe " + std::to_string(at) + " chosen");
        }
        // The first cycle stored in a tool plane the document lacks: the comment typed, the OK is
        // refused by its plane.
        if (!swept.cut.empty()) {
            SCOPED_TRACE("stored in the tool plane 99, the comment typed");
            Json::Value refused_document = document;
            stored_operations::change(refused_document, swept.operation,
                                      [&](Json::Value& stored) { stored[swept.cut]["plane_id"] = 99; });
            document_edits::save(refused_document, folder / "refused.json");
            Json::Value steps = tool;
            steps.append(on_control("type", 1237, "EDGE 1"));
            steps.append(on_control("click", 4));
            const host_run::host_output ran = edit(refused_document, steps, swept.operation);
            refused += refused_by_a_shown_row_or_posted(
                           ran, folder, {}, window_run::stored_sections(host_run::read_json(folder / "refused.json"), folder),
                           posted, "; pick its feature or its tool plane.")
                           ? 1
                           : 0;
            ++oks;
        }
        // The Misc Values page, 1310 off.
        Json::Value misc = prefix;
        misc.append(on_control("tab", 1272, "MiscValues"));
        const Json::Value misc_switch = window_of(panel_after(document, misc, swept.operation, err), 1310);
        if (misc_switch.isNull())
            continue;
        if (misc_switch["check"].asInt() != 0)
            misc.append(on_control("click", 1310));
        const Json::Value misc_panel = panel_after(document, misc, swept.operation, err);
        std::set<std::string> misc_texts;
        shown_texts(misc_panel, misc_texts);
        std::vector<shown_row> rows;
        each_window(misc_panel, [&](const Json::Value& window) {
            const int id = window["id"].asInt();
            if (window["class"] == "Edit" && window["visible"].asBool() && window["enabled"].asBool() &&
                id >= first_misc_row && id <= last_misc_row)
                rows.push_back({id, "", window["text"].asString(), 0, 0});
        });
        if (rows.empty())
            continue;
        misc_rows += static_cast<int>(rows.size());
        const std::vector<row_limits> limits = limits_of(document, misc, rows, swept.operation);
        for (int kind = 0; kind < inside_kinds; ++kind) {
            const std::vector<std::string> typed = typed_at(limits, kind);
            if (all_empty(typed))
                continue;
            Json::Value steps = misc;
            append_typed_each(steps, rows, typed);
            checked(steps, misc_texts, "misc values kind " + std::to_string(kind) + ": " + testing::PrintToString(typed));
            // Outside the sanitizers each row alone too.
            for (std::size_t row = 0; row < rows.size() && loaded_stride == 1 && rows.size() > 1; ++row) {
                if (typed[row].empty() || typed[row] == rows[row].text)
                    continue;
                std::vector<std::string> one(rows.size());
                one[row] = typed[row];
                Json::Value alone = misc;
                append_typed_each(alone, rows, one);
                checked(alone, misc_texts, "misc row " + std::to_string(rows[row].control) + " alone typed " + one[row]);
            }
        }
        // Outside the sanitizers a row without limits typed alone one more than it shows.
        for (std::size_t row = 0; row < rows.size() && loaded_stride == 1; ++row) {
            char* end = nullptr;
            std::strtod(rows[row].text.c_str(), &end);
            if (limits[row].limited || rows[row].text.empty() || *end != '\0')
                continue;
            std::vector<std::string> one(rows.size());
            one[row] = one_more(rows[row].text);
            Json::Value alone = misc;
            append_typed_each(alone, rows, one);
            checked(alone, misc_texts, "misc row " + std::to_string(rows[row].control) + " alone typed " + one[row]);
        }
    }
    std::printf("cycles %zu to %zu of %zu: %d OKs of the Tool and Misc Values pages (%d misc rows), %d refused\n",
                part.begin, part.end, part.of, oks, misc_rows, refused);
}

// One example of each machine the bundled examples post for (its post and its definition, as
// each machine group gives them): the first in name order of those that store cycles, else of all.
std::vector<std::string> machine_examples()
{
    std::vector<std::string> names;
    std::set<std::string> seen;
    const auto take = [&](const std::string& name) {
        const Json::Value document = host_run::read_json(fs::path(torvane_test::source_dir()) / "examples" / name);
        std::string machines = posts_of(document);
        for (const Json::Value& group : document["groups"])
            machines += group["machine"].get("machine_definition", "").asString() + "\n";
        if (!document["groups"].empty() && seen.insert(machines).second)
            names.push_back(name);
    };
    for (const swept_cycle& swept : cycles())
        take(swept.example);
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(fs::path(torvane_test::source_dir()) / "examples"))
        if (entry.path().extension() == ".json")
            all.push_back(entry.path().filename().string());
    std::sort(all.begin(), all.end());
    for (const std::string& name : all)
        take(name);
    return names;
}

// The features the first pick a geometry tree's menu offers takes ("Select arcs": the added
// circles), from the box of a choice the menu does not offer; none for a pick of other features.
std::pair<std::string, std::vector<int>> first_pick(const std::string& err)
{
    const std::pair<const char*, std::vector<int>> picks[] = {
        {"Select arcs", {921, 922, 923, 924}}, {"Select points", {901, 902, 903}}, {"Select lines", {911, 912}}};
    const std::size_t at = err.find("it offers \"");
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + 11;
    const std::string first = err.substr(start, err.find('"', start) - start);
    for (const auto& [pick, entities] : picks)
        if (first == pick)
            return {pick, entities};
    return {};
}

// A new cycle from the entries of the cycle menu of one example of each machine (every eighth,
// from a place of each machine's own), its first pick made on the added features where it picks
// arcs, points or lines: each shown number row typed alone at its lowest, its highest, 0 and a
// step inside either end (as its box gives them to a value far below; under the sanitizers all
// rows at once at the ends), then OK:
// refused once by a box that names a text the panel shows (or its plane), nothing stored, or it
// stores an operation the post posts with the example's own words. Under the sanitizers, the first
// machine's first entry alone.
constexpr int axis_picker = 8051;  // the axis combination picker's list
constexpr std::size_t entry_stride = loaded_stride == 1 ? 8 : 1000;
constexpr std::size_t machine_stride = loaded_stride == 1 ? 1 : 1000;
TEST_P(OkRowSweep, NewCyclesAtTheirRowsLimitsAreRefusedByNameOrStoreWhatPosts)
{
    // Under the sanitizers the first machine alone, which the first part takes.
    if (machine_stride != 1 && GetParam() != 0)
        return;
    const std::vector<std::string> examples = machine_examples();
    const std::size_t begin = examples.size() * GetParam() / slices, end = examples.size() * (GetParam() + 1) / slices;
    int entries = 0, picked = 0, through_picker = 0, no_combination = 0, oks = 0, refused = 0, wordless = 0;
    for (std::size_t machine = (begin + machine_stride - 1) / machine_stride * machine_stride; machine < end;
         machine += machine_stride) {
        take_example(examples[machine]);
        Json::Value base = document;
        new_operations::add_features(base);
        document_edits::save(base, folder / "base.json");
        const Json::Value base_stored = window_run::stored_sections(host_run::read_json(folder / "base.json"), folder);
        const std::vector<std::string> menu = new_operations::cycle_menu(folder, "menu.json", base, folder / "shared");
        for (std::size_t at = machine % entry_stride; at < menu.size(); at += entry_stride) {
            SCOPED_TRACE(examples[machine] + ": " + menu[at]);
            ++entries;
            std::vector<std::string> path;
            std::string entry = menu[at];
            for (std::size_t cut = entry.find(" > "); cut != std::string::npos; cut = entry.find(" > ")) {
                path.push_back(entry.substr(0, cut));
                entry.erase(0, cut + 3);
            }
            Json::Value chosen(Json::arrayValue);
            chosen.append(script_steps::menu_choice(entry.c_str(), path));
            Json::Value asked = chosen;
            asked.append(on_control("tab", 1272, "Cycle"));
            asked.append(on_control("right_click", 1971));
            asked.append(script_steps::menu_choice("(no such pick)"));
            const auto [pick, entities] = first_pick(edit(base, asked, 0).err);
            if (pick.empty())
                continue;
            // Where the pick opens the axis combination picker (a mill-turn machine on its
            // extensions), its first row is taken with OK before the features, as a user does, and
            // the pick ends with the first cycle it makes; a picker that lists none says so, and
            // the pick goes no further.
            Json::Value prefix = chosen;
            script_steps::append_feature_pick(prefix, pick.c_str(), entities);
            Json::Value row = on_control("click_cell", axis_picker);
            row["row"] = 0;
            row["column"] = 0;
            Json::Value through = script_steps::with_steps_before(prefix, chosen.size() + 3, {row, on_control("click", 1)});
            const std::string picker = edit(base, through, 0).err;
            if (picker.find("rows that do not exist cannot be pressed: row 0 of SysListView32 8051") != std::string::npos) {
                EXPECT_EQ(picker.rfind("Axis combination issue: ", 0), 0u) << picker;
                ++no_combination;
                continue;
            }
            if (picker.find("rows inside a hidden window cannot be pressed: SysListView32 8051") == std::string::npos) {
                const std::string ended = "torvane-host: no wait of the command took step ";
                const std::size_t at = picker.find(ended);
                if (at != std::string::npos)
                    through.resize(static_cast<Json::ArrayIndex>(std::stoi(picker.substr(at + ended.size())) - 1));
                EXPECT_EQ(count(picker, "torvane-host: "), at == std::string::npos ? 0u : 1u) << picker;
                prefix = through;
                ++through_picker;
            }
            std::string err;
            ++picked;
            const Json::Value panel = panel_after(base, prefix, 0, err);
            std::vector<shown_row> shown = shown_rows(panel);
            // A new cycle's clearance the pick leaves below its touches is typed 20 above them
            // first, as a user does.
            Json::Value ok = prefix;
            ok.append(on_control("click", 4));
            const std::string first_box = edit(base, ok, 0).err;
            for (shown_row& row : shown)
                if (const std::size_t at = first_box.find("makes no toolpath: \"" + row.label + "\" ");
                    at != std::string::npos) {
                    const std::size_t above = first_box.find(" is not above \"", at);
                    const std::size_t value = above == std::string::npos ? above : first_box.find("\" ", above + 15);
                    if (value != std::string::npos) {
                        row.text = number_text(std::stod(first_box.substr(value + 2)) + 20);
                        script_steps::append_typed(prefix, row.control, row.text);
                    }
                }
            // The NC of the new cycle as the pick leaves it, where its OK stores: what each typed
            // row changes is read against it.
            Json::Value as_picked = prefix;
            as_picked.append(on_control("click", 4));
            typed_case typed_values;
            if (edit(base, as_picked, 0).err.find(save_refused) == std::string::npos) {
                const Json::Value as_stored_new = host_run::read_json(folder / "OUT.json");
                document_edits::save(as_stored_new, folder / "picked.json");
                typed_values.before = host_run::post_document(folder / "picked.json", "", folder, folder / "shared").out;
                typed_values.before_document = folder / "picked.json";
                typed_values.operation = new_operations::added_operations(base, as_stored_new).front();
            }
            std::set<std::string> labels;
            shown_texts(panel, labels);
            const std::vector<row_limits> limits = limits_of(base, prefix, shown, 0);
            // Outside the sanitizers each row alone, under them all rows at once.
            std::vector<std::vector<std::string>> cases;
            for (int kind = 0; kind < inside_kinds; ++kind) {
                if (loaded_stride != 1) {
                    if (kind > 1)
                        break;
                    cases.push_back(typed_at(limits, kind));
                    continue;
                }
                for (std::size_t row = 0; row < shown.size(); ++row) {
                    std::vector<std::string> typed(shown.size());
                    typed[row] = inside(limits[row], kind);
                    if (!typed[row].empty() && typed[row] != shown[row].text)
                        cases.push_back(typed);
                }
            }
            for (const std::vector<std::string>& typed : cases) {
                SCOPED_TRACE("typed " + testing::PrintToString(typed));
                Json::Value steps = prefix;
                append_typed_each(steps, shown, typed);
                steps.append(on_control("click", 4));
                const host_run::host_output ran = edit(base, steps, 0);
                EXPECT_EQ(count(ran.err, "Torvane: Please enter"), 0u) << ran.err;
                typed_values.take(shown, typed);
                refused += refused_by_a_shown_row_or_posted(ran, folder, labels, base_stored, posted,
                                                            " pick its feature or its tool plane.",
                                                            typed_values.before.empty() ? nullptr : &typed_values)
                               ? 1
                               : 0;
                ++oks;
            }
            wordless += typed_values.wordless;
        }
    }
    std::printf("machines %zu to %zu of %zu: %d menu entries, %d picked (%d through the axis combination picker, %d "
                "where it lists none), %d OKs, %d refused; %d typed values move no word of the NC\n",
                begin, end, examples.size(), entries, picked, through_picker, no_combination, oks, refused, wordless);
}

INSTANTIATE_TEST_SUITE_P(Slices, OkRowSweep, ::testing::Range(0, slices));

}  // namespace ok_row_sweep_test
