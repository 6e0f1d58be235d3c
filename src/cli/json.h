#pragma once
// The command-line companion's JSON answer, written as it goes. Strings are escaped by the
// JSON library (nlohmann); numbers keep the program's own text, the shortest that reads back
// as the stored value (a float prints as 0.1, not as its double 0.10000000149011612, and a
// whole number without ".0"), which that library does not write.

#include <string>
#include <string_view>

namespace plankora::cli {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool b);
    void value(int n);
    void value(double v); ///< shortest text that reads back as v
    void value(float v);  ///< shortest text that reads back as the 32-bit v
    const std::string& text() const { return m_out; }

private:
    void separate();
    std::string m_out;
    bool m_needComma = false;
};

/// The text of a JSON string between its quotes; bytes that are not UTF-8 become U+FFFD.
std::string escapeJson(std::string_view text);

} // namespace plankora::cli
