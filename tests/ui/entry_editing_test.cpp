// The decimal entry's typing and paste rules, on the editing state alone.

#include <entry_editing.h>

#include <QTest>

using kestrova::calc::NumberFormat;
using kestrova::ui::EditState;

Q_DECLARE_METATYPE(EditState)

namespace {
// The first character is the decimal separator, the second the thousand separator, so kComma is
// the exact mirror of kPoint.
constexpr NumberFormat kPoint{u'.', u','};
constexpr NumberFormat kComma{u',', u'.'};

// "1.2|34" puts the caret at |; "1.[23]4" selects 23 (caret after it).
EditState state(const char *marked)
{
    // Positions count only the text kept so far, as the markers are never appended. "1.[23]4"
    // gives text "1.234", selection start 2, length 2 and caret 4. A "]" needs its "[" earlier in
    // the string, because the length is measured from that start.
    EditState s;
    const QString text = QString::fromUtf8(marked);
    for (QChar c : text) {
        if (c == u'|') {
            s.cursor = static_cast<int>(s.text.size());
        } else if (c == u'[') {
            s.selectionStart = static_cast<int>(s.text.size());
        } else if (c == u']') {
            s.selectionLength = static_cast<int>(s.text.size()) - s.selectionStart;
            s.cursor = static_cast<int>(s.text.size());
        } else {
            s.text += c;
        }
    }
    return s;
}

// Declared ahead of the template because its lambda calls this with a plain QString, a name that
// must be known where the template is defined.
QString swapped(const QString &text);

// Runs a check once per number format, with texts written for "." turned
// into that format's texts.
template <typename Check> void inBothFormats(Check check)
{
    // A failing QVERIFY2 or QCOMPARE returns only from the check lambda, so the second format
    // still runs after the first has failed.
    for (const NumberFormat &format : {kPoint, kComma}) {
        const bool comma = format.decimalSeparator == u',';
        const auto localize = [comma](const QString &text) { return comma ? swapped(text) : text; };
        check(format, localize, comma ? "comma format" : "point format");
    }
}

QString swapped(const QString &text)
{
    // Both separators change in a single pass: "1,234.5" becomes "1.234,5". Two whole-string
    // replacements would merge them. The markers | [ ] pass through unchanged, so marked texts can
    // be localized before state() parses them.
    QString out = text;
    for (QChar &c : out) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return out;
}
} // namespace

// Qt Test pairs each _data slot with the slot of the same name and runs the latter once per row.
// Since Q_OBJECT stands in a .cpp, the moc include at the end is needed.
class EntryEditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
};

void EntryEditingTest::typing_data()
{
    QTest::addColumn<QString>("before"); // '|' caret, [..] selection; '.' decimal, ',' thousand
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after"); // empty: refused

    auto row = [](const char *tag, const char *before, const char *typed, const char *after) {
        QTest::newRow(tag) << QString::fromUtf8(before) << QString::fromUtf8(typed) << QString::fromUtf8(after);
    };
    row("digit into empty", "|", "5", "5|");
    row("digit in the middle", "1|2", "7", "17|2");
    row("separator into empty", "|", ".", "0.|");
    // An unchanged state still counts as accepted here, unlike the refused rows, which expect no
    // result at all.
    row("separator again moves the caret", "0.|", ".", "0.|");
    row("separator again from the start", "|12.5", ".", "12.|5");
    row("separator after digits", "12|", ".", "12.|");
    // Three decimals are the limit, and at the end no digit is left to overwrite.
    row("fourth decimal at the end refused", "1.234|", "5", "");
    row("digit after the separator overwrites", "1.|234", "9", "1.9|34");
    row("digit before the last decimal overwrites", "1.23|4", "9", "1.239|");
    row("digit in the integer part with three decimals", "1|.234", "9", "19|.234");
    row("fewer than three decimals insert", "1.2|", "3", "1.23|");
    row("selection replaced by a digit", "[1.234]", "7", "7|");
    // Removing the selection leaves "1.34", so the 9 has room and is inserted.
    row("selected decimal replaced", "1.[2]34", "9", "1.9|34");
    row("separator over the whole selection", "[1.234]", ".", "0.|");
    row("separator replacing a selection holding it", "1[.2]34", ".", "1.|34");
    // The check is on the outcome: "1.2345" would have four decimals, while "1.234" in the next
    // row passes.
    row("separator leaving four decimals refused", "1|2345", ".", "");
    row("separator leaving three decimals", "1|234", ".", "1.|234");
    row("minus refused", "1|", "-", "");
    row("plus refused", "1|", "+", "");
    row("letter refused", "1|", "a", "");
    row("space refused", "1|", " ", "");
    row("exponent refused", "1|", "e", "");
    row("the other separator refused", "1|", ",", "");
}

void EntryEditingTest::typing()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    inBothFormats([&](const NumberFormat &format, auto localize, const char *which) {
        const auto result =
            kestrova::ui::typeCharacter(state(localize(before).toUtf8().constData()), localize(typed).front(), format);
        if (after.isEmpty()) {
            QVERIFY2(!result.has_value(), which);
        } else {
            QVERIFY2(result.has_value(), which);
            // Compares whole states, so the caret must match and an accepted key must leave the
            // selection fields as a fresh EditState has them.
            QCOMPARE(*result, state(localize(after).toUtf8().constData()));
        }
    });
}

void EntryEditingTest::pasting_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("result"); // the text set, empty: refused

    auto row = [](const char *tag, const char *before, const char *clipboard, const char *result) {
        QTest::newRow(tag) << QString::fromUtf8(before) << QString::fromUtf8(clipboard) << QString::fromUtf8(result);
    };
    row("number into empty", "|", "12.5", "12.5");
    row("minus refused", "|", "-2", "");
    row("two separators refused", "|", "1.2.3", "");
    row("letters refused", "|", "abc", "");
    row("first line only", "|", "7\r\nmore text", "7");
    // Only the "\r\n" in the row above ends the first line.
    row("a line feed alone stays and is refused", "|", "7\nmore", "");
    row("thousand separator kept for the entry to drop", "|", "1,5", "1,5");
    row("blanks and controls trimmed", "|", " \t12\r", "12");
    row("leading thousand separator refused", "|", ",5", "");
    row("thousand separators too close refused", "|", "1,2,3", "");
    row("thousand separators two apart", "|", "1,23,4", "1,23,4");
    row("replaces the selection", "1[.2]34", "9", "1934");
    // The clipboard need not be a full number alone; ".2" joins "1" and "34" into "1.234".
    row("inserted at the caret", "1|34", ".2", "1.234");
    row("second decimal separator with the text refused", "1.5|", ".2", "");
    row("empty clipboard into empty refused", "|", "", "");
    // Nothing is inserted and "12" comes back, whereas the row above would leave no text.
    row("empty clipboard keeps the text", "12|", "", "12");
}

void EntryEditingTest::pasting()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, result);
    inBothFormats([&](const NumberFormat &format, auto localize, const char *which) {
        // Only the resulting text comes back, so these rows say nothing about the caret after a
        // paste.
        const auto pasted =
            kestrova::ui::pastedText(state(localize(before).toUtf8().constData()), localize(clipboard), format);
        if (result.isEmpty())
            QVERIFY2(!pasted.has_value(), which);
        else
            QCOMPARE(pasted.value_or(QStringLiteral("<refused>")), localize(result));
    });
}

QTEST_GUILESS_MAIN(EntryEditingTest)
#include "entry_editing_test.moc"
