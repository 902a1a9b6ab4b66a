/*
 * Builds JSON text by appending, with a stack of open scopes deciding what may come next. Values
 * and openings pass through beforeValue, which checks the place and adds an array's comma, while
 * an object's commas come with its names. Calls out of order throw std::logic_error, and the text
 * can be read once the outermost scope has closed.
 */
#include "framework/model/JsonWriter.h"

#include <stdexcept>

#include "platform/text/JsonText.h"

namespace QMModel {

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
    // The first entry of the new scope gets no comma. The outer scope's flag needs no saving,
    // because end sets it to true.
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
    // A pending name also blocks closing, since {"a":} would lack its value.
    if (m_scopes.empty() || m_scopes.back() != scope || m_bNamePending) {
        throw std::logic_error("Closing a JSON scope that is not open");
    }
    m_text += closing;
    m_scopes.pop_back();
    // The closed scope is an item of the one around it.
    m_bHasItem = true;
    // In [1,[2]] the inner bracket leaves one scope open and the last leaves none, which finishes
    // the text.
    m_bDone = m_scopes.empty();
}

void JsonWriter::writeString(std::string_view text)
{
    m_text += Platform::JsonString(text, Platform::InvalidUtf8::Refuse);
}

} // namespace QMModel
