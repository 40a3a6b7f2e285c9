/*
 * Customer maintenance window with two faces: a list face (selection frame, customer grid DBGrid1,
 * command buttons) and a record face Frame100, switched by showList and showRecord. load opens the
 * databases the company profile in ctx.code_dossier needs, shows or hides that profile's widgets,
 * fills the selection and code look-up lists and runs the first selection. Every selection change
 * goes through req_grille_clients and openList, which reopen Rs1 and the grid on one query. Rs1 is
 * the shared recordset: charge_client fills the record face from its current row, cmdvalide writes
 * it back through ecrit_client between addNew or edit and update, and navigation, printing and CSV
 * export walk it. Code look-up combos are driven by Member descriptors through buildMember,
 * chooseMember and lookUpMember, and printed lists go through LandscapeList.
 */
#include "thirdparty/QD_cltges.h"
#include "common/core/Amount.h"
#include "common/core/CsvWriter.h"
#include "common/core/Dates.h"
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include "common/ui/Controls.h"
#include "common/ui/Modulread.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include "thirdparty/CltCsv.h"
#include "thirdparty/CltNumbering.h"
#include "thirdparty/CltValues.h"
#include "common/widgets/CodeCombo.h"
#include "common/widgets/QueryGrid.h"
#include "thirdparty/DocumentList.h"
#include "thirdparty/LandscapeList.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Profile tests on the company code held in ctx.code_dossier; each is an exact, case-sensitive
// comparison. They decide which tables load opens, which widgets show, which lists are built and
// which fields charge_client and ecrit_client read and write. WK and VZ share one test, so every
// branch treats them alike.
bool isKx() { return ctx.code_dossier == QLatin1String("KX"); }
bool isQz() { return ctx.code_dossier == QLatin1String("QZ"); }
bool isZk() { return ctx.code_dossier == QLatin1String("ZK"); }
bool isVq() { return ctx.code_dossier == QLatin1String("VQ"); }
bool isWkVz() { return ctx.code_dossier == QLatin1String("WK") || ctx.code_dossier == QLatin1String("VZ"); }

// The customer grid's columns: caption and bound field.
struct GridColumn {
    const char* caption;
    const char* field;
};
// The order here is the grid's column order: the constructor builds DBGrid1's columns from this
// array, DBGrid1_HeadClick maps a clicked header index back to kGrid[col].field, and indices 5, 6
// and 7 (clt_edt, clt_tour1, clt_edt_rem) are the columns hidden outside KX.
const GridColumn kGrid[] = {
    {"Code", "clt_cod"},       {"Nom", "clt_nom"},         {"C.Postal", "clt_cp"},     {"Ville", "clt_vil"},
    {"Téléphone", "clt_tel"},  {"Edt", "clt_edt"},         {"Tournée", "clt_tour1"},   {"Edt Rem", "clt_edt_rem"},
    {"Famille", "clt_cdf"},    {"s/famille", "clt_cdsf"},  {"Représentant", "clt_rep"}, {"Tarif", "clt_tar"},
    {"Règlement", "clt_rglt"},
};

// Day names shared by the selection list Combo14 (after "Tous les jours", before "Inconnu") and
// the record's Combo1 (after "Inconnu"). charge_client finds clt_tour1 in Combo1 by exact text and
// ecrit_client stores the chosen text, so a stored day must match one of these spellings to be
// shown.
const QStringList kJours = {QStringLiteral("Lundi"),    QStringLiteral("Mardi"),  QStringLiteral("Mercredi"),
                            QStringLiteral("Jeudi"),    QStringLiteral("Vendredi"), QStringLiteral("Samedi"),
                            QStringLiteral("Dimanche")};
// Entry i is what ecrit_client stores in clt_edt_rel when Option12(i) is checked, and
// charge_client maps the stored text back with indexOf. Entry 0 goes with the "Client" button;
// entries 1 to 4 are also passed to install::value when the captions of buttons 1 to 4 are built.
const QStringList kSignataires = {QStringLiteral("00"), QStringLiteral("MZ"), QStringLiteral("HV"),
                                  QStringLiteral("JW"), QStringLiteral("KT")};
// Entry i goes with Option13(i) and is stored in clt_d4, e.g. "T" for the "concerné par la D4
// trimestrielle" button at index 1; "N" matches index 4, the button load checks by default for KX.
const QStringList kD4 = {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("A"),
                         QStringLiteral("N")};

// Shorthand for the text of a field named by a Latin-1 literal, used wherever a list, a printout
// or a combo item joins several fields.
QString nz(const Recordset& rs, const char* f) { return rs.text(QString::fromLatin1(f)); }

}

// ---------------------------------------------------------------------------
// Construction

QD_cltges::QD_cltges(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("QD_cltges"));
    setWindowTitle(QStringLiteral("Gestion des clients"));

    // The window stacks, top to bottom, the selection frame, the customer grid (the only
    // stretching item), the command frame and the record frame. All of it sits in a resizable
    // scroll area, so the tall record face can be scrolled inside the starting size.
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->addWidget(createSelectionFrame());
    DBGrid1 = new QueryGrid(content);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Columns are added in kGrid order, so a grid column index is a kGrid index; field names are
    // read as Latin-1 and captions as UTF-8, since some captions carry accents.
    std::vector<QueryGrid::Column> cols;
    for (const GridColumn& c : kGrid)
        cols.push_back({QString::fromLatin1(c.field), QString::fromUtf8(c.caption)});
    DBGrid1->setColumns(cols);
    v->addWidget(DBGrid1, 1);
    v->addWidget(createCommandFrame());
    v->addWidget(createRecordFrame());

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    resize(1100, 760);

    // Code look-up members: table, fields of an item, markers, code width.
    auto member = [](Member& m, QComboBox* c, QLineEdit* b, const char* table, const char* codeField,
                     QStringList fields, QStringList markers, int width, int* count) {
        m.combo = c;
        m.codeBox = b;
        m.table = QString::fromLatin1(table);
        m.codeField = QString::fromLatin1(codeField);
        m.fields = std::move(fields);
        m.markers = std::move(markers);
        m.width = width;
        m.count = count;
    };
    // With width 2, picking "01 # ..." in Combo2 puts "01" in the hidden Txtrglt. A single marker
    // is both the item lookUpMember selects for an unknown code and the pick chooseMember ignores,
    // because it is also the last marker.
    member(mRglt_, Combo2, Txtrglt, "strparrgt", "cde_rglt", {"cde_rglt", "lib_rglt"},
           {QStringLiteral("Inconnu - Créer ce mode de règlement")}, 2, &nbre_combo2);
    member(mFam_, Combo3, Txtcdf, "strparcfm", "fam_clt", {"fam_clt", "fam_lib"},
           {QStringLiteral("Inconnu - Créer cette famille")}, 3, &nbre_combo3);
    member(mSfam_, Combo4, Txtcdsf, "strparcsf", "sfam_clt", {"sfam_clt", "sfam_lib"},
           {QStringLiteral("Inconnu - Créer cette sous-famille")}, 3, &nbre_combo4);
    member(mRep_, Combo5, Txtrep, "strparrep", "rep_cod", {"rep_cod", "rep_nom"},
           {QStringLiteral("Inconnu - Créer ce représentant")}, 2, &nbre_combo5);
    member(mComm_, Combo8, txtcomm, "strparcomm", "comm_cod", {"comm_cod", "comm_nom"},
           {QStringLiteral("Inconnu - Créer ce commercial")}, 0, &nbre_combo8);
    // The two discount members have no marker: an unknown code puts their combo back on its first
    // item rather than on an "Inconnu" entry, so codesInconnus sees a real row there.
    member(mRem_, Combo6, txtcrem, "strparrem", "rem_clt", {"rem_clt", "rem_art", "rem_rem"}, {}, 1, &nbre_combo6);
    member(mRempa_, Combo9, Txtcrempa, "strparrempa", "rempa_clt",
           {"rempa_clt", "rempa_art", "rempa_rem", "rempa_lib"}, {}, 2, &nbre_combo9);
    // The third field holds two names separated by a space; buildMember splits it and joins
    // postcode and city with a space inside one " # " part. Of the two markers, the first ("ne
    // dépend pas") stands for the code 000000000 and the last is the unknown-code entry.
    member(mConcess_, Combo7, txtconcess, "strconcess", "con_cod", {"con_cod", "con_nom", "con_cp con_vil"},
           {QStringLiteral("Ce client ne dépend pas d'un concessionnaire"),
            QStringLiteral("Inconnu - Créer un concessionnaire")},
           0, &nbre_combo7);

    // connectHandlers reaches every widget by pointer or through opt(), so it must run after all
    // frames are built.
    connectHandlers();
    Frame100->hide();   // the list face until a record is opened
}

QLineEdit* QD_cltges::box(const QString& name, int maxLength, QWidget* parent)
{
    return controls::textBox(name, maxLength, parent);
}

// Every code combo is a CodeCombo that reports its events to this window, so eventFilter can see
// it lose the focus; connectHandlers also connects to its lineEdit() to notice typing.
QComboBox* QD_cltges::combo(const QString& name, QWidget* parent)
{
    auto* c = new CodeCombo(parent);
    c->setObjectName(name);
    c->installEventFilter(this);
    return c;
}

// Names the button "array(index)", e.g. Option3 and 1 give "Option3(1)", and records it in
// options_ so opt() can find it by the same pair. The index is only part of the name, so an array
// may use any indices, as Option2 does with 0 to 3 spread over two frames.
QRadioButton* QD_cltges::option(const QString& array, int index, const QString& caption, QWidget* parent)
{
    auto* o = new QRadioButton(caption, parent);
    const QString name = array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    o->setObjectName(name);
    options_.insert(name, o);
    return o;
}

// Rebuilds the same "array(index)" key; a pair never created yields the map's default value, a
// null pointer, so callers must ask only for buttons built in the create functions.
QRadioButton* QD_cltges::opt(const QString& array, int index) const
{
    return options_.value(array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
}

QWidget* QD_cltges::createSelectionFrame()
{
    // Every control in this frame reruns the customer selection when changed (see
    // connectHandlers), and eventFilter also reruns it when one of its combos loses the focus,
    // recognised through Frame8->isAncestorOf.
    Frame8 = new QGroupBox(QStringLiteral("Sélection de vos clients"));
    Frame8->setObjectName(QStringLiteral("Frame8"));
    auto* h = new QHBoxLayout(Frame8);

    auto* ranges = new QVBoxLayout;
    auto* Frame17 = new QGroupBox(QStringLiteral("Tranche de codes"), Frame8);
    Frame17->setObjectName(QStringLiteral("Frame17"));
    auto* g17 = new QGridLayout(Frame17);
    // Each range has a text box and a list: the boxes take a typed bound, Combo10 to Combo13 a
    // bound picked from the customers. req_grille_clients sends both to clt::req_grille_clients
    // and puts a list back on its "all" item when its box holds text.
    selcodd = box(QStringLiteral("selcodd"), 6, Frame17);
    selcodf = box(QStringLiteral("selcodf"), 6, Frame17);
    Combo10 = combo(QStringLiteral("Combo10"), Frame17);
    Combo11 = combo(QStringLiteral("Combo11"), Frame17);
    g17->addWidget(selcodd, 0, 0);
    g17->addWidget(Combo10, 0, 1);
    g17->addWidget(selcodf, 1, 0);
    g17->addWidget(Combo11, 1, 1);
    ranges->addWidget(Frame17);

    auto* Frame18 = new QGroupBox(QStringLiteral("Tranche de noms"), Frame8);
    Frame18->setObjectName(QStringLiteral("Frame18"));
    auto* g18 = new QGridLayout(Frame18);
    selnomd = box(QStringLiteral("selnomd"), 20, Frame18);
    selnomf = box(QStringLiteral("selnomf"), 20, Frame18);
    Combo12 = combo(QStringLiteral("Combo12"), Frame18);
    Combo13 = combo(QStringLiteral("Combo13"), Frame18);
    g18->addWidget(selnomd, 0, 0);
    g18->addWidget(Combo12, 0, 1);
    g18->addWidget(selnomf, 1, 0);
    g18->addWidget(Combo13, 1, 1);
    ranges->addWidget(Frame18);

    auto* sort = new QWidget(Frame8);
    auto* hs = new QHBoxLayout(sort);
    auto* Label31 = new QLabel(QStringLiteral("Trié par"), sort);
    Label31->setObjectName(QStringLiteral("Label31"));
    hs->addWidget(Label31);
    // Option3(0) sorts by code, Option3(1) by name; load checks the name button, and
    // req_grille_clients passes only whether index 0 is checked.
    hs->addWidget(option(QStringLiteral("Option3"), 0, QStringLiteral("Code"), sort));
    hs->addWidget(option(QStringLiteral("Option3"), 1, QStringLiteral("Nom"), sort));
    ranges->addWidget(sort);
    h->addLayout(ranges);

    auto* Frame16 = new QGroupBox(QStringLiteral("Paramétrages divers du client"), Frame8);
    Frame16->setObjectName(QStringLiteral("Frame16"));
    auto* g16 = new QGridLayout(Frame16);
    // Adds a caption and its combo side by side in Frame16; lab, when given, receives the label so
    // load can show or hide it together with the combo.
    auto labelled = [&](QComboBox*& c, const char* cname, QLabel** lab, const char* lname, const QString& caption,
                        int row, int col) {
        auto* l = new QLabel(caption, Frame16);
        l->setObjectName(QString::fromLatin1(lname));
        if (lab)
            *lab = l;
        c = combo(QString::fromLatin1(cname), Frame16);
        g16->addWidget(l, row, col);
        g16->addWidget(c, row, col + 1);
    };
    labelled(Combo30, "Combo30", nullptr, "Label29", QStringLiteral("Famille"), 0, 0);
    labelled(Combo40, "Combo40", nullptr, "Label28", QStringLiteral("Sous-Famille"), 1, 0);
    labelled(Combo50, "Combo50", nullptr, "Label27", QStringLiteral("Représentant"), 2, 0);
    labelled(Combo14, "Combo14", &Label35, "Label35", QStringLiteral("Jour tournée"), 3, 0);
    labelled(Combo80, "Combo80", &Label20, "Label20", QStringLiteral("Commercial"), 0, 2);
    labelled(Combo90, "Combo90", &Label10, "Label10", QStringLiteral("Remise P.Auto"), 1, 2);
    labelled(Combo70, "Combo70", &Label30, "Label30", QStringLiteral("Concessionnaire"), 2, 2);
    labelled(Combo60, "Combo60", nullptr, "Label13", QStringLiteral("Code Remise"), 3, 2);
    // The three check boxes sit in the fourth column below the right-hand lists; each click reruns
    // the selection with their states.
    Check8 = new QCheckBox(QStringLiteral("Edition Relevés"), Frame16);
    Check8->setObjectName(QStringLiteral("Check8"));
    Check9 = new QCheckBox(QStringLiteral("Edition Relances"), Frame16);
    Check9->setObjectName(QStringLiteral("Check9"));
    Check10 = new QCheckBox(QStringLiteral("Clients Actifs Seulement"), Frame16);
    Check10->setObjectName(QStringLiteral("Check10"));
    g16->addWidget(Check8, 4, 3);
    g16->addWidget(Check9, 5, 3);
    g16->addWidget(Check10, 6, 3);
    h->addWidget(Frame16, 1);
    return Frame8;
}

QWidget* QD_cltges::createCommandFrame()
{
    Frame3 = new QGroupBox(QStringLiteral("Votre choix"));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* h = new QHBoxLayout(Frame3);
    auto button = [&](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, Frame3);
        b->setObjectName(QString::fromLatin1(name));
        h->addWidget(b);
    };
    button(cmdajout, "cmdajout", QStringLiteral("Ajouter"));
    button(cmdmodifier, "cmdmodifier", QStringLiteral("Modifier"));
    button(cmdsupprime, "cmdsupprime", QStringLiteral("Supprimer"));
    button(cmdimp, "cmdimp", QStringLiteral("Imprimer"));
    button(cmdexcel, "cmdexcel", QStringLiteral("Excel"));
    // Option11 picks which printed list cmdimp produces; only KX reads it, and Frame23, which
    // holds it, is shown only for KX.
    Frame23 = new QGroupBox(QStringLiteral("Editions possibles"), Frame3);
    Frame23->setObjectName(QStringLiteral("Frame23"));
    auto* h23 = new QHBoxLayout(Frame23);
    h23->addWidget(option(QStringLiteral("Option11"), 0, QStringLiteral("Liste"), Frame23));
    h23->addWidget(option(QStringLiteral("Option11"), 1, QStringLiteral("Annuaire"), Frame23));
    h23->addWidget(option(QStringLiteral("Option11"), 2, QStringLiteral("Clients à Remise"), Frame23));
    h23->addWidget(option(QStringLiteral("Option11"), 3, QStringLiteral("Etat des Consignes"), Frame23));
    h->addWidget(Frame23);
    button(cmdquitte, "cmdquitte", QStringLiteral("Quitter"));
    return Frame3;
}

