/*
 * Turns the selection frame's texts into a parameterised strclient query. The helpers split "code
 * # name" list items, pad numeric codes to six digits and escape LIKE wildcards.
 * req_grille_clients adds one where clause per criterion, taking a typed box before its list, and
 * appends bound values in the same order as the placeholders. The result holds the unordered query
 * and a copy ordered by code or name; run is false when no query should run.
 */
#include "thirdparty/CltSelection.h"
#include <QRegularExpression>
#include <QStringList>

namespace clt {

QString itemCode(const QString& item)
{
    const int p = item.indexOf(QLatin1String(" # "));
    // With a separator, the code is the untrimmed text before it: "000123 # DUPONT" gives
    // "000123".
    return p < 0 ? item.trimmed() : item.left(p);
}

QString itemName(const QString& item)
{
    const int p = item.indexOf(QLatin1String(" # "));
    if (p < 0)
        return item.trimmed();
    const int q = item.indexOf(QLatin1String(" # "), p + 3);
    // "000123 # DUPONT # PARIS" gives "DUPONT"; without a second separator, the rest of the text
    // is returned.
    return q < 0 ? item.mid(p + 3) : item.mid(p + 3, q - p - 3);
}

QString format6(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*\\d+\\s*$"));
    if (!whole.match(text).hasMatch())
        return text;
    QString digits = text.trimmed();
    // Leading zeros are dropped only while the text is longer than six: "00012345" becomes
    // "012345", and " 42 " becomes "000042".
    while (digits.size() > 6 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.rightJustified(6, QLatin1Char('0'));
}

namespace {
// A commercial-code list sets a criterion unless its item begins with "999"
// or it was emptied by hand.
bool codeCriterion(const QString& text, QString& code)
{
    // The "999" test is made on the untrimmed text, so a leading blank defeats it.
    if (text.startsWith(QLatin1String("999")) || text.trimmed().isEmpty())
        return false;
    code = itemCode(text);
    return true;
}

// Escapes the LIKE wildcards of a searched text.
QString likeLiteral(const QString& s)
{
    QString out;
    for (QChar c : s) {
        // The backslash is escaped too, matching the ESCAPE clause: "10%" becomes "10\%".
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}
}

CltSelection req_grille_clients(const CltSelectionInput& in)
{
    CltSelection out;
    QStringList where;
    QVariantList params;
    const bool kx = in.profile == QLatin1String("KX");

    if (kx) {
        where << QStringLiteral("clt_cod < ?");
        params << kKxLimit;
    }

    // Code range: a typed bound wins over its list.
    QString lo = QStringLiteral("000000");
    // The typed box wins. A list item beginning "999999", or a blank one, leaves the default
    // bound.
    if (!in.selcodd.isEmpty())
        lo = format6(in.selcodd);
    else if (!in.combo10.startsWith(QLatin1String("999999")) && !in.combo10.trimmed().isEmpty())
        lo = itemCode(in.combo10);
    where << QStringLiteral("clt_cod >= ?");
    // The code bounds are compared as text, so they only order numerically when they are six
    // digits long.
    params << lo;

    QString hi = QStringLiteral("999999");
    if (!in.selcodf.isEmpty())
        hi = format6(in.selcodf);
    else if (!in.combo11.startsWith(QLatin1String("999999")) && !in.combo11.trimmed().isEmpty())
        hi = itemCode(in.combo11);
    where << QStringLiteral("clt_cod <= ?");
    params << hi;

    // Lower name bound, or a search anywhere in the name after "%".
    QString nd;
    if (!in.selnomd.isEmpty())
        nd = in.selnomd;
    else if (!in.combo12.startsWith(QLatin1String("999999")) && !in.combo12.trimmed().isEmpty())
        nd = itemName(in.combo12);
    // For KX, apostrophes become blanks before the length is measured.
    if (kx)
        nd.replace(QLatin1Char('\''), QLatin1Char(' '));
    const int n = int(nd.trimmed().size());
    if (nd.startsWith(QLatin1Char('%'))) {
        // A lone "%" (after trimming) stops the selection: run is false and both queries stay
        // empty.
        if (n == 1) {
            out.run = false;
            return out;
        }
        where << QStringLiteral("clt_nom LIKE ? ESCAPE '\\'");
        // The text after "%" is trimmed and escaped, then searched anywhere in the name.
        params << QStringLiteral("%") + likeLiteral(nd.mid(1).trimmed()) + QStringLiteral("%");
    } else if (n != 0) {
        where << QStringLiteral("substr(clt_nom, 1, ?) >= ? COLLATE NOCASE");
        // The name is compared on as many characters as the bound has: "du" keeps DUPONT and every
        // name sorting after it, case ignored.
        params << n << nd.trimmed();
    }

    // Upper name bound: the names that begin at or below it.
    QString nf;
    if (!in.selnomf.isEmpty())
        nf = in.selnomf;
    else if (!in.combo13.startsWith(QLatin1String("999999")) && !in.combo13.trimmed().isEmpty())
        nf = itemName(in.combo13);
    if (!nf.trimmed().isEmpty()) {
        where << QStringLiteral("substr(clt_nom, 1, ?) <= ? COLLATE NOCASE");
        // Measured on its own length, the upper bound "DU" still keeps DUPONT, because its first
        // two letters equal the bound.
        params << int(nf.trimmed().size()) << nf.trimmed();
    }

    // Any text not beginning "Tous" filters on the tour day, trimmed.
    if (!in.combo14.startsWith(QLatin1String("Tous"))) {
        where << QStringLiteral("clt_tour1 = ?");
        params << in.combo14.trimmed();
    }

    QString code;
    if (codeCriterion(in.combo30, code)) {
        where << QStringLiteral("clt_cdf = ?");
        params << code;
    }
    if (codeCriterion(in.combo40, code)) {
        where << QStringLiteral("clt_cdsf = ?");
        params << code;
    }
    if (codeCriterion(in.combo50, code)) {
        where << QStringLiteral("clt_rep = ?");
        params << code;
    }
    // The discount list holds discount classes: it filters on the class.
    if (codeCriterion(in.combo60, code)) {
        where << QStringLiteral("clt_crem = ?");
        params << code;
    }
    // The dealer and parts-discount lists count only for QZ, and the commercial list only for ZK.
    if (in.profile == QLatin1String("QZ")) {
        if (codeCriterion(in.combo70, code)) {
            where << QStringLiteral("clt_concess = ?");
            params << code;
        }
        if (codeCriterion(in.combo90, code)) {
            where << QStringLiteral("clt_rempa = ?");
            params << code;
        }
    }
    if (in.profile == QLatin1String("ZK") && codeCriterion(in.combo80, code)) {
        where << QStringLiteral("clt_comm = ?");
        params << code;
    }
    if (in.check8)
        where << QStringLiteral("clt_edtr = 'O'");
    if (in.check9)
        where << QStringLiteral("clt_rbl = 'O'");
    if (in.check10) {
        where << QStringLiteral("clt_resp <> ?");
        params << kActifs;
    }

    // where always holds the two code clauses, so the joined condition is never empty.
    out.req_clt.select = QStringLiteral("Select * from strclient where ") + where.join(QStringLiteral(" and "));
    out.req_clt.params = params;
    // req_liste shares the select text and params; only its order differs.
    out.req_liste = out.req_clt;
    out.req_liste.order = in.sortByCode ? QStringLiteral("clt_cod") : QStringLiteral("clt_nom");
    return out;
}
}
