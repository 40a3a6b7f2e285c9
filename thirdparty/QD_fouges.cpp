/*
 * Supplier management window with two faces: a list face, where ranges of codes and names select
 * the suppliers shown in a grid, and a record face, where one supplier is added, modified or
 * deleted. Selection bounds feed fou::selection, whose query is kept in req_fou for the grid and
 * in req_edition for printing. The record recordset Rs1 is reopened on a single code before each
 * load or write. The busy_ flag, set by Busy around every handler, stops the focus-out handling in
 * eventFilter from reacting to focus moves that the code itself causes.
 */
#include "thirdparty/QD_fouges.h"
#include "common/core/AppError.h"
#include "common/core/CsvWriter.h"
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include "common/ui/Controls.h"
#include "common/ui/Modulread.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include "common/widgets/CodeCombo.h"
#include "common/widgets/QueryGrid.h"
#include "thirdparty/DocumentList.h"
#include "thirdparty/LandscapeList.h"
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// First entry of Combo2; Combo2_Click matches this exact text to leave the customer code empty.
const QString kPasClient = QStringLiteral("Ce fournisseur n'est pas un client");
// Last entry of Combo2; cherche_client_lien selects it by position (count() - 1) when the customer
// code is absent from strclient.
const QString kInconnu = QStringLiteral("Ce client est inconnu");
// First entry of all four range lists, selected after each refill.
const QString kTous = QStringLiteral("999999 # Tous les fournisseurs");
// Parameterised query for one supplier, shared by ouvre_rs1_code and the delete path.
const QString kOneCode = QStringLiteral("select * from strfournis where fou_cod = ?");

// Handlers change faces and focus: the focus moves they cause are not the user's.
class Busy {
public:
    // Keeps the flag's previous value so that nested guards restore the outer state rather than
    // clearing it.
    explicit Busy(bool& b) : b_(b), old_(b) { b_ = true; }
    ~Busy() { b_ = old_; }

private:
    bool& b_;
    bool old_;
};

// Turns the Latin-1 object name into a QString for controls::button.
QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    return controls::button(QString::fromLatin1(name), caption, parent);
}

QGroupBox* frame(const char* name, const QString& caption, QWidget* parent)
{
    return controls::frame(QString::fromLatin1(name), caption, parent);
}

QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }
}

// Builds both faces, then stacks the list face (grid on the left, selection and buttons on the
// right) above the record face, which stays hidden until a record is opened.
QD_fouges::QD_fouges(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("QD_fouges"));
    setWindowTitle(QStringLiteral("Gestion des fournisseurs"));
    auto* top = new QVBoxLayout(this);
    createListFace();
    createRecordFace();
    auto* listFace = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    side->addWidget(Frame8);
    side->addWidget(Frame3);
    side->addStretch();
    auto* gridSide = new QVBoxLayout;
    gridSide->addWidget(gridCaption_);
    gridSide->addWidget(DBGrid1, 1);
    listFace->addLayout(gridSide, 1);
    listFace->addLayout(side);
    top->addLayout(listFace);
    top->addWidget(Frame100);
    Frame100->hide();
    resize(1000, 620);
}

// Text box with a maximum length of limit characters, named for lookup by object name.
QLineEdit* QD_fouges::box(const char* name, int limit, QWidget* parent)
{
    return controls::textBox(QString::fromLatin1(name), limit, parent);
}

void QD_fouges::createListFace()
{
    // Grid columns are bound by field name; a single click on a row opens that supplier for
    // modification.
    DBGrid1 = new QueryGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid's caption.
    gridCaption_ = new QLabel(QStringLiteral("LES FOURNISSEURS"), this);
    gridCaption_->setAlignment(Qt::AlignCenter);
    DBGrid1->setColumns({{QStringLiteral("FOU_COD"), QStringLiteral("Code"), 70},
                         {QStringLiteral("FOU_NOM"), QStringLiteral("Nom"), 220},
                         {QStringLiteral("FOU_CP"), QStringLiteral(" "), 60},
                         {QStringLiteral("FOU_VIL"), QStringLiteral("Ville"), 150},
                         {QStringLiteral("FOU_TEL"), QStringLiteral("N° Téléphone"), 110},
                         {QStringLiteral("FOU_CLT"), QStringLiteral("Code Client"), 80}});
    // The row index is ignored; cmdmodifier_Click reads the code from the grid's current row.
    connect(DBGrid1, &QueryGrid::rowClicked, this, [this](int) { cmdmodifier_Click(); });
    // Header clicks pass the column index to DBGrid1_HeadClick.
    connect(DBGrid1, &QueryGrid::headerClicked, this, &QD_fouges::DBGrid1_HeadClick);

    // The six action buttons sit in a 2 x 3 grid.
    Frame3 = frame("Frame3", QStringLiteral("Votre choix"), this);
    auto* g = new QGridLayout(Frame3);
    cmdajout = button("cmdajout", QStringLiteral("Ajouter"), Frame3);
    cmdmodifier = button("cmdmodifier", QStringLiteral("Modifier"), Frame3);
    cmdsupprime = button("cmdsupprime", QStringLiteral("Supprimer"), Frame3);
    cmdimp = button("cmdimp", QStringLiteral("Imprimer"), Frame3);
    cmdexcel = button("cmdexcel", QStringLiteral("Excel"), Frame3);
    Cmdquitte = button("Cmdquitte", QStringLiteral("Quitter"), Frame3);
    g->addWidget(cmdajout, 0, 0);
    g->addWidget(cmdmodifier, 0, 1);
    g->addWidget(cmdsupprime, 0, 2);
    g->addWidget(cmdimp, 1, 0);
    g->addWidget(cmdexcel, 1, 1);
    g->addWidget(Cmdquitte, 1, 2);
    connect(cmdajout, &QPushButton::clicked, this, &QD_fouges::cmdajout_Click);
    connect(cmdmodifier, &QPushButton::clicked, this, &QD_fouges::cmdmodifier_Click);
    connect(cmdsupprime, &QPushButton::clicked, this, &QD_fouges::cmdsupprime_Click);
    connect(cmdimp, &QPushButton::clicked, this, &QD_fouges::cmdimp_Click);
    connect(cmdexcel, &QPushButton::clicked, this, &QD_fouges::cmdexcel_Click);
    connect(Cmdquitte, &QPushButton::clicked, this, &QD_fouges::Cmdquitte_Click);

    createSelectionFrame();
}

