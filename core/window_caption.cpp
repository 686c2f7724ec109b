/*
 * Joins the program title, the model's list name and the file name, marked when unsaved, into one
 * caption.
 */
#include "core/window_caption.h"

#include "core/messages.h"
#include "core/reference_tables.h"

namespace zr {

std::string mainWindowCaption(int modelCode, const std::string& currentFileName, bool unsaved) {
    return std::string(messageTitle) + " [" + modelListName(modelCode) + "] " + " [" +
           (unsaved ? "*" : "") + currentFileName + "]";
}

}  // namespace zr
