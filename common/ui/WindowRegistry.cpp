/*
 * Keeps one window per name. `add` stores a factory, and `open` builds the window on first use.
 * Windows are held through `QPointer`, so a deleted window reads as null. `open`, `find`,
 * `openWindows` and `closeAll` all skip windows whose `unloaded()` is true.
 */
#include "common/ui/WindowRegistry.h"
#include "common/ui/Form.h"

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry r;
    return r;
}

void WindowRegistry::add(const QString& name, Factory factory) { factories_.insert(name, std::move(factory)); }

Form* WindowRegistry::open(const QString& name)
{
    // An existing loaded window is only shown and raised, never rebuilt.
    Form* w = find(name);
    if (!w) {
        const auto it = factories_.constFind(name);
        if (it == factories_.constEnd())
            return nullptr;
        w = it.value()();
        if (w->objectName().isEmpty())
            w->setObjectName(name);
        // Registered before `load()`, so code run during loading can already find the window by
        // its name.
        windows_.insert(name, w);
        w->load();
        // The pointer turns null when the window was deleted during its load. In either case the
        // entry is dropped and the caller gets null.
        if (!windows_.value(name) || w->unloaded()) {  // the load event closed it
            windows_.remove(name);
            return nullptr;
        }
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

Form* WindowRegistry::find(const QString& name) const
{
    Form* w = windows_.value(name).data();
    return w && !w->unloaded() ? w : nullptr;
}

QList<Form*> WindowRegistry::openWindows() const
{
    QList<Form*> out;
    for (const auto& p : windows_)
        if (p && !p->unloaded())
            out << p.data();
    return out;
}

bool WindowRegistry::closeAll()
{
    // The list is copied before closing starts, so windows that close do not disturb the loop. The
    // first refusal stops it and leaves the later windows open.
    for (Form* w : openWindows())
        if (!w->close())
            return false;
    return true;
}
