/*
 * Runs the entry window's checks against the configured period, the chart of accounts in the
 * reference database and the third-party table. Each check returns nothing, or the first Refusal
 * it finds with its field and French message. Header checks run date, label, third party, then
 * total, and line checks cover the account and the amount. Account and third-party lookups are
 * count queries. When the third-party database is closed, thirdPartyExists finds no third party at
 * all.
 */
#include "entry/EntryRules.h"
#include "common/core/Dates.h"

const QString EntryRules::kDateRequired = QStringLiteral("date de l'opération obligatoire");
const QString EntryRules::kLabelRequired = QStringLiteral("libellé de l'opération obligatoire");
const QString EntryRules::kTotalRequired = QStringLiteral("montant de l'opération obligatoire");
const QString EntryRules::kTotalInvalid = QStringLiteral("montant de l'opération incorrect");
const QString EntryRules::kSelectAccount = QStringLiteral("Veuillez sélectionner un compte");
const QString EntryRules::kAmountInvalid = QStringLiteral("montant incorrect");
const QString EntryRules::kAmountZero = QStringLiteral("Le montant doit être supérieur à 0");

EntryRules::EntryRules(EntryConfig config, Database reference, Database thirdParties)
    : cfg_(std::move(config)), ref_(std::move(reference)), tiers_(std::move(thirdParties))
{
}

std::optional<Refusal> EntryRules::checkDate(const QString& date) const
{
    // An empty text and the empty-date text of dates both count as a missing date.
    if (date.isEmpty() || date == dates::kEmptyDate)
        return Refusal{Refusal::Field::Date, kDateRequired};
    // A text that is no date never reaches the period test as such.
    if (!dates::isValid(date))
        return Refusal{Refusal::Field::Date, kDateRequired};
    const QString k = dates::key(date);
    // The period test works on the date key, not on the typed text, and config.dateRule picks
    // which test applies.
    switch (cfg_.dateRule) {
    case EntryConfig::DateRule::OpenPeriod:
        if (!dates::inOpenPeriod(k))
            return Refusal{Refusal::Field::Date, dates::openPeriodMessage()};
        break;
    case EntryConfig::DateRule::BeforePeriodStart:
        if (!dates::beforeOpenPeriod(k))
            return Refusal{Refusal::Field::Date, dates::closedMonthMessage()};
        break;
    }
    return std::nullopt;
}

std::optional<Refusal> EntryRules::checkHeader(const HeaderInput& h) const
{
    if (auto r = checkDate(h.date))
        return r;
    // A label of blanks is not empty.
    if (h.label.isEmpty())
        return Refusal{Refusal::Field::Label, kLabelRequired};
    if (cfg_.lineOne == EntryConfig::LineOne::ThirdParty && !thirdPartyCode(h.thirdParty, h.keptCode))
        return Refusal{Refusal::Field::ThirdParty, cfg_.thirdParty.missingMessage};
    // An unparsable, non-blank total is "incorrect". A blank or zero total falls through to
    // "obligatoire" on the next test: "abc" gives kTotalInvalid, while "" and "0" give
    // kTotalRequired.
    if (!Amount::parse(h.total) && !h.total.trimmed().isEmpty())
        return Refusal{Refusal::Field::Total, kTotalInvalid};
    if (!headerTotal(h.total))
        return Refusal{Refusal::Field::Total, kTotalRequired};
    return std::nullopt;
}

bool EntryRules::thirdPartyExists(const QString& code) const
{
    if (code.isEmpty() || !tiers_.isOpen())
        return false;
    const ThirdPartyKind& t = cfg_.thirdParty;
    // The table and code field come from the config and are placed into the SQL text; only the
    // code is bound.
    return tiers_.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(t.table, t.codeField), {code})
               .toInt() > 0;
}

std::optional<QString> EntryRules::thirdPartyCode(const QString& box, const QString& keptCode) const
{
    // Items are "code # name # town": the code is the text before " #".
    const int sep = box.indexOf(QStringLiteral(" #"));
    // "012345 # NAME # TOWN" gives "012345"; a box without " #" is taken whole and trimmed.
    const QString code = (sep >= 0 ? box.left(sep) : box).trimmed();
    if (code.isEmpty())
        return std::nullopt;
    // The kept code passes without a lookup, so the header of a reopened piece validates even when
    // its third party is no longer in the table.
    if (!keptCode.isEmpty() && code == keptCode)
        return code;
    if (thirdPartyExists(code))
        return code;
    return std::nullopt;
}

std::optional<Amount> EntryRules::headerTotal(const QString& text)
{
    const auto a = Amount::parse(text);
    if (!a || a->isZero())
        return std::nullopt;
    return a;
}

QString EntryRules::journalAccount(const QString& journal) const
{
    return ref_.scalar(QStringLiteral("SELECT jrx_aff FROM strparjrx WHERE jrx_num = ?"), {journal}).toString();
}

bool EntryRules::accountExists(const QString& account) const
{
    if (account.isEmpty())
        return false;
    return ref_.scalar(QStringLiteral("SELECT count(*) FROM strplan WHERE cpt_aff = ?"), {account}).toInt() > 0;
}

std::optional<Refusal> EntryRules::checkAccount(const QString& account) const
{
    // The chooser's placeholder and any "Créer" item are refused before the chart is searched; an
    // empty account fails inside accountExists.
    if (account == QStringLiteral("Sélection") || account.left(5) == QStringLiteral("Créer") || !accountExists(account))
        return Refusal{Refusal::Field::Account, kSelectAccount};
    return std::nullopt;
}

std::optional<Refusal> EntryRules::checkAmount(const QString& text)
{
    // Only parsing is judged here. The window refuses 0 itself on a new line and treats it as a
    // removal on a rewrite.
    if (!Amount::parse(text))
        return Refusal{Refusal::Field::Amount, kAmountInvalid};
    return std::nullopt;
}
