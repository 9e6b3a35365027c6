// The operation's toolpath, built from its cycles, and its preview as temporary graphics.
#include "operations/probing_operation.h"

#include "app/translator.h"
#include "probing/output/toolpath.h"
#include "probing/output/toolpath_refusal.h"
#include "utility/format.h"

#include <exception>
#include <utility>

namespace probing {

namespace {

std::wstring refused_cycle(const probe_cycle& cycle, int cut, const std::wstring& why)
{
    return utility::format(translate_format(L"The cycle '%s' (cut %d) makes no toolpath: %s."), cycle.display_name(),
                           cut, why.empty() ? translate(L"its values give no moves") : why);
}

}  // namespace

bool operation::build_sections(toolpath& path, bool current_only, std::vector<std::wstring>* refusals,
                               bool named_only)
{
    if (cycles.empty())
        return false;
    path.set_tool(tool);
    path.set_feedrate(tool.feedrate_transitioning);
    path.set_measurement_feedrate(tool.feedrate_measuring);
    // The OK's checks (every refusal named, none skipped) take a cycle as the post's load would
    // take it as it stands: one that its load refused for what is mended since is built, one
    // refused now is named by the OK's other lines.
    const bool checking = refusals && !named_only;
    const auto refused = [&](int cut, const probe_cycle& cycle) {
        if (!checking)
            return !cycle.output_refusal.empty();
        return !cycle.stored_refusals.empty() || !load_refusal(cut, cycle).empty();
    };
    bool built = true;
    for (const auto& [cut, cycle] : cycles) {
        if (current_only && cut != current_cut)
            continue;
        if (!cycle->uses_plane)
            continue;
        const bool writes_no_nc = refused(cut, *cycle);
        // A refused cycle keeps its empty section whatever its plane, so that the operation's
        // other cycles still regenerate and post; the refusal names it when it is posted.
        if (cycle->plane_id_ <= 0 && !writes_no_nc) {
            built = false;
            if (refusals)
                refusals->push_back(
                    refused_cycle(*cycle, cut, translate(L"it has no tool plane: pick its feature or its tool plane")));
            continue;
        }
        toolpath::section section;
        section.section_id = current_cut;
        section.plane_id = cycle->plane_id_;
        section.wcs_id = cycle->wcs_id;
        section.is_active = cut == current_cut;
        section.tool = path.tool;
        path.sections.push_back(section);
        cycle->set_operation_tool(tool);
        if (cycle->has_geometry())
            cycle->on_geometry_updated(false);
        // A cycle that writes no NC moves nowhere either: its section stays empty.
        if (writes_no_nc)
            continue;
        const toolpath_refusal refusal;
        const bool generated = cycle->on_generate_toolpath(path);
        built = built && generated;
        // A check that refused the cycle's values refuses it here too where the cycle still
        // builds, its output still written.
        if (refusals && (!generated || !refusal.why().empty()) && !(named_only && refusal.why().empty()))
            refusals->push_back(refused_cycle(*cycle, cut, refusal.why()));
    }
    return built;
}

bool operation::build_toolpath(toolpath& path, std::vector<std::wstring>* named)
{
    return build_sections(path, false, named, true);
}

bool operation::build_current_toolpath(toolpath& path) { return build_sections(path, true); }

std::vector<std::wstring> operation::toolpath_refusals()
{
    std::vector<std::wstring> refusals;
    toolpath path;
    build_sections(path, false, &refusals);
    return refusals;
}

toolpath operation::current_toolpath()
{
    toolpath path;
    build_current_toolpath(path);
    return path;
}

operation::preview_batch::preview_batch(operation& held) : held_(held), exceptions_(std::uncaught_exceptions())
{
    ++held_.preview_batches_;
}

operation::preview_batch::~preview_batch() noexcept(false)
{
    if (--held_.preview_batches_ > 0 || !std::exchange(held_.preview_waiting_, false))
        return;
    if (std::uncaught_exceptions() == exceptions_)
        held_.update_preview();
}

void operation::update_preview()
{
    toolpath path;
    build_toolpath(path);
    if (path.sections.empty()) {
        preview.reset();
        return;
    }
    preview = std::make_unique<preview_marker>();
    clear_temporary_graphics();
    for (const toolpath::section& section : path.sections)
        section.draw();
}

}  // namespace probing
