#pragma once

#include <cstddef>
#include <string_view>

// Bytes handed out a piece at a time, from the start, as often as they are asked for: a reader
// that goes over a large file twice holds one piece of it at a time, never the whole.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Goes back to the first byte.
    virtual void Rewind() = 0;

    // The next piece, valid until the next call; empty at the end. Throws MirdaError when the
    // bytes cannot be read.
    virtual std::string_view NextPiece() = 0;
};

// Bytes held in memory, handed out in pieces of at most `pieceSize` bytes. `bytes` must outlive
// the source.
class BytesInPieces : public ByteSource {
public:
    explicit BytesInPieces(std::string_view bytes, size_t pieceSize = size_t(1) << 20);

    void Rewind() override { at_ = 0; }
    std::string_view NextPiece() override;

private:
    std::string_view bytes_;
    size_t pieceSize_;
    size_t at_ = 0;
};
