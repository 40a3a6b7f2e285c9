// Company preferences and the monthly closing.
#include "common/core/Dates.h"
#include "common/widgets/DateBox.h"
#include "common/widgets/MonthBox.h"
#include "tests/app/AppTest.h"
#include <QFile>
#include <QLabel>

using namespace apptest;

namespace {
// Message shown after a month is closed.
const QString kDone = QStringLiteral("Traitement terminé");
// Refusal shown when an entry of the month is in a schedule journal (90 or 99 in the cases below).
const QString kSchedule = QStringLiteral("impossible - des écritures sont dans les échéanciers");
// Refusal shown for an unpointed bank line under the KX profile.
const QString kPointing = QStringLiteral("impossible - des écritures ne sont pointées sur les relevés");
}

// Each test enters the fixture company after the base SetUp. The tests then read and write its
// settings table and its ledger files.
class Preferences : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        co.enter();
    }
    // Opens the preferences window directly through the registry, without going through the menu.
    Form* open() { return WindowRegistry::instance().open(QStringLiteral("QD_preference")); }
    // Finds a date box of the window by name.
    static DateBox* box(Form* f, const char* name) { return child<DateBox>(f, QLatin1String(name)); }
    static void click(Form* f, const char* name)
    {
        QTest::mouseClick(child<QPushButton>(f, QLatin1String(name)), Qt::LeftButton);
    }
    // An entry line of compta.mdb (or of another ledger file).
    void line(const QString& jrx, int pie, const QString& date, const QString& cpt, double mon, const QString& cod,
              const QVariant& triBqe = QStringLiteral("00000000"), const QString& file = QStringLiteral("compta.mdb"))
    {
        // Inserts one strecrit row. dte_mvt and dech_mvt both get the date, and tri_mvt gets its
        // key form. The amount goes into mvt_d for D or mvt_c for C with two decimals, and the
        // other column stays empty: 120.5 with C gives mvt_c "120.50". The remaining columns are
        // fixed values that the closing tests check after the copy.
        co.db(file).execute(
            QStringLiteral("INSERT INTO strecrit (mvt_num, mvt_pie, mvt_mvt, mvt_lib, mvt_licp, mvt_cpt, mvt_mon, "
                           "mvt_cod, mvt_let, dte_mvt, dech_mvt, tri_mvt, mvt_fac, mvt_glv, mvt_d, mvt_c, tri_bqe, "
                           "mvt_bqe, mvt_ana1, mvt_ana6, tri_ana, tri_ana1, tri_ana6, mvt_tri) "
                           "VALUES (?, ?, 1, ?, 'compl', ?, ?, ?, 'A', ?, ?, ?, 'F12', 'G', ?, ?, ?, '__/__/____', "
                           "'CH1', 'AX6', 'T', 'T1', 'T6', 'XYZ')"),
            {jrx, pie, QStringLiteral("Piece %1").arg(pie), cpt, mon, cod, date, date, dates::key(date),
             cod == QLatin1String("D") ? QString::number(mon, 'f', 2) : QString(),
             cod == QLatin1String("C") ? QString::number(mon, 'f', 2) : QString(), triBqe});
    }
    // Counts strecrit rows in the given file. The condition is pasted into the SQL, and the
    // default 1=1 counts every row.
    int count(const QString& file, const QString& where = QStringLiteral("1=1"))
    {
        return co.db(file).scalar(QStringLiteral("select count(*) from strecrit where ") + where).toInt();
    }
    // Reads one column of strspecif as text. The column name is pasted into the SQL.
    QString setting(const QString& field)
    {
        return co.talvero().scalar(QStringLiteral("select ") + field + QStringLiteral(" from strspecif")).toString();
    }
    // Writes the start and end both as display text and as sort keys. A null key gives null in
    // both columns.
    void period(const QVariant& deb, const QVariant& fin)
    {
        auto text = [](const QVariant& k) { return k.isNull() ? QVariant() : QVariant(dates::fromKey(k.toString())); };
        co.talvero().execute(QStringLiteral("UPDATE strspecif SET date_deb = ?, date_deb_tri = ?, date_fin = ?, "
                                            "date_fin_tri = ?"),
                             {text(deb), deb, text(fin), fin});
    }
};

