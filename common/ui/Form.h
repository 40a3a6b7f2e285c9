#pragma once
#include <QWidget>

// A window of the system. The constructor builds its controls; load() is its
// load event, run once by the registry after construction. closeEvent asks
// queryUnload() first, so a window holding unfinished work can refuse.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    virtual void load() {}
    // False keeps the window open (an unbalanced piece, for instance).
    virtual bool queryUnload() { return true; }
    // True once a close was accepted: the window is on its way out.
    bool unloaded() const { return unloaded_; }

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    bool unloaded_ = false;
};
