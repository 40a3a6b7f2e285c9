/*
 * A one-column table listing the files of a folder and opening one on request. list and clearList
 * set the folder and the name list kept in memory, and show_list rebuilds the rows from them. path
 * and visualise index that same list by row, so the rows and files_ must stay aligned. A click or
 * activation calls visualise, which asks for confirmation, writes the file's path to the link file
 * and opens it.
 */
#include "thirdparty/DocumentList.h"
#include "common/core/Install.h"
#include "common/core/AppError.h"
#include "common/ui/Modulread.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include <QDir>
#include <QHeaderView>
#include <algorithm>

DocumentList::DocumentList(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(1);
    setHorizontalHeaderLabels({QStringLiteral("Nom du document")});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The user's choice only: filling the list moves no row and asks nothing.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { visualise(row); });
    // setItem emits neither signal, so only user actions open a document.
    connect(this, &QTableWidget::cellActivated, this, [this](int row, int) { visualise(row); });
}

void DocumentList::list(const QString& folder)
{
    // The folder is kept even when it does not exist, so folder() still returns it.
    folder_ = folder.trimmed();
    files_.clear();
    if (!folder_.isEmpty()) {
        const QDir dir(folder_);
        if (dir.exists()) {
            for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort))
                files_ << fi.fileName().trimmed();
        }
        // Name order as the database compares text: case ignored.
        std::sort(files_.begin(), files_.end(), [](const QString& a, const QString& b) {
            const int c = QString::compare(a, b, Qt::CaseInsensitive);
            // Names equal when case is ignored fall back to a case-sensitive compare, so "A.pdf"
            // comes before "a.pdf" and the order is fixed.
            return c != 0 ? c < 0 : a < b;
        });
    }
    show_list();
}

void DocumentList::clearList()
{
    folder_.clear();
    files_.clear();
    show_list();
}

void DocumentList::show_list()
{
    // Setting the count to zero first drops the old items before the new rows are made.
    setRowCount(0);
    setRowCount(int(files_.size()));
    for (int i = 0; i < files_.size(); ++i)
        setItem(i, 0, new QTableWidgetItem(files_[i]));
}

QString DocumentList::path(int row) const
{
    if (row < 0 || row >= files_.size())
        return {};
    // The separator between folder and name comes from install::folderPath.
    return install::folderPath(folder_) + files_[row];
}

void DocumentList::visualise(int row)
{
    // Rows outside the list are ignored.
    if (row < 0 || row >= files_.size())
        return;
    if (msgbox(QStringLiteral("Voulez-vous visualiser ") + files_[row] + QStringLiteral(" ? "), Buttons::YesNo,
               Icon::Question) == Answer::No)
        return;
    try {
        ui().setWaitCursor(true);
        writeLinkFile(path(row));
        ouvre_document(linkFilePath(), window());
    } catch (const AppError& e) {
        aff_erreur(e);
    }
    // The wait cursor is reset after an AppError has been shown as well.
    ui().setWaitCursor(false);
}
