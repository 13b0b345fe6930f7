// The decimal entry as a user and as the program drive it.

#include <decimal_entry.h>
#include <event_guard.h>

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using kestrova::ui::TDecimalEntry;

namespace {
// A window with the entry and a button to take the focus from it.
struct EntryWindow {
    // The entry and the button are children of the window, so the window's destructor deletes
    // them. The window is declared first and so destroyed last, after the list of changes.
    QWidget window;
    TDecimalEntry *entry = new TDecimalEntry(&window);
    QPushButton *other = new QPushButton(QStringLiteral("Other"), &window);
    QStringList changes; // the entry's text at each OnChange

    // The first text is set before the handler is, so the list starts empty while the entry
    // already holds 0.000. Tests that count changes count from that point.
    EntryWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(entry);
        layout->addWidget(other);
        entry->setText(QStringLiteral("0.000")); // as the window definition does, before any handler
        // The text is read inside the handler, so the list holds what the entry showed at that
        // moment, not what was passed to setText.
        entry->OnChange = [this] { changes.append(entry->text()); };
        window.show();
        window.activateWindow();
    }

    // Runs before the members go. The list is destroyed ahead of the window, so a change fired
    // while the window takes the entry down would otherwise append to a list that no longer
    // exists.
    ~EntryWindow() { entry->OnChange = nullptr; }

    // Gives the focus as the Tab key would, on which QLineEdit selects its whole text; the next
    // typed key then replaces everything. The focus counts only once the window is active, so
    // callers wrap this in QVERIFY.
    bool focusEntry()
    {
        entry->setFocus(Qt::TabFocusReason);
        return QTest::qWaitForWindowActive(&window) && entry->hasFocus();
    }
};
} // namespace

// Qt Test calls a slot once for each row its _data slot adds, with init before and cleanup after
// each row.
class DecimalEntryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The separator follows the default locale, which is shared by the whole process. It is set
    // back after each test too, so a test that switches to German and then fails leaves nothing
    // behind for the next.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typedKeysAndLeaving_data();
    void typedKeysAndLeaving();
    void focusSelectsTheWholeText();
    void refusedKeysChangeNothing();
    void undoDoesNothing();
    void keysWithAltFollowTheTypingRules_data();
    void keysWithAltFollowTheTypingRules();
    void paste_data();
    void paste();
    void programSetText_data();
    void programSetText();
    void changeHandlerRunsBeforeSetTextReturns();
    void textSetAsALineEditIsRenderedAndNotified();
    void errorsOfProgramSetTextReachTheCaller();
    void errorsOfUserEditsGoToTheErrorDisplay();
    void emptyEntryShowsTheGreyCueOnlyWithoutFocus();
    void commaLocale();
    void localeChangeTakesEffectAtOnce();
};

void DecimalEntryTest::typedKeysAndLeaving_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("whileFocused");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<int>("changes");

    // Two changes: one for the key, one when leaving turns 5 into 5.000.
    QTest::newRow("5 then leave") << "0.000"
                                  << "5"
                                  << "5"
                                  << "5.000" << 2;
    // The selected 0.000 is replaced, and a separator with no digit before it gets a zero: "."
    // shows as "0.". Leaving fills in the decimals as the second change.
    QTest::newRow("separator into selected text") << "0.000"
                                                  << "."
                                                  << "0."
                                                  << "0.000" << 2;
    // The second separator is refused and fires nothing, so the count stays at 2.
    QTest::newRow("separator twice") << "0.000"
                                     << ".."
                                     << "0."
                                     << "0.000" << 2;
    // Empty keys tell the test to type a 5 at the end of the start text instead. It is refused,
    // and leaving finds three decimals already there, so nothing changes at all.
    QTest::newRow("fourth decimal refused") << "1.234"
                                            << ""
                                            << "1.234"
                                            << "1.234" << 0;
    // Four accepted keys give four changes, and leaving gives the fifth.
    QTest::newRow("digits and decimals") << "0.000"
                                         << "12.5"
                                         << "12.5"
                                         << "12.500" << 5;
    // Of the four keys only the 7 is taken; with the change on leaving that makes 2.
    QTest::newRow("minus, letter and comma refused") << "0.000"
                                                     << "7-a,"
                                                     << "7"
                                                     << "7.000" << 2;
}

