// Workbooks through libxlsxwriter (Debian libxlsxwriter-dev): the one C/C++ library in Debian 12
// made for writing .xlsx, kept up by its author for a decade, with text, number and date cells,
// cell formats, frozen panes and column widths, and no dependency beyond zlib and minizip. The
// library writes to a file name, so the book goes to a private temporary folder first and then
// to its place through WriteFileAtomically, which keeps the old file's mode and owner.
#include "datafile/sheets/XlsxWorkbook.h"

#include "datafile/io/AtomicFile.h"
#include "datafile/io/FileWriteError.h"
#include "datafile/io/IoTexts.h"
#include "text/Cp932.h"
#include "text/FileRead.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <unistd.h>

namespace {

constexpr size_t MaxSheetName = 31;
// A workbook counts its days from 1900/01/01: an earlier date (the data file's zero date,
// 1899/12/30, which stands for no date) is no date cell there.
constexpr int FirstWorkbookYear = 1900;

[[noreturn]] void ThrowWriteError(const Path& path, const std::string& cause) {
    throw FileWriteError(IoTexts::StreamWriteError(), path, Cp932::FromUtf8(cause));
}

// An owner-only folder of its own under $TMPDIR (or /tmp), removed with what it holds.
class PrivateFolder {
public:
    explicit PrivateFolder(const Path& target) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/mirda-xlsx-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            ThrowWriteError(target, IoTexts::SystemErrorText(errno));
        }
        folder_ = pattern;
    }
    ~PrivateFolder() {
        unlink(Book().c_str());
        rmdir(folder_.c_str());
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& Folder() const { return folder_; }
    std::string Book() const { return folder_ + "/book.xlsx"; }

private:
    std::string folder_;
};

// The formats of the book's cells, made once per book.
struct CellFormats {
    lxw_format* Title;
    lxw_format* Text;
    lxw_format* Tenths;
    lxw_format* Date;

    explicit CellFormats(lxw_workbook* book)
        : Title(workbook_add_format(book)), Text(workbook_add_format(book)),
          Tenths(workbook_add_format(book)), Date(workbook_add_format(book)) {
        format_set_bold(Title);
        format_set_num_format(Text, "@");
        format_set_num_format(Tenths, "0.0");
        format_set_num_format(Date, "yyyy/mm/dd");
    }
};

// The first `most` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& utf8, size_t most) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && count++ == most) {
            return utf8.substr(0, i);
        }
    }
    return utf8;
}

// The character of a UTF-8 text that starts at `at`, and the byte after it.
std::pair<char32_t, size_t> CharacterAt(const std::string& utf8, size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length && at + i < utf8.size(); ++i) {
        c = (c << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    }
    return {c, at + length};
}

// The small letter of a capital of the scripts CP932 holds with both cases: Latin, full-width
// Latin, Greek, Cyrillic and the Roman numerals; any other character as it is.
char32_t SmallLetter(char32_t c) {
    static constexpr struct {
        char32_t First, Last, Offset;
    } capitals[] = {{U'A', U'Z', 0x20},           {U'\uFF21', U'\uFF3A', 0x20},
                    {U'\u0391', U'\u03A9', 0x20}, {U'\u0410', U'\u042F', 0x20},
                    {U'\u0400', U'\u040F', 0x50}, {U'\u2160', U'\u216F', 0x10}};
    for (const auto& range : capitals) {
        if (c >= range.First && c <= range.Last) {
            return c + range.Offset;
        }
    }
    return c;
}

// The name as a spreadsheet compares sheet names: capitals and small letters alike.
std::u32string NameKey(const std::string& utf8) {
    std::u32string key;
    for (size_t at = 0; at < utf8.size();) {
        const auto [c, next] = CharacterAt(utf8, at);
        key.push_back(SmallLetter(c));
        at = next;
    }
    return key;
}

// The name as a workbook takes it: UTF-8, without []:*?/\, neither beginning nor ending with
// an apostrophe, at most 31 characters, not empty, not "History" (a spreadsheet keeps that
// name for itself), and unlike every name of `taken`, capitals and small letters alike (a
// number is added to make it so).
std::string SheetName(const std::string& cp932, std::set<std::u32string>& taken) {
    std::string name;
    for (const char c : Cp932::ToUtf8(cp932)) {
        name.push_back(std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : '_');
    }
    if (name.empty()) {
        name = "Sheet";
    }
    if (name.front() == '\'') {
        name.front() = '_';
    }
    const auto fitting = [&](const std::string& suffix) {
        std::string fit = FirstCharacters(name, MaxSheetName - suffix.size());
        if (fit.back() == '\'') {
            fit.back() = '_';
        }
        return fit + suffix;
    };
    std::string unique = fitting("");
    for (int n = 2; taken.count(NameKey(unique)) != 0 || NameKey(unique) == U"history"; ++n) {
        unique = fitting(" (" + std::to_string(n) + ")");
    }
    taken.insert(NameKey(unique));
    return unique;
}

