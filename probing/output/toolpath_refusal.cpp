/*
 * Carries the reason for a refused toolpath to whoever waits for it, without passing it through
 * the calls between. Living toolpath_refusal objects form a linked stack headed by one global
 * pointer, and the specific notes format their text and hand it to note_toolpath_refusal, which
 * writes to the head.
 */
#include "probing/output/toolpath_refusal.h"

#include "app/translator.h"
#include "probing/cycle/parameter.h"
#include "utility/format.h"
#include "utility/number_format.h"

namespace probing {
namespace {

toolpath_refusal* innermost = nullptr;

// A value as the cycle page's rows show it.
std::wstring shown_value(const utility::variant& value)
{
    return value.is_double() ? utility::format_number(value.to_double(), 4) : value.to_wstring();
}

}  // namespace

// outer_ takes the old head before the body replaces it.
toolpath_refusal::toolpath_refusal() : outer_(innermost) { innermost = this; }

// Objects must end in reverse order of creation, as locals do; otherwise the head could point to a
// destroyed one.
toolpath_refusal::~toolpath_refusal() { innermost = outer_; }

void note_toolpath_refusal(const std::wstring& why)
{
    // The first reason wins, though an empty one leaves the place open for the next.
    if (innermost && innermost->why_.empty())
        innermost->why_ = why;
}

void note_clearance_refusal(const cycle::parameter& measuring, const cycle::parameter& clearance)
{
    note_toolpath_refusal(utility::format(translate_format(L"\"%s\" %s is not above \"%s\" %s"),
                                          translate(clearance.label), shown_value(clearance.value),
                                          translate(measuring.label), shown_value(measuring.value)));
}

void note_distance_refusal(const cycle::parameter& distance)
{
    note_toolpath_refusal(utility::format(translate_format(L"\"%s\" %s is not above 0"), translate(distance.label),
                                          shown_value(distance.value)));
}

void note_rows_refusal(const cycle::parameter& first, const cycle::parameter& second, const std::wstring& why)
{
    // The labels are translated here, but why is inserted as it comes, so the caller supplies it
    // ready for the user.
    note_toolpath_refusal(utility::format(translate_format(L"\"%s\" %s and \"%s\" %s: %s"), translate(first.label),
                                          shown_value(first.value), translate(second.label),
                                          shown_value(second.value), why));
}

}  // namespace probing
