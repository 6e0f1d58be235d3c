/*
 * Turns the maker's XML into a MakerInfo in one forward pass over its tokens, without building a
 * tree. Each branch must leave the reader on the end tag of the element it handled, since the
 * loops move on to the next sibling from there. A parse error ends the loops, and the fields read
 * before it are kept.
 */
#include "makerinfo.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace plankora::ui {

namespace {

// Copies the element the reader stands on, with everything inside it, as a document.
QByteArray copyElement(QXmlStreamReader& reader) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    // Counts the open elements: an svg holding one g takes it through 1, 2, 1, 0, so the loop
    // stops on svg's own end tag and the caller goes on with what follows.
    int depth = 0;
    do {
        writer.writeCurrentToken(reader);
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement())
            --depth;
    } while (depth > 0 && !reader.atEnd() && (reader.readNext(), !reader.hasError()));
    writer.writeEndDocument();
    // An svg cut short by a parse error gives an empty array, not half a drawing.
    return reader.hasError() ? QByteArray() : out;
}

} // namespace

MakerInfo ParseMakerInfo(const QByteArray& xml) {
    MakerInfo info;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("maker"))
        return info;
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String("tagline"))
            info.tagline = reader.readElementText().simplified();
        else if (name == QLatin1String("address"))
            info.address = reader.readElementText().simplified();
        else if (name == QLatin1String("web"))
            info.web = reader.readElementText().trimmed();
        else if (name == QLatin1String("logo")) {
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("svg") && info.logoSvg.isEmpty())
                    info.logoSvg = copyElement(reader);
                else
                    reader.skipCurrentElement();
            }
        } else
            reader.skipCurrentElement();
    }
    return info;
}

MakerInfo BuiltInMakerInfo() {
    QFile file(QString::fromLatin1(kMakerResource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseMakerInfo(file.readAll());
}

} // namespace plankora::ui
