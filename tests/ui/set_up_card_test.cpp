// The set-up card on paper: on one page while it fits there, the drawing
// made smaller first; beyond that page after page under the card's heading,
// and nothing left out.

#include <set_up_card.h>
#include <stack_text.h>
#include <window_lengths.h>

#include <QDate>
#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace kestrova;

namespace {

constexpr calc::PartInJaws kPart{500000, 40000}; // 50 mm in 4 mm jaws

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// How high the drawing stands on the first page, in points: from its top
// label (jaw 1's shim) to its legend's first word.
qreal drawingHeight(const QString &pdf)
{
    const QString words = run(QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            pdf, QStringLiteral("-")});
    const auto top = [&words](const QString &word) {
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>%1<").arg(QRegularExpression::escape(word)))
                .match(words);
        return found.hasMatch() ? found.captured(1).toDouble() : qQNaN();
    };
    return top(QStringLiteral("where")) - top(QStringLiteral("0.000mm"));
}

// A stack of `blades` different blades, 0.001 mm apart from `thinnest` up.
calc::Stack stackOf(int blades, calc::TenThousandths thinnest)
{
    calc::Stack stack;
    for (int i = blades - 1; i >= 0; --i) {
        stack.blades.push_back({calc::Unit::Millimetre, thinnest + 10 * i, 1});
        stack.total += thinnest + 10 * i;
    }
    stack.fromWanted = 30;
    stack.over = true;
    return stack;
}

// The card the any-jaw window makes for 6 mm toward 45 degrees, with stacks
// of as many blades as given for jaws 2 and 3.
ui::SetUpCard cardWith(int jaw2Blades, int jaw3Blades)
{
    const calc::NumberFormat format = calc::kPointFormat;
    ui::SetUpCard card;
    card.title = QStringLiteral("Set-up card: shims on any jaw");
    card.part = ui::cardPartLine(kPart, 1, format);
    card.asked << QStringLiteral("Offset wanted 6.000mm toward 45.000\u00b0.")
               << ui::stackChoiceLine(std::nullopt, format);
    ui::ChuckScene scene;
    scene.part = kPart;
    scene.shims = calc::JawShims{0, 28790, 99370};
    scene.centre = calc::offsetToward(60000, calc::kFullTurn / 8);
    scene.stacksPut = scene.centre;
    scene.direction = calc::kFullTurn / 8;
    card.drawing = scene;
    card.jaws.push_back({QStringLiteral("Jaw 1"), QStringLiteral("0.000mm"), QStringLiteral("no shim"), {}});
    for (const auto &[name, shim, blades, thinnest] :
        {std::tuple{"Jaw 2", 28790, jaw2Blades, 100}, std::tuple{"Jaw 3", 99370, jaw3Blades, 20}}) {
        const calc::Stack stack = stackOf(blades, thinnest);
        card.jaws.push_back({QLatin1String(name), ui::lengthWithMark(shim, 1, format), ui::stackLine(stack, 1, format),
            ui::stackDistance(stack, std::nullopt, 1, format)});
    }
    card.results << QStringLiteral("The stacks put the part's centre at an offset of 6.002mm toward 44.998\u00b0, "
                                   "0.002mm from where it was wanted.");
    return card;
}

} // namespace

class SetUpCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theCardFitsItsPageOrGoesOnUnderItsHeading_data();
    void theCardFitsItsPageOrGoesOnUnderItsHeading();
};

void SetUpCardTest::theCardFitsItsPageOrGoesOnUnderItsHeading_data()
{
    QTest::addColumn<int>("jaw2Blades");
    QTest::addColumn<int>("jaw3Blades");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("smaller"); // the drawing smaller than for a few blades

    QTest::newRow("a few blades") << 5 << 6 << 1 << false;
    QTest::newRow("long stacks: the drawing smaller") << 30 << 70 << 1 << true;
    QTest::newRow("longer: on to a second page") << 60 << 160 << 2 << false;
    QTest::newRow("a stack longer than a page") << 30 << 800 << 5 << false;
}

void SetUpCardTest::theCardFitsItsPageOrGoesOnUnderItsHeading()
{
    QFETCH(int, jaw2Blades);
    QFETCH(int, jaw3Blades);
    QFETCH(int, pages);
    QFETCH(bool, smaller);

    const ui::SetUpCard card = cardWith(jaw2Blades, jaw3Blades);
    const QTemporaryDir folder;
    const QString pdf = folder.path() + QStringLiteral("/card.pdf");
    ui::writeSetUpCardPdf(card, pdf, QPageSize(QPageSize::A4));
    QVERIFY(QFile::exists(pdf));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("no pdfinfo and pdftotext to read the PDF with");
    const QString fewBlades = folder.path() + QStringLiteral("/few blades.pdf");
    ui::writeSetUpCardPdf(cardWith(5, 6), fewBlades, QPageSize(QPageSize::A4));
    const qreal height = drawingHeight(pdf), fullHeight = drawingHeight(fewBlades);
    QVERIFY(fullHeight > 200);
    if (smaller)
        QVERIFY2(height < 0.95 * fullHeight && height > 0.55 * fullHeight, qPrintable(QString::number(height)));
    else
        QCOMPARE(qRound(height), qRound(fullHeight));
    if (qEnvironmentVariableIsSet("KEEP_PDF"))
        QFile::copy(pdf,
            qEnvironmentVariable("KEEP_PDF") + QStringLiteral("card-") + QString::fromLatin1(QTest::currentDataTag())
                + QStringLiteral(".pdf"));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));

    // Every page under the card's heading, numbered where there are more.
    QString whole;
    for (int page = 1; page <= pages; ++page) {
        const QString text = run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
                QStringLiteral("-")})
                                 .replace(QStringLiteral("\uFB00"), QStringLiteral("ff"))
                                 .simplified();
        // A table cell that a page breaks in has the line before the break
        // drawn again, clipped out of sight, beside the next page's heading
        // (Qt draws a broken cell so): its blades are left out here.
        const QString heading =
            QString(text).remove(QRegularExpression(QStringLiteral("(^| )(\\+|\\d+\\.\\d{3}mm)(?= |$)"))).simplified();
        QVERIFY2(heading.startsWith(card.title + QLatin1Char(' ') + card.part), qPrintable(heading.left(200)));
        if (pages > 1)
            QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(text.left(200)));
        if (page == 1) // the drawing, with what was asked
            QVERIFY2(text.contains(QStringLiteral("where the stacks put its centre")), qPrintable(text));
        whole += text + QLatin1Char(' ');
    }
    // Nothing left out: each jaw's shim, every blade of its stack in turn
    // to the total (a page's heading may come between them), how near it
    // comes, and where the stacks put the centre.
    for (const ui::SetUpCard::Jaw &jaw : card.jaws) {
        QVERIFY2(whole.contains(jaw.shim), qPrintable(jaw.shim));
        qsizetype at = 0;
        for (const QString &word : jaw.stack.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            at = whole.indexOf(word, at);
            QVERIFY2(at >= 0, qPrintable(jaw.name + QStringLiteral(": ") + word + QStringLiteral(" is missing")));
            at += word.size();
        }
        QVERIFY2(whole.contains(jaw.distance), qPrintable(jaw.distance));
    }
    QVERIFY2(whole.contains(card.results.constFirst()), qPrintable(whole.right(400)));
}

QTEST_MAIN(SetUpCardTest)
#include "set_up_card_test.moc"
