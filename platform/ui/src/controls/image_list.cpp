// Image lists: sizes and counts; the drag functions are recorded.
#include "../win32/internal.h"

#include <map>

namespace {

struct image_list {
    int cx, cy;
    UINT flags;
    int count;
};

std::map<HIMAGELIST, image_list> lists;
std::vector<ui::image_list_call> drag_calls;

image_list* list_of(HIMAGELIST list) {
    auto found = lists.find(list);
    return found == lists.end() ? nullptr : &found->second;
}

BOOL record(const char* name, std::vector<std::intptr_t> args) {
    drag_calls.push_back({name, std::move(args)});
    return TRUE;
}

}  // namespace

namespace ui {

const std::vector<image_list_call>& image_list_calls() { return drag_calls; }

}  // namespace ui

namespace ui::detail {

void reset_image_lists() {
    lists.clear();
    drag_calls.clear();
}

}  // namespace ui::detail

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
    if (cx <= 0 || cy <= 0) return nullptr;
    const auto list = reinterpret_cast<HIMAGELIST>(ui::detail::new_handle());
    lists[list] = {cx, cy, flags, 0};
    return list;
}

BOOL ImageList_Destroy(HIMAGELIST list) { return lists.erase(list) ? TRUE : FALSE; }

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP) {
    image_list* l = list_of(list);
    BITMAP info{};
    if (!l || !image || !GetObjectW(image, sizeof(info), &info)) return -1;
    const int index = l->count;
    l->count += std::max(1, static_cast<int>(info.bmWidth) / l->cx);
    return index;
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF) { return ImageList_Add(list, image, nullptr); }

int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
    image_list* l = list_of(list);
    if (!l || !icon) return -1;
    if (index == -1) return l->count++;
    return index >= 0 && index < l->count ? index : -1;
}

int ImageList_AddIcon(HIMAGELIST list, HICON icon) { return ImageList_ReplaceIcon(list, -1, icon); }

int ImageList_GetImageCount(HIMAGELIST list) {
    const image_list* l = list_of(list);
    return l ? l->count : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    const image_list* l = list_of(list);
    if (!l || !cx || !cy) return FALSE;
    *cx = l->cx;
    *cy = l->cy;
    return TRUE;
}

BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int x, int y) {
    if (!list_of(list)) return FALSE;
    return record("BeginDrag", {index, x, y});
}

BOOL ImageList_DragEnter(HWND lock, int x, int y) {
    return record("DragEnter", {reinterpret_cast<std::intptr_t>(lock), x, y});
}

BOOL ImageList_DragMove(int x, int y) { return record("DragMove", {x, y}); }
BOOL ImageList_DragLeave(HWND lock) { return record("DragLeave", {reinterpret_cast<std::intptr_t>(lock)}); }
void ImageList_EndDrag() { record("EndDrag", {}); }
BOOL ImageList_DragShowNolock(BOOL show) { return record("DragShowNolock", {show}); }