void QD_fouges::createSelectionFrame()
{
    // Selection frame: a code range, a name range and a sort choice, each of which re-runs
    // req_grille_fournisseurs.
    Frame8 = frame("Frame8", QStringLiteral("Sélection de vos fournisseurs"), this);
    auto* Frame16 = frame("Frame16", QStringLiteral("Paramétrages divers du client"), Frame8);
    (new QVBoxLayout(Frame8))->addWidget(Frame16);
    auto* v = new QVBoxLayout(Frame16);

    // Builds one range: a typed low bound and its list on the first row, the high bound and its
    // list on the second row. The list column takes the extra width, and limit caps both boxes (6
    // for codes, 20 for names).
    auto range = [&](const char* name, const QString& caption, QLineEdit*& low, CodeCombo*& lowList,
                     QLineEdit*& high, CodeCombo*& highList, const char* n1, const char* c1, const char* n2,
                     const char* c2, int limit) {
        auto* f = frame(name, caption, Frame16);
        auto* g = new QGridLayout(f);
        low = box(n1, limit, f);
        high = box(n2, limit, f);
        lowList = new CodeCombo(f);
        lowList->setObjectName(QString::fromLatin1(c1));
        highList = new CodeCombo(f);
        highList->setObjectName(QString::fromLatin1(c2));
        g->addWidget(low, 0, 0);
        g->addWidget(lowList, 0, 1);
        g->addWidget(high, 1, 0);
        g->addWidget(highList, 1, 1);
        g->setColumnStretch(1, 1);
        v->addWidget(f);
    };
    range("Frame17", QStringLiteral("Tranche de codes"), selcodd, Combo10, selcodf, Combo11, "selcodd", "Combo10",
          "selcodf", "Combo11", 6);
    range("Frame18", QStringLiteral("Tranche de noms"), selnomd, Combo12, selnomf, Combo13, "selnomd", "Combo12",
          "selnomf", "Combo13", 20);

    auto* sort = new QHBoxLayout;
    auto* Label31 = label(QStringLiteral("Trié par"), Frame16);
    Label31->setObjectName(QStringLiteral("Label31"));
    Option3[0] = new QRadioButton(QStringLiteral("Code"), Frame16);
    Option3[0]->setObjectName(QStringLiteral("Option3(0)"));
    Option3[1] = new QRadioButton(QStringLiteral("Nom"), Frame16);
    Option3[1]->setObjectName(QStringLiteral("Option3(1)"));
    // Sorting by code is the default; load() sets it again.
    Option3[0]->setChecked(true);
    sort->addWidget(Label31);
    sort->addWidget(Option3[0]);
    sort->addWidget(Option3[1]);
    sort->addStretch();
    v->addLayout(sort);

    // Every change in the frame runs the selection again at once.
    for (QLineEdit* e : {selcodd, selcodf, selnomd, selnomf})
        connect(e, &QLineEdit::textChanged, this, [this] {
            // The check keeps the clear() calls in load() from querying before the database is
            // open on the first load.
            if (loaded_)
                req_grille_fournisseurs();
        });
    for (CodeCombo* c : {Combo10, Combo11, Combo12, Combo13}) {
        // Focus-out on these lists is also caught in eventFilter and re-runs the selection.
        connect(c, &QComboBox::activated, this, [this] { req_grille_fournisseurs(); });
        c->installEventFilter(this);
    }
    for (QRadioButton* o : Option3)
        connect(o, &QRadioButton::clicked, this, [this] { req_grille_fournisseurs(); });
}