// Opened through the menu after a real start. Labels and axis names come from strspecif, and a
// null axis shows empty. The start is set, so it shows but is locked, while the end stays editable
// and the closing frame is hidden.
TEST_F(Preferences, ShowTheSettingsOfTheCompanyWithASetStartLocked)
{
    co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_ana1 = 'Chantiers', spe_ana2 = NULL, "
                                        "SPE_ANA6 = 'Sites', spe_nom = 'NOUVEAU NOM', spe_cod = 'QD'"));
    ensureWindow(QStringLiteral("QD_anal"));
    co.writePathFile(co.data());
    QD_compta* w = start();
    setUi(std::make_unique<ScriptedUi>());
    w->menuAction(QStringLiteral("mnu1_fic_pref"))->trigger();
    Form* f = WindowRegistry::instance().find(QStringLiteral("QD_preference"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("les préférences de ce dossier"));
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("Label1"))->text(), QStringLiteral("Intutulé du dossier : NOUVEAU NOM"));
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("Label2"))->text(), QStringLiteral("Code du dossier : QD"));
    EXPECT_EQ(child<QLineEdit>(f, QStringLiteral("txtspe_ana1"))->text(), QStringLiteral("Chantiers"));
    EXPECT_EQ(child<QLineEdit>(f, QStringLiteral("txtspe_ana2"))->text(), QString());
    EXPECT_EQ(child<QLineEdit>(f, QStringLiteral("txtspe_ana6"))->text(), QStringLiteral("Sites"));
    EXPECT_EQ(box(f, "mskdeb")->text(), QStringLiteral("01/01/2026"));
    EXPECT_FALSE(box(f, "mskdeb")->isEnabled());
    EXPECT_EQ(box(f, "mskfin")->text(), QStringLiteral("31/12/2026"));
    EXPECT_TRUE(box(f, "mskfin")->isEnabled());
    EXPECT_FALSE(child<QWidget>(f, QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(sui().messages.empty());
}

TEST_F(Preferences, SavingWritesTheLabelsAndThePeriodThenEndsTheProgram)
{
    // With no period set, the start box shows its empty mask and can be edited.
    period(QVariant(), QVariant());
    co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_ana3 = 'Ancien'"));
    Form* f = open();
    EXPECT_EQ(box(f, "mskdeb")->text(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(box(f, "mskdeb")->isEnabled());
    child<QLineEdit>(f, QStringLiteral("txtspe_ana1"))->setText(QStringLiteral("Chantiers"));
    child<QLineEdit>(f, QStringLiteral("txtspe_ana3"))->clear();
    child<QLineEdit>(f, QStringLiteral("txtspe_ana6"))->setText(QStringLiteral("Sites"));

    // Refused while a box is empty or the end is before the start.
    const std::pair<const char*, const char*> refused[] = {
        {"", ""}, {"01/01/2026", ""}, {"", "31/12/2026"}, {"02/01/2026", "01/01/2026"}, {"01/01/2027", "31/12/2026"}};
    // Any empty box, or an end before the start, is refused with the focus on the start box.
    // Nothing is written, so date_deb_tri stays null.
    for (const auto& [deb, fin] : refused) {
        SCOPED_TRACE(std::string(deb) + "-" + fin);
        setUi(std::make_unique<ScriptedUi>());
        box(f, "mskdeb")->setText(QLatin1String(deb));
        box(f, "mskfin")->setText(QLatin1String(fin));
        click(f, "cmdok");
        EXPECT_EQ(sui().texts(), QStringList{QStringLiteral("dates incohérentes")});
        EXPECT_EQ(f->focusWidget(), box(f, "mskdeb"));
        EXPECT_EQ(sui().quits, 0);
        EXPECT_TRUE(co.talvero().scalar(QStringLiteral("select date_deb_tri from strspecif")).isNull());
    }

    // A start equal to the end is accepted.
    setUi(std::make_unique<ScriptedUi>());
    // A one-day period is accepted. Saving ends the program and writes both forms of each date.
    box(f, "mskdeb")->setText(QStringLiteral("01/07/2026"));
    box(f, "mskfin")->setText(QStringLiteral("01/07/2026"));
    click(f, "cmdok");
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_EQ(sui().quits, 1);
    EXPECT_EQ(setting(QStringLiteral("spe_ana1")), QStringLiteral("Chantiers"));
    EXPECT_EQ(setting(QStringLiteral("spe_ana3")), QString());
    // A cleared axis name is saved as an empty string, not as NULL.
    EXPECT_FALSE(co.talvero().scalar(QStringLiteral("select spe_ana3 from strspecif")).isNull());
    EXPECT_EQ(setting(QStringLiteral("spe_ana6")), QStringLiteral("Sites"));
    EXPECT_EQ(setting(QStringLiteral("date_deb")), QStringLiteral("01/07/2026"));
    EXPECT_EQ(setting(QStringLiteral("date_deb_tri")), QStringLiteral("20260701"));
    EXPECT_EQ(setting(QStringLiteral("date_fin")), QStringLiteral("01/07/2026"));
    EXPECT_EQ(setting(QStringLiteral("date_fin_tri")), QStringLiteral("20260701"));
}

// With a locked start, an end before it is refused and the focus goes to the end box. The start is
// written back unchanged as 20260101.
TEST_F(Preferences, ALockedStartIsRewrittenAsItWasAndTheFocusGoesToTheEnd)
{
    Form* f = open();
    box(f, "mskfin")->setText(QStringLiteral("01/12/2025"));
    click(f, "cmdok");
    EXPECT_EQ(sui().texts(), QStringList{QStringLiteral("dates incohérentes")});
    EXPECT_EQ(f->focusWidget(), box(f, "mskfin"));
    box(f, "mskfin")->setText(QStringLiteral("30/06/2027"));
    click(f, "cmdok");
    EXPECT_EQ(sui().quits, 1);
    EXPECT_EQ(setting(QStringLiteral("date_deb_tri")), QStringLiteral("20260101"));
    EXPECT_EQ(setting(QStringLiteral("date_fin_tri")), QStringLiteral("20270630"));
}

// Losing the focus completes a two-digit year, for example 01/09/25 becomes 01/09/2025. An
// impossible date such as 31/02/2024, or an empty box, turns back into the mask, while the leap
// day 29/02/2024 is kept.
TEST_F(Preferences, ADateBoxLosingTheFocusCompletesTheYearOrEmptiesItself)
{
    period(QVariant(), QVariant());
    Form* f = open();
    const std::pair<const char*, const char*> cases[] = {
        {"01/09/25", "01/09/2025"}, {"31/02/2024", "__/__/____"}, {"29/02/2024", "29/02/2024"}, {"", "__/__/____"}};
    for (const auto& [typed, shown] : cases) {
        DateBox* b = box(f, "mskfin");
        b->setText(QLatin1String(typed));
        // The FocusOut event is sent directly, so no real change of focus is needed.
        QEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(b, &out);
        EXPECT_EQ(b->text(), QLatin1String(shown)) << typed;
    }
}

// A copy of the context is taken first, so Cancel can be shown to leave it and the settings
// unchanged.
TEST_F(Preferences, CancelChangesNothing)
{
    const RunContext before = ctx;
    Form* f = open();
    child<QLineEdit>(f, QStringLiteral("txtspe_ana1"))->setText(QStringLiteral("Perdu"));
    box(f, "mskfin")->setText(QStringLiteral("30/06/2027"));
    click(f, "Cmdannule");
    EXPECT_EQ(setting(QStringLiteral("spe_ana1")), QString());
    EXPECT_EQ(setting(QStringLiteral("date_fin_tri")), QStringLiteral("20261231"));
    EXPECT_EQ(ctx.exo_deb_tri, before.exo_deb_tri);
    EXPECT_EQ(ctx.code_dossier, before.code_dossier);
    EXPECT_EQ(sui().quits, 0);
}

// With an empty ledger, both labels say there is nothing, and the closing button shows while the
// history file exists.
TEST_F(Preferences, TheClosingAreaShowsTheOpenAndClosedRanges)
{
    Form* f = open();
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("lblecrit"))->text(), QStringLiteral("Aucune écriture n'est saisie.. "));
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("lblcloture"))->text(), QStringLiteral("Aucune ecriture n'est clôturée"));
    EXPECT_TRUE(child<QPushButton>(f, QStringLiteral("cmdcloture"))->isVisible());
    delete f;

    // The "**" line dated 02/12/2025 is left out of the open range. The range runs from the
    // earliest to the latest other line, 05/03 to 20/04, whatever the insertion order. The month
    // offered is the earliest one, 03/2026.
    line(QStringLiteral("**"), 1, QStringLiteral("02/12/2025"), QStringLiteral("411000001"), 10, QStringLiteral("D"));
    line(QStringLiteral("60"), 2, QStringLiteral("20/04/2026"), QStringLiteral("401000001"), 10, QStringLiteral("C"));
    line(QStringLiteral("70"), 3, QStringLiteral("05/03/2026"), QStringLiteral("411000001"), 10, QStringLiteral("D"));
    line(QStringLiteral("70"), 4, QStringLiteral("15/01/2026"), QStringLiteral("411000001"), 10, QStringLiteral("D"),
         QStringLiteral("00000000"), QStringLiteral("histcompta.mdb"));
    line(QStringLiteral("70"), 5, QStringLiteral("28/02/2026"), QStringLiteral("411000001"), 10, QStringLiteral("D"),
         QStringLiteral("00000000"), QStringLiteral("histcompta.mdb"));
    f = open();
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("lblecrit"))->text(),
              QStringLiteral("Ecritures non cloturées du : 05/03/2026 au 20/04/2026"));
    EXPECT_EQ(child<MonthBox>(f, QStringLiteral("mskclo"))->text(), QStringLiteral("03/2026"));
    EXPECT_EQ(child<QPushButton>(f, QStringLiteral("cmdcloture"))->text(), QStringLiteral("Clôture du Mois : 03/2026"));
    // The closed range is the earliest to latest date found in histcompta.mdb.
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("lblcloture"))->text(),
              QStringLiteral("Ecritures cloturées du : 15/01/2026 au 28/02/2026"));
    delete f;

    // Without the history file, the closing button is hidden.
    QFile::remove(co.data() + QStringLiteral("histcompta.mdb"));
    f = open();
    EXPECT_FALSE(child<QPushButton>(f, QStringLiteral("cmdcloture"))->isVisible());
}

