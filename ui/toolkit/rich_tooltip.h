// The content of a rich tooltip: pictures and text runs by item.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace Json {
class Value;
}

struct TooltipRun {
    std::wstring text;
    bool bold = false;
    bool line_feed = false;
    bool operator==(const TooltipRun&) const = default;
};

struct TooltipPicture {
    int width = 0;
    int height = 0;
    HBITMAP bitmap = nullptr;
};

class RichTooltip {
public:
    // Current runs from a JSON array of {"Text", "Bold", "LineFeed"}; elements without "Text"
    // are skipped. With `store` they are also kept under `item`.
    void SetText(const Json::Value& runs, int item, bool store);
    // Makes the runs stored under `item` current. With exactly one stored entry, item 0's runs
    // are used for every item (an empty entry for 0 is made when the one entry is another's).
    void SelectItem(int item);
    // A PNG resource of the add-in's module by name, as the picture of `item`.
    void LoadItemImage(const std::wstring& resource_name, int item);
    // A picture file as the picture of `item`.
    void LoadItemImageFile(const std::wstring& path, int item);
    void Clear();

    int current_item = 0;
    std::map<int, TooltipPicture> pictures;
    std::map<int, std::vector<TooltipRun>> stored_runs;
    std::vector<TooltipRun> current_runs;
};
