// The entry engine shared by the entry windows: numbering, the row written,
// rewrites that keep other windows' fields, balance, deletions.
#include "common/core/Dates.h"
#include "entry/EntryRules.h"
#include "entry/EntryLedger.h"
#include "tests/support/Company.h"
#include "tests/support/EntryFixtures.h"
#include <gtest/gtest.h>
#include <set>
#include <latch>
#include <thread>

namespace {
// Purchase journal code used by the ledger tests.
const QString kAC = QStringLiteral("AC");

// Each test gets a fresh company, its compta database and a ledger with the purchase
// configuration.
struct LedgerTest : ::testing::Test {
    Company co;
    Database db = co.compta();
    EntryLedger ledger{db, EntryConfig::purchases()};
};

TEST_F(LedgerTest, supplier_line_of_an_invoice_is_written_field_by_field)
{
    EntryLine l1 = fx::line("401000123", "C", "1250,50", "05/03/2026");
    // An empty due date is written as the blank mask "__/__/____".
    l1.dueDate = dates::kEmptyDate;
    // With no earlier piece in March 2026 the first piece is number 1, and the key's date is
    // yyyymmdd from 05/03/2026.
    const EntryKey k = ledger.startPiece(kAC, l1);
    EXPECT_EQ(k, (EntryKey{kAC, "20260305", 1}));

    const QVariantMap r = fx::stored(db, k, 1);
    const std::vector<std::pair<const char*, QVariant>> expected = {
        {"mvt_num", "AC"}, {"mvt_pie", 1}, {"mvt_mvt", 1}, {"mvt_lib", "FACTURE DUPONT"}, {"mvt_licp", ""},
        {"mvt_cpt", "401000123"}, {"mvt_mon", 1250.5}, {"mvt_cod", "C"}, {"mvt_let", ""}, {"mvt_rel1", ""},
        {"mvt_rel2", ""}, {"dte_mvt", "05/03/2026"}, {"dech_mvt", "__/__/____"}, {"tri_mvt", "20260305"},
        {"mvt_glv", ""}, {"mvt_d", ""}, {"mvt_c", " 1250.5"}, {"mvt_bqe", "__/__/____"}, {"tri_bqe", "00000000"},
        {"mvt_ana1", "000"}, {"mvt_ana2", "000"}, {"mvt_ana3", "000"}, {"mvt_ana4", "000"}, {"mvt_ana5", "000"},
        {"tri_ana", "000"}};
    // Fields compare as text: mvt_mon holds 1250.5, mvt_c " 1250.5" with a leading blank, and
    // mvt_d stays empty on a credit; analytic codes default to "000", and the bank date to the
    // blank mask with key 00000000.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(r.value(field).toString(), value.toString()) << field;
    // Columns the purchase window does not own keep the table's default.
    for (const char* f : {"mvt_ana6", "tri_ana1", "tri_ana2", "tri_ana3", "tri_ana4", "tri_ana5", "tri_ana6",
                          "mvt_fac", "mvt_tri"})
        EXPECT_TRUE(r.value(f).isNull()) << f;
}

TEST_F(LedgerTest, amount_text_sits_in_the_column_of_its_side_as_plain_number_text)
{
    struct Case { const char* side; const char* amount; const char* d; const char* c; };
    // Comma decimals are written with a point, trailing zeros dropped and a leading blank:
    // "120,00" gives " 120" and "0,45" gives " .45" with no zero before the point; the other
    // side's column stays empty.
    const Case cases[] = {
        {"D", "120,00", " 120", ""}, {"C", "300", "", " 300"}, {"D", "0,45", " .45", ""}, {"C", "1250,5", "", " 1250.5"}};
    const EntryKey k = ledger.startPiece(kAC, fx::line("401000123", "C", "1"));
    for (const Case& c : cases) {
        // addLine returns the new line's number, used to read back that exact row.
        const int n = ledger.addLine(k, fx::line("601000000", c.side, c.amount));
        const QVariantMap r = fx::stored(db, k, n);
        EXPECT_EQ(r.value("mvt_d").toString(), c.d) << c.amount;
        EXPECT_EQ(r.value("mvt_c").toString(), c.c) << c.amount;
    }
}

TEST_F(LedgerTest, analytic_codes_default_to_000_and_axis_one_feeds_tri_ana)
{
    const EntryKey k = ledger.startPiece(kAC, fx::line("401000123", "C", "100"));
    EntryLine l = fx::line("601000000", "D", "100");
    // Only axes 1 and 3 are set; axis 2 falls back to "000", and tri_ana copies axis 1.
    l.analytic[0] = "A12";
    l.analytic[2] = "B7";
    const QVariantMap r = fx::stored(db, k, ledger.addLine(k, l));
    EXPECT_EQ(r.value("mvt_ana1").toString(), "A12");
    EXPECT_EQ(r.value("tri_ana").toString(), "A12");
    EXPECT_EQ(r.value("mvt_ana2").toString(), "000");
    EXPECT_EQ(r.value("mvt_ana3").toString(), "B7");
    // Under the purchase configuration mvt_ana6 is not written at all and stays null.
    EXPECT_TRUE(r.value("mvt_ana6").isNull());

    // A six-axis copy owns the sixth code as well.
    EntryConfig six = EntryConfig::purchases();
    six.analyticAxes = 6;
    // wide writes into the same piece k, so its line number follows the highest line already
    // there.
    EntryLedger wide(db, six);
    l.analytic[5] = "Z1";
    EXPECT_EQ(fx::stored(db, k, wide.addLine(k, l)).value("mvt_ana6").toString(), "Z1");
}

TEST_F(LedgerTest, a_new_piece_takes_the_next_number_of_its_journal_and_calendar_month)
{
    struct Case {
        const char* name;
        std::vector<std::tuple<const char*, const char*, int>> existing;  // journal, date, piece
        int expected;
    };
    // Only rows of the same journal whose tri_mvt falls in the same calendar month count, and the
    // next number is the highest plus one, compared as numbers: after 9 and 10 comes 11, where
    // text order would take "9" and give 10.
    const std::vector<Case> cases = {
        {"first of the month", {}, 1},
        {"after 1 to 3", {{"AC", "01/03/2026", 1}, {"AC", "02/03/2026", 2}, {"AC", "31/03/2026", 3}}, 4},
        {"after a gap", {{"AC", "01/03/2026", 1}, {"AC", "02/03/2026", 2}, {"AC", "10/03/2026", 10}}, 11},
        {"other months do not count", {{"AC", "28/02/2026", 7}, {"AC", "01/04/2026", 9}, {"AC", "05/03/2025", 4}}, 1},
        {"other journals do not count", {{"AD", "05/03/2026", 6}, {"VE", "05/03/2026", 8}}, 1},
        {"numeric order, not text", {{"AC", "03/03/2026", 9}, {"AC", "04/03/2026", 10}}, 11},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table, with one line per seeded piece.
        db.execute("DELETE FROM strecrit");
        for (const auto& [j, d, p] : c.existing)
            fx::row(db, j, d, p, 1);
        // nextPieceNumber must agree with the number startPiece then takes for a date in that
        // month.
        EXPECT_EQ(ledger.nextPieceNumber(kAC, "20260315"), c.expected) << c.name;
        const EntryKey k = ledger.startPiece(kAC, fx::line("401000123", "C", "10", "15/03/2026"));
        EXPECT_EQ(k.number, c.expected) << c.name;
    }
}

TEST_F(LedgerTest, a_new_line_follows_the_highest_line_of_the_piece)
{
    const EntryKey k = ledger.startPiece(kAC, fx::line("401000123", "C", "40"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ledger.addLine(k, fx::line("601000000", "D", "10")), i + 2);
    ASSERT_TRUE(ledger.removeLine(k, 3));
    EXPECT_EQ(ledger.addLine(k, fx::line("601000000", "D", "10")), 5) << "a gap is not filled";
    ASSERT_TRUE(ledger.removeLine(k, 5));
    EXPECT_EQ(ledger.addLine(k, fx::line("601000000", "D", "10")), 5) << "the highest number comes back";
}

TEST_F(LedgerTest, rewritten_line_keeps_matching_letter_bank_pointing_and_work_fields)
{
    const EntryKey k = ledger.startPiece(kAC, fx::line("401000123", "C", "100"));
    const int n = ledger.addLine(k, fx::line("601000000", "D", "100"));
    // Another window matched and pointed the line and used its work fields.
    db.execute("UPDATE strecrit SET mvt_let = 'L', mvt_bqe = '12/03/2026', tri_bqe = '20260312', mvt_ana6 = 'S6', "
               "tri_ana1 = 'T1', tri_ana6 = 'T6', mvt_fac = 'F77', mvt_tri = 'OUI', mvt_glv = 'SECT' "
               "WHERE mvt_mvt = ?",
               {n});

    EntryLine changed = fx::line("602000000", "D", "80,5");
    changed.complement = "COMPLEMENT";
    changed.analytic[0] = "A1";
    // The in-place rewrite changes only the fields the entry window owns: account, amount, side
    // columns, complement and analytics. Every field set above survives, and no row is added, so
    // the header plus one line still make 2.
    ASSERT_TRUE(ledger.rewriteLine(k, n, changed));

    const QVariantMap r = fx::stored(db, k, n);
    EXPECT_EQ(r.value("mvt_cpt").toString(), "602000000");
    EXPECT_EQ(r.value("mvt_mon").toDouble(), 80.5);
    EXPECT_EQ(r.value("mvt_d").toString(), " 80.5");
    EXPECT_EQ(r.value("mvt_licp").toString(), "COMPLEMENT");
    EXPECT_EQ(r.value("tri_ana").toString(), "A1");
    for (const auto& [f, v] : std::vector<std::pair<const char*, const char*>>{
             {"mvt_let", "L"}, {"mvt_bqe", "12/03/2026"}, {"tri_bqe", "20260312"}, {"mvt_ana6", "S6"},
             {"tri_ana1", "T1"}, {"tri_ana6", "T6"}, {"mvt_fac", "F77"}, {"mvt_tri", "OUI"}, {"mvt_glv", "SECT"}})
        EXPECT_EQ(r.value(f).toString(), v) << f;
    EXPECT_EQ(fx::count(db), 2);
}

TEST_F(LedgerTest, rewrite_by_deletion_when_configured_writes_the_line_anew_under_its_number)
{
    EntryConfig cfg = EntryConfig::purchases();
    // With rewriteInPlace off the line is deleted and inserted again under the same number, so
    // fields set by other windows return to their defaults: empty letter, blank bank date and key
    // 00000000.
    cfg.rewriteInPlace = false;
    EntryLedger anew(db, cfg);
    const EntryKey k = anew.startPiece(kAC, fx::line("401000123", "C", "100"));
    const int n = anew.addLine(k, fx::line("601000000", "D", "100"));
    db.execute("UPDATE strecrit SET mvt_let = 'L', mvt_bqe = '12/03/2026', tri_bqe = '20260312' WHERE mvt_mvt = ?", {n});
    ASSERT_TRUE(anew.rewriteLine(k, n, fx::line("601000000", "D", "90")));
    const QVariantMap r = fx::stored(db, k, n);
    EXPECT_EQ(r.value("mvt_mon").toDouble(), 90.0);
    EXPECT_EQ(r.value("mvt_let").toString(), "");
    EXPECT_EQ(r.value("mvt_bqe").toString(), "__/__/____");
    EXPECT_EQ(r.value("tri_bqe").toString(), "00000000");
}

TEST_F(LedgerTest, header_rewrite_carries_label_and_dates_to_every_line_and_keeps_their_fields)
{
    const EntryKey k = ledger.startPiece(kAC, fx::line("401000123", "C", "120"));
    ledger.addLine(k, fx::line("601000000", "D", "100"));
    ledger.addLine(k, fx::line("445660000", "D", "20"));
    // Sets the matching letter and a work field on all three lines.
    db.execute("UPDATE strecrit SET mvt_let = 'L', mvt_fac = 'F1'");

    EntryLine h = fx::line("401000123", "C", "150", "05/03/2026", "NOUVEAU LIBELLE");
    h.dueDate = "30/04/2026";
    // rewriteHeader returns the piece's key after the rewrite, or nothing when no row was written;
    // the date is unchanged, so the key is too.
    const auto to = ledger.rewriteHeader(k, h);
    ASSERT_TRUE(to);
    EXPECT_EQ(*to, k) << "same date: same number";
    for (const StoredLine& l : ledger.readPiece(k)) {
        EXPECT_EQ(l.label, "NOUVEAU LIBELLE");
        EXPECT_EQ(l.dueDate, "30/04/2026");
        EXPECT_EQ(l.row.value("mvt_let").toString(), "L");
        EXPECT_EQ(l.row.value("mvt_fac").toString(), "F1");
    }
    const auto lines = ledger.readPiece(k);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].amount, Amount::cents(15000));
    EXPECT_EQ(lines[1].amount, Amount::cents(10000)) << "other lines keep their amounts";
    EXPECT_EQ(lines[2].account, "445660000");
}

