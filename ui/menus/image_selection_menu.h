// The menu through which the user inserts a picture file of the definition under edit in the
// custom cycle builder: its images folder first, then each of its sub-folders.
#pragma once

#include "ui/menus/selection_menu.h"

#include <string>
#include <vector>

namespace probing {

struct ImagePick {
    std::wstring file_name;
    std::wstring folder;     // the sub-folder; empty for the images folder itself
    int in_main_folder = 0;  // 1 for a file of the images folder itself
};

class ImageSelectionMenu : public SelectionMenu {
public:
    // Opens the menu at the cursor; true with the chosen file, false (and `pick` unchanged)
    // when nothing is chosen.
    static bool PickAtCursor(ImagePick& pick);
    bool pick(ImagePick& pick);

private:
    void build() override;
    void add_folder(const std::wstring& title, const std::wstring& shown, const std::vector<std::wstring>& files,
                    const std::wstring& folder);

    std::map<UINT, ImagePick> results_;
};

}  // namespace probing
