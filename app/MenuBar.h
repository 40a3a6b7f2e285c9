#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <QStringList>
#include <vector>

// What choosing an item does.
enum class MenuAct {
    Window,          // opens `window` (or `variant` for its profiles) through the registry
    Nothing,         // a separator, or an item that does nothing
    Quit,            // closes the main window and ends the program
    ChangeCompany,   // the company list again, to load another company
    CompanyPassword, // the company list again, to change a company password
    History,         // the service-password frame in front of the history menu window
    Tools,           // the service-password frame in front of the maintenance tools
    Program,         // starts a sibling program of the program folder
};

// One item of a menu bar as the window is built: its name, caption, parent
// menu, built state, and what it does.
struct MenuItem {
    QString name;
    QString caption;
    QString parent;            // empty for a top menu or a top-level item
    bool submenu = false;      // a menu holding items
    bool hidden = false;
    bool disabled = false;
    MenuAct act = MenuAct::Window;
    // The window opened (also the window behind a password frame). Actions of
    // another area that are no window are registered under the item's name.
    QString window;
    QString variant;           // variant window for the profiles below
    QStringList variantProfiles;
    QStringList profiles;      // enabled only for these profiles after a company load (empty: all)
    QStringList onlyProfiles;  // opens its window only for these profiles, else does nothing
    QString program;           // Program: installation setting key of the program name
    QString programFile;       // Program: the name used when the installation names none
};

// The window an item opens for a profile code: the variant when the profile is
// listed (exact, case-sensitive), else the base window; empty when the item
// opens nothing for that profile.
QString windowFor(const MenuItem& item, const QString& profile);

// The items of the main window's menu bar, in order.
const std::vector<MenuItem>& mainMenu();
// The items of the history and local menu windows.
const std::vector<MenuItem>& historyMenu();
const std::vector<MenuItem>& localMenu();

class QMenuBar;
class QAction;

// Builds the menus of `items` into `bar`, each action and menu named after its
// item; `chosen` runs with the item's name when an item is chosen. Returns
// the actions by name (a sub-menu's action under the menu's name).
QHash<QString, QAction*> buildMenuBar(QMenuBar* bar, const std::vector<MenuItem>& items,
                                      const std::function<void(const QString&)>& chosen);
// The item of that name in a table, or null.
const MenuItem* findItem(const std::vector<MenuItem>& items, const QString& name);
