#include "common/ui/Form.h"
#include <QCloseEvent>

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Closing a window unloads it: the next opening loads it anew.
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form::closeEvent(QCloseEvent* e)
{
    if (queryUnload()) {
        unloaded_ = true;
        e->accept();
    }
    else
        e->ignore();
}