TEST_F(LedgerTest, header_moved_to_another_month_renumbers_the_piece_there)
{
    // March holds pieces 1 to 6 and April pieces 1 to 3; March piece 5 is then replaced by a
    // two-line piece to move.
    for (int p = 1; p <= 6; ++p)
        fx::row(db, kAC, "10/03/2026", p, 1);
    for (int p = 1; p <= 3; ++p)
        fx::row(db, kAC, "02/04/2026", p, 1);
    const EntryKey k{kAC, "20260310", 5};
    db.execute("DELETE FROM strecrit WHERE mvt_pie = 5 AND tri_mvt = '20260310'");
    fx::row(db, kAC, "10/03/2026", 5, 1, "401000123", "C", 30);
    fx::row(db, kAC, "10/03/2026", 5, 2, "601000000", "D", 30);

    // Moving to 12 April numbers the piece after April's highest, 3, so 4; both lines follow the
    // key, and March keeps pieces 1 to 4 and 6, five rows.
    const auto to = ledger.rewriteHeader(k, fx::line("401000123", "C", "30", "12/04/2026"));
    ASSERT_TRUE(to);
    EXPECT_EQ(*to, (EntryKey{kAC, "20260412", 4}));
    EXPECT_EQ(ledger.readPiece(*to).size(), 2u);
    EXPECT_TRUE(ledger.readPiece(k).empty());
    EXPECT_EQ(fx::count(db, "tri_mvt LIKE '202603%'"), 5) << "the other March pieces stay";

    // No two pieces of a journal share month and number.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM (SELECT mvt_num, substr(tri_mvt,1,6), mvt_pie, count(DISTINCT tri_mvt) n "
                        "FROM strecrit GROUP BY 1, 2, 3 HAVING n > 1)")
                  .toInt(),
              0);
}

