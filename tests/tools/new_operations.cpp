/*
 * Builds test documents and scripted steps for making new operations, and reads back what the host
 * run makes of them. One group adds pickable geometry and turns a cycle choice into script steps;
 * another walks the cycle menu by parsing the error text of a choice that fails on purpose. The
 * rest copies operations between documents under fresh ids, or posts chosen operations each on its
 * own. That last path puts a marker tool change before each copy, posts once, and cuts the output
 * at the markers.
 */
#include "new_operations.h"

#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
#include "window_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace new_operations {

// The ids are fixed so that a script can pick by number, and they are appended unchecked: call
// this once per document, on one that does not use them yet. Each feature lies at Z -5.
void add_features(Json::Value& document)
{
    const auto add = [&](int id, const char* type, const std::function<void(Json::Value&)>& fill) {
        Json::Value made = document_edits::entity(id, type);
        fill(made);
        document["entities"].append(made);
    };
    const auto xyz = [](double x, double y, double z) {
        Json::Value v(Json::arrayValue);
        v.append(x);
        v.append(y);
        v.append(z);
        return v;
    };
    // 901 and 902 share Y 60 and lie 40 apart in X; 903 is off their line, so the three also span
    // a plane.
    const double points[][2] = {{50, 60}, {90, 60}, {70, 90}};
    for (int i = 0; i < 3; ++i)
        add(901 + i, "point", [&](Json::Value& e) { e["position"] = xyz(points[i][0], points[i][1], -5); });
    // 911 and 912 are parallel along X, 20 apart, which gives a width. 913 stands across them at X
    // 40, so 911 and 913 meet at (40, 20) and give a right-angled corner.
    const double lines[][4] = {{0, 20, 40, 20}, {0, 40, 40, 40}, {40, 20, 40, 60}};
    for (int i = 0; i < 3; ++i)
        add(911 + i, "line", [&](Json::Value& e) {
            e["start"] = xyz(lines[i][0], lines[i][1], -5);
            e["end"] = xyz(lines[i][2], lines[i][3], -5);
        });
    // Centre X, centre Y and radius. 922 to 924 share radius 5 and their centres form a right
    // angle at (100, 80); 921 differs with radius 10.
    const double circles[][3] = {{20, 80, 10}, {60, 80, 5}, {100, 80, 5}, {100, 110, 5}};
    for (int i = 0; i < 4; ++i)
        add(921 + i, "arc", [&](Json::Value& e) {
            e["centre"] = xyz(circles[i][0], circles[i][1], -5);
            e["radius"] = circles[i][2];
            e["start_angle"] = 0.0;
            e["sweep"] = 360.0;
            e["view"] = 1;
        });
    // Each side starts where the one before it ends, so 931 to 934 close a rectangle of 40 by 30.
    const double rectangle[][4] = {{60, 0, 100, 0}, {100, 0, 100, 30}, {100, 30, 60, 30}, {60, 30, 60, 0}};
    for (int i = 0; i < 4; ++i)
        add(931 + i, "line", [&](Json::Value& e) {
            e["start"] = xyz(rectangle[i][0], rectangle[i][1], -5);
            e["end"] = xyz(rectangle[i][2], rectangle[i][3], -5);
        });
}

// The steps end with the pick: nothing is typed and no OK is clicked, so the caller appends those.
// A null submenu chooses the cycle from the top menu.
Json::Value picked(const char* cycle, const char* pick, const std::vector<int>& entities, const char* submenu)
{
    Json::Value steps(Json::arrayValue);
    steps.append(submenu ? script_steps::menu_choice(cycle, {submenu}) : script_steps::menu_choice(cycle));
    script_steps::append_feature_pick(steps, pick, entities);
    return steps;
}

namespace {

// The entries a failed menu choice names: `..."A", "B" (submenu), "C" (disabled)`, each with
// whether it is a submenu; a disabled entry is left out.
std::vector<std::pair<std::string, bool>> offered(const std::string& err)
{
    // For the text `it offers "A", "B" (submenu), "C" (disabled)` the result is A with false and B
    // with true. Text without the marker gives an empty list.
    std::vector<std::pair<std::string, bool>> entries;
    const std::string marker = "it offers ";
    std::size_t at = err.find(marker);
    if (at == std::string::npos)
        return entries;
    // The list ends with its line, so quoted text in later messages is not taken for an entry.
    const std::size_t end = err.find('\n', at);
    at += marker.size();
    while (at < end && err[at] == '"') {
        const std::size_t close = err.find('"', at + 1);
        if (close == std::string::npos || close > end)
            break;
        std::string text = err.substr(at + 1, close - at - 1);
        at = close + 1;
        std::string note;
        if (err.compare(at, 2, " (") == 0) {
            const std::size_t shut = err.find(')', at);
            note = err.substr(at + 2, shut - at - 2);
            at = shut + 1;
        }
        if (note != "disabled")
            entries.emplace_back(std::move(text), note == "submenu");
        if (err.compare(at, 2, ", ") == 0)
            at += 2;
    }
    return entries;
}

}  // namespace

