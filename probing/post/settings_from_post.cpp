/*
 * Fills the settings from the probing section of a post, going from file check to section text to
 * parsed fields to version, and stops at the first step that fails.
 */
#include "app/application.h"
#include "app/settings.h"
#include "app/translator.h"
#include "probing/post/post_text.h"
#include "probing/post/xml_text.h"
#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

namespace {

void show_post_message(const std::wstring& text) { show_message_box(L"Torvane Probing", text, MB_OK); }

}  // namespace

bool ProbingAppSettings::load_from_post()
{
    reset();
    // The one failure that returns without a box from this method.
    if (!files.read())
        return false;
    if (const std::wstring problem = probing::post_file_problem(files.post_path); !problem.empty()) {
        show_post_message(utility::format(probing::translate_format(L"The post processor file %s cannot be read: %s"),
                                          files.post_path, probing::translate(problem)));
        return false;
    }
    const std::string section = utility::to_utf8(files.read_probing_section());
    // Checked before parsing, so that the box names the cause instead of the general message
    // below.
    if (const std::wstring problem = probing::section_control_problem(section); !problem.empty()) {
        show_post_message(utility::format(probing::translate_format(L"The post processor file %s cannot be read: %s"),
                                          files.post_path, problem));
        return false;
    }
    if (section.empty() || !read_xml(section)) {
        show_post_message(probing::translate(L"PostDoesNotSupportProbing"));
        return false;
    }
    // Comes after read_xml, so a 2.0 section is refused with its values already read in; callers
    // must go by the result.
    if (2.1 > version) {
        show_post_message(probing::translate(L"PostSectionOutdated") + L"\n" +
                          probing::translate(L"RequiredVersion") + L" 2.1");
        return false;
    }
    return true;
}
