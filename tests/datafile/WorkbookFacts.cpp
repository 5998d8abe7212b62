#include "WorkbookFacts.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace {

// Prints one line per fact, fields apart by tabs, the texts with \\, \t, \n and \r escaped:
//   sheet NAME / col MIN MAX WIDTH / pane YSPLIT STATE / cell REF TYPE VALUE BOLD FORMAT FORMULA
const char* const Script = R"PY(
import sys, zipfile, xml.etree.ElementTree as ET
M = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
R = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}'
def esc(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n').replace('\r', '\\r')
def say(*fields):
    sys.stdout.buffer.write(('\t'.join(str(f) for f in fields) + '\n').encode('utf-8'))
book = zipfile.ZipFile(sys.argv[1])
shared = []
if 'xl/sharedStrings.xml' in book.namelist():
    for si in ET.fromstring(book.read('xl/sharedStrings.xml')).iter(M + 'si'):
        shared.append(''.join(t.text or '' for t in si.iter(M + 't')))
styles = ET.fromstring(book.read('xl/styles.xml'))
formats = {0: 'General', 1: '0', 2: '0.00', 14: 'm/d/yyyy', 49: '@'}
for f in styles.iter(M + 'numFmt'):
    formats[int(f.get('numFmtId'))] = f.get('formatCode')
bold = [f.find(M + 'b') is not None for f in styles.find(M + 'fonts')]
xfs = [(int(x.get('numFmtId', '0')), int(x.get('fontId', '0'))) for x in styles.find(M + 'cellXfs')]
rels = {r.get('Id'): r.get('Target')
        for r in ET.fromstring(book.read('xl/_rels/workbook.xml.rels'))}
for entry in ET.fromstring(book.read('xl/workbook.xml')).iter(M + 'sheet'):
    say('sheet', esc(entry.get('name')))
    sheet = ET.fromstring(book.read('xl/' + rels[entry.get(R + 'id')].lstrip('/').replace('xl/', '', 1)))
    for col in sheet.iter(M + 'col'):
        say('col', col.get('min'), col.get('max'), col.get('width'))
    for pane in sheet.iter(M + 'pane'):
        say('pane', pane.get('ySplit', '0'), pane.get('state', ''))
    for c in sheet.iter(M + 'c'):
        kind = c.get('t', 'n')
        v = c.find(M + 'v')
        value = v.text or '' if v is not None else ''
        if kind == 's':
            value = shared[int(value)]
        elif kind == 'inlineStr':
            value = ''.join(t.text or '' for t in c.iter(M + 't'))
        number_format, font = xfs[int(c.get('s', '0'))]
        say('cell', c.get('r'), kind, esc(value), int(bold[font]),
            esc(formats.get(number_format, '?')), int(c.find(M + 'f') is not None))
)PY";

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string Unescaped(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return plain;
}

std::vector<std::string> FieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

void TakeFact(WorkbookFacts& facts, const std::vector<std::string>& f) {
    if (f.size() == 2 && f[0] == "sheet") {
        facts.Sheets.push_back({Unescaped(f[1]), {}, {}, 0});
    } else if (facts.Sheets.empty()) {
        return;
    } else if (f.size() == 4 && f[0] == "col") {
        for (int c = std::atoi(f[1].c_str()); c <= std::atoi(f[2].c_str()); ++c) {
            facts.Sheets.back().ColumnWidths[c] = std::atof(f[3].c_str());
        }
    } else if (f.size() == 3 && f[0] == "pane" && f[2] == "frozen") {
        facts.Sheets.back().FrozenRows = std::atoi(f[1].c_str());
    } else if (f.size() == 7 && f[0] == "cell") {
        facts.Sheets.back().Cells[f[1]] = {f[2], Unescaped(f[3]), f[4] == "1", Unescaped(f[5]),
                                           f[6] == "1"};
    }
}

} // namespace

const WorkbookCell& WorkbookSheet::At(const std::string& reference) const {
    static const WorkbookCell none;
    const auto found = Cells.find(reference);
    return found == Cells.end() ? none : found->second;
}

const WorkbookSheet* WorkbookFacts::Sheet(const std::string& name) const {
    for (const WorkbookSheet& sheet : Sheets) {
        if (sheet.Name == name) {
            return &sheet;
        }
    }
    return nullptr;
}

WorkbookFacts ReadWorkbookFacts(const Path& book) {
    const std::string command =
        "python3 -c " + Quoted(Script) + " " + Quoted(book.Bytes()) + " 2>&1";
    WorkbookFacts facts;
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        facts.Error = "python3 could not be started";
        return facts;
    }
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, read);
    }
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        facts.Error = output;
        return facts;
    }
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        TakeFact(facts, FieldsOf(line));
    }
    facts.Read = true;
    return facts;
}
