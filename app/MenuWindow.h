#pragma once
#include "app/MenuBar.h"
#include "common/ui/Form.h"

class QAction;

// A small window with a white background and a menu bar of its own whose
// items open entry windows through the registry; an item whose window is not
// registered stays disabled.
class MenuWindow : public Form {
    Q_OBJECT
public:
    MenuWindow(const QString& name, const QString& caption, const std::vector<MenuItem>& items);
    QAction* menuAction(const QString& name) const { return actions_.value(name); }

private:
    void chosen(const QString& name);
    const std::vector<MenuItem>& items_;
    QHash<QString, QAction*> actions_;
};
