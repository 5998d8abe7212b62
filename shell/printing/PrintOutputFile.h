#pragma once

#include <QString>

class QPrinter;

// A print job into a PDF file ("print to file") must not destroy the file it replaces when the
// job stops part way. While this object lives, such a printer writes into a temporary file in
// the target's folder; Commit puts the finished document in place of the target in one step.
// Without Commit the partial document is removed and the target stays as it was. A job for a
// real printer is not affected. The printer's output file name is restored at the end.
class PrintOutputFile {
public:
    explicit PrintOutputFile(QPrinter& printer);
    ~PrintOutputFile();
    PrintOutputFile(const PrintOutputFile&) = delete;
    PrintOutputFile& operator=(const PrintOutputFile&) = delete;

    // Replaces the target by the finished document. Throws MirdaError when it cannot.
    void Commit();

private:
    QPrinter& printer_;
    QString target_;
    QString temporary_;
};
