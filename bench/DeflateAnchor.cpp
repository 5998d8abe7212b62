// deflate_anchor PDF: the CPU milliseconds that the PDF writer's own deflater takes to compress
// again every compressed stream of PDF, which a report writes once: the part of writing the
// report that no drawing code can save. Each stream must come out byte for byte as the file
// holds it, or the anchor would measure another compression than the writer's.
#include "graphics/pdf/PdfDeflate.h"

#include <zlib.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The streams of `pdf`, packed as the file holds them.
std::vector<std::string> PackedStreams(const std::string& pdf) {
    std::vector<std::string> streams;
    const std::string opening = ">>stream\n";
    for (size_t at = pdf.find(opening); at != std::string::npos; at = pdf.find(opening, at)) {
        at += opening.size();
        const size_t end = pdf.find("\nendstream", at);
        if (end == std::string::npos) {
            break;
        }
        streams.push_back(pdf.substr(at, end - at));
        at = end;
    }
    return streams;
}

bool Inflate(const std::string& packed, std::string& plain) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    plain.clear();
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

double CpuMilliseconds() {
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: deflate_anchor PDF\n");
        return 64;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> packed;
    std::vector<std::string> plain;
    for (std::string& stream : PackedStreams(pdf)) {
        std::string inflated;
        if (Inflate(stream, inflated)) {
            packed.push_back(std::move(stream));
            plain.push_back(std::move(inflated));
        }
    }
    PdfDeflater deflater;
    std::string again;
    const double began = CpuMilliseconds();
    for (size_t k = 0; k < plain.size(); ++k) {
        deflater.Compress(plain[k], again);
        if (again != packed[k]) {
            std::fprintf(stderr, "stream %zu is not the writer's compression\n", k);
            return 1;
        }
    }
    std::printf("%.1f\n", CpuMilliseconds() - began);
    return packed.empty() ? 1 : 0;
}