QWidget* QD_cltges::createRecordFrame()
{
    Frame100 = new QGroupBox;
    Frame100->setObjectName(QStringLiteral("Frame100"));
    auto* v = new QVBoxLayout(Frame100);

    // A pair or group of option buttons in a container of its own, so that
    // each group is exclusive by itself.
    auto group = [&](QWidget* parent, const QString& array, const QList<QPair<int, QString>>& items) {
        // The container is what makes the buttons exclusive among themselves; buttons of one array
        // placed in two containers, like Option2, form two independent groups.
        auto* w = new QWidget(parent);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        for (const auto& it : items)
            l->addWidget(option(array, it.first, it.second, w));
        return w;
    };
    auto label = [](const QString& caption, QWidget* parent, const char* name = nullptr) {
        auto* l = new QLabel(caption, parent);
        if (name)
            l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // Hidden boxes hold stored values that the user sets through option buttons or combos (O/N
    // flags, codes); charge_client and ecrit_client read and write them like visible boxes.
    auto hidden = [&](const char* name, int len, QWidget* parent) {
        QLineEdit* b = box(QString::fromLatin1(name), len, parent);
        b->setVisible(false);
        return b;
    };

    // Identity
    auto* id = new QWidget(Frame100);
    auto* gi = new QGridLayout(id);
    Txtcod = box(QStringLiteral("Txtcod"), 6, id);
    Txtint = box(QStringLiteral("Txtint"), 5, id);
    Txtnom = box(QStringLiteral("Txtnom"), 30, id);
    Txtresp = box(QStringLiteral("Txtresp"), 30, id);
    Txtnic = box(QStringLiteral("Txtnic"), 20, id);
    // Txtexp mirrors the Exportation buttons: Option1_Click and ecrit_client set "O" for
    // Option1(1), "Oui", and "N" for Option1(0), "Non".
    Txtexp = hidden("Txtexp", 1, id);
    txtdatcre = label(QString(), id, "txtdatcre");
    gi->addWidget(label(QStringLiteral("Code"), id), 0, 0);
    gi->addWidget(Txtcod, 0, 1);
    gi->addWidget(Txtint, 0, 2);
    gi->addWidget(label(QStringLiteral("Nom "), id), 0, 3);
    gi->addWidget(Txtnom, 0, 4);
    gi->addWidget(txtdatcre, 0, 5);
    gi->addWidget(label(QStringLiteral("Responsable"), id), 1, 0);
    gi->addWidget(Txtresp, 1, 1, 1, 2);
    gi->addWidget(label(QStringLiteral("N° Intracommunautaire"), id), 1, 3);
    gi->addWidget(Txtnic, 1, 4);
    gi->addWidget(label(QStringLiteral("Exportation"), id), 2, 0);
    gi->addWidget(group(id, QStringLiteral("Option1"), {{1, QStringLiteral("Oui")}, {0, QStringLiteral("Non")}}), 2, 1);
    v->addWidget(id);

    // Addresses
    auto* adr = new QWidget(Frame100);
    auto* ha = new QHBoxLayout(adr);
    // Builds one address group; the three lists are walked in step, so each must have the same
    // length, one object name and one maximum length per box pointer.
    auto address = [&](const QString& caption, const char* frame, std::initializer_list<QLineEdit**> lines,
                       std::initializer_list<const char*> names, std::initializer_list<int> widths) {
        auto* f = new QGroupBox(caption, adr);
        f->setObjectName(QString::fromLatin1(frame));
        auto* l = new QVBoxLayout(f);
        auto n = names.begin();
        auto w = widths.begin();
        for (QLineEdit** b : lines) {
            *b = box(QString::fromLatin1(*n++), *w++, f);
            l->addWidget(*b);
        }
        ha->addWidget(f);
    };
    address(QStringLiteral("Adresse du Client"), "Frame_adr", {&Txtad1, &Txtad2, &Txtad3, &Txtcp, &Txtvil},
            {"Txtad1", "Txtad2", "Txtad3", "Txtcp", "Txtvil"}, {25, 25, 25, 5, 25});
    address(QStringLiteral("Adresse Facture"), "Frame_adf", {&Txtadf1, &Txtadf2, &Txtadf3, &Txtcpf, &Txtvilf},
            {"Txtadf1", "Txtadf2", "Txtadf3", "Txtcpf", "Txtvilf"}, {25, 25, 25, 5, 25});
    // The delivery address has a fourth line, txtadl4, shown, read and written only for ZK.
    address(QStringLiteral("Adresse Livraison"), "Frame_adl",
            {&Txtadl1, &Txtadl2, &Txtadl3, &txtadl4, &Txtcpl, &Txtvill},
            {"Txtadl1", "Txtadl2", "Txtadl3", "txtadl4", "Txtcpl", "Txtvill"}, {25, 25, 25, 30, 5, 25});
    v->addWidget(adr);

    // Phones and mail, with the sales-history button
    auto* tel = new QWidget(Frame100);
    auto* gt = new QGridLayout(tel);
    Txttel = box(QStringLiteral("Txttel"), 15, tel);
    Txtfax = box(QStringLiteral("Txtfax"), 15, tel);
    Txttel2 = box(QStringLiteral("Txttel2"), 15, tel);
    Txtfax2 = box(QStringLiteral("Txtfax2"), 15, tel);
    Txtmail = box(QStringLiteral("Txtmail"), 30, tel);
    cmdhisto = new QPushButton(QStringLiteral("Historique"), tel);
    cmdhisto->setObjectName(QStringLiteral("cmdhisto"));
    gt->addWidget(label(QStringLiteral("N° Téléphone"), tel), 0, 0);
    gt->addWidget(Txttel, 0, 1);
    gt->addWidget(Txttel2, 1, 1);
    gt->addWidget(label(QStringLiteral("N° Télécopie"), tel), 0, 2);
    gt->addWidget(Txtfax, 0, 3);
    gt->addWidget(Txtfax2, 1, 3);
    gt->addWidget(Txtmail, 0, 4);
    gt->addWidget(cmdhisto, 1, 4);
    v->addWidget(tel);

    // Settlement
    auto* rg = new QGroupBox(QStringLiteral("Règlement"), Frame100);
    auto* gr = new QGridLayout(rg);
    Txtbque = box(QStringLiteral("Txtbque"), 5, rg);
    Txtguic = box(QStringLiteral("Txtguic"), 5, rg);
    Txtncpt = box(QStringLiteral("Txtncpt"), 11, rg);
    Txtrib = box(QStringLiteral("Txtrib"), 2, rg);
    Txtdom = box(QStringLiteral("Txtdom"), 25, rg);
    // Txtrglt receives the two-character settlement code from Combo2; txttrt mirrors the Effets
    // buttons as "L" for Option6(1), Lcr, and "T" for Option6(0), Traite.
    Txtrglt = hidden("Txtrglt", 2, rg);
    txttrt = hidden("txttrt", 1, rg);
    Combo2 = combo(QStringLiteral("Combo2"), rg);
    txtenc = box(QStringLiteral("txtenc"), 0, rg);
    // For VQ load renames this label "% Commission", and txtenc then holds the rate
    // maj_taux_commission applies to invoices; every profile stores txtenc in clt_enc.
    Label17 = label(QStringLiteral("Encours autorisé"), rg, "Label17");
    gr->addWidget(label(QStringLiteral("Banque"), rg), 0, 0);
    gr->addWidget(Txtbque, 0, 1);
    gr->addWidget(label(QStringLiteral("Guichet"), rg), 0, 2);
    gr->addWidget(Txtguic, 0, 3);
    gr->addWidget(label(QStringLiteral("N° Compte"), rg), 0, 4);
    gr->addWidget(Txtncpt, 0, 5);
    gr->addWidget(label(QStringLiteral("Rib"), rg), 0, 6);
    gr->addWidget(Txtrib, 0, 7);
    gr->addWidget(label(QStringLiteral("Domiciliation"), rg), 1, 0);
    gr->addWidget(Txtdom, 1, 1, 1, 3);
    gr->addWidget(Combo2, 1, 4, 1, 2);
    gr->addWidget(label(QStringLiteral("Effets :"), rg), 2, 0);
    gr->addWidget(group(rg, QStringLiteral("Option6"), {{1, QStringLiteral("Lcr")}, {0, QStringLiteral("Traite")}}),
                  2, 1, 1, 2);
    gr->addWidget(Label17, 2, 3);
    gr->addWidget(txtenc, 2, 4);
    // Frame26, shown only for KX, holds the five Option13 buttons whose index is the position of
    // the stored letter in kD4.
    Frame26 = new QGroupBox(QStringLiteral("Gestion de la D4"), rg);
    Frame26->setObjectName(QStringLiteral("Frame26"));
    auto* h26 = new QVBoxLayout(Frame26);
    h26->addWidget(group(Frame26, QStringLiteral("Option13"),
                         {{0, QStringLiteral("concerné par la D4 mensuelle")},
                          {1, QStringLiteral("concerné par la D4 trimestrielle")},
                          {2, QStringLiteral("concerné par la D4 semestrielle")},
                          {3, QStringLiteral("concerné par la D4 annuelle")},
                          {4, QStringLiteral("pas concerné par la D4 ")}}));
    gr->addWidget(Frame26, 3, 0, 1, 8);
    v->addWidget(rg);

    // Commercial codes
    auto* Frame_par = new QGroupBox(QStringLiteral("Paramétrages divers du client"), Frame100);
    auto* gp = new QGridLayout(Frame_par);
    Txtcdf = box(QStringLiteral("Txtcdf"), 3, Frame_par);
    Combo3 = combo(QStringLiteral("Combo3"), Frame_par);
    Txtcdsf = box(QStringLiteral("Txtcdsf"), 3, Frame_par);
    Combo4 = combo(QStringLiteral("Combo4"), Frame_par);
    Txtrep = box(QStringLiteral("Txtrep"), 2, Frame_par);
    Combo5 = combo(QStringLiteral("Combo5"), Frame_par);
    txtcomm = box(QStringLiteral("txtcomm"), 10, Frame_par);
    Combo8 = combo(QStringLiteral("Combo8"), Frame_par);
    Txttar = box(QStringLiteral("Txttar"), 2, Frame_par);
    Txtrem = box(QStringLiteral("Txtrem"), 5, Frame_par);
    txtcrem = box(QStringLiteral("txtcrem"), 1, Frame_par);
    Combo6 = combo(QStringLiteral("Combo6"), Frame_par);
    Txtcrempa = box(QStringLiteral("Txtcrempa"), 2, Frame_par);
    Combo9 = combo(QStringLiteral("Combo9"), Frame_par);
    Combo1 = combo(QStringLiteral("Combo1"), Frame_par);
    Label22 = label(QStringLiteral("Sous-Famille"), Frame_par, "Label22");
    Label24 = label(QStringLiteral("Commercial"), Frame_par, "Label24");
    Label26 = label(QStringLiteral("Remise P.Auto"), Frame_par, "Label26");
    Label34 = label(QStringLiteral("Jour de Tournée"), Frame_par, "Label34");
    int r = 0;
    // Places a caption, an optional box and an optional combo on the next grid row; r counts the
    // rows, so they appear in call order.
    auto row = [&](QWidget* l, QWidget* b, QWidget* c) {
        gp->addWidget(l, r, 0);
        if (b)
            gp->addWidget(b, r, 1);
        if (c)
            gp->addWidget(c, r, 2);
        ++r;
    };
    row(label(QStringLiteral("Famille"), Frame_par), Txtcdf, Combo3);
    row(Label22, Txtcdsf, Combo4);
    row(label(QStringLiteral("Représentant"), Frame_par), Txtrep, Combo5);
    row(Label24, txtcomm, Combo8);
    row(label(QStringLiteral("Tarif de vente"), Frame_par), Txttar, nullptr);
    row(label(QStringLiteral("% Remise systématique"), Frame_par), Txtrem, nullptr);
    row(label(QStringLiteral("Code Remise"), Frame_par), txtcrem, Combo6);
    row(Label26, Txtcrempa, Combo9);
    row(Label34, nullptr, Combo1);
    // Frame12 (QZ) records whether the customer depends on a dealer: Option7(0) is Oui, Option7(1)
    // Non, and txtconcess holds the dealer code, 000000000 for none.
    Frame12 = new QGroupBox(QStringLiteral("Concessionnaire"), Frame_par);
    Frame12->setObjectName(QStringLiteral("Frame12"));
    auto* g12 = new QGridLayout(Frame12);
    txtconcess = hidden("txtconcess", 9, Frame12);
    Combo7 = combo(QStringLiteral("Combo7"), Frame12);
    g12->addWidget(label(QStringLiteral("ce client dépend d'un concessionnaire ? "), Frame12), 0, 0);
    g12->addWidget(group(Frame12, QStringLiteral("Option7"), {{0, QStringLiteral("Oui")}, {1, QStringLiteral("Non")}}),
                   0, 1);
    g12->addWidget(Combo7, 1, 0, 1, 2);
    gp->addWidget(Frame12, 0, 3, 4, 1);
    v->addWidget(Frame_par);

    // Invoicing and mailing
    auto* ef = new QGroupBox(QStringLiteral("Edition Factures"), Frame100);
    auto* ge = new QGridLayout(ef);
    auto check = [&](QCheckBox*& c, const char* name, const QString& caption, int row, int col) {
        c = new QCheckBox(caption, ef);
        c->setObjectName(QString::fromLatin1(name));
        ge->addWidget(c, row, col);
    };
    check(Check1, "Check1", QStringLiteral("Période 1"), 0, 0);
    check(Check2, "Check2", QStringLiteral("Période 2"), 0, 1);
    check(Check3, "Check3", QStringLiteral("Période 3"), 0, 2);
    check(Check4, "Check4", QStringLiteral("Groupées"), 1, 0);
    check(Check5, "Check5", QStringLiteral("Relevé"), 1, 1);
    check(Check6, "Check6", QStringLiteral("Relance"), 1, 2);
    check(Check7, "Check7", QStringLiteral("F/facture"), 1, 3);
    txtexem = box(QStringLiteral("txtexem"), 2, ef);
    ge->addWidget(label(QStringLiteral("Nombre Exemplaires en sus"), ef), 2, 0);
    ge->addWidget(txtexem, 2, 1);
    Frame20 = new QGroupBox(ef);
    Frame20->setObjectName(QStringLiteral("Frame20"));
    auto* g20 = new QGridLayout(Frame20);
    g20->addWidget(label(QStringLiteral("Edition de l'annuaire :"), Frame20), 0, 0);
    g20->addWidget(group(Frame20, QStringLiteral("Option9"),
                         {{0, QStringLiteral("à éditer")}, {1, QStringLiteral("ne pas éditer")}}),
                   0, 1);
    g20->addWidget(label(QStringLiteral("Edition remise/client :"), Frame20), 1, 0);
    g20->addWidget(group(Frame20, QStringLiteral("Option10"), {{0, QStringLiteral("Oui")}, {1, QStringLiteral("Non")}}),
                   1, 1);
    ge->addWidget(Frame20, 3, 0, 1, 4);
    Frame25 = new QGroupBox(QStringLiteral("Edition de Relances"), ef);
    Frame25->setObjectName(QStringLiteral("Frame25"));
    auto* h25 = new QHBoxLayout(Frame25);
    // Option12(0) is the customer itself; buttons 1 to 4 take their captions from install::value
    // under kx/signataire1 to 4, with the matching kSignataires entry passed alongside.
    QList<QPair<int, QString>> signers{{0, QStringLiteral("Client")}};
    for (int i = 1; i <= 4; ++i)
        signers.append({i, install::value(QStringLiteral("kx/signataire%1").arg(i), kSignataires[i])});
    h25->addWidget(group(Frame25, QStringLiteral("Option12"), signers));
    ge->addWidget(Frame25, 4, 0, 1, 4);
    lblrelance = label(QStringLiteral("Relance du :"), ef, "lblrelance");
    ge->addWidget(lblrelance, 5, 0, 1, 4);
    v->addWidget(ef);

    // Profile frames
    auto* prof = new QWidget(Frame100);
    auto* hp = new QHBoxLayout(prof);
    auto frame = [&](QGroupBox*& f, const char* name, const QString& caption) {
        f = new QGroupBox(caption, prof);
        f->setObjectName(QString::fromLatin1(name));
        hp->addWidget(f);
        return new QHBoxLayout(f);
    };
    // More hidden mirrors: txtcsg, txttsp and txtgra hold the O/N values of Option2, Option8 and
    // Option5 for KX, txthisto that of Option4.
    txtcsg = hidden("txtcsg", 1, prof);
    txttsp = hidden("txttsp", 1, prof);
    txtgra = hidden("txtgra", 1, prof);
    txthisto = hidden("txthisto", 1, prof);
    // Option2 serves two frames: indices 0 and 1 are the KX consignment flag, 2 and 3 the QZ PV1
    // flag; both end up in clt_csg.
    frame(Frame10, "Frame10", QStringLiteral("Consignation"))
        ->addWidget(group(Frame10, QStringLiteral("Option2"), {{0, QStringLiteral("Oui")}, {1, QStringLiteral("Non")}}));
    {
        QHBoxLayout* l = frame(Frame11, "Frame11", QString());
        Label9 = label(QStringLiteral("Edition PV1"), Frame11, "Label9");
        l->addWidget(Label9);
        l->addWidget(group(Frame11, QStringLiteral("Option2"), {{2, QStringLiteral("Oui")}, {3, QStringLiteral("Non")}}));
    }
    {
        QHBoxLayout* l = frame(Frame22, "Frame22", QString());
        // These three boxes only display the KX consignment totals that charge_client computes;
        // ecrit_client never writes them back.
        txtconsig = box(QStringLiteral("txtconsig"), 0, Frame22);
        txtdeconsig = box(QStringLiteral("txtdeconsig"), 0, Frame22);
        txtdiffconsig = box(QStringLiteral("txtdiffconsig"), 0, Frame22);
        l->addWidget(label(QStringLiteral("Valeur des Consignes"), Frame22));
        l->addWidget(txtconsig);
        l->addWidget(label(QStringLiteral("Valeur des Déconsignes"), Frame22));
        l->addWidget(txtdeconsig);
        l->addWidget(label(QStringLiteral("Différence des valeurs"), Frame22));
        l->addWidget(txtdiffconsig);
    }
    frame(Frame19, "Frame19", QStringLiteral("Maj Auto   tarifs spéciaux"))
        ->addWidget(group(Frame19, QStringLiteral("Option8"), {{0, QStringLiteral("Oui")}, {1, QStringLiteral("Non")}}));
    frame(Frame15, "Frame15", QStringLiteral("Client concerné par les gratuites ? "))
        ->addWidget(group(Frame15, QStringLiteral("Option5"), {{0, QStringLiteral("Oui")}, {1, QStringLiteral("Non")}}));
    {
        // Option4 is stored as clt_csg for VQ, where load relabels it "Edition Stat ?", and as
        // clt_histo for WK and VZ.
        QHBoxLayout* l = frame(Frame13, "Frame13", QStringLiteral("Historique garage"));
        Label18 = label(QString(), Frame13, "Label18");
        l->addWidget(Label18);
        l->addWidget(group(Frame13, QStringLiteral("Option4"), {{0, QStringLiteral("Oui")}, {1, QStringLiteral("Non")}}));
    }
    v->addWidget(prof);

    // Documents (VQ)
    Frame24 = new QGroupBox(QStringLiteral("Documents du Client"), Frame100);
    Frame24->setObjectName(QStringLiteral("Frame24"));
    auto* g24 = new QGridLayout(Frame24);
    // Frame24 (VQ) lists the files of the customer's folder: txtchemin names the folder, an
    // Option14 button the year subfolder, and DBGrid2 shows the result.
    lblchemin = label(QStringLiteral("Nom du dossier"), Frame24, "lblchemin");
    txtchemin = box(QStringLiteral("txtchemin"), 15, Frame24);
    txtchemin->installEventFilter(this);
    g24->addWidget(lblchemin, 0, 0);
    g24->addWidget(txtchemin, 0, 1);
    // Option14_Click uses the checked button's caption as the subfolder name, so these texts
    // double as path parts.
    g24->addWidget(group(Frame24, QStringLiteral("Option14"),
                         {{0, QStringLiteral("2011")}, {1, QStringLiteral("2012")}, {2, QStringLiteral("2013")},
                          {3, QStringLiteral("2014")}, {4, QStringLiteral("2015")}, {5, QStringLiteral("2016")},
                          {6, QStringLiteral("2017")}}),
                   1, 0, 1, 2);
    DBGrid2 = new DocumentList(Frame24);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    g24->addWidget(DBGrid2, 2, 0, 1, 2);
    v->addWidget(Frame24);

    // Observations
    auto* obs = new QGroupBox(QStringLiteral("Observations sur ce client"), Frame100);
    auto* ho = new QVBoxLayout(obs);
    txtmemo = new QPlainTextEdit(obs);
    txtmemo->setObjectName(QStringLiteral("txtmemo"));
    ho->addWidget(txtmemo);
    v->addWidget(obs);

    // Grids of the sibling program's lines
    DBGrid17 = new QueryGrid(Frame100);
    DBGrid17->setObjectName(QStringLiteral("DBGrid17"));
    DBGrid17->setColumns({{QStringLiteral("fac_no"), QStringLiteral(" Client")},
                          {QStringLiteral("fac_lg"), QStringLiteral(" Ligne")},
                          {QStringLiteral("fac_art"), QStringLiteral("Référence")},
                          {QStringLiteral("fac_cok"), QStringLiteral("Réf 2")},
                          {QStringLiteral("fac_lib"), QStringLiteral("Désignation")},
                          {QStringLiteral("fac_pv"), QStringLiteral("Dernier PVU")},
                          {QStringLiteral("fac_datf"), QStringLiteral("Dernière Cde")},
                          {QStringLiteral("fac_dat"), QStringLiteral("date tri")}});
    v->addWidget(DBGrid17);
    // DBGrid5 shows the customer's sales lines from vente.mdb through Db3; cmdhisto toggles it.
    DBGrid5 = new QueryGrid(Frame100);
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    DBGrid5->setWindowTitle(QStringLiteral("HOSTORIQUE VEHICULE"));
    DBGrid5->setColumns({{QStringLiteral("FAC_NO"), QStringLiteral("N° Document")},
                         {QStringLiteral("FAC_LG"), QStringLiteral("Ligne")},
                         {QStringLiteral("FAC_ART"), QStringLiteral("Article")},
                         {QStringLiteral("FAC_COK"), QStringLiteral(" ")},
                         {QStringLiteral("FAC_LIB"), QStringLiteral("désignation")},
                         {QStringLiteral("FAC_QTEL"), QStringLiteral("Quantité")},
                         {QStringLiteral("FAC_REMX"), QStringLiteral("% Rem")},
                         {QStringLiteral("FAC_PV"), QStringLiteral("P.Vente")},
                         {QStringLiteral("FAC_HT"), QStringLiteral("HT ligne")},
                         {QStringLiteral("fac_imm"), QStringLiteral("Immatriculation")}});
    v->addWidget(DBGrid5);

    // Buttons
    auto* bt = new QWidget(Frame100);
    auto* hb = new QHBoxLayout(bt);
    auto button = [&](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, bt);
        b->setObjectName(QString::fromLatin1(name));
        hb->addWidget(b);
    };
    // "<" and ">" step through the current list via navigate; "Commande type" is shown for KX
    // only.
    button(cmdprecedent, "cmdprecedent", QStringLiteral("<"));
    button(cmdsuivant, "cmdsuivant", QStringLiteral(">"));
    button(cmdtypcde, "cmdtypcde", QStringLiteral("Commande type"));
    button(cmdvalide, "cmdvalide", QStringLiteral("Valider"));
    button(cmdannule, "cmdannule", QStringLiteral("Annuler"));
    v->addWidget(bt);

    // These boxes are checked when they lose the focus: code format and duplicates, quotes in the
    // name, the tariff range.
    for (QLineEdit* b : {Txtcod, Txtnom, Txttar})
        b->installEventFilter(this);
    return Frame100;
}

