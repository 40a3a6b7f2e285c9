#pragma once
#include <QString>

// A piece header as typed, before it is checked.
struct HeaderInput {
    QString date;        // operation date box, "__/__/____" when empty
    QString label;       // mvt_lib
    QString thirdParty;  // third-party box: "code # name # town", or what was typed
    QString total;       // total box text
    // A reopened piece keeps its stored third party even when it has gone from
    // the file since: this code is then accepted as it is.
    QString keptCode;
};
