#pragma once

#include <memory>
#include <string>
#include <string_view>

// Compresses the streams of a PDF file in the zlib format that /FlateDecode reads, with
// libdeflate where the build has it (about twice as fast as zlib at the same size) and zlib
// otherwise. One deflater serves a whole document.
class PdfDeflater {
public:
    static constexpr int Level = 6;

    PdfDeflater();
    ~PdfDeflater();
    PdfDeflater(const PdfDeflater&) = delete;
    PdfDeflater& operator=(const PdfDeflater&) = delete;

    // `plain` compressed into `packed` (replacing what it held). Throws MirdaError when the
    // compressor cannot be made or fails.
    void Compress(std::string_view plain, std::string& packed);

private:
    struct Compressor;
    std::unique_ptr<Compressor> compressor_;
};
