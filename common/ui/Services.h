#pragma once
#include "common/print/PageWriter.h"
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

inline const QString kAppTitle = QStringLiteral("Talvero_Compta");

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// What opening a document with its associated program came to.
enum class DocOutcome {
    Opened, FileNotFound, PathNotFound, AccessDenied, OutOfMemory, SharingViolation,
    IncompleteAssociation, NoAssociation, LibraryNotFound, ExchangeTimeout, ExchangeFailed,
    ExchangeBusy, Other
};

// Everything the windows ask of the desktop, behind one interface: the program
// uses the real desktop, the tests a scripted one that records and answers.
class UiServices {
public:
    virtual ~UiServices() = default;
    virtual Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    virtual QString chooseFile(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;
    // The printer dialog; false when the user cancels. Fills `s` with the choice.
    virtual bool printerDialog(QWidget* parent, PrinterSettings& s) = 0;
    virtual std::unique_ptr<PageWriter> newPrintJob(const PrinterSettings& s, const QString& title) = 0;
    virtual DocOutcome openDocument(const QString& path) = 0;
    virtual bool openWith(const QString& path) = 0;
    virtual bool openInSpreadsheet(const QString& csvPath) = 0;
    virtual bool startProgram(const QString& program, const QStringList& args) = 0;
    virtual bool otherInstanceRunning() = 0;
    virtual void beep() = 0;
    virtual void setWaitCursor(bool on) = 0;
    // Ends the program: every window is closed through the main window first.
    virtual void quit() = 0;
};

UiServices& ui();
void setUi(std::unique_ptr<UiServices> services);

// A message box titled "Talvero_Compta" unless another title is given.
Answer msgbox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = kAppTitle);

// The hourglass while long work runs; the arrow is back when it ends.
class WaitCursor {
public:
    WaitCursor() { ui().setWaitCursor(true); }
    ~WaitCursor() { ui().setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
