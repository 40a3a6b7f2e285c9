// The reference databases and the demo company, as a new company folder receives them.
#include "common/db/Database.h"
#include "common/db/Recordset.h"
#include "schema/Schema.h"
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a fresh company folder under a temporary directory, which is removed when the Folder is
// destroyed. dir is declared before path, so it exists by the time the constructor reads it. The
// trailing slash lets db() join file names directly. The demo data is loaded only after every
// database has been created.
struct Folder {
    QTemporaryDir dir;
    QString path;
    explicit Folder(bool demo = false)
    {
        path = dir.path() + QStringLiteral("/DOSSIER/");
        schema::createFolder(path);
        if (demo)
            schema::loadDemo(path);
    }
    // Opens one database of the folder by its file name, for example path plus "compta.mdb".
    Database db(const QString& file) const { return Database::open(path + file); }
};

// Stored names that the windows, the company load and the upgrade tools rely on. The
// presence tests of the system compare names exactly, case included: a field renamed or
// stored in another case must fail here.
struct TableNames {
    // One table to check: the database file, the table name, and its field names separated by
    // spaces.
    const char* file;
    const char* table;
    // The names are compared with their exact case, so SPE_ANA6 and spe_ana6 are two different
    // names.
    const char* fields;
};

// Long field lists are split over adjacent string literals that the compiler joins. Each piece
// before a break ends with a space, otherwise two names would join into one, for example DATE_FIN
// and DATE_FIN_TRI.
const TableNames kStoredNames[] = {
    {"talvero.mdb", "strspecif",
     "spe_nom spe_cod spe_dat spe_ana1 spe_ana2 spe_ana3 spe_ana4 spe_ana5 SPE_ANA6 DATE_DEB DATE_DEB_TRI DATE_FIN "
     "DATE_FIN_TRI"},
    {"talvero.mdb", "strclient",
     "clt_cod clt_int clt_nom clt_resp clt_nic clt_exp clt_cpt clt_datcre clt_ad1 clt_ad2 clt_ad3 clt_cp clt_vil "
     "clt_adf1 clt_adf2 clt_adf3 clt_cpf clt_vilf clt_adl1 clt_adl2 clt_adl3 clt_adl4 clt_cpl clt_vill clt_tel "
     "clt_fax clt_tel2 clt_fax2 clt_mail clt_bque clt_guic clt_ncpt clt_rib clt_dom clt_rglt clt_trt clt_enc clt_d4 "
     "clt_cdf clt_cdsf clt_rep clt_comm clt_tar clt_rem clt_crem clt_rempa clt_concess clt_tour1 clt_pf1 clt_pf2 "
     "clt_pf3 clt_bl clt_edtr clt_rbl clt_ffac clt_exem clt_edt clt_edt_rem clt_edt_rel clt_csg clt_consig "
     "clt_deconsig clt_tsp clt_gra clt_histo clt_chemin clt_dat_rel clt_mon_rel clt_memo"},
    {"talvero.mdb", "strfournis",
     "fou_cod fou_nom fou_resp fou_ad1 fou_ad2 fou_ad3 fou_cp fou_vil fou_fax fou_tel fou_fax2 fou_tel2 fou_mail "
     "fou_clt fou_memo fou_port fou_reglt fou_chemin FOU_EXP"},
    {"talvero.mdb", "strparrgt", "cde_rglt lib_rglt a b c"},
    {"talvero.mdb", "strparcfm", "fam_clt fam_lib"},
    {"talvero.mdb", "strparcsf", "sfam_clt sfam_lib"},
    {"talvero.mdb", "strparafm", "num_fam nom_fam"},
    {"talvero.mdb", "strparasf", "num_sfam nom_sfam"},
    {"talvero.mdb", "strparassf", "num_ssfam nom_ssfam retro_typ retro_col retro_litre"},
    {"talvero.mdb", "strparcomm", "comm_cod comm_nom"},
    {"talvero.mdb", "strparrep", "rep_cod rep_nom"},
    {"talvero.mdb", "strpartrs", "trs_cod trs_nom"},
    {"talvero.mdb", "strparfac", "par1_cde par1_lib par1_cpt par1_max par1_tx"},
    {"talvero.mdb", "strtarspe", "tar_clt tar_nom tar_ref tar_col tar_lib tar_pvt"},
    {"talvero.mdb", "strparuni", "uni_cod uni_nom"},
    {"talvero.mdb", "strparrem", "rem_clt rem_art rem_rem rem_lib"},
    {"talvero.mdb", "strparrempa", "rempa_clt rempa_art rempa_rem rempa_lib"},
    {"talvero.mdb", "strpartype", "num_type nom_type"},
    {"talvero.mdb", "strtypconc", "typ_code typ_type typ_lib"},
    {"talvero.mdb", "strcleconc", "cle_ref cle_code cle_lib"},
    {"talvero.mdb", "strmonnaie", "mon_cle mon_lib mon_euro"},
    {"talvero.mdb", "strconcess", "con_cod con_nom con_cp con_vil"},
    {"talvero.mdb", "strarticle",
     "ref_art col_art lib_art ta1_eur fam_art sfam_art REF_STK COL_STK ART_STK inv_art img_art STK_GES"},
    {"compta.mdb", "strplan", "cpt_aff cpt_lib cpt_edt"},
    {"compta.mdb", "strparjrx", "jrx_num jrx_lib jrx_typ jrx_aff jrx_sect"},
    {"compta.mdb", "stranalytique", "ana_typ ana_code ana_lib"},
    {"compta.mdb", "strecrit",
     "mvt_num mvt_pie mvt_mvt mvt_lib mvt_licp mvt_cpt mvt_mon mvt_cod mvt_let mvt_rel1 mvt_rel2 dte_mvt dech_mvt "
     "tri_mvt mvt_glv mvt_d mvt_c mvt_bqe tri_bqe mvt_ana1 mvt_ana2 mvt_ana3 mvt_ana4 mvt_ana5 MVT_ANA6 TRI_ANA "
     "TRI_ANA1 TRI_ANA2 TRI_ANA3 TRI_ANA4 TRI_ANA5 TRI_ANA6 MVT_fac mvt_tri"},
    {"histcompta.mdb", "strecrit",
     "mvt_num mvt_pie mvt_mvt mvt_lib mvt_licp mvt_cpt mvt_mon mvt_cod mvt_let mvt_rel1 mvt_rel2 dte_mvt dech_mvt "
     "tri_mvt mvt_glv mvt_d mvt_c mvt_bqe tri_bqe mvt_ana1 mvt_ana2 mvt_ana3 mvt_ana4 mvt_ana5 MVT_ANA6 TRI_ANA "
     "TRI_ANA1 TRI_ANA2 TRI_ANA3 TRI_ANA4 TRI_ANA5 TRI_ANA6 MVT_fac mvt_tri"},
    {"compta.mdb", "strtri",
     "mvt_num mvt_pie mvt_mvt mvt_lib mvt_licp mvt_cpt mvt_mon mvt_cod mvt_let mvt_rel1 mvt_rel2 dte_mvt dech_mvt "
     "tri_mvt mvt_glv mvt_d mvt_c mvt_bqe tri_bqe mvt_ana1 mvt_ana2 mvt_ana3 mvt_ana4 mvt_ana5 MVT_ANA6 tri_ana "
     "tri_ana1 tri_ana2 tri_ana3 tri_ana4 tri_ana5 tri_ana6 mvt_fac mvt_tri"},
    {"compta.mdb", "strwks",
     "mvt_num mvt_pie mvt_mvt mvt_lib mvt_licp mvt_cpt mvt_mon mvt_cod mvt_let mvt_rel1 mvt_rel2 dte_mvt dech_mvt "
     "tri_mvt mvt_glv mvt_d mvt_c mvt_bqe tri_bqe mvt_ana1 mvt_ana2 mvt_ana3 mvt_ana4 MVT_ANA5 MVT_ANA6 tri_ana "
     "tri_ana1 tri_ana2 tri_ana3 tri_ana4 tri_ana5 tri_ana6 mvt_fac mvt_tri"},
    {"compta.mdb", "strrapp", "mvt_cpt mvt_lib mvt_sol1 mvt_cod1 mvt_sol2 mvt_cod2 mvt_sol3 mvt_cod3"},
    {"vente.mdb", "strfaclig",
     "fac_cde fac_no fac_lg fac_art fac_cok fac_lib fac_qtel fac_remx fac_pv fac_ht fac_imm fac_cfm fac_csf "
     "FAC_REFSTK FAC_COLSTK"},
    {"vente.mdb", "strtraite", "trt_jal trt_ref trt_tot trt_cde trt_nom trt_fact trt_date trt_ech trt_ttc trt_cpt"},
    {"historic.mdb", "strfaclig", "fac_cde fac_no fac_lg fac_cfm fac_csf FAC_REFSTK FAC_COLSTK"},
    {"bonliv.mdb", "strfaclig", "fac_art fac_cok FAC_REFSTK FAC_COLSTK"},
    {"devis.mdb", "strfaclig", "fac_art fac_cok FAC_REFSTK FAC_COLSTK"},
    {"typecde.mdb", "strtyplig", "fac_no fac_lg fac_art fac_cok fac_lib fac_pv fac_datf fac_dat"},
    {"negoce.mdb", "strfacture", "fac_cod_clt fac_taux fac_mon_comm fac_comm"},
    {"documents.mdb", "strdocs", "doc_fic"},
    {"cdefou.mdb", "strfacent", "mode_rglt"},
    {"relance.mdb", "strrelance", "rel_num rel_meme rel_memp"},
};

