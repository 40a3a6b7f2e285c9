#include "app/QD_compta.h"
#include "app/MenuBar.h"
#include "common/core/AppError.h"
#include "common/core/Install.h"
#include "common/core/Passwords.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/Form.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include "common/ui/WindowRegistry.h"
#include <QCloseEvent>
#include <QComboBox>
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
#include <QTextStream>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
const QString kCreation = QStringLiteral("Création Nouveau Dossier");
const QString kAutre = QStringLiteral("Autre Dossier");
constexpr int kTwipsPerPixel = 15;

const QStringList kMainMenus = {"mnu1_fic", "mnu_banc", "mnu_sai", "mnu_edt", "mnu_div", "mnu_out",
                                "mnu_his", "mnu_tlv", "mnu_local", "mnu_util_ind", "mnu_cle"};

QString withSlash(QString p)
{
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

QString samePath(const QString& p)
{
    QString c = QDir::cleanPath(p);
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}
}

QD_compta::QD_compta(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("QD_compta"));
    setWindowTitle(QStringLiteral(" "));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    // Company list
    DBGrid1 = new QTableWidget(0, 3, central);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Intitulé de la société"),
                                        QStringLiteral("chemin access aux données"), QStringLiteral("repertoire")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setToolTip(QStringLiteral("LES DIFFERENTES SOCIETES"));
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1_Click(row); });
    layout->addWidget(DBGrid1);

    // Company password
    Frame6 = new QGroupBox(QStringLiteral("Accès"), central);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QHBoxLayout(Frame6);
    f6->addWidget(new QLabel(QStringLiteral("Mot de passe: "), Frame6));
    txtmot = new QLineEdit(Frame6);
    txtmot->setObjectName(QStringLiteral("txtmot"));
    txtmot->setEchoMode(QLineEdit::Password);
    connect(txtmot, &QLineEdit::returnPressed, this, &QD_compta::valide_mot_dossier);
    f6->addWidget(txtmot);
    layout->addWidget(Frame6);

    // Folder picker
    Frame2 = new QGroupBox(QStringLiteral("Sélection du chemin d'acces à vos données"), central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    Drive1 = new QComboBox(Frame2);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->addItem(QDir::homePath());
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && Drive1->findText(v.rootPath()) < 0)
            Drive1->addItem(v.rootPath());
    connect(Drive1, &QComboBox::textActivated, this, &QD_compta::Drive1_Change);
    f2->addWidget(Drive1);
    dirModel_ = new QFileSystemModel(this);
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirModel_->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(Frame2);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(dirModel_);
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
    Cmdvalide = new QPushButton(QStringLiteral("Valider"), Frame2);
    Cmdvalide->setObjectName(QStringLiteral("Cmdvalide"));
    Cmdannule = new QPushButton(QStringLiteral("Annuler"), Frame2);
    Cmdannule->setObjectName(QStringLiteral("Cmdannule"));
    connect(Cmdvalide, &QPushButton::clicked, this, &QD_compta::Cmdvalide_Click);
    connect(Cmdannule, &QPushButton::clicked, this, &QD_compta::Cmdannule_Click);
    buttons->addWidget(Cmdvalide);
    buttons->addWidget(Cmdannule);
    f2->addLayout(buttons);
    layout->addWidget(Frame2);

    // Logo
    Frame3 = new QGroupBox(central);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(Frame3);
    Imglogo = new QLabel(Frame3);
    Imglogo->setObjectName(QStringLiteral("Imglogo"));
    f3->addWidget(Imglogo);
    layout->addWidget(Frame3);

    setCentralWidget(central);
    buildMenus();
    resize(900, 600);
}

QD_compta::~QD_compta() = default;

void QD_compta::buildMenus()
{
    const auto& reg = WindowRegistry::instance();
    for (const MenuItem& item : mainMenu()) {
        QAction* action = nullptr;
        QMenu* parentMenu = item.parent.isEmpty() ? nullptr : menus_.value(item.parent);
        if (item.submenu) {
            QMenu* m = parentMenu ? parentMenu->addMenu(item.caption) : menuBar()->addMenu(item.caption);
            m->setObjectName(item.name);
            menus_.insert(item.name, m);
            action = m->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(item.caption) : menuBar()->addAction(item.caption);
            const QString name = item.name;
            connect(action, &QAction::triggered, this, [this, name] { menuChosen(name); });
        }
        action->setObjectName(item.name);
        action->setVisible(!item.hidden);
        bool enabled = !item.disabled;
        // An item whose window is not there yet stays in place, disabled.
        if (!item.submenu && !item.window.isEmpty() && !reg.has(item.window) &&
            (item.variant.isEmpty() || !reg.has(item.variant)))
            enabled = false;
        action->setEnabled(enabled);
        actions_.insert(item.name, action);
    }
}

void QD_compta::setMenusEnabled(const QStringList& names, bool on)
{
    for (const QString& n : names)
        if (QAction* a = actions_.value(n))
            a->setEnabled(on);
}

