/*
 * Defines zero-initialised globals, among them cur_op, which regeneration fills.
 */
#include <torvane/operation.h>

std::int16_t post_mode = 0;
wchar_t post_args[post_arg_rows][post_arg_length] = {};
operation cur_op = {};
