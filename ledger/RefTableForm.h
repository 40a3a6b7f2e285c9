#pragma once
#include "common/db/Database.h"
#include "common/db/Recordset.h"
#include "common/ui/Form.h"
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QFormLayout;
class PageWriter;
class QueryGrid;

// The one design of the ledger's reference-table windows (chart of accounts,
// journals, analytic codes): the list grid fed by a query, the search frame,
// the edit frame with its add and modify modes, the existence check before a
// write, the delete question and the printed list. Each window gives its
// table, columns, boxes and captions, and its own checks and writes.
class RefTableForm : public Form {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString caption;
        int width = 90;   // pixels
    };
    // A search box: `fromCode` lists from the typed code to the end of the table,
    // otherwise the field must begin with the typed text.
    struct Search {
        QString name;
        QString field;
        int maxLength;
        bool fromCode;
        QString caption;
    };
    // A kind option of the search frame; an empty letter is "Tous".
    struct Kind {
        QString caption;
        QString letter;
    };
    struct Heading {
        QString text;
        int x;
    };
    struct Design {
        QString table;
        QString codeField;
        QString caption;          // window caption
        QString gridCaption;
        std::vector<Column> columns;
        std::vector<Search> searches;
        QString kindField;        // searched by the kind options; empty: none
        std::vector<Kind> kinds;
        QString deleteQuestion;
        QString printTitle;
        std::vector<int> printRules;      // x of the vertical column rules
        std::vector<Heading> printHeadings;
        bool* flagAdd = nullptr;          // the run context's pair of mode flags
        bool* flagModify = nullptr;
    };

    void load() override;

    // Handlers, named after the system's procedures and buttons.
    void recherche_liste();
    void tri_grille(int column);
    void cmdajout_Click();
    void cmdmodifier_Click();
    void cmdsupprime_Click();
    void cmdok_Click();
    virtual void cmdannule_Click();
    virtual void cmdquitte_Click();
    void edt_lance();

protected:
    RefTableForm(Design design, QWidget* parent = nullptr);

    // Building the edit frame (derived constructors).
    QLineEdit* addEditBox(const QString& name, const QString& caption, int maxLength);
    QList<QRadioButton*> addEditOptions(const QString& name, const QString& caption, const QStringList& captions);
    void addEditRow(const QString& caption, QWidget* w);
    // A box of the edit frame that is never shown nor cleared with the others
    // (a kind letter, the analytic axis); maxLength 0: no limit.
    QLineEdit* addHiddenBox(const QString& name, int maxLength);
    QFormLayout* editLayout() const { return editLayout_; }
    void setCodeBox(QLineEdit* box) { codeBox_ = box; }
    void setLabelBox(QLineEdit* box) { labelBox_ = box; }
    // Runs fn when w loses the focus to another control of the window.
    void onLostFocus(QWidget* w, std::function<void()> fn);

    // What each window adds.
    // Loading step 4; false when the window opened in a mode of its own
    // instead of the list mode.
    virtual bool loadOwn() { return true; }
    // Conditions that come before those of the boxes (the analytic axis).
    virtual void scope(QStringList& conds, QVariantList& params) const {}
    virtual void afterSearch() {}
    virtual void efface_saisie();
    virtual void affiche_ligne() = 0;
    virtual void afterAjout() {}
    // The window's own checks of the boxes at OK; false refuses (nothing written).
    virtual bool verifie_saisie() = 0;
    // The rows of the table whose key equals `code`.
    virtual void keyCondition(const QString& code, QString& where, QVariantList& params) const;
    virtual void ecrit_fiche(Recordset& rs) = 0;
    virtual void afterWrite(bool added) {}
    virtual void printRow(PageWriter& p, const Recordset& rs, int y) = 0;
    virtual QString printTitle() const { return design_.printTitle; }

    // Modes
    void setModes(bool add, bool modify);
    bool adding() const { return add_; }
    bool modifying() const { return modify_; }
    void listMode();
    void showEditFrame();

    // Grid rows
    bool hasCurrentRow() const;
    QString gridValue(int column) const;   // raises 3021 without a current row
    void setGridCaption(const QString& caption);

    const Design& design() const { return design_; }
    void fail(const std::exception& e);
    // " Libellé obligatoire" and the focus on the label box when it is blank.
    bool requireLabel();
    bool accountExists(const QString& account) const;   // in the chart (strplan)

    // Values kept while the window is open.
    QString xdatjour;
    Database Db1;
    Recordset Rs1;
    QString req_sql;
    QString req_cpt;          // the list condition without its order (req_jrx in the journals window)
    QVariantList req_params;

    // Controls
    QueryGrid* DBGrid1 = nullptr;
    QLabel* gridCaption_ = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QList<QLineEdit*> selBoxes;
    QList<QRadioButton*> Option1;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdannule = nullptr;
    QPushButton* cmdajout = nullptr;
    QPushButton* cmdmodifier = nullptr;
    QPushButton* cmdsupprime = nullptr;
    QPushButton* cmdimp = nullptr;
    QPushButton* cmdquitte = nullptr;
    QLineEdit* codeBox_ = nullptr;
    QLineEdit* labelBox_ = nullptr;

private:
    // The list of the rows meeting all the conditions, in the order of the code.
    void runList(const QStringList& conds, const QVariantList& params);
    void keepListSql();   // the grid's query as the run context's req_liste

    Design design_;
    QFormLayout* editLayout_ = nullptr;
    QList<QLineEdit*> editBoxes_;
    bool add_ = false;
    bool modify_ = false;
};
