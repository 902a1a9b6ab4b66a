#include "framework/model/JsonWriter.h"

#include <stdexcept>

namespace QMModel {
namespace {

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

void JsonWriter::WritePropertyName(std::string_view name)
{
    if (m_scopes.empty() || m_scopes.back() != Scope::Object || m_bNamePending) {
        throw std::logic_error("A JSON property name outside an object");
    }
    if (m_bHasItem) {
        m_text += ',';
    }
    writeString(name);
    m_text += ':';
    m_bNamePending = true;
}

void JsonWriter::WriteValue(std::string_view text)
{
    beforeValue();
    writeString(text);
    m_bHasItem = true;
}

void JsonWriter::WriteValue(std::int64_t number)
{
    beforeValue();
    m_text += std::to_string(number);
    m_bHasItem = true;
}

void JsonWriter::StartObject()
{
    beforeValue();
    m_text += '{';
    m_scopes.push_back(Scope::Object);
    m_bHasItem = false;
}

void JsonWriter::EndObject()
{
    end(Scope::Object, '}');
}

void JsonWriter::StartArray()
{
    beforeValue();
    m_text += '[';
    m_scopes.push_back(Scope::Array);
    m_bHasItem = false;
}

void JsonWriter::EndArray()
{
    end(Scope::Array, ']');
}

const std::string& JsonWriter::Text() const
{
    if (!m_scopes.empty() || !m_bDone) {
        throw std::logic_error("The JSON text is not finished");
    }
    return m_text;
}

void JsonWriter::beforeValue()
{
    if (m_bDone) {
        throw std::logic_error("A JSON value after the end of the text");
    }
    if (m_scopes.empty()) {
        return;
    }
    if (m_scopes.back() == Scope::Object) {
        if (!m_bNamePending) {
            throw std::logic_error("A JSON value without a property name");
        }
        m_bNamePending = false;
    } else if (m_bHasItem) {
        m_text += ',';
    }
}

void JsonWriter::end(Scope scope, char closing)
{
    if (m_scopes.empty() || m_scopes.back() != scope || m_bNamePending) {
        throw std::logic_error("Closing a JSON scope that is not open");
    }
    m_text += closing;
    m_scopes.pop_back();
    // The closed scope is an item of the one around it.
    m_bHasItem = true;
    m_bDone = m_scopes.empty();
}

void JsonWriter::writeString(std::string_view text)
{
    if (!isUtf8(text)) {
        throw std::invalid_argument("A JSON text is not UTF-8");
    }
    static constexpr char hex[] = "0123456789abcdef";
    m_text += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            m_text += "\\\"";
            break;
        case '\\':
            m_text += "\\\\";
            break;
        case '\b':
            m_text += "\\b";
            break;
        case '\f':
            m_text += "\\f";
            break;
        case '\n':
            m_text += "\\n";
            break;
        case '\r':
            m_text += "\\r";
            break;
        case '\t':
            m_text += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                m_text += "\\u00";
                m_text += hex[(c >> 4) & 0xF];
                m_text += hex[c & 0xF];
            } else {
                m_text += c;
            }
        }
    }
    m_text += '"';
}

} // namespace QMModel
