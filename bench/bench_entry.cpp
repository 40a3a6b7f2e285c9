// Validating a piece header and a line on a large ledger: 1,000,000 entry
// lines over 40 journals and 24 months. Run by hand:
//   build/bench/bench_entry [--benchmark_filter=...]
// The ledger file is made once in a temporary folder by one INSERT ... SELECT
// in one transaction, then every benchmark writes into it.
#include "common/core/Dates.h"
#include "common/core/RunContext.h"
#include "common/db/Database.h"
#include "common/db/Recordset.h"
#include "entry/EntryRules.h"
#include "entry/EntryLedger.h"
#include "schema/Schema.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int kLines = 1000000;
constexpr int kJournals = 40;
constexpr int kMonths = 24;

struct Ledger {
    QTemporaryDir dir;
    QString folder;
    Database compta, talvero;
    std::unique_ptr<EntryLedger> ledger;
    std::unique_ptr<EntryRules> rules;

    Ledger()
    {
        folder = dir.path() + QLatin1Char('/');
        schema::createDatabase(folder, QStringLiteral("compta.mdb"));
        schema::createDatabase(folder, QStringLiteral("talvero.mdb"));
        compta = Database::open(folder + QStringLiteral("compta.mdb"));
        talvero = Database::open(folder + QStringLiteral("talvero.mdb"));
        talvero.execute(QStringLiteral("INSERT INTO strfournis (fou_cod, fou_nom, fou_vil) VALUES ('000123', 'DUPONT', 'LYON')"));
        compta.execute(QStringLiteral("INSERT INTO strplan (cpt_aff, cpt_lib, cpt_edt) VALUES ('607000000', 'Achats', 'D')"));

        QElapsedTimer t;
        t.start();
        // Line i: journal 10 + i % 40, month (i / 40) % 24 from January 2025,
        // then pieces of four lines within each journal and month.
        Transaction tr(compta);
        compta.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?), "
            "k AS (SELECT i, 10 + i % ? AS j, (i / ?) % ? AS m, i / (? * ?) AS g FROM n), "
            "d AS (SELECT i, j, g, printf('%04d%02d%02d', 2025 + m / 12, 1 + m % 12, 1 + (g / 4) % 28) AS tri FROM k) "
            "INSERT INTO strecrit (mvt_num, mvt_pie, mvt_mvt, mvt_lib, mvt_licp, mvt_cpt, mvt_mon, mvt_cod, mvt_let, "
            "mvt_rel1, mvt_rel2, dte_mvt, dech_mvt, tri_mvt, mvt_glv, mvt_d, mvt_c, mvt_bqe, tri_bqe, mvt_ana1, "
            "mvt_ana2, mvt_ana3, mvt_ana4, mvt_ana5, tri_ana) "
            "SELECT printf('%02d', j), g / 4 + 1, g % 4 + 1, 'FACTURE', '', CASE WHEN g % 4 = 0 THEN '401000123' "
            "ELSE '607000000' END, 10.5, CASE WHEN g % 4 = 0 THEN 'C' ELSE 'D' END, '', '', '', "
            "substr(tri, 7, 2) || '/' || substr(tri, 5, 2) || '/' || substr(tri, 1, 4), "
            "substr(tri, 7, 2) || '/' || substr(tri, 5, 2) || '/' || substr(tri, 1, 4), tri, '', "
            "CASE WHEN g % 4 = 0 THEN '' ELSE ' 10.5' END, CASE WHEN g % 4 = 0 THEN ' 10.5' ELSE '' END, "
            "'__/__/____', '00000000', '000', '000', '000', '000', '000', '000' FROM d"),
            {kLines - 1, kJournals, kJournals, kMonths, kJournals, kMonths});
        tr.commit();
        std::fprintf(stderr, "ledger of %d lines written in %lld ms\n",
                     compta.scalar(QStringLiteral("SELECT count(*) FROM strecrit")).toInt(), t.elapsed());

        ctx.exo_deb_tri = QStringLiteral("20250101");
        ctx.exo_fin_tri = QStringLiteral("20261231");
        ledger = std::make_unique<EntryLedger>(compta, EntryConfig::purchases());
        rules = std::make_unique<EntryRules>(EntryConfig::purchases(), compta, talvero);

        // The plans of the searches a validation runs: each must use an index.
        for (const QString& q : {QStringLiteral("SELECT max(mvt_pie) FROM strecrit WHERE mvt_num = '25' AND tri_mvt >= "
                                                "'202603' AND tri_mvt < '202604' AND substr(tri_mvt, 1, 6) = '202603'"),
                                 QStringLiteral("SELECT max(mvt_mvt) FROM strecrit WHERE tri_mvt = '20260305' AND "
                                                "mvt_num = '25' AND mvt_pie = 3")}) {
            Recordset plan(compta, QStringLiteral("EXPLAIN QUERY PLAN ") + q);
            for (plan.moveFirst(); !plan.eof(); plan.moveNext())
                std::fprintf(stderr, "plan: %s\n", qPrintable(plan.text(QStringLiteral("detail"))));
        }
    }
};