// Splits on single spaces and skips empty parts, so a doubled space between names adds no empty
// field.
QStringList words(const char* s) { return QString::fromLatin1(s).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

}  // namespace

TEST(Schema, EveryDatabaseHoldsItsTablesUnderTheirStoredNames)
{
    Folder f;
    for (const TableNames& t : kStoredNames) {
        const Database db = f.db(QString::fromLatin1(t.file));
        const QString table = QString::fromLatin1(t.table);
        // ASSERT stops the test at the first missing table, since every field check on it would
        // fail too.
        ASSERT_TRUE(db.hasTable(table)) << t.file << " " << t.table;
        for (const QString& field : words(t.fields))
            EXPECT_TRUE(db.hasField(table, field)) << t.file << " " << t.table << "." << field.toStdString();
    }
    // The lower-case twins of the names tested exactly are not what is stored.
    const Database talvero = f.db(QStringLiteral("talvero.mdb"));
    // hasField compares case exactly, so these lower-case spellings of stored upper-case names
    // must be absent.
    for (const char* name : {"spe_ana6", "date_deb", "date_deb_tri", "date_fin", "date_fin_tri"})
        EXPECT_FALSE(talvero.hasField(QStringLiteral("strspecif"), QString::fromLatin1(name))) << name;
    EXPECT_FALSE(talvero.hasField(QStringLiteral("strfournis"), QStringLiteral("fou_exp")));
}

