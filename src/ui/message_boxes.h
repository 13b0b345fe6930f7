#pragma once

#include <QString>

namespace kestrova::ui {

// The fall-through warning's words, two lines.
QString fallThroughWarningText();

// The fall-through warning: a modal box titled "Warning" with the warning
// icon, centred on the screen, one OK button that is both default and
// cancel. Returns when the user has closed it.
void showFallThroughWarning();

} // namespace kestrova::ui
