// The user's steps of the document's script: read in order beside the dialog answers, refused
// with their JSON path when malformed, saved so that the saved file loads the same steps.
#include "platform/host_folder_fixture.h"

#include <torvane/document.h>
#include <torvane/script.h>

#include <functional>
#include <sstream>

namespace host_user_steps_test {

using Json::Value;

Value parse(const std::string& text)
{
    Value value;
    std::istringstream(text) >> value;
    return value;
}

// One entity (id 5) and a script of every user step, with two dialog answers among them.
Value scripted_document()
{
    // Message_box and plane_list are dialog answers, placed between the user steps so that the
    // loader has to sort the two apart. The entity is there because pick_entity must name one that
    // the document lists.
    return parse(R"({
      "entities": [{"type": "point", "id": 5, "position": [1, 2, 3]}],
      "script": [
        {"kind": "menu_choice", "text": "Datum point"},
        {"kind": "message_box", "number": 6},
        {"kind": "tab", "control": 1599, "text": "Cycle"},
        {"kind": "right_click", "control": 1971, "point": [10, 12]},
        {"kind": "pick_entity", "entity": 5},
        {"kind": "pick_position", "position": [1.5, -2, 0.25]},
        {"kind": "pick_key", "key": 27},
        {"kind": "plane_list", "number": 8},
        {"kind": "type", "control": 294960012, "text": "20"},
        {"kind": "click", "control": 4},
        {"kind": "choose", "control": 3528, "text": "Existing"},
        {"kind": "click_cell", "control": 5007, "row": 12, "column": 1},
        {"kind": "choose", "control": 6415, "text": "False"},
        {"kind": "drag_row", "control": 3584, "row": 0, "point": [20, 45]},
        {"kind": "scroll", "control": 3516, "thumb": 120},
        {"kind": "menu_choice", "text": "H7", "path": ["ISO Tolerances", "Metric"]},
        {"kind": "drag_slider", "control": 1506, "thumb": 40}
      ]})");
}

// Turns each step into one line of text, so that whole scripts compare at once and a mismatch
// prints readably. Control, text, entity and key are written for every step, with 0 or '' where
// the step has none. Wide characters are narrowed one by one, so the texts used here have to be
// plain ASCII.
std::vector<std::string> described(const std::vector<host::user_step>& steps)
{
    std::vector<std::string> lines;
    for (const host::user_step& s : steps) {
        std::string line = s.kind + " " + std::to_string(s.control) + " '" + std::string(s.text.begin(), s.text.end()) +
                           "' " + std::to_string(s.entity) + " " + std::to_string(s.key);
        // Row, column and thumb are written just for the kinds that use them. Row 0 is a real row,
        // so it cannot be told from an unset one by its value.
        if (s.kind == "click_cell")
            line += " r" + std::to_string(s.row) + " c" + std::to_string(s.column);
        if (s.kind == "drag_row")
            line += " r" + std::to_string(s.row);
        if (s.kind == "scroll" || s.kind == "drag_slider")
            line += " t" + std::to_string(s.thumb);
        // Point, position and path are lists; an empty one adds nothing to the line.
        for (const int v : s.point)
            line += " p" + std::to_string(v);
        // std::to_string gives six decimals, so 0.25 becomes x0.250000 and smaller differences
        // would not show.
        for (const double v : s.position)
            line += " x" + std::to_string(v);
        for (const std::wstring& title : s.path)
            line += " /" + std::string(title.begin(), title.end());
        lines.push_back(line);
    }
    return lines;
}

class HostUserSteps : public HostFolder {};