TEST_F(LedgerTest, header_moved_within_its_month_renumbers_only_when_configured)
{
    fx::row(db, kAC, "01/03/2026", 1, 1);
    // March already has piece 1, so this piece is 2; on a move to 20 March it still counts as the
    // month's highest, so it becomes 3.
    const EntryKey k = ledger.startPiece(kAC, fx::line("401000123", "C", "30", "10/03/2026"));
    ASSERT_EQ(k.number, 2);
    EXPECT_EQ(ledger.rewriteHeader(k, fx::line("401000123", "C", "30", "20/03/2026"))->number, 3);

    EntryConfig keep = EntryConfig::purchases();
    keep.renumberOnDayChange = false;
    EntryLedger keeping(db, keep);
    // The day change keeps number 3 under renumberOnDayChange off, while the move to May gives 1
    // because May holds no piece.
    const EntryKey k2{kAC, "20260320", 3};
    EXPECT_EQ(*keeping.rewriteHeader(k2, fx::line("401000123", "C", "30", "25/03/2026")), (EntryKey{kAC, "20260325", 3}));
    EXPECT_EQ(keeping.rewriteHeader(EntryKey{kAC, "20260325", 3}, fx::line("401000123", "C", "30", "01/05/2026"))->number,
              1)
        << "another month always renumbers";
}

