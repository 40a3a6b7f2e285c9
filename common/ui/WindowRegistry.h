#pragma once
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

class Form;

// Windows open each other by name through this registry, never by including
// each other's class. A window exists once: opened again, it is only shown.
class WindowRegistry {
public:
    using Factory = std::function<Form*()>;
    static WindowRegistry& instance();

    void add(const QString& name, Factory factory);
    bool has(const QString& name) const { return factories_.contains(name); }
    // Creates (and loads) the window on first use, then shows and raises it.
    Form* open(const QString& name);
    // The loaded window of that name, or null.
    Form* find(const QString& name) const;
    QList<Form*> openWindows() const;
    // Asks every loaded window to close; false when one refused.
    bool closeAll();

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<Form>> windows_;
};
