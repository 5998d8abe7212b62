#include "shell/controls/RadioGroup.h"

#include <QRadioButton>

namespace {

constexpr int CaptionHeight = 13; // room for the caption above the items
constexpr int ItemInset = 6;

} // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items.at(i), this);
        connect(item, &QRadioButton::toggled, this,
                [this, i](bool checked) { ItemToggled(i, checked); });
        items_.push_back(item);
    }
    UpdateTabStop();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index == itemIndex_ || index < 0 || index >= ItemCount()) {
        return;
    }
    Item(index)->setChecked(true);
}

void TRadioGroup::ItemToggled(int index, bool checked) {
    if (!checked) {
        return;
    }
    itemIndex_ = index;
    UpdateTabStop();
    emit Click();
}

// Only the chosen item (or the first while none is) is a tab stop, as in a native radio group.
void TRadioGroup::UpdateTabStop() {
    const int stop = itemIndex_ < 0 ? 0 : itemIndex_;
    for (int i = 0; i < ItemCount(); ++i) {
        Item(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// The items share the height below the caption evenly, one under the other.
void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    if (items_.empty()) {
        return;
    }
    const int rowHeight = (height() - CaptionHeight - 2) / ItemCount();
    for (int i = 0; i < ItemCount(); ++i) {
        Item(i)->setGeometry(ItemInset, CaptionHeight + i * rowHeight, width() - ItemInset - 2,
                             rowHeight);
    }
}
