/*
 * Works out what a decimal entry's text and caret become after a typed character or a paste, going
 * from one EditState to the next without touching a widget. typeCharacter passes digits and
 * separators to their own helpers, while pastedText builds the whole resulting text first and then
 * checks it. An empty result means refused, and the caller's state is never modified.
 */
#include "entry_editing.h"

#include <trim.h>

namespace kestrova::ui {

namespace {

constexpr int kDecimals = 3;

QString withoutSelection(const EditState &state)
{
    QString text = state.text;
    text.remove(state.selectionStart, state.selectionLength);
    return text;
}

// The caret may stand at either end of a selection, and once the selected text is removed only its
// start is still a valid place.
int insertionPoint(const EditState &state) { return state.selectionLength > 0 ? state.selectionStart : state.cursor; }

EditState replaceSelection(const EditState &state, QChar c)
{
    EditState next;
    const int at = insertionPoint(state);
    next.text = withoutSelection(state);
    next.text.insert(at, c);
    next.cursor = at + 1;
    return next;
}

int decimalsOf(const QString &text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? 0 : static_cast<int>(text.size() - at - 1);
}

std::optional<EditState> typeDigit(const EditState &state, QChar digit, QChar separator)
{
    // The decimals are counted after the replacement, since the selection may include the
    // separator: typing 5 over the point of 1.234 gives 15234, which has no decimals and is
    // accepted.
    if (state.selectionLength > 0) {
        EditState next = replaceSelection(state, digit);
        if (decimalsOf(next.text, separator) > kDecimals)
            return std::nullopt;
        return next;
    }
    const qsizetype separatorAt = state.text.indexOf(separator);
    const bool inDecimals = separatorAt >= 0 && state.cursor > separatorAt;
    // With three decimals present a digit overwrites: in 1.234 with the caret behind the 2, typing
    // 9 gives 1.294 and moves the caret behind the 9. A caret just left of the separator still
    // counts as the whole part, where digits are inserted.
    if (inDecimals && decimalsOf(state.text, separator) >= kDecimals) {
        if (state.cursor >= state.text.size())
            return std::nullopt;
        EditState next{state.text, state.cursor + 1, 0, 0};
        next.text[state.cursor] = digit;
        return next;
    }
    return replaceSelection(state, digit);
}

std::optional<EditState> typeSeparator(const EditState &state, QChar separator)
{
    const QString rest = withoutSelection(state);
    // Also reached when the selection covers the whole text; the entry then holds 0 and the
    // separator, with the caret behind both.
    if (rest.isEmpty()) {
        const QString text = QString(QLatin1Char('0')) + separator;
        return EditState{text, static_cast<int>(text.size()), 0, 0};
    }
    // A selected separator is passed over because the replacement removes it.
    for (qsizetype at = state.text.indexOf(separator); at >= 0; at = state.text.indexOf(separator, at + 1)) {
        const bool selected = at >= state.selectionStart && at < state.selectionStart + state.selectionLength;
        if (!selected) // only the caret moves, to just behind the separator already there
            return EditState{state.text, static_cast<int>(at + 1), 0, 0};
    }
    // A separator that would leave more than three decimals behind it is
    // refused, like a fourth decimal digit.
    EditState next = replaceSelection(state, separator);
    // In 12345 a separator behind the 1 would leave four decimals and is refused, while one behind
    // the 2 gives 12.345.
    if (decimalsOf(next.text, separator) > kDecimals)
        return std::nullopt;
    return next;
}

} // namespace

std::optional<EditState> typeCharacter(const EditState &state, QChar typed, const calc::NumberFormat &format)
{
    const QChar separator(format.decimalSeparator);
    if (typed >= QLatin1Char('0') && typed <= QLatin1Char('9'))
        return typeDigit(state, typed, separator);
    if (typed == separator)
        return typeSeparator(state, separator);
    return std::nullopt;
}

std::optional<QString> pastedText(const EditState &state, const QString &clipboard, const calc::NumberFormat &format)
{
    const QChar decimal(format.decimalSeparator);
    const QChar thousand(format.thousandSeparator);

    // A line feed does not end the text here; one left between other characters fails the check
    // below.
    const qsizetype lineEnd = clipboard.indexOf(QLatin1Char('\r'));
    const QString pasted = lineEnd < 0 ? clipboard : clipboard.left(lineEnd);
    QString text = withoutSelection(state);
    text.insert(insertionPoint(state), pasted);

    text = QString::fromStdU16String(std::u16string(text::trimmed(text.toStdU16String())));

    if (text.isEmpty() || text.front() == thousand)
        return std::nullopt;
    int decimals = 0;
    qsizetype previousThousand = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool allowed =
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',');
        if (!allowed)
            return std::nullopt;
        if (c == decimal && ++decimals > 1)
            return std::nullopt;
        if (c == thousand) {
            // In 1,2,345 the commas are at 1 and 3 with one character between them, so it is
            // refused; 1,23,456 has two and passes.
            if (previousThousand >= 0 && i - previousThousand - 1 < 2)
                return std::nullopt;
            previousThousand = i;
        }
    }
    return text;
}

} // namespace kestrova::ui
