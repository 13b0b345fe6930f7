// The decimal entry's rules driven by arbitrary key, caret, selection and
// paste sequences: the text never holds two decimal separators, and typing
// never leaves more than three decimals.
#include <entry_editing.h>

#include <stored_lengths.h>

#include <cstdint>

using namespace kestrova;
using kestrova::ui::EditState;

namespace {
// Both "." and "," are here, so either format meets its decimal and its thousands separator.
const char16_t kKeys[] = u"0123456789.,-+ aE\t";

QString render(const QString &text, const calc::NumberFormat &format)
{
    return QString::fromStdU16String(calc::renderEntryText(text.toStdU16String(), format));
}

// Traps on a second separator or a caret outside the text. After typing it also limits the
// decimals, unless the text holds an E: "1.2345" has 6 - 1 - 1 = 4 decimals and traps.
void check(const EditState &state, QChar separator, bool afterTyping)
{
    if (state.text.count(separator) > 1 || state.cursor < 0 || state.cursor > state.text.size())
        __builtin_trap();
    const qsizetype at = state.text.indexOf(separator);
    const bool scientific = state.text.contains(u'E');
    if (afterTyping && at >= 0 && !scientific && state.text.size() - at - 1 > 3)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The lowest bit of the first byte picks the separators for the whole run; an odd byte gives
    // the decimal comma.
    const calc::NumberFormat format =
        (data[0] & 1) != 0 ? calc::NumberFormat{u',', u'.'} : calc::NumberFormat{u'.', u','};
    const QChar separator(format.decimalSeparator);
    EditState state{render(QString(), format), 0, 0, 0};
    std::size_t i = 1;
    // Past the end of the input this yields 0, so an operation cut short still completes.
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        const std::uint8_t op = next();
        const int length = static_cast<int>(state.text.size());
        switch (op % 6) {
        case 0: { // a key
            const QChar key(kKeys[next() % (sizeof kKeys / sizeof kKeys[0] - 1)]);
            // A text already over three decimals before the key is not held against the typing
            // rule.
            const bool hadLongDecimals =
                state.text.indexOf(separator) >= 0 && state.text.size() - state.text.indexOf(separator) - 1 > 3;
            if (auto typed = ui::typeCharacter(state, key, format)) {
                state = *typed;
                check(state, separator, !hadLongDecimals);
            }
            break;
        }
        case 1: // the caret
            state.cursor = next() % (length + 1);
            state.selectionStart = state.selectionLength = 0;
            break;
        case 2: { // a selection
            // The length is bounded by what follows the start: with 5 characters and start 3,
            // next() % 3 gives 0 to 2, so the selection ends at 5 or before.
            const int start = next() % (length + 1);
            state.selectionStart = start;
            state.selectionLength = next() % (length - start + 1);
            state.cursor = start + state.selectionLength;
            break;
        }
        case 3: // Backspace or Delete
            // A selection is removed whole. Without one, bit 3 of op chooses: 9 is Delete and 3 is
            // Backspace, as both leave 3 modulo 6.
            if (state.selectionLength > 0) {
                state.text.remove(state.selectionStart, state.selectionLength);
                state.cursor = state.selectionStart;
            } else if ((op & 8) != 0 && state.cursor < length) {
                state.text.remove(state.cursor, 1);
            } else if (state.cursor > 0) {
                // The caret steps back first, so it ends where the removed character stood.
                state.text.remove(--state.cursor, 1);
            }
            state.selectionStart = state.selectionLength = 0;
            break;
        case 4: { // a paste of the next few bytes
            const int count = next() % 12;
            QString clip;
            for (int k = 0; k < count; ++k)
                clip += QChar(static_cast<char16_t>(next()));
            // A refused paste leaves the state as it was; an accepted one is rendered at once,
            // with the caret back at 0.
            if (auto pasted = ui::pastedText(state, clip, format))
                state = EditState{render(*pasted, format), 0, 0, 0};
            break;
        }
        default: // leaving the entry
            state = EditState{render(state.text, format), 0, 0, 0};
            break;
        }
        check(state, separator, false);
    }
    return 0;
}
