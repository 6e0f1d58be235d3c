/*
 * Lists the sample points of solved spans as positions on the whole beam, then turns them, or the
 * points of a bending line, into a flat table and that table into text. Both table builders append
 * one value per column for each point, in column order. TableText relies on this, since it finds
 * the row ends by counting cells.
 */
#include "diagramsamples.h"

#include "numtext.h"

#include <algorithm>

namespace plankora {

namespace {

std::size_t sampleCount(const TProlet& p) {
    // The shortest array sets the count, so one index is valid in all four; if one is empty, the
    // span has no samples.
    return std::min(
        {p.sampleX.size(), p.sampleM.size(), p.sampleQLeft.size(), p.sampleQRight.size()});
}

} // namespace

bool HasDiagramSamples(const std::vector<TProlet>& prolets) {
    return std::any_of(prolets.begin(), prolets.end(),
                       [](const TProlet& p) { return sampleCount(p) > 0; });
}

std::vector<DiagramSample> DiagramSamples(const std::vector<TProlet>& prolets) {
    std::vector<DiagramSample> samples;
    float X0 = 0; // m, the span's start, summed in float as the diagrams do
    for (std::size_t v = 0; v < prolets.size(); ++v) {
        const TProlet& p = prolets[v];
        const std::size_t n = sampleCount(p);
        for (std::size_t k = 0; k < n; ++k) {
            DiagramSample s;
            s.span = static_cast<int>(v);
            s.x = static_cast<float>(static_cast<double>(X0) + p.sampleX[k]);
            s.M = p.sampleM[k];
            s.QLeft = p.sampleQLeft[k];
            s.QRight = p.sampleQRight[k];
            samples.push_back(s);
        }
        // The start advances even past a span without samples: after lengths 2 and 3 the third
        // span starts at 5.
        X0 = static_cast<float>(X0 + p.L);
    }
    return samples;
}

NumberTable DiagramSampleTable(const std::vector<DiagramSample>& samples) {
    NumberTable table;
    table.columns = {"Участок", "x (м)", "M (кг*м)", "Q слева (кг)", "Q справа (кг)"};
    table.cells.reserve(samples.size() * table.columns.size());
    for (const DiagramSample& s : samples)
        table.cells.insert(table.cells.end(),
                           {static_cast<float>(s.span + 1), s.x, s.M, s.QLeft, s.QRight});
    return table;
}

NumberTable BendingLineTable(const std::vector<DeflectionPoint>& points) {
    NumberTable table;
    table.columns = {"Участок", "x (м)", "f (мм)"};
    table.cells.reserve(points.size() * table.columns.size());
    for (const DeflectionPoint& p : points)
        table.cells.insert(table.cells.end(), {static_cast<float>(p.span + 1), p.x, p.f});
    return table;
}

std::string TableText(const NumberTable& table, char decimalSeparator, char fieldSeparator) {
    std::string text;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (c > 0)
            text += fieldSeparator;
        text += table.columns[c];
    }
    text += '\n';
    const std::size_t width = table.columns.size();
    // Without columns rowCount() is 0, so the remainder by width below is never taken with a zero
    // width. Cells of an incomplete last row are not written.
    for (std::size_t i = 0; i < table.rowCount() * width; ++i) {
        text += formatShortest(table.cells[i], decimalSeparator);
        text += (i + 1) % width == 0 ? '\n' : fieldSeparator;
    }
    return text;
}

// A comma in both roles would split 1,5 into two fields.
char CsvFieldSeparator(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

} // namespace plankora
