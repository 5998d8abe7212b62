#include "cli/CliArguments.h"

#include <QCommandLineParser>
#include <QStringList>

namespace {

// Latin-1 maps every byte to one character and back, so that a file name in any encoding
// (CP932 on a memory stick, say) leaves the parser unchanged.
QString Text(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

std::optional<std::string> CliArguments::Last(const std::string& name) const {
    const auto found = Values.find(name);
    if (found == Values.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second.back();
}

std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& arguments,
                                              const std::vector<std::string>& valueOptions,
                                              const std::vector<std::string>& switches,
                                              bool stopAtPositional) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (stopAtPositional) {
        parser.setOptionsAfterPositionalArgumentsMode(
            QCommandLineParser::ParseAsPositionalArguments);
    }
    for (const std::string& name : valueOptions) {
        parser.addOption(QCommandLineOption(Text(name), QString(), QStringLiteral("value")));
    }
    for (const std::string& name : switches) {
        parser.addOption(QCommandLineOption(Text(name)));
    }
    QStringList texts{QStringLiteral("mirda-cli")};
    for (const std::string& argument : arguments) {
        texts.append(Text(argument));
    }
    if (!parser.parse(texts)) {
        return std::nullopt;
    }
    CliArguments parsed;
    for (const QString& positional : parser.positionalArguments()) {
        parsed.Positional.push_back(Bytes(positional));
    }
    for (const std::string& name : valueOptions) {
        for (const QString& value : parser.values(Text(name))) {
            parsed.Values[name].push_back(Bytes(value));
        }
    }
    for (const std::string& name : switches) {
        if (parser.isSet(Text(name))) {
            parsed.Switches.insert(name);
        }
    }
    return parsed;
}
