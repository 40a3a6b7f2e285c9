/*
 * Main window of the accounting program. It finds the company to work on, checks its password,
 * loads its settings into ctx, and then enables the main menu for that company's profile code.
 * After construction, load() chooses the route: with societe.mdb in the program folder, the
 * company list is shown and the main menus stay locked; otherwise the data folder is read from
 * CHEMIN.QF. A grid click leads to the password frame (Frame6), the change frame (Frame7) or the
 * folder picker (Frame2). Each successful route ends in charge_dossier, which clears locked_ and
 * calls refreshMenus.
 */
#include "app/QD_compta.h"
#include "app/MenuBar.h"
#include "common/core/AppError.h"
#include "common/core/Install.h"
#include "common/core/Passwords.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/Controls.h"
#include "common/ui/Form.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include "common/ui/WindowRegistry.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Special rows of the company list, compared with soc_nom; they stand for actions rather than
// companies.
const QString kCreation = QStringLiteral("Création Nouveau Dossier");
const QString kAutre = QStringLiteral("Autre Dossier");
// Used to turn the 8000-twip grid height into 533 pixels.
constexpr int kTwipsPerPixel = 15;

// Top-level names locked while only the company list is reachable. Locking a menu's action
// disables the whole menu.
const QStringList kMainMenus = {"mnu1_fic", "mnu_banc", "mnu_sai", "mnu_edt", "mnu_div", "mnu_out",
                                "mnu_his", "mnu_tlv", "mnu_local", "mnu_util_ind", "mnu_cle"};

// A stored company password against the trimmed typed text: by hash, or in
// clear (trimmed, case kept) for a list written before hashing.
bool passwordMatches(const QString& stored, const QString& typed)
{
    if (passwords::isHashed(stored))
        return passwords::verify(stored, typed);
    // Both sides are trimmed, so a stored "abc  " matches a typed "abc", but case still matters.
    return stored.trimmed() == typed;
}

QString samePath(const QString& p)
{
    // Normalises a path for comparison: "/data/co/./" becomes "/data/co", and a lone "/" is kept.
    QString c = QDir::cleanPath(p);
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}
}

QD_compta::QD_compta(QWidget* parent) : QMainWindow(parent)
{
    // Only builds widgets and menus. load() must run afterwards to hide the frames and choose a
    // company. The first refreshMenus runs with nothing loaded, so Window items are judged by
    // registry presence alone.
    setObjectName(QStringLiteral("QD_compta"));
    setWindowTitle(QStringLiteral(" "));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    buildFrames(layout, central);
    setCentralWidget(central);
    actions_ = buildMenuBar(menuBar(), mainMenu(), [this](const QString& name) { menuChosen(name); });
    refreshMenus();
    resize(900, 600);
}

namespace {
using controls::frame;
using controls::passwordBox;
}