void QD_fouges::createRecordFace()
{
    // Record face: identity, address, phones, customer link, observations, export status,
    // documents and the validate/cancel buttons.
    Frame100 = frame("Frame100", QString(), this);
    auto* grid = new QGridLayout(Frame100);

    auto* Frame1 = frame("Frame1", QString(), Frame100);
    auto* f1 = new QFormLayout(Frame1);
    Txtcod = box("Txtcod", 6, Frame1);
    Txtnom = box("Txtnom", 30, Frame1);
    Txtresp = box("Txtresp", 30, Frame1);
    f1->addRow(QStringLiteral("Code"), Txtcod);
    f1->addRow(QStringLiteral("Nom"), Txtnom);
    f1->addRow(QStringLiteral("Responsable"), Txtresp);

    auto* Frame2 = frame("Frame2", QStringLiteral("Adresse du Fournisseur"), Frame100);
    auto* f2 = new QFormLayout(Frame2);
    Txtad1 = box("Txtad1", 25, Frame2);
    Txtad2 = box("Txtad2", 25, Frame2);
    Txtad3 = box("Txtad3", 25, Frame2);
    Txtcp = box("Txtcp", 25, Frame2);
    Txtvil = box("Txtvil", 25, Frame2);
    f2->addRow(Txtad1);
    f2->addRow(Txtad2);
    f2->addRow(Txtad3);
    f2->addRow(Txtcp);
    f2->addRow(Txtvil);

    auto* Frame5 = frame("Frame5", QString(), Frame100);
    auto* f5 = new QGridLayout(Frame5);
    Txttel = box("Txttel", 15, Frame5);
    Txttel2 = box("Txttel2", 15, Frame5);
    Txtfax = box("Txtfax", 15, Frame5);
    Txtfax2 = box("Txtfax2", 15, Frame5);
    Txtmail = box("Txtmail", 50, Frame5);
    txtport = box("txtport", 20, Frame5);
    txtreglt = box("txtreglt", 50, Frame5);
    f5->addWidget(label(QStringLiteral("N° Téléphone"), Frame5), 0, 0);
    f5->addWidget(Txttel, 0, 1);
    f5->addWidget(Txttel2, 0, 2);
    f5->addWidget(label(QStringLiteral("N° Télécopie"), Frame5), 1, 0);
    f5->addWidget(Txtfax, 1, 1);
    f5->addWidget(Txtfax2, 1, 2);
    f5->addWidget(Txtmail, 2, 0, 1, 3);
    f5->addWidget(label(QStringLiteral("Port   Habituel"), Frame5), 3, 0);
    f5->addWidget(txtport, 3, 1, 1, 2);
    f5->addWidget(label(QStringLiteral("Mode Règlement"), Frame5), 4, 0);
    f5->addWidget(txtreglt, 4, 1, 1, 2);

    auto* Frame12 = frame("Frame12", QStringLiteral("Code client (si ce fournisseur est aussi un client"), Frame100);
    auto* f12 = new QHBoxLayout(Frame12);
    Combo2 = new CodeCombo(Frame12);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Hidden box holding the six-character customer code; ecrit_fiche stores it in fou_clt,
    // Combo2_Click fills it and cherche_client_lien reads it.
    txtclt = box("txtclt", 6, Frame12);
    txtclt->hide();
    f12->addWidget(Combo2, 1);
    // Leaving Combo2 runs the same handler through eventFilter.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    Combo2->installEventFilter(this);

    auto* Frame14 = frame("Frame14", QStringLiteral("Observations sur ce client"), Frame100);
    txtmemo = new QPlainTextEdit(Frame14);
    txtmemo->setObjectName(QStringLiteral("txtmemo"));
    txtmemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(Frame14))->addWidget(txtmemo);

    Frame4 = frame("Frame4", QStringLiteral("FOURNISSEUR export  ?"), Frame100);
    auto* f4 = new QVBoxLayout(Frame4);
    // Option1[1] means export (stored "O"), Option1[0] means not export (stored "N"); they are
    // added to the layout in index order 1 then 0.
    Option1[1] = new QRadioButton(QStringLiteral("OUI - Non Soumis à TVA"), Frame4);
    Option1[1]->setObjectName(QStringLiteral("Option1(1)"));
    Option1[0] = new QRadioButton(QStringLiteral("NON - Soumis à TVA"), Frame4);
    Option1[0]->setObjectName(QStringLiteral("Option1(0)"));
    f4->addWidget(Option1[1]);
    f4->addWidget(Option1[0]);

    Frame24 = frame("Frame24", QStringLiteral("Documents du Fournisseur"), Frame100);
    auto* f24 = new QGridLayout(Frame24);
    lblchemin = label(QStringLiteral("Nom du dossier"), Frame24);
    lblchemin->setObjectName(QStringLiteral("lblchemin"));
    txtchemin = box("txtchemin", 15, Frame24);
    DBGrid2 = new DocumentList(Frame24);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    f24->addWidget(lblchemin, 0, 0);
    f24->addWidget(txtchemin, 0, 1);
    f24->addWidget(DBGrid2, 1, 0, 1, 2);
    // Leaving the folder box refreshes the document list through txtchemin_LostFocus.
    txtchemin->installEventFilter(this);

    Cmdvalide = button("Cmdvalide", QStringLiteral("Valider"), Frame100);
    Cmdannule = button("Cmdannule", QStringLiteral("Annuler"), Frame100);
    cmdfou = button("cmdfou", QStringLiteral("&Génaration fichier culture"), Frame100);
    connect(Cmdvalide, &QPushButton::clicked, this, &QD_fouges::Cmdvalide_Click);
    connect(Cmdannule, &QPushButton::clicked, this, &QD_fouges::Cmdannule_Click);
    connect(cmdfou, &QPushButton::clicked, this, &QD_fouges::cmdfou_Click);

    grid->addWidget(Frame1, 0, 0);
    grid->addWidget(Frame2, 1, 0);
    grid->addWidget(Frame5, 0, 1, 2, 1);
    grid->addWidget(Frame12, 2, 0);
    grid->addWidget(Frame14, 2, 1);
    grid->addWidget(Frame4, 3, 0);
    grid->addWidget(Frame24, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Cmdvalide);
    buttons->addWidget(Cmdannule);
    buttons->addStretch();
    buttons->addWidget(cmdfou);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // Focus-out on the code and name boxes formats the code and cleans the name.
    Txtcod->installEventFilter(this);
    Txtnom->installEventFilter(this);

    // Focus order: code, name, contact, phones, faxes, e-mail, carriage, payment
    // terms, address, postcode, town, observations, customer link.
    QWidget* order[] = {Txtcod, Txtnom, Txtresp, Txttel, Txttel2, Txtfax, Txtfax2, Txtmail, txtport,
                        txtreglt, Txtad1, Txtad2, Txtad3, Txtcp, Txtvil, txtmemo, Combo2};
    // Chains each widget to the next, so Tab follows the array from Txtcod to Combo2.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// True only for profile "VQ", which enables the export option, the folder and the document list.