TEST_F(LedgerTest, header_of_a_piece_that_has_gone_writes_nothing)
{
    const EntryKey gone{kAC, "20260305", 9};
    EXPECT_FALSE(ledger.rewriteHeader(gone, fx::line("401000123", "C", "30")));
    EXPECT_FALSE(ledger.readLine(gone, 1));
    EXPECT_FALSE(ledger.rewriteLine(gone, 2, fx::line("601000000", "D", "30")));
    EXPECT_EQ(fx::count(db), 0);
}

TEST_F(LedgerTest, balance_is_compared_to_the_cent_and_proposes_the_short_side)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, double>> lines;
        bool balanced;
        qint64 remainderCents;
        const char* side;
    };
    // Only "C" and "D" lines are summed, case-sensitively, so "d" and "X" count in neither. Totals
    // compare in cents, so 0.1 + 0.2 equals 0.3. The remainder is the absolute difference, e.g.
    // 100.01 against 100 is 1 cent, and shortSide names the smaller side.
    const std::vector<Case> cases = {
        {"credits larger", {{"C", 120}, {"D", 100}}, false, 2000, "D"},
        {"debits larger", {{"C", 100}, {"D", 120}}, false, 2000, "C"},
        {"equal at two decimals", {{"C", 0.3}, {"D", 0.1}, {"D", 0.2}}, true, 0, ""},
        {"a cent apart", {{"C", 100.01}, {"D", 100}}, false, 1, "D"},
        {"other sides count in neither", {{"C", 50}, {"D", 50}, {"d", 70}, {"X", 3}}, true, 0, ""},
        {"header line only", {{"C", 100}}, false, 10000, "D"},
    };
    for (const Case& c : cases) {
        db.execute("DELETE FROM strecrit");
        int n = 0;
        for (const auto& [side, amount] : c.lines)
            fx::row(db, kAC, "05/03/2026", 1, ++n, "601000000", side, amount);
        const Balance b = ledger.balance(EntryKey{kAC, "20260305", 1});
        EXPECT_EQ(b.balanced(), c.balanced) << c.name;
        EXPECT_EQ(b.remainder().cents(), c.remainderCents) << c.name;
        if (!c.balanced) {
            EXPECT_EQ(b.shortSide(), c.side) << c.name;
        }
    }
}