// ---------------------------------------------------------------------------
// Events

namespace {
// A handler that touches a database shows its failure in the common error box.
template <class F>
void guarded(F&& f)
{
    // Only AppError is caught and shown; any other exception passes on to the caller.
    try {
        f();
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}
}

void QD_cltges::connectHandlers()
{
    // Every selection control reruns the query through this lambda; req_grille_clients itself does
    // nothing while loading_ is set, so clearing the boxes in load, which fires textChanged, runs
    // no query.
    auto rerun = [this] { guarded([this] { req_grille_clients(); }); };
    for (QLineEdit* b : {selcodd, selcodf, selnomd, selnomf})
        connect(b, &QLineEdit::textChanged, this, rerun);
    // activated fires only on a user pick, not on setCurrentIndex, so resetting a list in code
    // does not rerun the selection.
    for (QComboBox* c : {Combo10, Combo11, Combo12, Combo13, Combo14, Combo30, Combo40, Combo50, Combo60, Combo70,
                         Combo80, Combo90})
        connect(c, &QComboBox::activated, this, rerun);
    for (int i : {0, 1})
        connect(opt(QStringLiteral("Option3"), i), &QRadioButton::clicked, this, rerun);
    for (QCheckBox* c : {Check8, Check9, Check10})
        connect(c, &QCheckBox::clicked, this, rerun);

    connect(DBGrid1, &QueryGrid::rowClicked, this, &QD_cltges::DBGrid1_Click);
    connect(DBGrid1, &QueryGrid::headerClicked, this, &QD_cltges::DBGrid1_HeadClick);
    // The profile's hidden columns stay hidden whatever the grid shows.
    connect(DBGrid1, &QueryGrid::requeried, this, [this] {
        for (int c : {5, 6, 7})
            DBGrid1->setColumnHidden(c, !isKx());
    });

    connect(cmdajout, &QPushButton::clicked, this, &QD_cltges::cmdajout_Click);
    connect(cmdmodifier, &QPushButton::clicked, this, &QD_cltges::cmdmodifier_Click);
    connect(cmdsupprime, &QPushButton::clicked, this, &QD_cltges::cmdsupprime_Click);
    connect(cmdimp, &QPushButton::clicked, this, &QD_cltges::cmdimp_Click);
    connect(cmdexcel, &QPushButton::clicked, this, &QD_cltges::cmdexcel_Click);
    connect(cmdquitte, &QPushButton::clicked, this, &QD_cltges::cmdquitte_Click);
    connect(cmdvalide, &QPushButton::clicked, this, &QD_cltges::cmdvalide_Click);
    connect(cmdannule, &QPushButton::clicked, this, &QD_cltges::cmdannule_Click);
    connect(cmdprecedent, &QPushButton::clicked, this, &QD_cltges::cmdprecedent_Click);
    connect(cmdsuivant, &QPushButton::clicked, this, &QD_cltges::cmdsuivant_Click);
    connect(cmdtypcde, &QPushButton::clicked, this, &QD_cltges::cmdtypcde_Click);
    connect(cmdhisto, &QPushButton::clicked, this, &QD_cltges::cmdhisto_Click);

    // Only indices 0 and 1 of these four arrays get handlers; Option2, 5, 8, 9, 10, 12 and 13 are
    // read straight from the buttons by ecrit_client.
    for (int i : {0, 1}) {
        connect(opt(QStringLiteral("Option1"), i), &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        connect(opt(QStringLiteral("Option4"), i), &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
        connect(opt(QStringLiteral("Option6"), i), &QRadioButton::clicked, this, [this, i] { Option6_Click(i); });
        connect(opt(QStringLiteral("Option7"), i), &QRadioButton::clicked, this, [this, i] { Option7_Click(i); });
    }
    for (int i = 0; i < 7; ++i)
        connect(opt(QStringLiteral("Option14"), i), &QRadioButton::clicked, this, [this, i] { Option14_Click(i); });

    // The code look-ups: a pick runs the choice at once; leaving the combo runs
    // it only when the user typed into it.
    choices_ = {
        {Combo2, &QD_cltges::choix_mode_reglement}, {Combo3, &QD_cltges::choix_famille},
        {Combo4, &QD_cltges::choix_sous_famille},   {Combo5, &QD_cltges::choix_representant},
        {Combo8, &QD_cltges::choix_commercial},     {Combo6, &QD_cltges::choix_code_remise},
        {Combo9, &QD_cltges::choix_remise_pa},      {Combo7, &QD_cltges::choix_concessionnaire},
    };
    // For each look-up combo: a pick clears the edited flag and runs its choix_ method at once;
    // typing sets the flag, so eventFilter runs the choice on leaving only when the text was
    // changed by hand.
    for (auto it = choices_.constBegin(); it != choices_.constEnd(); ++it) {
        QComboBox* c = it.key();
        const Choice fn = it.value();
        connect(c, &QComboBox::activated, this, [this, c, fn] {
            edited_[c] = false;
            (this->*fn)();
        });
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, c] { edited_[c] = true; });
    }
}

// Sees the focus-out of the boxes and combos whose filter this window installed and dispatches the
// matching check; the event is always passed on to Form::eventFilter afterwards, so nothing is
// swallowed.
bool QD_cltges::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // A drop-down opening or another window taking the focus is no leaving.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (o == Txtcod)
                Txtcod_LostFocus();
            else if (o == Txtnom)
                controle_nom();
            else if (o == Txttar)
                controle_tarif();
            else if (o == txtchemin)
                txtchemin_LostFocus();
            else if (auto* c = qobject_cast<QComboBox*>(o)) {
                // A look-up combo reruns its choice only when typed into since the last pick; the
                // flag is cleared before the call, so the same edit is not applied again on the
                // next focus-out.
                if (choices_.contains(c)) {
                    if (edited_.value(c)) {
                        edited_[c] = false;
                        (this->*choices_.value(c))();
                    }
                } else if (Frame8->isAncestorOf(c)) {
                    // The selection lists run the selection again when left.
                    guarded([this] { req_grille_clients(); });
                }
            }
        }
    }
    return Form::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Load

