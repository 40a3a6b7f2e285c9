/*
 * Builds a standalone window around one of the static menu tables and opens the chosen item's
 * window through WindowRegistry. The table is held by reference, so it has to outlive the window,
 * as the static tables do.
 */
#include "app/MenuWindow.h"
#include "common/ui/WindowRegistry.h"
#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

MenuWindow::MenuWindow(const QString& name, const QString& caption, const std::vector<MenuItem>& items)
    : items_(items)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    layout->setMenuBar(bar);
    actions_ = buildMenuBar(bar, items, [this](const QString& n) { chosen(n); });
    const auto& reg = WindowRegistry::instance();
    // Unregistered windows are disabled once, here; nothing enables them later.
    for (const MenuItem& item : items)
        if (!item.submenu && !reg.has(item.window))
            actions_.value(item.name)->setEnabled(false);
    resize(420, 120);
}

void MenuWindow::chosen(const QString& name)
{
    if (const MenuItem* item = findItem(items_, name))
        WindowRegistry::instance().open(item->window);
}