void DecimalEntryTest::typedKeysAndLeaving()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, whileFocused);
    QFETCH(QString, afterLeaving);
    QFETCH(int, changes);

    EntryWindow w;
    w.entry->setText(start);
    // Setting a start text other than 0.000 is itself a change and must not be counted.
    w.changes.clear();
    QVERIFY(w.focusEntry());
    // The focus has selected the whole text, and a typed 5 would replace it. With the selection
    // dropped and the caret at the end, the 5 would be a fourth decimal.
    if (keys.isEmpty()) {
        w.entry->deselect();
        w.entry->end(false);
        QTest::keyClicks(w.entry, QStringLiteral("5"));
    } else {
        QTest::keyClicks(w.entry, keys);
    }
    QCOMPARE(w.entry->text(), whileFocused);
    // The text is compared straight after this call, with no wait, so the rendering on leaving has
    // to happen within the focus change itself.
    w.other->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.entry->text(), afterLeaving);
    QCOMPARE(w.changes.size(), changes);
}

void DecimalEntryTest::focusSelectsTheWholeText()
{
    EntryWindow w;
    w.entry->setText(QStringLiteral("12.5"));
    QVERIFY(w.focusEntry());
    QCOMPARE(w.entry->selectedText(), QStringLiteral("12.500"));
    // With the caret after the separator, a typed 9 overwrites the first decimal.
    w.entry->setCursorPosition(3);
    // Inserting would give 12.9500, four decimals; replacing the 5 keeps the three.
    QTest::keyClick(w.entry, Qt::Key_9);
    QCOMPARE(w.entry->text(), QStringLiteral("12.900"));
}

void DecimalEntryTest::refusedKeysChangeNothing()
{
    EntryWindow w;
    w.entry->setText(QStringLiteral("1.234"));
    QVERIFY(w.focusEntry());
    // With the caret at the end and nothing selected, even the digit 9 has to be refused, as 1.234
    // already has three decimals.
    w.entry->end(false);
    w.changes.clear();
    for (const char *keys : {"-", "x", " ", ",", "9"})
        QTest::keyClicks(w.entry, QString::fromLatin1(keys));
    QTest::keyClick(w.entry, Qt::Key_Return);
    QTest::keyClick(w.entry, Qt::Key_Escape);
    QCOMPARE(w.entry->text(), QStringLiteral("1.234"));
    QVERIFY(w.changes.isEmpty());
    // The entry is not merely deaf to keys: Backspace still works, and fires exactly one change.
    QTest::keyClick(w.entry, Qt::Key_Backspace);
    QCOMPARE(w.entry->text(), QStringLiteral("1.23"));
    QCOMPARE(w.changes, QStringList{QStringLiteral("1.23")});
}

void DecimalEntryTest::keysWithAltFollowTheTypingRules_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("produced");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Alt+A is refused") << int(Qt::Key_A) << int(Qt::AltModifier) << QStringLiteral("a")
                                      << QStringLiteral("42");
    // Windows reports AltGr as Ctrl and Alt together, so this pair must not be taken for a
    // shortcut. The character produced decides: the euro sign is refused here, the digit in the
    // next row is typed.
    QTest::newRow("AltGr letter is refused") << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::AltModifier)
                                             << QStringLiteral("\u20AC") << QStringLiteral("42");
    QTest::newRow("AltGr digit is typed")
        << int(Qt::Key_7) << int(Qt::ControlModifier | Qt::AltModifier) << QStringLiteral("7") << QStringLiteral("427");
    QTest::newRow("Alt+minus is refused")
        << int(Qt::Key_Minus) << int(Qt::AltModifier) << QStringLiteral("-") << QStringLiteral("42");
}

void DecimalEntryTest::keysWithAltFollowTheTypingRules()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, produced);
    QFETCH(QString, expected);

    EntryWindow w;
    QVERIFY(w.focusEntry());
    QTest::keyClicks(w.entry, QStringLiteral("42"));
    // The event is built by hand so that the text it produces is set apart from its key and
    // modifiers. The modifiers travel through the data table as an int and are turned back here.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), produced);
    QApplication::sendEvent(w.entry, &press);
    QCOMPARE(w.entry->text(), expected);
}

