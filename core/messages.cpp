/*
 * Maps message numbers to their texts and joins several of them into one multi-line text. The
 * table is built once, on first use, with each translatable text wrapped in ZR_TR_NOOP under the
 * "Messages" context. messageText looks a number up in it, and messageLines calls messageText for
 * each number in the order given.
 */
#include "core/messages.h"

#include <map>

#include "core/tr_noop.h"

namespace zr {
namespace {

const std::map<int, std::string>& messageTable() {
    // A function-local static, so the map is built on the first call and shared by every later
    // lookup. Numbers 108 and 130 have no entry. Entries 119..122 are parts of one warning, and
    // messageLines puts each part on its own line.
    static const std::map<int, std::string> table = {
        {101, ZR_TR_NOOP("Messages", "Invalid channel Number.")},
        {102, ZR_TR_NOOP("Messages", "Please check and try again.")},
        {103, ZR_TR_NOOP("Messages",
                         "The frequency has been rounded to the nearest appropriate frequency.")},
        {104, ZR_TR_NOOP("Messages", "Invalid character.")},
        {105, ZR_TR_NOOP("Messages", "Please check and try again.")},
        {106, ZR_TR_NOOP("Messages", "You changed the model.")},
        {107, ZR_TR_NOOP("Messages", "The date will be cleared.")},
        {109, ZR_TR_NOOP("Messages", "Incorrect File Type.")},
        {110, ZR_TR_NOOP("Messages", "Data has been changed.")},
        {111, ZR_TR_NOOP("Messages", "Do you want to save the changes ?")},
        {112, ZR_TR_NOOP("Messages", "Read")},
        {113, ZR_TR_NOOP("Messages", "Write")},
        {114, ZR_TR_NOOP("Messages", "Reading the data from the transceiver.")},
        {115, ZR_TR_NOOP("Messages", "Writing data to the transceiver.")},
        {116, ZR_TR_NOOP("Messages", "Communication timeout error.")},
        {117, ZR_TR_NOOP("Messages", "The transceiver is no suppored with this software.")},
        {118, ZR_TR_NOOP("Messages", "Please confirm the transceiver mode name.")},
        {119, ZR_TR_NOOP("Messages", "The market code selected in this software does not ")},
        {120, ZR_TR_NOOP("Messages", "match the market code of the connected transceiver,")},
        {121, ZR_TR_NOOP("Messages", "If you continue to write to the transceiver,the Memory ")},
        {122, ZR_TR_NOOP("Messages", "Channel data may not be written.")},
        {123, ZR_TR_NOOP("Messages", "Do you wish to continue writing?")},
        {124, ZR_TR_NOOP("Messages", "Confirm that the transceiver has been connected to the PC.")},
        {125, ZR_TR_NOOP("Messages", "Do you want to write to the transceiver?")},
        {126, ZR_TR_NOOP("Messages", "About")},
        {127, "Velmora"},  // the maker's name, the same in every language
        {128, ZR_TR_NOOP("Messages", "for ")},
        {129, ZR_TR_NOOP("Messages", "Version")},
        {131, ZR_TR_NOOP("Messages", "You are changing the total number of memory channels.")},
        {132, ZR_TR_NOOP("Messages", "Do you want to continue?")},
        {133, ZR_TR_NOOP("Messages", "Priority Scan is turned ON.")},
        {134, ZR_TR_NOOP("Messages",
                         "You cannot delete the PR channel Frequency when Priority Scan is ON.")},
        {135,
         ZR_TR_NOOP("Messages",
                    "Priority Scan cannot be turned ON unless the PR(Prority) channel frequency is "
                    "configured.")},
    };
    return table;
}

}  // namespace

std::string messageText(int id) {
    const auto& table = messageTable();
    // A number without an entry, such as 108 or 130, gives an empty text rather than an error.
    const auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}

std::string messageLines(std::initializer_list<int> ids) {
    std::string text;
    for (int id : ids) {
        // The break goes only between texts, so {106, 107} gives two lines with one CR LF and none
        // at the end. An empty text at the start adds nothing, while one after a text adds a line
        // break.
        if (!text.empty()) text += "\r\n";
        text += messageText(id);
    }
    return text;
}

}  // namespace zr
