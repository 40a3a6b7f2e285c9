#pragma once
#include <QStringList>
#include <QTableWidget>

// The documents grid of the customer and supplier windows (`DBGrid2`, one column
// "Nom du document"). The list is kept by the window in memory: no shared work
// table, so two windows or workstations never mix their lists.
//
//   list(folder)  the ordinary files of `folder` (no sub-folders, hidden or
//                 system files), names trimmed, in name order ignoring case as
//                 the database sorts text; a folder that does not exist, holds
//                 no file or is an empty text gives an empty list, no message.
//   clearList()   empties the list (a new record).
//   files()       the names listed; folder() the folder they came from.
//   visualise(r)  the document of row r: asks "Voulez-vous visualiser " name
//                 " ? " (Yes/No); on Yes writes its full path (folder "/" name)
//                 into the link file and opens it with `ouvre_document`, owned by
//                 the grid's window. A user's click or Enter on a row runs it.
//
// The window names it: `auto* g = new DocumentList(frame); g->setObjectName("DBGrid2");`
class DocumentList : public QTableWidget {
    Q_OBJECT
public:
    explicit DocumentList(QWidget* parent = nullptr);

    void list(const QString& folder);
    void clearList();
    const QStringList& files() const { return files_; }
    QString folder() const { return folder_; }
    QString path(int row) const;   // folder "/" name
    void visualise(int row);

private:
    void show_list();
    QString folder_;
    QStringList files_;
};
