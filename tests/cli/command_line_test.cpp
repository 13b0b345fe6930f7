/*
 * Checks a command-line calculator by calling runCommandLine with argument lists and comparing the
 * exit code, stdout text and stderr text of the Outcome it returns. Most of the checking is one
 * table of literal expectations, run through a single parameterised test body, so a new case is
 * normally a new row and no new code. The separate tests after it hold what one row can't: several
 * spellings with one answer, two commands that must agree with each other, and inputs or outputs
 * too long to write out. The tests share nothing but constant data and can run in any order, but
 * the shared warning text must stay defined before the table that is built from it.
 */
#include "build_info.h"
#include "command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kestrova::cli {
namespace {

// One row of the table. Rows are filled by position with no field names, so the order of the
// fields is part of the table's format. The last two are both strings: swapping them compiles
// without a word and shows up only as failing tests. A field added anywhere but at the end shifts
// the meaning of what the rows already hold.
struct CommandLineCase {
    // Becomes the last part of the test's name, so it must hold ASCII letters and digits only and
    // be unique in the table: googletest stops the whole program on a bad or repeated parameter
    // name. The pointer is kept, not the text, which is fine for string literals.
    const char *name;
    // The arguments as a program gets them after its own name, one element each, with no shell in
    // between. Nothing splits or trims them, which is how the table can pass a value of " 1" with
    // its blank, or an empty value. For the shims rows, jaw 1 stands at 0 degrees, jaw 2 at 120
    // and jaw 3 at 240, so "--toward 300" points straight away from jaw 2 and packs that jaw
    // alone.
    std::vector<std::string> arguments;
    // 0 is an answer, 2 is input that is refused, 3 is a part that would not be held or shims that
    // would meet, and 4 is a correction that no shim under the packed jaw can give. A chart with
    // rows past the limit still ends with 0, because those rows are part of its answer.
    int exitCode;
    // Includes the final newline. Figures are rounded from the unrounded result and not from each
    // other: a packing of 0.05 gives an offset of 0.0333, shown as 0.033, and a swing of 50 + 2 *
    // 0.0333 = 50.067, where twice the shown offset would make 50.066.
    std::string out; // exactly
    // Text here does not mean failure: correct and stack explain their answer on stderr and end
    // with 0. For a reading of 4.15, the swing is halved to an offset of 2.075; the 3 mm shim
    // packs for 2.000, so the chuck's error is 0.075. The shim to use is then for 2 - 0.075 =
    // 1.925, which on flat faces takes 1.5 times that, 2.8875, shown on stdout as 2.888.
    std::string err; // exactly, or the first line when it ends in "..."
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandLineCase. Without it a failing row would be reported as a dump of the struct's bytes.
void PrintTo(const CommandLineCase &row, std::ostream *os) { *os << row.name; }

// Adds nothing to the base class, which supplies GetParam. googletest builds a new fixture object
// for each row, so no row can leave state behind for the next.
class CommandLines : public ::testing::TestWithParam<CommandLineCase> { };

// Runs once for each row of kCases. The row decides between an exact and a prefix comparison of
// stderr by how its own text ends; stdout is compared exactly in both cases. One rule is checked
// for all rows without being written in them: a failing command leaves stdout empty, so a script
// that captures stdout can't take an error for a number.
TEST_P(CommandLines, PrintWhatTheyShouldAndEndAsTheyShould)
{
    // A reference is enough, since googletest keeps the parameter alive while the test runs.
    const CommandLineCase &row = GetParam();
    const Outcome outcome = runCommandLine(row.arguments);
    // The checks are EXPECT and not ASSERT, so a row that ends with the wrong code still reports
    // both texts, which usually tell why.
    EXPECT_EQ(outcome.exitCode, row.exitCode);
    EXPECT_EQ(outcome.out, row.out);
    // The dots are a marker in the table and not expected output. A row whose real message ended
    // in three dots could not be compared exactly this way.
    if (row.err.ends_with("...")) {
        // Drops the three dots. "With these settings..." has 22 characters and leaves the 19 of
        // "With these settings". The subtraction can't wrap below zero, because the suffix has
        // just been found.
        const std::string start = row.err.substr(0, row.err.size() - 3);
        // Compares just as many characters as the row gives, so a row may stop in the middle of a
        // line. Output shorter than that is no error for substr, which returns what there is, and
        // the comparison then fails. The whole text is streamed as well, because the comparison
        // alone would show the cut piece only.
        EXPECT_EQ(outcome.err.substr(0, start.size()), start) << outcome.err;
    } else {
        // Rows with an empty text come here too, and so check that the command says nothing on
        // stderr.
        EXPECT_EQ(outcome.err, row.err);
    }
    // Looks at the code the command really returned, not the one in the row. A row that expected
    // output together with a failing code would therefore fail here even if the command matched it
    // exactly.
    if (outcome.exitCode != 0) {
        EXPECT_TRUE(outcome.out.empty()) << "a failure prints nothing on stdout";
    }
}

// Must stay above kCases. Both are built at run time, in the order they are defined in this file,
// and rows of the table copy this string while they are being built; defined below, it would be
// read before it exists. It ends with a newline so that the sentence about the limit, which
// differs from row to row, can be added as a line of its own.
const std::string kFallsThrough = "With these settings\nwork piece may fall through unpacked jaws.\n";

// Rows don't depend on each other, but several come in pairs around a limit, and both halves
// should change together. In the packing rows, the largest offset agrees with (radius + jaw width)
// / sqrt(3). For diameter 50 and jaw width 11 that is 36 / 1.73205 = 20.7846, cut down and not
// rounded: 20.784 is reported and computes, 20.785 falls through. Where a row joins literals with
// kFallsThrough, the std::string operand is what makes the + possible; neighbouring literals are
// joined by the compiler beforehand.
const CommandLineCase kCases[] = {
    // The calculator's worked examples, as its result label shows them.
    {"PackingOnFlatFacesInch",
        {"packing", "--diameter", "2", "--offset", "0.1", "--jaw-width", "0.5", "--unit", "inch"}, 0, "0.150\"\n", ""},
    {"PackingOnEdgesInch", {"packing", "--diameter", "2", "--offset", "0.1", "--jaw-width", "0.1", "--unit", "inch"}, 0,
        "0.149\"\n", ""},
    {"PackingOnEdgesMm", {"packing", "--diameter", "50", "--offset", "5", "--jaw-width", "5"}, 0, "7.433mm\n", ""},
    {"PackingWithEqualsSigns", {"packing", "--diameter=50", "--offset=10", "--jaw-width=5", "--unit=mm"}, 0,
        "14.229mm\n", ""},
    {"AllZeroIsCalculated", {"packing", "--diameter", "0", "--offset", "0", "--jaw-width", "0"}, 0, "0.000mm\n", ""},
    // Values are taken at three decimals, half away from zero, as the entry takes them.
    {"ValuesRoundedAsTheEntryRoundsThem",
        {"packing", "--diameter", "49.9996", "--offset", "4.9995", "--jaw-width", "5"}, 0, "7.433mm\n", ""},
    {"BarePointForms", {"packing", "--diameter", "50.", "--offset", ".5", "--jaw-width", "5"}, 0, "0.750mm\n", ""},
    {"OffsetForAPacking", {"offset", "--diameter", "50", "--packing", "7.433", "--jaw-width", "5"}, 0, "5.000mm\n", ""},
    {"OffsetForNoPacking", {"offset", "--diameter", "50", "--packing", "0", "--jaw-width", "5"}, 0, "0.000mm\n", ""},
    // Falling through: nothing on stdout, the warning and the limit, code 3.
    {"PackingFallsThrough",
        {"packing", "--diameter", "1", "--offset", "0.434", "--jaw-width", "0.25", "--unit", "inch"}, 3, "",
        kFallsThrough + "The largest offset that holds the part: 0.433\"\n"},
    {"OffsetFallsThrough",
        {"offset", "--diameter", "1", "--packing", "0.5826", "--jaw-width", "0.25", "--unit", "inch"}, 3, "",
        kFallsThrough + "The thickest packing that holds the part: 0.582\"\n"},
    {"PackingJustUnderTheLimitHolds",
        {"offset", "--diameter", "1", "--packing", "0.582", "--jaw-width", "0.25", "--unit", "inch"}, 0, "0.433\"\n",
        ""},
    {"PackingTakenAtThreeDecimalsPassesTheLimit",
        {"offset", "--diameter", "1", "--packing", "0.5825", "--jaw-width", "0.25", "--unit", "inch"}, 3, "",
        "With these settings..."},
    // The limit a fall-through reports is the last thousandth that holds:
    // 20.785 would be the nearest to 20.7846 and falls through.
    {"LargestOffsetReportedHolds", {"packing", "--diameter", "50", "--offset", "21", "--jaw-width", "11"}, 3, "",
        kFallsThrough + "The largest offset that holds the part: 20.784mm\n"},
    {"LargestOffsetReportedComputes", {"packing", "--diameter", "50", "--offset", "20.784", "--jaw-width", "11"}, 0,
        "27.827mm\n", ""},
    {"OneThousandthPastTheLargestOffset", {"packing", "--diameter", "50", "--offset", "20.785", "--jaw-width", "11"}, 3,
        "", "With these settings..."},
    {"ThickestPackingReportedHolds", {"offset", "--diameter", "50", "--packing", "27.828", "--jaw-width", "11"}, 3, "",
        kFallsThrough + "The thickest packing that holds the part: 27.827mm\n"},
    {"ThickestPackingReportedComputes", {"offset", "--diameter", "50", "--packing", "27.827", "--jaw-width", "11"}, 0,
        "20.784mm\n", ""},
    // Where the part is a point, the limit's packing gives the limit.
    {"NoPartAtTheLimitsPacking", {"offset", "--diameter", "0", "--packing", "0.026", "--jaw-width", "0.03"}, 0,
        "0.017mm\n", ""},
    // Charts.
    {"ChartByOffsetCsv",
        {"chart", "--diameter", "1", "--jaw-width", "0.25", "--offsets", "0:0.5:0.2", "--unit", "inch", "--csv"}, 0,
        "offset,packing,swing\n0.000,0.000,1.000\n0.200,0.298,1.400\n0.400,0.548,1.800\n", ""},
    {"ChartByOffsetPastTheLimitCsv",
        {"chart", "--diameter", "1", "--jaw-width", "0.25", "--offsets", "0.4:0.45:0.05", "--csv"}, 0,
        "offset,packing,swing\n0.400,0.548,1.800\n0.450,fall-through,fall-through\n", ""},
    {"ChartByPackingCsv", {"chart", "--diameter", "50", "--jaw-width", "10", "--packings", "0.05,25,30", "--csv"}, 0,
        "packing,offset,swing\n0.050,0.033,50.067\n25.000,18.324,86.649\n30.000,fall-through,fall-through\n", ""},
    {"ChartTable", {"chart", "--diameter", "1", "--jaw-width", "0.25", "--offsets", "0.4:0.45:0.05", "--unit", "inch"},
        0,
        "Part diameter 1.000\", jaw width 0.250\"; the part falls through beyond an offset of 0.433\" (packing "
        "0.583\").\n"
        "offset (inch)  packing (inch)  swing (inch)\n"
        "        0.400           0.548         1.800\n"
        "        0.450    fall-through  fall-through\n",
        ""},
    // A dial reading after the shim went in: the shim to use instead on
    // stdout, what was found on stderr.
    {"CorrectFromADialReading",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--packing", "3", "--reading", "4.15"}, 0,
        "2.888mm\n",
        "The part runs at an offset of 2.075mm where the shim packs for 2.000mm; the chuck's error is 0.075mm.\n"},
    {"CorrectOnTheEdgesInch",
        {"correct", "--diameter", "2", "--jaw-width", "0.1", "--offset", "0.1", "--packing", "0.149", "--reading",
            "0.21", "--unit", "inch"},
        0, "0.142\"\n",
        "The part runs at an offset of 0.105\" where the shim packs for 0.100\"; the chuck's error is 0.005\".\n"},
    {"CorrectKeepsTheShim",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--packing", "3", "--reading", "4.001"},
        0, "3.000mm\n",
        "The part runs at an offset of 2.001mm where the shim packs for 2.000mm; the chuck's error is 0.001mm: the "
        "reading gives the offset wanted, keep the shim.\n"},
    // 3.999 halved is 1.9995: shown as 2.000, with no error, not the exact -0.0005 shown on its own as -0.001.
    {"CorrectFiguresShownAddUp",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--packing", "3", "--reading", "3.999"},
        0, "3.000mm\n",
        "The part runs at an offset of 2.000mm where the shim packs for 2.000mm; the chuck's error is 0.000mm: the "
        "reading gives the offset wanted, keep the shim.\n"},
    {"CorrectWhenThePartRunsTrue",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--packing", "3", "--reading", "0"}, 0,
        "6.000mm\n",
        "The part runs at an offset of 0.000mm where the shim packs for 2.000mm; the chuck's error is -2.000mm.\n"
        "The shim used gives an offset of 2.000mm by itself, and the reading puts the part at 0.000mm: that cannot be. "
        "Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.\n"},
    {"CorrectNoShimGivesIt",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "0.05", "--packing", "0.075", "--reading",
            "0.3"},
        4, "",
        "The part runs at an offset of 0.150mm where the shim packs for 0.050mm: without a shim the chuck alone sets "
        "the part 0.100mm off centre, away from the packed jaw, further than the 0.050mm wanted; no shim under this "
        "jaw gives it. With the shim taken out, 0.075mm under jaw 2 and 0.075mm under jaw 3 give it (kestrova-cli "
        "shims).\n"
        "The shim used gives an offset of 0.050mm by itself, and the reading puts the part at 0.150mm: that cannot be. "
        "Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.\n"},
    // With no shim in there is no packed jaw yet, nor a shim to take out.
    {"CorrectNoShimInGivesIt",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "0", "--packing", "0", "--reading", "4"}, 4,
        "",
        "The part runs at an offset of 2.000mm with no shim in: the chuck alone sets it that far off centre, away "
        "from the jaw to be packed, further than the 0.000mm wanted; no shim under that jaw gives it. 3.000mm under "
        "jaw 2 and 3.000mm under jaw 3 give it (kestrova-cli shims).\n"},
    // The chuck alone puts the part 0.0003 past the offset wanted: finer than the dial tells.
    {"CorrectNeedsNoShim",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "0.05", "--packing", "0.001", "--reading",
            "0.102"},
        0, "0.000mm\n",
        "The part runs at an offset of 0.051mm where the shim packs for 0.001mm; the chuck's error is 0.050mm: the "
        "chuck's error alone gives the offset wanted, no shim is needed.\n"
        "The shim used gives an offset of 0.001mm by itself, and the reading puts the part at 0.051mm: that cannot be. "
        "Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.\n"},
    {"CorrectFallsThrough",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "20", "--packing", "26.753", "--reading",
            "39"},
        3, "",
        "The part runs at an offset of 19.500mm where the shim packs for 20.000mm; the chuck's error is -0.500mm; "
        "packing for 20.500mm:\n"
            + kFallsThrough + "The thickest packing that holds the part: 26.961mm\n"},
    {"CorrectWithAShimUsedThatFallsThrough",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--packing", "30", "--reading", "4"}, 2,
        "", "kestrova-cli: --packing: the part falls through with a shim that thick\n"},
    {"CorrectNeedsTheReading", {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--packing", "3"},
        2, "", "kestrova-cli: correct needs --reading\n"},
    {"CorrectReadingIsALength",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--packing", "3", "--reading", "-0.1"}, 2,
        "", "kestrova-cli: --reading: '-0.1' is not a plain decimal number..."},
    // Shims on any jaw; the values are the independent table's (tests/calc/chuck_any_jaw_test.cpp).
    {"ShimsAwayFromJaw1IsThePacking",
        {"shims", "--diameter", "50", "--jaw-width", "5", "--offset", "5", "--toward", "180"}, 0,
        "jaw 1: 7.433mm\njaw 2: 0.000mm\njaw 3: 0.000mm\n", ""},
    {"ShimsAwayFromJaw2", {"shims", "--diameter", "50", "--jaw-width", "5", "--offset", "5", "--toward", "300"}, 0,
        "jaw 1: 0.000mm\njaw 2: 7.433mm\njaw 3: 0.000mm\n", ""},
    {"ShimsAwayFromJaw3", {"shims", "--diameter", "50", "--jaw-width", "5", "--offset", "5", "--toward", "60"}, 0,
        "jaw 1: 0.000mm\njaw 2: 0.000mm\njaw 3: 7.433mm\n", ""},
    {"ShimsTwoJawsOnEdges", {"shims", "--diameter", "50", "--jaw-width", "4", "--offset", "6", "--toward", "45"}, 0,
        "jaw 1: 0.000mm\njaw 2: 2.879mm\njaw 3: 9.937mm\n", ""},
    {"ShimsInch",
        {"shims", "--diameter", "2", "--jaw-width", "0.1", "--offset", "0.1", "--toward", "150", "--unit", "inch"}, 0,
        "jaw 1: 0.173\"\njaw 2: 0.000\"\njaw 3: 0.088\"\n", ""},
    {"ShimsTowardThreeSixtyIsZero",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--toward", "360"}, 0,
        "jaw 1: 0.000mm\njaw 2: 3.000mm\njaw 3: 3.000mm\n", ""},
    {"ShimsForNoOffset", {"shims", "--diameter", "50", "--jaw-width", "10"}, 0,
        "jaw 1: 0.000mm\njaw 2: 0.000mm\njaw 3: 0.000mm\n", ""},
    {"ShimsTrueUpAPart", {"shims", "--diameter", "50", "--jaw-width", "10", "--reading", "0.1", "--high-spot", "30"}, 0,
        "jaw 1: 0.087mm\njaw 2: 0.043mm\njaw 3: 0.000mm\n", ""},
    {"ShimsFromATwoJawReading",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--toward", "0", "--shims", "0,3,3",
            "--reading", "4.12", "--high-spot", "5"},
        0, "jaw 1: 0.000mm\njaw 2: 3.077mm\njaw 3: 2.766mm\n", ""},
    // Toward a jaw the shims under the other two meet before the contacts
    // give way (at 30.773 mm here): the limit is where they would overlap,
    // and it says so.
    {"ShimsFallThroughTowardAJaw",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "31", "--toward", "0"}, 3, "",
        "kestrova-cli: the shims under jaws 2 and 3 would meet; the largest offset toward 0.000 degrees before they "
        "meet: 27.381mm\n"},
    {"ShimsAtTheLimitTowardAJawHold",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "27.381", "--toward", "0"}, 0,
        "jaw 1: 0.000mm\njaw 2: 49.493mm\njaw 3: 49.493mm\n", ""},
    {"ShimsThatWouldOverlapTowardAJaw",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "30.773", "--toward", "0"}, 3, "",
        "kestrova-cli: the shims under jaws 2 and 3 would meet; the largest offset toward 0.000 degrees before they "
        "meet: 27.381mm\n"},
    {"ShimsMeet20In10", {"shims", "--diameter", "20", "--jaw-width", "10", "--offset", "12", "--toward", "0"}, 3, "",
        "kestrova-cli: the shims under jaws 2 and 3 would meet; the largest offset toward 0.000 degrees before they "
        "meet: 11.547mm\n"},
    {"ShimsMeet20In15TowardJaw2",
        {"shims", "--diameter", "20", "--jaw-width", "15", "--offset", "11", "--toward", "120"}, 3, "",
        "kestrova-cli: the shims under jaws 1 and 3 would meet; the largest offset toward 120.000 degrees before they "
        "meet: 10.944mm\n"},
    {"ShimsMeet50In10TowardJaw3",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "27.382", "--toward", "240"}, 3, "",
        "kestrova-cli: the shims under jaws 1 and 2 would meet; the largest offset toward 240.000 degrees before they "
        "meet: 27.381mm\n"},
    {"ShimsMeetWithAReading",
        {"shims", "--diameter", "20", "--jaw-width", "10", "--offset", "12", "--toward", "0", "--reading", "0.2",
            "--high-spot", "180"},
        3, "",
        "kestrova-cli: the shims under jaws 2 and 3 would meet: to run where wanted, with the chuck's error taken "
        "off, the part must be packed 12.100mm toward 0.000 degrees; the largest offset in that direction before they "
        "meet: 11.547mm\n"},
    // One shim is in no other's way.
    {"OneShimAt20In10AsPackingDoes",
        {"shims", "--diameter", "20", "--jaw-width", "10", "--offset", "11.547", "--toward", "180"}, 0,
        "jaw 1: 15.981mm\njaw 2: 0.000mm\njaw 3: 0.000mm\n", ""},
    {"ShimsFallThroughAwayFromJaw1AsPackingDoes",
        {"shims", "--diameter", "50", "--jaw-width", "11", "--offset", "20.785", "--toward", "180"}, 3, "",
        "kestrova-cli: the part would fall out between the jaws; the largest offset toward 180.000 degrees that "
        "still holds it: 20.784mm\n"},
    {"ShimsReadingPastTheLimit",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "20", "--toward", "180", "--reading", "1",
            "--high-spot", "0"},
        3, "",
        "kestrova-cli: the part would fall out between the jaws: to run where wanted, with the chuck's error taken "
        "off, "
        "it must be packed 20.500mm toward 180.000 degrees; the largest offset in that direction that still holds it: "
        "20.207mm\n"},
    // The error across the offset wanted turns the direction: sqrt(22^2 + 3^2) toward 180 + atan(3 / 22).
    {"ShimsReadingTurnsTheDirection",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "22", "--toward", "180", "--reading", "6",
            "--high-spot", "90"},
        3, "",
        "kestrova-cli: the part would fall out between the jaws: to run where wanted, with the chuck's error taken "
        "off, "
        "it must be packed 22.204mm toward 187.765 degrees; the largest offset in that direction that still holds it: "
        "20.364mm\n"},
    {"ShimsNeedADirection", {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "2"}, 2, "",
        "kestrova-cli: shims needs --toward with an --offset other than 0\n"},
    {"ShimsAngleBeyondATurn",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--toward", "360.001"}, 2, "",
        "kestrova-cli: --toward: '360.001' is not an angle in degrees from 0 to 360 (a plain decimal number)\n"},
    {"ShimsAngleNotPlain", {"shims", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--toward", "-90"}, 2,
        "", "kestrova-cli: --toward: '-90' is not an angle in degrees..."},
    {"ShimsHighSpotNotPlain",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--reading", "0.1", "--high-spot", "1e2"}, 2, "",
        "kestrova-cli: --high-spot: '1e2' is not an angle in degrees..."},
    {"ShimsReadingWithoutHighSpot", {"shims", "--diameter", "50", "--jaw-width", "10", "--reading", "0.1"}, 2, "",
        "kestrova-cli: --reading needs --high-spot, the angle where the dial reads highest\n"},
    {"ShimsHighSpotWithoutReading", {"shims", "--diameter", "50", "--jaw-width", "10", "--high-spot", "10"}, 2, "",
        "kestrova-cli: --high-spot needs --reading, the dial's total swing\n"},
    {"ShimsInUseWithoutReading", {"shims", "--diameter", "50", "--jaw-width", "10", "--shims", "0,0,0"}, 2, "",
        "kestrova-cli: --shims are the shims in use while the dial was read: they need --reading and --high-spot\n"},
    {"ShimsInUseNotThree",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--shims", "1,2", "--reading", "0.1", "--high-spot", "0"}, 2,
        "", "kestrova-cli: --shims: '1,2' is not three lengths P1,P2,P3, under jaws 1, 2 and 3\n"},
    {"ShimsInUseNotALength",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--shims", "1,x,2", "--reading", "0.1", "--high-spot", "0"},
        2, "", "kestrova-cli: --shims: 'x' is not a plain decimal number..."},
    {"ShimsInUseThatWouldOverlap",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--shims", "0,58.659,58.659", "--reading", "0.1",
            "--high-spot", "0"},
        2, "", "kestrova-cli: --shims: the shims in use would not hold the part\n"},
    {"ShimsForAPartOfNoDiameter", {"shims", "--diameter", "0", "--jaw-width", "10", "--offset", "2", "--toward", "90"},
        2, "", "kestrova-cli: --diameter: 0 is no part; shims needs the part's diameter\n"},
    {"ShimsInUseThatDoNotHold",
        {"shims", "--diameter", "50", "--jaw-width", "10", "--shims", "30,0,0", "--reading", "0.1", "--high-spot", "0"},
        2, "", "kestrova-cli: --shims: the shims in use would not hold the part\n"},
    // Every number a chart prints reads back as the length it stands for,
    // however many digits it has.
    {"ChartWritesEveryDigit", {"chart", "--diameter", "123458.122", "--jaw-width", "1", "--packings", "0", "--csv"}, 0,
        "packing,offset,swing\n0.000,0.000,123458.122\n", ""},
    {"ChartOfTheLongestLengths",
        {"chart", "--diameter", "99999999999.999", "--jaw-width", "99999999999.999", "--offsets",
            "0:99999999999.999:99999999999.999", "--csv"},
        0, "offset,packing,swing\n0.000,0.000,99999999999.999\n99999999999.999,fall-through,fall-through\n", ""},
    {"ChartAtTheLimitOfAPointPart", {"chart", "--diameter", "0", "--jaw-width", "0.03", "--packings", "0.026,0.027"}, 0,
        "Part diameter 0.000mm, jaw width 0.030mm; the part falls through beyond an offset of 0.017mm (packing "
        "0.026mm).\n"
        "packing (mm)   offset (mm)    swing (mm)\n"
        "       0.026         0.017         0.035\n"
        "       0.027  fall-through  fall-through\n",
        ""},
    // Bad input: one line naming the option, code 2.
    {"NoArguments", {}, 2, "", "kestrova-cli: no command given; see kestrova-cli --help\n"},
    {"UnknownCommand", {"thickness"}, 2, "", "kestrova-cli: unknown command 'thickness'; see kestrova-cli --help\n"},
    {"UnknownOption", {"packing", "--diameter", "1", "--offset", "1", "--jaw-width", "1", "--csv"}, 2, "",
        "kestrova-cli: unknown option '--csv' for packing\n"},
    {"MissingOption", {"packing", "--diameter", "1", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: packing needs --offset\n"},
    {"RepeatedOption", {"packing", "--diameter", "1", "--diameter", "2", "--offset", "1", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --diameter is given more than once\n"},
    {"MissingValue", {"packing", "--diameter", "1", "--offset", "1", "--jaw-width"}, 2, "",
        "kestrova-cli: --jaw-width needs a value\n"},
    {"Sign", {"packing", "--diameter", "-1", "--offset", "1", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --diameter: '-1' is not a plain decimal number (digits and at most one '.')\n"},
    {"Exponent", {"packing", "--diameter", "1", "--offset", "1e2", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --offset: '1e2' is not a plain decimal number..."},
    {"ThousandsSeparator", {"packing", "--diameter", "1,000", "--offset", "1", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --diameter: '1,000' is not a plain decimal number..."},
    {"CommaAsDecimalSeparator", {"offset", "--diameter", "1", "--packing", "0,5", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --packing: '0,5' is not a plain decimal number..."},
    {"Blank", {"packing", "--diameter", " 1", "--offset", "1", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --diameter: ' 1' is not a plain decimal number..."},
    {"TwoPoints", {"packing", "--diameter", "1.2.3", "--offset", "1", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --diameter: '1.2.3' is not a plain decimal number..."},
    {"Empty", {"packing", "--diameter", "", "--offset", "1", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --diameter: '' is not a plain decimal number..."},
    {"UnknownUnit", {"packing", "--diameter", "1", "--offset", "1", "--jaw-width", "1", "--unit", "cm"}, 2, "",
        "kestrova-cli: --unit: 'cm' is not a unit (mm or inch)\n"},
    {"StepOfZero", {"chart", "--diameter", "1", "--jaw-width", "1", "--offsets", "0:1:0"}, 2, "",
        "kestrova-cli: --offsets: the step is 0\n"},
    {"StepThatRoundsToZero", {"chart", "--diameter", "1", "--jaw-width", "1", "--offsets", "0:1:0.0004"}, 2, "",
        "kestrova-cli: --offsets: the step is 0\n"},
    {"FromAboveTo", {"chart", "--diameter", "1", "--jaw-width", "1", "--offsets", "2:1:0.1"}, 2, "",
        "kestrova-cli: --offsets: FROM 2.000 is above TO 1.000\n"},
    {"TooManyRows", {"chart", "--diameter", "1", "--jaw-width", "1", "--offsets", "0:10:0.001"}, 2, "",
        "kestrova-cli: --offsets: 10001 rows, more than 10000\n"},
    {"NotARange", {"chart", "--diameter", "1", "--jaw-width", "1", "--offsets", "0:1"}, 2, "",
        "kestrova-cli: --offsets: '0:1' is not FROM:TO:STEP\n"},
    {"EmptyPacking", {"chart", "--diameter", "1", "--jaw-width", "1", "--packings", "1,,2"}, 2, "",
        "kestrova-cli: --packings: '' is not a plain decimal number..."},
    {"BothCharts", {"chart", "--diameter", "1", "--jaw-width", "1", "--offsets", "0:1:1", "--packings", "1"}, 2, "",
        "kestrova-cli: chart takes --offsets or --packings, not both\n"},
    {"NeitherChart", {"chart", "--diameter", "1", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: chart needs --offsets or --packings\n"},
    {"FlagWithAValue", {"chart", "--diameter", "1", "--jaw-width", "1", "--packings", "1", "--csv=yes"}, 2, "",
        "kestrova-cli: --csv takes no value\n"},
    // Lengths the calculator cannot hold are refused, not misread.
    {"LengthBeyondACount", {"packing", "--diameter", "99999999999999999999", "--offset", "1", "--jaw-width", "1"}, 2,
        "", "kestrova-cli: --diameter: longer than 99999999999.999, the longest length taken\n"},
    {"ThousandsOfDigits", {"offset", "--diameter", "1", "--packing", std::string(3000, '9'), "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --packing: longer than 99999999999.999, the longest length taken\n"},
    {"AQuadrillion", {"packing", "--diameter", "1", "--offset", "1000000000000000", "--jaw-width", "1"}, 2, "",
        "kestrova-cli: --offset: longer than 99999999999.999, the longest length taken\n"},
    {"RoundedPastTheLongest", {"packing", "--diameter", "1", "--offset", "1", "--jaw-width", "99999999999.9995"}, 2, "",
        "kestrova-cli: --jaw-width: longer than 99999999999.999, the longest length taken\n"},
    {"LongestInAChartRange", {"chart", "--diameter", "1", "--jaw-width", "1", "--offsets", "0:100000000000:1"}, 2, "",
        "kestrova-cli: --offsets: longer than 99999999999.999, the longest length taken\n"},
    {"LeadingZerosAreNoLength",
        {"packing", "--diameter", std::string(3000, '0') + "50", "--offset", "5", "--jaw-width", "5"}, 0, "7.433mm\n",
        ""},
    // stack: the blades thickest first and their total; how far off on stderr.
    {"StackNearest", {"stack", "--thickness", "2.879", "--stock", "0.02,0.03,0.13,0.25,0.7,0.8,0.85,0.9,1"}, 0,
        "1.000mm + 0.900mm + 0.850mm + 0.130mm = 2.880mm\n", "The stack is 0.001mm over the 2.879mm wanted.\n"},
    {"StackExactInch", {"stack", "--thickness", "0.4", "--stock", "0.3,0.3,0.1", "--unit", "inch"}, 0,
        "0.300\" + 0.100\" = 0.400\"\n", "The stack is exactly the 0.400\" wanted.\n"},
    {"StackAGivenTwiceIsTwoBlades", {"stack", "--thickness", "0.6", "--stock", "0.3,0.3,0.1"}, 0,
        "0.300mm + 0.300mm = 0.600mm\n", "The stack is exactly the 0.600mm wanted.\n"},
    {"StackOfNone", {"stack", "--thickness", "0.25", "--stock", "0.5"}, 0, "none = 0.000mm\n",
        "The stack is 0.250mm under the 0.250mm wanted.\n"},
    {"StackOfNothingWanted", {"stack", "--thickness", "0"}, 0, "none = 0.000mm\n",
        "The stack is exactly the 0.000mm wanted.\n"},
    {"StackBeyondTheDrawer", {"stack", "--thickness", "10", "--stock", "0.05,0.1"}, 0, "0.100mm + 0.050mm = 0.150mm\n",
        "The stack is 9.850mm under the 10.000mm wanted.\n"},
    // Without --stock, the chart's starting feelers in the unit asked for.
    {"StackFromTheStartingFeelers", {"stack", "--thickness", "0.35"}, 0, "0.300mm + 0.050mm = 0.350mm\n",
        "The stack is exactly the 0.350mm wanted.\n"},
    {"StackFromTheStartingInchFeelers", {"stack", "--thickness", "0.027", "--unit", "inch"}, 0,
        "0.020\" + 0.005\" + 0.002\" = 0.027\"\n", "The stack is exactly the 0.027\" wanted.\n"},
    {"StackWithinTakesFewerBlades", {"stack", "--thickness", "0.35", "--within", "0.06"}, 0, "0.300mm = 0.300mm\n",
        "The stack is 0.050mm under the 0.350mm wanted.\n"},
    {"StackNoneWithin", {"stack", "--thickness", "0.6", "--stock", "1", "--within", "0.1"}, 0, "1.000mm = 1.000mm\n",
        "The stack is 0.400mm over the 0.600mm wanted; no stack is within 0.100mm of it, this is the nearest.\n"},
    {"StackEmptyList", {"stack", "--thickness", "1", "--stock="}, 2, "", "kestrova-cli: --stock: no blade given\n"},
    {"StackEmptyItem", {"stack", "--thickness", "1", "--stock", "0.5,,0.2"}, 2, "",
        "kestrova-cli: --stock: an empty item in '0.5,,0.2'\n"},
    {"StackTrailingComma", {"stack", "--thickness", "1", "--stock", "0.5,"}, 2, "",
        "kestrova-cli: --stock: an empty item in '0.5,'\n"},
    {"StackBladeOfZero", {"stack", "--thickness", "1", "--stock", "0.5,0"}, 2, "",
        "kestrova-cli: --stock: '0' is not a blade (0 or less)\n"},
    {"StackBladeRoundedToZero", {"stack", "--thickness", "1", "--stock", "0.0004"}, 2, "",
        "kestrova-cli: --stock: '0.0004' is not a blade (0 or less)\n"},
    {"StackNegativeBlade", {"stack", "--thickness", "1", "--stock=-0.5"}, 2, "",
        "kestrova-cli: --stock: '-0.5' is not a blade (0 or less)\n"},
    {"StackBladeNotPlain", {"stack", "--thickness", "1", "--stock", "0.5,1e-1"}, 2, "",
        "kestrova-cli: --stock: '1e-1' is not a plain decimal number (digits and at most one '.')\n"},
    {"StackNegativeThickness", {"stack", "--thickness", "-1"}, 2, "", "kestrova-cli: --thickness: '-1' is negative\n"},
    {"StackNegativeWithin", {"stack", "--thickness", "1", "--within=-0.01"}, 2, "",
        "kestrova-cli: --within: '-0.01' is negative\n"},
    {"StackWithinNotPlain", {"stack", "--thickness", "1", "--within", "0,1"}, 2, "",
        "kestrova-cli: --within: '0,1' is not a plain decimal number (digits and at most one '.')\n"},
    {"StackNeedsAThickness", {"stack", "--stock", "1"}, 2, "", "kestrova-cli: stack needs --thickness\n"},
    {"StackTakesNoPart", {"stack", "--thickness", "1", "--diameter", "5"}, 2, "",
        "kestrova-cli: unknown option '--diameter' for stack\n"},
    // The other commands with a drawer: their lines first, then the stacks.
    {"PackingWithAStack",
        {"packing", "--diameter", "50", "--offset", "5", "--jaw-width", "5", "--stock", "5,2,0.3,0.1,0.03"}, 0,
        "7.433mm\n5.000mm + 2.000mm + 0.300mm + 0.100mm + 0.030mm = 7.430mm\n",
        "The stack is 0.003mm under the 7.433mm wanted; it gives an offset of 4.998mm.\n"},
    {"PackingWithinFromTheStartingFeelers",
        {"packing", "--diameter", "50", "--offset", "5", "--jaw-width", "5", "--within", "0.01"}, 0,
        "7.433mm\n1.000mm + 0.500mm + 0.300mm + 0.200mm + 0.100mm + 0.050mm = 2.150mm\n",
        "The stack is 5.283mm under the 7.433mm wanted; no stack is within 0.010mm of it, this is the nearest; it "
        "gives "
        "an offset of 1.433mm.\n"},
    {"PackingFallsThroughWithNoStack",
        {"packing", "--diameter", "1", "--offset", "0.434", "--jaw-width", "0.25", "--unit", "inch", "--stock", "0.1"},
        3, "", kFallsThrough + "The largest offset that holds the part: 0.433\"\n"},
    // The distance shown is the total shown less the shim shown: 2.900 less
    // 2.888 (the shim is 2.8875), not the exact 0.0125 shown on its own.
    {"CorrectWithAStackAddsUp",
        {"correct", "--diameter", "50", "--jaw-width", "10", "--offset", "2", "--packing", "3", "--reading", "4.15",
            "--stock", "2,0.9"},
        0, "2.888mm\n2.000mm + 0.900mm = 2.900mm\n",
        "The part runs at an offset of 2.075mm where the shim packs for 2.000mm; the chuck's error is 0.075mm.\nThe "
        "stack is 0.012mm over the 2.888mm wanted; it gives an offset of 1.933mm, with the chuck's error 2.008mm.\n"},
    {"CorrectWithAStack",
        {"correct", "--diameter", "50", "--jaw-width", "5", "--offset", "5", "--packing", "7.433", "--reading", "10.2",
            "--stock", "5,2,0.2,0.05,0.03"},
        0, "7.289mm\n5.000mm + 2.000mm + 0.200mm + 0.050mm + 0.030mm = 7.280mm\n",
        "The part runs at an offset of 5.100mm where the shim packs for 5.000mm; the chuck's error is 0.100mm.\nThe "
        "stack is 0.009mm under the 7.289mm "
        "wanted; it gives an offset of 4.894mm, with the chuck's error 4.994mm.\n"},
    {"ShimsWithStacksFromOneDrawer",
        {"shims", "--diameter", "50", "--jaw-width", "5", "--offset", "3", "--toward", "100", "--stock",
            "3,2,1,1,0.5,0.5,0.2,0.2,0.1,0.05"},
        0,
        "jaw 1: 3.344mm\njaw 2: 0.000mm\njaw 3: 5.117mm\njaw 1 stack: 1.000mm + 1.000mm + 0.500mm + 0.500mm + 0.200mm "
        "+ "
        "0.200mm = 3.400mm\njaw 3 stack: 3.000mm + 2.000mm + 0.100mm = 5.100mm\n",
        "Jaw 1: the stack is 0.056mm over the 3.344mm wanted.\nJaw 3: the stack is 0.017mm under the 5.117mm "
        "wanted.\nThe stacks put the part's centre at an offset of 2.998mm toward 100.844 degrees, 0.044mm from where "
        "it was wanted.\n"},
    {"ShimsStackUnderAThousandthOff",
        {"shims", "--diameter", "50", "--jaw-width", "5", "--offset", "3", "--toward", "180", "--stock", "3,1,0.5"}, 0,
        "jaw 1: 4.500mm\njaw 2: 0.000mm\njaw 3: 0.000mm\njaw 1 stack: 3.000mm + 1.000mm + 0.500mm = 4.500mm\n",
        "Jaw 1: the stack is less than 0.001mm over the 4.500mm wanted.\nThe stacks put the part's centre at an offset "
        "of 3.000mm toward 180.000 degrees, 0.000mm from where it was wanted.\n"},
    {"ShimsBadStock", {"shims", "--diameter", "50", "--jaw-width", "5", "--stock", "1,x"}, 2, "",
        "kestrova-cli: --stock: 'x' is not a plain decimal number (digits and at most one '.')\n"},
    {"ChartTakesNoStock", {"chart", "--diameter", "1", "--jaw-width", "1", "--packings", "1", "--stock", "1"}, 2, "",
        "kestrova-cli: unknown option '--stock' for chart\n"},
    {"Version", {"--version"}, 0, std::string("kestrova-cli ") + build::kVersion + "\n", ""},
};
// The second argument names each test after its row, as in
// Table/CommandLines.PrintWhatTheyShouldAndEndAsTheyShould/PackingOnEdgesMm. By default googletest
// would number them, and a row put in the middle would then rename all those after it and break
// filters that pick one test.
INSTANTIATE_TEST_SUITE_P(Table, CommandLines, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<CommandLineCase> &row) { return std::string(row.param.name); });

// Help has to win over the checks for required options. "chart --help" gives no diameter, and
// "packing --diameter 1 --help" lacks the offset and the jaw width; without the help option,
// packing with a required option missing ends with code 2 and a line on stderr.
TEST(CommandLine, HelpGoesToStdoutFromAnywhere)
{
    // The first list spells out its type because the compiler takes the element type of the braced
    // list from it; a bare {"-h"} tells it nothing. The others are then converted to the same
    // vector type.
    for (const std::vector<std::string> &arguments :
        {std::vector<std::string>{"--help"}, {"-h"}, {"chart", "--help"}, {"packing", "--diameter", "1", "--help"}}) {
        const Outcome outcome = runCommandLine(arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        // Checks how the text opens and no more, so the help can be reworded without touching this
        // test. On failure the whole text is shown.
        EXPECT_TRUE(outcome.out.starts_with("Usage:")) << outcome.out;
        // Help that was asked for is an answer and not an error, so stderr stays empty.
        EXPECT_TRUE(outcome.err.empty());
    }
}

// The second field of a chart's one CSV row: the packing of an offset
// chart, the offset of a packing chart.
std::string answerInChart(const std::string &csv)
{
    // Steps over the header line. The rest keeps its final newline, which does no harm, as the
    // field wanted ends at a comma before it. With no newline at all, find returns npos, npos + 1
    // wraps to 0, and the text is kept whole.
    const std::string row = csv.substr(csv.find('\n') + 1);
    // The comma that ends the first column, the one that repeats the length asked about.
    const std::size_t first = row.find(',');
    // Takes what lies between the first two commas. For "5.000,7.433,60.000" they are at 5 and 11,
    // so this reads 11 - 5 - 1 = 5 characters from position 6: "7.433". Empty output from a chart
    // that failed comes back as an empty string without throwing, because the npos values wrap
    // around; the callers then compare against a bare "mm" line, which no failed command prints.
    return row.substr(first + 1, row.find(',', first + 1) - first - 1);
}

// packing and offset print every digit, as the charts do: a script that
// asks both the same question gets one number, however long the part.
TEST(CommandLine, PackingAndOffsetPrintTheChartsNumbers)
{
    // The lengths are kept as text, just as they are passed to the commands, so the test itself
    // adds no rounding of a floating-point value on the way in.
    struct Part {
        // The jaw width comes before the offset. All three are strings, so a mix-up in the list
        // below would compile.
        std::string diameter, width, offset;
    };
    // The parts run from the ordinary 50 mm one to 99999999999.999, the longest length the
    // commands take. Each must hold at its offset, and still hold once its packing is rounded to a
    // thousandth: past the limit, packing prints nothing on stdout and a chart prints
    // "fall-through" in place of a number, and the two could not agree.
    for (const Part &part : {Part{"5000000", "100", "500000"}, Part{"50", "5", "5"}, Part{"123458.122", "1", "3.3"},
             Part{"99999999999.999", "1", "12345678901.234"}}) {
        // No unit is given, so the commands work in millimetres; that is why "mm" is added in the
        // comparisons below.
        const Outcome packing = runCommandLine(
            {"packing", "--diameter", part.diameter, "--offset", part.offset, "--jaw-width", part.width});
        // A range that starts and ends at the same offset makes one row. The step of 1 is never
        // taken, but it can't be 0, which the command refuses.
        const Outcome chart = runCommandLine({"chart", "--diameter", part.diameter, "--jaw-width", part.width,
            "--offsets", part.offset + ":" + part.offset + ":1", "--csv"});
        // ASSERT, because the rest of the loop feeds on this answer. It leaves the whole test, so
        // the parts after a failing one are not tried.
        ASSERT_EQ(packing.exitCode, 0) << part.diameter;
        // The chart's text at three decimals, used from here on both as the expected packing and
        // as the input of the next two commands.
        const std::string thickness = answerInChart(chart.out);
        // Only the unit and the newline differ: packing writes them after its number, while CSV
        // fields hold the number alone.
        EXPECT_EQ(packing.out, thickness + "mm\n") << part.diameter;

        // Goes the other way, from the packing back to an offset. The packing has been rounded to
        // a thousandth by now, so the result isn't compared with part.offset; both commands get
        // the same rounded text and have to agree with each other.
        const Outcome offset =
            runCommandLine({"offset", "--diameter", part.diameter, "--packing", thickness, "--jaw-width", part.width});
        // A list of one packing makes a chart of one row. The columns now start packing,offset, so
        // the second field is again the computed one and answerInChart serves both charts.
        const Outcome byPacking = runCommandLine(
            {"chart", "--diameter", part.diameter, "--jaw-width", part.width, "--packings", thickness, "--csv"});
        // No ASSERT is needed before this: if both commands failed, an empty stdout would still
        // differ from "mm" and a newline.
        EXPECT_EQ(offset.out, answerInChart(byPacking.out) + "mm\n") << part.diameter;
    }
    // The loop only shows that the commands agree, which they would also do if both were wrong in
    // the same way. This fixes one long answer as a literal: nine digits, more than the six
    // significant ones a stream prints by default.
    EXPECT_EQ(runCommandLine({"packing", "--diameter", "5000000", "--offset", "500000", "--jaw-width", "100"}).out,
        "712223.243mm\n");
}

// A drawer that makes no more than the thickness all together is every
// blade, however many and however fine: no search, so never "too many
// blades". A deep drawer past that is still refused, at once.
TEST(CommandLine, ADeepDrawerUnderTheThicknessIsEveryBlade)
{
    // Built side by side in one loop: the list as given to --stock, and the sum as the command
    // should print it.
    std::string stock, blades;
    // Counts down because a stack is printed thickest blade first; the blades run from 1.850 to
    // 1.001. Going up, the expected text would be in the wrong order.
    for (int i = 850; i >= 1; --i) {
        // Pads the thousandths to three digits: 7 gives "1.007", 42 gives "1.042" and 850 gives
        // "1.850". Without the zeros, 7 would give "1.7", a blade of 1.700 that is also in the
        // list, and the total would be wrong.
        const std::string blade = "1." + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
        // The comma goes before each blade but the first. One after the last blade would be an
        // empty item, which --stock refuses.
        stock += (stock.empty() ? "" : ",") + blade;
        blades += (blades.empty() ? "" : " + ") + blade + "mm";
    }
    // Runs the same drawer without --within and then with it, as a tolerance must not turn the
    // short way back into a search. The elements are plain character pointers, so each is made
    // into a string of its own here.
    for (const std::string within : {"", "0.01"}) {
        // 2000 is well above the drawer's total of 1211.675, which is the condition for taking
        // every blade. A lower thickness or more blades would change what this part of the test
        // covers.
        std::vector<std::string> arguments{"stack", "--thickness", "2000", "--stock", stock};
        if (!within.empty())
            arguments.insert(arguments.end(), {"--within", within});
        const Outcome outcome = runCommandLine(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        // 850 blades of 1 mm and a bit: 850 + (1 + 2 + ... + 850) / 1000 = 850 + 361.675 =
        // 1211.675. The number is tied to the loop above and has to change with it. It is the same
        // for both runs, as no stack can come nearer than all the blades together.
        EXPECT_EQ(outcome.out, blades + " = 1211.675mm\n");
        // 2000 - 1211.675 = 788.325. Only the start is compared because the endings differ: with
        // --within the sentence goes on to say that no stack is that near, and without it the
        // sentence ends here.
        EXPECT_TRUE(outcome.err.starts_with("The stack is 788.325mm under the 2000.000mm wanted")) << outcome.err;
    }
    // The same blades with a thickness below their total. Now some have to be left out, so there
    // is a choice to search for, and with this many blades the command declines it.
    const Outcome deep = runCommandLine({"stack", "--thickness", "1000", "--stock", stock});
    // The same code as for malformed input: the drawer is refused as an argument, and no partial
    // answer is printed.
    EXPECT_EQ(deep.exitCode, 2);
    // The thickness is repeated at three decimals whatever way it was typed, so 1000 comes back as
    // 1000.000mm.
    EXPECT_EQ(deep.err, "kestrova-cli: --stock: too many blades, too fine, to search through for 1000.000mm\n");
}

// The accepted side of the row limit; the table's TooManyRows has the refused side. Both ends of a
// range count, so 0 to 9.999 by 0.001 is 9999 steps and 10000 rows, while ending at 10 makes
// 10001. Rows past the part's limit count as well, since a chart prints them as fall-through.
TEST(CommandLine, TheLargestChartHasTenThousandRows)
{
    const Outcome outcome =
        runCommandLine({"chart", "--diameter", "1", "--jaw-width", "1", "--offsets", "0:9.999:0.001", "--csv"});
    // Stops here if the chart was refused, since counting the lines of an empty stdout would only
    // add a second, less clear failure.
    ASSERT_EQ(outcome.exitCode, 0);
    // Counting newlines counts lines, because the last row ends in one too.
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 10'001); // and the header
}

} // namespace
} // namespace kestrova::cli