void DecimalEntryTest::textSetAsALineEditIsRenderedAndNotified()
{
    EntryWindow w;
    // As whatever holds the entry as a plain line edit sets it.
    QLineEdit *asLineEdit = w.window.findChild<QLineEdit *>();
    QCOMPARE(asLineEdit, w.entry);
    // QLineEdit::setText is not virtual, so this call goes past the entry's own setText. The text
    // must still come out rendered, with one change that already carries 12.500 and none for the
    // raw 12.5.
    asLineEdit->setText(QStringLiteral("12.5"));
    QCOMPARE(w.entry->text(), QStringLiteral("12.500"));
    QCOMPARE(w.changes, QStringList{QStringLiteral("12.500")});

    // Already three decimals: taken as it is, and still a change.
    asLineEdit->setText(QStringLiteral("7.250"));
    QCOMPARE(w.entry->text(), QStringLiteral("7.250"));
    QCOMPARE(w.changes, (QStringList{QStringLiteral("12.500"), QStringLiteral("7.250")}));

    // The user's own edits are not re-rendered while typing.
    QVERIFY(w.focusEntry());
    w.entry->end(false);
    QTest::keyClick(w.entry, Qt::Key_Backspace);
    QCOMPARE(w.entry->text(), QStringLiteral("7.25"));
}

void DecimalEntryTest::undoDoesNothing()
{
    EntryWindow w;
    QVERIFY(w.focusEntry());
    QTest::keyClicks(w.entry, QStringLiteral("42"));
    // A plain QLineEdit would take back typed text here.
    QTest::keyClick(w.entry, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.entry->text(), QStringLiteral("42"));
}

void DecimalEntryTest::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");

    QTest::newRow("12.5") << "12.5"
                          << "12.500" << 1;
    // A refused paste is refused whole: no part of the text goes in, and no change fires.
    QTest::newRow("-2 refused") << "-2"
                                << "" << 0;
    QTest::newRow("1.2.3 refused") << "1.2.3"
                                   << "" << 0;
    QTest::newRow("abc refused") << "abc"
                                 << "" << 0;
    QTest::newRow("first line only") << "7\r\nrest"
                                     << "7.000" << 1;
    // In the C locale the comma groups thousands, so it is dropped and 1,5 reads as 15, not as one
    // and a half.
    QTest::newRow("thousand separator dropped") << "1,5"
                                                << "15.000" << 1;
}

void DecimalEntryTest::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(int, changes);

    EntryWindow w;
    QVERIFY(w.focusEntry());
    QTest::keyClick(w.entry, Qt::Key_Backspace); // empty, as the selection was all
    // Emptying the entry was a change of its own; only those of the paste are to be counted.
    w.changes.clear();
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(w.entry, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.entry->text(), shown);
    QCOMPARE(w.changes.size(), changes);
}

void DecimalEntryTest::programSetText_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");

    QTest::newRow("same text") << "0.000"
                               << "0.000" << 0;
    // What counts is the text shown: 0 renders as the 0.000 the fixture left there, so nothing
    // fires.
    QTest::newRow("same number, other text") << "0"
                                             << "0.000" << 0;
    QTest::newRow("number") << "12.5"
                            << "12.500" << 1;
    // The program may set a negative number, though the same text is refused when typed or pasted.
    QTest::newRow("restored negative") << "-2"
                                       << "-2.000" << 1;
    // An empty or unreadable text from the program becomes zero. Zero is what the entry held
    // already, hence no change in either row.
    QTest::newRow("empty") << ""
                           << "0.000" << 0;
    QTest::newRow("unreadable") << "abc"
                                << "0.000" << 0;
    // The fourth decimal is a 5, so the third goes up from 3 to 4; cutting it off would give
    // 0.063.
    QTest::newRow("rounded half away from zero") << "0.0635"
                                                 << "0.064" << 1;
    // A number in scientific notation is shown as given, not written out with three decimals.
    QTest::newRow("scientific") << "1E18"
                                << "1E18" << 1;
}

void DecimalEntryTest::programSetText()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QFETCH(int, changes);

    EntryWindow w;
    w.entry->setText(given);
    QCOMPARE(w.entry->text(), shown);
    QCOMPARE(w.changes.size(), changes);
}

