#include "json.h"

#include <charconv>
#include <cmath>

namespace plankora::cli {

std::string escapeJson(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out;
}

void JsonWriter::separate() {
    if (m_needComma)
        m_out += ',';
    m_needComma = true;
}

void JsonWriter::beginObject() {
    separate();
    m_out += '{';
    m_needComma = false;
}

void JsonWriter::endObject() {
    m_out += '}';
    m_needComma = true;
}

void JsonWriter::beginArray() {
    separate();
    m_out += '[';
    m_needComma = false;
}

void JsonWriter::endArray() {
    m_out += ']';
    m_needComma = true;
}

void JsonWriter::key(std::string_view name) {
    separate();
    m_out += '"';
    m_out += escapeJson(name);
    m_out += "\":";
    m_needComma = false;
}

void JsonWriter::value(std::string_view text) {
    separate();
    m_out += '"';
    m_out += escapeJson(text);
    m_out += '"';
}

void JsonWriter::value(bool b) {
    separate();
    m_out += b ? "true" : "false";
}

void JsonWriter::value(int n) {
    separate();
    m_out += std::to_string(n);
}

void JsonWriter::value(double v) {
    separate();
    if (!std::isfinite(v)) {
        m_out += "null"; // never produced by the core; kept valid JSON all the same
        return;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, res.ptr);
}

void JsonWriter::value(float v) {
    separate();
    if (!std::isfinite(v)) {
        m_out += "null";
        return;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v); // shortest text that reads back as v
    m_out.append(buf, res.ptr);
}

} // namespace plankora::cli