void QD_compta::buildFrames(QVBoxLayout* layout, QWidget* central)
{
    // Company list
    DBGrid1 = new QTableWidget(0, 3, central);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Intitulé de la société"),
                                        QStringLiteral("chemin access aux données"), QStringLiteral("repertoire")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setToolTip(QStringLiteral("LES DIFFERENTES SOCIETES"));
    // The clicked row indexes rows_ directly, which works because showCompanyList fills the grid
    // and rows_ in the same order.
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1_Click(row); });
    layout->addWidget(DBGrid1);

    // Company password
    Frame6 = frame(QStringLiteral("Frame6"), QStringLiteral("Accès"), central);
    auto* f6 = new QHBoxLayout(Frame6);
    f6->addWidget(new QLabel(QStringLiteral("Mot de passe: "), Frame6));
    txtmot = passwordBox(QStringLiteral("txtmot"), 0, Frame6);
    // Enter in the company password box validates the password.
    connect(txtmot, &QLineEdit::returnPressed, this, &QD_compta::valide_mot_dossier);
    f6->addWidget(txtmot);
    layout->addWidget(Frame6);

    // Company password change
    Frame7 = frame(QStringLiteral("Frame7"), QStringLiteral("Accès"), central);
    auto* f7 = new QFormLayout(Frame7);
    txtmp1 = passwordBox(QStringLiteral("txtmp1"), 0, Frame7);
    txtmp2 = passwordBox(QStringLiteral("txtmp2"), 0, Frame7);
    txtmp3 = passwordBox(QStringLiteral("txtmp3"), 0, Frame7);
    f7->addRow(QStringLiteral("Mot de passe actuel :"), txtmp1);
    f7->addRow(QStringLiteral("Nouveau Mot de passe  :"), txtmp2);
    f7->addRow(QStringLiteral("Confirmation du nouveau  Mot de passe :"), txtmp3);
    connect(txtmp1, &QLineEdit::returnPressed, this, &QD_compta::verif_mot_actuel);
    connect(txtmp2, &QLineEdit::returnPressed, this, [this] { txtmp3->setFocus(); });
    // Enter in the confirmation box saves. enreg_mot_dossier checks the current password again,
    // because this box can be reached without pressing Enter in txtmp1.
    connect(txtmp3, &QLineEdit::returnPressed, this, &QD_compta::enreg_mot_dossier);
    layout->addWidget(Frame7);

    // Service password in front of the history menu, and of the maintenance tools
    Frame8 = frame(QStringLiteral("Frame8"), QStringLiteral("Mot de passe"), central);
    txthisto = passwordBox(QStringLiteral("txthisto"), 0, Frame8);
    (new QHBoxLayout(Frame8))->addWidget(txthisto);
    connect(txthisto, &QLineEdit::returnPressed, this, &QD_compta::acces_historique);
    layout->addWidget(Frame8);
    Frame4 = frame(QStringLiteral("Frame4"), QStringLiteral("Mot de passe"), central);
    txtvexil = passwordBox(QStringLiteral("txtvexil"), 0, Frame4);
    (new QHBoxLayout(Frame4))->addWidget(txtvexil);
    connect(txtvexil, &QLineEdit::returnPressed, this, &QD_compta::acces_outils);
    layout->addWidget(Frame4);
    // Frame4 is hidden here, while the other frames wait for load() to hide them.
    Frame4->hide();

    // Folder picker
    Frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("Sélection du chemin d'acces à vos données"), central);
    auto* f2 = new QVBoxLayout(Frame2);
    Drive1 = new QComboBox(Frame2);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // The home folder comes first, then each ready volume root not already listed.
    Drive1->addItem(QDir::homePath());
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && Drive1->findText(v.rootPath()) < 0)
            Drive1->addItem(v.rootPath());
    connect(Drive1, &QComboBox::textActivated, this, &QD_compta::Drive1_Change);
    f2->addWidget(Drive1);
    dirModel_ = new QFileSystemModel(this);
    // Directories only; File1 lists the files of the chosen folder.
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirModel_->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(Frame2);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(dirModel_);
    // Only the name column stays visible.
    for (int c = 1; c < dirModel_->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->setRootIndex(dirModel_->index(QDir::homePath()));
    connect(Dir1, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { Dir1_Change(dirModel_->filePath(i)); });
    f2->addWidget(Dir1);
    File1 = new QListWidget(Frame2);
    File1->setObjectName(QStringLiteral("File1"));
    f2->addWidget(File1);
    auto* buttons = new QHBoxLayout;
    Cmdvalide = controls::button(QStringLiteral("Cmdvalide"), QStringLiteral("Valider"), Frame2);
    Cmdannule = controls::button(QStringLiteral("Cmdannule"), QStringLiteral("Annuler"), Frame2);
    connect(Cmdvalide, &QPushButton::clicked, this, &QD_compta::Cmdvalide_Click);
    connect(Cmdannule, &QPushButton::clicked, this, &QD_compta::Cmdannule_Click);
    buttons->addWidget(Cmdvalide);
    buttons->addWidget(Cmdannule);
    f2->addLayout(buttons);
    layout->addWidget(Frame2);

    // Logo
    Frame3 = frame(QStringLiteral("Frame3"), QString(), central);
    auto* f3 = new QVBoxLayout(Frame3);
    Imglogo = new QLabel(Frame3);
    Imglogo->setObjectName(QStringLiteral("Imglogo"));
    f3->addWidget(Imglogo);
    layout->addWidget(Frame3);
}

