#pragma once
#include <QPageLayout>
#include <QString>

// The printer the reports draw on, as the printer dialog left it.
struct PrinterSettings {
    QString printerName;   // empty: the default printer
    int copies = 1;
    bool duplex = false;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString outputFile;    // a PDF file instead of a printer, when set
};
extern PrinterSettings systemPrinter;

// Reports draw in twips (1440 to the inch) from the top-left corner of the page,
// fonts in points. A text's position is the top-left of its box.
class PageWriter {
public:
    virtual ~PageWriter() = default;
    virtual void setOrientation(QPageLayout::Orientation o) = 0;  // before the first drawing
    virtual void setFont(const QString& family, double points, bool bold = false, bool italic = false,
                         bool underline = false) = 0;
    virtual void text(int x, int y, const QString& s) = 0;
    virtual void textRight(int xRight, int y, const QString& s) = 0;  // ends on xRight
    virtual void textCentre(int xCentre, int y, const QString& s) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void box(int x1, int y1, int x2, int y2) = 0;
    virtual void newPage() = 0;
    virtual void end() = 0;
    virtual int page() const = 0;          // 1 for the first page
    virtual int pageWidth() const = 0;     // twips
    virtual int pageHeight() const = 0;    // twips
    virtual int textWidth(const QString& s) const = 0;  // twips, in the current font
};
