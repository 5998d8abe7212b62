#include "shell/controls/SingleLineFilter.h"

#include "graphics/QtBoundary.h"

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
    QString refused;
    const QString keptBefore =
        WithoutCharactersCp932Lacks(WithoutControlCharacters(input.left(position)), refused);
    input = keptBefore +
            WithoutCharactersCp932Lacks(WithoutControlCharacters(input.mid(position)), refused);
    position = static_cast<int>(keptBefore.size());
    if (!refused.isEmpty()) {
        // QValidator's validate is const; telling what was kept out changes nothing of it.
        emit const_cast<SingleLineFilter*>(this)->CharactersRefused(refused);
    }
    return Acceptable;
}

void KeepSingleLine(QLineEdit* field) {
    if (dynamic_cast<const SingleLineFilter*>(field->validator()) == nullptr) {
        field->setValidator(new SingleLineFilter(field));
    }
}
