/*
 * Declares a test double for PageWriter that records texts and strokes with their page, plus
 * read-back helpers. Page number, orientation and current font are kept as plain fields. After a
 * report runs, tests can check both what was drawn and the final layout state.
 */
#pragma once
#include "common/print/PageWriter.h"
#include <QStringList>
#include <vector>

// Keeps every text, line and box with its page and position, so tests can
// read back what a report printed.
class RecordingPageWriter : public PageWriter {
public:
    // x is always the left edge actually used, also for right- and centre-aligned texts; align
    // tells which call made it.
    struct Text {
        int page;
        int x, y;          // top-left, twips
        QString text;
        QString font;
        double points;
        bool bold;
        enum Align { Left, Right, Centre } align;
    };
    // A line or, when isBox, a rectangle by opposite corners, with the coordinates as passed.
    struct Stroke {
        int page;
        int x1, y1, x2, y2;
        bool isBox;
    };

    explicit RecordingPageWriter(const PrinterSettings& s = {}, const QString& title = {});
    void setOrientation(QPageLayout::Orientation o) override;
    void setFont(const QString& family, double points, bool bold, bool italic, bool underline) override;
    void text(int x, int y, const QString& s) override;
    void textRight(int xRight, int y, const QString& s) override;
    void textCentre(int xCentre, int y, const QString& s) override;
    void line(int x1, int y1, int x2, int y2) override;
    void box(int x1, int y1, int x2, int y2) override;
    // Only advances the page number; nothing marks where a page ended apart from each item's page.
    void newPage() override { ++page_; }
    void end() override { ended_ = true; }
    int page() const override { return page_; }
    int pageWidth() const override;
    int pageHeight() const override;
    int textWidth(const QString& s) const override;  // a fixed 100 twips a character per 10 points

    // Reading back
    const std::vector<Text>& texts() const { return texts_; }
    const std::vector<Stroke>& strokes() const { return strokes_; }
    // Pages start at 1, so the current page number is also the number of pages.
    int pageCount() const { return page_; }
    bool ended() const { return ended_; }
    QString title() const { return title_; }
    PrinterSettings settings() const { return settings_; }
    QPageLayout::Orientation orientation() const { return settings_.orientation; }
    QStringList textsOnPage(int page) const;
    bool contains(const QString& s) const;
    const Text* find(const QString& s) const;   // first text equal to s

private:
    PrinterSettings settings_;
    QString title_;
    QString font_ = QStringLiteral("Times New Roman");
    double points_ = 10;
    bool bold_ = false;
    int page_ = 1;
    bool ended_ = false;
    std::vector<Text> texts_;
    std::vector<Stroke> strokes_;
};
