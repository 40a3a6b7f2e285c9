/*
 * Records each PageWriter call into lists instead of drawing, with a fixed-width text measure so
 * tests can check positions exactly.
 */
#include "common/print/RecordingPageWriter.h"

RecordingPageWriter::RecordingPageWriter(const PrinterSettings& s, const QString& title) : settings_(s), title_(title) {}

void RecordingPageWriter::setOrientation(QPageLayout::Orientation o) { settings_.orientation = o; }

// Italic and underline are dropped; only family, size and bold are recorded with each text.
void RecordingPageWriter::setFont(const QString& family, double points, bool bold, bool, bool)
{
    font_ = family;
    points_ = points;
    bold_ = bold;
}

void RecordingPageWriter::text(int x, int y, const QString& s)
{
    texts_.push_back({page_, x, y, s, font_, points_, bold_, Text::Left});
}

void RecordingPageWriter::textRight(int xRight, int y, const QString& s)
{
    // Stores the computed left edge: "Total" at 10 points is 5×10×10 = 500 twips wide, so xRight
    // 9000 gives x 8500.
    texts_.push_back({page_, xRight - textWidth(s), y, s, font_, points_, bold_, Text::Right});
}

void RecordingPageWriter::textCentre(int xCentre, int y, const QString& s)
{
    texts_.push_back({page_, xCentre - textWidth(s) / 2, y, s, font_, points_, bold_, Text::Centre});
}

void RecordingPageWriter::line(int x1, int y1, int x2, int y2) { strokes_.push_back({page_, x1, y1, x2, y2, false}); }

void RecordingPageWriter::box(int x1, int y1, int x2, int y2) { strokes_.push_back({page_, x1, y1, x2, y2, true}); }

// A4 in twips.
int RecordingPageWriter::pageWidth() const { return settings_.orientation == QPageLayout::Portrait ? 11906 : 16838; }
// Landscape swaps the two A4 sides, following the last setOrientation.
int RecordingPageWriter::pageHeight() const { return settings_.orientation == QPageLayout::Portrait ? 16838 : 11906; }

int RecordingPageWriter::textWidth(const QString& s) const { return int(s.size() * 10 * points_); }

// Texts come out in the order they were drawn.
QStringList RecordingPageWriter::textsOnPage(int page) const
{
    QStringList out;
    for (const Text& t : texts_)
        if (t.page == page)
            out << t.text;
    return out;
}

bool RecordingPageWriter::contains(const QString& s) const { return find(s) != nullptr; }

// The pointer is into texts_ and stays valid only until another text is recorded.
const RecordingPageWriter::Text* RecordingPageWriter::find(const QString& s) const
{
    for (const Text& t : texts_)
        if (t.text == s)
            return &t;
    return nullptr;
}
