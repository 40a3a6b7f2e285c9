#pragma once
#include "common/db/Database.h"
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A company folder in a temporary directory, built from the reference SQL,
// with the run context pointing at it: tests open real files.
//   prog()  program folder (path files, company list, talvero.ini)
//   data()  data folder, ending with "/"
class Company {
public:
    struct Row {
        QString nom, chemin, mot, dossier, uti = QStringLiteral("N");
    };

    // `code` is the profile code; the period is open from `deb` to `fin` ("dd/mm/yyyy", empty for none).
    explicit Company(const QString& code = QStringLiteral("ST"), const QString& nom = QStringLiteral("SARL TEST"),
                     const QString& deb = QStringLiteral("01/01/2026"), const QString& fin = QStringLiteral("31/12/2026"));

    QString root() const { return dir_.path(); }
    QString prog() const { return prog_; }
    QString data() const { return data_; }

    // Another company folder beside the first one (a sibling of the same parent).
    QString makeFolder(const QString& name, const QString& code, const QString& nom);

    Database db(const QString& file) const { return Database::open(data_ + file); }
    Database compta() const { return db(QStringLiteral("compta.mdb")); }
    Database talvero() const { return db(QStringLiteral("talvero.mdb")); }

    void writePathFile(const QString& folder, const QString& file = QStringLiteral("CHEMIN.QF")) const;
    // societe.mdb in the program folder with the two reserved rows and these.
    Database companyList(const std::vector<Row>& rows) const;

    // Small builders of reference data.
    void account(const QString& cpt, const QString& lib, const QString& edt = QStringLiteral("D")) const;
    void journal(const QString& num, const QString& lib, const QString& typ, const QString& aff = {},
                 const QString& sect = {}) const;
    void analytic(const QString& axis, const QString& code, const QString& lib) const;
    void supplier(const QString& code, const QString& name) const;
    void customer(const QString& code, const QString& name) const;

    // Sets the run context as the company load leaves it.
    void enter() const;

private:
    QTemporaryDir dir_;
    QString prog_;
    QString data_;
    QString code_, nom_, deb_, fin_;
};
