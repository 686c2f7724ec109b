#include "core/messages.h"

#include <map>

namespace zr {
namespace {

const std::map<int, std::string>& messageTable() {
    static const std::map<int, std::string> table = {
        {101, "Invalid channel Number."},
        {102, "Please check and try again."},
        {103, "The frequency has been rounded to the nearest appropriate frequency."},
        {104, "Invalid character."},
        {105, "Please check and try again."},
        {106, "You changed the model."},
        {107, "The date will be cleared."},
        {109, "Incorrect File Type."},
        {110, "Data has been changed."},
        {111, "Do you want to save the changes ?"},
        {112, "Read"},
        {113, "Write"},
        {114, "Reading the data from the transceiver."},
        {115, "Writing data to the transceiver."},
        {116, "Communication timeout error."},
        {117, "The transceiver is no suppored with this software."},
        {118, "Please confirm the transceiver mode name."},
        {119, "The market code selected in this software does not "},
        {120, "match the market code of the connected transceiver,"},
        {121, "If you continue to write to the transceiver,the Memory "},
        {122, "Channel data may not be written."},
        {123, "Do you wish to continue writing?"},
        {124, "Confirm that the transceiver has been connected to the PC."},
        {125, "Do you want to write to the transceiver?"},
        {126, "About"},
        {127, "Velmora"},
        {128, "for "},
        {129, "Version"},
        {131, "You are changing the total number of memory channels."},
        {132, "Do you want to continue?"},
        {133, "Priority Scan is turned ON."},
        {134, "You cannot delete the PR channel Frequency when Priority Scan is ON."},
        {135,
         "Priority Scan cannot be turned ON unless the PR(Prority) channel frequency is "
         "configured."},
    };
    return table;
}

}  // namespace

std::string messageText(int id) {
    const auto& table = messageTable();
    const auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}

std::string messageLines(std::initializer_list<int> ids) {
    std::string text;
    for (int id : ids) {
        if (!text.empty()) text += "\r\n";
        text += messageText(id);
    }
    return text;
}

}  // namespace zr
