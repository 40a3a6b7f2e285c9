/*
 * Builds the closed-months purchase entry window from EntryConfig::purchasesClosedMonths(), named
 * QD_saiach_h.
 */
#include "entry/QD_saiach_h.h"

QD_saiach_h::QD_saiach_h(QWidget* parent) : EntryWindow(EntryConfig::purchasesClosedMonths(), parent)
{
    setObjectName(QStringLiteral("QD_saiach_h"));
}
