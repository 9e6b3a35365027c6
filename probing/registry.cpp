/*
 * Turns control names and JSON documents into controllers with their extensions, and prototypes
 * into working cycles. create_cnc_definition makes and initialises the controller first, gives its
 * prototypes weak references back to it, and attaches extensions last, since they may read the
 * controller while filling their lists. Cycle lookups walk those lists by lower-cased id, and a
 * match serves only as a pattern from which make_working_cycle builds a fresh object. The one
 * state kept here is the list behind register_controller, which make_builtin tries after its own
 * table.
 */
#include "probing/registry.h"

#include "app/application.h"
#include "utility/debug_log.h"
#include "utility/format.h"
#include "app/settings.h"
#include "utility/text.h"
#include "app/translator.h"
#include "probing/cnc_definition/brother.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/extension.h"
#include "probing/cnc_definition/custom_cycles/store.h"
#include "probing/cnc_definition/doosan.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/giddingslewis.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/hurco.h"
#include "probing/cnc_definition/kineticcontrol.h"
#include "probing/cnc_definition/makino.h"
#include "probing/cnc_definition/matsuura.h"
#include "probing/cnc_definition/mazak.h"
#include "probing/cnc_definition/millplus.h"
#include "probing/cnc_definition/milltronics.h"
#include "probing/cnc_definition/mitsubishi.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/roeders.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/point.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/blum/extension.h"
#include "probing/extensions/dmg_mori/extension.h"
#include "probing/extensions/marposs/extension.h"
#include "probing/extensions/renishaw/extension.h"
#include "probing/extensions/renishaw_lathe/extension.h"

