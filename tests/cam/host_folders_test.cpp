/*
 * Runs the two folder queries against combinations of user folder and machine type, comparing each
 * result with a literal path. Every case starts from a reset document, so neither setting carries
 * over to the next.
 */
#include "cam/host_document_fixture.h"

#include "cam/host_folders.h"

#include <torvane/document.h>
#include <torvane/machine_groups.h>

#include <gtest/gtest.h>

#include <optional>

namespace host_folders_test {

using HostFolders = HostDocument;

TEST_F(HostFolders, UserFolderAndMachineTypeChooseTheFolder)
{
    struct Case {
        std::optional<std::wstring> user_folder;
        int machine_type;  // 0: no machine group
        std::wstring nci;
        std::wstring nc;
    };
    // A missing trailing slash is added, as the third case shows. Type 2 splits its folders
    // between Lathe and Mill Turn, while type 7 or no machine group gives the bare user folder.
    // Without a user folder, both queries return the machine group's nci_prefix, or an empty
    // string if there is no group.
    const Case cases[] = {
        {L"/users/u/", 1, L"/users/u/Mill/NCI/", L"/users/u/Mill/NC/"},
        {L"/users/u/", 2, L"/users/u/Lathe/NCI/", L"/users/u/Mill Turn/NC/"},
        {L"/users/u", 3, L"/users/u/Router/NCI/", L"/users/u/Router/NC/"},
        {L"/users/u/", 7, L"/users/u/", L"/users/u/"},
        {L"/users/u/", 0, L"/users/u/", L"/users/u/"},
        {std::nullopt, 1, L"/prefix/nci/", L"/prefix/nci/"},
        {std::nullopt, 0, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.user_folder ? "user folder" : "none") << ", type " << c.machine_type);
        host::reset_document();
        host::settings().user_folder = c.user_folder;
        if (c.machine_type != 0) {
            host::machine_group_config config;
            config.machine_type = c.machine_type;
            config.nci_prefix = L"/prefix/nci/";
            ASSERT_NE(host::add_machine_group(config), 0);
        }
        EXPECT_EQ(probing::cam::GetNciFolder(), c.nci);
        EXPECT_EQ(probing::cam::GetNcFolder(), c.nc);
    }
}

}  // namespace host_folders_test
