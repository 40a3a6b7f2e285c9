#pragma once
#include <QString>
#include <QVariantList>

// The customer list query of the customer window's selection frame
// (req_grille_clients), built without widgets so it can be checked alone.
// Every value taken from the frame is a bound parameter.
struct CltSelectionInput {
    QString profile;                       // code_dossier
    QString selcodd, selcodf;              // typed code bounds
    QString selnomd, selnomf;              // typed name bounds
    QString combo10, combo11;              // code-range lists
    QString combo12, combo13;              // name-range lists
    QString combo14;                       // tour day
    QString combo30, combo40, combo50, combo60;  // family, sub-family, representative, discount class
    QString combo70, combo80, combo90;     // dealer (QZ), commercial (ZK), parts discount (QZ)
    bool check8 = false;                   // "Edition Relevés"
    bool check9 = false;                   // "Edition Relances"
    bool check10 = false;                  // "Clients Actifs Seulement"
    bool sortByCode = false;               // Option3(0) "Code", else "Nom"
};

// A list query with its bound values: the selection and its order.
struct CltQuery {
    QString select;      // "Select * from strclient where ..."
    QString order;       // "clt_nom", "clt_cod desc", empty: none
    QVariantList params;
    bool isEmpty() const { return select.isEmpty(); }
    QString sql() const { return order.isEmpty() ? select : select + QStringLiteral(" Order by ") + order; }
};

struct CltSelection {
    bool run = true;   // false: "%" alone in the lower name bound, nothing runs
    CltQuery req_clt;  // the selection without its order
    CltQuery req_liste;  // the selection with its order
};

namespace clt {
inline const QString kActifs = QStringLiteral("FICHE SUPPRIMEE");
inline const QString kKxLimit = QStringLiteral("780000");

CltSelection req_grille_clients(const CltSelectionInput& in);

// The code of a "code # label" item: its text before the first " # "
// (the whole trimmed text when it holds none).
QString itemCode(const QString& item);
// The name of a name-range item: its text between the first and second " # ".
QString itemName(const QString& item);
// Format "000000" on a code box: a whole number is padded to six digits,
// any other text stays as typed.
QString format6(const QString& text);
}