TEST_F(HostUserSteps, StepsQueueInOrderApartFromTheDialogAnswersAndSurviveASave)
{
    host::load_document(write("doc.json", scripted_document()));
    // Seventeen script entries less the two dialog answers leave these fifteen steps, in the
    // script's order.
    const std::vector<std::string> expected = {
        "menu_choice 0 'Datum point' 0 0",
        "tab 1599 'Cycle' 0 0",
        "right_click 1971 '' 0 0 p10 p12",
        "pick_entity 0 '' 5 0",
        "pick_position 0 '' 0 0 x1.500000 x-2.000000 x0.250000",
        "pick_key 0 '' 0 27",
        "type 294960012 '20' 0 0",
        "click 4 '' 0 0",
        "choose 3528 'Existing' 0 0",
        "click_cell 5007 '' 0 0 r12 c1",
        "choose 6415 'False' 0 0",
        "drag_row 3584 '' 0 0 r0 p20 p45",
        "scroll 3516 '' 0 0 t120",
        "menu_choice 0 'H7' 0 0 /ISO Tolerances /Metric",
        "drag_slider 1506 '' 0 0 t40",
    };
    EXPECT_EQ(described(host::user_steps()), expected);
    // The answers keep their own order in a separate queue, so a dialog can be answered without
    // disturbing the steps around it.
    ASSERT_EQ(host::queued_answers().size(), 2u);
    EXPECT_EQ(host::queued_answers()[0].kind, "message_box");
    EXPECT_EQ(host::queued_answers()[1].kind, "plane_list");

    host::save_document(folder / "saved.json");
    host::load_document(folder / "saved.json");
    // The same fifteen steps, not thirty: loading replaces what was queued before. A field lost in
    // saving would show up here as well.
    EXPECT_EQ(described(host::user_steps()), expected);
    EXPECT_EQ(host::queued_answers().size(), 2u);

    // Taking hands over the steps and empties the queue, whereas user_steps just looks at it.
    EXPECT_EQ(described(host::take_user_steps()), expected);
    EXPECT_TRUE(host::user_steps().empty());
    host::save_document(folder / "taken.json");
    // Saving writes what is still queued, so steps already taken do not come back with the file.
    EXPECT_EQ(read_json(folder / "taken.json")["script"].size(), 2u) << "only the dialog answers are left";
}

TEST_F(HostUserSteps, AMalformedStepIsRefusedWithItsPath)
{
    // Each change breaks one entry of the valid script, and the path says where the loader must
    // report it. The index counts the script as written, dialog answers included: drag_row is
    // $.script[13], although it is step 11 in the queue. Within a list the path goes down to the
    // element when one has the wrong type, but stays on the list when its length is wrong. A key
    // that belongs to another kind, such as a number on a tab step, is refused rather than
    // ignored.
    const struct {
        const char* name;
        std::function<void(Value&)> change;
        const char* json_path;
    } faults[] = {
        {"menu choice without text", [](Value& d) { d["script"][0].removeMember("text"); }, "$.script[0].text"},
        {"key of another kind", [](Value& d) { d["script"][2]["number"] = 1; }, "$.script[2].number"},
        {"point of three numbers", [](Value& d) { d["script"][3]["point"].append(1); }, "$.script[3].point"},
        {"point of texts", [](Value& d) { d["script"][3]["point"][0] = "x"; }, "$.script[3].point[0]"},
        {"entity not listed", [](Value& d) { d["script"][4]["entity"] = 6; }, "$.script[4].entity"},
        {"position of two numbers", [](Value& d) { d["script"][5]["position"].resize(2); }, "$.script[5].position"},
        {"key as text", [](Value& d) { d["script"][6]["key"] = "Escape"; }, "$.script[6].key"},
        {"type without control", [](Value& d) { d["script"][8].removeMember("control"); }, "$.script[8].control"},
        {"click without control", [](Value& d) { d["script"][9].removeMember("control"); }, "$.script[9].control"},
        {"choose without text", [](Value& d) { d["script"][10].removeMember("text"); }, "$.script[10].text"},
        {"cell without row", [](Value& d) { d["script"][11].removeMember("row"); }, "$.script[11].row"},
        {"cell with a text column", [](Value& d) { d["script"][11]["column"] = "1"; }, "$.script[11].column"},
        {"drag without point", [](Value& d) { d["script"][13].removeMember("point"); }, "$.script[13].point"},
        {"drag without row", [](Value& d) { d["script"][13].removeMember("row"); }, "$.script[13].row"},
        {"drag with a text", [](Value& d) { d["script"][13]["text"] = "A"; }, "$.script[13].text"},
        {"scroll without thumb", [](Value& d) { d["script"][14].removeMember("thumb"); }, "$.script[14].thumb"},
        {"path as text", [](Value& d) { d["script"][15]["path"] = "Metric"; }, "$.script[15].path"},
        {"path of a number", [](Value& d) { d["script"][15]["path"][1] = 2; }, "$.script[15].path[1]"},
        {"slider without thumb", [](Value& d) { d["script"][16].removeMember("thumb"); }, "$.script[16].thumb"},
        {"slider with a point", [](Value& d) { d["script"][16]["point"] = parse("[1, 2]"); }, "$.script[16].point"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        // Starts from a fresh copy each time, so the faults do not pile up and the reported path
        // can come from this change alone.
        Value document = scripted_document();
        f.change(document);
        expect_refused("fault.json", document, f.json_path);
        // Valid steps stand before most of the faults, and those must not stay queued either: a
        // document loads whole or leaves nothing behind.
        EXPECT_TRUE(host::user_steps().empty()) << "a refused document leaves no steps";
    }
}

}  // namespace host_user_steps_test
