#pragma once
#include <QString>

// Why a header or a line is not written, and the box that gets the focus back.
struct Refusal {
    enum class Field { Date, ThirdParty, Label, Total, Account, Amount };
    Field field;
    QString message;
};
