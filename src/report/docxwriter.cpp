// Office Open XML written by hand: the few parts a word processor needs to open the
// document, every text through XmlText, the zip built in memory by libzip.

#include "docxwriter.h"

#include <zip.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace plankora {

namespace {

// Each XML part starts with this declaration, since XML allows nothing before it, not even a
// blank.
constexpr const char* kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The Default entries type parts by extension, so the relationship parts and the pictures need no
// line of their own. The document and the styles need an Override, because their .xml extension
// alone would make them plain application/xml. Part names here start with a slash, while the zip
// entry names in DocxBytes do not.
constexpr const char* kContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Default Extension=\"png\" ContentType=\"image/png\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";

constexpr const char* kRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
// relationship() appends the short type to this prefix, such as "styles" or "image", so the
// trailing slash must stay.
constexpr const char* kRelTypes = "http://schemas.openxmlformats.org/officeDocument/2006/"
                                  "relationships/";

// Declared once on the root element; the markup of paragraphs, pictures and tables relies on these
// prefixes.
constexpr const char* kDocumentNs =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// A4 portrait with margins of 3 cm left, 1.5 cm right and 2 cm top and bottom, in twips.
constexpr const char* kSection =
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"850\" "
    "w:bottom=\"1134\" w:left=\"1701\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>"
    "</w:sectPr>";

// DOS time stamp of every zip entry: 1 January 1980, midnight.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;

// Rounds to the nearest whole number, halves away from zero, because the size and width attributes
// written here take integers: 20.5 becomes "21".
std::string number(double v) {
    return std::to_string(static_cast<long long>(std::lround(v)));
}

// The value goes in as it is, so text that may hold markup characters must pass XmlText first, as
// the font's name does in stylesXml.
std::string attr(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

// Sizes are written in half points, so 10 pt gives 20 and 10.5 pt gives 21. Bold and size are each
// written twice, the second element (bCs, szCs) being for complex scripts. No font is named: runs
// inherit it from the defaults in stylesXml.
std::string runProperties(const CharFormat& f) {
    const std::string halfPoints = number(f.size * 2);
    std::string x = "<w:rPr>";
    if (f.bold)
        x += "<w:b/><w:bCs/>";
    if (f.underline)
        x += "<w:u w:val=\"single\"/>";
    if (f.red)
        x += "<w:color w:val=\"FF0000\"/>";
    x += "<w:sz w:val=\"" + halfPoints + "\"/><w:szCs w:val=\"" + halfPoints + "\"/></w:rPr>";
    return x;
}

// The properties must come first inside a paragraph, so callers put this right after the opening
// tag. The mark's format is nested here because it gives a paragraph without runs its height.
std::string paragraphProperties(Alignment a, const CharFormat& mark) {
    return std::string("<w:pPr><w:jc w:val=\"") + (a == Alignment::centre ? "center" : "left") +
           "\"/>" + runProperties(mark) + "</w:pPr>";
}

// Without xml:space="preserve" a word processor may drop blanks at the ends of a run, and words
// split over two runs would join.
std::string textRun(const std::string& text, const CharFormat& f) {
    return "<w:r>" + runProperties(f) + "<w:t xml:space=\"preserve\">" + XmlText(text) +
           "</w:t></w:r>";
}

void writeParagraph(std::string& x, const Paragraph& p) {
    x += "<w:p>" + paragraphProperties(p.alignment, p.mark);
    for (const Run& r : p.runs)
        x += textRun(r.text, r.format);
    x += "</w:p>";
}

// An inline picture at 96 dpi: 9525 EMU per pixel.
void writePicture(std::string& x, const Picture& p, int index) {
    // 914400 EMU per inch / 96 px = 9525; a picture 400 px wide gives 3810000. The same extents go
    // into both wp:extent and a:ext, which have to agree.
    const std::string cx = number(p.width * 9525.0), cy = number(p.height * 9525.0);
    // The index counts from 1 and ties three places together: rIdImageN here, the same id in
    // documentRels and the entry word/media/imageN.png in DocxBytes.
    const std::string id = std::to_string(index);
    const std::string name = "image" + id + ".png";
    x += "<w:p>" + paragraphProperties(p.alignment, p.mark) +
         "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
         "<wp:extent" +
         attr("cx", cx) + attr("cy", cy) +
         "/>"
         "<wp:docPr" +
         attr("id", id) + attr("name", "Picture " + id) +
         "/>"
         "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/"
         "picture\"><pic:pic><pic:nvPicPr><pic:cNvPr" +
         attr("id", id) + attr("name", name) +
         "/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdImage" + id +
         "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
         "<a:off x=\"0\" y=\"0\"/><a:ext" +
         attr("cx", cx) + attr("cy", cy) +
         "/></a:xfrm>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
         "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

// Widths turn from points into twips, 20 to a point: columns of 60, 205 and 205 pt give 1200, 4100
// and 4100, and 9400 for the table.
void writeTable(std::string& x, const Table& t) {
    double total = 0;
    for (float w : t.columnWidths)
        total += w;
    x += "<w:tbl><w:tblPr><w:tblW w:w=\"" + number(total * 20) +
         "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/><w:tblBorders>";
    // The schema fixes this order of the sides. Size 4 is in eighths of a point, a line of half a
    // point.
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        x += std::string("<w:") + side +
             " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    x += "</w:tblBorders></w:tblPr><w:tblGrid>";
    for (float w : t.columnWidths)
        x += "<w:gridCol w:w=\"" + number(w * 20.0) + "\"/>";
    x += "</w:tblGrid>";
    for (const auto& row : t.rows) {
        x += "<w:tr>";
        for (std::size_t c = 0; c < row.size(); ++c) {
            // A row may hold more cells than there are column widths; the extra ones get width 0
            // instead of a read past the vector's end.
            const double width = c < t.columnWidths.size() ? t.columnWidths[c] : 0;
            x += "<w:tc><w:tcPr><w:tcW w:w=\"" + number(width * 20) +
                 "\" w:type=\"dxa\"/></w:tcPr><w:p>" +
                 paragraphProperties(row[c].alignment, t.format);
            // An empty cell gets no run but keeps its paragraph, because a table cell without one
            // makes the document invalid.
            if (!row[c].text.empty())
                x += textRun(row[c].text, t.format);
            x += "</w:p></w:tc>";
        }
        x += "</w:tr>";
    }
    x += "</w:tbl>";
}

std::string documentXml(const ReportDocument& doc) {
    std::string x = kXmlHead;
    x += std::string("<w:document ") + kDocumentNs + "><w:body>";
    // Only pictures advance this number, in block order; DocxBytes counts the same way, so both
    // must skip the same blocks.
    int pictures = 0;
    for (const Block& block : doc.blocks) {
        if (const auto* p = std::get_if<Paragraph>(&block))
            writeParagraph(x, *p);
        else if (const auto* pic = std::get_if<Picture>(&block))
            writePicture(x, *pic, ++pictures);
        else
            writeTable(x, std::get<Table>(block));
    }
    // The section properties of the whole document have to be the last child of the body.
    x += kSection;
    x += "</w:body></w:document>";
    return x;
}

std::string stylesXml(const ReportDocument& doc) {
    const std::string font = XmlText(doc.font);
    return std::string(kXmlHead) +
           "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts" +
           attr("w:ascii", font) + attr("w:hAnsi", font) + attr("w:cs", font) +
           attr("w:eastAsia", font) +
           "/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"ru-RU\"/></w:rPr>"
           "</w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" "
           "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
           "<w:name w:val=\"Normal\"/><w:qFormat/></w:style></w:styles>";
}

// The target is relative to the part that owns the relationships: "word/document.xml" from the
// package root, but "media/image1.png" from inside word/.
std::string relationship(const std::string& id, const char* type, const std::string& target) {
    return "<Relationship" + attr("Id", id) + attr("Type", std::string(kRelTypes) + type) +
           attr("Target", target) + "/>";
}

std::string packageRels() {
    return std::string(kXmlHead) + "<Relationships xmlns=\"" + kRelNs + "\">" +
           relationship("rId1", "officeDocument", "word/document.xml") + "</Relationships>";
}

// Takes the number of pictures, not their data: 2 gives rIdImage1 and rIdImage2, the ids
// writePicture refers to.
std::string documentRels(int pictures) {
    std::string x = std::string(kXmlHead) + "<Relationships xmlns=\"" + kRelNs + "\">" +
                    relationship("rIdStyles", "styles", "styles.xml");
    for (int i = 1; i <= pictures; ++i)
        x += relationship("rIdImage" + std::to_string(i), "image",
                          "media/image" + std::to_string(i) + ".png");
    return x + "</Relationships>";
}

struct Entry {
    std::string name;
    // Must stay alive and unchanged until zip_close, since addEntries lends these bytes to libzip
    // without a copy.
    std::string data;
    // False for pictures: PNG data is already deflated, and a second pass would gain next to
    // nothing.
    bool compress = true;
};

using ZipPtr = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Copies libzip's message into a string at once, as the pointer is only good while the error
// object lives.
Error zipError(zip_error_t* e) {
    return Error{ErrorKind::file,
                 std::string("Не удалось сформировать документ: ") + zip_error_strerror(e) + "."};
}

// Adds the entries in order, each with the fixed time stamp.
Status addEntries(zip_t* zip, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees
        // it, and reads it only in zip_close.
        zip_source_t* src = zip_source_buffer(zip, e.data.data(), e.data.size(), 0);
        if (!src)
            return zipError(zip_get_error(zip));
        const zip_int64_t index = zip_file_add(zip, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        // The archive takes over the source only when the add succeeds; after a failure it has to
        // be freed here.
        if (index < 0) {
            zip_source_free(src);
            return zipError(zip_get_error(zip));
        }
        const auto i = static_cast<zip_uint64_t>(index);
        // Level 6 matters to deflated entries only. Without the set time libzip would stamp the
        // current one, and the bytes would differ from run to run.
        if (zip_set_file_compression(zip, i, e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 6) != 0 ||
            zip_file_set_dostime(zip, i, kDosTime, kDosDate, 0) != 0)
            return zipError(zip_get_error(zip));
    }
    return Done{};
}

// Reads what zip_close left in the in-memory source.
Result<std::string> readSource(zip_source_t* src) {
    zip_stat_t st;
    zip_stat_init(&st);
    // Opening comes last in the chain, so a failure in any of the three leaves nothing to close.
    if (zip_source_stat(src, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(src) != 0)
        return zipError(zip_source_error(src));
    std::string bytes(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t n = zip_source_read(src, bytes.data(), st.size);
    zip_source_close(src);
    // The source is closed before this test so that both outcomes leave it closed. A read error
    // (-1) and a short read both count as failures.
    if (n != static_cast<zip_int64_t>(st.size))
        return zipError(zip_source_error(src));
    return bytes;
}

Result<std::string> zipEntries(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!src)
        return zipError(&error);
    zip_source_keep(src); // the archive's bytes stay in the source after zip_close
    // There are now two references: this guard frees one, the archive takes the other when it
    // opens. Declared before the archive, the guard is destroyed after it.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(src, zip_source_free);
    ZipPtr zip(zip_open_from_source(src, ZIP_TRUNCATE, &error), zip_discard);
    if (!zip) {
        zip_source_free(src); // the archive never took its reference
        Error e = zipError(&error);
        zip_error_fini(&error);
        return e;
    }
    // Returning here lets the ZipPtr discard the half-built archive.
    if (Status added = addEntries(zip.get(), entries); !added)
        return added.error();
    // The entries are read and compressed here. A failed close does not free the archive, so the
    // ZipPtr still owns it on this return.
    if (zip_close(zip.get()) != 0)
        return zipError(zip_get_error(zip.get()));
    (void)zip.release(); // zip_close freed the archive: nothing left to discard
    // The result is built before the guard drops the last reference to the source.
    return readSource(src);
}

} // namespace

Result<std::string> DocxBytes(const ReportDocument& doc) {
    std::vector<Entry> entries;
    entries.push_back({"[Content_Types].xml", std::string(kXmlHead) + kContentTypes});
    entries.push_back({"_rels/.rels", packageRels()});
    entries.push_back({"word/document.xml", documentXml(doc)});
    entries.push_back({"word/styles.xml", stylesXml(doc)});
    int pictures = 0;
    for (const Block& block : doc.blocks)
        if (const auto* pic = std::get_if<Picture>(&block))
            entries.push_back(
                {"word/media/image" + std::to_string(++pictures) + ".png", pic->png, false});
    // Comes after the loop because the number of pictures is known only then.
    entries.push_back({"word/_rels/document.xml.rels", documentRels(pictures)});
    return zipEntries(entries);
}

} // namespace plankora
