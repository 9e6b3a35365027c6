// The post processor's three ways into the add-in: m_main in post mode, m_main_api and
// m_mill_turn_post with its command file.
#include "app/app_fixture.h"
#include "commands/exports_post.h"
#include "operations/output/output_generation.h"

#include <torvane/document.h>
#include <torvane/op_list.h>
#include <torvane/operation.h>

#include <cstring>
#include <cwchar>

namespace exports_post_test {

const std::string end_record = "15000 END\r\n\r\n";

class PostExports : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        host::settings().user_folder = (folder / "user").wstring() + L"/";
        win32::clear_message_boxes();
    }

    // A host operation (type 1) in a toolpath group below the machine group.
    int add_host_operation(int id, bool selected)
    {
        if (toolpath_group == 0)
            toolpath_group = host::add_group(L"Toolpath Group-1", host::all_groups().front()->id);
        ::operation record;
        std::memset(&record, 0, sizeof record);
        record.op_id = id;
        record.type = 1;
        record.group_id = toolpath_group;
        record.selected = selected ? 1 : 0;
        TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        list.insert_at(list.GetSize(), record);
        return id;
    }

    // A mill group whose selected host operation 1 is posted.
    void start_mill_posting()
    {
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        add_host_operation(1, true);
        ASSERT_TRUE(acquire_application(false));
        std::filesystem::create_directories(nci_file().parent_path());
        probing_app()->create_posting_context();
    }

    // A mill-turn group (settings from Probing.config) with host operations 1 and 3.
    void use_mill_turn()
    {
        const auto machines = folder / "machines";
        std::filesystem::create_directories(machines);
        std::ofstream(machines / "Probing.config", std::ios::binary) << post_with_section("2.1", "fanuc");
        host::machine_group_config group;
        group.name = L"MT";
        group.machine_type = host::machine_lathe;
        group.product_number = 4;
        group.machine_definition_path = (machines / "lathe.mmd").wstring();
        group.post_file = L"MTMachine Group uses Extensions";
        host::set_active_group(host::add_machine_group(group));
        add_host_operation(1, true);
        add_host_operation(3, true);
    }

    void write_command_file(const std::string& text)
    {
        std::filesystem::create_directories(probing_folder());
        std::ofstream(probing_folder() / "Probing.PrbCmd", std::ios::binary) << text;
    }

    static void set_post_args(const wchar_t* mode, const wchar_t* id, const wchar_t* misc)
    {
        std::wcsncpy(post_args[0], mode, post_arg_length);
        std::wcsncpy(post_args[1], id, post_arg_length);
        std::wcsncpy(post_args[2], misc, post_arg_length);
    }

    std::filesystem::path nci_file() const { return folder / "user" / "Mill" / "NCI" / "Probing.PrbNci"; }
    std::filesystem::path probing_folder() const { return folder / "user" / "Mill Turn" / "NC" / "Probing"; }

    int toolpath_group = 0;
};

TEST_F(PostExports, WithoutAnApplicationObjectNothingIsWritten)
{
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    std::filesystem::create_directories(nci_file().parent_path());
    post_mode = 1;
    set_post_args(L"0", L"1", L"1");
    EXPECT_EQ(m_main(), 0);
    const wchar_t* texts[] = {L"0", L"1", L"1"};
    EXPECT_EQ(m_main_api(nullptr, texts), 0);
    EXPECT_FALSE(std::filesystem::exists(nci_file()));
    EXPECT_EQ(probing_app(), nullptr);
}

