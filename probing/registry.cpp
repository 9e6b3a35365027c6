#include "probing/registry.h"

#include "app/application.h"
#include "app/settings.h"
#include "app/text.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"

#include <windows.h>

#include <array>

namespace probing {
namespace {

// Controller keys; a control name selects the key it begins with.
constexpr std::array<const wchar_t*, 17> controller_keys = {
    L"brother", L"fanuc",  L"milltronics", L"hurco",     L"giddingslewis", L"heidenhain",
    L"haas",    L"makino", L"mazak",       L"millplus",  L"mitsubishi",    L"okuma",
    L"siemens", L"doosan", L"matsuura",    L"kineticcontrol", L"roeders"};

}  // namespace

bool create_cnc_definition(const ProbingAppSettings& settings,
                           std::shared_ptr<cnc_definition::base>& output)
{
    output.reset();
    const std::wstring name = utility::to_lower(settings.post.control_name);
    for (const wchar_t* key : controller_keys) {
        if (name.rfind(key, 0) == 0) {
            output = std::make_shared<cnc_definition::base>(key);
            return true;
        }
    }
    show_message_box(L"Torvane Probing",
                     translate(L"Unknown cnc definition id") + L" '" + settings.post.control_name + L"'",
                     MB_OK);
    return false;
}

}  // namespace probing
