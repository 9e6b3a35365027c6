// An add-in module whose built-in English texts the global translator holds, with the message
// box and debug output recorders cleared.
#pragma once

#include "app/app_fixture.h"
#include "app/translator.h"

#include <torvane/geometry_standin.h>
#include <torvane/planes.h>

#include <initializer_list>
#include <utility>
#include <vector>

// The document's planes: ids with their work offset numbers (-1 for none).
inline void set_planes_with_work_offsets(std::initializer_list<std::pair<long, int>> planes)
{
    std::vector<Plane> list;
    for (const auto& [id, work_offset] : planes) {
        Plane plane;
        plane.SetID(id);
        plane.SetWorkOffset(work_offset);
        list.push_back(plane);
    }
    host::planes_control::set_planes(list);
}

class RenishawFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        AfxSetResourceHandle(module_handle());
        probing::ensure_global_translator().builtin_table = probing::load_builtin_translations();
        AfxSetResourceHandle(nullptr);
        win32::clear_message_boxes();
        win32::clear_debug_output();
    }
};
