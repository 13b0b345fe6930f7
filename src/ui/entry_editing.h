#pragma once

#include <number_format.h>

#include <QString>

#include <optional>

namespace kestrova::ui {

// The editing state of a decimal entry: its text, the caret, and the
// selection (empty when selectionLength is 0).
struct EditState {
    QString text;
    int cursor = 0;
    int selectionStart = 0;
    int selectionLength = 0;

    bool operator==(const EditState &) const = default;
};

// The entry's typing rules for one typed character. Digits go in at the
// caret, but the decimal part takes at most three: there a digit overwrites
// the one right of the caret, or is refused at the end. The locale's decimal
// separator is inserted once (not where it would leave more than three
// decimals); typed again it only moves the caret behind the one present.
// Anything else is refused. Returns nothing when refused.
std::optional<EditState> typeCharacter(const EditState &state, QChar typed, const calc::NumberFormat &format);

// The text a paste would leave (clipboard text up to its first carriage
// return, put in place of the selection or at the caret, trimmed), or
// nothing when the entry refuses it: it must hold only digits, '.' and ',',
// at most one decimal separator, not begin with the thousand separator and
// keep at least two characters between thousand separators.
std::optional<QString> pastedText(const EditState &state, const QString &clipboard, const calc::NumberFormat &format);

} // namespace kestrova::ui