bool QD_cltges::readOnlyKx() const
{
    // True only for KX when the executable's base name equals the name tested here; load then
    // hides Ajouter, Modifier, Supprimer and Valider.
    return isKx() && QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() ==
                         QLatin1String("TALVERO_COMPTA");
}

void QD_cltges::load()
{
    centre_fenetre(this, QStringLiteral("Gestion des clients"));
    // loading_ stays set until the lists are filled, so every rerun triggered along the way is
    // ignored; it is cleared before the single explicit req_grille_clients at the end, and in the
    // catch, so a failed load does not leave the selection inert.
    loading_ = true;
    try {
        const QString data = ctx.chemin_donnees;
        Db1 = Database::open(data + QStringLiteral("talvero.mdb"));
        // req_sql mirrors the base customer query; for KX only codes below '780000' are listed,
        // the same bound the range lists use.
        req_sql = QStringLiteral("select * from strclient");
        if (isKx())
            req_sql += QStringLiteral(" where clt_cod < '780000'");
        Rs1 = Db1.query(req_sql);

        QStringList tables = {QStringLiteral("strparrgt"), QStringLiteral("strparcfm"), QStringLiteral("strparcsf"),
                              QStringLiteral("strparrep"), QStringLiteral("strparrem")};
        if (isQz())
            tables << QStringLiteral("strconcess") << QStringLiteral("strparrempa");
        if (isZk())
            tables << QStringLiteral("strparcomm");
        // Each of these queries returns no row; they only touch the tables this profile uses, so
        // an error from any of them ends load in the catch below before the window is set up.
        for (const QString& t : tables)
            Db1.query(QStringLiteral("select * from ") + t + QStringLiteral(" where 1 = 0"));

        if (isVq()) {
            Db8 = Database::open(data + QStringLiteral("negoce.mdb"));
            Db8.query(QStringLiteral("select * from strfacture where 1 = 0"));
            Txtmail->setMaxLength(50);
        }
        if (isKx()) {
            Db4 = Database::open(data + QStringLiteral("vente.mdb"));
            Db5 = Database::open(data + QStringLiteral("historic.mdb"));
            Db6 = Database::open(data + QStringLiteral("typecde.mdb"));
            // The KX accounting folder is the first line of CHEMINKX.QF in the program folder; a
            // missing file raises error 53. A '/' is added unless the line is empty or already
            // ends with a separator, e.g. "X:\dir" gives "X:\dir/compta.mdb".
            const QString pathFile = ctx.chemin_prog.trimmed() + QStringLiteral("/CHEMINKX.QF");
            const auto first = install::pathFileLine(pathFile);
            if (!first)
                throw AppError(53, QStringLiteral("Fichier introuvable : ") + pathFile);
            QString line = *first;
            if (!line.isEmpty() && !line.endsWith(QLatin1Char('/')) && !line.endsWith(QLatin1Char('\\')))
                line += QLatin1Char('/');
            Db7 = Database::open(line + QStringLiteral("compta.mdb"));
            Db7.query(QStringLiteral("select * from stranalytique where 1 = 0"));
            Db1.query(QStringLiteral("select * from strtarspe where 1 = 0"));
        }

        // The wait cursor lasts to the end of the try block.
        WaitCursor wait;
        // Everything profile-specific is hidden first and each profile block below shows its own
        // part, so a widget appears only where a block names it; grid columns 5 to 7 follow the
        // same rule.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 cmdtypcde, DBGrid17, txtdatcre, Frame23, Frame26, Frame24, Frame20, Frame12, txtadl4, Frame13, Frame15,
                 Combo8, Combo9, Combo1, Combo14, Label34, Label35, Txtcrempa, txtcomm, Label24, Label26, Frame25,
                 Check7, Frame10, Frame19, Frame22, Frame11, DBGrid5})
            w->hide();
        Check8->setChecked(false);
        Check9->setChecked(false);
        Check10->setChecked(false);
        for (int c : {5, 6, 7})
            DBGrid1->setColumnHidden(c, true);

        // Per profile
        if (isKx()) {
            for (QWidget* w : std::initializer_list<QWidget*>{cmdtypcde, Frame23, Frame26, Frame20, Frame15, Combo1,
                                                              Combo14, Label34, Label35, Frame25, Check7})
                w->show();
            // KX defaults: relances signed by the customer and no D4.
            opt(QStringLiteral("Option12"), 0)->setChecked(true);
            opt(QStringLiteral("Option13"), 4)->setChecked(true);
            for (int c : {5, 6, 7})
                DBGrid1->setColumnHidden(c, false);
            if (readOnlyKx())
                for (QWidget* w : std::initializer_list<QWidget*>{cmdajout, cmdmodifier, cmdsupprime, cmdvalide})
                    w->hide();
        }
        if (isQz()) {
            for (QWidget* w : std::initializer_list<QWidget*>{txtdatcre, Combo9, Txtcrempa, Label26})
                w->show();
            Label22->setText(QStringLiteral("Secteur"));
            // clt::isSiteA also switches the tariff range in codesInconnus and controle_tarif and
            // the defaults in init_client.
            if (clt::isSiteA(ctx.code_dossier, ctx.mot_dossier))
                Label9->setText(QStringLiteral("Edition PV11"));
        }
        if (isZk())
            for (QWidget* w : std::initializer_list<QWidget*>{txtadl4, Combo8, txtcomm, Label24})
                w->show();
        if (isVq() || isWkVz())
            Frame13->show();
        // The sales-history button opens the lines of vente.mdb for every profile.
        cmdhisto->show();

        selcodd->clear();
        selcodf->clear();
        selnomd->clear();
        selnomf->clear();

        // The tour-day list is built here and again by charge_listes_codes below; the selection
        // lists are filled before the first query runs.
        liste_jours_tournee();
        liste_tranche_codes();
        liste_tranche_noms();
        liste_sel_familles();
        liste_sel_sous_familles();
        liste_sel_representants();
        liste_sel_remises();
        liste_sel_jours();

        // The extra selection lists start hidden; QZ swaps the code and name range lists for the
        // dealer and automatic-discount lists, its range lists holding only the "all" item anyway.
        for (QWidget* w : std::initializer_list<QWidget*>{Combo70, Label30, Combo80, Label20, Combo90, Label10})
            w->hide();
        if (isQz()) {
            for (QWidget* w : std::initializer_list<QWidget*>{Combo10, Combo11, Combo12, Combo13})
                w->hide();
            for (QWidget* w : std::initializer_list<QWidget*>{Combo70, Label30, Combo90, Label10})
                w->show();
            liste_sel_concessionnaires();
            liste_sel_remises_pa();
        }
        if (isZk()) {
            liste_sel_commerciaux();
            Combo80->show();
            Label20->show();
        }
        if (isVq()) {
            Frame24->show();
            lblchemin->setText(QStringLiteral("Enregistrés sous :  "));
            // The year is the first four characters of today as yyyyMMdd; a button whose caption
            // equals it is checked and its folder listed. When no caption matches, no button is
            // checked and chemin_vq_an keeps its value.
            const QString year = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).left(4);
            for (int i = 0; i < 7; ++i)
                if (opt(QStringLiteral("Option14"), i)->text() == year) {
                    opt(QStringLiteral("Option14"), i)->setChecked(true);
                    Option14_Click(i);
                }
            Label18->setText(QStringLiteral("Edition Stat ?"));
            Label17->setText(QStringLiteral("% Commission"));
        }
        if (isKx())
            selnomf->hide();

        // charge_listes_codes builds the QZ and ZK look-ups only for those profiles; then the name
        // sort is checked and the first selection runs with loading_ cleared.
        charge_listes_codes();
        opt(QStringLiteral("Option3"), 1)->setChecked(true);
        loading_ = false;
        req_grille_clients();
        showList();
        ctx.mode_ajout_clt = false;
        ctx.mode_modif_clt = false;
    } catch (const AppError& e) {
        loading_ = false;
        aff_erreur(e);
    }
}

// ---------------------------------------------------------------------------
// List face

void QD_cltges::showList()
{
    // The two faces share one frame stack: the list face is grid, commands and selection, the
    // record face is Frame100; showRecord is the exact inverse.
    Frame100->hide();
    DBGrid1->show();
    Frame3->show();
    Frame8->show();
}

void QD_cltges::showRecord()
{
    DBGrid1->hide();
    Frame3->hide();
    Frame8->hide();
    Frame100->show();
}

void QD_cltges::openList(const CltQuery& q)
{
    // Rs1 and the grid are opened on the same select and parameters, so the rows other methods
    // walk through Rs1 are the rows the user sees. A CltQuery is built as {select, order, params},
    // e.g. {"select ... where clt_cod = ?", {}, {code}} for one customer.
    Rs1 = Db1.query(q.sql(), q.params);
    DBGrid1->setQuery(Db1, q.select, q.params, q.order);
}

void QD_cltges::req_grille_clients()
{
    // Nothing runs while load is filling the window or when Db1 is not open;
    // clt::req_grille_clients turns the widget states into the query and may answer that no run is
    // needed, in which case the current list stays.
    if (loading_ || !Db1.isOpen())
        return;
    CltSelectionInput in;
    in.profile = ctx.code_dossier;
    in.selcodd = selcodd->text();
    in.selcodf = selcodf->text();
    in.selnomd = selnomd->text();
    in.selnomf = selnomf->text();
    in.combo10 = Combo10->currentText();
    in.combo11 = Combo11->currentText();
    in.combo12 = Combo12->currentText();
    in.combo13 = Combo13->currentText();
    in.combo14 = Combo14->currentText();
    in.combo30 = Combo30->currentText();
    in.combo40 = Combo40->currentText();
    in.combo50 = Combo50->currentText();
    in.combo60 = Combo60->currentText();
    in.combo70 = Combo70->currentText();
    in.combo80 = Combo80->currentText();
    in.combo90 = Combo90->currentText();
    in.check8 = Check8->isChecked();
    in.check9 = Check9->isChecked();
    in.check10 = Check10->isChecked();
    in.sortByCode = opt(QStringLiteral("Option3"), 0)->isChecked();
    const CltSelection sel = clt::req_grille_clients(in);
    if (!sel.run)
        return;
    // A typed bound takes precedence and sets its list back to "all".
    const std::pair<QLineEdit*, QComboBox*> pairs[] = {
        {selcodd, Combo10}, {selcodf, Combo11}, {selnomd, Combo12}, {selnomf, Combo13}};
    for (const auto& [b, c] : pairs)
        if (!b->text().isEmpty() && c->count() > 0)
            c->setCurrentIndex(0);
    // req_clt_ is the selection that a header click re-sorts, req_liste_ the list now shown, which
    // Annuler, navigation and the plain printed list reopen; ctx.req_liste exposes its SQL outside
    // this window.
    req_clt_ = sel.req_clt;
    req_liste_ = sel.req_liste;
    ctx.req_liste = req_liste_.sql();
    openList(req_liste_);
}

void QD_cltges::liste_tranche_codes()
{
    // Both range lists get the same items, "code # name - city" in code order, after the "all"
    // item at index 0; QZ gets only that item, and KX only codes below '780000'.
    for (QComboBox* c : {Combo10, Combo11}) {
        c->clear();
        c->addItem(QStringLiteral("999999 # Tous les clients"));
    }
    if (!isQz()) {
        Recordset rs = Db1.query(isKx() ? QStringLiteral("Select * from strclient where clt_cod < '780000' order by clt_cod")
                                        : QStringLiteral("Select * from strclient order by clt_cod "));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString item = nz(rs, "clt_cod") + QStringLiteral(" # ") + nz(rs, "clt_nom") + QStringLiteral(" - ") +
                                 nz(rs, "clt_vil");
            Combo10->addItem(item);
            Combo11->addItem(item);
        }
    }
    Combo10->setCurrentIndex(0);
    Combo11->setCurrentIndex(0);
}

