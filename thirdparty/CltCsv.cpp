/*
 * Builds the customer CSV export: the header row, the cell texts of one customer record and the
 * file name. csvCells reads the sixteen base fields in the same order as the header names. With vq
 * true, both functions append three more columns, and the representative's name is looked up in
 * strparrep by the record's clt_rep code. Header and cells must be changed together to keep their
 * column order matched.
 */
#include "thirdparty/CltCsv.h"
#include "common/core/CsvWriter.h"
#include "common/db/Recordset.h"

namespace clt {

QStringList csvHeader(bool vq)
{
    QStringList h = QStringLiteral("Code,Int,Nom,Responsable,Adresse1,Adresse2,Adresse3,Cpostal,Ville,"
                                   "Tel,Tel,Fax,Fax,Famille,sousfam,rep")
                        .split(QLatin1Char(','));
    if (vq)
        h << QStringLiteral("nom representant") << QStringLiteral("commissions") << QStringLiteral("lien");
    return h;
}

namespace {
QString cell(const Recordset& rs, const char* field) { return CsvWriter::value(rs.value(QString::fromLatin1(field))); }
}

QStringList csvCells(const Recordset& rs, bool vq, const Database& db)
{
    QStringList out;
    for (const char* f : {"clt_cod", "clt_int", "clt_nom", "clt_resp", "clt_ad1", "clt_ad2", "clt_ad3", "clt_cp",
                          "clt_vil", "clt_tel", "clt_tel2", "clt_fax", "clt_fax2", "clt_cdf", "clt_cdsf", "clt_rep"})
        out << cell(rs, f);
    if (vq) {
        QString name;
        if (!rs.isNull(QStringLiteral("clt_rep"))) {
            Recordset rep = db.query(QStringLiteral("select rep_nom from strparrep where rep_cod = ?"),
                                     {rs.value(QStringLiteral("clt_rep"))});
            if (!rep.eof())
                name = rep.text(QStringLiteral("rep_nom"));
        }
        // The name stays empty when clt_rep is Null or when no strparrep row has that code.
        out << name << cell(rs, "clt_enc") << cell(rs, "clt_chemin");
    }
    return out;
}

QString csvFileName(const QString& dataFolder, const QString& yyyymmdd)
{
    // dataFolder is joined as given, so it must already end with a path separator.
    return dataFolder + QStringLiteral("Client_") + yyyymmdd + QStringLiteral(".csv");
}
}
