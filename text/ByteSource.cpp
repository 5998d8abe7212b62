/*
 * Cuts a byte view into consecutive pieces; a piece size of 0 is raised to 1, since an empty piece
 * means the end.
 */
#include "text/ByteSource.h"

#include <algorithm>

BytesInPieces::BytesInPieces(std::string_view bytes, size_t pieceSize)
    : bytes_(bytes), pieceSize_(std::max<size_t>(pieceSize, 1)) {}

std::string_view BytesInPieces::NextPiece() {
    const std::string_view piece = bytes_.substr(at_, pieceSize_);
    at_ += piece.size();
    return piece;
}
