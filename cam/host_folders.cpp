/*
 * Joins the host's user folder with a machine and an output folder chosen by the current machine's
 * type; the public functions differ only in their tables.
 */
#include "cam/host_folders.h"

#include "app/folders.h"

#include <torvane/machine_groups.h>

namespace probing::cam {
namespace {

struct machine_folder {
    const wchar_t* machine;
    const wchar_t* output;
};

std::wstring output_folder(const machine_folder (&folders)[3])
{
    wchar_t user[256] = {};
    if (getStringFromRegistry(L"UserDir", 256, user) == 0)
        return NCIPrefix(nullptr);
    // Types count from 1 and the table from 0, so type 2 takes folders[1], such as Lathe/NCI. The
    // empty last part gives the closing separator.
    for (int type = 1; type <= 3; ++type)
        if (CurMachineIsOfType(type))
            return probing::join_path(user, {folders[type - 1].machine, folders[type - 1].output, L""});
    return user;
}

}  // namespace

std::wstring GetNciFolder()
{
    static const machine_folder folders[3] = {{L"Mill", L"NCI"}, {L"Lathe", L"NCI"}, {L"Router", L"NCI"}};
    return output_folder(folders);
}

std::wstring GetNcFolder()
{
    static const machine_folder folders[3] = {{L"Mill", L"NC"}, {L"Mill Turn", L"NC"}, {L"Router", L"NC"}};
    return output_folder(folders);
}

}  // namespace probing::cam