bool QD_fouges::vq() const { return ctx.code_dossier == QLatin1String("VQ"); }

bool QD_fouges::eventFilter(QObject* o, QEvent* e)
{
    // Ignored until load() has finished and while a handler holds busy_.
    if (e->type() == QEvent::FocusOut && loaded_ && !busy_) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Another window, a message box or the list's own popup: not a lost focus.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The object decides which lost-focus action runs; widgets not listed here fall
            // through unchanged.
            if (o == Txtcod)
                Txtcod_LostFocus();
            else if (o == Txtnom)
                Txtnom_LostFocus();
            else if (o == Combo2)
                Combo2_Click();
            else if (o == txtchemin)
                txtchemin_LostFocus();
            else if (o == Combo10 || o == Combo11 || o == Combo12 || o == Combo13)
                req_grille_fournisseurs();
        }
    }
    // The event is never consumed; the base filter always sees it.
    return Form::eventFilter(o, e);
}

// ---------------------------------------------------------------- loading

void QD_fouges::load()
{
    // Busy keeps the focus-out events caused during the rebuild from reaching the handlers.
    Busy busy(busy_);
    try {
        if (vq()) {
            WaitCursor wait;
            // Profile VQ upgrades the data folder before the database is opened.
            fou::upgrade_vq(ctx.chemin_donnees);
        }
        // Rs1 starts on the whole supplier table; the record buttons later replace it with
        // single-code queries.
        Db1 = Database::open(ctx.chemin_donnees + QStringLiteral("talvero.mdb"));
        Rs1 = Db1.query(QStringLiteral("select * from strfournis"));
        Db1.query(QStringLiteral("select * from strclient"));

        // The documents list lives in the window; no shared work table is opened.
        Frame4->setVisible(vq());
        // Hidden for every profile here and shown again below only for VQ.
        Frame24->hide();

        selcodd->clear();
        selcodf->clear();
        selnomd->clear();
        selnomf->clear();
        // Both range list pairs are refilled from the current table.
        liste_tranche_codes();
        liste_tranche_noms();

        cmdfou->hide();
        // Profile KX run from the executable named TALVERO_GESTION gets a read-only list: no add,
        // modify, delete or validate.
        if (ctx.code_dossier == QLatin1String("KX") &&
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() == QLatin1String("TALVERO_GESTION")) {
            cmdajout->hide();
            cmdmodifier->hide();
            cmdsupprime->hide();
            Cmdvalide->hide();
        }
        if (ctx.code_dossier == QLatin1String("XZ"))
            cmdfou->show();
        if (vq()) {
            Frame24->show();
            lblchemin->setText(QStringLiteral("Enregistrés sous :  "));
        }

        Option3[0]->setChecked(true);
        // Must be set before req_grille_fournisseurs, which returns at once while loaded_ is
        // false.
        loaded_ = true;
        req_grille_fournisseurs();

        DBGrid1->show();
        Frame3->show();
        Frame8->show();
        Frame100->hide();
        // The window starts in neither add nor modify mode, so Txtcod_LostFocus does nothing until
        // a record is opened.
        ctx.mode_ajout_fou = false;
        ctx.mode_modif_fou = false;
        ui().setWaitCursor(false);
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

// ---------------------------------------------------------------- selection

void QD_fouges::liste_tranche_codes()
{
    // Items are "code, name, town" joined by CodeCombo::joinItem, in name then town order; both
    // code lists get the same items after kTous.
    Recordset rs = Db1.query(QStringLiteral("Select * from strfournis order by fou_nom,fou_vil"));
    for (CodeCombo* c : {Combo10, Combo11}) {
        c->clear();
        c->addItem(kTous);
    }
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString item = CodeCombo::joinItem(
            {rs.text(QStringLiteral("fou_cod")), rs.text(QStringLiteral("fou_nom")), rs.text(QStringLiteral("fou_vil"))});
        Combo10->addItem(item);
        Combo11->addItem(item);
    }
    Combo10->setCurrentIndex(0);
    Combo11->setCurrentIndex(0);
}

void QD_fouges::liste_tranche_noms()
{
    // Same query and item format as liste_tranche_codes, filling the two name lists.
    Recordset rs = Db1.query(QStringLiteral("Select * from strfournis order by fou_nom,fou_vil"));
    for (CodeCombo* c : {Combo12, Combo13}) {
        c->clear();
        c->addItem(kTous);
    }
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString item = CodeCombo::joinItem(
            {rs.text(QStringLiteral("fou_cod")), rs.text(QStringLiteral("fou_nom")), rs.text(QStringLiteral("fou_vil"))});
        Combo12->addItem(item);
        Combo13->addItem(item);
    }
    Combo12->setCurrentIndex(0);
    Combo13->setCurrentIndex(0);
}