void DecimalEntryTest::changeHandlerRunsBeforeSetTextReturns()
{
    EntryWindow w;
    QString seenInside;
    // The local text is destroyed before the window, whose destructor then clears this handler.
    // The handler must see the rendered 3.000, not the 3 that was passed in.
    w.entry->OnChange = [&] { seenInside = w.entry->text(); };
    w.entry->setText(QStringLiteral("3"));
    QCOMPARE(seenInside, QStringLiteral("3.000"));
}

void DecimalEntryTest::errorsOfProgramSetTextReachTheCaller()
{
    EntryWindow w;
    w.entry->OnChange = [] { throw std::runtime_error("handler failed"); };
    // The exception passes through setText to its caller, and the new text stays in place all the
    // same.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, w.entry->setText(QStringLiteral("4")));
    QCOMPARE(w.entry->text(), QStringLiteral("4.000"));
}

void DecimalEntryTest::errorsOfUserEditsGoToTheErrorDisplay()
{
    EntryWindow w;
    QStringList reported;
    // A key arrives through Qt's event delivery, which exceptions must not cross, so the entry
    // hands the error to the reporter in force. The list is declared before the reporter and
    // outlives it.
    const kestrova::ui::ScopedExceptionReporter reporter([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            reported.append(QString::fromUtf8(e.what()));
        }
    });
    w.entry->OnChange = [] { throw std::runtime_error("handler failed"); };
    QVERIFY(w.focusEntry());
    QTest::keyClicks(w.entry, QStringLiteral("8"));
    // One key, one report; the failed handler does not take the typed 8 back.
    QCOMPARE(reported, QStringList{QStringLiteral("handler failed")});
    QCOMPARE(w.entry->text(), QStringLiteral("8"));
}

namespace {
// Pixels of the cue's grey in the left half of the entry.
int greyPixels(QWidget *entry)
{
    const QImage image = entry->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() / 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds one for a pixel whose three channels are equal and lie between 105 and 151. So
            // 120, 120, 120 counts, while 128, 130, 128 does not, nor do black text and white
            // ground.
            count += qAbs(c.red() - 128) < 24 && c.red() == c.green() && c.green() == c.blue();
        }
    }
    return count;
}
} // namespace

void DecimalEntryTest::emptyEntryShowsTheGreyCueOnlyWithoutFocus()
{
    EntryWindow w;
    QVERIFY(w.focusEntry());
    QTest::keyClick(w.entry, Qt::Key_Backspace);
    QCOMPARE(w.entry->text(), QString());
    QCOMPARE(greyPixels(w.entry), 0);
    w.entry->OnChange = nullptr;
    w.entry->clearFocus(); // a focus change that re-renders is not wanted here
    {
        // A text set through QLineEdit is normally rendered and notified, which would turn the
        // empty text into a number. With the signals blocked it stays empty, so the cue has a
        // reason to show.
        const QSignalBlocker quiet(w.entry); // an empty text, left as it is
        w.entry->QLineEdit::setText(QString());
    }
    // A lower bound rather than a fixed number, as the exact count depends on the font and its
    // smoothing.
    QVERIFY(greyPixels(w.entry) > 10);
}

void DecimalEntryTest::commaLocale()
{
    // Set before the window is made. The fixture then sets 0.000 in a locale where the point
    // groups thousands; it still reads as zero and is shown with the comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EntryWindow w;
    QCOMPARE(w.entry->text(), QStringLiteral("0,000"));
    w.entry->setText(QStringLiteral("1.234,5"));
    // The point is read as a thousand separator, and the rendered text has none.
    QCOMPARE(w.entry->text(), QStringLiteral("1234,500"));
    QVERIFY(w.focusEntry());
    // The typed point is refused, so 2.5,7 becomes 25,7. The comma is this locale's separator and
    // goes in.
    QTest::keyClicks(w.entry, QStringLiteral("2.5,7"));
    QCOMPARE(w.entry->text(), QStringLiteral("25,7"));
}

void DecimalEntryTest::localeChangeTakesEffectAtOnce()
{
    EntryWindow w;
    w.entry->setText(QStringLiteral("2.5"));
    // The entry already exists and is told nothing of the change, so it has to look at the default
    // locale each time it reads a text. Under the C locale the comma in 7,25 would be a thousand
    // separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    w.entry->setText(QStringLiteral("7,25"));
    QCOMPARE(w.entry->text(), QStringLiteral("7,250"));
}

QTEST_MAIN(DecimalEntryTest)
#include "decimal_entry_test.moc"
