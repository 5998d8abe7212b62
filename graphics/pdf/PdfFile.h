#pragma once

#include "graphics/pdf/PdfDeflate.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Takes the bytes of a PDF file in pieces, in order.
using PdfSink = std::function<void(std::string_view bytes)>;

// The object layer of a PDF file written front to back: each object goes to the sink when it
// is written, and only the offsets stay behind for the cross-reference table. Object numbers
// are handed out before their objects are written, so that an object may refer to one that is
// written later (a page to the fonts, which are written last).
class PdfFile {
public:
    // Writes the header to `sink`. An exception from the sink leaves the file unfinished.
    explicit PdfFile(PdfSink sink);

    // A new object number, for an object still to be written.
    int Reserve();

    // Writes object `number` with `body` (a dictionary, an array, a number ...).
    void WriteObject(int number, std::string_view body);

    // Writes object `number` as a stream: `entries` are the dictionary's own entries (without
    // << >>, without /Length and /Filter), `data` its content, compressed with /FlateDecode.
    void WriteStream(int number, std::string_view entries, std::string_view data);

    // Writes the cross-reference table and the trailer naming `root` and `info`. Every reserved
    // object must have been written. Nothing may be written after.
    void Finish(int root, int info);

    uint64_t Size() const { return size_; }

private:
    void Begin(int number);
    void Emit(std::string_view bytes);

    PdfSink sink_;
    PdfDeflater deflater_;
    std::vector<uint64_t> offsets_{0}; // by object number; 0 while not written
    uint64_t size_ = 0;
    std::string packed_;
    std::string head_;
};