void QD_fouges::req_grille_fournisseurs()
{
    // Called from many signals; nothing runs before load() has opened the database.
    if (!loaded_)
        return;
    // A typed bound takes precedence over the list of its row.
    auto code = [](QLineEdit* typed, CodeCombo* list, const QString& none) {
        // A typed code is normalised by fou::forme_code; otherwise the code part of the chosen
        // item is used. An empty code part falls back to none: "000000" for the low bound and
        // "999999" for the high bound.
        if (!typed->text().isEmpty())
            return fou::forme_code(typed->text());
        const QString c = fou::item_code(list->currentText());
        return c.isEmpty() ? none : c;
    };
    auto name = [](QLineEdit* typed, CodeCombo* list) {
        // A typed name wins, trimmed; otherwise the name part of the chosen item, trimmed.
        if (!typed->text().isEmpty())
            return typed->text().trimmed();
        return fou::item_name(list->currentText()).trimmed();
    };
    fou::Bounds b;
    b.codd = code(selcodd, Combo10, QStringLiteral("000000"));
    b.codf = code(selcodf, Combo11, QStringLiteral("999999"));
    b.nomd = name(selnomd, Combo12);
    b.nomf = name(selnomf, Combo13);
    // The sort radio decides the grid order and the print order; the selection query itself
    // carries no order.
    const QString order = Option3[0]->isChecked() ? QStringLiteral("fou_cod") : QStringLiteral("fou_nom");
    try {
        // req_fou keeps the unordered selection for reuse by retour_liste and the header click;
        // req_edition adds the order for printing.
        req_fou = fou::selection(b);
        req_edition = fou::ordered(req_fou, order);
        DBGrid1->setQuery(Db1, req_fou.sql, req_fou.params, order);
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

// Column 0 is the code column.
void QD_fouges::DBGrid1_HeadClick(int column)
{
    try {
        // The grid has sorted itself ascending; profile KX sorts its codes descending.
        if (ctx.code_dossier == QLatin1String("KX") && column == 0)
            DBGrid1->setQuery(Db1, req_fou.sql, req_fou.params, QStringLiteral("FOU_COD desc"));
        // The printed list then follows the database's own order.
        req_edition = req_fou;
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

// ---------------------------------------------------------------- record

void QD_fouges::init_fiche()
{
    // Names and street lines are emptied, while the other fields get a single space. Txtcod is
    // left as it is, because its callers set it themselves.
    for (QLineEdit* e : {Txtnom, Txtresp, Txtad1, Txtad2, Txtad3, Txtvil})
        e->setText(QString());
    for (QLineEdit* e : {Txtcp, Txtfax, Txttel, Txtfax2, Txttel2, Txtmail, txtclt, txtport, txtreglt})
        e->setText(QStringLiteral(" "));
    txtmemo->setPlainText(QStringLiteral(" "));
    // A new or reloaded record defaults to "not export".
    Option1[0]->setChecked(true);
    if (vq()) {
        txtchemin->clear();
        DBGrid2->clearList();
    }
}

void QD_fouges::ecrit_fiche()
{
    // Rs1 must already be in addNew or edit state; Cmdvalide_Click arranges this before calling.
    Rs1.set(QStringLiteral("fou_cod"), fou::forme_code(Txtcod->text()));
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"fou_nom", Txtnom},   {"fou_resp", Txtresp}, {"fou_ad1", Txtad1},   {"fou_ad2", Txtad2},
        {"fou_ad3", Txtad3},   {"fou_cp", Txtcp},     {"fou_vil", Txtvil},   {"fou_fax", Txtfax},
        {"fou_tel", Txttel},   {"fou_fax2", Txtfax2}, {"fou_tel2", Txttel2}, {"fou_mail", Txtmail},
        {"fou_clt", txtclt}};
    // Each box text is written to the field paired with it, including the hidden customer code.
    for (const auto& [field, e] : boxes)
        Rs1.set(QString::fromLatin1(field), e->text());
    Rs1.set(QStringLiteral("fou_memo"), txtmemo->toPlainText());
    Rs1.set(QStringLiteral("fou_port"), txtport->text());
    Rs1.set(QStringLiteral("fou_reglt"), txtreglt->text());
    // Folder and export status are written only for profile VQ; in other profiles those fields are
    // not touched.
    if (vq()) {
        Rs1.set(QStringLiteral("fou_chemin"), txtchemin->text());
        Rs1.set(QStringLiteral("fou_exp"), Option1[1]->isChecked() ? QStringLiteral("O") : QStringLiteral("N"));
    }
}

void QD_fouges::charge_fiche()
{
    // Reset first, so fields that are absent (opt returns nothing) keep the defaults from
    // init_fiche.
    init_fiche();
    // Combo2 must be filled before cherche_client_lien searches it.
    liste_clients_lien();
    Txtcod->setText(Rs1.text(QStringLiteral("fou_cod")));
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"fou_nom", Txtnom}, {"fou_resp", Txtresp}, {"fou_ad1", Txtad1}, {"fou_ad2", Txtad2},
        {"fou_ad3", Txtad3}, {"fou_cp", Txtcp},     {"fou_vil", Txtvil}, {"fou_fax", Txtfax},
        {"fou_tel", Txttel}, {"fou_fax2", Txtfax2}, {"fou_tel2", Txttel2}, {"fou_mail", Txtmail}};
    for (const auto& [field, e] : boxes)
        if (const auto v = Rs1.opt(QString::fromLatin1(field)))
            e->setText(*v);
    // The stored customer code is normalised before the lookup in cherche_client_lien.
    if (const auto v = Rs1.opt(QStringLiteral("fou_clt")))
        txtclt->setText(fou::forme_code(*v));
    cherche_client_lien();
    if (const auto v = Rs1.opt(QStringLiteral("fou_memo")))
        txtmemo->setPlainText(*v);
    if (const auto v = Rs1.opt(QStringLiteral("fou_port")))
        txtport->setText(*v);
    if (const auto v = Rs1.opt(QStringLiteral("fou_reglt")))
        txtreglt->setText(*v);
    if (vq()) {
        // A value other than "N" or "O" leaves the default "not export" choice from init_fiche.
        const QString exp = Rs1.text(QStringLiteral("fou_exp"));
        if (exp == QLatin1String("N"))
            Option1[0]->setChecked(true);
        else if (exp == QLatin1String("O"))
            Option1[1]->setChecked(true);
        // The document list is hidden while it is filled from the folder named in txtchemin, then
        // shown again.
        DBGrid2->hide();
        if (const auto v = Rs1.opt(QStringLiteral("fou_chemin")))
            txtchemin->setText(*v);
        DBGrid2->list(dossier_documents());
        DBGrid2->show();
    }
}

