// What the commands that run the add-in on a loaded document share.
#pragma once

#include <filesystem>

// The user folder of a document that names none: a fresh folder in the temp folder, removed
// (and the document's user folder unset again) when the command ends, so that the add-in never
// writes into the source tree and a saved document names no scratch folder.
class scratch_user_folder {
public:
    scratch_user_folder();
    ~scratch_user_folder();
    scratch_user_folder(const scratch_user_folder&) = delete;
    scratch_user_folder& operator=(const scratch_user_folder&) = delete;

private:
    std::filesystem::path folder_;
};

// The document's scripted answers of kind "message_box" answer the add-in's message boxes, in
// order (their `number`: 1 OK, 2 Cancel, 6 Yes, 7 No); the boxes after them get their default
// button (OK).
void answer_message_boxes_from_script();

// Throws command_failure naming the first scripted answer that a box refused, being none of its
// buttons.
void fail_on_refused_box_answer();

// The document's scripted answers of kind "file_dialog" answer the add-in's file dialogs, in
// order: `text` a path relative to the document's folder, `accepted` false cancels; the
// dialogs after them are cancelled.
void answer_file_dialogs_from_script();