TEST_F(LedgerTest, deleting_a_piece_removes_every_line_and_nothing_else)
{
    const EntryKey a = ledger.startPiece(kAC, fx::line("401000123", "C", "30"));
    ledger.addLine(a, fx::line("601000000", "D", "30"));
    const EntryKey b = ledger.startPiece(kAC, fx::line("401000124", "C", "40"));
    ASSERT_EQ(b.number, 2);
    // removePiece returns the number of rows deleted: one for b, two for a; with b gone, March's
    // highest is 1 again, so 2 comes back.
    EXPECT_EQ(ledger.removePiece(b), 1);
    EXPECT_EQ(ledger.nextPieceNumber(kAC, "20260305"), 2) << "the highest number comes back";
    EXPECT_EQ(ledger.removePiece(a), 2);
    EXPECT_EQ(fx::count(db), 0);
}

TEST(LedgerConcurrency, two_workstations_never_take_the_same_piece_number)
{
    Company co;
    const QString file = co.data() + "compta.mdb";
    // Four threads, each with its own Database on the same file, wait on the latch so their 60
    // startPiece calls overlap.
    std::latch ready(4);
    auto station = [&file, &ready](std::vector<int>* numbers) {
        Database db = Database::open(file);
        EntryLedger ledger(db, EntryConfig::purchases());
        ready.arrive_and_wait();
        try {
            for (int i = 0; i < 60; ++i)
                numbers->push_back(ledger.startPiece("AC", fx::line("401000123", "C", "10")).number);
        } catch (const DbError& e) {
            numbers->push_back(-1);  // a station refused by a lock it could not wait for
        }
    };
    std::vector<int> numbers[4];
    std::vector<std::thread> stations;
    for (auto& n : numbers)
        stations.emplace_back(station, &n);
    for (auto& t : stations)
        t.join();
    std::set<int> all;
    for (const auto& n : numbers)
        all.insert(n.begin(), n.end());
    // Over 240 calls, 240 distinct numbers topped by 240 mean every call got its own number from 1
    // up; a duplicate or a refused station's -1 would break the counts.
    EXPECT_EQ(all.size(), 240u);
    EXPECT_EQ(*all.rbegin(), 240);
}
}