void QD_fouges::liste_clients_lien()
{
    // Builds kPasClient, one "code # name # postcode town" item per customer in name order, then
    // kInconnu. nbre_combo2 ends at the customer count plus two.
    Recordset rs = Db1.query(QStringLiteral("Select * from strclient order by clt_nom"));
    Combo2->clear();
    nbre_combo2 = 0;
    Combo2->addItem(kPasClient);
    ++nbre_combo2;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Combo2->addItem(rs.text(QStringLiteral("clt_cod")) + QStringLiteral(" # ") + rs.text(QStringLiteral("clt_nom")) +
                        QStringLiteral(" # ") + rs.text(QStringLiteral("clt_cp")) + QStringLiteral(" ") +
                        rs.text(QStringLiteral("clt_vil")));
        ++nbre_combo2;
    }
    Combo2->addItem(kInconnu);
    ++nbre_combo2;
    Combo2->setCurrentIndex(0);
}

void QD_fouges::cherche_client_lien()
{
    // No code means "not a customer".
    if (txtclt->text().isEmpty()) {
        Combo2->setCurrentIndex(0);
        return;
    }
    txtclt->setText(fou::forme_code(txtclt->text()));
    Recordset rs = Db1.query(QStringLiteral("select * from strclient where clt_cod = ?"), {txtclt->text()});
    // A code missing from strclient selects the last item, kInconnu.
    if (rs.eof()) {
        Combo2->setCurrentIndex(Combo2->count() - 1);
        return;
    }
    // Finds the item whose code part equals the code; if none matches, the current index stays as
    // it was.
    for (int i = 0; i < Combo2->count(); ++i) {
        const QString item = Combo2->itemText(i);
        const int p = item.indexOf(QLatin1Char('#'));
        if (p < 0)
            continue;
        // The code part: the text before the first "#", less the space before it.
        const QString part = item.left(p > 0 && item[p - 1] == QLatin1Char(' ') ? p - 1 : p);
        if (part == txtclt->text()) {
            Combo2->setCurrentIndex(i);
            return;
        }
    }
}

void QD_fouges::Combo2_Click()
{
    // Cleared first, so the two fixed entries leave the customer code empty.
    txtclt->clear();
    const QString t = Combo2->currentText();
    if (t == kPasClient || t == kInconnu)
        return;
    // The first six characters are the customer code of an item built by liste_clients_lien.
    txtclt->setText(t.left(6));
}

// Replaces Rs1; afterwards it is on that supplier's row, or at eof when the code is unknown.
void QD_fouges::ouvre_rs1_code(const QString& code) { Rs1 = Db1.query(kOneCode, {code}); }

