#pragma once
// Reading the documents the reports write: zip entries of a .docx, and the outside tools a
// reader of the documents would use (a word processor converting to PDF, poppler's text and
// image lists, pages as pictures).

#include "uitest.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

namespace plankora::ui {

/// One entry of a zip file, empty when it is missing.
inline QByteArray zipEntry(const QString& path, const char* name) {
    int err = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!zip)
        return {};
    QByteArray data;
    zip_stat_t st;
    if (zip_stat(zip, name, 0, &st) == 0) {
        data.resize(static_cast<qsizetype>(st.size));
        zip_file_t* f = zip_fopen(zip, name, 0);
        if (!f || zip_fread(f, data.data(), st.size) != static_cast<zip_int64_t>(st.size))
            data.clear();
        if (f)
            zip_fclose(f);
    }
    zip_discard(zip);
    return data;
}

/// Standard output of a tool, or a null array when it failed or is missing.
inline QByteArray runTool(const QString& program, const QStringList& args, int timeoutMs = 180000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    QByteArray out = p.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

/// The word processor's executable, empty when it is not installed.
inline QString officeProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

/// Whether a missing word processor fails the office tests instead of skipping them: in CI
/// (the environment variable CI set), where the install script must have provided it.
inline bool officeRequired() {
    return qEnvironmentVariableIsSet("CI");
}

/// Ends a test that needs the word processor when it is missing: skipped on a developer's
/// machine, failed in CI. `why` tells what the test would read back with it.
#define PLANKORA_NEED_OFFICE(why)                                                                  \
    do {                                                                                           \
        if (officeProgram().isEmpty()) {                                                           \
            if (officeRequired())                                                                  \
                QFAIL("soffice (libreoffice-writer-nogui) is not installed, and CI runs every "    \
                      "office test: " why);                                                        \
            QSKIP("soffice (libreoffice-writer-nogui) is not installed: " why);                    \
        }                                                                                          \
    } while (false)

/// Converts a document to PDF with the word processor, headless, in a profile of its own so
/// that parallel runs do not meet; returns the PDF's path or an empty string.
inline QString convertWithOffice(const QString& document, const QString& outDir) {
    QTemporaryDir profile;
    runTool(officeProgram(), {QStringLiteral("-env:UserInstallation=") +
                                  QUrl::fromLocalFile(profile.path()).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                              QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, document});
    const QString pdf =
        QDir(outDir).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
    return QFileInfo::exists(pdf) ? pdf : QString();
}

/// The PDF's text without any white space, so that line breaks inside cells do not matter:
/// as laid out on the pages (`order` "-layout") or in the order it was written into them
/// ("-raw").
inline QString pdfTextCompact(const QString& pdf,
                              const QString& order = QStringLiteral("-layout")) {
    QString text = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {order, QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

/// The "width height" pairs of the images in a PDF, as pdfimages lists them.
inline QStringList pdfImageSizes(const QString& pdf) {
    const QString list =
        QString::fromUtf8(runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
    QStringList sizes;
    const QStringList lines = list.split(QLatin1Char('\n'));
    for (int i = 2; i < lines.size(); ++i) { // two header lines
        const QStringList cols = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cols.size() > 4)
            sizes << cols[3] + QLatin1Char(' ') + cols[4];
    }
    return sizes;
}

/// One word of a PDF as poppler finds it: its page (from 1) and its box in pt from the
/// page's top left corner.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};

/// Every word of a PDF with its box, pages in order.
inline QList<PdfWord> pdfWords(const QString& pdf) {
    const QString xhtml = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" "
                       "xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({page, m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

/// One page of a PDF (from 1) as poppler prints it, in shades of grey; null when that fails.
inline QImage pdfPageImage(const QString& pdf, int page, int dpi) {
    const QString number = QString::number(page);
    const QByteArray png = runTool(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-r"), QString::number(dpi),
                                    QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                    QStringLiteral("-gray"), QStringLiteral("-png"), pdf});
    return QImage::fromData(png, "PNG");
}

/// The images of a PDF as stored in the file, decoded, in page order; empty when that fails.
inline QList<QImage> pdfImages(const QString& pdf) {
    QTemporaryDir dir;
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath("image")});
    QList<QImage> images;
    const QStringList names =
        QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        images << QImage(dir.filePath(name));
    return images;
}

/// Position just behind `needle` (compared without white space) found from `from`, or -1.
inline qsizetype findAfter(const QString& compact, QString needle, qsizetype from) {
    needle.remove(QRegularExpression(QStringLiteral("\\s")));
    const qsizetype at = compact.indexOf(needle, from);
    return at < 0 ? -1 : at + needle.size();
}

} // namespace plankora::ui