TEST_F(PostExports, MainApiAnswersOneOnlyWhenTheContextHandledTheCall)
{
    start_mill_posting();
    const wchar_t* posted[] = {L"0", L"1", L"1"};
    EXPECT_EQ(m_main_api(nullptr, posted), 1);
    EXPECT_EQ(read_file(nci_file()), "0\r\n" + end_record);

    const wchar_t* program_info[] = {L"6", L"1", L"0"};  // mode 6 always answers false
    EXPECT_EQ(m_main_api(nullptr, program_info), 0);
    EXPECT_EQ(read_file(nci_file()), end_record);

    std::filesystem::remove(nci_file());
    win32::clear_message_boxes();
    const wchar_t* bad_mode[] = {L"9", L"1", L"1"};
    EXPECT_EQ(m_main_api(nullptr, bad_mode), 0);
    EXPECT_FALSE(std::filesystem::exists(nci_file()));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Invalid mode '9'");
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");

    probing_app()->posting_context.reset();
    EXPECT_EQ(m_main_api(nullptr, posted), 0);
}

TEST_F(PostExports, MainInPostModeReadsTheThreeRowsUpToTheirFullLength)
{
    start_mill_posting();
    post_mode = 0;
    set_post_args(L"0", L"1", L"1");
    EXPECT_EQ(m_main(), 0);
    EXPECT_FALSE(std::filesystem::exists(nci_file()));

    post_mode = 1;
    set_post_args(L"0", L"1", L"");
    std::wmemset(post_args[2], L' ', post_arg_length);  // no terminator: 255 blanks and "1"
    post_args[2][post_arg_length - 1] = L'1';
    EXPECT_EQ(m_main(), 0);
    EXPECT_EQ(read_file(nci_file()), "0\r\n" + end_record);
}

TEST_F(PostExports, MillTurnWithoutCommandFileMakesTheFolderAndDispatchesNothing)
{
    use_mill_turn();
    ASSERT_TRUE(acquire_application(false));
    probing_app()->create_posting_context();
    win32::clear_debug_output();
    EXPECT_EQ(m_mill_turn_post(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(probing_folder()));
    EXPECT_EQ(win32::debug_output(), L"Created probing directory if not existing");
    EXPECT_TRUE(std::filesystem::is_empty(probing_folder()));
    win32::clear_debug_output();
    EXPECT_EQ(m_mill_turn_post(), 0);
    EXPECT_EQ(win32::debug_output(), L"Already added");
    EXPECT_TRUE(std::filesystem::is_empty(probing_folder()));
}

TEST_F(PostExports, MillTurnEndsWhenTheProbingFolderCannotBeMade)
{
    use_mill_turn();
    ASSERT_TRUE(acquire_application(false));
    probing_app()->create_posting_context();
    std::ofstream(folder / "plain file") << "not a folder";
    host::settings().user_folder = (folder / "plain file").wstring() + L"/";
    win32::clear_debug_output();
    EXPECT_EQ(m_mill_turn_post(), 0);
    EXPECT_EQ(win32::debug_output(), L"");
}

TEST_F(PostExports, MillTurnModeSixStartsANewObjectWithTheListedIdsInFileOrder)
{
    use_mill_turn();
    ASSERT_TRUE(acquire_application(false));
    const std::wstring first_log = utility::log_path();
    win32::set_local_time(SYSTEMTIME{2026, 12, 4, 17, 10, 0, 0, 0});
    write_command_file("Mode = 6\r\n3 1\r\n");
    EXPECT_EQ(m_mill_turn_post(), 0);
    ASSERT_NE(probing_app(), nullptr);
    EXPECT_NE(utility::log_path(), first_log);
    EXPECT_EQ(probing_app()->posting_operation_ids, (std::vector<int>{3, 1}));
    EXPECT_NE(probing_app()->posting_context, nullptr);
    EXPECT_EQ(read_file(probing_folder() / "6_-1_-1_Probing.PrbNci"), end_record);

    write_command_file("Mode = 0\r\nOP_Id = 3\r\nMisc = 1\r\n");
    EXPECT_EQ(m_mill_turn_post(), 0);
    EXPECT_EQ(read_file(probing_folder() / "0_3_1_Probing.PrbNci"), "0\r\n" + end_record);
}

}  // namespace exports_post_test
