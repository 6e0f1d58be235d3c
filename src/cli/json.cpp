#include "json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace plankora::cli {

std::string escapeJson(std::string_view text) {
    // Escaping as the JSON library writes a string; bytes that are not UTF-8 (a path of
    // another encoding) become U+FFFD, so the answer stays valid JSON.
    const std::string quoted = nlohmann::json(std::string(text))
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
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