QD_compta::~QD_compta() = default;

// Before a company load no profile is known, so a Window item counts as usable if either its base
// or its variant window is registered. History and Tools need the window behind their password
// frame. Every other act is handled inside this window and is always usable.
bool QD_compta::itemUsable(const MenuItem& item) const
{
    const auto& reg = WindowRegistry::instance();
    switch (item.act) {
    case MenuAct::Window:
        if (loaded_) {
            const QString w = windowFor(item, ctx.code_dossier);
            return w.isEmpty() || reg.has(w);  // an item that opens nothing for this profile stays as built
        }
        return reg.has(item.window) || (!item.variant.isEmpty() && reg.has(item.variant));
    case MenuAct::History:
    case MenuAct::Tools:
        return reg.has(item.window);
    default:
        return true;
    }
}

void QD_compta::refreshMenus()
{
    // The only profiles allowed the local menu when the program runs from a company list.
    const bool localProfile = ctx.code_dossier == QLatin1String("WY") || ctx.code_dossier == QLatin1String("KX");
    for (const MenuItem& item : mainMenu()) {
        QAction* action = actions_.value(item.name);
        // An item starts off if it was built disabled, if its window is missing, or while its name
        // is locked.
        bool on = !item.disabled && itemUsable(item) && !locked_.contains(item.name);
        // Changing company needs a company already loaded.
        if (item.name == QLatin1String("mnu1_fic_soc"))
            on = on && loaded_;
        if (loaded_) {
            // profiles empty means all profiles; otherwise the loaded code must be listed, matched
            // case-sensitively.
            if (!item.profiles.isEmpty() && !item.profiles.contains(ctx.code_dossier, Qt::CaseSensitive))
                on = false;
            if (item.name == QLatin1String("mnu_local") && listInstall_ && !localProfile)
                on = false;
            // For mnu1_fic_ana_3, right(1) is "3", so the caption becomes ctx.lib_ana(3). An empty
            // label keeps the table caption and disables the item.
            if (item.name.startsWith(QLatin1String("mnu1_fic_ana_"))) {
                const int axis = item.name.right(1).toInt();
                const QString label = ctx.lib_ana(axis);
                action->setText(label.isEmpty() ? item.caption : label);
                on = on && !label.isEmpty();
            }
        }
        action->setEnabled(on);
    }
}

void QD_compta::menuChosen(const QString& name)
{
    // Names come from buildMenuBar over the same table, so a miss means nothing to do.
    const MenuItem* item = findItem(mainMenu(), name);
    if (!item)
        return;
    switch (item->act) {
    case MenuAct::Nothing:
        return;
    case MenuAct::Quit:
        // close() runs closeEvent, which an open window may refuse; only an accepted close ends
        // the program.
        if (close())
            endProgram();
        return;
    case MenuAct::ChangeCompany:
        openCompanyList(QStringLiteral("CS"));
        return;
    case MenuAct::CompanyPassword:
        openCompanyList(QStringLiteral("MP"));
        return;
    case MenuAct::History:
        txthisto->clear();
        Frame8->show();
        txthisto->setFocus();
        return;
    case MenuAct::Tools:
        // The box keeps the text typed last time.
        Frame4->show();
        // Tools differs from History here: History clears its box before showing its frame.
        txtvexil->setFocus();
        return;
    case MenuAct::Program:
        lance_programme(*item);
        return;
    case MenuAct::Window:
        break;
    }
    // These context values are set before windowFor, so they change even when the item opens
    // nothing for this profile. For example, mnu1_fic_ana_4 sets ctx.axe_ana to "4".
    if (name.startsWith(QLatin1String("mnu1_fic_ana_")))
        ctx.axe_ana = name.right(1);
    else if (name == QLatin1String("mnu_div_let"))
        ctx.cpt_lettrage.clear();
    const QString window = windowFor(*item, ctx.code_dossier);
    if (window.isEmpty())
        return;
    // Set only once a window is sure to open.
    if (name == QLatin1String("mnu_out_int_clt"))
        ctx.aig_integ = QStringLiteral("INT");
    // The company list database is closed before the new-company window opens.
    if (name == QLatin1String("mnu1_fic_new"))
        Db1_.close();
    WindowRegistry::instance().open(window);
}