namespace {

// The entries of the submenu `path` of the cycle menu, depth first, appended to `entries`.
void read_menu(const std::filesystem::path& folder, const std::string& name, const Json::Value& document,
               const std::filesystem::path& shared, const std::string& command, const std::vector<std::string>& path,
               std::vector<std::string>& entries)
{
    // A choice no menu offers names what the menu (or the submenu of its path) offers.
    Json::Value steps(Json::arrayValue);
    // The choice has to fail, because the entries are read from its error message. Each menu level
    // costs one host run.
    steps.append(script_steps::menu_choice("(no such cycle)", path));
    const host_run::host_output ran = window_run::run(folder, name, document, steps, command, shared);
    // A command whose cycles the control has none of opens no menu.
    if (path.empty() && ran.err.find(" not supported for this control\n") != std::string::npos &&
        ran.err.rfind("Torvane Probing: ", 0) == 0)
        return;
    // An empty result here is a test failure, unlike the command without cycles above, which
    // leaves the list empty without one.
    const auto found = offered(ran.err);
    EXPECT_FALSE(found.empty()) << "no menu read under " << path.size() << " submenus: " << ran.err;
    std::string prefix;
    for (const std::string& title : path)
        prefix += title + " > ";
    for (const auto& [text, submenu] : found) {
        if (!submenu) {
            entries.push_back(prefix + text);
            continue;
        }
        // A copy of the path, so that the next entry of this level does not inherit the submenu
        // just visited.
        std::vector<std::string> deeper = path;
        deeper.push_back(text);
        read_menu(folder, name, document, shared, command, deeper, entries);
    }
}

}  // namespace

std::vector<std::string> cycle_menu(const std::filesystem::path& folder, const std::string& name,
                                    const Json::Value& document, const std::filesystem::path& shared,
                                    const std::string& command)
{
    std::vector<std::string> entries;
    read_menu(folder, name, document, shared, command, {}, entries);
    return entries;
}

namespace {

// An operation comes in two shapes: a stored one keeps its id at offset 0 of its record, a plain
// JSON one in its "id" member, where a missing id counts as 0.
int operation_id(const Json::Value& entry)
{
    return entry.isMember("record") ? document_edits::record_field(entry, 0) : entry.get("id", 0).asInt();
}

// Both the stored counter and the ids in use are respected: with a last id of 7 and operations 3
// and 9 the result is 10. The counter itself is not raised, so the scan is what keeps repeated
// calls apart once their operations are appended.
int next_operation_id(const Json::Value& document)
{
    int next = document.get("last_operation_id", 0).asInt() + 1;
    for (const Json::Value& entry : document["operations"])
        next = std::max(next, operation_id(entry) + 1);
    return next;
}

}  // namespace

// Compares ids, not contents, and looks only at entries with a record. The result keeps the order
// of the saved document.
std::vector<int> added_operations(const Json::Value& base, const Json::Value& saved)
{
    std::vector<int> before, added;
    for (const Json::Value& entry : base["operations"])
        if (entry.isMember("record"))
            before.push_back(operation_id(entry));
    for (const Json::Value& entry : saved["operations"])
        if (entry.isMember("record") && std::find(before.begin(), before.end(), operation_id(entry)) == before.end())
            added.push_back(operation_id(entry));
    return added;
}

// Copies the operation and the entities it owns, renumbered so that they cannot collide with what
// the target holds. The returned id is the copy's.
int adopt_operation(Json::Value& into, const Json::Value& from, int id)
{
    namespace header = document_edits::header;
    const int copy_id = next_operation_id(into);
    for (const Json::Value& entry : from["operations"])
        if (entry.isMember("record") && operation_id(entry) == id) {
            std::string bytes = document_edits::record(entry);
            document_edits::set_field(bytes, 0, copy_id);
            Json::Value copy = entry;
            document_edits::set_record(copy, bytes);
            into["operations"].append(copy);
        }
    int next_id = document_edits::next_entity_id(into);
    for (const Json::Value& entity : from["entities"]) {
        if (!entity.isMember("record"))
            continue;
        // The header first: an entity's data may run to megabytes.
        const std::string head = document_edits::record_prefix(entity, header::data);
        // Entities of other operations, and records too short to hold a full header, are passed
        // over.
        if (head.size() < header::data || document_edits::field(head, header::owner) != id)
            continue;
        std::string bytes = document_edits::record(entity);
        document_edits::set_field(bytes, header::entity_id, next_id);
        // The key is a 64-bit field, hence the explicit type; it gets the same number as the
        // entity id. The owner must follow to the copy's id, or the entity would still point at
        // the old number.
        document_edits::set_field<std::int64_t>(bytes, header::key, next_id);
        document_edits::set_field(bytes, header::owner, copy_id);
        ++next_id;
        Json::Value copy(Json::objectValue);
        document_edits::set_record(copy, bytes);
        into["entities"].append(copy);
    }
    return copy_id;
}