void QD_cltges::liste_tranche_noms()
{
    // Like the code ranges, but ordered by name then city, with " # " before the city too.
    for (QComboBox* c : {Combo12, Combo13}) {
        c->clear();
        c->addItem(QStringLiteral("999999 # Tous les clients"));
    }
    if (!isQz()) {
        Recordset rs = Db1.query(
            isKx() ? QStringLiteral("Select * from strclient where clt_cod < '780000' order by clt_nom,clt_vil")
                   : QStringLiteral("Select * from strclient order by clt_nom,clt_vil"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString item = nz(rs, "clt_cod") + QStringLiteral(" # ") + nz(rs, "clt_nom") + QStringLiteral(" # ") +
                                 nz(rs, "clt_vil");
            Combo12->addItem(item);
            Combo13->addItem(item);
        }
    }
    Combo12->setCurrentIndex(0);
    Combo13->setCurrentIndex(0);
}

namespace {
// A selection list: its "all" item, then one item per row of the table.
void fillSelection(QComboBox* c, const Database& db, const QString& first, const QString& sql,
                   const std::function<QString(const Recordset&)>& item)
{
    // Rebuilds a selection list: the "all" item at index 0, one item per row in query order, and
    // index 0 left current.
    c->clear();
    c->addItem(first);
    Recordset rs = db.query(sql);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        c->addItem(item(rs));
    c->setCurrentIndex(0);
}
QString joined(const Recordset& rs, std::initializer_list<const char*> fields)
{
    // Joins the named fields with " # ": Null gives an empty part and a double is formatted by
    // clt::regional, so fam_clt "001" and fam_lib "GARAGE" give "001 # GARAGE", and a Null label
    // gives "001 # ".
    QStringList parts;
    for (const char* f : fields) {
        const QVariant v = rs.value(QString::fromLatin1(f));
        parts << (v.isNull() ? QString() : v.typeId() == QMetaType::Double ? clt::regional(v.toDouble()) : v.toString());
    }
    return parts.join(QStringLiteral(" # "));
}
}

void QD_cltges::liste_sel_familles()
{
    fillSelection(Combo30, Db1, QStringLiteral("999 # Toutes les familles"),
                  QStringLiteral("Select * from strparcfm order by fam_clt"),
                  [](const Recordset& rs) { return joined(rs, {"fam_clt", "fam_lib"}); });
}

void QD_cltges::liste_sel_sous_familles()
{
    fillSelection(Combo40, Db1, QStringLiteral("999 # Toutes les sous-familles"),
                  QStringLiteral("Select * from strparcsf order by sfam_clt"),
                  [](const Recordset& rs) { return joined(rs, {"sfam_clt", "sfam_lib"}); });
}

void QD_cltges::liste_sel_representants()
{
    fillSelection(Combo50, Db1, QStringLiteral("999 # Toutes les représentants"),
                  QStringLiteral("Select * from strparrep order by rep_cod"),
                  [](const Recordset& rs) { return joined(rs, {"rep_cod", "rep_nom"}); });
}

void QD_cltges::liste_sel_remises()
{
    fillSelection(Combo60, Db1, QStringLiteral("999 # Toutes les codes"),
                  QStringLiteral("Select * from strparrem order by rem_clt"),
                  [](const Recordset& rs) { return joined(rs, {"rem_clt", "rem_art", "rem_rem"}); });
}

void QD_cltges::liste_sel_concessionnaires()
{
    fillSelection(Combo70, Db1, QStringLiteral("999 # Toutes les concessionnaires"),
                  QStringLiteral("Select * from strconcess order by con_cod"), [](const Recordset& rs) {
                      // The city follows the postcode after a plain space, keeping three " # "
                      // parts, as buildMember does for the record's dealer list.
                      return joined(rs, {"con_cod", "con_nom", "con_cp"}) + QLatin1Char(' ') + nz(rs, "con_vil");
                  });
}

void QD_cltges::liste_sel_commerciaux()
{
    fillSelection(Combo80, Db1, QStringLiteral("999 # Tous les commerciaux"),
                  QStringLiteral("Select * from strparcomm order by comm_cod"),
                  [](const Recordset& rs) { return joined(rs, {"comm_cod", "comm_nom"}); });
}

void QD_cltges::liste_sel_remises_pa()
{
    fillSelection(Combo90, Db1, QStringLiteral("999 # Toutes les remises"),
                  QStringLiteral("Select * from strparrempa order by rempa_clt"),
                  [](const Recordset& rs) { return joined(rs, {"rempa_clt", "rempa_art", "rempa_rem", "rempa_lib"}); });
}

void QD_cltges::liste_sel_jours()
{
    Combo14->clear();
    Combo14->addItem(QStringLiteral("Tous les jours"));
    Combo14->addItems(kJours);
    Combo14->addItem(QStringLiteral("Inconnu"));
    Combo14->setCurrentIndex(0);
}

void QD_cltges::liste_jours_tournee()
{
    // Combo1's first item is "Inconnu", which charge_client leaves current when clt_tour1 matches
    // no day and which codesInconnus refuses for KX; nbre_combo1 ends at 8.
    Combo1->clear();
    Combo1->addItem(QStringLiteral("Inconnu"));
    Combo1->addItems(kJours);
    nbre_combo1 = Combo1->count();
    Combo1->setCurrentIndex(0);
}

QString QD_cltges::gridCode(int row) const
{
    // Out-of-range rows, including any row of an empty grid, give an empty code, which every
    // caller takes as nothing to open.
    if (row < 0 || row >= DBGrid1->rowCount())
        return {};
    return DBGrid1->text(row, QStringLiteral("clt_cod"));
}

void QD_cltges::DBGrid1_HeadClick(int col)
{
    // Re-sorts the current selection by the clicked column: column 1 reopens req_clt_ ordered by
    // clt_nom, and for KX column 0 orders by clt_cod desc. Nothing happens before a selection has
    // run or for a column beyond kGrid.
    guarded([&] {
        if (col < 0 || col >= int(std::size(kGrid)) || req_clt_.isEmpty())
            return;
        req_liste_ = req_clt_;
        req_liste_.order = QString::fromLatin1(kGrid[col].field);
        if (isKx() && col == 0)
            req_liste_.order += QStringLiteral(" desc");
        ctx.req_liste = req_liste_.sql();
        openList(req_liste_);
    });
}

void QD_cltges::cmdquitte_Click() { close(); }

// ---------------------------------------------------------------------------
// Maintenance

bool QD_cltges::findCustomer(const QString& code, Recordset& rs) const
{
    // Reads the customer into the caller's recordset with a bound parameter; true when at least
    // one row has that code.
    rs = Db1.query(QStringLiteral("select * from strclient where clt_cod = ?"), {code});
    return !rs.eof();
}

void QD_cltges::cmdajout_Click()
{
    // The form is reset to defaults, then given the next free code from clt::nextCode; when none
    // is left the message shows and the window stays on the list face with the mode flags
    // untouched. The anc_ values set here are the baseline cmdvalide compares with.
    guarded([&] {
        init_client();
        Txtcod->setText(QStringLiteral("1"));
        if (isQz())
            txtdatcre->setText(QStringLiteral("Créé le : ") + dates::today());
        const QString code = clt::nextCode(Db1, ctx.code_dossier, ctx.mot_dossier);
        if (code.isEmpty()) {
            msgbox(QStringLiteral("Plus aucun code libre dans la tranche de numérotation de ce dossier"));
            return;
        }
        Txtcod->setText(code);
        ctx.mode_ajout_clt = true;
        ctx.mode_modif_clt = false;
        anc_cdf = Txtcdf->text();
        anc_cdsf = Txtcdsf->text();
        anc_enc = 0;
        Txtcod->setEnabled(true);
        showRecord();
        if (isKx()) {
            Frame10->show();
            Frame19->show();
            Frame22->show();
        }
        Txtint->setFocus();
    });
}

void QD_cltges::cmdmodifier_Click()
{
    // With no current row the first row is opened; an empty grid opens nothing because gridCode
    // returns an empty code.
    DBGrid1_Click(DBGrid1->currentRow() < 0 ? 0 : DBGrid1->currentRow());
}

void QD_cltges::DBGrid1_Click(int row)
{
    guarded([&] {
        const QString code = gridCode(row);
        if (code.isEmpty())
            return;   // an empty list: nothing to open
        Txtcod->setText(code);
        // Opening the single customer replaces the grid's list too, so Annuler and navigation
        // reopen req_liste_ afterwards. A row whose clt_resp holds clt::kActifs, the mark
        // cmdsupprime leaves on a kept record, is refused.
        openList({QStringLiteral("select * from strclient where clt_cod = ?"), {}, {code}});
        Rs1.moveFirst();
        if (!Rs1.eof() && Rs1.text(QStringLiteral("clt_resp")) == clt::kActifs) {
            msgbox(QStringLiteral("Impossible cette fiche est supprimée"));
            return;
        }
        // The record face is filled from Rs1's current row; the mode flags then say modify, and
        // the code box is locked so the key cannot change.
        charge_client();
        showRecord();
        ctx.mode_ajout_clt = false;
        ctx.mode_modif_clt = true;
        Txtcod->setEnabled(false);
        Txtint->setFocus();
    });
}

void QD_cltges::cmdsupprime_Click()
{
    guarded([&] {
        // Deletes or retires the selected customer after two questions: "No" to the first goes
        // back to the list through cmdannule; the second chooses between keeping the row for
        // accounting, marked with clt::kActifs in clt_resp, and removing it.
        const QString code = gridCode(DBGrid1->currentRow() < 0 ? 0 : DBGrid1->currentRow());
        if (code.isEmpty())
            return;
        Txtcod->setText(code);
        if (msgbox(QStringLiteral("Etes-vous sûr de vouloir supprimer le client ") + code + QStringLiteral(" ? "),
                   Buttons::YesNo, Icon::Question) == Answer::No) {
            cmdannule_Click();
            return;
        }
        openList({QStringLiteral("select * from strclient where clt_cod = ?"), {}, {code}});
        const bool keep = msgbox(QStringLiteral("Voulez-vous conserver cette fiche pour la compta? "), Buttons::YesNo,
                                 Icon::Question) == Answer::Yes;
        {
            // The customer row and its special prices go together.
            Transaction t(Db1);
            // The customer change and, for KX, the removal of its strtarspe rows are committed
            // together in Db1.
            Rs1.moveFirst();
            if (!Rs1.eof()) {
                if (keep) {
                    Rs1.edit();
                    Rs1.set(QStringLiteral("clt_resp"), clt::kActifs);
                    if (isKx()) {
                        Rs1.set(QStringLiteral("clt_tour1"), QStringLiteral("Inconnu"));
                        Rs1.set(QStringLiteral("clt_edt"), QStringLiteral("N"));
                    }
                    Rs1.update();
                } else {
                    Rs1.remove();
                }
            }
            if (isKx())
                Db1.execute(QStringLiteral("DELETE FROM strtarspe WHERE tar_clt = ?"), {code});
            t.commit();
        }
        // The KX standard-order lines live in Db6, so they are deleted outside the Db1
        // transaction, after its commit.
        if (isKx())
            Db6.execute(QStringLiteral("DELETE FROM strtyplig WHERE fac_no = ?"), {code});
        cmdannule_Click();
    });
}

void QD_cltges::cmdannule_Click()
{
    // Leaves the record face without saving: the last list is reopened, since opening a record
    // replaced it, and the code box is unlocked for the next add.
    guarded([&] {
        DBGrid17->hide();
        ui().setWaitCursor(false);
        if (!req_liste_.isEmpty())
            openList(req_liste_);
        showList();
        Txtcod->setEnabled(true);
    });
}

void QD_cltges::Txtcod_LostFocus()
{
    if (!ctx.mode_ajout_clt && !ctx.mode_modif_clt)
        return;
    guarded([&] {
        // The code goes through clt::format6, the same form cmdvalide and ecrit_client use, and
        // the duplicate warning shows only in add mode with the code box unlocked.
        Txtcod->setText(clt::format6(Txtcod->text()));
        Recordset rs;
        // What the user typed stays on the record face.
        if (findCustomer(Txtcod->text(), rs) && ctx.mode_ajout_clt && Txtcod->isEnabled())
            msgbox(QStringLiteral("Ce code existe déjà"));
    });
}

bool QD_cltges::codesInconnus() const
{
    // Tariff codes outside 1 to 20 always block; QZ narrows this to 11 to 20 on site A and 1 to 10
    // elsewhere, so "15" passes on site A but blocks on the other QZ sites.
    const double tar = clt::val(Txttar->text());
    if (tar < 1 || tar > 20)
        return true;
    if (isQz()) {
        if (clt::isSiteA(ctx.code_dossier, ctx.mot_dossier) ? (tar < 11 || tar > 20) : (tar < 1 || tar > 10))
            return true;
    }
    // An item starting with "Inconnu" is an unknown-code marker or Combo1's first item, so a code
    // lookUpMember could not find blocks validation.
    auto unknown = [](const QComboBox* c) { return c->currentText().left(7) == QLatin1String("Inconnu"); };
    for (const QComboBox* c : {Combo2, Combo3, Combo4, Combo5, Combo6})
        if (unknown(c))
            return true;
    if (isQz()) {
        if (unknown(Combo7) || unknown(Combo9))
            return true;
        // For QZ, answering Oui to the dealer question while the list still shows the "ne dépend
        // pas" marker also blocks; that marker's first seven characters are "Ce clie".
        if (opt(QStringLiteral("Option7"), 0)->isChecked() && Combo7->currentText().left(7) == QLatin1String("Ce clie"))
            return true;
    }
    if (isZk() && unknown(Combo8))
        return true;
    if (isKx() && unknown(Combo1))
        return true;
    return false;
}

void QD_cltges::cmdvalide_Click()
{
    guarded([&] {
        DBGrid17->hide();
        // The checks run in a fixed order before any write: code, name, unknown codes, numbering
        // range for a new code, numeric fields, then existence; each refusal returns with nothing
        // stored.
        Txtcod->setText(clt::format6(Txtcod->text()));
        if (Txtcod->text().isEmpty()) {
            msgbox(QStringLiteral(" N° Client obligatoire"));
            Txtcod->setFocus();
            return;
        }
        if (Txtnom->text().isEmpty()) {
            msgbox(QStringLiteral(" Nom obligatoire"));
            Txtnom->setFocus();
            return;
        }
        if (codesInconnus()) {
            msgbox(QStringLiteral("des codes sont inconnus, validation impossible"));
            return;
        }
        const QString code = Txtcod->text();
        if (ctx.mode_ajout_clt) {
            // A new code must lie in the numbering range of the company.
            const CltCodeRange r = clt::codeRange(ctx.code_dossier, ctx.mot_dossier);
            // Bounds are exclusive and compared as strings: with above "400000" and below
            // "500000", "400001" to "499999" pass while "400000" and "500000" are refused. An
            // empty bound is not checked.
            if ((!r.above.isEmpty() && code <= r.above) || (!r.below.isEmpty() && code >= r.below)) {
                QString range = r.above.isEmpty() ? QStringLiteral("inférieur à ") + r.below
                                : r.below.isEmpty() ? QStringLiteral("supérieur à ") + r.above
                                                    : QStringLiteral("compris entre ") + r.above +
                                                          QStringLiteral(" et ") + r.below;
                msgbox(QStringLiteral("Ce code est hors de la tranche de numérotation : il doit être ") + range);
                Txtcod->setFocus();
                return;
            }
        }
        // Numbers are checked before anything is written, so a refused text stores nothing.
        const std::pair<QLineEdit*, const char*> numbers[] = {{txtenc, "clt_enc"}, {Txtrem, "clt_rem"}};
        for (const auto& [b, f] : numbers)
            if (!clt::number(b->text()))
                throw DbError(3421, QStringLiteral("Erreur de conversion de type de données (") +
                                        QString::fromLatin1(f) + QStringLiteral(")."));

        WaitCursor wait;
        Recordset rs;
        // A new code must not exist yet and a modified one must still exist; both refusals restore
        // the cursor before the message, since the WaitCursor is still held.
        const bool exists = findCustomer(code, rs);
        if (exists && ctx.mode_ajout_clt) {
            ui().setWaitCursor(false);
            msgbox(QStringLiteral("Ce code existe déjà"));
            return;
        }
        if (!exists && ctx.mode_modif_clt) {
            ui().setWaitCursor(false);
            msgbox(QStringLiteral("Ce code n'existe pas"));
            return;
        }
        // Rs1 becomes the one-customer recordset just found: addNew starts a new row in it, edit
        // opens the found row; ecrit_client fills the buffer and update stores it.
        Rs1 = rs;
        if (ctx.mode_ajout_clt) {
            Rs1.addNew();
            if (isQz())
                Rs1.set(QStringLiteral("clt_datcre"), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        } else {
            Rs1.moveFirst();
            Rs1.edit();
        }
        ecrit_client();
        Rs1.update();

        // added keeps the mode before it is switched below; family changes reach invoice lines
        // only for an existing KX customer, while the analytic row is refreshed on every KX save.
        const bool added = ctx.mode_ajout_clt;
        if (isKx() && !added && (Txtcdf->text() != anc_cdf || Txtcdsf->text() != anc_cdsf))
            maj_lignes_facture();
        if (isKx())
            maj_analytique();
        // For VQ a changed rate, compared with anc_enc from the last load or save, may be applied
        // to existing invoices; any answer but No applies it.
        if (isVq() && !added && ctx.mode_modif_clt && clt::number(txtenc->text()).value_or(0) != anc_enc) {
            if (msgbox(QStringLiteral("Voulez-vous modifier le taux de commission des factures déjà saisies ? "),
                       Buttons::YesNo, Icon::Question) != Answer::No)
                maj_taux_commission();
        }
        // The saved record stays on show, now in modify mode.
        ctx.mode_ajout_clt = false;
        ctx.mode_modif_clt = true;
        Txtcod->setEnabled(false);
        anc_cdf = Txtcdf->text();
        anc_cdsf = Txtcdsf->text();
        // Resetting the baselines means a second Valider with no change does not rewrite invoice
        // lines or ask about commissions again.
        anc_enc = clt::number(txtenc->text()).value_or(0);
        ui().setWaitCursor(false);
        msgbox(QStringLiteral("Modification effectuée"));
    });
}

void QD_cltges::maj_lignes_facture()
{
    msgbox(QStringLiteral("maj lignes de facture"));
    WaitCursor wait;
    const QString code = Txtcod->text();
    // The family and subfamily are rewritten on every sales line of this customer in Db4, and in
    // Db5 only on lines whose fac_no sorts after '059020'; the two updates are not in one
    // transaction.
    Db4.execute(QStringLiteral("UPDATE strfaclig SET fac_cfm = ?, fac_csf = ? WHERE fac_cde = ?"),
                {Txtcdf->text(), Txtcdsf->text(), code});
    Db5.execute(QStringLiteral("UPDATE strfaclig SET fac_cfm = ?, fac_csf = ? WHERE fac_cde = ? AND fac_no > ?"),
                {Txtcdf->text(), Txtcdsf->text(), code, QStringLiteral("059020")});
}

void QD_cltges::maj_analytique()
{
    // One axis-3 row per customer: rewritten when it exists.
    const QString code = Txtcod->text();
    // The label is the trimmed name and city joined by " # " and cut to 30 characters, e.g. "NAME"
    // and "CITY" give "NAME # CITY".
    const QString lib = (Txtnom->text().trimmed() + QStringLiteral(" # ") + Txtvil->text().trimmed()).left(30);
    // A count decides between updating the existing axis-3 row and inserting one, so repeated
    // saves keep a single row per code.
    const int n = Db7.scalar(QStringLiteral("SELECT count(*) FROM stranalytique WHERE ana_typ = '3' AND ana_code = ?"),
                             {code})
                      .toInt();
    if (n > 0)
        Db7.execute(QStringLiteral("UPDATE stranalytique SET ana_lib = ? WHERE ana_typ = '3' AND ana_code = ?"),
                    {lib, code});
    else
        Db7.execute(QStringLiteral("INSERT INTO stranalytique (ana_typ, ana_code, ana_lib) VALUES ('3', ?, ?)"),
                    {code, lib});
}

void QD_cltges::cmdtypcde_Click()
{
    guarded([&] {
        // A second click hides the grid; otherwise it is opened on the customer's lines in Db6,
        // ordered by article.
        if (DBGrid17->isVisible() || !DBGrid17->isHidden()) {
            DBGrid17->hide();
            return;
        }
        DBGrid17->setQuery(Db6, QStringLiteral("Select * from strtyplig where fac_no = ?"), {Txtcod->text()},
                           QStringLiteral("fac_art,fac_cok"));
        DBGrid17->setWindowTitle(QStringLiteral("Les Lignes de la Commande Type du client : ") + Txtcod->text());
        DBGrid17->show();
    });
}

void QD_cltges::navigate(int step)
{
    // Steps from the shown customer to its neighbour in the current list: the list is reopened,
    // walked until the code matches, then moved. With codes A, B, C, stepping back from A stays on
    // A, forward from C stays on C, and a code no longer in the list lands on C, the last.
    guarded([&] {
        DBGrid17->hide();
        openList(req_liste_);
        if (Rs1.recordCount() == 0)
            return;   // nothing to show: the record face stays as it is
        Rs1.moveFirst();
        while (!Rs1.eof() && Rs1.text(QStringLiteral("clt_cod")) != Txtcod->text())
            Rs1.moveNext();
        if (Rs1.eof()) {
            Rs1.moveLast();
        } else if (step < 0) {
            Rs1.movePrevious();
            if (Rs1.bof())
                Rs1.moveFirst();
        } else {
            Rs1.moveNext();
            if (Rs1.eof())
                Rs1.moveLast();
        }
        charge_client();
    });
}

void QD_cltges::cmdprecedent_Click() { navigate(-1); }
void QD_cltges::cmdsuivant_Click() { navigate(1); }

// ---------------------------------------------------------------------------
// Record

void QD_cltges::init_client()
{
    // Resets the record face to a new customer's defaults; charge_client calls it first, so any
    // field that is Null in the row keeps these values.
    for (QLineEdit* b : {Txtint, Txtnom, Txtresp, Txtnic, Txtad1, Txtad2, Txtad3, Txtcp, Txtvil, Txttel, Txtfax,
                         Txttel2, Txtfax2, Txtmail, Txtadf1, Txtadf2, Txtadf3, Txtcpf, Txtvilf, Txtadl1, Txtadl2,
                         Txtadl3, txtadl4, Txtcpl, Txtvill, Txtbque, Txtguic, Txtncpt, Txtrib, Txtdom})
        b->clear();
    Txtrglt->setText(QStringLiteral("01"));
    Txtexp->setText(QStringLiteral("N"));
    txttrt->setText(QStringLiteral("L"));
    Txtcdf->setText(QStringLiteral("000"));
    Txtcdsf->setText(QStringLiteral("000"));
    Txtrep->setText(QStringLiteral("00"));
    txtcomm->setText(QStringLiteral("00"));
    Txttar->setText(QStringLiteral("1"));
    // Site A starts with tariff 11, representative 08 and subfamily 012; the tariff lies within
    // the 11 to 20 range codesInconnus requires there.
    if (clt::isSiteA(ctx.code_dossier, ctx.mot_dossier)) {
        Txttar->setText(QStringLiteral("11"));
        Txtrep->setText(QStringLiteral("08"));
        Txtcdsf->setText(QStringLiteral("012"));
    }
    Txtrem->setText(QStringLiteral("0"));
    txtcrem->setText(QStringLiteral("0"));
    Txtcrempa->setText(QStringLiteral("00"));
    txtexem->setText(QStringLiteral("0"));
    txtenc->setText(QStringLiteral("0"));
    txtmemo->clear();
    // Invoice periods, grouped invoices and relances start ticked; statements and the KX invoice
    // flag start clear.
    for (QCheckBox* c : {Check1, Check2, Check3, Check4, Check6})
        c->setChecked(true);
    Check5->setChecked(false);
    Check7->setChecked(false);
    txtcsg->setText(QStringLiteral("N"));
    txtconcess->setText(QStringLiteral("000000000"));
    txthisto->setText(QStringLiteral("N"));
    txtgra->setText(QStringLiteral("N"));
    txttsp->setText(QStringLiteral("O"));
    txtconsig->setText(QStringLiteral("0"));
    txtdeconsig->setText(QStringLiteral("0"));
    opt(QStringLiteral("Option1"), 0)->setChecked(true);   // export "Non"
    opt(QStringLiteral("Option6"), 1)->setChecked(true);   // "Lcr"
    opt(QStringLiteral("Option2"), 1)->setChecked(true);   // deposit "Non"
    opt(QStringLiteral("Option2"), 3)->setChecked(true);   // PV1 "Non"
    opt(QStringLiteral("Option4"), 1)->setChecked(true);   // statistics / garage history "Non"
    opt(QStringLiteral("Option7"), 1)->setChecked(true);   // dealer "Non"
    opt(QStringLiteral("Option5"), 1)->setChecked(true);   // free goods "Non"
    opt(QStringLiteral("Option8"), 0)->setChecked(true);   // special prices "Oui"
    if (isVq()) {
        txtchemin->clear();
        DBGrid2->clearList();
        DBGrid2->show();
    }
}

void QD_cltges::charge_client()
{
    // take copies a field into a box only when it is not Null, formatting doubles with
    // clt::regional, so a Null field keeps the value init_client set.
    auto take = [&](QLineEdit* b, const char* f) {
        const QVariant v = Rs1.value(QString::fromLatin1(f));
        if (!v.isNull())
            b->setText(v.typeId() == QMetaType::Double ? clt::regional(v.toDouble()) : v.toString());
    };
    auto isNull = [&](const char* f) { return Rs1.isNull(QString::fromLatin1(f)); };
    auto field = [&](const char* f) { return Rs1.text(QString::fromLatin1(f)); };

    init_client();
    Txtcod->setText(field("clt_cod"));
    take(Txtint, "clt_int");
    take(Txtnom, "clt_nom");
    take(Txtresp, "clt_resp");
    take(Txtnic, "clt_nic");
    take(Txtad1, "clt_ad1");
    take(Txtad2, "clt_ad2");
    take(Txtad3, "clt_ad3");
    take(Txtcp, "clt_cp");
    take(Txtvil, "clt_vil");
    take(Txtfax, "clt_fax");
    take(Txttel, "clt_tel");
    take(Txtfax2, "clt_fax2");
    take(Txttel2, "clt_tel2");
    take(Txtmail, "clt_mail");
    take(Txtadf1, "clt_adf1");
    take(Txtadf2, "clt_adf2");
    take(Txtadf3, "clt_adf3");
    take(Txtcpf, "clt_cpf");
    take(Txtvilf, "clt_vilf");
    take(Txtadl1, "clt_adl1");
    take(Txtadl2, "clt_adl2");
    take(Txtadl3, "clt_adl3");
    if (isZk())
        take(txtadl4, "clt_adl4");
    take(Txtcpl, "clt_cpl");
    take(Txtvill, "clt_vill");
    take(Txtbque, "clt_bque");
    take(Txtguic, "clt_guic");
    take(Txtncpt, "clt_ncpt");
    take(Txtrib, "clt_rib");
    take(Txtdom, "clt_dom");
    take(Txtrglt, "clt_rglt");
    // Each code box is followed by its cherche_ call, which moves the combo onto the matching item
    // or onto the unknown marker.
    cherche_mode_reglement();

    take(txtenc, "clt_enc");
    if (!isNull("clt_memo"))
        txtmemo->setPlainText(field("clt_memo"));
    take(Txtexp, "clt_exp");
    if (Txtexp->text() == QLatin1String("O"))
        opt(QStringLiteral("Option1"), 1)->setChecked(true);
    else
        opt(QStringLiteral("Option1"), 0)->setChecked(true);
    take(txttrt, "clt_trt");
    if (txttrt->text() == QLatin1String("T"))
        opt(QStringLiteral("Option6"), 0)->setChecked(true);
    else
        opt(QStringLiteral("Option6"), 1)->setChecked(true);

    take(Txtcdf, "clt_cdf");
    cherche_famille();
    take(Txtcdsf, "clt_cdsf");
    cherche_sous_famille();
    // anc_cdf, anc_cdsf and anc_enc are the values cmdvalide compares with after a save; an
    // encours text clt::number cannot read stops loading here with error 13, after part of the
    // form has been filled.
    anc_cdf = Txtcdf->text();
    anc_cdsf = Txtcdsf->text();
    const auto enc = clt::number(txtenc->text());
    if (!enc)
        throw AppError(13, QStringLiteral("Incompatibilité de type"));
    anc_enc = *enc;

    take(Txtrep, "clt_rep");
    cherche_representant();
    take(Txttar, "clt_tar");
    // The discount is formatted through clt::fixed with 2 and 2 as arguments instead of take.
    if (!isNull("clt_rem"))
        Txtrem->setText(clt::fixed(Rs1.number(QStringLiteral("clt_rem")), 2, 2));
    take(txtcrem, "clt_crem");
    cherche_code_remise();
    take(txtexem, "clt_exem");

    for (QCheckBox* c : {Check1, Check2, Check3, Check4, Check5, Check6, Check7})
        c->setChecked(false);
    // Each flag is ticked only for the exact text "O"; any other value, Null included, leaves it
    // clear after the reset above.
    const std::pair<QCheckBox*, const char*> flags[] = {{Check1, "clt_pf1"}, {Check2, "clt_pf2"}, {Check3, "clt_pf3"},
                                                        {Check6, "clt_rbl"}, {Check5, "clt_edtr"}, {Check4, "clt_bl"}};
    for (const auto& [c, f] : flags)
        c->setChecked(field(f) == QLatin1String("O"));

    if (isKx()) {
        Check7->setChecked(field("clt_ffac") == QLatin1String("O"));
        // Consignment, special prices, free goods and tour day each fall back to a default when
        // the stored text is not one the buttons know.
        const bool gra = field("clt_gra") == QLatin1String("O");
        opt(QStringLiteral("Option5"), gra ? 0 : 1)->setChecked(true);
        txtgra->setText(gra ? QStringLiteral("O") : QStringLiteral("N"));
        Frame10->show();
        Frame19->show();
        Frame22->show();
        txtcsg->setText(QStringLiteral("N"));
        take(txtcsg, "clt_csg");
        if (txtcsg->text() == QLatin1String("O"))
            opt(QStringLiteral("Option2"), 0)->setChecked(true);
        else if (txtcsg->text() == QLatin1String("N"))
            opt(QStringLiteral("Option2"), 1)->setChecked(true);
        const double consig = Rs1.number(QStringLiteral("clt_consig"));
        const double deconsig = Rs1.number(QStringLiteral("clt_deconsig"));
        if (!isNull("clt_consig"))
            txtconsig->setText(clt::regional(consig));
        if (!isNull("clt_deconsig"))
            txtdeconsig->setText(clt::regional(deconsig));
        // The totals are reread from the boxes so a Null side counts as 0; with 30 consigned and
        // 12 returned the difference box shows 18 through clt::fixed.
        const double c = clt::number(txtconsig->text()).value_or(0);
        const double d = clt::number(txtdeconsig->text()).value_or(0);
        txtconsig->setText(clt::fixed(c, 1, 2));
        txtdeconsig->setText(clt::fixed(d, 1, 2));
        txtdiffconsig->setText(clt::fixed(c - d, 1, 2));
        txttsp->setText(QStringLiteral("O"));
        // clt_tsp keeps its stored O or N; anything else is treated as "O", matching init_client.
        const QString tsp = field("clt_tsp");
        if (tsp == QLatin1String("O") || tsp == QLatin1String("N"))
            txttsp->setText(tsp);
        opt(QStringLiteral("Option8"), txttsp->text() == QLatin1String("O") ? 0 : 1)->setChecked(true);
        Combo1->setCurrentIndex(0);
        const QString tour = field("clt_tour1");
        if (!tour.trimmed().isEmpty()) {
            const int i = Combo1->findText(tour, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (i >= 0)
                Combo1->setCurrentIndex(i);
        }
        opt(QStringLiteral("Option9"), field("clt_edt") == QLatin1String("O") ? 0 : 1)->setChecked(true);
        opt(QStringLiteral("Option10"), field("clt_edt_rem").toUpper() == QLatin1String("O") ? 0 : 1)->setChecked(true);
        // The signatory and D4 buttons move only when the field is non-Null and found in its
        // table; otherwise they stay as they were.
        const int sig = int(kSignataires.indexOf(field("clt_edt_rel")));
        if (sig >= 0 && !isNull("clt_edt_rel"))
            opt(QStringLiteral("Option12"), sig)->setChecked(true);
        const int d4 = int(kD4.indexOf(field("clt_d4")));
        if (d4 >= 0 && !isNull("clt_d4"))
            opt(QStringLiteral("Option13"), d4)->setChecked(true);
    }
    if (isQz()) {
        Frame11->show();
        txtcsg->setText(QStringLiteral("N"));
        take(txtcsg, "clt_csg");
        if (txtcsg->text() == QLatin1String("O"))
            opt(QStringLiteral("Option2"), 2)->setChecked(true);
        else if (txtcsg->text() == QLatin1String("N"))
            opt(QStringLiteral("Option2"), 3)->setChecked(true);
        Frame12->show();
        txtconcess->setText(QStringLiteral("000000000"));
        // Any code other than 000000000 means the customer depends on a dealer, shown as
        // Option7(0).
        take(txtconcess, "clt_concess");
        opt(QStringLiteral("Option7"), txtconcess->text() != QLatin1String("000000000") ? 0 : 1)->setChecked(true);
        cherche_concessionnaire();
        take(Txtcrempa, "clt_rempa");
        cherche_remise_pa();
        // clt_datcre is read as yyyyMMdd and shown day/month/year by taking characters 7-8, 5-6
        // and 1-4.
        const QString d = field("clt_datcre");
        txtdatcre->setText(QStringLiteral("Créé le : ") + d.mid(6, 2) + QLatin1Char('/') + d.mid(4, 2) +
                           QLatin1Char('/') + d.left(4));
    }
    if (isZk()) {
        take(txtcomm, "clt_comm");
        cherche_commercial();
    }
    if (isVq()) {
        DBGrid2->hide();
        // The document folder is loaded and listed under the year subfolder chosen in Option14.
        take(txtchemin, "clt_chemin");
        liste_documents();
    }
    if (isQz() || isKx()) {
        // The last reminder shows its date and amount only when clt_mon_rel is positive.
        const double mon = Rs1.number(QStringLiteral("clt_mon_rel"));
        if (mon > 0)
            lblrelance->setText(QStringLiteral("Relance du : ") + field("clt_dat_rel") + QStringLiteral(" pour ") +
                                clt::regional(mon) + QStringLiteral(" €"));
        else
            lblrelance->setText(QStringLiteral("Relance du :"));
    }
    // VQ keeps Option4 in clt_csg, WK and VZ in clt_histo; only "O" and "N" move the buttons.
    if (isVq()) {
        txthisto->setText(QStringLiteral("N"));
        take(txthisto, "clt_csg");
        if (txthisto->text() == QLatin1String("N"))
            opt(QStringLiteral("Option4"), 1)->setChecked(true);
        else if (txthisto->text() == QLatin1String("O"))
            opt(QStringLiteral("Option4"), 0)->setChecked(true);
    }
    if (isWkVz()) {
        txthisto->setText(QStringLiteral("N"));
        take(txthisto, "clt_histo");
        if (txthisto->text() == QLatin1String("N"))
            opt(QStringLiteral("Option4"), 1)->setChecked(true);
        else if (txthisto->text() == QLatin1String("O"))
            opt(QStringLiteral("Option4"), 0)->setChecked(true);
    }
}

void QD_cltges::ecrit_client()
{
    // Writes the record face into Rs1's current buffer; the caller has already called addNew or
    // edit and calls update afterwards, so this method stores nothing by itself.
    auto put = [&](const char* f, const QVariant& v) { Rs1.set(QString::fromLatin1(f), v); };
    auto yes = [&](const char* array, int index) {
        return opt(QString::fromLatin1(array), index)->isChecked() ? QStringLiteral("O") : QStringLiteral("N");
    };
    // An unreadable number would be written as 0, but cmdvalide has already refused such text in
    // txtenc and Txtrem.
    auto num = [](QLineEdit* b) { return QVariant(clt::number(b->text()).value_or(0)); };

    // Txtexp is refreshed from the buttons before the loop below writes it to clt_exp.
    Txtexp->setText(yes("Option1", 1));
    put("clt_cod", clt::format6(Txtcod->text()));
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"clt_int", Txtint},   {"clt_nom", Txtnom},   {"clt_resp", Txtresp}, {"clt_nic", Txtnic},
        {"clt_ad1", Txtad1},   {"clt_ad2", Txtad2},   {"clt_ad3", Txtad3},   {"clt_cp", Txtcp},
        {"clt_vil", Txtvil},   {"clt_fax", Txtfax},   {"clt_tel", Txttel},   {"clt_fax2", Txtfax2},
        {"clt_tel2", Txttel2}, {"clt_mail", Txtmail}, {"clt_adf1", Txtadf1}, {"clt_adf2", Txtadf2},
        {"clt_adf3", Txtadf3}, {"clt_cpf", Txtcpf},   {"clt_vilf", Txtvilf}, {"clt_adl1", Txtadl1},
        {"clt_adl2", Txtadl2}, {"clt_adl3", Txtadl3}};
    for (const auto& [f, b] : boxes)
        put(f, b->text());
    if (isZk())
        put("clt_adl4", txtadl4->text());
    const std::pair<const char*, QLineEdit*> more[] = {
        {"clt_cpl", Txtcpl},   {"clt_vill", Txtvill}, {"clt_bque", Txtbque}, {"clt_guic", Txtguic},
        {"clt_ncpt", Txtncpt}, {"clt_rib", Txtrib},   {"clt_dom", Txtdom},   {"clt_rglt", Txtrglt},
        {"clt_exp", Txtexp},   {"clt_trt", txttrt},   {"clt_cdf", Txtcdf},   {"clt_cdsf", Txtcdsf},
        {"clt_rep", Txtrep},   {"clt_tar", Txttar},   {"clt_crem", txtcrem}, {"clt_exem", txtexem}};
    for (const auto& [f, b] : more)
        put(f, b->text());
    put("clt_rem", num(Txtrem));
    put("clt_pf1", Check1->isChecked() ? "O" : "N");
    put("clt_pf2", Check2->isChecked() ? "O" : "N");
    put("clt_pf3", Check3->isChecked() ? "O" : "N");
    put("clt_rbl", Check6->isChecked() ? "O" : "N");
    put("clt_edtr", Check5->isChecked() ? "O" : "N");
    put("clt_bl", Check4->isChecked() ? "O" : "N");
    // The account is "411" followed by the same clt::format6 code written to clt_cod.
    put("clt_cpt", QStringLiteral("411") + clt::format6(Txtcod->text()));
    put("clt_memo", txtmemo->toPlainText());
    put("clt_enc", num(txtenc));

    if (isKx()) {
        put("clt_ffac", Check7->isChecked() ? "O" : "N");
        txtcsg->setText(yes("Option2", 0));
        txttsp->setText(yes("Option8", 0));
        txtgra->setText(yes("Option5", 0));
        put("clt_csg", txtcsg->text());
        put("clt_tsp", txttsp->text());
        put("clt_gra", txtgra->text());
        put("clt_tour1", Combo1->currentText());
        put("clt_edt", yes("Option9", 0));
        put("clt_edt_rem", yes("Option10", 0));
        // Each of the two KX arrays writes the entry of its checked button; when none is checked
        // the field keeps its previous value.
        for (int i = 0; i < 5; ++i) {
            if (opt(QStringLiteral("Option12"), i)->isChecked())
                put("clt_edt_rel", kSignataires[i]);
            if (opt(QStringLiteral("Option13"), i)->isChecked())
                put("clt_d4", kD4[i]);
        }
    }
    if (isQz()) {
        // QZ stores the PV1 flag, Option2(2), in clt_csg, the field KX uses for the consignment
        // flag.
        put("clt_csg", yes("Option2", 2));
        put("clt_concess", txtconcess->text());
        put("clt_rempa", Txtcrempa->text());
    }
    if (isZk())
        put("clt_comm", txtcomm->text());
    if (isVq()) {
        put("clt_chemin", txtchemin->text());
        put("clt_csg", yes("Option4", 0));
    }
    if (isWkVz())
        put("clt_histo", yes("Option4", 0));
}

// ---------------------------------------------------------------------------
// Option pairs

void QD_cltges::Option1_Click(int index) { Txtexp->setText(index == 1 ? QStringLiteral("O") : QStringLiteral("N")); }
// Each option handler keeps a hidden mirror box in step with its pair, using the same letters
// charge_client reads.
void QD_cltges::Option4_Click(int index) { txthisto->setText(index == 0 ? QStringLiteral("O") : QStringLiteral("N")); }
void QD_cltges::Option6_Click(int index) { txttrt->setText(index == 1 ? QStringLiteral("L") : QStringLiteral("T")); }

void QD_cltges::Option7_Click(int index)
{
    // Only "Non" acts: the dealer code goes back to 000000000 and the list to the "ne dépend pas"
    // marker; "Oui" waits for a pick in Combo7.
    if (index != 1)
        return;
    txtconcess->setText(QStringLiteral("000000000"));
    guarded([this] { cherche_concessionnaire(); });
}

void QD_cltges::Option14_Click(int index)
{
    // Ignored while Frame24 is hidden, that is outside VQ; otherwise the caption becomes the year
    // subfolder and the folder is listed again.
    if (Frame24->isHidden())
        return;
    chemin_vq_an = opt(QStringLiteral("Option14"), index)->text();
    txtchemin_LostFocus();
}

// ---------------------------------------------------------------------------
// Code look-ups

void QD_cltges::charge_listes_codes()
{
    // Builds every record look-up list for the profile; the QZ and ZK lists read tables that load
    // checks only for those profiles.
    liste_jours_tournee();
    liste_modes_reglement();
    liste_familles();
    liste_sous_familles();
    liste_representants();
    liste_codes_remise();
    if (isQz()) {
        liste_concessionnaires();
        liste_remises_pa();
    }
    if (isZk())
        liste_commerciaux();
}

QString QD_cltges::codeBeforeHash(const QString& text)
{
    // Returns the code before " # ": in "001 # GARAGE" the '#' is at 4, so the first 3 characters
    // give "001", the separator's space being dropped. Text without '#' is returned trimmed, and a
    // leading '#' gives an empty code.
    const int p = int(text.indexOf(QLatin1Char('#')));
    if (p < 0)
        return text.trimmed();
    return text.left(std::max(0, p - 1));
}

void QD_cltges::buildMember(Member& m)
{
    m.combo->clear();
    *m.count = 0;
    // Items join the member's fields with " # ", a field of several space-separated names becoming
    // one space-joined part; the dealer list thus gets "<code> # <name> # <postcode> <city>".
    // Markers follow the rows and are counted in *m.count too.
    Recordset rs = Db1.query(QStringLiteral("select * from ") + m.table + QStringLiteral(" order by ") + m.codeField);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList parts;
        for (const QString& f : m.fields) {
            QStringList sub;
            for (const QString& one : f.split(QLatin1Char(' '))) {
                const QVariant v = rs.value(one);
                sub << (v.isNull() ? QString()
                                   : v.typeId() == QMetaType::Double ? clt::regional(v.toDouble()) : v.toString());
            }
            parts << sub.join(QLatin1Char(' '));
        }
        m.combo->addItem(parts.join(QStringLiteral(" # ")));
        ++*m.count;
    }
    for (const QString& marker : m.markers) {
        m.combo->addItem(marker);
        ++*m.count;
    }
    // An empty combo gets an empty edit text; edited_ is cleared since the list now holds no
    // typing.
    if (m.combo->count() > 0)
        m.combo->setCurrentIndex(0);
    else
        m.combo->setEditText(QString());
    edited_[m.combo] = false;
}

