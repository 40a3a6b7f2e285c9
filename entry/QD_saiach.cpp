/*
 * Builds the purchase entry window from EntryConfig::purchases(), named QD_saiach.
 */
#include "entry/QD_saiach.h"

QD_saiach::QD_saiach(QWidget* parent) : EntryWindow(EntryConfig::purchases(), parent)
{
    setObjectName(QStringLiteral("QD_saiach"));
}