void QD_compta::lance_programme(const MenuItem& item)
{
    // The file name comes from the installation setting under item.program, or from
    // item.programFile when that setting is absent.
    const QString program = ctx.chemin_prog.trimmed() + QLatin1Char('/') +
                            install::programName(item.program, item.programFile);
    // Existence is tested first, so a missing file and a failed launch get different messages.
    if (!QFileInfo::exists(program)) {
        msgbox(QStringLiteral("Le programme ") + program + QStringLiteral(" est introuvable."), Buttons::Ok,
               Icon::Exclamation);
        return;
    }
    if (!ui().startProgram(program, {}))
        msgbox(QStringLiteral("Le programme ") + program + QStringLiteral(" ne peut pas être lancé."), Buttons::Ok,
               Icon::Exclamation);
}

void QD_compta::load()
{
    ctx.aig_anomalie.clear();
    // Every frame except Frame4, and the grid and logo, start hidden; the chosen route then shows
    // what it needs.
    for (QWidget* f : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Frame7),
                       static_cast<QWidget*>(Frame8), static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(Imglogo)})
        f->hide();
    ctx.chemin_prog = install::programFolder();

    // A company list in the program folder means the list route: the data folder becomes the
    // program folder itself.
    if (QFileInfo::exists(ctx.chemin_prog + QStringLiteral("/societe.mdb"))) {
        listInstall_ = true;
        // The menus are locked before the list database is opened, so they stay locked whether or
        // not the open works.
        locked_ = QSet<QString>(kMainMenus.begin(), kMainMenus.end());
        refreshMenus();
        ctx.chemin_donnees = ctx.chemin_prog + QLatin1Char('/');
        try {
            Db1_ = Database::open(ctx.chemin_donnees + QStringLiteral("societe.mdb"));
            showCompanyList(QStringLiteral("soc_nom"));
        } catch (const DbError& e) {
            msgbox(QStringLiteral("La liste des sociétés societe.mdb ne peut pas être ouverte : ") + e.text(),
                   Buttons::Ok, Icon::Critical);
            // Without the list there is nothing to choose, so the program ends.
            endProgram();
            return;
        }
        // More than ten rows get a fixed height of 533 pixels.
        if (rows_.size() > 10)
            DBGrid1->setFixedHeight(8000 / kTwipsPerPixel);
        // CS makes grid clicks ask for the company password.
        aig_ = QStringLiteral("CS");
        return;
    }

    const QString pathFile = ctx.chemin_prog + QStringLiteral("/CHEMIN.QF");
    // A read failure and an empty first line are handled alike.
    const QString first = install::pathFileLine(pathFile).value_or(QString());
    if (first.isEmpty()) {
        msgbox(QStringLiteral("Le fichier des chemins d'accès ne peut pas être lu : ") + pathFile, Buttons::Ok,
               Icon::Critical);
        endProgram();
        return;
    }
    // The first line is turned into the data folder that charge_dossier reads.
    ctx.chemin_donnees = install::folderPath(first);
    charge_dossier();
}

