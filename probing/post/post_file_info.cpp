#include "probing/post/post_file_info.h"

#include "app/application.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "cam/machine_group.h"
#include "cam/posting_files.h"
#include "probing/post/control_definition.h"
#include "probing/post/decimal_text.h"
#include "probing/post/machine_entry.h"
#include "utility/debug_log.h"
#include "utility/file_state.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/text.h"

#include <torvane/machine_groups.h>
#include <torvane/record_fields.h>

namespace {

// Two double quotes alone stand for an empty text.
std::wstring unquoted(const std::wstring& text) { return text == L"\"\"" ? std::wstring() : text; }

std::wstring trimmed(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t\r\n");
    return first == std::wstring::npos ? std::wstring() : text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

// A value of the post's control text that is no number, named once for each state of the post
// file; nothing while the application object is silent.
void refuse_misc_value(const std::wstring& file, const wchar_t* kind, std::size_t slot, const std::wstring& label,
                       const std::wstring& value)
{
    const std::wstring text =
        utility::format(probing::translate_format(L"The post %s cannot give %s [%d] \"%s\": its value \"%s\" is no "
                                                  L"number"),
                        file, probing::translate(kind), static_cast<int>(slot + 1), label, trimmed(value));
    utility::write_log(L"PostFileInfo::read() - " + text + L"\n");
    if (const ProbingApplication* app = probing_app(); app && app->silent)
        return;
    if (utility::is_new_file_state(file, text, std::wstring(kind) + L" " + std::to_wstring(slot)))
        probing::message_box(L"Torvane Probing", text);
}

// A value that is not wholly a number ("54abc", "1,5") is never read as its leading digits:
// its slot keeps its value and is not offered.
template <class Value>
void fill_slots(misc_slots<Value>& slots, const probing::misc_texts& texts, const wchar_t* kind,
                const std::wstring& file)
{
    for (std::size_t i = 0; i < 10; ++i) {
        slots.texts[i] = unquoted(texts.labels[i]);
        slots.enabled[i] = !slots.texts[i].empty();
        slots.infos[i] = unquoted(texts.infos[i]);
        if (!texts.values[i].empty() && !probing::read_whole_decimal(utility::to_utf8(texts.values[i]), slots.values[i])) {
            slots.enabled[i] = false;
            refuse_misc_value(file, kind, i, slots.texts[i], texts.values[i]);
        }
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
        const std::wstring control_file = PostProcFile();
        fill_slots(misc_integer_slots, texts.integers, L"Misc. Integer", control_file);
        fill_slots(misc_real_slots, texts.reals, L"Misc. Real", control_file);
    }
    return true;
}
