#pragma once
#include "common/core/Amount.h"
#include "common/db/Database.h"
#include "entry/EntryConfig.h"
#include "entry/HeaderInput.h"
#include "entry/Refusal.h"
#include <optional>

// The checks of an entry window before anything is written, with their French
// messages, in the order the window runs them. Widget-free: the window reads
// its boxes, asks here, and shows the refusal.
class EntryRules {
public:
    // `reference` holds the chart of accounts, `thirdParties` the third-party
    // table of config.thirdParty (it may be closed when the config needs none).
    EntryRules(EntryConfig config, Database reference, Database thirdParties);

    // Operation date: required, then inside the configured period.
    std::optional<Refusal> checkDate(const QString& date) const;
    // Date, label, third party, total: the first that fails.
    std::optional<Refusal> checkHeader(const HeaderInput& h) const;

    // The six-digit code read from the left of a third-party box, when such a
    // third party exists (or it is the kept code); nothing otherwise.
    std::optional<QString> thirdPartyCode(const QString& box, const QString& keptCode = {}) const;
    bool thirdPartyExists(const QString& code) const;
    // The total of a header: a valid amount other than 0.
    static std::optional<Amount> headerTotal(const QString& text);

    // The journal's own account (jrx_aff), line 1 of a treasury piece.
    QString journalAccount(const QString& journal) const;

    // The account of a line, as the chooser gives it: an account of the chart.
    std::optional<Refusal> checkAccount(const QString& account) const;
    bool accountExists(const QString& account) const;
    // The amount of a line: a number (0 is for the caller to judge).
    static std::optional<Refusal> checkAmount(const QString& text);

    static const QString kDateRequired;
    static const QString kLabelRequired;
    static const QString kTotalRequired;
    static const QString kTotalInvalid;
    static const QString kSelectAccount;
    static const QString kAmountInvalid;
    static const QString kAmountZero;

private:
    EntryConfig cfg_;
    Database ref_;
    Database tiers_;
};