#include <json/value.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace probing {
namespace {

using controller_ptr = std::shared_ptr<cnc_definition::base>;
using extension_ptr = std::shared_ptr<probing_extension::base>;
using prototype_list = std::vector<std::shared_ptr<probe_cycle>>;

template <class T>
controller_ptr make_controller()
{
    return std::make_shared<T>();
}

template <class T>
extension_ptr make_extension()
{
    return std::make_shared<T>();
}

// Rows with from_json false, such as giddingslewis, answer to a control name but are passed over
// when an extension document names its control.
struct controller_key {
    const wchar_t* key;
    controller_ptr (*make)();
    bool from_json;  // also a key of an extension document's "corresponding_control"
};

// In the order they are tested; a control name selects the key it begins with.
const std::array<controller_key, 17> controller_keys = {{
    {L"brother", make_controller<cnc_definition::brother>, true},
    {L"fanuc", make_controller<cnc_definition::fanuc>, true},
    {L"milltronics", make_controller<cnc_definition::milltronics>, true},
    {L"hurco", make_controller<cnc_definition::hurco>, true},
    {L"giddingslewis", make_controller<cnc_definition::giddingslewis>, false},
    {L"heidenhain", make_controller<cnc_definition::heidenhain>, true},
    {L"haas", make_controller<cnc_definition::haas>, true},
    {L"makino", make_controller<cnc_definition::makino>, true},
    {L"mazak", make_controller<cnc_definition::mazak>, true},
    {L"millplus", make_controller<cnc_definition::millplus>, true},
    {L"mitsubishi", make_controller<cnc_definition::mitsubishi>, true},
    {L"okuma", make_controller<cnc_definition::okuma>, true},
    {L"siemens", make_controller<cnc_definition::siemens>, true},
    {L"doosan", make_controller<cnc_definition::doosan>, true},
    {L"matsuura", make_controller<cnc_definition::matsuura>, true},
    {L"kineticcontrol", make_controller<cnc_definition::KineticControl>, true},
    {L"roeders", make_controller<cnc_definition::Roeders>, false},
}};

// These names are matched whole, unlike the controller keys: renishaw is the beginning of
// renishaw_lathe, so a prefix test would stop at the wrong row. The array size must equal the
// number of rows, or the spare ones hold null names.
const std::array<std::pair<const wchar_t*, extension_ptr (*)()>, 5> extension_names = {{
    {L"renishaw", make_extension<third_party::renishaw::extension>},
    {L"blum", make_extension<third_party::blum::extension>},
    {L"marposs_lathe", make_extension<third_party::marposs::extension>},
    {L"dmg_mori", make_extension<third_party::dmg_mori::extension>},
    {L"renishaw_lathe", make_extension<third_party::renishaw_lathe::extension>},
}};

// The built-in controller whose key `name` begins with; empty when none.
std::vector<std::pair<std::wstring, controller_factory>>& registered_controllers()
{
    // Built on the first call, so a registration made while other globals are still being set up
    // finds a ready list.
    static std::vector<std::pair<std::wstring, controller_factory>> keys;
    return keys;
}

// Picks by case-sensitive prefix: fanuc_renishaw begins with fanuc and gives that controller. The
// first match ends the search, so a registered key cannot displace a table key that fits the same
// name. Registered controllers are left out when json_keys_only is set.
controller_ptr make_builtin(const std::wstring& name, bool json_keys_only)
{
    for (const controller_key& entry : controller_keys)
        if ((entry.from_json || !json_keys_only) && name.rfind(entry.key, 0) == 0)
            return entry.make();
    if (!json_keys_only)
        for (const auto& [key, make] : registered_controllers())
            if (name.rfind(key, 0) == 0)
                return make();
    return nullptr;
}

bool contains(const std::wstring& text, const wchar_t* part)
{
    return text.find(part) != std::wstring::npos;
}

// The one built-in extension a control name asks for.
void attach_builtin_extension(const controller_ptr& controller, const std::wstring& name,
                              const std::wstring& sub_name)
{
    // The first hit wins, so a name holding both renishaw and blum gets renishaw alone. With the
    // sub-name lathe, fanuc_renishaw gets renishaw_lathe; the sub-name does not affect the other
    // packages. Both texts must already be lower case.
    if (contains(name, L"renishaw"))
        create_extension(controller, sub_name == L"lathe" ? L"renishaw_lathe" : L"renishaw");
    else if (contains(name, L"blum"))
        create_extension(controller, L"blum");
    else if (contains(name, L"marposs"))
        create_extension(controller, L"marposs_lathe");
    else if (contains(name, L"dmg_mori"))
        create_extension(controller, L"dmg_mori");
}

// Needs an object or null as the document. A missing member reads as null and gives an empty text,
// a number gives its written form, and an array or object gives an empty text instead of making
// asString throw.
std::wstring utf8_member(const Json::Value& document, const char* key)
{
    const Json::Value& member = document[key];
    return member.isConvertibleTo(Json::stringValue) ? utility::to_wstring(member.asString(), CP_UTF8)
                                                     : std::wstring();
}

std::string narrow_member(const Json::Value& document, const char* key)
{
    const Json::Value& member = document[key];
    return member.isConvertibleTo(Json::stringValue) ? member.asString() : std::string();
}

// The first prototype of the lists whose id, lower-cased, equals `lowered_id`.
std::shared_ptr<probe_cycle> find_prototype(std::initializer_list<const prototype_list*> lists,
                                            const std::wstring& lowered_id)
{
    // Only the prototype's id is lower-cased here, so a caller passing mixed case would find
    // nothing. Where two lists hold the same id, the order of the lists decides.
    for (const prototype_list* list : lists)
        for (const auto& prototype : *list)
            if (prototype && utility::to_lower(prototype->id) == lowered_id)
                return prototype;
    return nullptr;
}

std::shared_ptr<probe_cycle> find_own_prototype(cnc_definition::base& controller, const std::wstring& lowered_id)
{
    return find_prototype({&controller.cycles, &controller.calibration_cycles, &controller.surface_cycles},
                          lowered_id);
}

// The first match in the first extension with the definition id that has one.
std::shared_ptr<probe_cycle> find_extension_prototype(cnc_definition::base& controller,
                                                      const std::wstring& lowered_definition_id,
                                                      const std::wstring& lowered_id, extension_ptr& owner)
{
    // An extension with the right id but without the cycle does not end the search; the next one
    // with that id is tried. owner is written only on a hit.
    for (const extension_ptr& extension : controller.extensions) {
        if (!extension || utility::to_lower(extension->id()) != lowered_definition_id)
            continue;
        auto found = find_prototype({&extension->cycles(), &extension->surface_cycles(),
                                     &extension->calibration_cycles(), &extension->tool_setter_cycles()},
                                    lowered_id);
        if (found) {
            owner = extension;
            return found;
        }
    }
    return nullptr;
}

// A new cycle of the prototype's class, initialised, with its empty geometries and the
// user's defaults; empty when its initialise refuses.
std::shared_ptr<probe_cycle> make_working_cycle(const probe_cycle& prototype, const controller_ptr& controller,
                                                const extension_ptr& extension, int kind)
{
    std::shared_ptr<probe_cycle> cycle = prototype.create_instance();
    if (!cycle || !cycle->initialise(controller, extension, kind))
        return nullptr;
    // Has to follow initialise, which fills the strategy that the geometry kind is derived from;
    // in a default object it is undefined and no geometry would be made.
    if (cycle->strategy().first != measure_type::undefined)
        cycle->set_geometry(geometry::make_geometry_of_kind(
            geometry::geometry_kind_for_measure_type(static_cast<std::int32_t>(cycle->strategy().first))));
    if (cycle->uses_top_geometry)
        cycle->set_meas_top_geometry(geometry::make_point());
    // Comes last because the defaults go into parameters that initialise built, and the
    // on_parameters_updated that follows them can then see the geometries.
    cycle->apply_cycle_defaults();
    return cycle;
}

}  // namespace

