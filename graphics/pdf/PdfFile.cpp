/*
 * Sends PDF objects to a sink and counts the bytes, so that the count before an object is the
 * offset listed for it in the cross-reference table. The header goes out on construction; after
 * that Reserve hands out numbers, WriteObject or WriteStream fills them, and Finish adds the table
 * and the trailer. The two string buffers are reused from object to object.
 */
#include "graphics/pdf/PdfFile.h"

#include "graphics/pdf/PdfNumbers.h"

#include <stdexcept>

PdfFile::PdfFile(PdfSink sink) : sink_(std::move(sink)) {
    // The second line's bytes above 127 mark the file as binary for programs that look.
    Emit("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

// Entry 0 belongs to the free object that heads the table, so the first number handed out is 1.
int PdfFile::Reserve() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size() - 1);
}

void PdfFile::Emit(std::string_view bytes) {
    sink_(bytes);
    size_ += bytes.size();
}

void PdfFile::Begin(int number) {
    // Offset 0 can stand for "not written" because the header already precedes the first object.
    if (number <= 0 || static_cast<size_t>(number) >= offsets_.size() || offsets_[number] != 0) {
        throw std::logic_error("PDF object written twice or never reserved");
    }
    offsets_[number] = size_;
    head_.clear();
    AppendInteger(head_, number);
    head_ += " 0 obj\n";
}

void PdfFile::WriteObject(int number, std::string_view body) {
    Begin(number);
    head_ += body;
    head_ += "\nendobj\n";
    Emit(head_);
}

void PdfFile::WriteStream(int number, std::string_view entries, std::string_view data) {
    // Compressed first, as /Length stands ahead of the data; if this throws, nothing of the object
    // has gone out.
    deflater_.Compress(data, packed_);
    Begin(number);
    head_ += "<<";
    head_ += entries;
    head_ += "/Filter/FlateDecode/Length ";
    AppendInteger(head_, static_cast<int64_t>(packed_.size()));
    head_ += ">>stream\n";
    Emit(head_);
    Emit(packed_);
    // The line break before endstream is not part of /Length.
    Emit("\nendstream\nendobj\n");
}

void PdfFile::Finish(int root, int info) {
    // Taken before the table is emitted, since startxref must give the position of the word xref.
    const uint64_t table = size_;
    std::string text = "xref\n0 ";
    AppendInteger(text, static_cast<int64_t>(offsets_.size()));
    text += "\n0000000000 65535 f \n";
    for (size_t number = 1; number < offsets_.size(); ++number) {
        if (offsets_[number] == 0) {
            throw std::logic_error("PDF object reserved and never written");
        }
        // Ten digits, zeros in front: every entry is twenty bytes long.
        const std::string offset = std::to_string(offsets_[number]);
        text.append(offset.size() < 10 ? 10 - offset.size() : 0, '0');
        text += offset;
        text += " 00000 n \n";
    }
    text += "trailer\n<</Size ";
    AppendInteger(text, static_cast<int64_t>(offsets_.size()));
    text += "/Root ";
    AppendInteger(text, root);
    text += " 0 R/Info ";
    AppendInteger(text, info);
    text += " 0 R>>\nstartxref\n";
    AppendInteger(text, static_cast<int64_t>(table));
    text += "\n%%EOF\n";
    Emit(text);
}
