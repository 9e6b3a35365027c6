/*
 * Builds each example by loading a base document into the host, running a callback that adds
 * operations or queues user steps, and saving the result under the examples folder. The
 * make_example overloads go through make_document, which ends in add_to_loaded. There the add-in's
 * application exists only while the callback runs, and create_operation, add_cycle and
 * save_operation all depend on it. For each operation the order is create, add its cycles, then
 * save.
 */
#include "tools/make-examples/example_document.h"

#include "app/application.h"
#include "cam/entity_ref.h"
#include "operations/probing_operation.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/line.h"
#include "probing/geometry/point.h"
#include "probing/geometry/ridge.h"
#include "probing/geometry/surface_point.h"
#include "probing/registry.h"
#include "utility/text.h"

#include <torvane/document.h>
#include <torvane/host_standin.h>
#include <torvane/tool_library.h>

#include <json/json.h>

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace make_examples {

namespace {

namespace fs = std::filesystem;

// The probe assembly of the base documents' tool library.
const wchar_t* const probe_tool_id = L"{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405162}";

// Every text that names a file inside `folder` becomes relative to it.
void make_paths_relative(Json::Value& value, const std::string& folder)
{
    // rfind with position 0 matches only at the start of the text, so a text that mentions the
    // folder further on stays as it is. With the folder "/work/ex/", "/work/ex/sources/a.json"
    // becomes "sources/a.json".
    if (value.isString()) {
        const std::string text = value.asString();
        if (text.rfind(folder, 0) == 0)
            value = text.substr(folder.size());
    } else if (value.isArray() || value.isObject()) {
        // Iterates by reference so that the recursion changes the document itself. Only the values
        // of an object are visited; its keys keep their text.
        for (auto& member : value)
            make_paths_relative(member, folder);
    }
}

void save_relative(const fs::path& file, const fs::path& folder)
{
    host::save_document(file);
    Json::Value document;
    // The temporary stream closes at the end of this statement, so the file is no longer open for
    // reading when it is truncated and rewritten below.
    std::ifstream(file, std::ios::binary) >> document;
    // The slash ends the match at a directory boundary: "/work/ex" does not match
    // "/work/ex2/a.json", and the shortened path has no leading slash.
    make_paths_relative(document, folder.string() + "/");
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << Json::writeString(builder, document) << '\n';
}

}  // namespace

void make_document(const fs::path& folder, const char* base, const char* output,
                   const std::function<void()>& add_operations)
{
    host::reset();
    host::load_document(folder / base);
    add_to_loaded(folder, output, add_operations);
}

void make_document_on_post(const fs::path& folder, const char* base, const char* post, const char* output,
                           const std::function<void()>& add_operations)
{
    // The post is replaced in the JSON before the host reads it, in every group that has a
    // machine; other groups keep their content.
    Json::Value document;
    std::ifstream(folder / base, std::ios::binary) >> document;
    for (Json::Value& group : document["groups"])
        if (group.isMember("machine"))
            group["machine"]["post_file"] = post;
    // A copy beside the base, so that its relative paths still resolve; gone once loaded.
    const fs::path copy = (folder / base).parent_path() / (std::string(output) + ".base.tmp");
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << document;
    host::reset();
    host::load_document(copy);
    fs::remove(copy);
    add_to_loaded(folder, output, add_operations);
}

void add_to_loaded(const fs::path& folder, const char* output, const std::function<void()>& add_operations)
{
    // The application has to exist before the callback, since create_operation and add_cycle
    // dereference probing_app() without a check.
    if (!acquire_application(false))
        throw std::runtime_error("the add-in refused the machine group");
    add_operations();
    destroy_application();
    // The canonical folder is absolute, with links resolved and no trailing slash, which is the
    // form save_relative compares the document's paths with.
    save_relative(folder / output, fs::canonical(folder));
    std::cout << (folder / output).string() << '\n';
}

// Call only from within an add_operations callback. The kind is also kept in the application,
// where add_cycle reads it, so an operation's cycles must be added before an operation of another
// kind is created.
std::shared_ptr<probing::operation> create_operation(int kind)
{
    ProbingApplication& app = *probing_app();
    app.kind = kind;
    if (!app.operation_manager.create_operation(kind))
        throw std::runtime_error("the operation could not be created");
    return app.current_probing_operation();
}

void save_operation(probing::operation& op)
{
    probing_cam_tool probe;
    probe.id = Hvn::Tool::TlID(std::wstring(probe_tool_id));
    op.SetTool(probe);
    if (!op.Save())
        throw std::runtime_error("the operation could not be saved");
    // Stored as a load gives it back, so that the example is a fixed point of load and save: a
    // load works some values out again (the switch of a parameter that is not optional, the
    // ends of a line read from its entity).
    probing::operation reloaded(op.id);
    const bool loaded = reloaded.Load();
    // Nothing has changed the reloaded operation, so it is marked as modified by hand before the
    // second save. The caller's op is a separate object and does not take over the reloaded
    // values.
    reloaded.modified = true;
    // A failed load ends the test before Save, so an incompletely loaded operation never
    // overwrites the stored one.
    if (!loaded || !reloaded.Save())
        throw std::runtime_error("the saved operation does not load and save again");
    probing_app()->operation_manager.refresh(false);
}

void add_cycle(probing::operation& op, const cycle_recipe& recipe)
{
    const probing::cam::EntityLookupScope lookups;  // as the pick's command call has
    ProbingApplication& app = *probing_app();
    std::shared_ptr<probing::probe_cycle> cycle;
    probing::create_cycle(app.controller, cycle, recipe.definition_id, recipe.cycle_id, app.kind);
    if (!cycle)
        throw std::runtime_error("the controller has no cycle " + utility::to_utf8(recipe.cycle_id));
    // The cycle goes into the operation first, because the setters on op below name no cycle.
    op.insert_cycle(cycle);
    op.fresh = true;
    for (const wchar_t* id : recipe.custom_logs)
        cycle->custom_log_ids.emplace_back(id);
    const probing::cam::CamEntityRef entity(recipe.entity, -1);
    probing::geometry_ptr geometry;
    // With pick::none the geometry stays null and set_geometry is skipped.
    switch (recipe.as) {
    case pick::line: geometry = std::make_shared<probing::geometry::line>(entity); break;
    case pick::circle: geometry = std::make_shared<probing::geometry::circle>(entity); break;
    case pick::point: geometry = std::make_shared<probing::geometry::point>(entity); break;
    case pick::ridge:
        // A ridge takes two picked lines: the DMG MORI web passes entity 2 and, as second_entity,
        // entity 3.
        geometry = std::make_shared<probing::geometry::ridge>(
            probing::geometry::line(entity),
            probing::geometry::line(probing::cam::CamEntityRef(recipe.second_entity, -1)), false);
        break;
    case pick::entities: {
        probing::geometry::pick_queue picks{entity};
        for (const int more : recipe.more_entities)
            picks.emplace_back(more, -1);
        // The first entity leads the queue and the others follow in recipe order. The cycle's
        // strategy decides what the picks may form, so the cycle must exist by now.
        if (!probing::geometry::make_geometry(picks, static_cast<std::int32_t>(cycle->strategy().first), geometry))
            throw std::runtime_error("the picks make no geometry for " + utility::to_utf8(recipe.cycle_id));
        break;
    }
    case pick::surface: {
        probing::cam::CamEntityRef on_surface = entity;
        on_surface.u = recipe.u;
        on_surface.v = recipe.v;
        geometry = std::make_shared<probing::geometry::surface_point>(on_surface);
        break;
    }
    case pick::none: break;
    }
    if (geometry) {
        int plane = 1, wcs = 1;
        op.set_geometry(geometry, plane, wcs);
    }
    if (recipe.tool)
        op.set_tool(probing_cam_tool(Hvn::Tool::TlID(std::wstring(recipe.tool))));
    // Parameters are switched on before the values are set, so a recipe can name the same key in
    // both lists.
    for (const wchar_t* key : recipe.switched_on)
        op.set_parameter_enabled(key, true);
    // A refused value throws before save_operation is reached, so a mistyped key stops the run
    // instead of giving an example without that value.
    for (const parameter_entry& entry : recipe.parameters)
        if (!op.set_parameter_value(entry.key, entry.value))
            throw std::runtime_error("the cycle refused " + utility::to_utf8(entry.key));
    if (recipe.result && !op.set_meas_result_enabled(recipe.result, true))
        throw std::runtime_error("the cycle has no result " + utility::to_utf8(recipe.result));
    if (!recipe.actions.empty())
        op.set_validation_expanded(true);
    // An entry {0, 1} gives condition 0 the action 1. The jump targets follow once all actions are
    // set.
    for (const auto& [condition, action] : recipe.actions)
        op.set_validation_action(condition, action);
    for (const auto& [condition, target] : recipe.goto_ids)
        op.set_validation_goto_id(condition, target);
    // The dialog's detection and tool-breakage choices go to the cycle itself.
    for (const auto& [condition, action] : recipe.detection_actions) {
        // This writes to the entry directly, not through a setter of op, so the cycle has to be
        // told of the change by the call that follows.
        cycle->detection_validation.entries[condition].action = action;
        cycle->on_detection_validation_changed(condition, action);
    }
    for (const auto& [condition, action] : recipe.breakage_actions) {
        cycle->tool_breakage_validation.entries[condition].action = action;
        cycle->on_tool_breakage_validation_changed(condition, action);
    }
}

void make_example(const fs::path& folder, const char* base, const char* output, const std::vector<cycle_recipe>& cycles)
{
    // A plain list of cycles becomes one operation of kind 0.
    make_example(folder, base, output, std::vector<operation_recipe>{{0, cycles}});
}

void make_example(const fs::path& folder, const char* base, const char* output,
                  const std::vector<operation_recipe>& operations)
{
    // Capturing by reference is sound because make_document runs the callback before it returns.
    make_document(folder, base, output, [&] {
        for (const operation_recipe& operation : operations) {
            const auto op = create_operation(operation.kind);
            for (const cycle_recipe& recipe : operation.cycles)
                add_cycle(*op, recipe);
            // Saved once per operation, after its last cycle and before the next operation is
            // created.
            save_operation(*op);
        }
    });
}

}  // namespace make_examples
