/*
 * Implements PageWriter on a QPrinter, either a printer or a PDF file, converting twips to device
 * pixels at the printer's resolution. The QPainter is created by the first drawing call through
 * begin(), so orientation and font may be set before any output. Once painting starts,
 * setOrientation has no effect. setFont keeps the font in font_ and applies it to the painter when
 * one exists.
 */
#include "common/print/QtPageWriter.h"
#include <QFontMetricsF>

PrinterSettings systemPrinter;

namespace {
// The fonts of the reports, by their metric-compatible free twins.
QString family(const QString& name)
{
    // Matched on the lowercased name, in this order: "Courier New" becomes "Liberation Mono",
    // "Arial Narrow" becomes "Liberation Sans", and any other name is passed through unchanged.
    const QString n = name.toLower();
    if (n.contains(QLatin1String("times")))
        return QStringLiteral("Liberation Serif");
    if (n.contains(QLatin1String("courier")))
        return QStringLiteral("Liberation Mono");
    if (n.contains(QLatin1String("arial")) || n.contains(QLatin1String("sans")))
        return QStringLiteral("Liberation Sans");
    return name;
}
}

QtPageWriter::QtPageWriter(const PrinterSettings& s, const QString& title) : printer_(QPrinter::HighResolution)
{
    // A PDF file takes precedence over a named printer; with neither, the QPrinter keeps its
    // default printer.
    if (!s.outputFile.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(s.outputFile);
    } else if (!s.printerName.isEmpty()) {
        printer_.setPrinterName(s.printerName);
    }
    printer_.setCopyCount(s.copies);
    printer_.setDuplex(s.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer_.setPageOrientation(s.orientation);
    printer_.setColorMode(QPrinter::GrayScale);
    // Full-page mode puts the origin at the paper's corner rather than the printable area, as the
    // twip coordinates expect.
    printer_.setFullPage(true);
    printer_.setDocName(title);
    font_ = QFont(family(QStringLiteral("Times New Roman")), 10);
}

QtPageWriter::~QtPageWriter()
{
    // A job dropped without end() still finishes the pages already drawn.
    if (painter_)
        painter_->end();
}

void QtPageWriter::setOrientation(QPageLayout::Orientation o)
{
    if (!painter_)
        printer_.setPageOrientation(o);
}

void QtPageWriter::begin()
{
    if (painter_)
        return;
    painter_ = std::make_unique<QPainter>();
    painter_->begin(&printer_);
    painter_->setFont(font_);
}

// At 600 dpi, 720 twips (half an inch) become 300 device pixels; dy uses the same factor.
double QtPageWriter::dx(int twips) const { return twips * printer_.resolution() / 1440.0; }
double QtPageWriter::dy(int twips) const { return twips * printer_.resolution() / 1440.0; }

void QtPageWriter::setFont(const QString& name, double points, bool bold, bool italic, bool underline)
{
    font_ = QFont(family(name));
    font_.setPointSizeF(points);
    font_.setBold(bold);
    font_.setItalic(italic);
    font_.setUnderline(underline);
    if (painter_)
        painter_->setFont(font_);
}

void QtPageWriter::text(int x, int y, const QString& s)
{
    begin();
    // drawText places the baseline at the given point, so the ascent is added to make y the top of
    // the text box.
    const QFontMetricsF fm(font_, &printer_);
    painter_->drawText(QPointF(dx(x), dy(y) + fm.ascent()), s);
}

void QtPageWriter::textRight(int xRight, int y, const QString& s) { text(xRight - textWidth(s), y, s); }

void QtPageWriter::textCentre(int xCentre, int y, const QString& s) { text(xCentre - textWidth(s) / 2, y, s); }

void QtPageWriter::line(int x1, int y1, int x2, int y2)
{
    begin();
    painter_->drawLine(QPointF(dx(x1), dy(y1)), QPointF(dx(x2), dy(y2)));
}

void QtPageWriter::box(int x1, int y1, int x2, int y2)
{
    begin();
    painter_->drawRect(QRectF(QPointF(dx(x1), dy(y1)), QPointF(dx(x2), dy(y2))));
}

void QtPageWriter::newPage()
{
    begin();
    printer_.newPage();
    ++page_;
}

void QtPageWriter::end()
{
    // Starts the painter if nothing was drawn yet, so even an empty job opens and closes the
    // printer.
    begin();
    painter_->end();
    painter_.reset();
}

int QtPageWriter::pageWidth() const
{
    // A point is 20 twips: an A4 width of 595 points gives 11900.
    return int(printer_.pageLayout().fullRectPoints().width() * 20);
}

int QtPageWriter::pageHeight() const
{
    return int(printer_.pageLayout().fullRectPoints().height() * 20);
}

int QtPageWriter::textWidth(const QString& s) const
{
    // Metrics taken against the printer give widths in device pixels, which are divided back to
    // twips at its resolution.
    const QFontMetricsF fm(font_, const_cast<QPrinter*>(&printer_));
    return int(fm.horizontalAdvance(s) * 1440.0 / printer_.resolution());
}