void QD_fouges::montre_fiche()
{
    // Swaps the list face for the record face.
    gridCaption_->hide();
    DBGrid1->hide();
    Frame3->hide();
    Frame8->hide();
    Frame100->show();
}

// Folder name without surrounding blanks, passed to DBGrid2->list.
QString QD_fouges::dossier_documents() const { return txtchemin->text().trimmed(); }

// ---------------------------------------------------------------- buttons

void QD_fouges::cmdajout_Click()
{
    Busy busy(busy_);
    try {
        // Clears the form and refills the customer list before showing an empty record.
        init_fiche();
        liste_clients_lien();
        // The highest numeric code of the whole file plus one, whatever the grid's order.
        const int proposal = fou::next_code(Db1);
        ctx.mode_ajout_fou = true;
        ctx.mode_modif_fou = false;
        Txtcod->setText(fou::forme_code(QString::number(proposal)));
        // The code can be edited only in add mode; cmdmodifier_Click and the end of a successful
        // add disable it.
        Txtcod->setEnabled(true);
        ui().setWaitCursor(false);
        montre_fiche();
        Txtnom->setFocus();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

void QD_fouges::cmdmodifier_Click()
{
    Busy busy(busy_);
    try {
        // Reads the code from the grid's current row.
        const QString code = DBGrid1->text(QStringLiteral("FOU_COD"));
        Txtcod->setText(code);
        ouvre_rs1_code(code);
        charge_fiche();
        montre_fiche();
        ctx.mode_ajout_fou = false;
        ctx.mode_modif_fou = true;
        // The key cannot change in modify mode, so Cmdvalide_Click edits the same row that was
        // loaded.
        Txtcod->setEnabled(false);
        Txtnom->setFocus();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

void QD_fouges::cmdsupprime_Click()
{
    Busy busy(busy_);
    try {
        const QString code = DBGrid1->text(QStringLiteral("FOU_COD"));
        Txtcod->setText(code);
        // The record is deleted for any answer except No.
        if (msgbox(QStringLiteral("Etes-vous sûr de vouloir supprimer la fiche : ") + code + QStringLiteral(" ? "),
                   Buttons::YesNo, Icon::Question) != Answer::No) {
            Recordset rs = Db1.query(kOneCode, {code});
            rs.moveFirst();
            // Deletes the first row matching the code; the list is refreshed in either case.
            rs.remove();
        }
        retour_liste();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

void QD_fouges::retour_liste()
{
    ui().setWaitCursor(false);
    // Re-runs the saved selection sorted by code, whatever the sort radio shows. Add/modify mode
    // flags are not reset here.
    DBGrid1->setQuery(Db1, req_fou.sql, req_fou.params, QStringLiteral("fou_cod"));
    Frame100->hide();
    gridCaption_->show();
    DBGrid1->show();
    Frame3->show();
    Frame8->show();
    Txtcod->setEnabled(true);
}

void QD_fouges::Cmdannule_Click()
{
    Busy busy(busy_);
    try {
        retour_liste();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

void QD_fouges::Cmdvalide_Click()
{
    Busy busy(busy_);
    try {
        WaitCursor wait;
        // Blanks alone are no code and no name.
        if (Txtcod->text().trimmed().isEmpty()) {
            ui().setWaitCursor(false);
            msgbox(QStringLiteral(" N° Fournisseur obligatoire"));
            Txtcod->setFocus();
            return;
        }
        if (Txtnom->text().trimmed().isEmpty()) {
            ui().setWaitCursor(false);
            msgbox(QStringLiteral(" Nom obligatoire"));
            Txtnom->setFocus();
            return;
        }
        // What leaving the boxes does, in case the button was reached without it.
        Txtnom->setText(Txtnom->text().replace(QLatin1Char('\''), QLatin1Char(' ')));
        Txtcod->setText(fou::forme_code(Txtcod->text()));
        txtclt->setText(fou::forme_code(txtclt->text()));

        // Rs1 is reopened on the final code, so found tells whether that code is already in the
        // table.
        ouvre_rs1_code(Txtcod->text());
        const bool found = !Rs1.eof();
        // In add mode an existing code is refused.
        if (found && ctx.mode_ajout_fou) {
            // The typed supplier stays on the screen for another code.
            ui().setWaitCursor(false);
            msgbox(QStringLiteral("Ce code existe déjà"));
            Txtcod->setFocus();
            return;
        }
        // In modify mode the row must still exist.
        if (!found && ctx.mode_modif_fou) {
            ui().setWaitCursor(false);
            msgbox(QStringLiteral("Ce code n'existe pas"));
            return;
        }
        // Add mode inserts a new row; modify mode edits the row that ouvre_rs1_code just opened.
        if (ctx.mode_ajout_fou)
            Rs1.addNew();
        else
            Rs1.edit();
        // Any failure while writing cancels the pending add or edit before passing the error on.
        try {
            ecrit_fiche();
            Rs1.update();
        } catch (...) {
            Rs1.cancelUpdate();
            throw;
        }
        if (ctx.mode_ajout_fou) {
            // The new supplier stays on the screen, now in modify mode.
            ouvre_rs1_code(Txtcod->text());
            charge_fiche();
            ctx.mode_ajout_fou = false;
            ctx.mode_modif_fou = true;
            Txtcod->setEnabled(false);
            ui().setWaitCursor(false);
            return;
        }
        retour_liste();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

void QD_fouges::Cmdquitte_Click() { close(); }

// ---------------------------------------------------------------- lost focus

void QD_fouges::Txtcod_LostFocus()
{
    // Outside add or modify mode, leaving the box does nothing.
    if (!ctx.mode_ajout_fou && !ctx.mode_modif_fou)
        return;
    Busy busy(busy_);
    try {
        // Normalises the typed code and reopens Rs1 on it to check for duplicates.
        Txtcod->setText(fou::forme_code(Txtcod->text()));
        ouvre_rs1_code(Txtcod->text());
        if (!Rs1.eof() && ctx.mode_ajout_fou) {
            // Refused, and what was typed stays for another code.
            msgbox(QStringLiteral("Ce code existe déjà"));
        }
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

// Quotes are replaced by spaces each time the name box loses focus.
void QD_fouges::Txtnom_LostFocus() { Txtnom->setText(Txtnom->text().replace(QLatin1Char('\''), QLatin1Char(' '))); }

void QD_fouges::txtchemin_LostFocus()
{
    // A blank folder only brings a warning; the list is still refreshed, from the empty name.
    if (txtchemin->text().trimmed().isEmpty())
        msgbox(QStringLiteral("Aucun dossier prévu pour les documents de ce client !!!"));
    DBGrid2->list(dossier_documents());
}

// ---------------------------------------------------------------- lists

void QD_fouges::cmdimp_Click()
{
    // A copy of the print query as it stood when the button was pressed, used inside the print
    // callback.
    const fou::Query q = req_edition;
    LandscapeList::print(this, QStringLiteral("LISTE DES FOURNISSEURS"), {}, [&](LandscapeList& l) {
        Recordset rs = Db1.query(q.sql, q.params);
        // Each supplier takes two lines: code and name, address lines, then phones and faxes; the
        // second line, 200 below, has the contact, third address line, postcode, town and e-mail.
        l.records(rs, 200, [&] {
            l.font(8);
            l.box(400);
            l.text(300, rs.text(QStringLiteral("fou_cod")) + QStringLiteral(" ") + rs.text(QStringLiteral("fou_nom")));
            l.field(4000, rs, QStringLiteral("fou_ad1"));
            l.field(7000, rs, QStringLiteral("fou_ad2"));
            l.field(10000, rs, QStringLiteral("fou_tel"), QStringLiteral("Tel  "));
            l.field(11500, rs, QStringLiteral("fou_tel2"), QStringLiteral("Tel  "));
            l.field(13000, rs, QStringLiteral("fou_fax"), QStringLiteral("Fax  "));
            l.field(14500, rs, QStringLiteral("fou_fax2"), QStringLiteral("Fax  "));
            l.y += 200;
            l.field(300, rs, QStringLiteral("fou_resp"));
            l.field(4000, rs, QStringLiteral("fou_ad3"));
            l.field(7000, rs, QStringLiteral("fou_cp"));
            l.field(10000, rs, QStringLiteral("fou_vil"));
            l.field(13000, rs, QStringLiteral("fou_mail"), QStringLiteral("Courriel "));
        });
    });
    // Printed, cancelled or failed, the window closes.
    close();
}

void QD_fouges::cmdexcel_Click()
{
    try {
        ui().setWaitCursor(true);
        // The file is named "Fournis_" plus the current date as yyyyMMdd, with a .csv extension,
        // in the data folder.
        const QString path = ctx.chemin_donnees + QStringLiteral("Fournis_") +
                             QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".csv");
        {
            CsvWriter csv(path);
            csv.header(fou::csv_header().join(QLatin1Char(',')));
            // The list the grid shows, in its order.
            Recordset rs = DBGrid1->recordset();
            rs.moveFirst();
            // An empty grid throws a DbError before any row is written.
            if (rs.eof())
                throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
            for (; !rs.eof(); rs.moveNext()) {
                QStringList cells;
                // One cell per field from fou::csv_fields, each passed through CsvWriter::value,
                // in the grid's row order.
                for (const QString& f : fou::csv_fields())
                    cells << CsvWriter::value(rs.value(f));
                csv.row(cells);
            }
            csv.close();
        }
        ui().setWaitCursor(false);
        msgbox(QStringLiteral("FICHIER ") + path + QStringLiteral("TERMINE"));
        ui().setWaitCursor(true);
        // Opens the new file in the spreadsheet program.
        openSpreadsheet(path);
        ui().setWaitCursor(false);
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}

void QD_fouges::cmdfou_Click()
{
    msgbox(QStringLiteral("Nous allons recopier ce fichier dans l'application culture"));
    try {
        WaitCursor wait;
        // Refreshes the program folder in the context before fou::culture_folder derives the
        // target folder from it.
        ctx.chemin_prog = install::programFolder();
        const QString folder = fou::culture_folder(ctx.chemin_prog);
        // The suppliers of the list, never the one record being modified.
        fou::copy_to_culture(Db1, {DBGrid1->sql(), DBGrid1->params()}, folder + QStringLiteral("culture.mdb"));
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}
