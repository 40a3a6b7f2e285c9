/*
 * Declares the desktop UiServices, whose only own state is whether another instance was reported
 * at construction.
 */
#pragma once
#include "common/ui/Services.h"

// The real desktop: Qt message boxes, dialogs, printers and the desktop's
// associated programs.
class DesktopUi : public UiServices {
public:
    // The flag is only stored; otherInstanceRunning returns it as given, and the default is false.
    explicit DesktopUi(bool otherInstance = false) : otherInstance_(otherInstance) {}
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    QString chooseFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    bool printerDialog(QWidget* parent, PrinterSettings& s) override;
    std::unique_ptr<PageWriter> newPrintJob(const PrinterSettings& s, const QString& title) override;
    DocOutcome openDocument(const QString& path) override;
    bool openWith(const QString& path) override;
    bool openInSpreadsheet(const QString& csvPath) override;
    bool startProgram(const QString& program, const QStringList& args) override;
    bool otherInstanceRunning() override { return otherInstance_; }
    void beep() override;
    void setWaitCursor(bool on) override;
    void quit() override;

private:
    // Fixed for the object's life; nothing here updates it.
    bool otherInstance_;
};