lxw_error WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const SheetCell& cell,
                    bool title, const CellFormats& formats) {
    switch (cell.Type) {
    case SheetCell::Kind::Empty:
        return LXW_NO_ERROR;
    case SheetCell::Kind::Text:
        return worksheet_write_string(sheet, row, column, Cp932::ToUtf8(cell.Text).c_str(),
                                      title ? formats.Title : formats.Text);
    case SheetCell::Kind::Number:
        return worksheet_write_number(sheet, row, column, cell.Value(),
                                      title               ? formats.Title
                                      : cell.Decimals > 0 ? formats.Tenths
                                                          : nullptr);
    case SheetCell::Kind::Date: {
        if (cell.Date.Year < FirstWorkbookYear) {
            return worksheet_write_string(sheet, row, column, Cp932::ToUtf8(cell.Text).c_str(),
                                          formats.Text);
        }
        lxw_datetime date{cell.Date.Year, cell.Date.Month, cell.Date.Day, 0, 0, 0.0};
        return worksheet_write_datetime(sheet, row, column, &date, formats.Date);
    }
    }
    return LXW_NO_ERROR;
}

// Fills one worksheet; returns the first error.
lxw_error FillSheet(lxw_worksheet* sheet, const SheetTable& table, const CellFormats& formats) {
    std::vector<size_t> widest;
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        const bool title =
            std::find(table.TitleRows.begin(), table.TitleRows.end(), r) != table.TitleRows.end();
        const SheetRow& row = table.Rows[r];
        widest.resize(std::max(widest.size(), row.size()));
        for (size_t c = 0; c < row.size(); ++c) {
            const lxw_error error = WriteCell(sheet, static_cast<lxw_row_t>(r),
                                              static_cast<lxw_col_t>(c), row[c], title, formats);
            if (error != LXW_NO_ERROR) {
                return error;
            }
            widest[c] = std::max(widest[c], row[c].Text.size());
        }
    }
    for (size_t c = 0; c < widest.size(); ++c) {
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             XlsxColumnWidth(widest[c]), nullptr);
    }
    if (table.FrozenRows > 0) {
        worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(table.FrozenRows), 0);
    }
    return LXW_NO_ERROR;
}

// Writes the book to `file`; returns the first error.
lxw_error WriteBook(const PrivateFolder& folder, const std::vector<SheetTable>& sheets) {
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(folder.Folder().c_str());
    lxw_workbook* book = workbook_new_opt(folder.Book().c_str(), &options);
    if (book == nullptr) {
        return LXW_ERROR_CREATING_XLSX_FILE;
    }
    const CellFormats formats(book);
    std::set<std::u32string> taken;
    lxw_error error = LXW_NO_ERROR;
    for (const SheetTable& table : sheets) {
        const std::string name = SheetName(table.Name, taken);
        error = workbook_validate_sheet_name(book, name.c_str());
        if (error != LXW_NO_ERROR) {
            break;
        }
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
        error =
            sheet == nullptr ? LXW_ERROR_MEMORY_MALLOC_FAILED : FillSheet(sheet, table, formats);
        if (error != LXW_NO_ERROR) {
            break;
        }
    }
    const lxw_error closed = workbook_close(book);
    return error != LXW_NO_ERROR ? error : closed;
}

} // namespace

double XlsxColumnWidth(size_t widestBytes) {
    return static_cast<double>(std::clamp<size_t>(widestBytes + 2, 6, 60));
}

void WriteXlsxWorkbook(const Path& path, const std::vector<SheetTable>& sheets) {
    const PrivateFolder folder(path);
    const lxw_error error = WriteBook(folder, sheets);
    if (error != LXW_NO_ERROR) {
        ThrowWriteError(path, lxw_strerror(error));
    }
    const std::optional<std::string> bytes = ReadWholeFile(Path(folder.Book()));
    if (!bytes) {
        ThrowWriteError(path, IoTexts::SystemErrorText(EIO));
    }
    WriteFileAtomically(path, *bytes);
}
