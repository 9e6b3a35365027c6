// The exports the post processor calls while it posts.
#pragma once

#include "commands/exports.h"

// While post_mode is set: rows 0 to 2 of post_args (mode, operation id, Misc) are parsed and
// dispatched; nothing without an application object. Outside post mode: the command of a new
// cycle probing operation (kind 0). 0.
TORVANE_EXPORT int m_main();
// The same call with its three texts (`texts` points to the mode, operation id and Misc);
// the first argument is not used. 1 when the posting context handled the call, else 0.
TORVANE_EXPORT int m_main_api(void* unused, const wchar_t* const* texts);
// The mill-turn post's call: reads <NC folder>/Probing/Probing.PrbCmd (the folder made with
// its parents), rebuilds the application object and the posting context for mode 6, and
// dispatches. A command file that gives no mode dispatches nothing. 0.
TORVANE_EXPORT int m_mill_turn_post();
