/*
 * Declares the QPrinter-backed PageWriter; the painter is created on first use and page numbers
 * are counted locally.
 */
#pragma once
#include "common/print/PageWriter.h"
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

// Draws on a real printer or a PDF file through QPrinter.
class QtPageWriter : public PageWriter {
public:
    QtPageWriter(const PrinterSettings& s, const QString& title);
    ~QtPageWriter() override;
    void setOrientation(QPageLayout::Orientation o) override;
    void setFont(const QString& family, double points, bool bold, bool italic, bool underline) override;
    void text(int x, int y, const QString& s) override;
    void textRight(int xRight, int y, const QString& s) override;
    void textCentre(int xCentre, int y, const QString& s) override;
    void line(int x1, int y1, int x2, int y2) override;
    void box(int x1, int y1, int x2, int y2) override;
    void newPage() override;
    void end() override;
    int page() const override { return page_; }
    int pageWidth() const override;
    int pageHeight() const override;
    int textWidth(const QString& s) const override;

private:
    // Starts the painter once; later calls return at once.
    void begin();
    double dx(int twips) const;
    double dy(int twips) const;

    QPrinter printer_;
    // Null until the first drawing call and again after end().
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    // Counts newPage calls from 1; the printer's own page count is not consulted.
    int page_ = 1;
};