TEST_F(Preferences, TheClosingMovesTheOldestMonthAndTheStartInOneGo)
{
    // The period starts on 1 March, and the context start is set to match.
    period(QStringLiteral("20260301"), QStringLiteral("20261231"));
    co.enter();
    ctx.exo_deb_tri = QStringLiteral("20260301");
    line(QStringLiteral("**"), 1, QStringLiteral("10/03/2026"), QStringLiteral("411000001"), 5, QStringLiteral("D"));
    line(QStringLiteral("00"), 2, QStringLiteral("01/03/2026"), QStringLiteral("512000000"), 100, QStringLiteral("D"));
    line(QStringLiteral("60"), 3, QStringLiteral("31/03/2026"), QStringLiteral("401000001"), 120.5, QStringLiteral("C"));
    line(QStringLiteral("60"), 3, QStringLiteral("31/03/2026"), QStringLiteral("607000000"), 120.5, QStringLiteral("D"));
    line(QStringLiteral("70"), 4, QStringLiteral("02/04/2026"), QStringLiteral("411000001"), 60, QStringLiteral("D"));
    line(QStringLiteral("70"), 1, QStringLiteral("15/02/2026"), QStringLiteral("411000009"), 9, QStringLiteral("D"),
         QStringLiteral("00000000"), QStringLiteral("histcompta.mdb"));

    Form* f = open();
    click(f, "cmdcloture");
    EXPECT_TRUE(child<QWidget>(f, QStringLiteral("Frame1"))->isVisible());
    EXPECT_FALSE(child<QPushButton>(f, QStringLiteral("cmdok"))->isVisible());
    EXPECT_FALSE(child<QPushButton>(f, QStringLiteral("Cmdannule"))->isVisible());
    // Abandoning hides the closing frame, brings back OK, and leaves all five lines in the ledger.
    click(f, "cmdabd_clo");
    EXPECT_FALSE(child<QWidget>(f, QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(child<QPushButton>(f, QStringLiteral("cmdok"))->isVisible());
    EXPECT_EQ(count(QStringLiteral("compta.mdb")), 5);

    click(f, "cmdcloture");
    click(f, "cmdval_clo");
    EXPECT_EQ(sui().texts(), QStringList{kDone});
    // The month left the ledger for the history, the "**" line stayed.
    EXPECT_EQ(count(QStringLiteral("compta.mdb")), 2);
    EXPECT_EQ(count(QStringLiteral("compta.mdb"), QStringLiteral("mvt_num = '**'")), 1);
    EXPECT_EQ(count(QStringLiteral("compta.mdb"), QStringLiteral("tri_mvt = '20260402'")), 1);
    EXPECT_EQ(count(QStringLiteral("histcompta.mdb")), 4);
    Recordset h = co.db(QStringLiteral("histcompta.mdb"))
                      .query(QStringLiteral("select * from strecrit where mvt_cpt = '401000001'"));
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.text(QStringLiteral("mvt_num")), QStringLiteral("60"));
    EXPECT_EQ(h.number(QStringLiteral("mvt_mon")), 120.5);
    EXPECT_EQ(h.text(QStringLiteral("mvt_c")), QStringLiteral("120.50"));
    EXPECT_EQ(h.text(QStringLiteral("mvt_licp")), QStringLiteral("compl"));
    EXPECT_EQ(h.text(QStringLiteral("mvt_fac")), QStringLiteral("F12"));
    EXPECT_EQ(h.text(QStringLiteral("mvt_ana1")), QStringLiteral("CH1"));
    EXPECT_EQ(h.text(QStringLiteral("mvt_ana6")), QStringLiteral("AX6"));
    EXPECT_EQ(h.text(QStringLiteral("mvt_bqe")), QStringLiteral("__/__/____"));
    // The history copy keeps the amounts, the labels and the axes 1 and 6. The tri_ana columns
    // read back empty and mvt_tri is null, even though the ledger rows held values there.
    for (const char* t : {"tri_ana", "tri_ana1", "tri_ana6"})
        EXPECT_EQ(h.text(QLatin1String(t)), QString()) << t;
    EXPECT_TRUE(h.isNull(QStringLiteral("mvt_tri")));
    // The new start, in the settings, the start box and the run context.
    EXPECT_EQ(setting(QStringLiteral("date_deb")), QStringLiteral("01/04/2026"));
    // The start moves to the first day of the next month in the settings, the start box and the
    // context. The open period then begins on 20260401.
    EXPECT_EQ(setting(QStringLiteral("date_deb_tri")), QStringLiteral("20260401"));
    EXPECT_EQ(setting(QStringLiteral("date_fin_tri")), QStringLiteral("20261231"));
    EXPECT_EQ(box(f, "mskdeb")->text(), QStringLiteral("01/04/2026"));
    EXPECT_EQ(ctx.exo_deb_tri, QStringLiteral("20260401"));
    EXPECT_FALSE(dates::inOpenPeriod(QStringLiteral("20260331")));
    EXPECT_TRUE(dates::inOpenPeriod(QStringLiteral("20260401")));
    // The window stays and offers the next month.
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(child<QWidget>(f, QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(child<QPushButton>(f, QStringLiteral("cmdok"))->isVisible());
    EXPECT_EQ(child<QPushButton>(f, QStringLiteral("cmdcloture"))->text(), QStringLiteral("Clôture du Mois : 04/2026"));
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("lblcloture"))->text(),
              QStringLiteral("Ecritures cloturées du : 15/02/2026 au 31/03/2026"));
    EXPECT_EQ(sui().quits, 0);
}

// Closing the December line rolls the start over to 1 January of the next year and leaves the
// ledger empty.
TEST_F(Preferences, ClosingDecemberStartsTheNextYear)
{
    period(QStringLiteral("20251201"), QStringLiteral("20261231"));
    line(QStringLiteral("70"), 1, QStringLiteral("31/12/2025"), QStringLiteral("411000001"), 10, QStringLiteral("D"));
    Form* f = open();
    click(f, "cmdcloture");
    click(f, "cmdval_clo");
    EXPECT_EQ(sui().texts(), QStringList{kDone});
    EXPECT_EQ(setting(QStringLiteral("date_deb")), QStringLiteral("01/01/2026"));
    EXPECT_EQ(setting(QStringLiteral("date_deb_tri")), QStringLiteral("20260101"));
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("lblecrit"))->text(), QStringLiteral("Aucune écriture n'est saisie.. "));
}

