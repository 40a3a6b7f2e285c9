/*
 * Stands in for the desktop: each UiServices call is recorded in a public field and answered from
 * a script. A message takes the next queued answer, else the answerer, else a default of Ok, Yes
 * or Retry by button set. A print job is a RecordingPageWriter owned by owned_. The caller gets a
 * SharedRecording that forwards to it, so the recording outlives the writer the window destroys.
 * sui() reaches the instance installed for the current test.
 */
#include "tests/support/ScriptedUi.h"

namespace {
// The job a window writes to is kept alive by the recorder after the window drops it.
class SharedRecording : public PageWriter {
public:
    explicit SharedRecording(RecordingPageWriter* r) : r_(r) {}
    void setOrientation(QPageLayout::Orientation o) override { r_->setOrientation(o); }
    void setFont(const QString& f, double p, bool b, bool i, bool u) override { r_->setFont(f, p, b, i, u); }
    void text(int x, int y, const QString& s) override { r_->text(x, y, s); }
    void textRight(int x, int y, const QString& s) override { r_->textRight(x, y, s); }
    void textCentre(int x, int y, const QString& s) override { r_->textCentre(x, y, s); }
    void line(int a, int b, int c, int d) override { r_->line(a, b, c, d); }
    void box(int a, int b, int c, int d) override { r_->box(a, b, c, d); }
    void newPage() override { r_->newPage(); }
    void end() override { r_->end(); }
    int page() const override { return r_->page(); }
    int pageWidth() const override { return r_->pageWidth(); }
    int pageHeight() const override { return r_->pageHeight(); }
    int textWidth(const QString& s) const override { return r_->textWidth(s); }

private:
    // Not owned; the object lives in ScriptedUi::owned_ for as long as the ScriptedUi.
    RecordingPageWriter* r_;
};
}

ScriptedUi::~ScriptedUi() = default;

Answer ScriptedUi::message(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    Message m{text, buttons, icon, title, Answer::Ok};
    if (!answers.empty()) {
        m.answer = answers.front();
        answers.pop_front();
    } else if (answerer) {
        m.answer = answerer(m);
    } else {
        // There is no default branch, so a button set not listed keeps Ok.
        switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel: m.answer = Answer::Ok; break;
        case Buttons::YesNo:
        case Buttons::YesNoCancel: m.answer = Answer::Yes; break;
        case Buttons::RetryCancel: m.answer = Answer::Retry; break;
        }
    }
    // The message is recorded with the answer given, after that answer is chosen.
    messages.push_back(m);
    return m.answer;
}

QString ScriptedUi::chooseFile(QWidget*, const QString&, const QString&, const QString&)
{
    // An empty queue answers an empty path.
    if (files.empty())
        return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

QString ScriptedUi::chooseFolder(QWidget*, const QString&, const QString&)
{
    if (folders.empty())
        return {};
    QString f = folders.front();
    folders.pop_front();
    return f;
}

bool ScriptedUi::printerDialog(QWidget*, PrinterSettings& s)
{
    // Counted even when the dialog is cancelled.
    ++printerDialogs;
    if (cancelPrinterDialog)
        return false;
    // The settings are left as the caller passed them unless a choice is scripted.
    if (applyPrinterChoice)
        s = printerChoice;
    return true;
}

std::unique_ptr<PageWriter> ScriptedUi::newPrintJob(const PrinterSettings& s, const QString& title)
{
    // Stored before the raw pointer is taken, so printJobs and the returned wrapper both point at
    // the object owned_ keeps.
    owned_.push_back(std::make_unique<RecordingPageWriter>(s, title));
    printJobs.push_back(owned_.back().get());
    return std::make_unique<SharedRecording>(owned_.back().get());
}

DocOutcome ScriptedUi::openDocument(const QString& path)
{
    documentsOpened << path;
    return documentOutcome;
}

bool ScriptedUi::openWith(const QString& path)
{
    openedWith << path;
    return true;
}

bool ScriptedUi::openInSpreadsheet(const QString& csvPath)
{
    spreadsheets << csvPath;
    return spreadsheetStarts;
}

bool ScriptedUi::startProgram(const QString& program, const QStringList& args)
{
    // Recorded as one string, e.g. program "p" with args {"a","b"} gives "p a b".
    programs << (args.isEmpty() ? program : program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
    return programStarts;
}

QStringList ScriptedUi::texts() const
{
    QStringList out;
    for (const Message& m : messages)
        out << m.text;
    return out;
}

// The static_cast only holds while ui() is a ScriptedUi, which the test main installs before each
// test.
ScriptedUi& sui() { return static_cast<ScriptedUi&>(ui()); }
