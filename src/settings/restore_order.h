#pragma once

#include <string>
#include <vector>

namespace kestrova::settings {

// The order in which a load applies the names a store lists: those that a
// StoredProps line names come first, in the list's order, so the unit is
// applied before the entry texts even where a store lists names
// alphabetically (as Wine's registry does) or a person reordered them; the
// other names follow in the store's order.
std::vector<std::u16string> restoreOrder(
    const std::vector<std::u16string> &listed, const std::vector<std::u16string> &storedEntryNames);

} // namespace kestrova::settings
