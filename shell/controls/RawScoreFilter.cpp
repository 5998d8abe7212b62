#include "shell/controls/RawScoreFilter.h"

#include <QLineEdit>

#include <algorithm>

namespace {

constexpr char16_t FullWidthZero = u'０';
constexpr char16_t FullWidthNine = u'９';

// The length of the text the two share at the start, and at the end after that.
struct SharedEnds {
    qsizetype Front = 0;
    qsizetype Back = 0;
};

SharedEnds SharedEndsOf(const QString& before, const QString& after) {
    SharedEnds ends;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (ends.Front < shorter && before[ends.Front] == after[ends.Front]) {
        ++ends.Front;
    }
    while (ends.Back < shorter - ends.Front &&
           before[before.size() - 1 - ends.Back] == after[after.size() - 1 - ends.Back]) {
        ++ends.Back;
    }
    return ends;
}

} // namespace

FilteredDigits FilterRawScoreText(const QString& text) {
    FilteredDigits filtered;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= u'0' && code <= u'9') {
            filtered.Kept.append(c);
        } else if (code >= FullWidthZero && code <= FullWidthNine) {
            filtered.Kept.append(QChar(u'0' + (code - FullWidthZero)));
        } else {
            filtered.Refused.append(c);
        }
    }
    return filtered;
}

RawScoreFilter::RawScoreFilter(QLineEdit* field)
    : SingleLineFilter(field), accepted_(field->text()) {
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { accepted_ = text; });
}

void RawScoreFilter::SetRefusalHandler(std::function<void(const QString&)> handler) {
    refused_ = std::move(handler);
}

// The edit is the part of `input` between what it shares with the text before at either end.
QValidator::State RawScoreFilter::validate(QString& input, int& position) const {
    if (unfiltered_) {
        return SingleLineFilter::validate(input, position);
    }
    const SharedEnds ends = SharedEndsOf(accepted_, input);
    const qsizetype added = input.size() - ends.Front - ends.Back;
    const FilteredDigits filtered = FilterRawScoreText(input.mid(ends.Front, added));
    if (filtered.Kept.size() == added) {
        input.replace(ends.Front, added, filtered.Kept); // full-width digits made ASCII
        return Acceptable;
    }
    const qsizetype afterEdit = ends.Front + added;
    const qsizetype keptBeforeCursor =
        position <= ends.Front ? position
        : position >= afterEdit
            ? position - (added - filtered.Kept.size())
            : ends.Front +
                  FilterRawScoreText(input.mid(ends.Front, position - ends.Front)).Kept.size();
    input.replace(ends.Front, added, filtered.Kept);
    position = static_cast<int>(keptBeforeCursor);
    if (refused_) {
        refused_(filtered.Refused);
    }
    return Acceptable;
}

RawScoreFilter* FilterRawScores(QLineEdit* field) {
    auto* filter = new RawScoreFilter(field);
    field->setValidator(filter);
    return filter;
}

void SetUnfilteredText(QLineEdit* field, const QString& text) {
    const auto* filter = qobject_cast<const RawScoreFilter*>(field->validator());
    if (filter == nullptr) {
        field->setText(text);
        return;
    }
    filter->unfiltered_ = true;
    field->setText(text);
    filter->unfiltered_ = false;
}
