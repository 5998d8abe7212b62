#include "shell/controls/FieldWarning.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const char* const WarnedProperty = "mirdaWarned";
const QColor WarningGround(255, 205, 205);

} // namespace

void MarkFieldWarning(QLineEdit* field, bool warned) {
    if (HasFieldWarning(field) == warned) {
        return;
    }
    field->setProperty(WarnedProperty, warned);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base,
                     warned ? WarningGround : QApplication::palette(field).color(QPalette::Base));
    field->setPalette(colours);
}

bool HasFieldWarning(const QLineEdit* field) {
    return field->property(WarnedProperty).toBool();
}
