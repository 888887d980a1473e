#include "engine/io/Gzip.h"

#include <zlib.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// 16 added to the window bits selects the gzip wrapper instead of zlib's own.
constexpr int kGzipWindowBits = 15 + 16;
}  // namespace

std::string Gzip::Compress(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        Log::Error("Gzip: cannot start compressing");
        return {};
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        Log::Error("Gzip: compressing failed");
        return {};
    }
    return out;
}

std::optional<std::string> Gzip::Decompress(std::string_view gzip, std::size_t maxOutput) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        Log::Error("Gzip: cannot start decompressing");
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::string out;
    char buffer[1 << 16];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t produced = sizeof buffer - stream.avail_out;
        if (out.size() + produced > maxOutput) {
            inflateEnd(&stream);
            Log::Error("Gzip: data would unpack to more than " + std::to_string(maxOutput) +
                       " bytes, refused");
            return std::nullopt;
        }
        out.append(buffer, produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
            status = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        Log::Error("Gzip: damaged or truncated data");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
