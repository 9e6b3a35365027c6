// The annotation of one measured result: the tolerance state, the texts of its nominal,
// measured and deviation values, two numbers and the measured geometry ("geo"), written into
// the working copy of the entry's "attributes". The geometry is the cycle's, as loaded with its
// operation; the annotation moves it to the measured position.
#pragma once

#include "utility/coordinate_system.h"

#include <json/value.h>

#include <memory>
#include <string>

namespace probing::geometry {
class base;
}

namespace probing::measurement_results {

struct annotation_context {
    int strategy = 0;      // the cycle's measure type
    int icon = 0;          // the cycle's picture number
    int plane = 0;         // the cycle's host plane id
    int op_number = 0;     // position of the operation in the host's list, from 1
    int cut_id = 0;
    std::string name;      // the cycle's display name, UTF-8
    utility::coordinate_system plane_frame;  // the cycle's plane
    utility::coordinate_system top_frame;    // host plane 1
    bool deviation_format = true;            // the post's deviation data format
};

// True when results of this geometry kind and strategy get an annotation.
bool is_annotated(int kind, int strategy);

// Writes the common keys and the family's keys into `attributes` (a point measured in 3-D also
// writes "deviation" and "direction" into `entry`); false, writing nothing, when the
// combination is not annotated. A measured value stored as null (the machine gave none) makes
// the result out of tolerance and its texts show `missing_value_text` for each number it enters;
// the drawn geometry stays where the others put it. Non-finite numbers are written as null;
// `non_finite` counts them.
bool annotate_result(Json::Value& entry, Json::Value& attributes, const std::shared_ptr<geometry::base>& geometry,
                     const annotation_context& context, int* non_finite = nullptr);

// The number texts: fixed with n decimals, trailing zeros and point removed; the short text
// with six decimals and trailing zeros removed, the point kept ("2."). A value the machine did
// not give (no number) reads `missing_value_text`; one of 1e12 or more in size is written with
// an exponent ("1e+308").
inline constexpr wchar_t missing_value_text[] = L"-";
std::wstring fixed_text(double value, int decimals);
std::wstring short_text(double value);

}  // namespace probing::measurement_results