TEST_F(Preferences, AMonthThatCannotBeClosedIsRefusedAndNothingMoves)
{
    const struct {
        const char* name;
        const char* profile;
        const char* jrx;
        const char* cpt;
        QVariant triBqe;
        const char* deb;
        const char* fin;
        QString message;  // empty: closed
    } cases[] = {
        {"schedule journal", "ST", "90", "411000001", QStringLiteral("00000000"), "20260301", "20261231", kSchedule},
        {"forecast journal", "ST", "99", "411000001", QStringLiteral("00000000"), "20260301", "20261231", kSchedule},
        {"journal 89", "ST", "89", "411000001", QStringLiteral("00000000"), "20260301", "20261231", {}},
        {"KX unpointed bank line", "KX", "52", "512000000", QStringLiteral("00000000"), "20260301", "20261231", kPointing},
        {"KX pointed bank line", "KX", "52", "512000000", QStringLiteral("20260405"), "20260301", "20261231", {}},
        {"KX bank line in journal 00", "KX", "00", "512000000", QStringLiteral("00000000"), "20260301", "20261231", {}},
        {"KX bank line never pointed", "KX", "52", "512000000", QVariant(), "20260301", "20261231", {}},
        {"other profile, unpointed bank line", "QD", "52", "512000000", QStringLiteral("00000000"), "20260301",
         "20261231", {}},
        {"start after the end", "ST", "70", "411000001", QStringLiteral("00000000"), "20260301", "20260331",
         QStringLiteral("impossible - la clôture de ce mois placerait le début de la période au 01/04/2026, après la "
                        "fin de la période le 31/03/2026")},
        {"start moved backwards", "ST", "70", "411000001", QStringLiteral("00000000"), "20260501", "20261231",
         QStringLiteral("impossible - la clôture de ce mois ramènerait le début de la période au 01/04/2026, avant le "
                        "01/05/2026")},
    };
    // Each case has a March line in journal 70, the case's own line on 20/03, and an April line. A
    // closing moves two lines, while a refusal moves none, keeps the start and closes the window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUi(std::make_unique<ScriptedUi>());
        // Both files are emptied each time, so the counts belong to one case only.
        co.compta().execute(QStringLiteral("DELETE FROM strecrit"));
        co.db(QStringLiteral("histcompta.mdb")).execute(QStringLiteral("DELETE FROM strecrit"));
        period(QLatin1String(c.deb), QLatin1String(c.fin));
        // The profile is set both in the context and in spe_cod.
        ctx.code_dossier = QLatin1String(c.profile);
        co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_cod = ?"), {ctx.code_dossier});
        line(QStringLiteral("70"), 1, QStringLiteral("10/03/2026"), QStringLiteral("411000001"), 10, QStringLiteral("D"));
        line(QLatin1String(c.jrx), 2, QStringLiteral("20/03/2026"), QLatin1String(c.cpt), 10, QStringLiteral("C"), c.triBqe);
        line(QStringLiteral("70"), 3, QStringLiteral("02/04/2026"), QStringLiteral("411000001"), 10, QStringLiteral("D"));
        ctx.exo_deb_tri = QLatin1String(c.deb);
        Form* f = open();
        click(f, "cmdcloture");
        click(f, "cmdval_clo");
        // Flushes deferred deletes so a window closed by a refusal is no longer found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.message.isEmpty()) {
            EXPECT_EQ(sui().texts(), QStringList{kDone});
            EXPECT_EQ(count(QStringLiteral("histcompta.mdb")), 2);
            EXPECT_EQ(count(QStringLiteral("compta.mdb")), 1);
            delete f;
        } else {
            EXPECT_EQ(sui().texts(), QStringList{c.message});
            EXPECT_EQ(count(QStringLiteral("compta.mdb")), 3);
            EXPECT_EQ(count(QStringLiteral("histcompta.mdb")), 0);
            EXPECT_EQ(setting(QStringLiteral("date_deb_tri")), QLatin1String(c.deb));
            EXPECT_EQ(ctx.exo_deb_tri, QLatin1String(c.deb));
            // The preferences window closes on a refusal.
            EXPECT_EQ(WindowRegistry::instance().find(QStringLiteral("QD_preference")), nullptr);
        }
        // The wait cursor is off again on both paths.
        EXPECT_FALSE(sui().waitCursor);
    }
}

