/*
 * Builds and drives the shared reference-table window. The constructor lays out a grid on the left
 * and, on the right, a search frame, an edit frame that stays hidden until add or modify, and a
 * button row, and it wires every button to its handler. load opens compta.mdb, runs the scoped
 * list and, unless loadOwn declines, enters list mode. Each search rebuilds the WHERE conditions
 * from the scope, the typed boxes and the checked kind, and after each run or re-sort the grid's
 * query is copied to req_sql and the run context's req_liste. OK checks the boxes, looks up the
 * key and writes through the derived window's ecrit_fiche. Every handler sends exceptions to fail.
 */
#include "ledger/RefTableForm.h"
#include "common/core/AppError.h"
#include "common/core/Dates.h"
#include "common/core/RunContext.h"
#include "common/db/DbError.h"
#include "common/print/Modulimp.h"
#include "common/print/ReportPage.h"
#include "common/ui/Controls.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include "common/widgets/QueryGrid.h"
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Runs a handler when a control loses the focus to another control; switching
// windows or opening a popup is no leaving.
class LostFocus : public QObject {
public:
    LostFocus(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const auto r = static_cast<QFocusEvent*>(e)->reason();
            // Losing the focus because another window became active or a popup opened does not run
            // the handler; tabbing or clicking another control does.
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                fn_();
        }
        // The event is passed on unfiltered, so the control still does its own focus-out handling.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> fn_;
};

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    QPushButton* b = controls::button(name, text, parent);
    // This keeps the button from becoming the default button when it takes the focus, so Enter in
    // a box does not press it.
    b->setAutoDefault(false);
    return b;
}
}

