// A test copy of a Heidenhain operation with an active tolerance branch, written while the
// operations are rebuilt for posting, replays to the same toolpath and NC text.
#include "commands/test_entry.h"
#include "support/test_paths.h"

#include "app/app_fixture.h"
#include "app/preferences.h"
#include "commands/exports.h"
#include "operations/probing_operation.h"
#include "operations/test_copy.h"
#include "probing/json_text.h"
#include "utility/files.h"
#include "utility/text.h"

#include <torvane/addin_registry.h>
#include <torvane/document.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <json/value.h>

#include <array>

namespace heidenhain_test_copy_test {

class HeidenhainTestCopy : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        host::register_addin(L"TorvaneProbing.dll", [](const std::string& name) -> host::addin_entry {
            return name == "m_regen" ? &m_regen : nullptr;
        });
        // The bundled example: a basic rotation and a hole measurement on the TNC640 post.
        host::load_document(std::filesystem::path(torvane_test::source_dir()) / "examples" / "heidenhain_rotation.json");
        host::settings().user_folder = (folder / "user").wstring() + L"/";
        std::filesystem::create_directories(folder / "user" / "Mill" / "NCI");
        std::filesystem::create_directories(folder / "posts");
        Hvn::OpMgr::OpGroup& machine = *Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(1);
        host::set_text(machine.post_prefix, (folder / "posts").wstring() + L"/");
        // Numbered labels: the replay cannot know the operation's place in the host's list,
        // which named labels carry.
        std::string post = read_file(std::filesystem::path(torvane_test::source_dir()) / "examples" / "posts" /
                                     "Heidenhain TNC640.pst");
        const std::string language = "<controllanguage>en</controllanguage>";
        ASSERT_NE(post.find(language), std::string::npos);
        post.insert(post.find(language) + language.size(), "<uselabelnumbers>yes</uselabelnumbers>");
        std::ofstream(folder / "numbers.pst", std::ios::binary) << post;
        host::set_text(machine.post_file, (folder / "numbers.pst").wstring());
        ASSERT_TRUE(acquire_application(false));
    }
    void TearDown() override
    {
        probing::preferences::generate_test_files = false;
        host::unregister_addin(L"TorvaneProbing.dll");
        AppFixture::TearDown();
    }
};

TEST_F(HeidenhainTestCopy, ACopyWithAnActiveToleranceBranchReplaysWithAllThreeFlags)
{
    ProbingApplication& app = *probing_app();
    app.operation_manager.refresh(true);
    std::shared_ptr<probing::operation> op;
    for (const int id : app.operation_manager.operation_ids())
        if (const auto listed = app.operation_manager.find_probing(id))
            op = listed;
    ASSERT_TRUE(op);
    // The second cycle, 421 on the bore, stops on scrap and on re-machining.
    op->set_current_cut(2);
    ASSERT_EQ(op->current_cycle()->id, L"TCH_PROBE_421");
    op->current_cycle()->validation.active = true;
    op->set_validation_action(0, 1);
    op->set_validation_action(1, 1);
    ASSERT_TRUE(op->Save());

    // The rebuild before posting writes the copy.
    probing::preferences::generate_test_files = true;
    app.posting_refresh = true;
    probing::operation loaded(op->id);
    ASSERT_TRUE(loaded.Load());
    app.posting_refresh = false;
    probing::preferences::generate_test_files = false;
    const std::filesystem::path copy = utility::file_system_path(probing::test_copy_path(op->id, op->comment));
    ASSERT_TRUE(std::filesystem::is_regular_file(copy));
    const std::string text = read_file(copy);
    Json::Value root;
    ASSERT_TRUE(probing::parse_json_text({text.begin(), text.end()}, root));
    const std::string nc = root["probing_nc_output"].asString();
    EXPECT_NE(nc.find(";Re-machining"), std::string::npos) << nc;
    const std::string branch = "N1999006 FN 9: IF +Q182 EQU +1 GOTO LBL 1999002\r\n"
                               "N1999007 FN 9: IF +Q181 EQU +1 GOTO LBL 1999003\r\n"
                               "N1999008 FN 9: IF +0 EQU +0 GOTO LBL 1999004\r\n"
                               "N1999009 ;Scrap\r\n"
                               "N1999010 LBL 1999002\r\n"
                               "N1999011 M00\r\n"
                               "N1999012 FN 9: IF +0 EQU +0 GOTO LBL 1999005\r\n"
                               "N1999013 ;Re-machining\r\n"
                               "N1999014 LBL 1999003\r\n"
                               "N1999015 M00\r\n"
                               "N1999016 FN 9: IF +0 EQU +0 GOTO LBL 1999005\r\n"
                               "N1999017 ;Within tolerance\r\n"
                               "N1999018 LBL 1999004\r\n"
                               "N1999019 FN 9: IF +0 EQU +0 GOTO LBL 1999005\r\n"
                               "N1999020 ;Continue\r\n"
                               "N1999021 LBL 1999005\r\n";
    EXPECT_NE(nc.find(branch), std::string::npos) << nc;
    EXPECT_EQ(nc.find(";Remachining"), std::string::npos) << nc;
    EXPECT_TRUE(root["probing_toolpath"].isObject());

    unsigned char flags[3] = {9, 9, 9};
    EXPECT_EQ(ProbingTest_TestOperationJson(copy.string().c_str(), flags), 0);
    EXPECT_EQ((std::array<int, 3>{flags[0], flags[1], flags[2]}), (std::array<int, 3>{1, 1, 1}));
    Json::Value output;
    const std::string output_text = read_file(copy.string() + "_output");
    ASSERT_TRUE(probing::parse_json_text({output_text.begin(), output_text.end()}, output));
    EXPECT_EQ(output["probing_nc_output"].asString(), nc);
}

}  // namespace heidenhain_test_copy_test
