/*
 * Builds a throwaway company on disk: a program folder in a temporary directory, and a data folder
 * under prog/donnees/TEST/ holding copies of reference database files. The profile name, code and
 * period are stamped into talvero.mdb, and enter() points the run context at the folder.
 * makeFolder adds sibling folders with the same period. The row builders open compta.mdb or
 * talvero.mdb from data_ on each call. Everything goes when the temporary directory is destroyed
 * with the Company.
 */
#include "tests/support/Company.h"
#include "common/core/Dates.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "schema/Schema.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

// dir_ is declared first, so it exists before the body runs; code_ to fin_ are set by the list,
// and makeFolder relies on them for the period.
Company::Company(const QString& code, const QString& nom, const QString& deb, const QString& fin)
    : code_(code), nom_(nom), deb_(deb), fin_(fin)
{
    prog_ = dir_.path() + QStringLiteral("/prog");
    QDir().mkpath(prog_);
    // makeFolder needs prog_, made just above, and enter() below needs data_.
    data_ = makeFolder(QStringLiteral("TEST"), code, nom);
    enter();
}

namespace {
// The reference folder the build wrote from the same SQL is copied for each
// company; without it, one is built once per test process.
QString referenceTemplate()
{
#ifdef TALVERO_REFERENCE_DIR
    // The build folder is used only if it already holds compta.mdb; its path is joined to file
    // names directly, so it has to end with a slash.
    const QString built = QStringLiteral(TALVERO_REFERENCE_DIR);
    if (QFileInfo::exists(built + QStringLiteral("compta.mdb")))
        return built;
#endif
    // Static, so the fallback is built on the first call only and removed when the process exits.
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        schema::createFolder(dir.path() + QLatin1Char('/'));
        made = true;
    }
    return dir.path() + QLatin1Char('/');
}
}

QString Company::makeFolder(const QString& name, const QString& code, const QString& nom)
{
    const QString folder = prog_ + QStringLiteral("/donnees/") + name + QLatin1Char('/');
    QDir().mkpath(folder);
    const QString ref = referenceTemplate();
    // Copies files only, not subfolders; QFile::copy does not overwrite, so a second call with the
    // same name keeps the files already there.
    for (const QString& f : QDir(ref).entryList(QDir::Files))
        QFile::copy(ref + f, folder + f);
    const Database t = Database::open(folder + QStringLiteral("talvero.mdb"));
    // An empty start or end gives Null in both its text and its sort-key column; otherwise the
    // text goes in as is, and dates::key of it goes in the _tri column.
    QVariantList p{nom, code, deb_.isEmpty() ? QVariant() : QVariant(deb_),
                   deb_.isEmpty() ? QVariant() : QVariant(dates::key(deb_)),
                   fin_.isEmpty() ? QVariant() : QVariant(fin_),
                   fin_.isEmpty() ? QVariant() : QVariant(dates::key(fin_))};
    // There is no WHERE clause, so every row of strspecif takes these values.
    t.execute(QStringLiteral("UPDATE strspecif SET spe_nom = ?, spe_cod = ?, date_deb = ?, date_deb_tri = ?, "
                             "date_fin = ?, date_fin_tri = ?"),
              p);
    return folder;
}

void Company::writePathFile(const QString& folder, const QString& file) const
{
    QFile f(prog_ + QLatin1Char('/') + file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Writes one line, the folder then CRLF; the file is truncated first, so it only ever names
    // one folder.
    QTextStream(&f) << folder << "\r\n";
}

Database Company::companyList(const std::vector<Row>& rows) const
{
    schema::createProgramDatabase(prog_, QStringLiteral("societe.mdb"));
    Database db = Database::open(prog_ + QStringLiteral("/societe.mdb"));
    for (const Row& r : rows)
        db.execute(QStringLiteral("INSERT INTO strsociete (soc_nom, soc_chemin, soc_mot, soc_dossier, soc_uti) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {r.nom, r.chemin, r.mot, r.dossier, r.uti});
    return db;
}

void Company::account(const QString& cpt, const QString& lib, const QString& edt) const
{
    compta().execute(QStringLiteral("INSERT INTO strplan (cpt_aff, cpt_lib, cpt_edt) VALUES (?, ?, ?)"), {cpt, lib, edt});
}

void Company::journal(const QString& num, const QString& lib, const QString& typ, const QString& aff,
                      const QString& sect) const
{
    compta().execute(
        QStringLiteral("INSERT INTO strparjrx (jrx_num, jrx_lib, jrx_typ, jrx_aff, jrx_sect) VALUES (?, ?, ?, ?, ?)"),
        {num, lib, typ, aff, sect});
}

void Company::analytic(const QString& axis, const QString& code, const QString& lib) const
{
    compta().execute(QStringLiteral("INSERT INTO stranalytique (ana_typ, ana_code, ana_lib) VALUES (?, ?, ?)"),
                     {axis, code, lib});
}

void Company::supplier(const QString& code, const QString& name) const
{
    talvero().execute(QStringLiteral("INSERT INTO strfournis (fou_cod, fou_nom) VALUES (?, ?)"), {code, name});
}

void Company::customer(const QString& code, const QString& name) const
{
    // The customer's account is 411 followed by the code, e.g. "000001" gives "411000001".
    talvero().execute(QStringLiteral("INSERT INTO strclient (clt_cod, clt_nom, clt_cpt) VALUES (?, ?, ?)"),
                      {code, name, QStringLiteral("411") + code});
}

void Company::enter() const
{
    ctx.chemin_prog = prog_;
    ctx.chemin_donnees = data_;
    ctx.code_dossier = code_;
    ctx.nom_dossier = nom_;
    ctx.soc_choisie = nom_;
    ctx.exo_deb_tri = deb_.isEmpty() ? dates::kEmptyKey : dates::key(deb_);
    // Empty bounds take fixed keys instead of dates::key of an empty string.
    ctx.exo_fin_tri = fin_.isEmpty() ? QStringLiteral("99999999") : dates::key(fin_);
}