namespace {
TEST(EntryRulesTest, header_checks_follow_the_third_party_and_line_one_settings)
{
    Company co;
    co.journal("51", "BANQUE", "T", "512000000");
    // The supplier is seeded straight into the second database, which the rules read for supplier
    // codes.
    co.talvero().execute("INSERT INTO strfournis (fou_cod, fou_nom) VALUES ('000123', 'DUPONT')");
    const EntryRules purchases(EntryConfig::purchases(), co.compta(), co.talvero());
    struct Case { const char* name; HeaderInput in; std::optional<QString> message; };
    const QString ok = "05/03/2026";
    // The supplier box is read by its code before the first " # ". A known code passes, alone or
    // in a full item; an empty box, the creation item and an unknown code are refused with one
    // message, unless the last field holds that same code. Blanks make a label, a negative total
    // passes, three decimals do not.
    const std::vector<Case> cases = {
        {"supplier item", {ok, "L", "000123 # DUPONT # LYON", "10", {}}, std::nullopt},
        {"code alone", {ok, "L", "000123", "10", {}}, std::nullopt},
        {"empty box", {ok, "L", "", "10", {}}, "Veuillez sélectionner un fournisseur"},
        {"creation item", {ok, "L", "Créer un compte", "10", {}}, "Veuillez sélectionner un fournisseur"},
        {"unknown supplier", {ok, "L", "000999 # fournisseur inconnu", "10", {}}, "Veuillez sélectionner un fournisseur"},
        {"reopened piece keeps its gone supplier", {ok, "L", "000999 # fournisseur inconnu", "10", "000999"}, std::nullopt},
        {"label of blanks is a label", {ok, "  ", "000123", "10", {}}, std::nullopt},
        {"negative total", {ok, "L", "000123", "-10", {}}, std::nullopt},
        {"three decimals", {ok, "L", "000123", "10,555", {}}, "montant de l'opération incorrect"},
    };
    for (const Case& c : cases) {
        const auto r = purchases.checkHeader(c.in);
        // checkHeader gives nothing when the header passes, else a refusal whose message is
        // compared.
        EXPECT_EQ(r ? std::optional<QString>(r->message) : std::nullopt, c.message) << c.name;
    }

    EntryConfig bank = EntryConfig::purchases();
    // With line one on the journal account no third party is checked, so an empty supplier passes
    // even with an empty supplier database; journalAccount returns the account stored for journal
    // 51.
    bank.lineOne = EntryConfig::LineOne::JournalAccount;
    const EntryRules treasury(bank, co.compta(), Database());
    EXPECT_FALSE(treasury.checkHeader({ok, "L", "", "10", {}})) << "no third party on a bank line 1";
    EXPECT_EQ(treasury.journalAccount("51"), "512000000");
}
}