// Duplicates are not checked: of two registered keys that fit a name, the earlier is used.
// create_cnc_definition looks up a lower-cased name, so a key with capitals would not match there.
void register_controller(const std::wstring& key, controller_factory make)
{
    registered_controllers().emplace_back(key, make);
}

// Covers the prototypes listed at the time of the call, hence its place after the controller's
// initialise. The references are weak because the controller owns the prototypes, and a strong
// link back would keep both alive.
void set_prototype_owners(const controller_ptr& controller)
{
    for (const prototype_list* list : {&controller->surface_cycles, &controller->cycles,
                                       &controller->calibration_cycles, &controller->tool_setter_cycles})
        for (const auto& prototype : *list)
            if (prototype)
                prototype->set_owners(controller, {});
}

// The order matters: the extension gets its controller first because its initialise may read it,
// it is listed only once it accepts, so that lookups do not meet a refused one, and owners are set
// last because initialise fills the lists.
bool attach_extension(const controller_ptr& controller, const extension_ptr& extension)
{
    extension->cnc_definition_ = controller;
    if (!extension->initialise())
        return false;
    controller->extensions.push_back(extension);
    for (prototype_list* list : {&extension->surface_cycles(), &extension->calibration_cycles(),
                                 &extension->tool_setter_cycles(), &extension->cycles()})
        for (const auto& prototype : *list)
            if (prototype)
                prototype->set_owners(controller, extension);
    return true;
}

// Lists the fixed table in its test order, including keys an extension document cannot name, but
// not the controllers added through register_controller.
std::vector<std::wstring> builtin_controller_keys()
{
    std::vector<std::wstring> keys;
    for (const controller_key& entry : controller_keys)
        keys.emplace_back(entry.key);
    return keys;
}

std::vector<std::wstring> builtin_extension_keys()
{
    std::vector<std::wstring> keys;
    for (const auto& [known, make] : extension_names)
        keys.emplace_back(known);
    return keys;
}

bool create_cnc_definition(const ProbingAppSettings& settings, controller_ptr& output)
{
    output.reset();
    // Must live until the end of the function, because the extensions attached further down may
    // read the settings in scope while they initialise.
    const cnc_definition::settings_scope scope(settings);
    const std::wstring name = utility::to_lower(settings.post.control_name);
    const std::wstring sub_name = utility::to_lower(settings.post.control_sub_name);
    const std::vector<std::wstring> custom_extensions = settings.custom_extensions;

    // A custom control is loaded only when the name begins with no built-in or registered key.
    output = make_builtin(name, false);
    if (!output && !cnc_definition::custom_cycles::load_custom_control(output, name)) {
        output.reset();
        show_message_box(L"Torvane Probing",
                         utility::format(L"%s '%s'", translate(L"Unknown cnc definition id"),
                                         settings.post.control_name),
                         MB_OK);
        return false;
    }
    output->initialise();
    set_prototype_owners(output);
    // For the control name Fanuc_Renishaw, the lower-cased text has given the fanuc controller
    // above and attaches the renishaw package here; the custom extensions follow in the order of
    // the settings.
    attach_builtin_extension(output, name, sub_name);
    for (const std::wstring& id : custom_extensions)
        cnc_definition::custom_cycles::load_custom_extension(*output, output, id);
    return static_cast<bool>(output);
}

void create_extension(const controller_ptr& controller, const std::wstring& name)
{
    for (const auto& [known, make] : extension_names)
        if (name == known) {
            attach_extension(controller, make());
            return;
        }
}

void attach_extension_from_json(const controller_ptr& controller, Json::Value document)
{
    // Both texts are taken out first, since document is then moved into the extension and must not
    // be read afterwards.
    const std::wstring id = utf8_member(document, "id");
    const std::wstring name = utf8_member(document, "name");
    attach_extension(controller,
                     std::make_shared<cnc_definition::custom_cycles::extension>(id, name, std::move(document)));
}

std::shared_ptr<probe_cycle> create_cycle(const controller_ptr& controller, std::shared_ptr<probe_cycle>& output,
                                          const std::wstring& definition_id, const std::wstring& cycle_id, int kind)
{
    output.reset();
    const std::wstring lowered_id = utility::to_lower(cycle_id);
    extension_ptr extension;
    // An empty definition id asks the controller itself; extension then stays null and the cycle
    // is initialised without one. Otherwise the search also fills extension with the owner, which
    // the working cycle keeps alive.
    const std::shared_ptr<probe_cycle> prototype =
        definition_id.empty()
            ? find_own_prototype(*controller, lowered_id)
            : find_extension_prototype(*controller, utility::to_lower(definition_id), lowered_id, extension);
    if (!prototype) {
        utility::write_log(definition_id.empty()
                               ? utility::format(L"Unidentified cycle - '%s'\n", cycle_id)
                               : utility::format(L"Unidentified cycle - '%s' - '%s'\n", definition_id, cycle_id));
        return output;
    }
    // Also null when the prototype makes no instance or its initialise refuses;
    // missing_cycle_reason words this case differently from an unknown id.
    output = make_working_cycle(*prototype, controller, extension, kind);
    return output;
}

