#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace kestrova::ui {

// The guide's pages, one for each window; a page may name a section after
// '#' ("shims-on-any-jaw#truing-up-a-part", the section's heading as the
// guide's anchors spell it). The guide is written in docs/guide/<language>/
// as <page>.md and built into <page>.html; a test checks that every page
// and section named here is in it.
namespace help_page {
inline constexpr char16_t calculator[] = u"calculator";
inline constexpr char16_t about[] = u"index";
inline constexpr char16_t shimChart[] = u"shim-chart";
inline constexpr char16_t dialCorrection[] = u"dial-correction";
inline constexpr char16_t shimsOnAnyJaw[] = u"shims-on-any-jaw";
} // namespace help_page

// The folders the guide may be in, in the order they are tried: "guide"
// beside the program (the build tree, and on Windows the zip and the
// installed program), then the program's data folder of an installed
// Linux program (/usr/share/kestrova/guide beside /usr/bin/kestrova).
QStringList guideFolderCandidates();

// The first of `candidates` that holds a guide (its English index page),
// or an empty text when none does.
QString findGuideFolder(const QStringList &candidates);

// The address of `page` (a name of help_page) in the guide in `folder`: in
// `language` ("de", "pt_BR") where the guide has that page in it, else in
// the language alone ("pt" for "pt_BR"), else in English.
QUrl guidePageUrl(const QString &folder, const QString &language, const QString &page);

// Opens the guide's `page` in the user's browser, in the language the
// windows speak where the guide has it. When there is no guide, or no
// browser takes the page, a box over `parent` says so and where to look.
void openHelp(QWidget *parent, const QString &page);

// openHelp with the folders to look in and the language given.
void openHelpFrom(QWidget *parent, const QStringList &candidates, const QString &language, const QString &page);

} // namespace kestrova::ui
