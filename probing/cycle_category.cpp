/*
 * Builds the fixed cycle categories and composes a cycle's full display name from one. The
 * factories go through make_category, and the lathe variants differ from the plain ones only in
 * passing an orientation. category_cycle_name then picks its wording by the key set there, so a
 * key changed in a factory must be changed there too.
 */
#include "probing/cycle_category.h"

#include "app/translator.h"

namespace {

// The default orientation 2 leaves orientation_text empty, as does any value but 0 and 1, though
// the number itself is still stored.
CycleCategory make_category(const wchar_t* key, const wchar_t* text, int picture, int orientation = 2) {
    CycleCategory category;
    category.key = key;
    category.text = text;
    category.picture = picture;
    category.orientation = orientation;
    if (orientation == 0)
        category.orientation_text = L"Horizontal";
    else if (orientation == 1)
        category.orientation_text = L"Vertical";
    return category;
}

}  // namespace

// Keeps the member defaults: empty texts, picture -1 and orientation 2.
CycleCategory CycleCategory::none() {
    return CycleCategory();
}

CycleCategory CycleCategory::alignment() {
    return make_category(L"alignment", L"Workpiece Alignment", 2027);
}

CycleCategory CycleCategory::datum() {
    return make_category(L"datum", L"Workpiece Datum", 2028);
}

CycleCategory CycleCategory::inspection() {
    return make_category(L"inspection", L"Workpiece Inspection", 2029);
}

CycleCategory CycleCategory::detection() {
    return make_category(L"detection", L"Probe Detection", 2037);
}

CycleCategory CycleCategory::calibration() {
    return make_category(L"calibration", L"Probe Calibration", 2028);
}

CycleCategory CycleCategory::lathe_alignment(int orientation) {
    return make_category(L"alignment", L"Workpiece Alignment", 2027, orientation);
}

CycleCategory CycleCategory::lathe_datum(int orientation) {
    return make_category(L"datum", L"Workpiece Datum", 2028, orientation);
}

CycleCategory CycleCategory::lathe_inspection(int orientation) {
    return make_category(L"inspection", L"Workpiece Inspection", 2029, orientation);
}

CycleCategory CycleCategory::lathe_calibration(int orientation) {
    return make_category(L"calibration", L"Probe Calibration", 2028, orientation);
}

namespace probing {

std::wstring category_cycle_name(const std::wstring& text_key, const CycleCategory& category) {
    const wchar_t* prefix = nullptr;
    // The keys of CycleCategory::alignment(), datum() and inspection().
    if (category.key == L"alignment")
        prefix = L"Alignment:";
    else if (category.key == L"datum")
        prefix = L"Work offset:";
    else if (category.key == L"inspection")
        prefix = L"Measurement:";
    // The prefixes carry their colon into the translation lookup, so only a blank is added; the
    // fallback adds its colon after translating. Untranslated, a detection cycle reads "Probe
    // Detection: " and its name, while a datum cycle starts with "Work offset:" instead of its
    // category text.
    if (prefix)
        return translate(prefix) + L" " + translate(text_key);
    return translate(category.text) + L": " + translate(text_key);
}

}  // namespace probing
