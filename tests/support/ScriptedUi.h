#pragma once
#include "common/print/RecordingPageWriter.h"
#include "common/ui/Services.h"
#include <QList>
#include <deque>
#include <functional>
#include <vector>

// The desktop of the tests: records every message, print job, document and
// program, and answers from a script (the first button when nothing is scripted).
class ScriptedUi : public UiServices {
public:
    struct Message {
        QString text;
        Buttons buttons;
        Icon icon;
        QString title;
        Answer answer;
    };

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    QString chooseFile(QWidget*, const QString&, const QString&, const QString&) override;
    QString chooseFolder(QWidget*, const QString&, const QString&) override;
    bool printerDialog(QWidget* parent, PrinterSettings& s) override;
    std::unique_ptr<PageWriter> newPrintJob(const PrinterSettings& s, const QString& title) override;
    DocOutcome openDocument(const QString& path) override;
    bool openWith(const QString& path) override;
    bool openInSpreadsheet(const QString& csvPath) override;
    bool startProgram(const QString& program, const QStringList& args) override;
    bool otherInstanceRunning() override { return otherInstance; }
    void beep() override { ++beeps; }
    void setWaitCursor(bool on) override { waitCursor = on; }
    void quit() override { ++quits; }

    // Script
    std::deque<Answer> answers;                 // next message answers, in order
    std::function<Answer(const Message&)> answerer;  // used when `answers` is empty
    std::deque<QString> files, folders;         // next file and folder choices
    bool cancelPrinterDialog = false;
    PrinterSettings printerChoice;              // what the dialog answers on OK
    bool applyPrinterChoice = false;
    DocOutcome documentOutcome = DocOutcome::Opened;
    bool spreadsheetStarts = true;
    bool programStarts = true;
    bool otherInstance = false;

    // Record
    std::vector<Message> messages;
    std::vector<RecordingPageWriter*> printJobs;   // owned by their callers until end; kept alive here
    QStringList documentsOpened, openedWith, spreadsheets, programs;
    int printerDialogs = 0;
    int beeps = 0;
    int quits = 0;
    bool waitCursor = false;

    QStringList texts() const;
    QString lastText() const { return messages.empty() ? QString() : messages.back().text; }
    RecordingPageWriter* lastJob() const { return printJobs.empty() ? nullptr : printJobs.back(); }

    ~ScriptedUi() override;

private:
    std::vector<std::unique_ptr<RecordingPageWriter>> owned_;
};

// The scripted desktop installed by the test main.
ScriptedUi& sui();
