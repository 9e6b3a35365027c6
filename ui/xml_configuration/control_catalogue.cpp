/*
 * Builds the JSON tree of probing makes, controls, versions and options, and fills the caller's
 * lists of custom controls and extensions. The small catalogue_ helpers give each node its shape,
 * the make functions fill in the fixed entries, and build_control_catalogue puts these first and
 * then appends what the definition files on disk add. For those, an index lists ids by group,
 * read_definition fetches the name and id of each, and a set of ids already listed keeps a
 * delivered definition from repeating one of the user's. A failure to list or read definitions is
 * logged and does not stop the build.
 */
#include "ui/xml_configuration/control_catalogue.h"

#include "probing/cnc_definition/custom_cycles/definition_folders.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/toolkit/control_factory.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/json.h"
#include "utility/text.h"

#include <exception>
#include <initializer_list>
#include <set>

namespace probing {

namespace {

namespace cc = cnc_definition::custom_cycles;

// Gives an array, not a single run: it can stand as a whole "descriptions" value, while
// catalogue_descriptions takes element 0 out of it.
Json::Value catalogue_body_run(const wchar_t* key) { return make_tooltip_json(key, false, L"\n\n"); }

// Wraps each text in an object of its own: "Version" with 2012 and 2013 gives [{"Version":
// "2012"}, {"Version": "2013"}]. No texts give an empty array, not null.
Json::Value catalogue_list(const char* member, const std::vector<const char*>& texts)
{
    Json::Value list(Json::arrayValue);
    for (const char* text : texts) {
        Json::Value entry(Json::objectValue);
        entry[member] = text;
        list.append(entry);
    }
    return list;
}

// The six flags are told apart by position alone, so check the order at each call. The Heidenhain
// call (true, true, true, false, true, false) turns on toolCall, planeRelative, useLabelNumbers
// and simulation and leaves useDprint and pre_position off. toolTipCenterOverride takes no flag
// and is true for every make.
Json::Value catalogue_switches(bool tool_call, bool plane_relative, bool label_numbers, bool dprint, bool simulation,
                               bool pre_position)
{
    Json::Value params(Json::objectValue);
    params["toolCall"] = tool_call;
    params["planeRelative"] = plane_relative;
    params["useLabelNumbers"] = label_numbers;
    params["useDprint"] = dprint;
    params["toolTipCenterOverride"] = true;
    params["simulation"] = simulation;
    params["pre_position"] = pre_position;
    return params;
}

// The common start of each built-in make, with all six flags off. A make that needs others assigns
// a new "customsParams" object, which replaces this one whole. The name is what is shown and the
// key is the identifier; they can differ, as "DMG Mori" and "DMG_Mori" do.
Json::Value catalogue_make(const char* name, const char* key, const wchar_t* description)
{
    Json::Value make(Json::objectValue);
    make["DisplayName"] = name;
    make["ProbingCycleName"] = key;
    make["descriptions"] = catalogue_body_run(description);
    make["customsParams"] = catalogue_switches(false, false, false, false, false, false);
    return make;
}

Json::Value catalogue_sub_controls(const std::vector<const char*>& names)
{
    return catalogue_list("SubControlName", names);
}

// "MachineTypes" is left out when there are none, so catalogue_kind(true) is just {"Supported":
// true}; a reader must allow for the missing member.
Json::Value catalogue_kind(bool supported, const std::vector<const char*>& types = {})
{
    Json::Value kind(Json::objectValue);
    kind["Supported"] = supported;
    if (!types.empty())
        kind["MachineTypes"] = catalogue_list("MachineType", types);
    return kind;
}

// One entry of a make's "Controls". The mill and lathe nodes come ready from catalogue_kind and
// are moved in. Without versions the "Versions" member is absent, not an empty array.
Json::Value catalogue_control(const char* name, const char* key, const wchar_t* description, Json::Value mill,
                              Json::Value lathe, const std::vector<const char*>& versions = {})
{
    Json::Value control(Json::objectValue);
    control["ControlName"] = name;
    control["XmlKey"] = key;
    control["descriptions"] = catalogue_body_run(description);
    control["Mill"] = std::move(mill);
    control["Lathe"] = std::move(lathe);
    if (!versions.empty())
        control["Versions"] = catalogue_list("Version", versions);
    return control;
}

// Here the versions belong to each sub-control, as the models have different ones; the Siemens
// make instead has one list for all its sub-controls.
Json::Value heidenhain_make()
{
    Json::Value make = catalogue_make("Heidenhain", "Heidenhain", L"xml_probing_cycle_Heidenhain");
    make["SubControlPlaceHolder"] = false;
    // Shared by TNC640 and TNC640_ISO, so a version added here appears under both.
    const std::vector<const char*> tnc640 = {"2012", "2013", "2014", "2015", "2018"};
    const std::pair<const char*, std::vector<const char*>> subs[] = {
        {"TNC320", {"2008", "2009", "2011", "2013"}},
        {"TNC400", {"2003"}},
        {"TNC426", {"2003"}},
        {"TNC430", {"2003"}},
        {"iTNC530", {"2002", "2005", "2006", "2007", "2008", "2010", "2011", "2013"}},
        {"TNC640", tnc640},
        {"TNC640_ISO", tnc640}};
    Json::Value names(Json::arrayValue);
    for (const auto& [name, versions] : subs) {
        Json::Value sub(Json::objectValue);
        sub["SubControlName"] = name;
        sub["Versions"] = catalogue_list("Version", versions);
        names.append(sub);
    }
    make["SubControlNames"] = names;
    make["customsParams"] = catalogue_switches(true, true, true, false, true, false);
    return make;
}

Json::Value renishaw_make()
{
    Json::Value make = catalogue_make("Renishaw", "Renishaw", L"xml_probing_cycle_Renishaw");
    make["SubControlPlaceHolder"] = true;
    make["SubControlNames"] = catalogue_sub_controls({"Mill", "Lathe"});
    // A reference to the array inside make, so each append below lands in the result without a
    // copy back.
    Json::Value& controls = make["Controls"] = Json::Value(Json::arrayValue);
    // For the controls supported on mills only; the others spell out their lathe side.
    const auto mill_only = [&](const char* name, const char* key, const wchar_t* description) {
        controls.append(catalogue_control(name, key, description, catalogue_kind(true), catalogue_kind(false)));
    };
    mill_only("Brother", "Brother_Renishaw", L"xml_control_R_Brother");
    // Yields "Mill": {"Supported": true} and "Lathe": {"Supported": true, "MachineTypes":
    // [{"MachineType": "Y-Axis"}]}.
    controls.append(catalogue_control("Fanuc", "Fanuc_Renishaw", L"xml_control_R_Fanuc", catalogue_kind(true),
                                      catalogue_kind(true, {"Y-Axis"})));
    controls.append(catalogue_control("Haas", "Haas_Renishaw", L"xml_control_R_Haas", catalogue_kind(true),
                                      catalogue_kind(true, {"Y-Axis"}), {"None", "NGC"}));
    controls.append(catalogue_control("Mazak", "Mazak_Renishaw", L"xml_control_R_Mazak", catalogue_kind(true),
                                      catalogue_kind(true, {"Y-Axis", "Integrex"})));
    controls.append(catalogue_control("Okuma", "Okuma_Renishaw", L"xml_control_R_Okuma", catalogue_kind(true),
                                      catalogue_kind(true, {"Y-Axis"}),
                                      {"None", "VS_MILL", "V_MILL", "VS_LATHE", "V_LATHE"}));
    controls.append(catalogue_control("Doosan", "Doosan_Renishaw", L"xml_control_R_Doosan", catalogue_kind(true),
                                      catalogue_kind(true, {"Y-Axis"})));
    mill_only("Matsuura", "Matsuura_Renishaw", L"xml_control_R_Matsuura");
    mill_only("Milltronics", "Milltronics_Renishaw", L"xml_control_R_Milltronics");
    mill_only("Hurco", "Hurco_Renishaw", L"xml_control_R_Hurco");
    mill_only("Giddings And Lewis", "GiddingsLewis_Renishaw", L"xml_control_R_GiddingsLewis");
    // The mill side has machine types too here, unlike the other controls of this make.
    controls.append(catalogue_control("Siemens", "Siemens_Renishaw", L"", catalogue_kind(true, {"Standard", "HMI"}),
                                      catalogue_kind(true, {"Y-Axis - Standard", "Y-Axis - HMI"})));
    make["customsParams"] = catalogue_switches(false, false, false, true, false, false);
    return make;
}

// The Blum controls are listed with both mill and lathe marked as not supported, and without
// versions.
Json::Value blum_make()
{
    Json::Value make = catalogue_make("Blum", "Blum", L"xml_probing_cycle_Blum");
    Json::Value& controls = make["Controls"] = Json::Value(Json::arrayValue);
    const std::pair<const char*, const wchar_t*> names[] = {{"Brother", L"xml_control_B_Brother"},
                                                             {"Fanuc", L"xml_control_B_Fanuc"},
                                                             {"Haas", L"xml_control_B_Haas"},
                                                             {"Mitsubishi", L"xml_control_B_Mitsubishi"},
                                                             {"Okuma", L"xml_control_B_Okuma"}};
    // The key is the name with a suffix: "Fanuc" becomes "Fanuc_Blum". The joined string is a
    // temporary that lives until the append is done, and the JSON value keeps its own copy.
    for (const auto& [name, description] : names)
        controls.append(catalogue_control(name, (std::string(name) + "_Blum").c_str(), description,
                                          catalogue_kind(false), catalogue_kind(false)));
    return make;
}

// The nine fixed makes, in the order they take in "Machines". Members that do not apply are
// absent: Millplus, for one, has neither "SubControlPlaceHolder" nor "Versions". Custom controls
// are appended after these, so a make added here moves their positions.
Json::Value built_in_makes()
{
    Json::Value machines(Json::arrayValue);
    machines.append(heidenhain_make());
    Json::Value millplus = catalogue_make("Millplus", "Millplus", L"xml_probing_cycle_Millplus");
    millplus["SubControlNames"] = catalogue_sub_controls({"V510", "V520", "V600", "V610"});
    machines.append(millplus);
    Json::Value siemens = catalogue_make("Siemens", "Siemens", L"xml_probing_cycle_Siemens");
    siemens["SubControlPlaceHolder"] = false;
    siemens["SubControlNames"] = catalogue_sub_controls({"S828D", "S840D", "S840Dsl"});
    // These versions stand at the level of the make and so hold for all three sub-controls.
    siemens["Versions"] = catalogue_list(
        "Version", {"v1_5", "v2_6", "v2_7", "v4_4", "v4_5", "v4_5_sp2", "v4_6", "v4_7", "v4_8_sp1", "v4_8_sp2"});
    siemens["customsParams"] = catalogue_switches(true, false, true, false, false, true);
    machines.append(siemens);
    machines.append(renishaw_make());
    machines.append(blum_make());
    Json::Value dmg = catalogue_make("DMG Mori", "DMG_Mori", L"xml_probing_cycle_DMG");
    dmg["Controls"] = Json::Value(Json::arrayValue);
    dmg["Controls"].append(catalogue_control("Fanuc", "Fanuc_Dmg_Mori", L"xml_control_D_Fanuc", catalogue_kind(false),
                                             catalogue_kind(false)));
    machines.append(dmg);
    Json::Value makino = catalogue_make("Makino", "Makino", L"xml_probing_cycle_Makino");
    makino["SubControlPlaceHolder"] = false;
    makino["SubControlNames"] = catalogue_sub_controls({"None", "Professional 6"});
    machines.append(makino);
    Json::Value okuma = catalogue_make("Okuma", "Okuma", L"xml_probing_cycle_Okuma");
    okuma["SubControlNames"] = catalogue_sub_controls({"None", "OSP-200M"});
    machines.append(okuma);
    Json::Value roeders = catalogue_make("Roeders", "Roeders", L"xml_probing_cycle_Okuma");
    roeders["SubControlNames"] = catalogue_sub_controls({"RMS6"});
    machines.append(roeders);
    return machines;
}

// The explanatory texts, one node per member name, each a header followed by its bodies in one
// flat array.
Json::Value catalogue_descriptions()
{
    struct field {
        const char* member;
        const wchar_t* header;
        std::vector<const wchar_t*> bodies;
    };
    // Most rows have one body; the pre position row has three, one for each feed and rapid choice,
    // written as plain text instead of keys.
    const field fields[] = {
        {"image_probing_cycle", L"xml_generic_probing_cycle_header", {L"xml_generic_probing_cycle_description"}},
        {"image_control", L"xml_generic_control_header", {L"xml_generic_control_description"}},
        {"image_subcontrol", L"xml_generic_sub_control_header", {L"xml_generic_sub_control_description"}},
        {"image_control_version", L"xml_generic_control_version_header", {L"xml_generic_control_version_description"}},
        {"image_marco_version", L"xml_generic_macro_header", {L"xml_generic_macro_description"}},
        {"image_language", L"xml_generic_language_header", {L"xml_generic_language_description"}},
        {"image_tool_call", L"xml_generic_tool_call_header", {L"xml_generic_tool_call_description"}},
        {"image_tool_tip_center", L"xml_generic_tool_tip_center_header", {L"xml_generic_tool_tip_center_description"}},
        {"image_pre_position",
         L"Pre position options",
         {L"Feed/Feed: Feed to clearance height and measuring height",
          L"Rapid/Rapid: Rapid to clearance height and measuring height",
          L"Rapid/Feed: Rapid to clearance height and feed to measuring height"}},
        {"image_Dprint", L"xml_generic_Dprint_header", {L"xml_generic_Dprint_description"}},
        {"image_UseLabelNumber", L"xml_generic_useLabelNumber_header", {L"xml_generic_useLabelNumber_description"}},
        {"image_PlaneRelative", L"xml_generic_PlaneRelative_header", {L"xml_generic_PlaneRelative_description"}},
        {"image_Simulation", L"xml_generic_Simulation_header", {L"xml_generic_Simulation_description"}}};
    Json::Value node(Json::objectValue);
    for (const field& f : fields) {
        Json::Value runs = make_tooltip_json(f.header, true);
        // Element 0 is taken out of the body's array so that the runs stay flat; appending the
        // array itself would nest it.
        for (const wchar_t* body : f.bodies)
            runs.append(catalogue_body_run(body)[0]);
        // The node for the member does not exist yet; indexing the JSON object creates it.
        node[f.member]["descriptions"] = runs;
    }
    return node;
}

Json::Value catalogue_languages()
{
    Json::Value list(Json::arrayValue);
    const std::pair<const char*, const char*> languages[] = {
        {"English", "en"}, {"Deutsch", "de"}, {"Svenska", "sv"}, {"Francais", "fr"}, {"Russian", "ru"}};
    for (const auto& [name, code] : languages) {
        Json::Value entry(Json::objectValue);
        entry["DisplayName"] = name;
        entry["code"] = code;
        list.append(entry);
    }
    return list;
}

// Uses the key names of catalogue_switches: there a key holds a make's true or false, here it
// holds the texts to choose from. A key renamed in one place has to be renamed in the other.
Json::Value catalogue_switch_options()
{
    Json::Value params(Json::objectValue);
    params["toolCall"]["options"] = catalogue_list("option", {"Number", "Name", "NumberAsName"});
    for (const char* key : {"planeRelative", "useLabelNumbers", "useDprint"})
        params[key]["options"] = catalogue_list("option", {"Yes", "No"});
    params["pre_position"]["options"] = catalogue_list("option", {"Feed/Feed", "Rapid/Rapid", "Rapid/Feed"});
    params["toolTipCenterOverride"]["options"] = catalogue_list("option", {"Yes", "No"});
    return params;
}

// What is taken from a definition file, as UTF-8. Both texts stay empty when the file exists but
// cannot be used.
struct definition_texts {
    std::string name, id;
};

// The "name" and "id" of the definition file of `id` in `folder`; false when there is no file.
bool read_definition(const std::wstring& folder, const std::string& id, cc::definition_kind kind,
                     definition_texts& texts)
{
    // Three outcomes: no folder or no file gives false and the caller skips the id; a readable
    // file gives true with both texts; an unusable file gives true with both left empty.
    const std::wstring place = cc::definition_folder_in(folder, id);
    if (place.empty())
        return false;
    const std::wstring path = place + cc::definition_file_name(kind);
    if (!utility::file_exists(path))
        return false;
    Json::Value document;
    const std::wstring refusal = utility::read_json_file(path, document);
    // The order matters: the members are looked at only once the document is known to be an
    // object, and asString is reached only when both are texts.
    if (!refusal.empty() || !document.isObject() || !cc::member_is_text(document, "name") ||
        !cc::member_is_text(document, "id")) {
        utility::write_log(L"BuildControlCatalogue() - Definition not readable, entry left empty: " + path +
                           (refusal.empty() ? L"" : L": " + refusal) + L"\n");
        // True, so the entry still appears in the catalogue, with an empty name and id; the log
        // line tells which file was behind it.
        return true;
    }
    texts.name = document["name"].asString();
    texts.id = document["id"].asString();
    return true;
}

// The "id" of each element of the index's list `member`.
std::vector<std::string> index_ids(const Json::Value& index, const char* member)
{
    // When the listing failed, index is null; a missing member of a const JSON value reads as null
    // and has no elements, so the result is empty and no custom entries are added.
    std::vector<std::string> ids;
    for (const Json::Value& element : index[member])
        ids.push_back(element["id"].isString() ? element["id"].asString() : std::string());
    return ids;
}

// Appends one make per custom control, the user's first, then the delivered ones. Each make adds
// one id to custom_control_ids, so the two run in step: with nine built-in makes,
// custom_control_ids[0] belongs to machines[9].
void add_custom_controls(Json::Value& machines, const Json::Value& index, control_catalogue_lists& lists)
{
    std::set<std::wstring> listed;
    const auto add = [&](const char* member, const std::wstring& folder, bool delivered) {
        for (const std::string& id : index_ids(index, member)) {
            definition_texts texts;
            if (!read_definition(folder, id, cc::definition_kind::control, texts))
                continue;
            // The id compared and listed is the one written in the definition file; the id from
            // the index serves only to find that file.
            const std::wstring wide_id = utility::to_wstring(texts.id, CP_UTF8);
            // If the user has a control with id X, a delivered X is left out and the user's one
            // stands. Two of the user's with the same id are both kept, as the test is for
            // delivered ones only.
            if (delivered && listed.count(wide_id))
                continue;
            Json::Value make(Json::objectValue);
            make["DisplayName"] = texts.name;
            make["ProbingCycleName"] = texts.id;
            make["descriptions"] = catalogue_body_run(L"Custom Control");
            make["customsParams"] = catalogue_switches(false, false, false, false, false, false);
            machines.append(make);
            lists.custom_control_ids.push_back(wide_id);
            listed.insert(wide_id);
        }
    };
    // The user's group has to come first: the set it fills is what the delivered group is checked
    // against.
    add("controls", custom_controls_folder(), false);
    add("default_controls", default_custom_controls_folder(), true);
}

// Follows the same order and the same rule for duplicates as add_custom_controls, but adds name
// and id pairs to the list and leaves the catalogue tree alone.
void add_custom_extensions(const Json::Value& index, control_catalogue_lists& lists)
{
    // Starts from the extensions the caller's list already holds, so a delivered one with the same
    // id is not added a second time; the second of each pair is the id.
    std::set<std::wstring> listed;
    for (const extension_entry& entry : lists.available_extensions)
        listed.insert(entry.second);
    const auto add = [&](const char* member, const std::wstring& folder, bool delivered) {
        for (const std::string& id : index_ids(index, member)) {
            definition_texts texts;
            if (!read_definition(folder, id, cc::definition_kind::extension, texts))
                continue;
            const std::wstring wide_id = utility::to_wstring(texts.id, CP_UTF8);
            if (delivered && listed.count(wide_id))
                continue;
            lists.available_extensions.emplace_back(utility::to_wstring(texts.name, CP_UTF8), wide_id);
            listed.insert(wide_id);
        }
    };
    add("extensions", custom_extensions_folder(), false);
    add("default_extensions", default_custom_extensions_folder(), true);
}

}  // namespace

// Entry point of the build. custom_control_ids is emptied and filled anew, while
// available_extensions keeps what the caller put there and is only added to.
Json::Value build_control_catalogue(control_catalogue_lists& lists)
{
    Json::Value catalogue(Json::objectValue);
    catalogue["Machines"] = built_in_makes();
    lists.custom_control_ids.clear();
    Json::Value index;
    // An exception while listing leaves index null, and the catalogue is then built from the fixed
    // makes alone.
    try {
        index = cc::list_definitions();
    } catch (const std::exception& error) {
        utility::write_log(L"BuildControlCatalogue() - Custom definitions not listed: " +
                           utility::to_wstring(error.what(), CP_UTF8) + L"\n");
    }
    // Needs "Machines" to be in place already, as the custom makes are appended to that same
    // array.
    add_custom_controls(catalogue["Machines"], index, lists);
    add_custom_extensions(index, lists);
    catalogue["description"] = catalogue_descriptions();
    catalogue["languages"] = catalogue_languages();
    catalogue["customsParams"] = catalogue_switch_options();
    return catalogue;
}

}  // namespace probing