void QD_compta::menuChosen(const QString& name)
{
    const auto& items = mainMenu();
    const auto it = std::find_if(items.begin(), items.end(), [&](const MenuItem& i) { return i.name == name; });
    if (it == items.end())
        return;
    if (name == QLatin1String("mnu1_fic_qui")) {
        endProgram();
        return;
    }
    if (name.startsWith(QLatin1String("mnu1_fic_ana_")))
        ctx.axe_ana = name.right(1);
    if (name == QLatin1String("mnu_div_let"))
        ctx.cpt_lettrage.clear();
    const QString window = windowFor(*it, ctx.code_dossier);
    if (!window.isEmpty())
        WindowRegistry::instance().open(window);
}

void QD_compta::load()
{
    ctx.aig_anomalie.clear();
    Frame2->hide();
    Frame6->hide();
    DBGrid1->hide();
    Imglogo->hide();
    if (QAction* a = actions_.value(QStringLiteral("mnu1_fic_soc")))
        a->setEnabled(false);
    ctx.chemin_prog = install::programFolder();

    if (QFileInfo::exists(ctx.chemin_prog + QStringLiteral("/societe.mdb"))) {
        setMenusEnabled(kMainMenus, false);
        ctx.chemin_donnees = ctx.chemin_prog + QLatin1Char('/');
        try {
            Db1_ = Database::open(ctx.chemin_donnees + QStringLiteral("societe.mdb"));
            showCompanyList();
        } catch (const DbError& e) {
            msgbox(QStringLiteral("La liste des sociétés societe.mdb ne peut pas être ouverte : ") + e.text(),
                   Buttons::Ok, Icon::Critical);
            endProgram();
            return;
        }
        aig_ = QStringLiteral("CS");
        return;
    }

    setMenusEnabled({QStringLiteral("mnu1_soc")}, false);
    const QString pathFile = ctx.chemin_prog + QStringLiteral("/CHEMIN.QF");
    QFile f(pathFile);
    QString first;
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
        first = QTextStream(&f).readLine().trimmed();
    if (first.isEmpty()) {
        msgbox(QStringLiteral("Le fichier des chemins d'accès ne peut pas être lu : ") + pathFile, Buttons::Ok,
               Icon::Critical);
        endProgram();
        return;
    }
    ctx.chemin_donnees = withSlash(first);
    charge_dossier();
}

void QD_compta::showCompanyList()
{
    Recordset rs = Db1_.query(QStringLiteral("select * from strsociete order by soc_nom"));
    rows_.clear();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows_.append({rs.text("soc_nom"), rs.text("soc_chemin"), rs.text("soc_mot"), rs.text("soc_dossier")});
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(rows_[r].nom));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(rows_[r].chemin));
        DBGrid1->setItem(r, 2, new QTableWidgetItem(rows_[r].dossier));
    }
    if (rows_.size() > 10)
        DBGrid1->setFixedHeight(8000 / kTwipsPerPixel);
    DBGrid1->show();
}

void QD_compta::DBGrid1_Click(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    const CompanyRow& r = rows_[row];
    ctx.chemin_donnees = r.chemin;
    ctx.soc_choisie = r.nom;
    ctx.rep_dossier = r.dossier;
    ctx.mot_dossier.clear();
    mot_stocke_ = r.mot;
    dossier_choisi_ = r.chemin;
    pendingPickedRow_ = -1;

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
    }
}

void QD_compta::valide_mot_dossier()
{
    const QString typed = txtmot->text().trimmed();
    const QString stored = passwords::isHashed(mot_stocke_) ? mot_stocke_ : mot_stocke_.trimmed();
    if (!passwords::verify(stored, typed)) {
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
        Recordset rs = Db1_.query(QStringLiteral("select * from strsociete"));
        const QString chosen = ctx.soc_choisie.trimmed();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const bool same = rs.text("soc_nom").trimmed() == chosen;
            rs.edit();
            rs.set(QStringLiteral("soc_uti"), same ? QStringLiteral("O") : QStringLiteral("N"));
            // A password still kept in clear is replaced by its hash once it has been verified.
            const QString mot = rs.text("soc_mot");
            if (same && !passwords::isHashed(mot) && mot.trimmed() == typed)
                rs.set(QStringLiteral("soc_mot"), passwords::hash(typed));
            rs.update();
        }
    } catch (const DbError& e) {
        aff_erreur(e);
        return;
    }
    charge_dossier();
}

void QD_compta::aff_choix_chemin()
{
    Frame2->show();
    Frame2->setTitle(QStringLiteral("le dossier doit se nommer : ") + ctx.rep_dossier);
}

void QD_compta::Drive1_Change(const QString& root)
{
    Dir1->setRootIndex(dirModel_->index(root));
}

void QD_compta::Dir1_Change(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    ctx.chemin_donnees = p;
    File1->clear();
    File1->addItems(QDir(p).entryList(QDir::Files, QDir::Name));
    const QModelIndex i = dirModel_->index(p);
    if (i.isValid())
        Dir1->setCurrentIndex(i);
}

