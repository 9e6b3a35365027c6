/*
 * Fills and selects the content of a tooltip. Text goes from JSON into current_runs and, on
 * request, into stored_runs, from which SelectItem later copies it back. Pictures from a resource
 * or a file take the same conversion to an HBITMAP and are kept by item.
 */
#include "ui/toolkit/rich_tooltip.h"

#include "app/resource_switch.h"
#include "utility/icons.h"
#include "utility/text.h"

#include <afxwin.h>
#include <gdiplus.h>
#include <json/value.h>

namespace {

// A missing key or a value that is not a boolean counts as false; the const lookup adds no member
// to the run.
bool flag(const Json::Value& run, const char* key) {
    const Json::Value& value = run[key];
    return value.isBool() && value.asBool();
}

// Converts a decoded picture; false leaves `picture` alone.
bool picture_of(Gdiplus::GpBitmap* bitmap, TooltipPicture& picture) {
    HBITMAP handle = nullptr;
    if (GdipCreateHBITMAPFromBitmap(bitmap, &handle, 0xFF000000) != Gdiplus::Ok) return false;
    UINT width = 0, height = 0;
    GdipGetImageWidth(bitmap, &width);
    GdipGetImageHeight(bitmap, &height);
    picture = {static_cast<int>(width), static_cast<int>(height), handle};
    return true;
}

}  // namespace

void RichTooltip::SetText(const Json::Value& runs, int item, bool store) {
    // Cleared before the check, so input that is not an array leaves no current text, while the
    // stored runs stay as they were.
    current_runs.clear();
    if (!runs.isArray()) return;
    for (const Json::Value& run : runs) {
        if (!run.isObject() || !run.isMember("Text")) continue;
        current_runs.push_back(
            {utility::string_to_wstring(run["Text"].asString(), CP_UTF8), flag(run, "Bold"), flag(run, "LineFeed")});
    }
    if (store) stored_runs[item] = current_runs;
}

void RichTooltip::SelectItem(int item) {
    if (stored_runs.size() == 1) {
        current_runs = stored_runs[0];
        return;
    }
    // An item without an entry gets no text rather than that of the item before.
    auto found = stored_runs.find(item);
    if (found != stored_runs.end())
        current_runs = found->second;
    else
        current_runs.clear();
}

void RichTooltip::LoadItemImage(const std::wstring& resource_name, int item) {
    // Has to stay in scope until the resource is loaded, as it decides which module the handle
    // below names.
    resource_handle_switch use_addin_module;
    utility::with_png_resource(AfxGetResourceHandle(), resource_name.c_str(), [this, item](Gdiplus::GpBitmap* bitmap) {
        TooltipPicture picture;
        if (!picture_of(bitmap, picture)) return false;
        pictures[item] = picture;
        return true;
    });
}

void RichTooltip::LoadItemImageFile(const std::wstring& path, int item) {
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (GdipCreateBitmapFromFile(path.c_str(), &bitmap) != Gdiplus::Ok) return;
    TooltipPicture picture;
    if (picture_of(bitmap, picture)) pictures[item] = picture;
    // The HBITMAP is a GDI object of its own, so the decoded image can go whether or not the
    // conversion succeeded.
    GdipDisposeImage(bitmap);
}

void RichTooltip::Clear() {
    pictures.clear();
    stored_runs.clear();
    current_runs.clear();
}
