// What the error box says, and that it shows.

#include <error_box.h>
#include <modal_boxes.h>

#include <calc_errors.h>

#include <QTest>

#include <stdexcept>

using namespace kestrova;

namespace {
// Builds an exception chain two deep. throw_with_nested stores the exception being handled at that
// moment, so it has to run inside the catch block of the inner throw; outside it, the outer error
// would carry nothing. The returned pointer shares ownership of the outer exception, which keeps
// both alive after the function returns.
std::exception_ptr nested(const char *outer, const char *inner)
{
    try {
        try {
            throw std::runtime_error(inner);
        } catch (...) {
            std::throw_with_nested(std::runtime_error(outer));
        }
    } catch (...) {
        return std::current_exception();
    }
}
} // namespace

// QFETCH and addColumn pass values through QVariant, which needs the type known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(std::exception_ptr)

class ErrorBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void showsTheBoxCaptionedWithTheTitle();
    void abortShowsNothing();
};

void ErrorBoxTest::text_data()
{
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("shown");

    auto plain = [](const char *message) { return std::make_exception_ptr(std::runtime_error(message)); };
    QTest::newRow("letter gets a full stop")
        << plain("Invalid floating point operation") << "Invalid floating point operation.";
    QTest::newRow("full stop kept") << plain("Done.") << "Done.";
    QTest::newRow("closing parenthesis kept") << plain("(see above)") << "(see above)";
    QTest::newRow("apostrophe kept") << plain("'x'") << "'x'";
    QTest::newRow("exclamation kept") << plain("Stop!") << "Stop!";
    QTest::newRow("blank kept") << plain("trailing ") << "trailing ";
    // In ASCII order '/' is the character right after '.'. The endings kept above, from the blank
    // to the full stop, all sort no later than '.', so this row fixes the boundary from the other
    // side.
    QTest::newRow("slash comes after the full stop") << plain("a/") << "a/.";
    QTest::newRow("digit gets a full stop") << plain("code 7") << "code 7.";
    QTest::newRow("empty stays empty") << plain("") << "";
    QTest::newRow("conversion error") << std::make_exception_ptr(calc::ConversionError(u""))
                                      << "'' is not a valid floating point value.";
    QTest::newRow("non-ASCII message") << std::make_exception_ptr(calc::ConversionError(u"\u00e9"))
                                       << QStringLiteral("'\u00e9' is not a valid floating point value.");
    QTest::newRow("innermost message") << nested("outer", "inner") << "inner.";
    // An inner error without words gives way to the message one level up, so the box isn't blank.
    QTest::newRow("empty innermost message") << nested("outer", "") << "outer.";
    QTest::newRow("abort") << std::make_exception_ptr(app::AbortError()) << "";
}

void ErrorBoxTest::text()
{
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, shown);
    QCOMPARE(app::errorBoxText(error), shown);
}

void ErrorBoxTest::showsTheBoxCaptionedWithTheTitle()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    test::ModalBoxes boxes;
    app::showErrorBox(std::make_exception_ptr(calc::InvalidOperationError()));
    // A failed QCOMPARE returns from the test, so checking the size first keeps seen[0] from being
    // read out of an empty list.
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Kestrova"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen[0].buttonCount, 1);
}

void ErrorBoxTest::abortShowsNothing()
{
    test::ModalBoxes boxes;
    app::showErrorBox(std::make_exception_ptr(app::AbortError()));
    // Runs the event loop for a moment, so that a box opened late by a queued event would be
    // caught too.
    QTest::qWait(20);
    QVERIFY(boxes.seen.isEmpty());
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