void QD_cltges::chooseMember(Member& m)
{
    // Turns the combo's text into the code box: the last marker changes nothing; the dealer "ne
    // dépend pas" marker sets 000000000; a fixed width copies that many leading characters, "001 #
    // GARAGE" with width 3 giving "001"; width 0 cuts before '#' and then realigns the combo
    // through lookUpMember.
    guarded([&] {
        const QString text = m.combo->currentText();
        // Choosing the marker creates nothing and keeps the stored code.
        if (!m.markers.isEmpty() && text == m.markers.last())
            return;
        if (&m == &mConcess_ && text == m.markers.first()) {
            m.codeBox->setText(QStringLiteral("000000000"));
            lookUpMember(m);
            return;
        }
        if (m.width > 0) {
            m.codeBox->setText(text.left(m.width));
        } else {
            m.codeBox->setText(codeBeforeHash(text));
            lookUpMember(m);
        }
    });
}

void QD_cltges::lookUpMember(Member& m)
{
    edited_[m.combo] = false;
    const int count = m.combo->count();
    // The dealer code 000000000 selects the item two from the end, the "ne dépend pas" marker,
    // since markers follow the rows.
    if (&m == &mConcess_ && m.codeBox->text() == QLatin1String("000000000")) {
        if (count >= 2)
            m.combo->setCurrentIndex(count - 2);
        return;
    }
    Recordset rs = Db1.query(QStringLiteral("select * from ") + m.table + QStringLiteral(" where ") + m.codeField +
                                 QStringLiteral(" = ?"),
                             {m.codeBox->text()});
    // An unknown code puts the combo on its last item, the "Inconnu" marker, or on index 0 for
    // members without markers.
    if (rs.eof()) {
        if (m.markers.isEmpty()) {
            if (count > 0)
                m.combo->setCurrentIndex(0);
        } else if (count > 0) {
            m.combo->setCurrentIndex(count - 1);
        }
        return;
    }
    // The first item with a '#' whose code matches becomes current; markers have no '#' and are
    // skipped. When the code exists in the table but no item matches, the combo stays where it
    // was.
    for (int i = 0; i < count; ++i) {
        const QString t = m.combo->itemText(i);
        if (t.contains(QLatin1Char('#')) && codeBeforeHash(t) == m.codeBox->text()) {
            m.combo->setCurrentIndex(i);
            return;
        }
    }
}