void QD_compta::openCompanyList(const QString& mode)
{
    // The mode decides what a grid click does: CS asks for the password, MP opens the change
    // frame.
    aig_ = mode;
    if (mode == QLatin1String("CS"))
        ctx.chemin_prog = install::programFolder();
    const QString folder = ctx.chemin_prog + QLatin1Char('/');
    try {
        // The database is opened into a local first. If the open throws, Db1_, ctx.chemin_donnees
        // and locked_ keep their earlier values.
        Database db = Database::open(folder + QStringLiteral("societe.mdb"));
        Db1_ = db;
        ctx.chemin_donnees = folder;
        // "&Sauvegarde cle USB" and "&Talvero Autres" stay as they are.
        locked_ = {QStringLiteral("mnu1_fic"), QStringLiteral("mnu_sai"),  QStringLiteral("mnu_edt"),
                   QStringLiteral("mnu_div"),  QStringLiteral("mnu_out"),  QStringLiteral("mnu_his"),
                   QStringLiteral("mnu_tlv"),  QStringLiteral("mnu_local"), QStringLiteral("mnu_banc"),
                   QStringLiteral("mnu_util_ind")};
        refreshMenus();
        // Ordered by rowid here, whereas load() orders by soc_nom.
        showCompanyList(QStringLiteral("rowid"));
    } catch (const DbError& e) {
        msgbox(QStringLiteral("La liste des sociétés societe.mdb ne peut pas être ouverte : ") + e.text(),
               Buttons::Ok, Icon::Critical);
    }
}

void QD_compta::showCompanyList(const QString& order)
{
    // The rowid is fetched as soc_rowid so enreg_mot_dossier can update exactly this row later.
    Recordset rs = Db1_.query(QStringLiteral("select rowid as soc_rowid, * from strsociete order by ") + order);
    rows_.clear();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows_.append({rs.value(QStringLiteral("soc_rowid")).toLongLong(), rs.text("soc_nom"), rs.text("soc_chemin"),
                      rs.text("soc_mot"), rs.text("soc_dossier")});
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(rows_[r].nom));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(rows_[r].chemin));
        DBGrid1->setItem(r, 2, new QTableWidgetItem(rows_[r].dossier));
    }
    DBGrid1->show();
}

void QD_compta::DBGrid1_Click(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    const CompanyRow& r = rows_[row];
    // The context takes the row's values at once, and mot_dossier is cleared, so no earlier
    // verification carries over to this row.
    ctx.chemin_donnees = r.chemin;
    ctx.soc_choisie = r.nom;
    ctx.rep_dossier = r.dossier;
    ctx.mot_dossier.clear();
    chosenRow_ = row;
    mot_stocke_ = r.mot;
    dossier_choisi_ = r.chemin;
    // A pending picker check is dropped whenever a row is clicked.
    pendingPickedRow_ = -1;

    // The special rows are matched by name before the mode is looked at, so they act the same in
    // CS and MP.
    if (ctx.soc_choisie == kCreation) {
        WindowRegistry::instance().open(QStringLiteral("QD_newdossier"));
        return;
    }
    if (ctx.soc_choisie == kAutre) {
        Frame2->show();
        return;
    }
    if (aig_ == QLatin1String("CS")) {
        Frame6->show();
        txtmot->clear();
        txtmot->setFocus();
    } else if (aig_ == QLatin1String("MP")) {
        Frame7->show();
        txtmp1->clear();
        txtmp2->clear();
        txtmp3->clear();
        txtmp1->setFocus();
    }
}

void QD_compta::valide_mot_dossier()
{
    const QString typed = txtmot->text().trimmed();
    // On failure the frame closes and any pending picker check is dropped, so the user must start
    // again from the grid or the picker.
    if (!passwordMatches(mot_stocke_, typed)) {
        msgbox(QStringLiteral(" Mot de Passe Incorrect"));
        Frame6->hide();
        pendingPickedRow_ = -1;
        return;
    }
    ctx.mot_dossier = typed;

    if (pendingPickedRow_ >= 0) {
        // A listed company's folder reached through the picker: its password was asked.
        pendingPickedRow_ = -1;
        Frame6->hide();
        Frame2->hide();
        msgbox(QStringLiteral("Chemin d'acces utilisé : ") + ctx.chemin_donnees);
        DBGrid1->hide();
        charge_dossier();
        return;
    }

    try {
        // Every row is rewritten in one transaction: the chosen company gets soc_uti "O" and all
        // others "N".
        Recordset rs = Db1_.query(QStringLiteral("select * from strsociete"));
        const QString chosen = ctx.soc_choisie.trimmed();
        Transaction t(Db1_);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // Names are compared trimmed, so rows that share a trimmed name are all marked "O".
            const bool same = rs.text("soc_nom").trimmed() == chosen;
            rs.edit();
            rs.set(QStringLiteral("soc_uti"), same ? QStringLiteral("O") : QStringLiteral("N"));
            // A password still kept in clear is replaced by its hash once it has been verified.
            const QString mot = rs.text("soc_mot");
            // The clear-text test repeats passwordMatches' trimmed comparison, so only the row
            // whose password was just accepted is hashed.
            if (same && !passwords::isHashed(mot) && mot.trimmed() == typed)
                rs.set(QStringLiteral("soc_mot"), passwords::hash(typed));
            rs.update();
        }
        t.commit();
    } catch (const DbError& e) {
        aff_erreur(e);
        return;
    }
    charge_dossier();
}

