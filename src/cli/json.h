#pragma once
// A small JSON writer for the command-line companion's output.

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

std::string escapeJson(std::string_view text);

} // namespace plankora::cli
