#pragma once

#include "chuck_drawing.h"

#include <number_format.h>
#include <store_locations.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPageSize;
class QPagedPaintDevice;
class QWidget;

namespace kestrova::ui {

// A set-up card: a page to take to the lathe, from the dial window or
// from shims on any jaw. A title, the part and the jaws, what was wanted,
// the chuck face drawn, each jaw's shim with its stack of blades and how
// near the shim it comes, what the stacks give, and the date.
struct SetUpCard {
    struct Jaw {
        QString name;     // "Jaw 2"
        QString shim;     // "2.879mm"
        QString stack;    // "1.000mm + ... = 2.880mm"
        QString distance; // "0.001mm over"
    };
    QString title;
    QString part;      // the part, the jaws and the unit
    QStringList asked; // what was wanted, the reading
    std::optional<ChuckScene> drawing;
    std::vector<Jaw> jaws;
    QStringList results; // what the stacks give, what the window says
};

// "Part diameter 50.000mm, jaw width 10.000mm, in mm."
QString cardPartLine(const calc::PartInJaws &part, int unitIndex, const calc::NumberFormat &format);

// The card on `device`, laid out in points so it reads the same on any
// paper and at any resolution: on one page, the drawing as large as the
// words leave room for, down to a size still easy to read; where even that
// does not fit (a stack of many blades), over as many pages as it takes,
// each under the card's heading and numbered, the table's titles repeated.
// Nothing is left out.
void paintSetUpCard(const SetUpCard &card, QPagedPaintDevice &device, const QDate &date);

// Print… and Save as PDF… for a card, as the shim chart's: the print
// dialog (or, without a printer, a message pointing to Save as PDF); the
// file asked for in the folder the last PDF went to, which is then kept.
// Failures are thrown as std::runtime_error, for the window's error box.
void printSetUpCard(QWidget *parent, const SetUpCard &card);
void saveSetUpCard(QWidget *parent, const SetUpCard &card, const settings::StoreLocations &stores);
// The card written as a PDF in one step, dated today.
void writeSetUpCardPdf(const SetUpCard &card, const QString &path, const QPageSize &pageSize);

} // namespace kestrova::ui
