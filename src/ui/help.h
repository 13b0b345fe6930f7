#pragma once

#include <QString>

class QWidget;

namespace kestrova::ui {

// The guide's pages, one for each window; a page may name a section after
// '#' ("any-jaw#truing-up"). Opening one shows it in the user's browser.
namespace help_page {
inline constexpr char16_t calculator[] = u"calculator";
inline constexpr char16_t about[] = u"index";
inline constexpr char16_t shimChart[] = u"shim-chart";
inline constexpr char16_t dialCorrection[] = u"dial-correction";
inline constexpr char16_t shimsOnAnyJaw[] = u"shims-on-any-jaw";
} // namespace help_page

// Opens the guide's page (a name of help_page, without ".html") in the
// user's browser, in the chosen language where the guide has it.
void openHelp(QWidget *parent, const QString &page);

} // namespace kestrova::ui