TEST(Schema, TextColumnsCompareWithoutRegardToCase)
{
    // Every column that is not a number is declared COLLATE NOCASE, in every database.
    Folder f;
    // Only a declared type of exactly REAL or INTEGER, in any case, counts as a number. Any other
    // type, an empty one included, must carry the collation.
    const QRegularExpression number(QStringLiteral("^(REAL|INTEGER)$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& file : schema::databaseFiles()) {
        const Database db = f.db(file);
        // sqlite_master gives each table's name and its CREATE statement, which the declaration
        // search runs over.
        Recordset tables = db.query(QStringLiteral("select name, sql from sqlite_master where type = 'table'"));
        for (; !tables.eof(); tables.moveNext()) {
            const QString table = tables.text(QStringLiteral("name"));
            const QString sql = tables.text(QStringLiteral("sql"));
            Recordset cols = db.query(QStringLiteral("select name, type from pragma_table_info(?)"), {table});
            for (; !cols.eof(); cols.moveNext()) {
                if (number.match(cols.text(QStringLiteral("type"))).hasMatch())
                    continue;
                // Searches the CREATE text for the escaped column name, whitespace, then COLLATE
                // NOCASE before the next comma or newline. "clt_nom TEXT COLLATE NOCASE," matches,
                // and "clt_nom TEXT," does not. The word boundary stops "nom" from matching inside
                // "clt_nom", and the required whitespace stops "clt_cp" from matching "clt_cpf".
                const QRegularExpression decl(QStringLiteral("\\b%1\\s+[^,\\n]*COLLATE NOCASE")
                                                  .arg(QRegularExpression::escape(cols.text(QStringLiteral("name")))));
                EXPECT_TRUE(decl.match(sql).hasMatch())
                    << file.toStdString() << " " << table.toStdString() << "."
                    << cols.text(QStringLiteral("name")).toStdString();
            }
        }
    }
}

TEST(Schema, ReferenceFolderHoldsOneNeutralSettingsRow)
{
    Folder f;
    const QStringList files = schema::databaseFiles();
    // Each of these file names must be in the list that createFolder and the collation test go
    // through.
    for (const char* file : {"compta.mdb", "histcompta.mdb", "talvero.mdb", "remisechq.mdb", "vente.mdb",
                             "historic.mdb", "typecde.mdb", "negoce.mdb", "documents.mdb", "cdefou.mdb",
                             "relance.mdb"})
        EXPECT_TRUE(files.contains(QString::fromLatin1(file))) << file;

    Recordset rs = f.db(QStringLiteral("talvero.mdb")).query(QStringLiteral("select * from strspecif"));
    // The settings table must hold exactly one row, because the company load reads a single row.
    ASSERT_EQ(rs.recordCount(), 1);
    // No axis in use and no period bound: the company load then opens the period on both sides.
    for (const char* axis : {"spe_ana1", "spe_ana2", "spe_ana3", "spe_ana4", "spe_ana5"}) {
        // The axis labels must be empty strings, not NULL, so both checks are needed.
        EXPECT_FALSE(rs.isNull(QString::fromLatin1(axis))) << axis;
        EXPECT_EQ(rs.text(QString::fromLatin1(axis)), QString()) << axis;
    }
    // The period bounds and the sixth axis are stored as NULL, not as empty strings.
    for (const char* field : {"spe_ana6", "date_deb", "date_deb_tri", "date_fin", "date_fin_tri"})
        EXPECT_TRUE(rs.isNull(QString::fromLatin1(field))) << field;
    EXPECT_FALSE(rs.text(QStringLiteral("spe_nom")).isEmpty());
    // spe_dat must hold exactly 8 characters.
    EXPECT_EQ(rs.text(QStringLiteral("spe_dat")).size(), 8);

    // The reference folder holds no customer, supplier, account, journal or entry.
    EXPECT_EQ(f.db(QStringLiteral("talvero.mdb")).scalar(QStringLiteral("select count(*) from strclient")).toInt(), 0);
    EXPECT_EQ(f.db(QStringLiteral("talvero.mdb")).scalar(QStringLiteral("select count(*) from strfournis")).toInt(), 0);
    for (const char* table : {"strplan", "strparjrx", "stranalytique", "strecrit"})
        EXPECT_EQ(f.db(QStringLiteral("compta.mdb"))
                      .scalar(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(table)))
                      .toInt(),
                  0)
            << table;
}

