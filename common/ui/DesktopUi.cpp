/*
 * Provides the process-wide UiServices instance and its desktop implementation. ui() creates a
 * DesktopUi on first use unless setUi installed another, and msgbox goes through whichever is
 * current. The desktop methods map the abstract buttons, icons, printer settings and document
 * outcomes onto Qt message boxes, QPrinter, desktop URL handling and detached processes.
 */
#include "common/ui/DesktopUi.h"
#include "common/print/QtPageWriter.h"
#include "common/ui/WindowRegistry.h"
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

namespace {
std::unique_ptr<UiServices> g_ui;
}

UiServices& ui()
{
    // Passing null to setUi makes the next call recreate a DesktopUi.
    if (!g_ui)
        g_ui = std::make_unique<DesktopUi>();
    return *g_ui;
}

void setUi(std::unique_ptr<UiServices> services) { g_ui = std::move(services); }

Answer msgbox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return ui().message(text, buttons, icon, title);
}

Answer DesktopUi::message(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Retry: return Answer::Retry;
    // Any result not listed becomes Ok, except with Yes/No buttons, where it counts as No.
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

QString DesktopUi::chooseFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString DesktopUi::chooseFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

bool DesktopUi::printerDialog(QWidget* parent, PrinterSettings& s)
{
    // The dialog edits a QPrinter preset from s; s is written back only when the dialog is
    // accepted.
    QPrinter printer(QPrinter::HighResolution);
    if (!s.printerName.isEmpty())
        printer.setPrinterName(s.printerName);
    printer.setCopyCount(s.copies);
    printer.setDuplex(s.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setPageOrientation(s.orientation);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    s.printerName = printer.printerName();
    s.copies = printer.copyCount();
    s.duplex = printer.duplex() != QPrinter::DuplexNone;
    s.orientation = printer.pageLayout().orientation();
    // Cleared when the user picked a real printer, so an earlier PDF choice does not carry over.
    s.outputFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    return true;
}

std::unique_ptr<PageWriter> DesktopUi::newPrintJob(const PrinterSettings& s, const QString& title)
{
    return std::make_unique<QtPageWriter>(s, title);
}

DocOutcome DesktopUi::openDocument(const QString& path)
{
    const QFileInfo fi(path);
    // Checked in order: folder, file, readability. Only then is the desktop asked, and a refusal
    // is reported as NoAssociation.
    if (!fi.absoluteDir().exists())
        return DocOutcome::PathNotFound;
    if (!fi.exists())
        return DocOutcome::FileNotFound;
    if (!fi.isReadable())
        return DocOutcome::AccessDenied;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath())) ? DocOutcome::Opened
                                                                                : DocOutcome::NoAssociation;
}

bool DesktopUi::openWith(const QString& path)
{
    // The desktop has no common open-with dialog: let the user pick the program.
    const QString program = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Ouvrir avec"), QStringLiteral("/usr/bin"));
    if (program.isEmpty())
        return false;
    // The document path is the program's only argument; the process is detached, so nothing is
    // known after it starts.
    return QProcess::startDetached(program, {path});
}

bool DesktopUi::openInSpreadsheet(const QString& csvPath)
{
    // Opens the CSV with whatever program the desktop associates with it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(csvPath));
}

bool DesktopUi::startProgram(const QString& program, const QStringList& args)
{
    // A missing or non-executable program returns false without an attempt to start it.
    return QFileInfo(program).isExecutable() && QProcess::startDetached(program, args);
}

void DesktopUi::beep() { QApplication::beep(); }

void DesktopUi::setWaitCursor(bool on)
{
    // Each call with on pushes another cursor; off pops them all, so several ons are undone by one
    // off.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

void DesktopUi::quit()
{
    // A window holding unfinished work may refuse: then the program goes on.
    if (!WindowRegistry::instance().closeAll())
        return;
    // Only reached when every registered window agreed to close; the exit code is 0.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
