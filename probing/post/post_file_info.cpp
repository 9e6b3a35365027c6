#include "probing/post/post_file_info.h"

#include "app/application.h"
#include "app/files.h"
#include "app/text.h"
#include "cam/machine_group.h"

#include <torvane/entities.h>
#include <torvane/machine_groups.h>
#include <torvane/record_fields.h>

#include <filesystem>
#include <fstream>

namespace {

bool is_section_line(const std::wstring& lower, const wchar_t* mark)
{
    return lower.rfind(mark, 0) == 0 && lower.find(L"_probing") != std::wstring::npos;
}

}  // namespace

void PostFileInfo::clear()
{
    machine_description.clear();
    machine_definition_path.clear();
    machine_definition_name.clear();
    control_definition_path.clear();
    control_definition_name.clear();
    post_path.clear();
    post_name.clear();
}

bool PostFileInfo::read()
{
    if (Hvn::OpMgr::OpGroupsAPI::IsEmpty())
        return false;
    if (!CurMachineIsOfType(host::machine_mill) && !CurMachineIsOfType(host::machine_router) &&
        !CurMachineIsOfType(host::machine_lathe))
        return false;
    const Hvn::OpMgr::OpGroup* group = probing::cam::current_machine_group();
    if (!group)
        return false;
    kind = static_cast<std::int16_t>(probing::cam::CurrentMachineProductKind());
    machine_definition_path = host::get_text(group->machine_definition);
    machine_definition_name = utility::file_stem(machine_definition_path);
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next) {
        if (entry->e.h.association == 22 && entry->e.u.machine.group_id == group->id) {
            machine_description = host::get_text(entry->e.u.machine.description);
            control_definition_path = host::get_text(entry->e.u.machine.control_definition);
            control_definition_name = utility::file_stem(control_definition_path);
            break;
        }
    }
    post_path = PostProcFile();
    post_name = utility::file_stem(post_path);
    if (post_path == L"MTMachine Group uses Extensions") {
        if (ProbingApplication* app = probing_app())
            app->mill_turn = true;
        post_path = utility::parent_folder(machine_definition_path) + L"Probing.config";
        post_name = L"Probing.config";
    }
    return true;
}

std::wstring PostFileInfo::read_probing_section() const
{
    if (post_path.empty())
        return {};
    // Narrow post text, one byte per character.
    std::ifstream file(std::filesystem::path(post_path), std::ios::binary);
    if (!file)
        return {};
    std::wstring section;
    bool capturing = false;
    std::string raw;
    while (std::getline(file, raw)) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        std::wstring line(raw.begin(), raw.end());
        for (auto& c : line)
            c = static_cast<unsigned char>(c);
        const std::wstring lower = utility::to_lower(line);
        if (is_section_line(lower, L"#<"))
            capturing = true;
        if (capturing && line.size() >= 2)
            section += line.substr(1);
        if (is_section_line(lower, L"#</"))
            break;
    }
    return section;
}