TEST(Schema, DemoCompanyLoadsWithItsSettingsAndAccounts)
{
    Folder f(true);
    const Database talvero = f.db(QStringLiteral("talvero.mdb"));
    const Database compta = f.db(QStringLiteral("compta.mdb"));

    Recordset spe = talvero.query(QStringLiteral("select * from strspecif"));
    ASSERT_EQ(spe.recordCount(), 1);
    // The demo company code must be two characters long and must not be one of these listed codes.
    const QStringList known = words("QD KX QZ WY ZK VQ YW XZ ZQ WK KY XQ QW ZV VZ");
    const QString code = spe.text(QStringLiteral("spe_cod"));
    EXPECT_EQ(code.size(), 2);
    EXPECT_FALSE(known.contains(code)) << code.toStdString();
    EXPECT_FALSE(spe.text(QStringLiteral("spe_nom")).isEmpty());
    EXPECT_EQ(spe.text(QStringLiteral("date_deb")), QStringLiteral("01/01/2026"));
    // Each _tri field holds the same date as its display field, written year, month, day, so it
    // sorts as text.
    EXPECT_EQ(spe.text(QStringLiteral("date_deb_tri")), QStringLiteral("20260101"));
    EXPECT_EQ(spe.text(QStringLiteral("date_fin")), QStringLiteral("31/12/2026"));
    EXPECT_EQ(spe.text(QStringLiteral("date_fin_tri")), QStringLiteral("20261231"));
    // The first two analytic axes are named in the demo, which is why the analytic codes further
    // down use types 1 and 2 only.
    EXPECT_FALSE(spe.text(QStringLiteral("spe_ana1")).isEmpty());
    EXPECT_FALSE(spe.text(QStringLiteral("spe_ana2")).isEmpty());

    // The chart: nine-digit numbers, classes 1 to 7, the accounts the windows and reports name.
    QSet<QString> chart;
    QSet<QChar> classes;
    for (Recordset rs = compta.query(QStringLiteral("select * from strplan")); !rs.eof(); rs.moveNext()) {
        const QString cpt = rs.text(QStringLiteral("cpt_aff"));
        // Account numbers must be exactly nine digits, and their first digit gives the class.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{9}$")).match(cpt).hasMatch()) << cpt.toStdString();
        EXPECT_FALSE(rs.text(QStringLiteral("cpt_lib")).isEmpty()) << cpt.toStdString();
        EXPECT_EQ(rs.text(QStringLiteral("cpt_edt")), QStringLiteral("D")) << cpt.toStdString();
        // Checked before the insert, so an account stored twice is reported by number.
        EXPECT_FALSE(chart.contains(cpt)) << "twice: " << cpt.toStdString();
        chart.insert(cpt);
        classes.insert(cpt.at(0));
    }
    // Goes through the characters '1' to '7' of the string, and each class must have at least one
    // account.
    for (QChar c : QStringLiteral("1234567"))
        EXPECT_TRUE(classes.contains(c)) << "class " << c.toLatin1();
    for (const char* cpt : {"101300000", "120000000", "401000000", "411000000", "445660000", "445710000",
                            "512000000", "530000000", "607000000", "707000000"})
        EXPECT_TRUE(chart.contains(QString::fromLatin1(cpt))) << cpt;

    // Journals: two-digit codes, one of each kind at least; a treasury journal names a class-5
    // account of the chart, the others none.
    QSet<QString> kinds;
    for (Recordset rs = compta.query(QStringLiteral("select * from strparjrx order by jrx_num")); !rs.eof();
         rs.moveNext()) {
        const QString num = rs.text(QStringLiteral("jrx_num"));
        const QString aff = rs.text(QStringLiteral("jrx_aff"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{2}$")).match(num).hasMatch()) << num.toStdString();
        EXPECT_FALSE(rs.text(QStringLiteral("jrx_lib")).isEmpty());
        const QString typ = rs.text(QStringLiteral("jrx_typ"));
        kinds.insert(typ);
        // A journal of kind T must name a class-5 account that exists in the chart. Every other
        // kind must leave jrx_aff empty.
        if (typ == QStringLiteral("T")) {
            EXPECT_TRUE(aff.startsWith(QLatin1Char('5')) && chart.contains(aff)) << num.toStdString();
        } else {
            EXPECT_TRUE(aff.isEmpty()) << num.toStdString();
        }
    }
    for (const char* k : {"N", "A", "V", "T", "O"})
        EXPECT_TRUE(kinds.contains(QString::fromLatin1(k))) << k;
    // Journal 00 must be of kind N.
    EXPECT_EQ(compta.scalar(QStringLiteral("select jrx_typ from strparjrx where jrx_num = '00'")).toString(),
              QStringLiteral("N"));
    // scalar reads the first matching row, so the first T journal on a 512 account must use
    // 512000000.
    EXPECT_EQ(compta.scalar(QStringLiteral("select jrx_aff from strparjrx where jrx_typ = 'T' and jrx_aff like '512%'"))
                  .toString(),
              QStringLiteral("512000000"));

    // Analytic codes only on the axes whose label is set.
    EXPECT_GT(compta.scalar(QStringLiteral("select count(*) from stranalytique where ana_typ = '1'")).toInt(), 0);
    EXPECT_GT(compta.scalar(QStringLiteral("select count(*) from stranalytique where ana_typ = '2'")).toInt(), 0);
    // No analytic code may use a type other than 1 or 2.
    EXPECT_EQ(compta.scalar(QStringLiteral("select count(*) from stranalytique where ana_typ not in ('1', '2')")).toInt(),
              0);
}

TEST(Schema, DemoCustomersAndSuppliersHaveTheirAccountsAndKnownCodes)
{
    Folder f(true);
    const Database talvero = f.db(QStringLiteral("talvero.mdb"));
    const Database compta = f.db(QStringLiteral("compta.mdb"));
    const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    // True only when the account appears exactly once in the chart.
    const auto inChart = [&](const QString& cpt) {
        return compta.scalar(QStringLiteral("select count(*) from strplan where cpt_aff = ?"), {cpt}).toInt() == 1;
    };
    // The table and field names are put into the SQL with arg and the code is bound, so a match
    // needs at least one row.
    const auto inTable = [&](const QString& table, const QString& field, const QString& code) {
        return talvero.scalar(QStringLiteral("select count(*) from %1 where %2 = ?").arg(table, field), {code}).toInt() > 0;
    };

    Recordset clt = talvero.query(QStringLiteral("select * from strclient order by clt_cod"));
    // The demo must hold between four and six customers.
    EXPECT_GE(clt.recordCount(), 4);
    EXPECT_LE(clt.recordCount(), 6);
    for (; !clt.eof(); clt.moveNext()) {
        const QString cod = clt.text(QStringLiteral("clt_cod"));
        SCOPED_TRACE(cod.toStdString());
        EXPECT_TRUE(sixDigits.match(cod).hasMatch());
        // The customer account is 411 followed by the six-digit code. For example 123456 gives
        // 411123456, nine digits as the chart requires.
        EXPECT_EQ(clt.text(QStringLiteral("clt_cpt")), QStringLiteral("411") + cod);
        EXPECT_TRUE(inChart(QStringLiteral("411") + cod));
        EXPECT_FALSE(clt.text(QStringLiteral("clt_nom")).contains(QLatin1Char('\'')));
        EXPECT_FALSE(clt.text(QStringLiteral("clt_vil")).isEmpty());
        // The customer window would show "Inconnu" for a code its table lacks.
        EXPECT_TRUE(inTable(QStringLiteral("strparrgt"), QStringLiteral("cde_rglt"), clt.text(QStringLiteral("clt_rglt"))));
        EXPECT_TRUE(inTable(QStringLiteral("strparcfm"), QStringLiteral("fam_clt"), clt.text(QStringLiteral("clt_cdf"))));
        EXPECT_TRUE(inTable(QStringLiteral("strparcsf"), QStringLiteral("sfam_clt"), clt.text(QStringLiteral("clt_cdsf"))));
        EXPECT_TRUE(inTable(QStringLiteral("strparrep"), QStringLiteral("rep_cod"), clt.text(QStringLiteral("clt_rep"))));
        EXPECT_TRUE(inTable(QStringLiteral("strparrem"), QStringLiteral("rem_clt"), clt.text(QStringLiteral("clt_crem"))));
    }
    // The codes a new customer starts with are in their tables too.
    for (const auto& [table, field, code] : {std::tuple{"strparrgt", "cde_rglt", "01"}, {"strparcfm", "fam_clt", "000"},
                                             {"strparcsf", "sfam_clt", "000"}, {"strparrep", "rep_cod", "00"},
                                             {"strparrem", "rem_clt", "0"}})
        EXPECT_TRUE(inTable(QString::fromLatin1(table), QString::fromLatin1(field), QString::fromLatin1(code)))
            << table << " " << code;

    Recordset fou = talvero.query(QStringLiteral("select * from strfournis order by fou_cod"));
    EXPECT_GE(fou.recordCount(), 4);
    EXPECT_LE(fou.recordCount(), 6);
    for (; !fou.eof(); fou.moveNext()) {
        const QString cod = fou.text(QStringLiteral("fou_cod"));
        SCOPED_TRACE(cod.toStdString());
        EXPECT_TRUE(sixDigits.match(cod).hasMatch());
        // Suppliers have no account field checked here. Their account, 401 followed by the code,
        // must be in the chart.
        EXPECT_TRUE(inChart(QStringLiteral("401") + cod));
        EXPECT_FALSE(fou.text(QStringLiteral("fou_nom")).contains(QLatin1Char('\'')));
        EXPECT_FALSE(fou.text(QStringLiteral("fou_vil")).isEmpty());
    }

    // A dunning letter text to start from.
    EXPECT_EQ(f.db(QStringLiteral("relance.mdb")).scalar(QStringLiteral("select count(*) from strrelance")).toInt(), 1);
}
