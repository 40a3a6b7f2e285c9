#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QMainWindow;
class QAction;

// One item of a menu bar as the window is built: its name, caption, parent
// menu, built state, and the window it opens (with a variant by profile code).
struct MenuItem {
    QString name;
    QString caption;
    QString parent;            // empty for a top menu
    bool submenu = false;      // a menu holding items
    bool hidden = false;
    bool disabled = false;
    QString window;            // base window opened
    QString variant;           // variant window for the profiles below
    QStringList variantProfiles;
    QStringList profiles;      // enabled only for these profiles after a company load (empty: all)
};

// The window an item opens for a profile code: the variant when the profile is
// listed (exact, case-sensitive), else the base window.
QString windowFor(const MenuItem& item, const QString& profile);

// The items of the main window's menu bar, in order.
const std::vector<MenuItem>& mainMenu();