void QD_compta::verif_mot_actuel()
{
    // Only moves focus on success; nothing is saved here.
    if (!passwordMatches(mot_stocke_, txtmp1->text().trimmed())) {
        msgbox(QStringLiteral(" Mot de Passe Incorrect"));
        txtmp1->setFocus();
        return;
    }
    txtmp2->setFocus();
}

void QD_compta::enreg_mot_dossier()
{
    if (!passwordMatches(mot_stocke_, txtmp1->text().trimmed())) {
        msgbox(QStringLiteral(" Mot de Passe Incorrect"));
        txtmp1->setFocus();
        return;
    }
    // New and confirmation texts are compared untrimmed. " abc" and "abc" are rejected as
    // different, while " abc" twice is accepted and saved as the hash of "abc".
    if (txtmp3->text() != txtmp2->text()) {
        msgbox(QStringLiteral(" Nouveau Mot de Passe Incorrect"));
        txtmp2->setFocus();
        return;
    }
    // A stale row index saves nothing.
    if (chosenRow_ < 0 || chosenRow_ >= rows_.size())
        return;
    try {
        // Only the row chosen; the check trims what is typed, so the hash is of the trimmed text.
        Recordset rs = Db1_.query(QStringLiteral("select * from strsociete where rowid = ?"), {rows_[chosenRow_].rowid});
        if (rs.eof())
            throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
        rs.edit();
        // The hash is of the trimmed text, matching the trimmed comparison in passwordMatches at
        // the next login.
        rs.set(QStringLiteral("soc_mot"), passwords::hash(txtmp2->text().trimmed()));
        rs.update();
    } catch (const DbError& e) {
        aff_erreur(e);
        return;
    }
    Frame7->hide();
    msgbox(QStringLiteral("Nouveau Mot de Passe enregistré"));
    // After a password change the program ends instead of loading the company.
    endProgram();
}

namespace {
// The typed text in upper case against the service password's hash.
bool servicePasswordMatches(const QString& typed)
{
    const QString stored = install::servicePasswordHash();
    // The typed text is upper-cased before verifying, so "abc" and "ABC" are checked alike. A
    // stored value that passwords::isHashed rejects refuses every entry.
    return passwords::isHashed(stored) && passwords::verify(stored, typed.toUpper());
}
}

void QD_compta::acces_historique()
{
    // The frame is hidden first, so it goes away whether or not the password matches.
    Frame8->hide();
    if (servicePasswordMatches(txthisto->text()))
        WindowRegistry::instance().open(QStringLiteral("QD_menuhisto"));
    else
        msgbox(QStringLiteral("mot de passe invalide"));
}

void QD_compta::acces_outils()
{
    Frame4->hide();
    if (servicePasswordMatches(txtvexil->text()))
        WindowRegistry::instance().open(QStringLiteral("QD_coutils"));
    else
        msgbox(QStringLiteral("mot de passe invalide"));
}

void QD_compta::aff_choix_chemin()
{
    Frame2->show();
    // The title names the folder Cmdvalide_Click will require at the end of the chosen path.
    Frame2->setTitle(QStringLiteral("le dossier doit se nommer : ") + ctx.rep_dossier);
}

