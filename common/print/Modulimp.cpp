/*
 * Shares the systemPrinter settings between the printer dialog and print jobs: choix_imprimante
 * updates them only on OK, openPrintJob copies them with an optional orientation override, and
 * endPrintJob returns the orientation to portrait.
 */
#include "common/print/Modulimp.h"
#include "common/ui/Services.h"

int choix_imprimante(QWidget* owner, int)
{
    // The dialog works on a copy: a cancelled dialog leaves no trace.
    PrinterSettings chosen = systemPrinter;
    if (!ui().printerDialog(owner, chosen))
        return kPrinterCancelled;
    systemPrinter = chosen;
    return 0;
}

std::unique_ptr<PageWriter> openPrintJob(const QString& title, std::optional<QPageLayout::Orientation> orientation)
{
    PrinterSettings s = systemPrinter;
    if (orientation)
        s.orientation = *orientation;
    auto job = ui().newPrintJob(s, title);
    job->setOrientation(s.orientation);
    return job;
}

void endPrintJob(PageWriter& job)
{
    job.end();
    systemPrinter.orientation = QPageLayout::Portrait;
}
