/*
 * Packs bytes into a zlib stream with libdeflate or zlib, chosen at build time. Both versions of
 * Compress grow the output to the library's worst-case bound, compress into it and cut it to the
 * real size, so plain must not point into packed.
 */
#include "graphics/pdf/PdfDeflate.h"

#include "graphics/pdf/PdfTexts.h"
#include "text/MirdaError.h"

#ifdef MIRDA_HAVE_LIBDEFLATE
#include <libdeflate.h>
#else
#include <zlib.h>
#endif

#ifdef MIRDA_HAVE_LIBDEFLATE

struct PdfDeflater::Compressor {
    libdeflate_compressor* Handle = libdeflate_alloc_compressor(Level);
    ~Compressor() { libdeflate_free_compressor(Handle); }
};

void PdfDeflater::Compress(std::string_view plain, std::string& packed) {
    // A failed allocation surfaces here, at the first use, not in the constructor.
    if (compressor_->Handle == nullptr) {
        throw MirdaError(PdfTexts::CannotCompress());
    }
    packed.resize(libdeflate_zlib_compress_bound(compressor_->Handle, plain.size()));
    const size_t size = libdeflate_zlib_compress(compressor_->Handle, plain.data(), plain.size(),
                                                 packed.data(), packed.size());
    if (size == 0) {
        throw MirdaError(PdfTexts::CannotCompress());
    }
    packed.resize(size);
}

#else

struct PdfDeflater::Compressor {};

void PdfDeflater::Compress(std::string_view plain, std::string& packed) {
    // Goes in as the room available and comes back as the length written.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    packed.resize(size);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()),
                  Level) != Z_OK) {
        throw MirdaError(PdfTexts::CannotCompress());
    }
    packed.resize(size);
}

#endif

PdfDeflater::PdfDeflater() : compressor_(std::make_unique<Compressor>()) {}

// Defined here because unique_ptr needs the complete Compressor to delete it.
PdfDeflater::~PdfDeflater() = default;