// In the first case a trigger stops the copy into the history at piece 3. In the second, every
// line is copied, then the deletion from the ledger stops at piece 3. Either way, both files and
// the start stay as they were.
TEST_F(Preferences, AStatementFailingHalfWayLeavesBothFilesAsTheyWere)
{
    const struct {
        const char* file;
        const char* trigger;
    } cases[] = {
        // The copy stops at its second line.
        {"histcompta.mdb", "CREATE TRIGGER stop BEFORE INSERT ON strecrit WHEN NEW.mvt_pie = 3 "
                           "BEGIN SELECT RAISE(ABORT, 'disque plein'); END"},
        // Every line is copied, then the deletion stops half-way.
        {"compta.mdb", "CREATE TRIGGER stop BEFORE DELETE ON strecrit WHEN OLD.mvt_pie = 3 "
                       "BEGIN SELECT RAISE(ABORT, 'verrou'); END"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        setUi(std::make_unique<ScriptedUi>());
        co.compta().execute(QStringLiteral("DELETE FROM strecrit"));
        co.db(QStringLiteral("histcompta.mdb")).execute(QStringLiteral("DELETE FROM strecrit"));
        // Drops a trigger left in either file by an earlier case before the lines are added.
        for (const char* file : {"compta.mdb", "histcompta.mdb"})
            co.db(QLatin1String(file)).execute(QStringLiteral("DROP TRIGGER IF EXISTS stop"));
        line(QStringLiteral("70"), 1, QStringLiteral("15/01/2026"), QStringLiteral("411000001"), 10, QStringLiteral("D"),
             QStringLiteral("00000000"), QStringLiteral("histcompta.mdb"));
        // Pieces 2 to 4 are the March lines, and each amount equals its piece number.
        for (int pie = 2; pie <= 4; ++pie)
            line(QStringLiteral("70"), pie, QStringLiteral("10/03/2026"), QStringLiteral("411000001"), pie,
                 QStringLiteral("D"));
        line(QStringLiteral("70"), 5, QStringLiteral("10/04/2026"), QStringLiteral("411000001"), 5, QStringLiteral("D"));
        period(QStringLiteral("20260301"), QStringLiteral("20261231"));
        ctx.exo_deb_tri = QStringLiteral("20260301");
        // The trigger is added last, after the emptying and the new lines, so only the closing
        // meets it.
        co.db(QLatin1String(c.file)).execute(QLatin1String(c.trigger));

        Form* f = open();
        click(f, "cmdcloture");
        click(f, "cmdval_clo");
        ASSERT_EQ(sui().messages.size(), 1u);
        EXPECT_TRUE(sui().lastText().startsWith(QStringLiteral("L'erreur suivante s'est produite:")));
        EXPECT_EQ(count(QStringLiteral("compta.mdb")), 4);
        EXPECT_EQ(count(QStringLiteral("histcompta.mdb")), 1);
        EXPECT_EQ(setting(QStringLiteral("date_deb_tri")), QStringLiteral("20260301"));
        EXPECT_EQ(ctx.exo_deb_tri, QStringLiteral("20260301"));
        EXPECT_FALSE(sui().waitCursor);

        // Once the cause is gone, the same month closes whole.
        co.db(QLatin1String(c.file)).execute(QStringLiteral("DROP TRIGGER stop"));
        setUi(std::make_unique<ScriptedUi>());
        click(f, "cmdcloture");
        click(f, "cmdval_clo");
        EXPECT_EQ(sui().texts(), QStringList{kDone});
        EXPECT_EQ(count(QStringLiteral("compta.mdb")), 1);
        EXPECT_EQ(count(QStringLiteral("histcompta.mdb")), 4);
        EXPECT_EQ(count(QStringLiteral("histcompta.mdb"), QStringLiteral("tri_mvt like '202603%'")), 3);
        delete f;
    }
}

// With an empty ledger, validating shows a message and keeps both the start and the window.
TEST_F(Preferences, WithNothingToCloseTheButtonSaysSoAndWritesNothing)
{
    Form* f = open();
    click(f, "cmdcloture");
    click(f, "cmdval_clo");
    EXPECT_EQ(sui().texts(), QStringList{QStringLiteral("Aucune écriture n'est à clôturer.")});
    EXPECT_EQ(setting(QStringLiteral("date_deb_tri")), QStringLiteral("20260101"));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Preferences, AHistoryWithoutTheSixthAxisStillTakesTheMonth)
{
    const Database hist = co.db(QStringLiteral("histcompta.mdb"));
    // The history table is rebuilt without the sixth axis columns. The closing still moves the
    // line and advances the start to 20260201.
    hist.execute(QStringLiteral("DROP TABLE strecrit"));
    hist.execute(QStringLiteral(
        "CREATE TABLE strecrit (mvt_num TEXT, mvt_pie INTEGER, mvt_mvt INTEGER, mvt_lib TEXT, mvt_licp TEXT, "
        "mvt_cpt TEXT, mvt_mon REAL, mvt_cod TEXT, mvt_let TEXT, mvt_rel1 TEXT, mvt_rel2 TEXT, dte_mvt TEXT, "
        "dech_mvt TEXT, tri_mvt TEXT, mvt_glv TEXT, mvt_d TEXT, mvt_c TEXT, mvt_bqe TEXT, tri_bqe TEXT, "
        "mvt_ana1 TEXT, mvt_ana2 TEXT, mvt_ana3 TEXT, mvt_ana4 TEXT, mvt_ana5 TEXT, tri_ana TEXT, tri_ana1 TEXT, "
        "tri_ana2 TEXT, tri_ana3 TEXT, tri_ana4 TEXT, tri_ana5 TEXT, mvt_fac TEXT, mvt_tri TEXT)"));
    line(QStringLiteral("70"), 1, QStringLiteral("10/01/2026"), QStringLiteral("411000001"), 10, QStringLiteral("D"));
    Form* f = open();
    click(f, "cmdcloture");
    click(f, "cmdval_clo");
    EXPECT_EQ(sui().texts(), QStringList{kDone});
    EXPECT_EQ(count(QStringLiteral("histcompta.mdb")), 1);
    EXPECT_EQ(count(QStringLiteral("compta.mdb")), 0);
    EXPECT_EQ(setting(QStringLiteral("date_deb_tri")), QStringLiteral("20260201"));
}