RefTableForm::RefTableForm(Design design, QWidget* parent) : Form(parent), design_(std::move(design))
{
    setWindowTitle(design_.caption);
    auto* layout = new QHBoxLayout(this);

    // The list: the grid and its caption.
    auto* left = new QVBoxLayout;
    gridCaption_ = new QLabel(design_.gridCaption, this);
    gridCaption_->setObjectName(QStringLiteral("DBGrid1_caption"));
    gridCaption_->setAlignment(Qt::AlignCenter);
    left->addWidget(gridCaption_);
    DBGrid1 = new QueryGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    std::vector<QueryGrid::Column> cols;
    for (const Column& c : design_.columns)
        cols.push_back({c.field, c.caption, c.width});
    DBGrid1->setColumns(std::move(cols));
    // Stretch 1 gives the grid the spare height, and at 111 it gives the list side the spare
    // width.
    left->addWidget(DBGrid1, 1);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    // Search frame.
    Frame1 = new QGroupBox(QStringLiteral("Recherche"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QFormLayout(Frame1);
    // There is one box per design search, in the same order, so selBoxes[i] pairs with
    // design_.searches[i] in recherche_liste.
    for (const Search& s : design_.searches) {
        auto* box = new QLineEdit(Frame1);
        box->setObjectName(s.name);
        box->setMaxLength(s.maxLength);
        f1->addRow(s.caption, box);
        selBoxes << box;
        // textEdited fires only on user edits, not on clear(), so clearing the boxes in listMode
        // does not start one search per box.
        connect(box, &QLineEdit::textEdited, this, [this] { recherche_liste(); });
    }
    for (int i = 0; i < int(design_.kinds.size()); ++i) {
        auto* o = new QRadioButton(design_.kinds[i].caption, Frame1);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The first kind starts checked. The buttons share Frame1, so they are auto-exclusive and
        // Option1[i] pairs with design_.kinds[i].
        o->setChecked(i == 0);
        f1->addRow(o);
        Option1 << o;
        connect(o, &QRadioButton::clicked, this, [this] { recherche_liste(); });
    }
    right->addWidget(Frame1);

    // Edit frame: the windows add their boxes, then OK and cancel.
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    editLayout_ = new QFormLayout;
    f2->addLayout(editLayout_);
    auto* okRow = new QHBoxLayout;
    cmdok = button(QStringLiteral("cmdok"), QStringLiteral("OK"), Frame2);
    cmdannule = button(QStringLiteral("cmdannule"), QStringLiteral("Annuler"), Frame2);
    okRow->addWidget(cmdok);
    okRow->addWidget(cmdannule);
    f2->addLayout(okRow);
    Frame2->hide();
    right->addWidget(Frame2);

    // "Votre choix"
    Frame3 = new QGroupBox(QStringLiteral("Votre choix"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QHBoxLayout(Frame3);
    cmdajout = button(QStringLiteral("cmdajout"), QStringLiteral("Ajouter"), Frame3);
    cmdmodifier = button(QStringLiteral("cmdmodifier"), QStringLiteral("Modifier"), Frame3);
    cmdsupprime = button(QStringLiteral("cmdsupprime"), QStringLiteral("Supprimer"), Frame3);
    cmdimp = button(QStringLiteral("cmdimp"), QStringLiteral("Imprimer"), Frame3);
    cmdquitte = button(QStringLiteral("cmdquitte"), QStringLiteral("Quitter"), Frame3);
    for (QPushButton* b : {cmdajout, cmdmodifier, cmdsupprime, cmdimp, cmdquitte})
        f3->addWidget(b);
    right->addWidget(Frame3);
    right->addStretch(1);
    layout->addLayout(right);

    connect(cmdok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cmdannule, &QPushButton::clicked, this, [this] { cmdannule_Click(); });
    connect(cmdajout, &QPushButton::clicked, this, [this] { cmdajout_Click(); });
    connect(cmdmodifier, &QPushButton::clicked, this, [this] { cmdmodifier_Click(); });
    connect(cmdsupprime, &QPushButton::clicked, this, [this] { cmdsupprime_Click(); });
    connect(cmdimp, &QPushButton::clicked, this, [this] { edt_lance(); });
    connect(cmdquitte, &QPushButton::clicked, this, [this] { cmdquitte_Click(); });
    // A click on a row opens that row in modify mode.
    connect(DBGrid1, &QueryGrid::rowClicked, this, [this](int) { cmdmodifier_Click(); });
    // The grid has re-run its query in the clicked column's order.
    connect(DBGrid1, &QueryGrid::headerClicked, this, [this](int) { keepListSql(); });
}

QLineEdit* RefTableForm::addEditBox(const QString& name, const QString& caption, int maxLength)
{
    QLineEdit* box = controls::textBox(name, maxLength, Frame2);
    editLayout_->addRow(caption, box);
    // Only boxes listed in editBoxes_ are cleared by efface_saisie.
    editBoxes_ << box;
    return box;
}

QList<QRadioButton*> RefTableForm::addEditOptions(const QString& name, const QString& caption,
                                                  const QStringList& captions)
{
    auto* group = new QGroupBox(caption, Frame2);
    group->setObjectName(name + QStringLiteral("_frame"));
    auto* l = new QVBoxLayout(group);
    QList<QRadioButton*> out;
    for (int i = 0; i < captions.size(); ++i) {
        auto* o = new QRadioButton(captions[i], group);
        // The options are named name_0, name_1 and so on. None is checked here.
        o->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        l->addWidget(o);
        out << o;
    }
    editLayout_->addRow(group);
    return out;
}

void RefTableForm::addEditRow(const QString& caption, QWidget* w)
{
    // An empty caption makes the widget span the whole form row.
    if (caption.isEmpty())
        editLayout_->addRow(w);
    else
        editLayout_->addRow(caption, w);
}

QLineEdit* RefTableForm::addHiddenBox(const QString& name, int maxLength)
{
    // The box is parented to Frame2 but put in no layout and not in editBoxes_.
    QLineEdit* box = controls::textBox(name, maxLength, Frame2);
    box->hide();
    return box;
}

bool RefTableForm::requireLabel()
{
    // A label of only spaces counts as blank. setLabelBox must have been called before this runs.
    if (!labelBox_->text().trimmed().isEmpty())
        return true;
    msgbox(QStringLiteral(" Libellé obligatoire"));
    labelBox_->setFocus();
    return false;
}

bool RefTableForm::accountExists(const QString& account) const
{
    // True when strplan has at least one row whose cpt_aff equals the text exactly.
    return !Db1.query(QStringLiteral("SELECT cpt_aff FROM strplan WHERE cpt_aff = ?"), {account}).eof();
}

void RefTableForm::onLostFocus(QWidget* w, std::function<void()> fn)
{
    // The filter is parented to w, so it is destroyed with the control. Each call adds one more
    // filter.
    w->installEventFilter(new LostFocus(w, std::move(fn)));
}

void RefTableForm::fail(const std::exception& e)
{
    // AppErrors are shown as they are. Any other exception is shown as a generic database error
    // with its what() text.
    if (const auto* a = dynamic_cast<const AppError*>(&e))
        aff_erreur(*a);
    else
        aff_erreur(dberr::Generic, QString::fromLocal8Bit(e.what()));
}

void RefTableForm::load()
{
    try {
        xdatjour = dates::today();
        Db1 = Database::open(ctx.chemin_donnees + QStringLiteral("compta.mdb"));
        // The whole table (the analytic window: its axis), sorted by its code.
        QStringList conds;
        QVariantList params;
        scope(conds, params);
        runList(conds, params);
        // When loadOwn returns false, the mode the window set up is kept, because listMode would
        // hide the edit frame and reset the modes.
        if (loadOwn())
            listMode();
    } catch (const std::exception& e) {
        fail(e);
    }
}

void RefTableForm::runList(const QStringList& conds, const QVariantList& params)
{
    // No ORDER BY here; the grid gets codeField as its order. For example, conds {"a = ?", "b =
    // ?"} give "SELECT * FROM <table> WHERE a = ? AND b = ?".
    req_cpt = QStringLiteral("SELECT * FROM ") + design_.table;
    if (!conds.isEmpty())
        req_cpt += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    req_params = params;
    DBGrid1->setQuery(Db1, req_cpt, req_params, design_.codeField);
    keepListSql();
}

void RefTableForm::keepListSql()
{
    // The grid's SQL includes the ORDER BY that req_cpt lacks, including one chosen by a header
    // click.
    req_sql = DBGrid1->sql();
    ctx.req_liste = req_sql;
}

void RefTableForm::setModes(bool add, bool modify)
{
    add_ = add;
    modify_ = modify;
    // The run context's flags are shared with other windows. They mirror this window's mode only
    // when the design points at them.
    if (design_.flagAdd)
        *design_.flagAdd = add;
    if (design_.flagModify)
        *design_.flagModify = modify;
}

void RefTableForm::listMode()
{
    Frame1->show();
    Frame2->hide();
    // All boxes are cleared first, then one search runs on the emptied boxes.
    for (QLineEdit* b : selBoxes)
        b->clear();
    recherche_liste();
    setModes(false, false);
}

void RefTableForm::showEditFrame()
{
    Frame1->hide();
    Frame2->show();
}

void RefTableForm::recherche_liste()
{
    try {
        // Any search also closes the edit frame.
        Frame1->show();
        Frame2->hide();
        QStringList conds;
        QVariantList params;
        scope(conds, params);
        for (int i = 0; i < selBoxes.size(); ++i) {
            const QString t = selBoxes[i]->text().trimmed();
            if (t.isEmpty())
                continue;
            const Search& s = design_.searches[size_t(i)];
            // The typed text is a bound value: quotes and wildcards are plain characters.
            conds << QStringLiteral("substr(%1, 1, ?) %2 ? COLLATE NOCASE")
                         .arg(s.field, s.fromCode ? QStringLiteral(">=") : QStringLiteral("="));
            // The length goes first because it binds the substr placeholder, then the text binds
            // the comparison.
            params << t.length() << t;
        }
        for (int i = 0; i < Option1.size(); ++i)
            if (Option1[i]->isChecked() && !design_.kinds[size_t(i)].letter.isEmpty()) {
                conds << design_.kindField + QStringLiteral(" = ?");
                params << design_.kinds[size_t(i)].letter;
            }
        runList(conds, params);
        afterSearch();
    } catch (const std::exception& e) {
        fail(e);
    }
}

void RefTableForm::tri_grille(int column)
{
    try {
        DBGrid1->orderByColumn(column);
        keepListSql();
    } catch (const std::exception& e) {
        fail(e);
    }
}

void RefTableForm::efface_saisie()
{
    for (QLineEdit* b : editBoxes_)
        b->clear();
}

bool RefTableForm::hasCurrentRow() const { return DBGrid1->currentRow() >= 0; }

QString RefTableForm::gridValue(int column) const
{
    // Without a current row this throws NoCurrentRow; the handlers pass it to fail.
    if (!hasCurrentRow())
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    // column indexes design_.columns, and the value is read by field name from the grid's current
    // row.
    return DBGrid1->text(design_.columns[size_t(column)].field);
}

void RefTableForm::setGridCaption(const QString& caption) { gridCaption_->setText(caption); }

void RefTableForm::cmdajout_Click()
{
    try {
        efface_saisie();
        setModes(true, false);
        showEditFrame();
        // The code can be typed only in add mode; modify disables it at 382.
        codeBox_->setEnabled(true);
        codeBox_->setFocus();
        // This runs last, so a derived window can change the cleared boxes or the focus.
        afterAjout();
    } catch (const std::exception& e) {
        fail(e);
    }
}

void RefTableForm::cmdmodifier_Click()
{
    try {
        // The boxes are cleared before affiche_ligne so nothing is left from an earlier edit.
        efface_saisie();
        affiche_ligne();
        setModes(false, true);
        showEditFrame();
        codeBox_->setEnabled(false);   // the code of a row is never changed
        labelBox_->setFocus();
    } catch (const std::exception& e) {
        fail(e);
    }
}

void RefTableForm::keyCondition(const QString& code, QString& where, QVariantList& params) const
{
    where = design_.codeField + QStringLiteral(" = ?");
    params = {code};
}

void RefTableForm::cmdsupprime_Click()
{
    try {
        // The first grid column is taken as the code. With no current row this throws before any
        // question is asked.
        const QString code = gridValue(0);
        codeBox_->setText(code);
        if (msgbox(design_.deleteQuestion + code + QStringLiteral("? "), Buttons::YesNo, Icon::Question) ==
            Answer::Yes) {
            QString where;
            QVariantList params;
            keyCondition(code, where, params);
            Recordset rs = Db1.query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(design_.table, where), params);
            // At most the first matching row is removed.
            if (!rs.eof())
                rs.remove();
        }
        // The list is re-run whether the answer was yes or no.
        recherche_liste();
    } catch (const std::exception& e) {
        fail(e);
    }
}

void RefTableForm::cmdok_Click()
{
    try {
        // On refusal the edit frame stays open with the typed values.
        if (!verifie_saisie())
            return;
        QString where;
        QVariantList params;
        keyCondition(codeBox_->text(), where, params);
        Recordset rs = Db1.query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(design_.table, where), params);
        // The window's own add or modify choice decides, not the run context's
        // pair, which other windows set as well.
        const bool found = !rs.eof();
        // If the key is found in add mode, the add is refused. If it is found otherwise, the row
        // is updated. If it is missing in modify mode, the change is refused. If it is missing in
        // add mode, a row is inserted. If it is missing with neither mode set, nothing happens.
        if (found && add_) {
            msgbox(QStringLiteral("Ce code existe déjà"));
        } else if (found) {
            WaitCursor wait;
            // Only the first matching row is edited.
            rs.moveFirst();
            rs.edit();
            ecrit_fiche(rs);
            rs.update();
            afterWrite(false);
        } else if (modify_) {
            msgbox(QStringLiteral("Ce code n'existe pas"));
        } else if (add_) {
            WaitCursor wait;
            rs.addNew();
            ecrit_fiche(rs);
            rs.update();
            afterWrite(true);
        }
        // This runs after every branch, including the refusal messages, so the edit frame always
        // closes. It is a virtual call, so a derived override runs here too.
        cmdannule_Click();
    } catch (const std::exception& e) {
        fail(e);
    }
}

// Re-searching closes the edit frame, and the search boxes keep their text.
void RefTableForm::cmdannule_Click() { recherche_liste(); }

void RefTableForm::cmdquitte_Click() { close(); }

void RefTableForm::edt_lance()
{
    std::unique_ptr<PageWriter> job;
    try {
        if (choix_imprimante(this) == kPrinterCancelled) {
            // Nothing printed, no message.
            systemPrinter.orientation = QPageLayout::Portrait;
            recherche_liste();
            return;
        }
        // The printout follows the grid's current filter and order.
        Rs1 = DBGrid1->recordset();   // the list as filtered and sorted in the grid
        Rs1.moveFirst();
        // If the list is empty, fail reports the error and nothing is printed.
        if (Rs1.eof())
            throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
        job = openPrintJob(printTitle(), QPageLayout::Portrait);
        ReportLayout layout;
        layout.title = printTitle();
        layout.columnRules = design_.printRules;
        for (const Heading& h : design_.printHeadings)
            layout.headings.push_back({h.x, h.text});
        ReportPage page(*job, layout);
        page.setDate(xdatjour);
        page.begin();
        for (; !Rs1.eof(); Rs1.moveNext())
            printRow(*job, Rs1, page.nextLine());
        endPrintJob(*job);
    } catch (const std::exception& e) {
        fail(e);
        // A job that was already opened is still ended after a failure.
        if (job)
            endPrintJob(*job);
    }
    // Every path leaves the printer in portrait and re-runs the list.
    systemPrinter.orientation = QPageLayout::Portrait;
    recherche_liste();   // back to the order by code
}