void QD_cltges::liste_modes_reglement() { buildMember(mRglt_); }
void QD_cltges::liste_familles() { buildMember(mFam_); }
void QD_cltges::liste_sous_familles() { buildMember(mSfam_); }
void QD_cltges::liste_representants() { buildMember(mRep_); }
void QD_cltges::liste_commerciaux() { buildMember(mComm_); }
void QD_cltges::liste_codes_remise() { buildMember(mRem_); }
void QD_cltges::liste_remises_pa() { buildMember(mRempa_); }
void QD_cltges::liste_concessionnaires() { buildMember(mConcess_); }
void QD_cltges::choix_mode_reglement() { chooseMember(mRglt_); }
void QD_cltges::choix_famille() { chooseMember(mFam_); }
void QD_cltges::choix_sous_famille() { chooseMember(mSfam_); }
void QD_cltges::choix_representant() { chooseMember(mRep_); }
void QD_cltges::choix_commercial() { chooseMember(mComm_); }
void QD_cltges::choix_code_remise() { chooseMember(mRem_); }
void QD_cltges::choix_remise_pa() { chooseMember(mRempa_); }
void QD_cltges::choix_concessionnaire() { chooseMember(mConcess_); }
void QD_cltges::cherche_mode_reglement() { lookUpMember(mRglt_); }
void QD_cltges::cherche_famille() { lookUpMember(mFam_); }
void QD_cltges::cherche_sous_famille() { lookUpMember(mSfam_); }
void QD_cltges::cherche_representant() { lookUpMember(mRep_); }
void QD_cltges::cherche_commercial() { lookUpMember(mComm_); }
void QD_cltges::cherche_code_remise() { lookUpMember(mRem_); }
void QD_cltges::cherche_remise_pa() { lookUpMember(mRempa_); }
void QD_cltges::cherche_concessionnaire() { lookUpMember(mConcess_); }

