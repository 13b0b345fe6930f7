// Where a printed chart's pages break: the tables' headings repeated on
// every page they continue on, and never a row alone on a page.

#include <paper_output.h>

#include <QTest>

#include <numeric>

using kestrova::ui::breakIntoPages;
using kestrova::ui::PrintedPage;
using kestrova::ui::TableBands;
using kestrova::ui::TableSlice;

namespace {

// Checks how tables are divided over pages, first with fixed cases whose breaks are written out,
// then by testing general rules on many generated shapes. Both ways call breakIntoPages with a
// page height, the height of the head on the first page and the tables' row heights. What comes
// back is a list of pages, each a list of slices that name a table and a range of its rows, the
// end not included. Only numbers are involved, so nothing is drawn.
std::vector<double> rowsOf(std::size_t count, double height = 10) { return std::vector<double>(count, height); }

struct PageCase {
    const char *name;
    double pageHeight;
    // Taken from the first page only; later pages have their full height for tables.
    double head;
    std::vector<TableBands> tables;
    std::vector<PrintedPage> pages;
};

// A table is its gap, its heading and its rows. With 100 to a page, a head of 10 and a heading of
// 10, eight rows of 10 fit. Nine would leave one alone, so the first page stops at seven and two
// go on. A later page has no head and holds nine: 25 rows break at 8 and 17. In "no gap at the top
// of a page", 10 and 9 rows fill the page exactly, so a gap of 5 would push a row off.
const PageCase kCases[] = {
    {"all on one page", 100, 20, {{0, 10, rowsOf(5)}}, {{{0, 0, 5}}}},
    {"one row over: two go on", 100, 10, {{0, 10, rowsOf(9)}}, {{{0, 0, 7}}, {{0, 7, 9}}}},
    {"a heading and one row at the foot go on", 100, 75, {{0, 10, rowsOf(3)}}, {{}, {{0, 0, 3}}}},
    {"the second table under the first, after its gap", 100, 10, {{0, 10, rowsOf(3)}, {5, 10, rowsOf(4)}},
        {{{0, 0, 3}, {1, 0, 2}}, {{1, 2, 4}}}},
    {"no gap at the top of a page", 100, 10, {{0, 10, rowsOf(7)}, {5, 10, rowsOf(9)}}, {{{0, 0, 7}}, {{1, 0, 9}}}},
    {"a table of one row", 100, 70, {{0, 10, rowsOf(1)}, {0, 10, rowsOf(1)}}, {{{0, 0, 1}}, {{1, 0, 1}}}},
    {"a table of no rows", 100, 10, {{0, 10, {}}}, {{{0, 0, 0}}}},
    {"a table of no rows past the foot", 100, 95, {{0, 10, {}}}, {{}, {{0, 0, 0}}}},
    {"three pages", 100, 10, {{0, 10, rowsOf(25)}}, {{{0, 0, 8}}, {{0, 8, 17}}, {{0, 17, 25}}}},
    {"three pages and one row", 100, 10, {{0, 10, rowsOf(27)}},
        {{{0, 0, 8}}, {{0, 8, 17}}, {{0, 17, 25}}, {{0, 25, 27}}}},
    {"rows of their own heights", 100, 10, {{0, 10, {30, 5, 5, 40, 20}}}, {{{0, 0, 3}}, {{0, 3, 5}}}},
    {"a page too short for two rows", 25, 0, {{0, 10, rowsOf(3)}}, {{{0, 0, 1}}, {{0, 1, 2}}, {{0, 2, 3}}}},
    {"a row taller than the page", 100, 0, {{0, 10, {200, 10, 10}}}, {{{0, 0, 1}}, {{0, 1, 3}}}},
};

// Turns pages into text so that a failed comparison prints both layouts. An empty page shows as
// "[]", which keeps it distinct from a page that is missing.
QString shown(const std::vector<PrintedPage> &pages)
{
    QStringList out;
    for (const PrintedPage &page : pages) {
        QStringList slices;
        for (const TableSlice &slice : page)
            slices << QStringLiteral("table %1 rows %2-%3").arg(slice.table).arg(slice.first).arg(slice.end);
        out << QStringLiteral("[") + slices.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

class PaperOutputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesBreak_data();
    void pagesBreak();
    void noRowStandsAloneAndEveryPageFits();
};

void PaperOutputTest::pagesBreak_data()
{
    // A row carries only its place in kCases, since an int needs no registering with Qt's meta
    // types as the tables and pages would.
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i)
        QTest::newRow(kCases[i].name) << i;
}

void PaperOutputTest::pagesBreak()
{
    QFETCH(int, index);
    const PageCase &row = kCases[index];
    QCOMPARE(shown(breakIntoPages(row.pageHeight, row.head, row.tables)), shown(row.pages));
}

// Over many shapes of two tables on pages that hold a heading and three
// rows or more: every row printed once, in order; each
// page within its height; no row of a longer table alone on a page, and
// no page empty but a first one the head fills.
void PaperOutputTest::noRowStandsAloneAndEveryPageFits()
{
    // The shortest page sets what the rules can ask for. The tallest rows below are 22, so a
    // heading and three rows take at most 12 + 66 = 78 of 80. On a shorter page a row might have
    // to stand alone.
    for (const double pageHeight : {80.0, 97.0, 150.0, 400.0}) {
        for (const double head : {0.0, 35.0}) {
            // Starting from 0 takes in tables of no rows and of one row, which have rules of their
            // own below.
            for (std::size_t first = 0; first <= 14; ++first) {
                for (std::size_t second = 0; second <= 14; ++second) {
                    std::vector<TableBands> tables{{0, 12, {}}, {6, 12, {}}};
                    // Uneven but repeatable heights from 10 to 22: 10, 17, 11, 18 and so on. The
                    // second table's run from 10 to 20 in another order.
                    for (std::size_t r = 0; r < first; ++r)
                        tables[0].rows.push_back(10 + static_cast<double>((r * 7) % 13));
                    for (std::size_t r = 0; r < second; ++r)
                        tables[1].rows.push_back(10 + static_cast<double>((r * 5) % 11));
                    const std::vector<PrintedPage> pages = breakIntoPages(pageHeight, head, tables);
                    const QString where = QStringLiteral("page %1, head %2, %3 and %4 rows: %5")
                                              .arg(pageHeight)
                                              .arg(head)
                                              .arg(first)
                                              .arg(second)
                                              .arg(shown(pages));
                    // The next row due from each table. Carried across pages, it catches a row
                    // that is skipped, repeated or out of order.
                    std::vector<std::size_t> next(2, 0);
                    std::vector<bool> started(2, false);
                    for (std::size_t p = 0; p < pages.size(); ++p) {
                        // A page may be empty only if it is the first and has a head, where the
                        // table under it had no room to begin.
                        QVERIFY2(!pages[p].empty() || (p == 0 && head > 0), qPrintable(where));
                        double used = p == 0 ? head : 0;
                        for (const TableSlice &slice : pages[p]) {
                            const TableBands &table = tables[slice.table];
                            QVERIFY2(slice.first == next[slice.table], qPrintable(where));
                            // The second table may not begin until the first has been printed to
                            // its last row.
                            QVERIFY2(slice.table == 0 || next[0] == tables[0].rows.size(), qPrintable(where));
                            const std::size_t rows = slice.end - slice.first;
                            // Two rows at least, or as many as the table has: one for a table of
                            // one row, none for an empty one.
                            QVERIFY2(rows >= std::min<std::size_t>(2, table.rows.size()), qPrintable(where));
                            // The gap counts only where a table begins below something. At the top
                            // of a page, or where a table goes on, there is none.
                            if (used > 0 && slice.first == 0)
                                used += table.gapBefore;
                            // The heading is added for each slice, as it is printed again on each
                            // page the table goes on to.
                            used += table.heading
                                + std::accumulate(table.rows.begin() + static_cast<std::ptrdiff_t>(slice.first),
                                    table.rows.begin() + static_cast<std::ptrdiff_t>(slice.end), 0.0);
                            next[slice.table] = slice.end;
                            started[slice.table] = true;
                        }
                        // The heights are whole numbers, which a double adds exactly, so a page
                        // filled to the brim passes without a tolerance.
                        QVERIFY2(used <= pageHeight, qPrintable(where));
                    }
                    // Needed for tables of no rows: their count is right from the start, so the
                    // check below would not notice if their heading were never printed.
                    QVERIFY2(started[0] && started[1], qPrintable(where));
                    QVERIFY2(next[0] == first && next[1] == second, qPrintable(where));
                }
            }
        }
    }
}

// Layout is plain arithmetic, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(PaperOutputTest)
#include "paper_output_test.moc"
