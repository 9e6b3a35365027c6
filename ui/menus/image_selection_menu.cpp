/*
 * Fills a popup with one submenu per images folder and maps the chosen entry back to its file. The
 * inherited choose() opens the menu, which runs build(); add_folder() stores each entry's result
 * in results_ under its command id, the key choose() looks up afterwards. Without an application
 * or an images folder the menu stays empty and nothing is picked.
 */
#include "ui/menus/image_selection_menu.h"

#include "app/application.h"
#include "app/folders.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "utility/files.h"

#include <json/value.h>

#include <filesystem>

namespace probing {

namespace {

// The files or sub-folders of `folder`; none when it is missing or cannot be listed.
template <class Lister>
std::vector<std::wstring> listed(Lister list, const std::wstring& folder)
{
    try {
        return list(folder);
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    }
}

}  // namespace

bool ImageSelectionMenu::PickAtCursor(ImagePick& pick)
{
    ImageSelectionMenu menu;
    return menu.pick(pick);
}

bool ImageSelectionMenu::pick(ImagePick& pick) { return choose(results_, pick); }

void ImageSelectionMenu::build()
{
    if (translator* words = global_translator()) char_width = words->char_width();
    const ProbingApplication* app = probing_app();
    if (!app) return;
    // Empty for a definition whose id is no plain folder name: nothing outside the store.
    const std::wstring images = cnc_definition::custom_cycles::images_folder(app->builder_definition());
    if (images.empty()) return;
    add_folder(L"Image Folder - Main", menu_text(L"Image Folder - Main"), listed(utility::list_files, images), L"");
    for (const std::wstring& sub_folder : listed(utility::list_directories, images))
        add_folder(L"Image Folder - " + sub_folder, menu_text(L"Image Folder - ") + sub_folder,
                   listed(utility::list_files, join_path(images, {sub_folder})), sub_folder);
}

void ImageSelectionMenu::add_folder(const std::wstring& title, const std::wstring& shown,
                                    const std::vector<std::wstring>& files, const std::wstring& folder)
{
    // An empty folder gets no submenu. That also keeps size above 0, since a size of 0 would ask
    // for header id 0, the value that stands for no choice. With three files in the first submenu
    // the header asks for (1 + 1) × 3 = 6 and the files for 7, 8 and 9.
    if (files.empty()) return;
    const int size = static_cast<int>(files.size());
    submenu_record& record = submenu(title, -1, shown);
    for (const std::wstring& file : files)
        results_[add_entry(record, L"Add Image ID", size, -1, menu_text(file))] = {file, folder, folder.empty() ? 1 : 0};
}

}  // namespace probing
