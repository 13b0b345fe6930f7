/*
 * Moves the listed names that also occur among the stored entry names to the front; no name is
 * added or lost.
 */
#include "restore_order.h"

#include <algorithm>

namespace kestrova::settings {

std::vector<std::u16string> restoreOrder(
    const std::vector<std::u16string> &listed, const std::vector<std::u16string> &storedEntryNames)
{
    std::vector<std::u16string> remaining = listed;
    std::vector<std::u16string> ordered;
    for (const auto &entry : storedEntryNames) {
        const auto found = std::find(remaining.begin(), remaining.end(), entry);
        if (found != remaining.end()) {
            ordered.push_back(*found);
            // Erasing keeps a repeated entry from repeating its name: b, c with entries c, c gives
            // c, b.
            remaining.erase(found);
        }
    }
    ordered.insert(ordered.end(), remaining.begin(), remaining.end());
    return ordered;
}

} // namespace kestrova::settings
