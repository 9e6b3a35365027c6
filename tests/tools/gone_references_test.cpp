// torvane-host post on scratch copies of examples/probing_mill.json (the face milling, then
// probing operation 2 "Work offset: Point One Axis" with the datum point cycle and the bore
// inspection, probe tool 20) whose references no longer hold: the probe gone from the tool
// library, a cycle's plane that names no plane of the document. What refers to what is gone is
// refused by name, the rest posts, and the exit code is 1; nothing posts with a made-up probe
// (feed 0, no stylus radius) or in another plane.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gone_references_test {

namespace fs = std::filesystem;
using host_run::face_mill;

const std::string probe_id = "{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405162}";

class GoneReferences : public host_run::folder_test {
protected:
    // The document saved into the folder.
    fs::path saved(const Json::Value& document) const
    {
        const fs::path file = folder / "probing_mill.json";
        document_edits::save(document, file);
        return file;
    }
    host_run::host_output post(const Json::Value& document) const
    {
        return host_run::post_document(saved(document), "", folder);
    }
    host_run::host_output regen(const Json::Value& document, int operation) const
    {
        return host_run::run_captured(std::string(torvane_test::bin_dir()) + "/torvane-host regen '" +
                                          saved(document).string() + "' " + std::to_string(operation),
                                      folder);
    }
};

const std::string missing_probe_box = "Torvane Probing: The operation 'Work offset: Point One Axis' posts nothing: "
                                      "its probe, tool 20, is not in the tool library\n";

TEST_F(GoneReferences, AnOperationWhoseProbeIsNotInTheToolLibraryIsRefusedByName)
{
    struct change {
        const char* name;
        std::function<void(Json::Value& assemblies)> edit;
    };
    const std::vector<change> changes = {
        {"the probe's assembly deleted",
         [](Json::Value& assemblies) {
             Json::Value kept(Json::arrayValue);
             for (const Json::Value& assembly : assemblies)
                 if (assembly["id"].asString() != probe_id)
                     kept.append(assembly);
             assemblies = kept;
         }},
        {"the probe's id changed",
         [](Json::Value& assemblies) {
             for (Json::Value& assembly : assemblies)
                 if (assembly["id"].asString() == probe_id)
                     assembly["id"] = "{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F4051FF}";
         }},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.name);
        Json::Value document = document_edits::scratch_example("probing_mill.json", folder);
        c.edit(document["tools"]["assemblies"]);
        const host_run::host_output result = post(document);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, missing_probe_box + "torvane-host: operation 2 does not regenerate; posted without it\n");
        // Without a probing operation the program is the face milling alone.
        EXPECT_EQ(result.out, "%\n(probing_mill)\n" + face_mill + "M30\n%\n");
        const host_run::host_output regenerated = regen(document, 2);
        EXPECT_EQ(regenerated.exit_code, 1);
        EXPECT_EQ(regenerated.err, missing_probe_box + "torvane-host: operation 2 does not regenerate\n");
        EXPECT_EQ(regenerated.out, "");
    }
}

// The bore inspection of the example, the only cycle left: with the datum point refused, its
// lines take the numbers from N1 on.
const std::string bore_inspection = "G0 X90. Y30. Z10.\n"
                                    "N1 G65 P9832\n"
                                    "N2 G65 P9810 X90. Y30. Z10. F2000.\n"
                                    "N3 G65 P9810 Z-13.\n"
                                    "N4 G65 P9814 D20.\n"
                                    "N5 G65 P9810 Z10.\n"
                                    "N6 G65 P9833\n"
                                    "N7 #600 = #138 (ACTUAL: DIAMETER)\n"
                                    "N8 IF [#143 GT 0.05] GOTO 9001\n"
                                    "N9 IF [#143 LT -0.05] GOTO 9002\n"
                                    "N10 GOTO 9003\n"
                                    "N9001 (SCRAP)\n"
                                    "N11 GOTO 9000 (OPERATION 1)\n"
                                    "N9002 (RE-MACHINING)\n"
                                    "N12 GOTO 9999 (END LABEL)\n"
                                    "N9003 (WITHIN TOLERANCE)\n"
                                    "N13 GOTO 9004\n"
                                    "N9004 (CONTINUE)\n";

TEST_F(GoneReferences, ACycleWhosePlaneIsNotInTheDocumentIsRefusedByNameAndTheOthersPost)
{
    struct change {
        const char* from;
        const char* to;
        const char* reason;
    };
    // The datum point is cycle 1, the first of the stored cycles, in plane 1 (Top) with the
    // work coordinate system 1; the document has the seven standard planes.
    for (const change& c : {change{"\"plane_id\":1,", "\"plane_id\":99,", "its tool plane 99 is not in the document"},
                            change{"\"plane_id\":1,", "\"plane_id\":0,", "its tool plane 0 is not in the document"},
                            change{"\"wcs_id\":1}", "\"wcs_id\":99}",
                                   "its work coordinate system 99 is not in the document"}}) {
        SCOPED_TRACE(c.to);
        Json::Value document = document_edits::scratch_example("probing_mill.json", folder);
        ASSERT_TRUE(document_edits::replace_stored_text(document, 2, c.from, c.to));
        const host_run::host_output result = post(document);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, std::string("Torvane Probing: The cycle 'Point One Axis (O9811)' of the operation 'Work "
                                          "offset: Point One Axis' writes no NC: ") +
                                  c.reason + "\ntorvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n");
        EXPECT_EQ(result.out, "%\n(probing_mill)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\n"
                              " N9000 (RESTART LABEL - OPERATION 1)\n" +
                                  face_mill + "T20 M6\n" + bore_inspection + " N9999 (END LABEL)\nM30\n%\n");
    }
}

// A stored work coordinate system 0 is none chosen: the cycle posts as with the one it names.
TEST_F(GoneReferences, AStoredWorkCoordinateSystem0IsNoneChosenAndPostsAsBefore)
{
    for (const auto& [example, operation] : {std::pair{"heidenhain_measuring.json", 1}, {"probing_mill.json", 2}}) {
        SCOPED_TRACE(example);
        Json::Value document = document_edits::scratch_example(example, folder);
        const host_run::host_output own = post(document);
        ASSERT_EQ(own.exit_code, 0) << own.err;
        const std::string text = stored_operations::texts(document)[operation];
        const std::size_t at = text.find("\"wcs_id\":");
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t digits = at + 9;
        const std::string stored = text.substr(at, text.find_first_not_of("0123456789", digits) - at);
        ASSERT_NE(stored, "\"wcs_id\":0");
        ASSERT_TRUE(document_edits::replace_stored_text(document, operation, stored, "\"wcs_id\":0"));
        const host_run::host_output posted = post(document);
        EXPECT_EQ(posted.exit_code, 0);
        EXPECT_EQ(posted.err, "");
        EXPECT_EQ(posted.out, own.out);
    }
}

}  // namespace gone_references_test
