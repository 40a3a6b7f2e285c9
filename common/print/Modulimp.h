#pragma once
#include "common/print/PageWriter.h"
#include <QString>
#include <memory>
#include <optional>

class QWidget;

// The number a print command tests right after the printer dialog: the user cancelled.
constexpr int kPrinterCancelled = 32755;

// The printer dialog shown before every print, preset with the system printer.
// OK: the system printer takes the chosen printer, copies, duplex and
// orientation, and the result is 0. Cancel: the result is 32755, the system
// printer is unchanged and nothing is shown; the caller prints nothing.
int choix_imprimante(QWidget* owner, int flags = 0);

// The page writer of a report on the system printer. A report that sets its
// own orientation passes it and it wins over the dialog's; the printer, copies
// and duplex chosen in the dialog stay.
std::unique_ptr<PageWriter> openPrintJob(const QString& title,
                                         std::optional<QPageLayout::Orientation> orientation = std::nullopt);

// Ends the job (the pages drawn so far are printed) and sets the system
// printer back to portrait, as the reports do when they finish or fail.
void endPrintJob(PageWriter& job);