void QD_compta::Drive1_Change(const QString& root)
{
    // Only the tree's root changes; ctx.chemin_donnees is set when a folder is clicked.
    Dir1->setRootIndex(dirModel_->index(root));
}

void QD_compta::Dir1_Change(const QString& path)
{
    QString p = path;
    // Trailing slashes are removed, so the name test in Cmdvalide_Click compares the last
    // characters of the folder name.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    // The picked folder is stored at once, before Valider, and it is the path Cmdvalide_Click
    // tests.
    ctx.chemin_donnees = p;
    File1->clear();
    File1->addItems(QDir(p).entryList(QDir::Files, QDir::Name));
    const QModelIndex i = dirModel_->index(p);
    if (i.isValid())
        Dir1->setCurrentIndex(i);
}

int QD_compta::rowOfFolder(const QString& folder) const
{
    // Special rows and rows with no path are skipped, so they never match a picked folder.
    const QString f = samePath(folder);
    for (int r = 0; r < rows_.size(); ++r) {
        if (rows_[r].nom == kCreation || rows_[r].nom == kAutre || rows_[r].chemin.isEmpty())
            continue;
        if (samePath(rows_[r].chemin) == f)
            return r;
    }
    return -1;
}

void QD_compta::Cmdvalide_Click()
{
    const int n = int(ctx.rep_dossier.size());
    // With rep_dossier "COMPTA" and a picked "/data/compta", right(6) is "compta", which matches
    // when upper-cased. Any other ending makes Valider do nothing.
    if (ctx.chemin_donnees.right(n).toUpper() != ctx.rep_dossier.toUpper())
        return;

    // A folder of the company list opens only with that company's password.
    const int row = Db1_.isOpen() ? rowOfFolder(ctx.chemin_donnees) : -1;
    // verified holds only when a password was accepted for this same folder; DBGrid1_Click clears
    // mot_dossier on every row click.
    const bool verified = !ctx.mot_dossier.isEmpty() && samePath(dossier_choisi_) == samePath(ctx.chemin_donnees);
    // A folder belonging to a listed company switches to that company's password prompt.
    // valide_mot_dossier then loads it through the pendingPickedRow_ route.
    if (row >= 0 && !verified) {
        pendingPickedRow_ = row;
        mot_stocke_ = rows_[row].mot;
        dossier_choisi_ = rows_[row].chemin;
        ctx.soc_choisie = rows_[row].nom;
        // The path is converted before the prompt, so charge_dossier can use it as soon as the
        // password is accepted.
        ctx.chemin_donnees = install::folderPath(ctx.chemin_donnees);
        Frame6->show();
        txtmot->clear();
        txtmot->setFocus();
        return;
    }

    Frame2->hide();
    // A folder not in the list, or one already verified, is loaded without a password.
    ctx.chemin_donnees = install::folderPath(ctx.chemin_donnees);
    msgbox(QStringLiteral("Chemin d'acces utilisé : ") + ctx.chemin_donnees);
    DBGrid1->hide();
    charge_dossier();
}

void QD_compta::Cmdannule_Click() { Frame2->hide(); }

