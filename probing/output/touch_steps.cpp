/*
 * Gives the measuring moves their shared preconditions and direction helpers. Each no_ function
 * evaluates its condition at once and returns it with a reason; checks_pass then goes through the
 * results.
 */
#include "probing/output/touch_steps.h"

#include "app/translator.h"
#include "probing/output/toolpath_refusal.h"
#include "utility/debug_log.h"

#include <cmath>

namespace probing::touch_steps {

bool checks_pass(const wchar_t* family, std::initializer_list<check> checks)
{
    bool passed = true;
    for (const check& item : checks) {
        if (!item.failed)
            continue;
        utility::write_log(std::wstring(L"toolpath::") + family + L"() - " + item.reason + L"\n");
        // The log gets each failed reason untranslated, while the user sees the translation of the
        // first, since later notes do not replace it.
        note_toolpath_refusal(translate(item.reason));
        passed = false;
    }
    return passed;
}

check no_sections(const toolpath& path) { return {path.sections.empty(), L"No sections!"}; }

// Negating the comparison makes NaN fail too, which a plain <= test would let through.
check no_feedrate(const toolpath& path) { return {!(path.feedrate > tolerance), L"Feedrate not specified"}; }

check no_measurement_feedrate(const toolpath& path)
{
    return {!(path.meas_feedrate > tolerance), L"Measurement feedrate not specified"};
}

check no_safety_distance(double safety_distance)
{
    return {!(safety_distance > tolerance), L"Safety distance must be greater than 0"};
}

utility::vector_3d direction_at(double degrees)
{
    // std::cos and std::sin take radians; 90 degrees gives about (0, 1, 0).
    const double angle = degrees * radians_per_degree;
    return {std::cos(angle), std::sin(angle), 0.0};
}

utility::vector_3d quarter_turn(const utility::vector_3d& v)
{
    return utility::rotate_about_axis(v, {0.0, 0.0, 1.0}, 1.5707963267948966);
}

}  // namespace probing::touch_steps
