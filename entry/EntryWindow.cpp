/*
 * Runs the entry window: a browse of one journal's lines in strecrit with filters, and an entry
 * pane where a header is validated and lines are then added, reopened, rewritten or removed until
 * the piece balances. Boxes are read into HeaderInput and EntryLine, checked by EntryRules and
 * written by EntryLedger. Hidden boxes carry the current journal, piece, line, side, date key and
 * former date key between handlers. The flags mode_ajout_ and mode_modif_ choose between adding
 * and rewriting, and focus changes through eventFilter drive much of the flow. load must run
 * first, because guarded refuses every handler until it has made the ledger and rules.
 */
#include "entry/EntryWindow.h"
#include "common/core/AppError.h"
#include "common/core/Dates.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/Controls.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include "common/widgets/CodeCombo.h"
#include "common/widgets/DateBox.h"
#include "common/widgets/QueryGrid.h"
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// First and last items of the account chooser; cherche_compte acts only while the first is
// current, and an item starting with "Créer" opens the account picker.
const QString kSelectAccount = QStringLiteral("Sélectionner un compte");
const QString kCreateAccount = QStringLiteral("Créer un compte");
// First item of each analytic list; choix_analytique writes its "000" into the box.
const QString kNoAnalytic = QStringLiteral("000 # Non défini");
// Object names of the lists and labels by axis; only the first five or six are used, as buildLines
// builds.
const char* const kAxisList[6] = {"Combo3", "Combo4", "Combo5", "Combo6", "Combo8", "Combo10"};
const char* const kAxisLabel[6] = {"Label9", "Label10", "Label11", "Label12", "Label19", "Label20"};

using controls::named;
using controls::textBox;

// A named text box kept out of view; selnum is one, holding the journal code the browse filters
// on.
QLineEdit* hiddenBox(const QString& name, QWidget* parent)
{
    QLineEdit* e = textBox(name, 0, parent);
    e->hide();
    return e;
}

// The value of an amount box as the user typed it, or nothing.
std::optional<Amount> amountOf(const QLineEdit* e) { return Amount::parse(e->text()); }

// A typed account prefix narrows the list only when it reads as a number.
bool readsAsNumber(const QString& t)
{
    // An optional sign, digits, and one decimal part with a point or a comma, with blanks around.
    // "41", " 401 ", "6." and "+7,5" match; "" and "41A" do not.
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?\\d+([.,]\\d*)?\\s*$"));
    return re.match(t).hasMatch();
}

// The amount as a box shows it unformatted, with the regional comma: 120, 1250,5, 0,45.
QString plainRegional(const Amount& a)
{
    // A plain text ".5" becomes "0,5", "-.25" becomes "-0,25" and "1250.5" becomes "1250,5", so
    // the box holds text Amount::parse reads back.
    QString s = a.plain().trimmed();
    if (s.startsWith(QLatin1Char('.')))
        s.prepend(QLatin1Char('0'));
    else if (s.startsWith(QLatin1String("-.")))
        s.insert(1, QLatin1Char('0'));
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}
}

// Shown by lineLost when the line or piece picked is no longer in the table.
const QString EntryWindow::kLineLost = QStringLiteral("un problème est survenu .. Veuillez recommencer votre opération");

EntryWindow::EntryWindow(const EntryConfig& config, QWidget* parent) : Form(parent), cfg_(config)
{
    // Both panes are built here, but the databases are opened later by load; until then guarded
    // refuses the handlers.
    setWindowTitle(cfg_.caption);
    auto* main = new QVBoxLayout(this);
    buildBrowse();
    buildEntry();
    main->addWidget(Frame1);
    main->addWidget(Frmoption);
    main->addWidget(DBGrid1_caption);
    main->addWidget(DBGrid1, 1);
    main->addWidget(Frame3, 1);
    // These boxes are never laid out. They are reparented to the window and hidden, so they only
    // carry the current key, line number, side and date keys.
    for (auto* h : {txtmvt_num, txtmvt_pie, txtmvt_mvt, txtmvt_cod, txttri_mvt, txttri_anc})
        h->setParent(this), h->hide();
    connectHandlers();
    // The window starts on the browse.
    Frame3->hide();
    resize(900, 640);
}

EntryWindow::~EntryWindow() = default;