void QD_compta::charge_dossier()
{
    try {
        // Opens the company database in the data folder. ctx.chemin_donnees must already be in the
        // form install::folderPath gives, since the file name is appended directly.
        Database db = Database::open(ctx.chemin_donnees + QStringLiteral("talvero.mdb"));
        const QStringList fields = db.fieldNames(QStringLiteral("strspecif"));
        // testA decides whether the analytic labels can be read at all.
        const bool testA = fields.contains(QStringLiteral("spe_ana1"), Qt::CaseSensitive);
        Recordset rs = db.query(QStringLiteral("select * from strspecif"));
        // spe_cod and spe_nom must not be null; a null value throws AppError 94 and aborts the
        // load.
        auto required = [&](const QString& field) {
            if (rs.isNull(field))
                throw AppError(94, QStringLiteral("Utilisation incorrecte de Null"));
            return rs.text(field);
        };
        ctx.code_dossier = required(QStringLiteral("spe_cod"));
        ctx.nom_dossier = required(QStringLiteral("spe_nom"));
        ctx.soc_choisie = ctx.nom_dossier;
        // All six labels are cleared first, so a field that is null or absent leaves its axis
        // empty and refreshMenus disables that item.
        for (int a = 1; a <= 6; ++a)
            ctx.lib_ana(a).clear();

        if (!testA) {
            msgbox(QStringLiteral("vous devez transférer votre compta en nouvelle version"));
        } else {
            // Labels 1 to 5 are read here; the sixth goes to ctx.lib_ana6, and only if its column
            // exists.
            for (int a = 1; a <= 5; ++a)
                if (const auto v = rs.opt(QStringLiteral("spe_ana%1").arg(a)))
                    ctx.lib_ana(a) = *v;
            if (!fields.contains(QStringLiteral("SPE_ANA6"), Qt::CaseSensitive))
                msgbox(QStringLiteral("vous devez effectuer le choix Utilitaires : zone ana6"));
            else if (const auto v = rs.opt(QStringLiteral("spe_ana6")))
                ctx.lib_ana6 = *v;
        }
        if (!fields.contains(QStringLiteral("DATE_DEB_TRI"), Qt::CaseSensitive)) {
            msgbox(QStringLiteral("vous devez effectuer le choix Utilitaires : zone TRI_ANA"));
        } else {
            // With the sort-date columns present but null, the range runs from "00000000" to
            // "99999999".
            ctx.exo_deb_tri = QStringLiteral("00000000");
            ctx.exo_fin_tri = QStringLiteral("99999999");
            if (const auto v = rs.opt(QStringLiteral("date_deb_tri")))
                ctx.exo_deb_tri = *v;
            if (const auto v = rs.opt(QStringLiteral("date_fin_tri")))
                ctx.exo_fin_tri = *v;
        }
        db.close();

        QString caption = QStringLiteral("TALVERO COMPTABILITE - ") + ctx.nom_dossier;
        // For profile KX the caption also shows the data folder.
        if (ctx.code_dossier == QLatin1String("KX"))
            caption += QStringLiteral("--") + ctx.chemin_donnees;
        centre_fenetre(this, caption, 0);

        // Every item is worked out again for this company: nothing is kept from an earlier one.
        Frame6->hide();
        DBGrid1->hide();
        // loaded_ switches refreshMenus to the profile rules, and clearing locked_ releases the
        // menus locked by load() or openCompanyList.
        loaded_ = true;
        locked_.clear();
        refreshMenus();

        Imglogo->hide();
        ctx.chemin_prog = install::programFolder();
        // The logo file is looked up in the program folder by profile code, e.g. logo_KX.BMP. An
        // absent file leaves the logo hidden, while an unreadable one throws AppError 481.
        const QString logo = ctx.chemin_prog + QStringLiteral("/logo_") + ctx.code_dossier + QStringLiteral(".BMP");
        if (QFileInfo::exists(logo)) {
            QPixmap pix;
            if (!pix.load(logo))
                throw AppError(481, QStringLiteral("Image incorrecte"));
            Imglogo->setPixmap(pix);
            Imglogo->show();
        }
    } catch (const AppError& e) {
        // Only a bad path or a missing file offers another folder; "No" ends the program.
        if (e.number() == dberr::PathNotValid || e.number() == dberr::FileNotFound) {
            const Answer a = msgbox(
                QStringLiteral("Ce chemin d'acces au fichier est invalide - voulez-vous en sélectionner un autre ? "),
                Buttons::YesNo, Icon::Question);
            if (a == Answer::Yes)
                aff_choix_chemin();
            else
                endProgram();
            return;
        }
        // Any other AppError, including a failed logo, is reported and the program keeps running.
        aff_erreur(e);
    }
}

// Ends the application through the ui() service.
void QD_compta::endProgram() { ui().quit(); }

void QD_compta::closeEvent(QCloseEvent* e)
{
    // Each open window closes through its own guard; one that refuses keeps the program running.
    if (!WindowRegistry::instance().closeAll()) {
        e->ignore();
        return;
    }
    e->accept();
}