int QD_compta::rowOfFolder(const QString& folder) const
{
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
    if (ctx.chemin_donnees.right(n).toUpper() != ctx.rep_dossier.toUpper())
        return;

    // A folder of the company list opens only with that company's password.
    const int row = Db1_.isOpen() ? rowOfFolder(ctx.chemin_donnees) : -1;
    const bool verified = !ctx.mot_dossier.isEmpty() && samePath(dossier_choisi_) == samePath(ctx.chemin_donnees);
    if (row >= 0 && !verified) {
        pendingPickedRow_ = row;
        mot_stocke_ = rows_[row].mot;
        dossier_choisi_ = rows_[row].chemin;
        ctx.soc_choisie = rows_[row].nom;
        ctx.chemin_donnees = withSlash(ctx.chemin_donnees);
        Frame6->show();
        txtmot->clear();
        txtmot->setFocus();
        return;
    }

    Frame2->hide();
    ctx.chemin_donnees = withSlash(ctx.chemin_donnees);
    msgbox(QStringLiteral("Chemin d'acces utilisé : ") + ctx.chemin_donnees);
    DBGrid1->hide();
    charge_dossier();
}

void QD_compta::Cmdannule_Click() { Frame2->hide(); }

void QD_compta::charge_dossier()
{
    try {
        Database db = Database::open(ctx.chemin_donnees + QStringLiteral("talvero.mdb"));
        const QStringList fields = db.fieldNames(QStringLiteral("strspecif"));
        const bool testA = fields.contains(QStringLiteral("spe_ana1"), Qt::CaseSensitive);
        Recordset rs = db.query(QStringLiteral("select * from strspecif"));
        auto required = [&](const QString& field) {
            if (rs.isNull(field))
                throw AppError(94, QStringLiteral("Utilisation incorrecte de Null"));
            return rs.text(field);
        };
        ctx.code_dossier = required(QStringLiteral("spe_cod"));
        ctx.nom_dossier = required(QStringLiteral("spe_nom"));
        ctx.soc_choisie = ctx.nom_dossier;
        for (int a = 1; a <= 6; ++a)
            ctx.lib_ana(a).clear();

        if (!testA) {
            msgbox(QStringLiteral("vous devez transférer votre compta en nouvelle version"));
        } else {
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
            ctx.exo_deb_tri = QStringLiteral("00000000");
            ctx.exo_fin_tri = QStringLiteral("99999999");
            if (const auto v = rs.opt(QStringLiteral("date_deb_tri")))
                ctx.exo_deb_tri = *v;
            if (const auto v = rs.opt(QStringLiteral("date_fin_tri")))
                ctx.exo_fin_tri = *v;
        }
        db.close();

        QString caption = QStringLiteral("TALVERO COMPTABILITE - ") + ctx.nom_dossier;
        if (ctx.code_dossier == QLatin1String("KX"))
            caption += QStringLiteral("--") + ctx.chemin_donnees;
        centre_fenetre(this, caption, 0);

        const auto& reg = WindowRegistry::instance();
        for (int a = 1; a <= 6; ++a) {
            QAction* item = actions_.value(QStringLiteral("mnu1_fic_ana_%1").arg(a));
            if (ctx.lib_ana(a).isEmpty()) {
                item->setEnabled(false);
            } else {
                item->setText(ctx.lib_ana(a));
                item->setEnabled(reg.has(QStringLiteral("QD_anal")));
            }
        }
        // Every profile item is worked out again for this company's profile.
        for (const MenuItem& item : mainMenu()) {
            if (item.profiles.isEmpty())
                continue;
            const bool registered = reg.has(item.window) || (!item.variant.isEmpty() && reg.has(item.variant));
            actions_.value(item.name)->setEnabled(item.profiles.contains(ctx.code_dossier) && registered);
        }

        Frame6->hide();
        DBGrid1->hide();
        QStringList on = kMainMenus;
        on.removeAll(QStringLiteral("mnu_local"));
        on.removeAll(QStringLiteral("mnu_tlv"));
        on << QStringLiteral("mnu_tlv") << QStringLiteral("mnu1_fic_soc");
        setMenusEnabled(on, true);
        if (aig_ == QLatin1String("CS"))
            setMenusEnabled({QStringLiteral("mnu_local")},
                            ctx.code_dossier == QLatin1String("WY") || ctx.code_dossier == QLatin1String("KX"));

        Imglogo->hide();
        ctx.chemin_prog = install::programFolder();
        const QString logo = ctx.chemin_prog + QStringLiteral("/logo_") + ctx.code_dossier + QStringLiteral(".BMP");
        if (QFileInfo::exists(logo)) {
            QPixmap pix;
            if (!pix.load(logo))
                throw AppError(481, QStringLiteral("Image incorrecte"));
            Imglogo->setPixmap(pix);
            Imglogo->show();
        }
    } catch (const AppError& e) {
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
        aff_erreur(e);
    }
}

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