// Repeats create_cycle's lookup without making a cycle: a prototype that is found means that
// making it failed, so the answer only has meaning after a failed attempt. Unlike create_cycle, it
// accepts a null controller.
std::wstring missing_cycle_reason(const controller_ptr& controller, const std::wstring& definition_id,
                                  const std::wstring& cycle_id)
{
    const std::wstring name = !controller                           ? std::wstring()
                              : !controller->display_name().empty() ? controller->display_name()
                                                                      : controller->id;
    const std::wstring control = name.empty() ? std::wstring(L"the machine's control") : L"the control '" + name + L"'";
    const std::wstring lowered_id = utility::to_lower(cycle_id);
    if (definition_id.empty())
        return controller && find_own_prototype(*controller, lowered_id)
                   ? utility::format(L"%s could not make its cycle '%s'", control, cycle_id)
                   : utility::format(L"%s has no cycle '%s'", control, cycle_id);
    if (!controller)
        return utility::format(L"%s has no extension '%s'", control, definition_id);
    const std::wstring lowered_definition = utility::to_lower(definition_id);
    // Looks for the extension apart from its cycles, to tell a missing extension from a missing
    // cycle. The first one with the id lends its display name, while the lookup below covers all
    // that share the id.
    const auto attached = std::find_if(controller->extensions.begin(), controller->extensions.end(),
                                       [&](const extension_ptr& extension) {
                                           return extension && utility::to_lower(extension->id()) == lowered_definition;
                                       });
    if (attached == controller->extensions.end())
        return utility::format(L"%s has no extension '%s'", control, definition_id);
    const std::wstring shown = (*attached)->display_name();
    const std::wstring extension = shown.empty() ? definition_id : shown;
    extension_ptr owner;
    return find_extension_prototype(*controller, lowered_definition, lowered_id, owner)
               ? utility::format(L"the extension '%s' could not make its cycle '%s'", extension, cycle_id)
               : utility::format(L"the extension '%s' has no cycle '%s'", extension, cycle_id);
}

std::shared_ptr<probe_cycle> cycle_from_json(const controller_ptr& controller, std::shared_ptr<probe_cycle>& output,
                                             const Json::Value& definition, const Json::Value& cycle, int kind)
{
    output.reset();
    // The prototype's id is joined from three parts: definition id mill, cycle id Bore and type
    // cycle give mill_Bore_cycle, lower-cased to mill_bore_cycle. A missing part still leaves its
    // underscore.
    const std::string key =
        narrow_member(definition, "id") + "_" + narrow_member(cycle, "id") + "_" + narrow_member(cycle, "type");
    const std::wstring lowered_key = utility::to_lower(utility::to_wstring(key, CP_UTF8));
    const std::string type = narrow_member(definition, "type");
    extension_ptr extension;
    std::shared_ptr<probe_cycle> prototype;
    if (type == "control")
        prototype = find_own_prototype(*controller, lowered_key);
    else if (type == "extension")
        prototype = find_extension_prototype(*controller, utility::to_lower(utf8_member(definition, "id")),
                                             lowered_key, extension);
    if (prototype)
        output = make_working_cycle(*prototype, controller, extension, kind);
    return output;
}

void cnc_definition_from_json(const Json::Value& definition, controller_ptr& output)
{
    const std::string type = narrow_member(definition, "type");
    // A control document replaces output. An extension document replaces it only when
    // corresponding_control begins with a key allowed for JSON; otherwise the controller passed in
    // is used, and with none the call does nothing. Another type leaves output as it was.
    if (type == "control") {
        output = std::make_shared<cnc_definition::custom_cycles::custom_control>(
            utf8_member(definition, "id"), utf8_member(definition, "name"), definition);
        output->initialise();
        set_prototype_owners(output);
    } else if (type == "extension") {
        if (controller_ptr builtin = make_builtin(utf8_member(definition, "corresponding_control"), true))
            output = std::move(builtin);
        if (!output)
            return;
        // Extensions already on a controller passed in are dropped, so that cycle lookups meet
        // only the one from this document.
        output->extensions.clear();
        attach_extension_from_json(output, definition);
    }
}

}  // namespace probing