void QD_cltges::controle_nom()
{
    // Apostrophes become spaces when the name box is left, e.g. "L'ATELIER" becomes "L ATELIER".
    QString t = Txtnom->text();
    if (t.contains(QLatin1Char('\'')))
        Txtnom->setText(t.replace(QLatin1Char('\''), QLatin1Char(' ')));
}

void QD_cltges::controle_tarif()
{
    // Only warns; saving is blocked by codesInconnus, which applies the 1 to 20 range and the QZ
    // site ranges but not the KX check below (above 11 or exactly 9).
    const double v = clt::val(Txttar->text());
    if (v < 1 || v > 20) {
        msgbox(QStringLiteral("code tarif faux"));
        return;
    }
    if (isQz()) {
        const bool siteA = clt::isSiteA(ctx.code_dossier, ctx.mot_dossier);
        if ((siteA && v < 11) || (!siteA && v > 10))
            msgbox(QStringLiteral("Code tarif incorrect"));
        return;
    }
    if (isKx() && (v > 11 || v == 9))
        msgbox(QStringLiteral("Code tarif incorrect"));
}

// ---------------------------------------------------------------------------
// Documents (VQ)

void QD_cltges::liste_documents()
{
    // The list is the folder alone, or folder/year when a year was chosen, e.g. "CLT1" and "2015"
    // give "CLT1/2015"; an empty folder clears the list.
    const QString folder = txtchemin->text().trimmed();
    if (folder.isEmpty())
        DBGrid2->clearList();
    else
        DBGrid2->list(chemin_vq_an.isEmpty() ? folder : folder + QLatin1Char('/') + chemin_vq_an);
    DBGrid2->show();
}

void QD_cltges::txtchemin_LostFocus()
{
    // Warns when no folder is set, then lists in any case.
    if (txtchemin->text().trimmed().isEmpty())
        msgbox(QStringLiteral("Aucun dossier prévu pour les documents de ce client !!!"));
    liste_documents();
}

// ---------------------------------------------------------------------------
// Sales history and commission rates

void QD_cltges::cmdhisto_Click()
{
    guarded([&] {
        // A second click hides the history; Db3 is opened once and kept, and lines whose fac_lg is
        // '000' are left out, newest document first.
        if (!DBGrid5->isHidden()) {
            DBGrid5->hide();
            return;
        }
        // The history has its own connection to vente.mdb, opened at the first click.
        if (!Db3.isOpen())
            Db3 = Database::open(ctx.chemin_donnees + QStringLiteral("vente.mdb"));
        DBGrid5->setQuery(Db3, QStringLiteral("select * from strfaclig where fac_cde = ? and fac_lg <> '000'"),
                          {Txtcod->text()}, QStringLiteral("fac_no DESC,fac_lg ASC"));
        DBGrid5->show();
    });
}

void QD_cltges::maj_taux_commission()
{
    Recordset rs = Db8.query(QStringLiteral("select * from strfacture where fac_cod_clt = ?"), {Txtcod->text()});
    rs.moveFirst();
    if (rs.eof())
        return;
    // Each invoice of the customer gets the new rate and a commission of rate/100 × fac_mon_comm
    // passed through Amount, e.g. rate 5 on 200 gives 10; with no invoices no transaction starts.
    const double rate = clt::number(txtenc->text()).value_or(0);
    // Every invoice of the customer or none.
    Transaction t(Db8);
    for (; !rs.eof(); rs.moveNext()) {
        const double base = rs.number(QStringLiteral("fac_mon_comm"));
        rs.edit();
        rs.set(QStringLiteral("fac_taux"), rate);
        rs.set(QStringLiteral("fac_comm"), Amount::fromDouble(rate / 100.0 * base).toDouble());
        rs.update();
    }
    t.commit();
}

// ---------------------------------------------------------------------------
// Printed lists

void QD_cltges::cmdimp_Click()
{
    // Only KX offers a choice of list, the last checked Option11 button; every other profile
    // prints the plain list, 0.
    int list = 0;
    if (isKx())
        for (int i = 0; i < 4; ++i)
            if (opt(QStringLiteral("Option11"), i)->isChecked())
                list = i;

    LandscapeList::Layout layout;
    QString title = QStringLiteral("LISTE DES CLIENTS");
    // The directory is wider (right edge 16800, matching the box width in edt_repertoire) and
    // ruled in columns; the deposit report adds a heading band and starts records lower, at 700.
    if (list == 1) {
        title = QStringLiteral("REPERTOIRE TELEPHONIQUE");
        layout.fontName = QStringLiteral("Trebuchet MS");
        layout.right = 16800;
        layout.rules = {4900, 6900, 8900, 10900, 12900, 13900};
        layout.pageLabelX = 15000;
        layout.pageNumberX = 15800;
    } else if (list == 3) {
        title = QStringLiteral("ETAT DES CONSIGNES");
        layout.firstY = 700;
        layout.headings = [](LandscapeList& l) {
            PageWriter& w = l.page();
            w.setFont(l.layout().fontName, 8, false);
            w.box(100, 500, 16000, 900);
            w.text(11800, 500, QStringLiteral("Consigne"));
            w.text(13300, 500, QStringLiteral("Déconsigne"));
        };
    }
    LandscapeList::print(this, title, layout, [&](LandscapeList& l) {
        // The plain list prints the window's current selection; lists 2 and 3 use fixed queries
        // ordered by code. openList replaces Rs1 and the grid's rows with the printed set, which
        // the body functions then walk.
        CltQuery q = req_liste_;
        if (list == 2)
            q = {QStringLiteral("Select * from strclient where clt_edt_rem = 'O' or clt_edt_rem='o'"),
                 QStringLiteral("clt_cod"), {}};
        else if (list == 3)
            q = {QStringLiteral("Select * from strclient where clt_consig > 0 or clt_deconsig > 0"),
                 QStringLiteral("clt_cod"), {}};
        req_sql = q.sql();
        openList(q);
        if (list == 1)
            edt_repertoire(l);
        else if (list == 3)
            edt_consignes(l);
        else
            edt_liste(l);
    });
    // The window closes whatever came of the print.
    close();
}

void QD_cltges::edt_liste(LandscapeList& l)
{
    // Each record fills a 400-high box with two lines of 8 pt text: starting at y 500 the box
    // spans 500-900, the first line prints at 500, the second at 700, and records() adds the 200
    // gap so the next box starts at 900. Null fields leave their column blank.
    l.records(Rs1, 200, [&] {
        l.font(8);
        l.box(400);
        l.text(300, nz(Rs1, "clt_cod") + QLatin1Char(' ') + nz(Rs1, "clt_int") + QLatin1Char(' ') + nz(Rs1, "clt_nom"));
        l.field(4000, Rs1, QStringLiteral("clt_ad1"));
        l.field(7000, Rs1, QStringLiteral("clt_ad2"));
        l.field(10000, Rs1, QStringLiteral("clt_tel"), QStringLiteral("Tel  "));
        l.field(11500, Rs1, QStringLiteral("clt_tel2"), QStringLiteral("Tel  "));
        l.field(13000, Rs1, QStringLiteral("clt_fax"), QStringLiteral("Fax  "));
        l.field(14500, Rs1, QStringLiteral("clt_fax2"), QStringLiteral("Fax  "));
        l.y += 200;
        l.field(300, Rs1, QStringLiteral("clt_resp"));
        l.field(4000, Rs1, QStringLiteral("clt_ad3"));
        l.field(7000, Rs1, QStringLiteral("clt_cp"));
        l.field(7500, Rs1, QStringLiteral("clt_vil"));
        l.field(10000, Rs1, QStringLiteral("clt_mail"), QStringLiteral("Courriel "));
    });
}

void QD_cltges::edt_repertoire(LandscapeList& l)
{
    // The directory has its own loop because it skips every customer whose clt_edt is not exactly
    // "O"; an empty set still raises the no-current-row error before the header, as records()
    // does.
    Rs1.moveFirst();
    if (Rs1.eof())
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    l.header();
    for (; !Rs1.eof(); Rs1.moveNext()) {
        // Only "O" in capitals puts a customer in the directory.
        if (Rs1.text(QStringLiteral("clt_edt")) != QLatin1String("O"))
            continue;
        l.font(11);
        l.box(400, 100, 16800);
        l.text(150, nz(Rs1, "clt_cod") + QLatin1Char(' ') + nz(Rs1, "clt_int") + QLatin1Char(' ') + nz(Rs1, "clt_nom"));
        l.field(5000, Rs1, QStringLiteral("clt_tel"));
        l.field(7000, Rs1, QStringLiteral("clt_tel2"));
        l.field(9000, Rs1, QStringLiteral("clt_fax"));
        l.field(11000, Rs1, QStringLiteral("clt_fax2"));
        l.field(13000, Rs1, QStringLiteral("clt_tour1"));
        l.field(14000, Rs1, QStringLiteral("clt_resp"));
        // A page break resets y to firstY, 500, so the next row starts at 900 after the step
        // below.
        l.breakIfPast();
        l.y += 400;
    }
    // Blank boxes fill the rest of the last page: ending at y 9700 gives boxes at 9700 and 10100,
    // the last one ending at 10500, the layout's rulesBottom.
    while (l.y <= 10400) {
        l.box(400, 100, 16800);
        l.y += 400;
    }
}

void QD_cltges::edt_consignes(LandscapeList& l)
{
    l.records(Rs1, 200, [&] {
        l.font(8);
        l.box(400);
        l.text(300, nz(Rs1, "clt_cod") + QLatin1Char(' ') + nz(Rs1, "clt_int") + QLatin1Char(' ') + nz(Rs1, "clt_nom"));
        l.field(4000, Rs1, QStringLiteral("clt_ad1"));
        l.field(7000, Rs1, QStringLiteral("clt_cp"));
        l.field(7500, Rs1, QStringLiteral("clt_vil"));
        // Amounts are right-aligned at their column's end; the difference prints only when both
        // are present and differ, e.g. 30 and 12 give 18 at 15500, 12 and 12 nothing.
        const bool hasC = !Rs1.isNull(QStringLiteral("clt_consig"));
        const bool hasD = !Rs1.isNull(QStringLiteral("clt_deconsig"));
        const Amount c = Amount::fromDouble(Rs1.number(QStringLiteral("clt_consig")));
        const Amount d = Amount::fromDouble(Rs1.number(QStringLiteral("clt_deconsig")));
        if (hasC)
            l.textRight(12500, c.format());
        if (hasD)
            l.textRight(14000, d.format());
        if (hasC && hasD && !(c - d).isZero())
            l.textRight(15500, (c - d).format());
    });
}

// ---------------------------------------------------------------------------
// CSV list

void QD_cltges::cmdexcel_Click()
{
    try {
        ui().setWaitCursor(true);
        // The file name comes from the data folder and today's date through clt::csvFileName; rows
        // follow Rs1, the window's current list, in the VQ layout when that profile is active.
        const QString path = clt::csvFileName(ctx.chemin_donnees, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        {
            CsvWriter csv(path);
            csv.header(clt::csvHeader(isVq()).join(QLatin1Char(',')));
            // The window's current list, in its order.
            Rs1.moveFirst();
            // An empty list raises the no-current-row error after the file was opened, ending in
            // the error box.
            if (Rs1.eof())
                throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
            for (; !Rs1.eof(); Rs1.moveNext())
                csv.row(clt::csvCells(Rs1, isVq(), Db1));
            csv.close();
        }
        ui().setWaitCursor(false);
        // After the message the finished file is handed to openSpreadsheet.
        msgbox(QStringLiteral("FICHIER ") + path + QStringLiteral("TERMINE"));
        ui().setWaitCursor(true);
        openSpreadsheet(path);
        ui().setWaitCursor(false);
    } catch (const AppError& e) {
        aff_erreur(e);
    }
}
