/*
 * Turns drawings into PNG-encoded pictures for the reports. Scheme and bending line images are
 * first reduced to one bit per pixel, while the chart keeps its colours. The general scheme is
 * drawn in full and then cropped at the sides, whereas the bending line is drawn directly at its
 * final size.
 */
#include "reportpictures.h"

#include "bendinglinedrawing.h"
#include "canvas.h"
#include "rafterpictures.h"
#include "schemedrawing.h"
#include "schemeinputs.h"

#include <QBuffer>

namespace plankora::ui {

QImage BlackAndWhite(const QImage& image, const QColor& background) {
    QImage mono(image.size(), QImage::Format_Mono); // most significant bit first
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Index 0 is black, so the loop below only has to set the bits of white pixels.
    mono.fill(0);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb white = 0xFFFFFF, paper = background.rgb() & 0xFFFFFF;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* bits = mono.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // RGB32 keeps 0xFF in the top byte; masking it off lets the comparison see colour
            // alone.
            const QRgb c = line[x] & 0xFFFFFF;
            // For x = 10 this sets bit 0x20 of byte 1.
            if (c == white || c == paper)
                bits[x >> 3] |= static_cast<uchar>(0x80u >> (x & 7));
        }
    }
    return mono;
}

std::string PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The length is carried over, so zero bytes inside the PNG data survive.
    return bytes.toStdString();
}

namespace {

Picture picture(const QImage& image) {
    Picture p;
    p.png = PngBytes(image);
    p.width = image.width();
    p.height = image.height();
    return p;
}

} // namespace

Picture SchemeReportPicture(const QImage& schemeImage) {
    // An image 30 px wide would give -10, hence the floor at 0.
    const int width = std::max(0, schemeImage.width() - 2 * kReportPictureMargin);
    return picture(BlackAndWhite(
        schemeImage.copy(kReportPictureMargin, 0, width, schemeImage.height()), kFaceColour));
}

Picture GeneralSchemeReportPicture(const GeneralSchemeInput& scheme,
                                   const GeneralSolution& solution) {
    const GeneralPictureView view{0, -1, scheme.decimalSeparator};
    return SchemeReportPicture(GeneralPicture(scheme, solution, view));
}

Picture SimpleSchemeReportPicture(const SimplePageTexts& page) {
    return picture(BlackAndWhite(
        RafterReportPicture({RafterPictureOf(page.scheme), SimpleSchemeFigures(page)})));
}

Picture BendingLineReportPicture(const DeflectionLine& line, double length, char sep) {
    QImage image(kBendingLineReportWidth, kBendingLineReportHeight, QImage::Format_RGB32);
    // Must match the background passed to BlackAndWhite below, or the whole ground turns black.
    image.fill(kFaceColour);
    Canvas canvas(image);
    BendingLineBand band;
    band.left = 10; // the scheme picture's beam, 30 px in, less its 20 px margin
    band.right = kBendingLineReportWidth - 10;
    band.captionRow = 4;
    band.axis = 60;
    band.ordinate = 40;
    band.length = length;
    DrawBendingLine(canvas, line, band, sep);
    return picture(BlackAndWhite(image, kFaceColour));
}

Picture ChartReportPicture(const QImage& chart) {
    // RGB32 has no alpha channel, so the PNG comes out opaque.
    return picture(chart.convertToFormat(QImage::Format_RGB32));
}

} // namespace plankora::ui
