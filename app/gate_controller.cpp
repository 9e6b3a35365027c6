/*
 * Keeps a single controller between calls, together with the settings and translation state it was
 * made under. A call compares these with the present ones and asks definitions_unchanged; when all
 * agree the same shared object goes out again, otherwise the entry is dropped and
 * create_cnc_definition runs. Callers thus share one object with the entry.
 */
#include "app/gate_controller.h"

#include "app/application.h"
#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/extension.h"
#include "probing/cnc_definition/custom_cycles/store.h"
#include "probing/registry.h"

#include <optional>
#include <string>

namespace {

namespace custom = probing::cnc_definition::custom_cycles;

// What a controller's texts are translated with.
struct translation_state {
    std::wstring language;
    std::int64_t file_time = 0;
    bool use_builtin = true;
    probing::text_table custom_table;

    bool operator==(const translation_state&) const = default;
};

translation_state current_translation()
{
    const probing::translator* words = probing::global_translator();
    // With no translator the default state stands for it, and two such states compare equal, so
    // reuse still works.
    if (!words)
        return {};
    return {words->language, words->file_time, words->use_builtin, words->custom_table};
}

struct kept_controller {
    ProbingAppSettings settings;
    translation_state translation;
    std::shared_ptr<probing::cnc_definition::base> controller;
    // The application's custom definition folder after a controller with user-defined
    // definitions was made; none for the others, which leave it alone.
    std::optional<std::wstring> definition_folder;
};

std::optional<kept_controller>& kept()
{
    static std::optional<kept_controller> entry;
    return entry;
}

bool has_user_definitions(const probing::cnc_definition::base& controller)
{
    if (dynamic_cast<const custom::custom_control*>(&controller))
        return true;
    // A controller that is not a custom_control can still carry a user-defined extension, so the
    // extensions are searched too.
    for (const auto& extension : controller.extensions)
        if (dynamic_cast<const custom::extension*>(extension.get()))
            return true;
    return false;
}

}  // namespace

bool gate_controller(const ProbingAppSettings& settings, ProbingApplication& app,
                     std::shared_ptr<probing::cnc_definition::base>& output)
{
    auto& entry = kept();
    if (entry && entry->settings == settings && entry->translation == current_translation() &&
        custom::definitions_unchanged(*entry->controller, settings.custom_extensions)) {
        output = entry->controller;
        // Reuse skips create_cnc_definition, so the folder noted after the making is put back
        // here; otherwise the application would keep whatever was set since.
        if (entry->definition_folder)
            app.set_custom_definition_folder(*entry->definition_folder);
        return true;
    }
    // Dropped before the making, so a failure leaves nothing kept.
    entry.reset();
    if (!probing::create_cnc_definition(settings, output))
        return false;
    // A null controller, or one that already fails the check, is handed out but not kept.
    if (output && custom::definitions_unchanged(*output, settings.custom_extensions)) {
        entry = kept_controller{settings, current_translation(), output, std::nullopt};
        if (has_user_definitions(*output))
            entry->definition_folder = app.custom_definition_folder();
    }
    return true;
}

void forget_gate_controller() { kept().reset(); }