posted one_by_one_in_frames(Json::Value document, const std::vector<int>& operations,
                            const std::vector<std::vector<std::string>>& frames, const std::string& name,
                            const std::filesystem::path& folder, const std::filesystem::path& shared)
{
    return one_by_one_in_each_frame(std::move(document), std::vector<std::vector<int>>(frames.size(), operations),
                                    frames, name, folder, shared);
}

// Each frame is a list of post state lines, and operations[f] names what is posted in frame f, so
// both lists need the same length and the first operation list must not be empty. The result holds
// one block of NC per operation, in the same nesting.
posted one_by_one_in_each_frame(Json::Value document, const std::vector<std::vector<int>>& operations,
                                const std::vector<std::vector<std::string>>& frames, const std::string& name,
                                const std::filesystem::path& folder, const std::filesystem::path& shared,
                                const std::filesystem::path& written_log)
{
    int group = 0;
    int next = next_operation_id(document);
    for (const Json::Value& entry : document["operations"])
        if (entry.isMember("record") && operation_id(entry) == operations.front().front())
            group = document_edits::record_field(entry, 1048);  // the operation's group
    const auto tool_change = [&](int id) {
        Json::Value operation(Json::objectValue);
        operation["id"] = id;
        operation["type"] = 1;
        operation["group"] = group;
        operation["comment"] = "tool change";
        operation["tool_number"] = 99;
        operation["selected"] = true;
        document["operations"].append(operation);
    };
    // Each copy after a tool change, in its frame's post state: the copies made in one pass, then
    // put in their places. A tool change takes the id before its copy's.
    std::vector<std::pair<int, int>> copies;
    for (std::size_t f = 0; f < frames.size(); ++f)
        for (const int id : operations[f]) {
            // With 10 as the next free id, two copies get 11 and 13, their tool changes 10 and 12,
            // and the closing tool change 14.
            copies.emplace_back(id, next + 1);
            next += 2;
        }
    std::vector<Json::Value> copied = document_edits::operation_copies(document, copies);
    if (copied.size() != copies.size()) {
        ADD_FAILURE() << "an operation to post is not in the document";
        return {};
    }
    // c runs on across the frames because the copies lie in one flat list, in the order in which
    // they were requested.
    for (std::size_t f = 0, c = 0; f < frames.size(); ++f)
        for (std::size_t i = 0; i < operations[f].size(); ++i, ++c) {
            tool_change(copies[c].second - 1);
            Json::Value state(Json::arrayValue);
            for (const std::string& line : frames[f])
                state.append(line);
            copied[c]["post_state"] = state;
            document["operations"].append(std::move(copied[c]));
        }
    // Closes the last block, which would otherwise run on into the program end.
    tool_change(next++);
    // An operation may be listed in several frames but can be removed only once, hence the set.
    // The originals go only now, since the copies were made from them.
    std::set<int> posted_ids;
    for (const std::vector<int>& ids : operations)
        posted_ids.insert(ids.begin(), ids.end());
    for (const int id : posted_ids)
        document_edits::remove_operation(document, id);

    const std::filesystem::path file = folder / name;
    document_edits::save(document, file);
    // Without sequence numbers a block's text does not depend on its position in the program, so
    // blocks from different frames can be compared.
    const host_run::host_output result = host_run::post_document(file, "--no-sequence-numbers", folder, shared, written_log);
    posted output{{}, result.err, result.exit_code};
    const std::string separator = "T99 M6\n";
    std::size_t at = result.out.find(separator);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        std::vector<std::string>& blocks = output.blocks.emplace_back();
        for (std::size_t i = 0; i < operations[f].size() && at != std::string::npos; ++i) {
            const std::size_t begin = at + separator.size();
            // The next marker ends this block and starts the following one. Output before the
            // first marker belongs to no block, and neither does what follows the closing one.
            at = result.out.find(separator, begin);
            blocks.push_back(result.out.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
        }
        EXPECT_EQ(blocks.size(), operations[f].size()) << "frame " << f << ":\n" << result.out << result.err;
    }
    return output;
}

}  // namespace new_operations
