/*
 * Defines three global attribute values and a function that sets them back to zero.
 */
#include <torvane/main_attributes.h>

#include "geometry_reset.h"

unsigned char main_color = 0;
std::int32_t main_level = 0;
attributes main_attrib = {};

namespace host {
void reset_main_attributes()
{
    main_color = 0;
    main_level = 0;
    main_attrib = {};
}
}  // namespace host
