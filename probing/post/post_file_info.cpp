#include "probing/post/post_file_info.h"

#include "app/application.h"
#include "cam/machine_group.h"
#include "cam/posting_files.h"
#include "probing/post/control_definition.h"
#include "probing/post/decimal_text.h"
#include "probing/post/machine_entry.h"
#include "utility/files.h"
#include "utility/text.h"

#include <torvane/machine_groups.h>
#include <torvane/record_fields.h>

namespace {

// Two double quotes alone stand for an empty text.
std::wstring unquoted(const std::wstring& text) { return text == L"\"\"" ? std::wstring() : text; }

template <class Value>
void fill_slots(misc_slots<Value>& slots, const probing::misc_texts& texts)
{
    for (std::size_t i = 0; i < 10; ++i) {
        slots.texts[i] = unquoted(texts.labels[i]);
        slots.enabled[i] = !slots.texts[i].empty();
        slots.infos[i] = unquoted(texts.infos[i]);
        if (!texts.values[i].empty())
            probing::read_decimal(utility::to_utf8(texts.values[i]), slots.values[i]);
    }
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
    if (const machine_definition_data* entry = probing::machine_definition_entry(group->id)) {
        machine_description = host::get_text(entry->description);
        control_definition_path = host::get_text(entry->control_definition);
        control_definition_name = utility::file_stem(control_definition_path);
    }
    post_path = PostProcFile();
    post_name = utility::file_stem(post_path);
    if (post_path == probing::cam::mill_turn_post_path) {
        if (ProbingApplication* app = probing_app())
            app->mill_turn = true;
        post_path = utility::parent_folder(machine_definition_path) + L"Probing.config";
        post_name = L"Probing.config";
    }
    probing::control_definition_texts texts;
    if (probing::read_control_definition_text(texts)) {
        fill_slots(misc_integer_slots, texts.integers);
        fill_slots(misc_real_slots, texts.reals);
    }
    return true;
}
