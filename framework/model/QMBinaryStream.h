#pragma once

#include <cstdint>

#include "framework/model/MemoryStream.h"

namespace QMModel {

// Little-endian numbers over a stream it does not own. A read past the end throws StreamError.
class QMBinaryStream {
public:
    explicit QMBinaryStream(MemoryStream& stream)
        : m_stream(stream)
    {
    }

    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    // Bytes left to read, for checking a count before reading that many.
    std::size_t Remaining() const { return m_stream.Remaining(); }

private:
    template <class T> void write(T value);
    template <class T> T read();

    MemoryStream& m_stream;
};

} // namespace QMModel
