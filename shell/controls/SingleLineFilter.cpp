#include "shell/controls/SingleLineFilter.h"

#include <QLineEdit>

namespace {

bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

} // namespace

QString WithoutControlCharacters(const QString& text, bool keepTabs) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!IsControl(c) || (keepTabs && c == QLatin1Char('\t'))) {
            kept.append(c);
        }
    }
    return kept;
}

QValidator::State SingleLineFilter::validate(QString& input, int& position) const {
    const QString before = input.left(position);
    const QString keptBefore = WithoutControlCharacters(before);
    input = keptBefore + WithoutControlCharacters(input.mid(position));
    position = static_cast<int>(keptBefore.size());
    return Acceptable;
}

void KeepSingleLine(QLineEdit* field) {
    if (dynamic_cast<const SingleLineFilter*>(field->validator()) == nullptr) {
        field->setValidator(new SingleLineFilter(field));
    }
}