Ledger& ledger()
{
    static Ledger l;
    return l;
}

// Arg 0: the connection as the program opens it (rollback journal, full
// flush at each commit). Arg 1: the rollback journal truncated instead of
// deleted. Arg 2: no flush at all, to show what the disk flush costs (never a
// setting of the program).
class Durability {
public:
    Durability(const Database& db, int mode) : db_(db)
    {
        if (mode == 1)
            db_.scalar(QStringLiteral("PRAGMA journal_mode = TRUNCATE"));
        if (mode == 2)
            db_.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    ~Durability()
    {
        db_.scalar(QStringLiteral("PRAGMA journal_mode = DELETE"));
        db_.execute(QStringLiteral("PRAGMA synchronous = FULL"));
    }

private:
    Database db_;
};

EntryLine headerLine(int i)
{
    EntryLine l;
    l.label = QStringLiteral("FACTURE BENCH");
    l.account = QStringLiteral("401000123");
    l.amount = Amount::cents(12000);
    l.side = QStringLiteral("C");
    l.date = QStringLiteral("%1/03/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    l.dueDate = l.date;
    return l;
}

// The number taken alone: the index search of the highest piece of a journal month.
void BM_NextPieceNumber(benchmark::State& state)
{
    Ledger& l = ledger();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(l.ledger->nextPieceNumber(QStringLiteral("%1").arg(10 + i++ % kJournals), "20260315"));
}
BENCHMARK(BM_NextPieceNumber)->Unit(benchmark::kMillisecond);

// A header validated: checks (period, label, supplier, total), then the number
// taken and line 1 written in one BEGIN IMMEDIATE transaction.
void BM_ValidateHeader(benchmark::State& state)
{
    Ledger& l = ledger();
    const Durability d(l.compta, int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const EntryLine h = headerLine(i);
        const HeaderInput in{h.date, h.label, QStringLiteral("000123 # DUPONT # LYON"), QStringLiteral("120,00"), {}};
        if (l.rules->checkHeader(in))
            state.SkipWithError("header refused");
        benchmark::DoNotOptimize(l.ledger->startPiece(QStringLiteral("%1").arg(10 + i++ % kJournals), h));
    }
}
BENCHMARK(BM_ValidateHeader)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A line validated: account check, the line number taken and the line written
// in one transaction, then the balance of the piece read again.
void BM_ValidateLine(benchmark::State& state)
{
    Ledger& l = ledger();
    const Durability d(l.compta, int(state.range(0)));
    EntryLine line = headerLine(4);
    line.account = QStringLiteral("607000000");
    line.side = QStringLiteral("D");
    line.amount = Amount::cents(100);
    EntryKey k;
    int n = 0;
    for (auto _ : state) {
        // A piece of twenty lines at most, as a bookkeeper types them.
        if (n++ % 20 == 0) {
            state.PauseTiming();
            k = l.ledger->startPiece(QStringLiteral("25"), headerLine(n));
            state.ResumeTiming();
        }
        if (l.rules->checkAccount(line.account))
            state.SkipWithError("account refused");
        benchmark::DoNotOptimize(l.ledger->addLine(k, line));
        benchmark::DoNotOptimize(l.ledger->balance(k));
    }
}
BENCHMARK(BM_ValidateLine)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