// Runs a handler only once load has made the ledger and the rules, and shows any AppError through
// aff_erreur instead of letting it leave the slot.
template <class F> void EntryWindow::guarded(F&& f)
{
    try {
        // An opening that stopped half-way leaves the window without its
        // databases: its handlers report it instead of running.
        if (!ledger_ || !rules_)
            throw AppError(91, QStringLiteral("Variable objet ou variable de bloc With non définie"));
        f();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

void EntryWindow::buildBrowse()
{
    // Filters of the browse.
    Frame1 = named(new QGroupBox, "Frame1");
    auto* g = new QGridLayout(Frame1);
    Combo1 = named(new CodeCombo, "Combo1");
    // Not editable, so choix_journal always reads a listed journal, whose first two characters are
    // its code.
    Combo1->setEditable(false);
    seldate = named(new DateBox, "seldate");
    selcpt = textBox("selcpt", 9);
    selana1 = textBox("selana1", 9);
    selpie = textBox("selpie", 9);
    selmont = textBox("selmont", 9);
    selnum = hiddenBox("selnum", Frame1);
    g->addWidget(new QLabel(cfg_.journalLabel), 0, 0);
    g->addWidget(Combo1, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Date >=")), 1, 0);
    g->addWidget(seldate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("N° Compte =")), 1, 2);
    g->addWidget(selcpt, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Analytique  =")), 2, 0);
    g->addWidget(selana1, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("N° Pièce =")), 2, 2);
    g->addWidget(selpie, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Montant =")), 3, 0);
    g->addWidget(selmont, 3, 1);

    // New-piece buttons.
    Frmoption = named(new QFrame, "Frmoption");
    auto* h = new QHBoxLayout(Frmoption);
    cmdajout2 = named(new QPushButton(QStringLiteral("&Saisie d'une opération")), "cmdajout2");
    cmdajout1 = named(new QPushButton, "cmdajout1");
    cmdajout1->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    h->addWidget(cmdajout1);
    h->addWidget(cmdajout2);
    h->addStretch();

    DBGrid1_caption = named(new QLabel, "DBGrid1_caption");
    DBGrid1 = named(new QueryGrid, "DBGrid1");
    // The browse columns name strecrit fields, with the date key last.
    DBGrid1->setColumns({{"dte_mvt", "Date", 80},
                         {"mvt_pie", "Pièce", 50},
                         {"mvt_mvt", "Mvt", 40},
                         {"mvt_cpt", "N° Cpte", 90},
                         {"mvt_ana1", "Analytique", 80},
                         {"mvt_lib", "Libellé", 220},
                         {"mvt_d", "Débit", 90, true},
                         {"mvt_c", "Crédit", 90, true},
                         {"tri_mvt", "date", 70}});
}

void EntryWindow::buildEntry()
{
    // The entry pane: the header with its abandon button, the grid of the piece's lines, then the
    // line boxes.
    Frame3 = named(new QGroupBox(cfg_.caption), "Frame3");
    auto* v = new QVBoxLayout(Frame3);
    auto* top = new QHBoxLayout;
    top->addWidget(buildHeader(), 1);
    cmdsup_bqe = named(new QPushButton(QStringLiteral("Abandonner")), "cmdsup_bqe");
    top->addWidget(cmdsup_bqe, 0, Qt::AlignTop);
    v->addLayout(top);
    auto* caption2 = new QLabel(QStringLiteral("DETAIL DE L'OPERATION"));
    v->addWidget(caption2);
    DBGrid2 = named(new QueryGrid, "DBGrid2");
    DBGrid2->setColumns({{"dte_mvt", "Date", 80},
                         {"mvt_pie", "Pièce", 45},
                         {"mvt_mvt", "Mvt", 35},
                         {"mvt_cpt", "N° Cpte", 85},
                         {"mvt_ana1", "Analytique", 75},
                         {"mvt_lib", "Libellé", 150},
                         {"mvt_licp", "Complément de libellé", 150},
                         {"mvt_d", "Débit", 80, true},
                         {"mvt_c", "Crédit", 80, true},
                         {"tri_mvt", "date", 70}});
    v->addWidget(DBGrid2, 1);
    v->addWidget(buildLines());
    // The key-carrying boxes the constructor hides.
    txtmvt_num = textBox("txtmvt_num");
    txtmvt_pie = textBox("txtmvt_pie");
    txtmvt_mvt = textBox("txtmvt_mvt");
    txtmvt_cod = textBox("txtmvt_cod");
    txttri_mvt = textBox("txttri_mvt");
    txttri_anc = textBox("txttri_anc");
}

QWidget* EntryWindow::buildHeader()
{
    Frame4 = named(new QGroupBox, "Frame4");
    auto* g = new QGridLayout(Frame4);
    mskdte_mvt = named(new DateBox, "mskdte_mvt");
    mskdech_mvt = named(new DateBox, "mskdech_mvt");
    txtmvt_cpt_tiers = textBox("txtmvt_cpt_tiers");
    Combo7 = named(new CodeCombo, "Combo7");
    txtmvt_lib = textBox("txtmvt_lib", 30);
    txtmvt_mon_tot = textBox("txtmvt_mon_tot");
    // The invoice option makes the header a credit (C) and the credit note a debit (D), as
    // choix_sens_entete sets txtmvt_cod.
    Option2[0] = named(new QRadioButton(QStringLiteral("Facture")), "Option2_0");
    Option2[1] = named(new QRadioButton(QStringLiteral("Avoir")), "Option2_1");
    auto* group2 = new QButtonGroup(Frame4);
    group2->addButton(Option2[0]);
    group2->addButton(Option2[1]);
    cmdval_bqe = named(new QPushButton(QStringLiteral("Valider")), "cmdval_bqe");
    g->addWidget(new QLabel(QStringLiteral("Date")), 0, 0);
    g->addWidget(mskdte_mvt, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Echéance")), 0, 2);
    g->addWidget(mskdech_mvt, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Fournisseurs")), 1, 0);
    g->addWidget(txtmvt_cpt_tiers, 1, 1);
    g->addWidget(Combo7, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Libellé")), 2, 0);
    g->addWidget(txtmvt_lib, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Montant")), 3, 0);
    g->addWidget(txtmvt_mon_tot, 3, 1);
    g->addWidget(Option2[0], 3, 2);
    g->addWidget(Option2[1], 3, 3);
    g->addWidget(cmdval_bqe, 4, 3);
    return Frame4;
}

QWidget* EntryWindow::buildLines()
{
    Frame2 = named(new QGroupBox, "Frame2");
    auto* g = new QGridLayout(Frame2);
    Label8 = named(new QLabel(QStringLiteral("N° Compte")), "Label8");
    txtmvt_cpt = textBox("txtmvt_cpt", 9);
    QFont bold = txtmvt_cpt->font();
    bold.setBold(true);
    txtmvt_cpt->setFont(bold);
    Combo2 = named(new CodeCombo, "Combo2");
    cmdsuite = named(new QPushButton(QStringLiteral("Création terminée - Valider")), "cmdsuite");
    g->addWidget(Label8, 0, 0);
    g->addWidget(txtmvt_cpt, 0, 1);
    g->addWidget(Combo2, 0, 2);
    g->addWidget(cmdsuite, 0, 3);
    // At least five and at most six axes are built, whatever the config says. anaList, anaBox and
    // anaLabel stay null past the last axis, and the loops over them check for that.
    const int axes = qBound(5, cfg_.analyticAxes, 6);
    for (int a = 0; a < axes; ++a) {
        anaLabel[a] = named(new QLabel(QStringLiteral("Analytique %1").arg(a + 1)), kAxisLabel[a]);
        anaBox[a] = textBox(QStringLiteral("txtmvt_ana%1").arg(a + 1), 9);
        // Read-only: a code reaches the box only from its list, through choix_analytique or
        // defaut_analytique.
        anaBox[a]->setReadOnly(true);
        anaList[a] = named(new CodeCombo, kAxisList[a]);
        g->addWidget(anaLabel[a], a + 1, 0);
        g->addWidget(anaBox[a], a + 1, 1);
        g->addWidget(anaList[a], a + 1, 2);
    }
    txtmvt_licp = textBox("txtmvt_licp", 30);
    txtmvt_mon = textBox("txtmvt_mon", 9);
    Option3[0] = named(new QRadioButton(QStringLiteral("Débit")), "Option3_0");
    Option3[1] = named(new QRadioButton(QStringLiteral("Crédit")), "Option3_1");
    auto* group3 = new QButtonGroup(Frame2);
    group3->addButton(Option3[0]);
    group3->addButton(Option3[1]);
    cmdval = named(new QPushButton, "cmdval");
    cmdval->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdval->setToolTip(QStringLiteral("Valider la ligne"));
    cmdsup = named(new QPushButton, "cmdsup");
    cmdsup->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdsup->setToolTip(QStringLiteral("Fermer la pièce"));
    // The rows after the last axis, so the layout follows the axis count.
    const int r = axes + 1;
    g->addWidget(new QLabel(QStringLiteral("Complément")), r, 0);
    g->addWidget(txtmvt_licp, r, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Montant")), r + 1, 0);
    g->addWidget(txtmvt_mon, r + 1, 1);
    g->addWidget(Option3[0], r + 1, 2);
    g->addWidget(Option3[1], r + 1, 3);
    g->addWidget(cmdval, r + 2, 2);
    g->addWidget(cmdsup, r + 2, 3);

    // Account box, chooser, the axes, then complement and amount.
    QWidget* previous = Combo2;
    setTabOrder(txtmvt_cpt, Combo2);
    for (CodeCombo* list : anaList)
        if (list) {
            setTabOrder(previous, list);
            previous = list;
        }
    setTabOrder(previous, txtmvt_licp);
    setTabOrder(txtmvt_licp, txtmvt_mon);
    setTabOrder(txtmvt_mon, cmdval);
    return Frame2;
}

void EntryWindow::watch(QWidget* w)
{
    if (w)
        w->installEventFilter(this);
}

void EntryWindow::connectHandlers()
{
    // Every box whose entry or leaving runs a check or a choice in eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, seldate, selpie, selmont, mskdte_mvt, mskdech_mvt,
                                                      txtmvt_cpt_tiers, Combo7, txtmvt_lib, txtmvt_mon_tot, txtmvt_cpt,
                                                      Combo2, txtmvt_mon})
        watch(w);
    for (CodeCombo* c : anaList)
        watch(c);

    // Each user-triggered handler runs through guarded, except the side radios and the analytic
    // lists, which call theirs directly.
    connect(Combo1, &QComboBox::activated, this, [this] { guarded([this] { choix_journal(); }); });
    // The filter boxes requery the browse on each change; load blocks their signals while it
    // clears them, so it queries only once.
    for (QLineEdit* e : {selnum, selcpt, selana1})
        connect(e, &QLineEdit::textChanged, this, [this] { guarded([this] { req_grille_ecritures(); }); });
    connect(DBGrid1, &QueryGrid::rowClicked, this, [this](int r) { guarded([this, r] { ouvre_piece(r); }); });
    connect(DBGrid1, &QueryGrid::headerClicked, this, [this](int c) { guarded([this, c] { tri_grille(c); }); });
    connect(cmdajout1, &QPushButton::clicked, this, [this] { guarded([this] { nouvelle_piece(); }); });
    connect(cmdajout2, &QPushButton::clicked, this, [this] { guarded([this] { nouvelle_piece(); }); });

    // Only the button being turned on acts, so one click changes the side once.
    for (QRadioButton* o : Option2)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                choix_sens_entete();
        });
    connect(cmdsup_bqe, &QPushButton::clicked, this, [this] { guarded([this] { abandon_entete(); }); });
    connect(cmdval_bqe, &QPushButton::clicked, this, [this] { guarded([this] { valide_entete_piece(); }); });
    connect(txtmvt_cpt_tiers, &QLineEdit::textChanged, this, [this] { guarded([this] { cherche_tiers(); }); });
    connect(Combo7, &QComboBox::activated, this, [this] { guarded([this] { choix_tiers(true); }); });

    connect(DBGrid2, &QueryGrid::rowClicked, this, [this](int r) { guarded([this, r] { choix_ligne_piece(r); }); });
    connect(txtmvt_cpt, &QLineEdit::textChanged, this, [this] { guarded([this] { filtre_comptes(); }); });
    connect(Combo2, &QComboBox::activated, this, [this] { guarded([this] { choix_compte(); }); });
    connect(cmdsuite, &QPushButton::clicked, this, [this] { guarded([this] { retour_plan(); }); });
    // Only built axes get a connection.
    for (int a = 0; a < 6; ++a)
        if (anaList[a])
            connect(anaList[a], &QComboBox::activated, this, [this, a] { choix_analytique(a + 1); });
    for (QRadioButton* o : Option3)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                choix_sens_ligne();
        });
    connect(cmdval, &QPushButton::clicked, this, [this] { guarded([this] { valide_ligne_piece(); }); });
    connect(cmdsup, &QPushButton::clicked, this, [this] { guarded([this] { ferme_piece(); }); });
}

// Focus entering a watched box selects its text, and focus leaving it runs that box's check or
// choice; other events go straight to Form.
bool EntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool in = event->type() == QEvent::FocusIn;
    const bool out = event->type() == QEvent::FocusOut;
    if (!in && !out)
        return Form::eventFilter(watched, event);
    // Hiding the window for the picker or opening a drop-down is no change of focus.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // busy_ is set while the account picker runs, and without a ledger load has not finished, so
    // no check runs then.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || busy_ || !ledger_)
        return Form::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    auto selectAll = [w] {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    };
    guarded([&] {
        if (w == mskdte_mvt) {
            in ? selectAll() : controle_date_operation();
        } else if (w == mskdech_mvt) {
            in ? selectAll() : controle_date_echeance();
        } else if (w == txtmvt_mon_tot || w == txtmvt_mon) {
            // Leaving an amount box rewrites a parsable amount in its formatted form; text that
            // does not parse is left for checkHeader or valide_ligne_piece to refuse.
            if (in) {
                selectAll();
            } else if (auto* e = qobject_cast<QLineEdit*>(w); auto a = amountOf(e)) {
                e->setText(a->format());  // formate_montant: letters stay as typed
            }
        } else if (w == txtmvt_lib) {
            if (in)
                selectAll();
        } else if (w == txtmvt_cpt) {
            in ? selectAll() : cherche_compte();
        } else if (w == Combo2) {
            in ? reprise_compte() : choix_compte(QApplication::focusWidget() == cmdsuite);
        } else if (w == txtmvt_cpt_tiers) {
            in ? selectAll() : choix_tiers(false);
        } else if (w == Combo7) {
            if (out)
                choix_tiers(true);
        } else if (w == Combo1) {
            if (out)
                choix_journal();
        } else if (w == seldate) {
            if (in) {
                selectAll();
            } else {
                seldate->controle_date();
                req_grille_ecritures();
            }
        } else if (w == selpie || w == selmont) {
            auto* e = static_cast<QLineEdit*>(w);
            if (in) {
                selectAll();
            } else {
                const auto a = Amount::parse(e->text());
                if (!a)
                    e->setText(QStringLiteral("0"));
                else if (w == selmont)
                    e->setText(a->format());
                req_grille_ecritures();
            }
        } else {
            // Entering an analytic list copies its first item whole into the box, and leaving it
            // replaces that with the code of the current item.
            for (int a = 0; a < 6; ++a)
                if (anaList[a] && w == anaList[a])
                    in ? defaut_analytique(a + 1) : choix_analytique(a + 1);
        }
    });
    // Focus events always go on to Form after the handler runs.
    return Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- opening, browse

void EntryWindow::load()
{
    // When an opening fails before the ledger and rules are made, the error is shown and guarded
    // refuses every later handler.
    try {
        charge_saisie();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

// Opens the databases, builds the ledger on the entry database and the rules on the reference and
// third-party ones, then fills the choosers and shows the browse with its filters reset.
void EntryWindow::charge_saisie()
{
    // The entry database first: a company without it stops here.
    Db3 = Database::open(ctx.chemin_donnees + cfg_.entryFile);
    // When the reference and entry files are the same, the one open entry database serves both.
    Db1 = cfg_.referenceFile == cfg_.entryFile ? Db3 : Database::open(ctx.chemin_donnees + cfg_.referenceFile);
    Db2 = Database::open(ctx.chemin_donnees + cfg_.thirdParty.file);
    ledger_ = std::make_unique<EntryLedger>(Db3, cfg_);
    rules_ = std::make_unique<EntryRules>(cfg_, Db1, Db2);

    ctx.typ_jrx_appel = cfg_.journalKind;
    // Cleared so reprise_compte does not take an account requested in an earlier session.
    ctx.cpt_demande.clear();

    cmdsuite->hide();
    // The analytic labels come from the run context.
    for (int a = 0; a < 6; ++a)
        if (anaLabel[a])
            anaLabel[a]->setText(ctx.lib_ana(a + 1));

    liste_journaux();
    liste_comptes();
    liste_analytiques();
    liste_tiers();

    DBGrid1->show();
    Frame1->show();
    Frmoption->show();
    Frame3->hide();

    seldate->clear();
    {
        // Blocked so clearing the three boxes does not requery three times; the
        // req_grille_ecritures below queries once.
        const QSignalBlocker b1(selnum), b2(selana1), b3(selcpt);
        selnum->clear();
        selana1->clear();
        selcpt->clear();
    }
    // 0 means no piece or amount filter.
    selpie->setText(QStringLiteral("0"));
    selmont->setText(QStringLiteral("0"));
    req_grille_ecritures();
    mskdte_mvt->clear();
    // Neither adding nor rewriting until a piece is started or opened.
    mode_ajout_ = false;
    mode_modif_ = false;
    ui().setWaitCursor(false);
}

bool EntryWindow::queryUnload()
{
    // Closing is refused while lines are being entered, that is while the entry pane and its line
    // frame are both shown.
    if (!Frame3->isHidden() && !Frame2->isHidden()) {
        msgbox(QStringLiteral("Veuillez finir la saisie de cette pièce"));
        return false;
    }
    // ferme_saisie
    ctx.cpt_demande.clear();
    return true;
}

void EntryWindow::liste_journaux()
{
    // Only journals of the configured kind, in code order; the first is selected, or none when the
    // list is empty.
    Recordset rs(Db1, QStringLiteral("SELECT * FROM strparjrx WHERE jrx_typ = ? ORDER BY jrx_num"), {cfg_.journalKind});
    Combo1->clear();
    Combo1->fill(rs, {QStringLiteral("jrx_num"), QStringLiteral("jrx_lib")});
    Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
}

void EntryWindow::choix_journal()
{
    // The first two characters of the item are the journal code.
    selnum->setText(Combo1->currentText().left(2));
    req_grille_ecritures();
}

// Rebuilds the browse from the filters. The journal is always part of the query. The date key, the
// account and analytic prefixes, the piece number and the amount are each added only when given.
// The SQL with its order is kept in ctx.req_liste.
void EntryWindow::req_grille_ecritures()
{
    if (!ledger_)
        return;
    showBrowse();
    const QString journal = Combo1->currentText().left(2);
    {
        // Blocked so writing selnum here does not call this method again through textChanged.
        const QSignalBlocker b(selnum);
        selnum->setText(journal);
    }
    DBGrid1_caption->setText(cfg_.gridCaption + Combo1->currentText());
    ui().setWaitCursor(false);

    QString where = QStringLiteral("SELECT * FROM strecrit WHERE mvt_num = ?");
    QVariantList p{journal};
    // The date filter compares date keys, so "Date >=" works in date order.
    if (!seldate->isEmpty() && !seldate->date().isEmpty()) {
        where += QStringLiteral(" AND tri_mvt >= ?");
        p << seldate->key();
    }
    const QString cpt = selcpt->text().trimmed();
    if (!cpt.isEmpty()) {
        where += QStringLiteral(" AND substr(mvt_cpt, 1, ?) = ?");
        p << cpt.size() << cpt;
    }
    const QString ana = selana1->text().trimmed();
    if (!ana.isEmpty()) {
        where += QStringLiteral(" AND substr(mvt_ana1, 1, ?) = ?");
        p << ana.size() << ana;
    }
    // Text that does not parse, or 0, means no filter; a positive piece number filters exactly.
    if (const auto pie = Amount::parse(selpie->text()); pie && pie->cents() > 0) {
        where += QStringLiteral(" AND mvt_pie = ?");
        p << pie->toDouble();
    }
    if (const auto mon = Amount::parse(selmont->text()); mon && mon->cents() > 0) {
        where += QStringLiteral(" AND round(mvt_mon, 2) = ?");
        p << mon->toDouble();
    }
    const QString order = QStringLiteral("tri_mvt,mvt_pie,mvt_mvt");
    DBGrid1->setQuery(Db3, where, p, order);
    ctx.req_liste = where + QStringLiteral(" Order by ") + order;
}

void EntryWindow::tri_grille(int column)
{
    // The date column sorts by the date key; the filters are not read again.
    if (column == 0)
        DBGrid1->setQuery(Db3, DBGrid1->select(), DBGrid1->params(), QStringLiteral("tri_mvt"));
    // The SQL now shown is kept whichever column was clicked.
    ctx.req_liste = DBGrid1->sql();
}

void EntryWindow::showBrowse()
{
    Frmoption->show();
    Frame1->show();
    DBGrid1_caption->show();
    DBGrid1->show();
    Frame3->hide();
}

// ---------------------------------------------------------------- header

void EntryWindow::nouvelle_piece()
{
    // Resets the header, switches to adding, and shows the header pane alone with focus in the
    // operation date.
    init_entete_piece();
    mode_ajout_ = true;
    mode_modif_ = false;
    Frame1->hide();
    DBGrid1->hide();
    DBGrid1_caption->hide();
    Frame3->show();
    Frame4->show();
    DBGrid2->hide();
    Frame2->hide();
    Frmoption->hide();
    mskdte_mvt->setFocus();
    mskdte_mvt->selectAll();
}

void EntryWindow::init_entete_piece()
{
    // Unlocks the header and resets it for a new piece: the journal comes from the browse filter,
    // the third party and label are emptied, the invoice side (header C) is chosen and the total
    // is set to 0, which checkHeader refuses until it is changed.
    lockHeader(false);
    txtmvt_num->setText(selnum->text());
    txtmvt_cpt_tiers->clear();
    txtmvt_lib->clear();
    txtmvt_licp->clear();
    txtmvt_cpt->clear();
    // No kept code, so a new header needs a third party that exists.
    keptCode_.clear();
    Option2[0]->setChecked(true);
    txtmvt_mon_tot->setText(QStringLiteral("0"));
    txtmvt_cod->setText(QStringLiteral("C"));
    // For folder code WY the analytic codes are not cleared and stay from the previous piece.
    if (ctx.code_dossier != QLatin1String("WY"))
        clearAnalytic();
}

void EntryWindow::clearAnalytic()
{
    for (QLineEdit* b : anaBox)
        if (b)
            b->clear();
}

void EntryWindow::lockHeader(bool locked)
{
    for (QWidget* w : std::initializer_list<QWidget*>{mskdech_mvt, txtmvt_cpt_tiers, mskdte_mvt, txtmvt_lib,
                                                      txtmvt_mon_tot, Option2[0], Option2[1]})
        w->setEnabled(!locked);
    Combo7->setVisible(!locked);
    cmdval_bqe->setVisible(!locked);
    cmdsup_bqe->setVisible(!locked);
}

void EntryWindow::controle_date_operation()
{
    // An empty date is left for checkHeader to refuse; otherwise the box checks itself, and an
    // empty due date takes the operation date.
    if (mskdte_mvt->isEmpty())
        return;
    mskdte_mvt->controle_date();
    if (mskdech_mvt->isEmpty())
        mskdech_mvt->setText(mskdte_mvt->text());
}

void EntryWindow::controle_date_echeance()
{
    mskdech_mvt->controle_date();
}

void EntryWindow::choix_sens_entete()
{
    // Lines later default to the side opposite this one, as valide_entete_piece sets it.
    txtmvt_cod->setText(Option2[0]->isChecked() ? QStringLiteral("C") : QStringLiteral("D"));
}

void EntryWindow::setHeaderSide(const QString& side)
{
    // A side other than C or D leaves the radios as they are, and txtmvt_cod is then rewritten
    // from the checked one.
    if (side == QLatin1String("C"))
        Option2[0]->setChecked(true);
    else if (side == QLatin1String("D"))
        Option2[1]->setChecked(true);
    choix_sens_entete();
}

void EntryWindow::abandon_entete()
{
    // Refused while the line frame is shown; otherwise the browse returns, filtered from the
    // header's operation date.
    if (!Frame2->isHidden()) {
        msgbox(QStringLiteral("Finir votre saisie"));
        return;
    }
    Frame3->hide();
    Frame1->show();
    Frmoption->show();
    seldate->setText(mskdte_mvt->text());
    req_grille_ecritures();
}

void EntryWindow::focusRefusal(const Refusal& r)
{
    // Shows the message, then focuses the box of the refused field.
    msgbox(r.message);
    switch (r.field) {
    case Refusal::Field::Date: mskdte_mvt->setFocus(); break;
    case Refusal::Field::ThirdParty: txtmvt_cpt_tiers->setFocus(); break;
    case Refusal::Field::Label: txtmvt_lib->setFocus(); break;
    case Refusal::Field::Total: txtmvt_mon_tot->setFocus(); break;
    case Refusal::Field::Account: txtmvt_cpt->setFocus(); break;
    case Refusal::Field::Amount: txtmvt_mon->setFocus(); break;
    }
}

EntryKey EntryWindow::currentKey() const
{
    // The journal comes from txtmvt_num, the date key from txttri_mvt and the number from
    // txtmvt_pie, which gives 0 when that box is empty or not a number.
    return EntryKey{txtmvt_num->text(), txttri_mvt->text(), txtmvt_pie->text().toInt()};
}

void EntryWindow::valide_entete_piece()
{
    HeaderInput h{mskdte_mvt->text(), txtmvt_lib->text(), txtmvt_cpt_tiers->text(), txtmvt_mon_tot->text(),
                  mode_modif_ ? keptCode_ : QString()};
    if (const auto r = rules_->checkHeader(h)) {
        focusRefusal(*r);
        return;
    }
    const QString code = rules_->thirdPartyCode(h.thirdParty, h.keptCode).value_or(QString());
    const Amount total = *EntryRules::headerTotal(h.total);

    EntryLine l1 = lineFromBoxes();
    if (mode_ajout_)
        l1.complement.clear();
    l1.account = cfg_.lineOne == EntryConfig::LineOne::ThirdParty ? cfg_.thirdParty.accountPrefix + code
                                                                   : rules_->journalAccount(txtmvt_num->text());
    l1.amount = total;

    const bool modified = mode_modif_;
    if (mode_ajout_) {
        const EntryKey k = ledger_->startPiece(txtmvt_num->text(), l1);
        txttri_mvt->setText(k.dateKey);
        txtmvt_pie->setText(QString::number(k.number));
        txtmvt_mvt->setText(QStringLiteral("1"));
    } else if (mode_modif_) {
        const EntryKey old{txtmvt_num->text(), txttri_anc->text(), txtmvt_pie->text().toInt()};
        const auto k = ledger_->rewriteHeader(old, l1);
        if (!k) {
            lineLost();
            return;
        }
        txttri_mvt->setText(k->dateKey);
        txtmvt_pie->setText(QString::number(k->number));
    } else {
        return;
    }
    // The first proposed line amount is the whole total.
    txtmvt_mon->setText(total.format());

    lockHeader(true);
    // Lines default to the opposite side, so a credit header (invoice) proposes debit lines.
    setLineSide(txtmvt_cod->text() == QLatin1String("C") ? QStringLiteral("D") : QStringLiteral("C"));

    // After a header rewrite, the piece's remainder is proposed instead, with the line side taken
    // from the balance and the highest line number shown.
    if (modified) {
        DBGrid2->hide();
        takeBalance();
        txtmvt_mvt->setText(QString::number(ledger_->highestLine(currentKey())));
        clearAnalytic();
        txtmvt_mon->setText(tot_solde.format());
        Frame2->show();
    }
    // From here, each line validated is added to the piece.
    mode_ajout_ = true;
    mode_modif_ = false;

    showPiece();
    txtmvt_cpt->clear();
    // The account chooser narrows to accounts starting with 6 for an invoice and with 7 for a
    // credit note.
    liste_comptes(Option2[0]->isChecked() ? QStringLiteral("6") : QStringLiteral("7"));
    const auto shown = amountOf(txtmvt_mon);
    // The line frame opens only while something is left to spread; a rewritten piece that balances
    // shows its grid alone.
    if (shown && !shown->isZero()) {
        Frame2->show();
        txtmvt_cpt->clear();
        txtmvt_cpt->setFocus();
    } else {
        Frame2->hide();
    }
}

// ---------------------------------------------------------------- lines

void EntryWindow::choix_sens_ligne()
{
    // Option3[0] is debit (D) and Option3[1] credit (C).
    txtmvt_cod->setText(Option3[0]->isChecked() ? QStringLiteral("D") : QStringLiteral("C"));
}

void EntryWindow::setLineSide(const QString& side)
{
    if (side == QLatin1String("D"))
        Option3[0]->setChecked(true);
    else if (side == QLatin1String("C"))
        Option3[1]->setChecked(true);
    choix_sens_ligne();
}

void EntryWindow::showPiece()
{
    const EntryKey k = currentKey();
    // Every line of the current piece, by date key, journal and number, in line order.
    DBGrid2->setQuery(Db3, QStringLiteral("SELECT * FROM strecrit WHERE tri_mvt = ? AND mvt_num = ? AND mvt_pie = ?"),
                      {k.dateKey, k.journal, k.number}, QStringLiteral("mvt_mvt"));
    DBGrid2->show();
}

EntryLine EntryWindow::lineFromBoxes() const
{
    // An amount that does not parse becomes a default Amount, and an axis without a box stays
    // empty, which is written as "000".
    EntryLine l;
    l.label = txtmvt_lib->text();
    l.complement = txtmvt_licp->text();
    l.account = txtmvt_cpt->text();
    l.amount = amountOf(txtmvt_mon).value_or(Amount());
    l.side = txtmvt_cod->text();
    l.date = mskdte_mvt->text();
    l.dueDate = mskdech_mvt->text();
    for (int a = 0; a < 6; ++a)
        l.analytic[a] = anaBox[a] ? anaBox[a]->text() : QString();
    return l;
}

void EntryWindow::valide_ligne_piece()
{
    if (mskdech_mvt->isEmpty())
        mskdech_mvt->setText(mskdte_mvt->text());
    // The account comes from the chooser, not from the typed text: its first nine characters. The
    // placeholder "Sélectionner un compte" gives "Sélection", which checkAccount refuses.
    txtmvt_cpt->setText(Combo2->currentText().left(9));
    if (const auto r = rules_->checkAccount(txtmvt_cpt->text())) {
        focusRefusal(*r);
        return;
    }
    if (const auto r = EntryRules::checkAmount(txtmvt_mon->text())) {
        focusRefusal(*r);
        return;
    }
    const Amount amount = *amountOf(txtmvt_mon);
    const EntryKey k = currentKey();
    // A non-zero amount is added in adding mode and rewritten in rewriting mode. If the rewritten
    // line has gone, the user is told and must start again.
    if (!amount.isZero()) {
        if (mode_ajout_) {
            const int n = ledger_->addLine(k, lineFromBoxes());
            txtmvt_mvt->setText(QString::number(n));
        } else if (mode_modif_) {
            if (!ledger_->rewriteLine(k, txtmvt_mvt->text().toInt(), lineFromBoxes())) {
                lineLost();
                return;
            }
        }
    } else if (!mode_modif_) {
        focusRefusal(Refusal{Refusal::Field::Amount, EntryRules::kAmountZero});
        return;
    } else if (txtmvt_mvt->text().toInt() == 1) {
        if (msgbox(QStringLiteral("Etes-vous sûr de vouloir supprimer cette pièce comptable ? "), Buttons::YesNo,
                   Icon::Question) != Answer::Yes)
            return;
        ledger_->removePiece(k);
        mode_ajout_ = false;
        mode_modif_ = false;
        fin_saisie_piece();
        return;
    } else {
        if (msgbox(QStringLiteral("Etes-vous sûr de vouloir supprimer cette écriture ? "), Buttons::YesNo,
                   Icon::Question) != Answer::Yes)
            return;
        // 0 on any other line removes only that line, and the piece stays open for the next one.
        ledger_->removeLine(k, txtmvt_mvt->text().toInt());
        mode_ajout_ = false;
        mode_modif_ = false;
    }

    // After each write the grid and the remainder are refreshed, and the remainder becomes the
    // next proposed amount; at 0, focus goes to the close button.
    equilibre_piece();
    txtmvt_mon->setText(tot_solde.format());
    txtmvt_cpt->clear();
    txtmvt_licp->clear();
    // The analytic lists reset, which clears their boxes, except for folder code WY, where the
    // codes carry over to the next line.
    if (ctx.code_dossier != QLatin1String("WY"))
        liste_analytiques();
    // Whatever happened, the next line is an addition.
    mode_ajout_ = true;
    mode_modif_ = false;
    if (!tot_solde.isZero())
        txtmvt_cpt->setFocus();
    else
        cmdsup->setFocus();
}

void EntryWindow::equilibre_piece()
{
    showPiece();
    takeBalance();
}

void EntryWindow::takeBalance()
{
    // Debit, credit and remainder of the piece as stored. While it is unbalanced, the line side
    // becomes the side Balance reports as short.
    const Balance b = ledger_->balance(currentKey());
    tot_deb = b.debit;
    tot_cre = b.credit;
    tot_solde = b.remainder();
    if (!b.balanced())
        setLineSide(b.shortSide());
}

void EntryWindow::ferme_piece()
{
    // A balanced piece closes at once. An unbalanced one shows what is left, offers to go on
    // completing it, and otherwise offers to delete it; refusing both keeps the piece as it is.
    equilibre_piece();
    if (tot_solde.isZero()) {
        fin_saisie_piece();
        return;
    }
    txtmvt_mon->setText(tot_solde.format());
    msgbox(QStringLiteral("Cette pièce comptable n'est pas équilibrée, il reste ") + txtmvt_mon->text() +
           QStringLiteral(" à ventiler"));
    if (msgbox(QStringLiteral("Voulez-vous complèter cette pièce ? "), Buttons::YesNo, Icon::Question) == Answer::Yes)
        return;
    if (msgbox(QStringLiteral("Voulez-vous supprimer cette pièce ? "), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    {
        // The wait cursor lasts only for the removal.
        WaitCursor wait;
        ledger_->removePiece(currentKey());
    }
    fin_saisie_piece();
}

void EntryWindow::fin_saisie_piece()
{
    // Back to the browse, filtered from the piece's date, with the header reset for the next
    // piece.
    DBGrid2->hide();
    Frame2->hide();
    Frame3->hide();
    Frame4->hide();
    DBGrid1->show();
    mode_ajout_ = false;
    mode_modif_ = false;
    seldate->setText(mskdte_mvt->text());
    init_entete_piece();
    req_grille_ecritures();
}

// ---------------------------------------------------------------- reopening

void EntryWindow::lineLost()
{
    // The line or piece picked has gone (another workstation): say so, show
    // the piece as it now stands and let the user start again.
    msgbox(kLineLost);
    // The grid is requeried so the user sees what remains, and the mode stays rewriting so the
    // next pick reopens a line.
    showPiece();
    Frame2->hide();
    Frame4->hide();
    cmdsup_bqe->show();
    mode_ajout_ = false;
    mode_modif_ = true;
}

void EntryWindow::ouvre_piece(int row)
{
    // Opens the piece of a browse row for rewriting. Its date, date key and number fill the boxes,
    // and its lines are shown with neither header nor line frame until a line is picked.
    if (row < 0 || row >= DBGrid1->rowCount())
        return;
    // init_entete_piece takes the journal from selnum, so the piece is read in the browsed
    // journal.
    init_entete_piece();
    mode_ajout_ = false;
    mode_modif_ = true;
    mskdte_mvt->setText(DBGrid1->text(row, QStringLiteral("dte_mvt")));
    txttri_mvt->setText(DBGrid1->text(row, QStringLiteral("tri_mvt")));
    txtmvt_pie->setText(QString::number(DBGrid1->value(row, QStringLiteral("mvt_pie")).toInt()));
    showPiece();
    Frame1->hide();
    DBGrid1->hide();
    DBGrid1_caption->hide();
    Frame3->show();
    Frame2->hide();
    Frame4->hide();
    Frmoption->hide();
}

void EntryWindow::choix_ligne_piece(int row)
{
    if (row < 0 || row >= DBGrid2->rowCount())
        return;
    // The number is taken from the grid, then the line is read back, since it may have been
    // removed elsewhere since the grid was filled.
    txtmvt_mvt->setText(QString::number(DBGrid2->value(row, QStringLiteral("mvt_mvt")).toInt()));
    const EntryKey k = currentKey();
    const int n = txtmvt_mvt->text().toInt();
    const auto line = ledger_->readLine(k, n);
    if (!line) {
        lineLost();
        return;
    }
    // The grid narrows to the picked line while it is being edited.
    DBGrid2->setQuery(Db3,
                      QStringLiteral("SELECT * FROM strecrit WHERE tri_mvt = ? AND mvt_num = ? AND mvt_pie = ? AND "
                                     "mvt_mvt = ?"),
                      {k.dateKey, k.journal, k.number, n});
    charge_ligne_piece(*line);
    if (n != 1) {
        Frame2->show();
        Frame4->hide();
    } else {
        lockHeader(false);
        txtmvt_mon_tot->setText(txtmvt_mon->text());
        Frame4->show();
        Frame2->hide();
    }
    mode_ajout_ = false;
    mode_modif_ = true;
}

void EntryWindow::charge_ligne_piece(const StoredLine& line)
{
    txtmvt_lib->setText(line.label);
    txtmvt_licp->setText(line.complement);
    // The amount is shown unformatted with a comma, so it can be edited and parsed again.
    txtmvt_mon->setText(plainRegional(line.amount));
    txtmvt_cod->setText(line.side);
    setLineSide(line.side);
    // The lists are refilled before the codes are set so positionList finds them;
    // liste_analytiques clears the analytic boxes, which are written after it.
    liste_analytiques();
    liste_comptes();
    txtmvt_cpt->setText(line.account);
    for (int a = 0; a < 6; ++a)
        if (anaBox[a])
            anaBox[a]->setText(line.analytic[a]);
    mskdech_mvt->setText(line.dueDate);
    txtmvt_mvt->setText(QString::number(line.number));
    // The date key of the operation date as loaded, kept so rewriteHeader finds the piece even
    // after the date is edited.
    txttri_anc->setText(dates::key(mskdte_mvt->text()));

    if (line.number == 1) {
        txtmvt_mon_tot->setText(txtmvt_mon->text());
        const QString code = line.account.right(6);
        // The kept code lets this header validate even if its third party is not found.
        keptCode_ = code;
        const ThirdPartyKind& t = cfg_.thirdParty;
        Recordset rs(Db2, QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3").arg(t.table, t.codeField, t.nameField),
                     {code});
        if (!rs.eof()) {
            txtmvt_cpt_tiers->setText(code + CodeCombo::kSep + rs.text(t.nameField));
            liste_tiers();
            positionList(Combo7, code);
        } else {
            // A code that is not in the table is still shown, with a marker, so the box is not
            // empty.
            txtmvt_cpt_tiers->setText(code + QStringLiteral(" # fournisseur inconnu"));
            liste_tiers();
        }
        setHeaderSide(line.side);
    } else {
        // For other lines the account and the analytic codes are selected in their lists.
        positionList(Combo2, txtmvt_cpt->text());
        for (int a = 0; a < 6; ++a)
            if (anaList[a] && !anaBox[a]->text().isEmpty())
                positionList(anaList[a], anaBox[a]->text());
    }
}

void EntryWindow::positionList(QComboBox* list, const QString& code)
{
    // Selects the first item whose text up to one character before '#' equals the code: "401000000
    // # X" gives "401000000". Items without '#' are skipped, and when nothing matches the
    // selection stays as it was.
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        const int p = item.indexOf(QLatin1Char('#'));
        if (p < 0)
            continue;
        if (item.left(qMax(0, p - 1)) == code) {
            list->setCurrentIndex(i);
            return;
        }
    }
}

// ---------------------------------------------------------------- choosers

void EntryWindow::liste_comptes(const QString& classe)
{
    // Refills the account chooser between the placeholder and the create item, with every chart
    // account or only those starting with `classe`. Signals are blocked so filling does not run
    // choix_compte. Narrowing to a class also clears the typed account.
    Recordset rs = classe.isEmpty()
                       ? Recordset(Db1, QStringLiteral("SELECT * FROM strplan ORDER BY cpt_aff"))
                       : Recordset(Db1, QStringLiteral("SELECT * FROM strplan WHERE substr(cpt_aff, 1, 1) = ? ORDER BY cpt_aff"),
                                   {classe});
    const QSignalBlocker b(Combo2);
    Combo2->clear();
    Combo2->addItem(kSelectAccount);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        Combo2->addCode(rs.text("cpt_aff"), rs.text("cpt_lib"));
    Combo2->addItem(kCreateAccount);
    Combo2->setCurrentIndex(0);
    if (!classe.isEmpty())
        txtmvt_cpt->clear();
}

void EntryWindow::filtre_comptes()
{
    // Typing a number narrows the chooser to the accounts starting with it, with no placeholder,
    // so the first match is current; other text leaves the list alone.
    const QString t = txtmvt_cpt->text();
    if (!readsAsNumber(t))
        return;
    const QString typed = t.trimmed();
    // Nine characters or more go to cherche_compte instead.
    if (typed.size() >= 9) {
        cherche_compte();
        return;
    }
    Recordset rs(Db1, QStringLiteral("SELECT * FROM strplan WHERE substr(cpt_aff, 1, ?) = ? ORDER BY cpt_aff"),
                 {typed.size(), typed});
    const QSignalBlocker b(Combo2);
    Combo2->clear();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        Combo2->addCode(rs.text("cpt_aff"), rs.text("cpt_lib"));
    Combo2->addItem(kCreateAccount);
    Combo2->setCurrentIndex(0);
}

void EntryWindow::cherche_compte()
{
    // Acts only while the placeholder is current. The typed account is trimmed and padded with
    // zeros to nine characters, so "401" becomes "401000000". A chart account is then selected in
    // a full list; an unknown one selects the create item.
    if (txtmvt_cpt->text().isEmpty())
        return;
    if (Combo2->currentText() != kSelectAccount)
        return;
    // Each write narrows the chooser as typing would.
    txtmvt_cpt->setText(txtmvt_cpt->text().trimmed());
    while (txtmvt_cpt->text().size() < 9)
        txtmvt_cpt->setText(txtmvt_cpt->text() + QLatin1Char('0'));
    const QString account = txtmvt_cpt->text();
    if (rules_->accountExists(account)) {
        ctx.cpt_demande.clear();
        liste_comptes();
        positionList(Combo2, account);
    } else {
        const QSignalBlocker b(Combo2);
        // The last item is the create item; blocked so choix_compte does not open the picker at
        // once.
        Combo2->setCurrentIndex(Combo2->count() - 1);
    }
}

void EntryWindow::choix_compte(bool leavingForButton)
{
    // A chosen account copies its first nine characters into the box. The create item opens the
    // picker with the typed account, or nine zeros when the box holds a "Créer" text, unless focus
    // is leaving for cmdsuite.
    const QString t = Combo2->currentText();
    if (t.left(5) != QStringLiteral("Créer")) {
        txtmvt_cpt->setText(t.left(9));
        return;
    }
    if (leavingForButton)
        return;
    // appel_plan
    const QString requested = txtmvt_cpt->text().left(5) == QStringLiteral("Créer") ? QStringLiteral("000000000")
                                                                                    : txtmvt_cpt->text();
    // cmdsuite lets the user take back the account the picker leaves in ctx.cpt_demande.
    cmdsuite->show();
    // busy_ keeps eventFilter from running checks on the focus changes the picker causes.
    busy_ = true;
    // The callback does nothing; the account is read from ctx.cpt_demande by retour_plan or
    // reprise_compte.
    account_picker::request(this, requested, [](const QString&) {});
    busy_ = false;
}

void EntryWindow::retour_plan()
{
    // The account requested from the picker goes into the box. The chooser's edit text returns to
    // the placeholder, which cherche_compte needs before it acts.
    const QString requested = ctx.cpt_demande;
    txtmvt_cpt->setText(requested);
    if (!requested.isEmpty()) {
        const QSignalBlocker b(Combo2);
        Combo2->setEditText(kSelectAccount);
    }
    cherche_compte();
    cmdsuite->hide();
}

void EntryWindow::reprise_compte()
{
    // Same take-back as retour_plan, on entering the chooser. With nothing requested and an empty
    // box, the box takes the chooser's first item.
    if (!ctx.cpt_demande.isEmpty()) {
        txtmvt_cpt->setText(ctx.cpt_demande);
        {
            const QSignalBlocker b(Combo2);
            Combo2->setEditText(kSelectAccount);
        }
        cherche_compte();
    }
    if (txtmvt_cpt->text().isEmpty() && Combo2->count() > 0)
        txtmvt_cpt->setText(Combo2->itemText(0));
}

void EntryWindow::liste_analytiques()
{
    // For each built axis, an axis without a label in the run context is hidden and emptied.
    // Otherwise its list is refilled from stranalytique for that type, with the "000" item first
    // and the box cleared.
    for (int a = 0; a < 6; ++a) {
        if (!anaList[a])
            continue;
        if (ctx.lib_ana(a + 1).isEmpty()) {
            anaLabel[a]->hide();
            anaBox[a]->clear();
            anaBox[a]->hide();
            anaList[a]->hide();
            continue;
        }
        // Axis 2 of folder code WY is listed by label; every other axis is listed by code.
        const QString order = (a == 1 && ctx.code_dossier == QLatin1String("WY")) ? QStringLiteral("ana_lib")
                                                                                     : QStringLiteral("ana_code");
        Recordset rs(Db1, QStringLiteral("SELECT * FROM stranalytique WHERE ana_typ = ? ORDER BY ") + order,
                     {QString::number(a + 1)});
        const QSignalBlocker b(anaList[a]);
        anaList[a]->clear();
        anaList[a]->addItem(kNoAnalytic);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            anaList[a]->addCode(rs.text("ana_code"), rs.text("ana_lib"));
        anaList[a]->setCurrentIndex(0);
        anaBox[a]->clear();
        // Refilling axis 1 also refills the account chooser in full.
        if (a == 0)
            liste_comptes();
    }
}

void EntryWindow::defaut_analytique(int axis)
{
    // The first item's full text goes into the box; leaving the list then replaces it with the
    // current item's code.
    QComboBox* list = anaList[axis - 1];
    if (list && list->count() > 0)
        anaBox[axis - 1]->setText(list->itemText(0));
}

void EntryWindow::choix_analytique(int axis)
{
    QComboBox* list = anaList[axis - 1];
    if (!list)
        return;
    // The code is the text before " #", so "000 # Non défini" writes "000". An item without '#'
    // leaves the box as it is.
    const QString t = list->currentText();
    const int p = t.indexOf(QLatin1Char('#'));
    if (p < 0)
        return;
    anaBox[axis - 1]->setText(t.left(qMax(0, p - 1)));
}

void EntryWindow::liste_tiers()
{
    // Code, name and town of every row, ordered by name, or by code for folder code WY.
    const ThirdPartyKind& t = cfg_.thirdParty;
    const QString order = ctx.code_dossier == QLatin1String("WY") ? t.codeField : t.nameField;
    Recordset rs(Db2, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(t.table, order));
    const QSignalBlocker b(Combo7);
    Combo7->fill(rs, {t.codeField, t.nameField, t.townField});
    Combo7->setCurrentIndex(Combo7->count() > 0 ? 0 : -1);
}

void EntryWindow::cherche_tiers()
{
    // Narrows the third-party chooser to names starting with the typed text, with the create item
    // last. Nothing is done for the create text, for an empty box, or for a box already holding a
    // chosen item, recognised by '#' at index 7 as in "012345 # NAME".
    const QString typed = txtmvt_cpt_tiers->text();
    if (typed == kCreateAccount || typed.isEmpty() || (typed.size() >= 8 && typed.at(7) == QLatin1Char('#')))
        return;
    const ThirdPartyKind& t = cfg_.thirdParty;
    Recordset rs(Db2, QStringLiteral("SELECT * FROM %1 WHERE substr(%2, 1, ?) = ? ORDER BY %2").arg(t.table, t.nameField),
                 {typed.size(), typed.trimmed()});
    const QSignalBlocker b(Combo7);
    Combo7->fill(rs, {t.codeField, t.nameField, t.townField});
    Combo7->addItem(kCreateAccount);
    Combo7->setCurrentIndex(0);
}

void EntryWindow::choix_tiers(bool fromChooser)
{
    // The chooser's item is copied into the box. When the choice comes from the chooser, focus
    // moves to the label while a piece is being entered and the header is unlocked.
    txtmvt_cpt_tiers->setText(Combo7->currentText());
    if (fromChooser && (mode_ajout_ || mode_modif_) && txtmvt_lib->isEnabled())
        txtmvt_lib->setFocus();
}
