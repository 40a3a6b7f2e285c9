#pragma once
#include <QString>

// The third party named in a piece header: where it is kept and the account it
// gives line 1 (prefix followed by its six-digit code).
struct ThirdPartyKind {
    QString file = QStringLiteral("talvero.mdb");
    QString table = QStringLiteral("strfournis");
    QString codeField = QStringLiteral("fou_cod");
    QString nameField = QStringLiteral("fou_nom");
    QString townField = QStringLiteral("fou_vil");
    QString accountPrefix = QStringLiteral("401");
    // Shown when the header names no existing third party.
    QString missingMessage = QStringLiteral("Veuillez sélectionner un fournisseur");
};

// What sets the copies of the entry window apart. The engine (EntryLedger,
// EntryRules) and the window base (EntryWindow) read nothing else to decide.
struct EntryConfig {
    enum class DateRule {
        OpenPeriod,         // exo_deb_tri <= date <= exo_fin_tri
        BeforePeriodStart,  // date < exo_deb_tri (the closed months)
    };
    enum class LineOne {
        ThirdParty,       // prefix + third-party code (purchases, sales)
        JournalAccount,   // the journal's own account jrx_aff (treasury pieces)
    };

    QString entryFile = QStringLiteral("compta.mdb");      // strecrit written here
    QString referenceFile = QStringLiteral("compta.mdb");  // chart, analytic codes, journals
    DateRule dateRule = DateRule::OpenPeriod;
    QString journalKind = QStringLiteral("A");             // jrx_typ of the journals offered
    int analyticAxes = 5;                                  // 5 or 6 (mvt_ana6 owned only with 6)
    LineOne lineOne = LineOne::ThirdParty;
    ThirdPartyKind thirdParty;
    // A changed line keeps what other windows wrote on it (matching letter,
    // bank pointing, work fields). False: deleted and written anew.
    bool rewriteInPlace = true;
    // A header date moved to another day of the same month takes a new number
    // too; a date moved to another month always renumbers the piece.
    bool renumberOnDayChange = true;
    QString glvValue;                                      // what mvt_glv receives on a new line

    // Window texts.
    QString caption = QStringLiteral("Saisie des Achats");
    QString journalLabel = QStringLiteral("Journal des achats :");
    QString gridCaption = QStringLiteral("JOURNAL des ACHATS : ");

    static EntryConfig purchases();
    static EntryConfig purchasesClosedMonths();
};
