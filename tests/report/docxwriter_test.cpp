/*
 * Opens the .docx bytes again as a zip and checks the entry names, the stored picture and
 * fragments of the XML. The tests take a document built from the shared fixtures through
 * DocxBytes; entry then unpacks the result and hands back one part as text. Fragments are matched
 * as exact substrings, so attribute order and the spacing between tags count as well as the
 * values. The last test needs no unpacking: it compares whole archives.
 */
#include "docxwriter.h"
#include "reportfixtures.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <map>

using namespace plankora;

namespace {

// The entries of a zip held in memory, by name, in the archive's order.
std::vector<std::pair<std::string, std::string>> unzip(const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the memory with the caller: libzip reads from bytes in place, so the string
    // must live until the archive is discarded.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // ZIP_CHECKCONS makes opening fail when the archive's directory and its entry headers
    // disagree, so the structure is tested as well as the contents.
    zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    EXPECT_NE(zip, nullptr) << zip_error_strerror(&error);
    if (!zip)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
        std::string data(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        EXPECT_EQ(zip_fread(f, data.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        entries.emplace_back(st.name, data);
    }
    // Nothing was changed, so the archive is dropped without writing; this also releases the
    // source it was opened from.
    zip_discard(zip);
    return entries;
}

// A missing entry is recorded as a failure but gives an empty string, so the calling test runs on.
std::string entry(const std::string& bytes, const std::string& name) {
    for (auto& [n, data] : unzip(bytes))
        if (n == name)
            return data;
    ADD_FAILURE() << "no entry " << name;
    return {};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(Docx, HoldsThePartsAWordProcessorNeedsInOrder) {
    auto doc = BuildCalculationReport(plankora::testing::typicalReport());
    ASSERT_TRUE(doc.ok());
    auto bytes = DocxBytes(*doc);
    ASSERT_TRUE(bytes.ok()) << bytes.error().message;
    std::vector<std::string> names;
    for (const auto& [name, data] : unzip(*bytes))
        names.push_back(name);
    // Comparing whole lists fixes the order and also rules out an extra or repeated entry.
    EXPECT_EQ(names,
              (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                        "word/styles.xml", "word/media/image1.png",
                                        "word/_rels/document.xml.rels"}));
    EXPECT_EQ(entry(*bytes, "word/media/image1.png"), "\x89PNG-bytes");
    EXPECT_TRUE(contains(entry(*bytes, "word/_rels/document.xml.rels"),
                         "Id=\"rIdImage1\" Type=\"http://schemas.openxmlformats.org/"
                         "officeDocument/2006/relationships/image\" "
                         "Target=\"media/image1.png\""));
    EXPECT_TRUE(contains(entry(*bytes, "word/styles.xml"), "w:ascii=\"Times New Roman\""));
}

// WordprocessingML counts in its own units: font sizes in half-points (14 pt is 28), table widths
// in twentieths of a point (25 pt is 500), picture extents in EMU, 9525 to a pixel at 96 dpi (583
// * 9525 = 5553075).
TEST(Docx, WritesFormattingWidthsAndThePictureSize) {
    auto doc = BuildCalculationReport(plankora::testing::typicalReport());
    ASSERT_TRUE(doc.ok());
    const std::string xml = entry(*DocxBytes(*doc), "word/document.xml");
    // the title: centred, 14 pt bold
    EXPECT_TRUE(contains(xml, "<w:p><w:pPr><w:jc w:val=\"center\"/><w:rPr><w:b/><w:bCs/>"
                              "<w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/></w:rPr></w:pPr><w:r>"
                              "<w:rPr><w:b/><w:bCs/><w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/>"
                              "</w:rPr><w:t xml:space=\"preserve\">Расчет балки из материала "
                              "Plankora.</w:t></w:r></w:p>"));
    // a heading: 10 pt bold single underline
    EXPECT_TRUE(contains(xml, "<w:rPr><w:b/><w:bCs/><w:u w:val=\"single\"/><w:sz w:val=\"20\"/>"
                              "<w:szCs w:val=\"20\"/></w:rPr><w:t xml:space=\"preserve\">"
                              "Расчетная схема.</w:t>"));
    // 583 x 503 px at 96 dpi
    EXPECT_TRUE(contains(xml, "<wp:extent cx=\"5553075\" cy=\"4791075\"/>"));
    EXPECT_TRUE(contains(xml, "<w:tblGrid><w:gridCol w:w=\"500\"/><w:gridCol w:w=\"1200\"/>"
                              "<w:gridCol w:w=\"3600\"/><w:gridCol w:w=\"1300\"/>"
                              "<w:gridCol w:w=\"1300\"/><w:gridCol w:w=\"1500\"/></w:tblGrid>"));
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        EXPECT_TRUE(contains(xml, std::string("<w:") + side + " w:val=\"single\"")) << side;
}

TEST(Docx, TextsFromLoadRowsCannotChangeTheMarkup) {
    CalculationReportInput in = plankora::testing::typicalReport();
    // The value already looks escaped; its ampersand must be escaped once more, so that the page
    // shows the characters as typed.
    in.loads = {{"0", "F", "<b>&amp;", "1\x02", "", "</w:t></w:r></w:p><w:p>"}};
    in.text = {{StyledLine::Style::plain, "x < y & z\x1b"}};
    auto doc = BuildCalculationReport(in);
    ASSERT_TRUE(doc.ok());
    const std::string xml = entry(*DocxBytes(*doc), "word/document.xml");
    EXPECT_TRUE(contains(xml, ">&lt;b&gt;&amp;amp;</w:t>"));
    EXPECT_TRUE(contains(xml, ">1</w:t>"));
    EXPECT_TRUE(contains(xml, ">&lt;/w:t&gt;&lt;/w:r&gt;&lt;/w:p&gt;&lt;w:p&gt;</w:t>"));
    EXPECT_TRUE(contains(xml, ">x &lt; y &amp; z</w:t>"));
    // The cast matters where char is signed: the bytes of Cyrillic letters would be negative and
    // count as below 0x20.
    for (char c : xml)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n');
}

TEST(Docx, TheSameDocumentGivesTheSameBytes) {
    auto doc = BuildCalculationReport(plankora::testing::allLoadKindsReport());
    ASSERT_TRUE(doc.ok());
    auto a = DocxBytes(*doc);
    auto b = DocxBytes(*doc);
    ASSERT_TRUE(a.ok() && b.ok());
    // Holds only while nothing that changes from call to call, such as a time stamp or a random
    // id, gets into the archive.
    EXPECT_EQ(*a, *b);
    const ReportDocument selection =
        BuildSelectionReport(plankora::testing::picture("png", 609, 361));
    EXPECT_EQ(*DocxBytes(selection), *DocxBytes(selection));
}
